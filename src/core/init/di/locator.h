#pragma once
// The service registry: the nine stores, made once at start-up in a fixed order and kept for the
// whole run. Screens and stores fetch them from here (QML through each store's singleton);
// no store looks another up in its constructor.
#include <QtGlobal>

#include <memory>

class AppViewModel;
class TableCategoryViewModel;
class ProductCategoryViewModel;
class ProductViewModel;
class PaymentViewModel;
class OrderViewModel;
class OrderSettingsViewModel;
class AuthViewModel;
class ReceiptsViewModel;
class QJSEngine;
class QObject;

class Locator {
public:
    // Constructs every store (once) and installs the request function's session and reporter.
    static void setup();
    static bool isSetUp();

    template <class T>
    static T &get();

    // Tests only: drops every store and constructs fresh ones.
    static void resetForTesting();

    // Hands a store to QML without giving the engine ownership of it.
    static void shareWithQml(QObject *store);

private:
    struct Stores;
    static Stores &stores();
    static std::unique_ptr<Stores> &slot();
};

template <>
AppViewModel &Locator::get<AppViewModel>();
template <>
TableCategoryViewModel &Locator::get<TableCategoryViewModel>();
template <>
ProductCategoryViewModel &Locator::get<ProductCategoryViewModel>();
template <>
ProductViewModel &Locator::get<ProductViewModel>();
template <>
PaymentViewModel &Locator::get<PaymentViewModel>();
template <>
OrderViewModel &Locator::get<OrderViewModel>();
template <>
OrderSettingsViewModel &Locator::get<OrderSettingsViewModel>();
template <>
AuthViewModel &Locator::get<AuthViewModel>();
template <>
ReceiptsViewModel &Locator::get<ReceiptsViewModel>();

// Defines T::create for QML_SINGLETON: QML gets the registry's instance.
#define PELLORY_STORE_SINGLETON(Type)                                   \
    Type *Type::create(QQmlEngine *, QJSEngine *)                       \
    {                                                                   \
        Type *store = &Locator::get<Type>();                            \
        Locator::shareWithQml(store);                                   \
        return store;                                                   \
    }
