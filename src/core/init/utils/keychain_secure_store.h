#pragma once
#include "core/init/utils/secure_store.h"

// The system keychain through QtKeychain. Its failures are logged and ignored: nothing reads
// the entry back.
class KeychainSecureStore final : public SecureStore {
public:
    QCoro::Task<> write(QString key, QString value) override;
    QCoro::Task<> deleteAll() override;
};
