#pragma once
// The platform's secure key-value store, behind an interface: the product uses the system
// keychain, tests an in-memory store (CI has no keyring).
#include <QCoroTask>
#include <QString>

#include <memory>

class SecureStore {
public:
    virtual ~SecureStore() = default;
    virtual QCoro::Task<> write(QString key, QString value) = 0;
    // Removes every entry this client keeps there.
    virtual QCoro::Task<> deleteAll() = 0;
};

namespace secure_store {

// The store in use; the system keychain unless something else was installed.
SecureStore &instance();
void install(std::unique_ptr<SecureStore> store);

} // namespace secure_store
