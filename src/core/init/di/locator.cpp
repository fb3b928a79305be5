/*
 * Keeps the provided stores in one function-local vector, whose order of arrival decides the order
 * of destruction.
 */
#include "core/init/di/locator.h"

#include <QJSEngine>

#include <vector>

namespace {
struct Kept {
    std::unique_ptr<QObject> store;
    void (*forget)();
};

std::vector<Kept> &kept()
{
    static std::vector<Kept> stores;
    return stores;
}
} // namespace

void Locator::keep(std::unique_ptr<QObject> store, void (*forget)()) { kept().push_back({std::move(store), forget}); }

bool Locator::isSetUp() { return !kept().empty(); }

void Locator::clear()
{
    auto &stores = kept();
    while (!stores.empty()) {
        // Taken off the list before it is destroyed, so a store's destructor that asks the
        // registry never meets its own entry.
        Kept last = std::move(stores.back());
        stores.pop_back();
        last.forget();
        last.store.reset();
    }
}

void Locator::shareWithQml(QObject *store) { QJSEngine::setObjectOwnership(store, QJSEngine::CppOwnership); }
