// The shift tools' screenshots, shared by the wide and the phone test files: each screen in the
// light and the dark theme, saved as screenshots/shift_<screen>_<width>_<theme>.png.
.pragma library

// `tc` is the TestCase (its helpers and its find(item, objectName)), `root` the window's root item
// and `overlay` its overlay, `control` the chrome test control, `tools` the ShiftTools singleton,
// `store` the app store control.
function shootAll(tc, root, overlay, control, tools, store, width) {
    const find = tc.find
    function shown(name) {
        let item = null
        tc.tryVerify(() => (item = find(overlay, name)) !== null && item.visible, 5000)
        return item
    }
    // Closed by a tap on the barrier, as a user would; `name` is an item of what is open.
    function close(name) {
        tc.mouseClick(root, 2, 2)
        tc.tryVerify(() => { const item = find(overlay, name); return item === null || !item.visible }, 3000)
        tc.wait(200)
    }
    // Once the entrance has settled.
    function save(screen, theme) {
        tc.wait(400)
        tc.grabImage(root).save("screenshots/shift_" + screen + "_" + width + "_" + theme + ".png")
    }
    const rows = [
        { NumberOfReceipt: 12, Date: "2025-03-13T09:00:00", Lastname: "Κωνσταντίνου", Firstname: "Μαρία", TotalAmount: 10.0,
          CardAmount: 4.5, CashAmount: 5.5, DepositAmount: 20.0, TipAmount: 1.2 },
        { NumberOfReceipt: 3, Date: "2025-03-13T09:00:00", Lastname: "Δημητρίου", Firstname: "Ελένη", TotalAmount: 5.5,
          CardAmount: 5.5, IrisAmount: 0.0 }
    ]
    for (const theme of ["light", "dark"]) {
        store.set("isDark", theme === "dark")

        tools.cashierDeposit()
        for (const key of ["1", "2", "5", "0"])
            tc.mouseClick(shown("key_" + key))
        save("deposit", theme)
        close("depositAction")

        tools.endOfShiftAction()
        shown("endOfShiftYes")
        save("end_of_shift", theme)
        close("endOfShiftYes")

        tools.fiscalReport()
        shown("fiscalPrint")
        save("fiscal_report", theme)
        close("fiscalPrint")

        control.force({ Path: "FiscalReport/RevenueByUser", Body: rows })
        tools.revenueByUser()
        tc.mouseClick(shown("revenueSearch"))
        shown("revenueTotals")
        save("revenue_rows", theme)
        close("revenueClose")

        control.force({ Path: "FiscalReport/RevenueByUser", Body: [] })
        tools.revenueByUser()
        tc.mouseClick(shown("revenueSearch"))
        shown("revenueEmpty")
        save("revenue_empty", theme)
        close("revenueClose")
    }
    // The deposit keypad in Greek too, its 20 / 50 / 100 notes beside the digits.
    control.setLanguage("el")
    for (const theme of ["light", "dark"]) {
        store.set("isDark", theme === "dark")
        tools.cashierDeposit()
        tc.mouseClick(shown("key_s1"))
        save("deposit_el", theme)
        close("depositAction")
    }
    control.setLanguage("en")
    store.set("isDark", false)
}
