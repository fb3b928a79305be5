#pragma once
// The service registry: the stores, handed in once at start-up by the composition root (in a
// fixed order) and kept for the whole run. Screens and stores fetch them from here (QML through
// each store's singleton). The registry knows no store type: whoever builds the stores provides them.
#include <QObject>
#include <QtGlobal>

#include <memory>

class QJSEngine;

class Locator {
public:
    // Takes ownership of `store`, the only one of its type; stores are dropped in reverse order.
    template <class T>
    static void provide(std::unique_ptr<T> store)
    {
        Q_ASSERT_X(!slot<T>(), "Locator", "a store of this type is already provided");
        slot<T>() = store.get();
        keep(std::move(store), [] { slot<T>() = nullptr; });
    }

    template <class T>
    static T &get()
    {
        Q_ASSERT_X(slot<T>(), "Locator", "the stores must be set up before any store is used");
        return *slot<T>();
    }

    // True once the stores are provided, false again after clear().
    static bool isSetUp();

    // Drops every store, the last provided first; each is gone from get() before it is destroyed.
    static void clear();

    // Hands a store to QML without giving the engine ownership of it.
    static void shareWithQml(QObject *store);

private:
    template <class T>
    static T *&slot()
    {
        static T *store = nullptr;
        return store;
    }
    static void keep(std::unique_ptr<QObject> store, void (*forget)());
};

// Defines T::create for QML_SINGLETON: QML gets the registry's instance.
#define PELLORY_STORE_SINGLETON(Type)                                   \
    Type *Type::create(QQmlEngine *, QJSEngine *)                       \
    {                                                                   \
        Type *store = &Locator::get<Type>();                            \
        Locator::shareWithQml(store);                                   \
        return store;                                                   \
    }
