#pragma once
// The product screen: the catalogue product shown and the order line being configured.
#include "core/init/di/store.h"
#include "core/models/order/order_product_model.h"
#include "core/models/product_categories/catalogue_product_model.h"
#include "features/product/service/product_service.h"

#include <QCoroQmlTask>
#include <QCoroTask>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

class ProductViewModel : public Store {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    PELLORY_STATE(bool, isLoading, false)
    PELLORY_STATE(bool, updatingProduct, false)
    PELLORY_OPTIONAL_STATE(CatalogueProductModel, product)
    PELLORY_OPTIONAL_STATE(OrderProductModel, cartProduct)
    PELLORY_STATE(bool, showWeight, false)
    PELLORY_STATE(bool, isUpdatingProduct, false)

public:
    // Not default-constructible, so that QML takes the registry's instance through create().
    explicit ProductViewModel(QObject *parent);
    static ProductViewModel *create(QQmlEngine *, QJSEngine *);

    // Loads the product with the prices of the service's order type and prepares the line:
    // "edit" copies the line `cartId` (of the table's local or back-end order, or of the takeaway
    // cart), "view" starts a new one. With `openScreen` it opens the product page: the route on a
    // phone, a bottom sheet elsewhere. False (nothing opened) when the product cannot be loaded.
    QCoro::Task<bool> getProductById(QString mode, QString productId, std::optional<QString> cartId = std::nullopt,
                                     bool openScreen = false, bool forTakeaway = false);
    Q_INVOKABLE QCoro::QmlTask getProductByIdAsync(const QString &mode, const QString &productId, const QVariant &cartId,
                                                    bool openScreen, bool forTakeaway);

    // A new unsent line of the shown product: a fresh cart id, quantity 1.
    void createCartProduct();
    Q_INVOKABLE void clearProduct();

private:
    ProductService m_service;
};
