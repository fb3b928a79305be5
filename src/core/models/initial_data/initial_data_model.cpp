/*
 * Maps the branch data to JSON and looks up single settings in it. Settings sit two levels deep,
 * in groups that carry a category, so settingValue() goes through the groups and then through the
 * settings of each matching one.
 */
#include "core/models/initial_data/initial_data_model.h"

const auto &BranchSettingsModel::fields()
{
    using namespace record;
    static const auto table = std::tuple{
        field(&BranchSettingsModel::settingCategory, "SettingCategory"),
        field(&BranchSettingsModel::settings, "Settings").whenSet(),
    };
    return table;
}
PELLORY_RECORD_JSON(BranchSettingsModel)

const auto &InitialDataModel::fields()
{
    using namespace record;
    using M = InitialDataModel;
    // whenSet() keeps a list that holds none apart from an empty one: the first is written without
    // its key.
    static const auto table = std::tuple{
        field(&M::branchSettings, "BranchSettings").whenSet(),
        field(&M::languages, "Languages").whenSet(),
        field(&M::tableStatus, "TableStatus").whenSet(),
        field(&M::settings, "Settings"),
        field(&M::settingCategories, "SettingCategories"),
        field(&M::settingType, "SettingType"),
        field(&M::paymentType, "PaymentType").whenSet(),
        field(&M::currency, "Currency").whenSet(),
        field(&M::plateOrders, "PlateOrders").whenSet(),
        field(&M::orderTypes, "OrderTypes").whenSet(),
        field(&M::orderOrigins, "OrderOrigins").whenSet(),
    };
    return table;
}
PELLORY_RECORD_JSON(InitialDataModel)

std::optional<QString> InitialDataModel::settingValue(const QString &category, const QString &key) const
{
    if (!branchSettings)
        return std::nullopt;
    for (const auto &group : *branchSettings) {
        // The category must match exactly, case included. A group that fails the test is skipped
        // rather than ending the search, since a later group may carry the same category.
        if (!group.settingCategory || *group.settingCategory != category || !group.settings)
            continue;
        for (const auto &setting : *group.settings) {
            // The first matching key ends the search, so a later duplicate is not read. A lookup
            // of "printer" finds a setting stored as "Printer".
            if (setting.key && setting.key->compare(key, Qt::CaseInsensitive) == 0)
                return setting.value;
        }
    }
    return std::nullopt;
}
