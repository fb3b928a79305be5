/*
 * Builds the top navigation's items in the current language and serves them to QML through one
 * shared object. A language change arrives from LangNotifier and leaves as topNavChanged, upon
 * which a QML binding reads topNav again and gets a list built with the new titles. C++ and QML
 * use the same object, which lives for the whole run.
 */
#include "core/constants/app/nav_constants.h"

#include "core/localization/lang.h"

#include <QJSEngine>

namespace nav_constants {

std::vector<NavModel> topNav()
{
    const Lang lang = Lang::current();
    // A tool leaves the third field empty and sets the last one, its kind; the top-level items do
    // the reverse.
    const auto tool = [](int id, QString title, const char *navType) {
        return NavModel{id, std::move(title), QString(), std::nullopt, QString::fromLatin1(navType)};
    };
    // The two flows are named in the user's language like every other item: a fixed English
    // name would be the one untranslated entry of the Greek or Spanish menu.
    return {
        NavModel{1, lang.nav_takeaway(), QStringLiteral("directions_walk"), std::nullopt, std::nullopt},
        NavModel{0, lang.nav_dine_in(), QStringLiteral("restaurant_menu"), std::nullopt, std::nullopt},
        NavModel{6, lang.receipts(), QStringLiteral("receipt"), std::nullopt, std::nullopt},
        NavModel{9, lang.tools(), QStringLiteral("settings"),
                 std::vector<NavModel>{
                     tool(12, lang.tool_cashier_deposit_title_nav(), "cashierDeposit"),
                     tool(16, lang.tool_endofshift_title(), "endOfShift"),
                     tool(17, lang.fiscal_report(), "fiscalReport"),
                     tool(18, lang.revenue_by_user(), "revenueByUser"),
                 },
                 std::nullopt},
    };
}

} // namespace nav_constants

NavConstants::NavConstants(QObject *parent) : QObject(parent)
{
    connect(LangNotifier::instance(), &LangNotifier::languageChanged, this, &NavConstants::topNavChanged);
}

NavConstants &NavConstants::instance()
{
    static NavConstants *constants = new NavConstants(nullptr);
    return *constants;
}

NavConstants *NavConstants::create(QQmlEngine *, QJSEngine *)
{
    NavConstants *constants = &instance();
    // Otherwise the engine would own the singleton and delete it while instance() still hands it
    // out.
    QJSEngine::setObjectOwnership(constants, QJSEngine::CppOwnership);
    return constants;
}

QVariantList NavConstants::topNav() const { return qml::value(nav_constants::topNav()).toList(); }
