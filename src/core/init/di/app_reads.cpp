/*
 * Each read calls the reader handed in for it; an empty std::function would throw when called, so
 * a missing reader is answered with a default.
 */
#include "core/init/di/app_reads.h"

QString AppReads::mode() const { return m_readers.mode ? m_readers.mode() : QString(); }

const std::optional<InitialDataModel> &AppReads::branchData() const
{
    // Static, since the returned reference must outlive the call.
    static const std::optional<InitialDataModel> none;
    return m_readers.branchData ? m_readers.branchData() : none;
}

bool AppReads::userMay(const QString &right) const { return m_readers.userRights && m_readers.userRights().contains(right); }

const AppSettingsModel &AppReads::appSettings() const
{
    static const AppSettingsModel unset;
    return m_readers.appSettings ? m_readers.appSettings() : unset;
}

bool AppReads::onPhone() const { return m_readers.onPhone && m_readers.onPhone(); }
