/*
 * Runs keychain writes and deletions as awaited jobs, one at a time within a call, and logs
 * failures instead of passing them on.
 */
#include "core/init/utils/keychain_secure_store.h"

#include "core/helpers/logger.h"

#include <QCoroSignal>
#include <qt6keychain/keychain.h>

#include <memory>

namespace {
const QString serviceName = QStringLiteral("Pellory POS");
// The keys this client ever writes.
const QStringList knownKeys = {QStringLiteral("apiUrl")};

QCoro::Task<> runJob(std::unique_ptr<QKeychain::Job> job)
{
    // The unique_ptr owns the job; with auto-delete on, QtKeychain would delete it as well.
    job->setAutoDelete(false);
    job->start();
    co_await qCoro(job.get(), &QKeychain::Job::finished);
    // Deleting a key that was never stored is a normal outcome, so it is not logged.
    if (job->error() != QKeychain::NoError && job->error() != QKeychain::EntryNotFound)
        qCWarning(lcPellory) << "secure store:" << job->errorString();
}
} // namespace

QCoro::Task<> KeychainSecureStore::write(QString key, QString value)
{
    auto job = std::make_unique<QKeychain::WritePasswordJob>(serviceName);
    job->setKey(key);
    job->setTextData(value);
    co_await runJob(std::move(job));
}

QCoro::Task<> KeychainSecureStore::deleteAll()
{
    // A key missing from knownKeys would survive this loop.
    for (const auto &key : knownKeys) {
        auto job = std::make_unique<QKeychain::DeletePasswordJob>(serviceName);
        job->setKey(key);
        co_await runJob(std::move(job));
    }
}
