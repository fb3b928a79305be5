import QtQuick
import QtTest
import Pellory

// Screens reach the shared helpers and constants through the singletons.
Item {
    TestCase {
        name: "StringHelperFromQml"

        function test_helpersAreReachable() {
            compare(StringHelper.formatNumber(2.5), "2.500")
            compare(StringHelper.makePercentage("0.1"), "10.0%")
            compare(StringHelper.sanitizeUppercase("καφές"), "ΚΑΦΕΣ")
            compare(StringHelper.formatDate("2025-03-05T14:07:00", "dayOnly", "en"), "5/03/2025")
            compare(StringHelper.getTimeDifference(new Date(2025, 2, 5, 16, 9), new Date(2025, 2, 3, 14, 7), true), "2d - 02:02")
            compare(StringHelper.gridColumns(303, 150), 2)
            compare(StringHelper.gridTileExtent(303, 150), 150)
            compare(StringHelper.gridSpacing, 3)
            verify(StringHelper.isTablet(850))
            compare(StringHelper.plateOrder(4), "4")
            compare(StringHelper.getPlateOrder(4), "")
            compare(StringHelper.getText([]), undefined)
            compare(StringHelper.calculatePaid([]), 0)
            compare(StringHelper.getProductSize(undefined, "s1", 1), "")
        }

        function test_noLanguageBeforeLogin() {
            compare(StringHelper.getLangId(), undefined)
        }

        function test_appName() {
            compare(AppConstants.appName, "Pellory v3")
        }
    }
}
