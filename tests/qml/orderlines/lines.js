// The catalogue and the lines the order line tests and screenshots share.
.pragma library

function products() {
    return [
        { Id: "p-souvlaki", Text: [{ Language: 1, Text: "Pork souvlaki" }, { Language: 2, Text: "Σουβλάκι χοιρινό" }],
          Sizes: [{ ProductSizeId: "ps-souvlaki", Price: 3.5, SizeText: [{ Text: "Skewer", Abbreviation: "pc" }] }] },
        { Id: "p-salad", Text: [{ Language: 1, Text: "Greek salad" }, { Language: 2, Text: "Χωριάτικη σαλάτα" }] },
        { Id: "p-beer", Text: [{ Language: 1, Text: "Draught beer" }, { Language: 2, Text: "Μπύρα βαρέλι" }] },
        { Id: "p-cheese", Text: [{ Language: 1, Text: "Graviera cheese" }, { Language: 2, Text: "Γραβιέρα" }],
          Sizes: [{ ProductSizeId: "ps-cheese-kg", IsWeight: true, Price: 18, SizeText: [{ Text: "Per kilo", Abbreviation: "kg" }] }] },
    ]
}

function text(t) { return [{ Language: 1, Text: t }] }

// A line of `status` with cart id `cartId`; `extra` adds or replaces fields.
function line(cartId, status, extra) {
    const made = Object.assign({ CartId: cartId, Id: status === 0 ? undefined : "ol-" + cartId, ProductId: "p-souvlaki",
                           ProductSizeId: "ps-souvlaki", Quantity: 2, OrderProductStatus: status, OrderTypeId: "ot-dinein",
                           DTInitial: "2025-03-13T12:05:00", DineInOrderProductData: { PlateOrder: 2 },
                           TotalProductsPrice: 7.0, tmpPrice: 7.0 }, extra || {})
    // An undefined field is one the line does not have.
    for (const key of Object.keys(made)) {
        if (made[key] === undefined)
            delete made[key]
    }
    return made
}

// A table's lines of every state, with extras, a weighed line, a tag, comments and a discount.
function gallery() {
    return [
        line("c-new", 0, { Quantity: 1, tmpPrice: 3.5, OrderProductModifiers: [
            { ModifierId: "m-pita", Quantity: 1, ModifierText: text("Pita") },
            { ModifierId: "m-tzatziki", Quantity: 2, QualifierId: "q-extra", ModifierText: text("Tzatziki"), QualifierText: text("Extra") }] }),
        line("c-weighed", 0, { ProductId: "p-cheese", ProductSizeId: "ps-cheese-kg", Quantity: 1, Weight: 0.35, tmpPrice: 6.3,
                               DineInOrderProductData: { PlateOrder: 1 } }),
        line("c-tosend", 1, { ProductId: "p-beer", ProductSizeId: undefined, Quantity: 3, TotalProductsPrice: 12.0, DineInOrderProductData: {} }),
        line("c-sent", 3, { ProductId: "p-salad", ProductSizeId: undefined, Quantity: 1, TagText: "VIP", TotalProductsPrice: 8.5,
                            Comments: "No onions, feta on the side", OrderTypeId: "ot-takeaway" }),
        line("c-discount", 3, { Quantity: 100, TotalProductsPrice: 315.0, TotalProductsPriceBeforeDiscount: 350.0 }),
        line("c-state2", 2, { ProductId: "p-beer", ProductSizeId: undefined, Quantity: 1000, TotalProductsPrice: 4.0 }),
        line("c-cancelled", 4, { ProductId: "p-beer", ProductSizeId: undefined, Quantity: 1, TotalProductsPrice: 0.0, DTInitial: undefined }),
        line("c-paid", 5, { ProductId: "p-salad", ProductSizeId: undefined, Quantity: 10000, TagText: "VIP", TotalProductsPrice: 8.5 }),
    ]
}
