/*
 * Holds the process's one secure store and builds the keychain version on first use if the slot is
 * empty.
 */
#include "core/init/utils/secure_store.h"

#include "core/init/utils/keychain_secure_store.h"

namespace {
std::unique_ptr<SecureStore> &slot()
{
    static std::unique_ptr<SecureStore> store;
    return store;
}
} // namespace

namespace secure_store {

SecureStore &instance()
{
    auto &store = slot();
    if (!store)
        store = std::make_unique<KeychainSecureStore>();
    return *store;
}

// Replacing the store destroys the former one, so references obtained from instance() earlier
// become invalid.
void install(std::unique_ptr<SecureStore> store) { slot() = std::move(store); }

} // namespace secure_store
