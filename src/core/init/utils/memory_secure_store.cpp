/*
 * Keeps entries in a map, so both coroutines finish without suspending.
 */
#include "core/init/utils/memory_secure_store.h"

QCoro::Task<> MemorySecureStore::write(QString key, QString value)
{
    entries.insert(key, value);
    co_return;
}

QCoro::Task<> MemorySecureStore::deleteAll()
{
    entries.clear();
    co_return;
}
