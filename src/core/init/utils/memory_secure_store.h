#pragma once
#include "core/init/utils/secure_store.h"

#include <QMap>

// An in-memory secure store, for tests and machines without a keychain.
class MemorySecureStore final : public SecureStore {
public:
    QCoro::Task<> write(QString key, QString value) override;
    QCoro::Task<> deleteAll() override;

    QMap<QString, QString> entries;
};
