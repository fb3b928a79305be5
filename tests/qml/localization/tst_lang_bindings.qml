import QtQuick
import QtQuick.Controls
import QtTest
import Pellory
import PelloryTest

// Texts bound to the QML singleton Lang follow a language switch without being rebuilt.
Item {
    id: root
    width: 400
    height: 200

    property int count: 1

    Column {
        Label { id: logout; text: Lang.drawer_logout }
        Label { id: save; text: Lang.action_save }
        Label { id: results; text: Lang.results_text(root.count) }
        Label { id: amount; text: Number(1234.5).toLocaleString(Qt.locale(Lang.localeName), "f", 2) }
        Label { id: money; text: StringHelper.formatCurrency(1234.5) }
        Label { id: roundMoney; text: StringHelper.formatCurrencyNoDecimals(1234.5) }
    }

    TestCase {
        name: "LangBindings"
        when: windowShown

        function init() {
            root.count = 1
            LangTestControl.load("en")
        }

        function test_textsSwitchLive() {
            compare(logout.text, "LOG OUT")
            LangTestControl.load("el")
            compare(logout.text, "ΑΠΟΣΥΝΔΕΣΗ")
            LangTestControl.load("es")
            compare(logout.text, "CERRAR SESIÓN")
            LangTestControl.load("en")
            compare(logout.text, "LOG OUT")
        }

        function test_missingMessageShowsEnglish() {
            LangTestControl.load("es")
            compare(save.text, "SAVE")
            LangTestControl.load("el")
            compare(save.text, "ΑΠΟΘΗΚΕΥΣΗ")
            LangTestControl.load("de")
            compare(save.text, "SAVE")
            compare(logout.text, "LOG OUT")
        }

        function test_pluralFollowsCountAndLanguage() {
            compare(results.text, "Found 1 result for ")
            root.count = 0
            compare(results.text, "Found 0 results for ")
            LangTestControl.load("es")
            compare(results.text, "Se encontraron 0 resultados para ")
            root.count = 1
            compare(results.text, "Se encontró 1 resultado para ")
            LangTestControl.load("el", "GR")
            compare(Lang.localeName, "el_GR")
            compare(results.text, "Βρέθηκε 1 αποτέλεσμα για ")
            root.count = 1000
            compare(results.text, "Βρέθηκαν 1000 αποτελέσματα για ")
        }

        function test_formattingFollowsTheLocale() {
            compare(amount.text, "1,234.50")
            LangTestControl.load("el")
            compare(amount.text, "1.234,50")
        }

        // An amount already on screen takes the new language's form, as a fresh one would.
        function test_moneyFollowsALanguageSwitch() {
            const english = money.text
            const englishRound = roundMoney.text
            verify(english.indexOf("1,234.50") >= 0, english)
            LangTestControl.load("el")
            verify(money.text.indexOf("1.234,50") >= 0, money.text)
            compare(money.text, StringHelper.formatCurrency(1234.5))
            verify(roundMoney.text !== englishRound, roundMoney.text)
            LangTestControl.load("en")
            compare(money.text, english)
            compare(roundMoney.text, englishRound)
        }
    }
}
