#pragma once
// What a store reads of the app around it: the service mode, the branch data, the user's rights,
// the terminal's settings and whether it runs on a phone. The composition root hands the app
// store's readers in, so that no store looks the app store up; before that every reader answers
// as a fresh app would (no mode, no data, no rights, not a phone).
#include "core/models/app/app_settings_model.h"
#include "core/models/initial_data/initial_data_model.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class AppReads {
public:
    struct Readers {
        std::function<QString()> mode;
        std::function<const std::optional<InitialDataModel> &()> branchData;
        std::function<QStringList()> userRights;
        std::function<const AppSettingsModel &()> appSettings;
        std::function<bool()> onPhone;
    };

    AppReads() = default;
    explicit AppReads(Readers readers) : m_readers(std::move(readers)) {}

    // "dineIn" or "Takeaway".
    QString mode() const;
    const std::optional<InitialDataModel> &branchData() const;
    bool userMay(const QString &right) const;
    const AppSettingsModel &appSettings() const;
    bool onPhone() const;

private:
    Readers m_readers;
};
