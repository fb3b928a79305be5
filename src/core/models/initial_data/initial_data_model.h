#pragma once
#include <QMetaType>
#include "core/models/initial_data/initial_data_entries.h"
#include "core/models/user/user_settings_model.h"

// One branch setting: the same seven keys as a user setting.
using SettingsModel = UserSettingsModel;

// One group of branch settings.
struct BranchSettingsModel {
    std::optional<QString> settingCategory;
    std::optional<std::vector<SettingsModel>> settings;

    PELLORY_RECORD(BranchSettingsModel);
};

// The branch data loaded once after login. A list whose key is absent stays absent (not empty).
// Views read the languages (the settings drawer's language choice).
struct InitialDataModel {
    Q_GADGET
    QML_VALUE_TYPE(initialDataModel)
    PELLORY_QML_PROPERTY(languages)

public:
    std::optional<std::vector<BranchSettingsModel>> branchSettings;
    std::optional<std::vector<LanguagesModel>> languages;
    std::optional<std::vector<TableStatusModel>> tableStatus;
    std::optional<QStringList> settings;
    std::optional<QStringList> settingCategories;
    std::optional<QStringList> settingType;
    std::optional<std::vector<PaymentTypeModel>> paymentType;
    std::optional<std::vector<CurrencyModel>> currency;
    std::optional<std::vector<PlateOrdersModel>> plateOrders;
    std::optional<std::vector<OrderTypesModel>> orderTypes;
    std::optional<std::vector<OrderOriginsModel>> orderOrigins;

    PELLORY_RECORD(InitialDataModel);

    // The value of `key` (compared without regard to case) in the settings groups named `category`.
    std::optional<QString> settingValue(const QString &category, const QString &key) const;
};

Q_DECLARE_METATYPE(InitialDataModel)
