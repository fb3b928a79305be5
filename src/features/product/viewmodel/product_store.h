#pragma once
// The product screen: the catalogue product shown and the order line being configured.
#include "core/init/di/app_reads.h"
#include "core/init/di/store.h"
#include "core/models/initial_data/initial_data_entries.h"
#include "core/models/order/order_model.h"
#include "core/models/order/order_product_model.h"
#include "core/models/product_categories/catalogue_product_model.h"
#include "features/product/service/product_service.h"

#include <QCoroQmlTask>
#include <QCoroTask>
#include <QtQml/qqmlregistration.h>

#include <functional>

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

    // What the screen reads of the app (mode, branch data, phone or not), and the local unsent
    // order of a table as the order store holds it (null when the table has none).
    void setAppReads(AppReads reads) { m_app = std::move(reads); }
    void setLocalOrders(std::function<const OrderModel *(const QString &tableId)> localOrderOf)
    {
        m_localOrderOf = std::move(localOrderOf);
    }

    // Loads the product with the prices of the service's order type and prepares the line:
    // "edit" copies the line `cartId` (of the table's local or back-end order, or of the takeaway
    // cart), "view" starts a new one. With `openScreen` it opens the product page: the route on a
    // phone, a bottom sheet elsewhere. False (nothing opened) when the product cannot be loaded.
    // The copy shares nothing with its source line, which stays as it is until the edit is saved.
    QCoro::Task<bool> getProductById(QString mode, QString productId, std::optional<QString> cartId = std::nullopt,
                                     bool openScreen = false, bool forTakeaway = false);
    Q_INVOKABLE QCoro::QmlTask getProductByIdAsync(const QString &mode, const QString &productId, const QVariant &cartId,
                                                    bool openScreen, bool forTakeaway);
    // Opens the product page for editing (route or bottom sheet); when a sheet closes without the
    // line saved, the order store's copy flow for `cartId` ends.
    void openProductEditor(const QString &productId, const std::optional<QString> &cartId);

    // A new unsent line of the shown product: a fresh cart id, quantity 1.
    void createCartProduct();

    // The line's options. Each changes only the line being configured.
    QCoro::Task<> updateSize(QString sizeId);
    Q_INVOKABLE QCoro::QmlTask updateSizeAsync(const QString &sizeId);
    // `kg` 0 for a plain size; the line is priced again.
    QCoro::Task<> updateWeight(double kg);
    Q_INVOKABLE QCoro::QmlTask updateWeightAsync(double kg);
    // One more of the extra `modifier` (one of the product's), with the qualifier `qualifierId`
    // (none or "" for none): unqualified extras are counted up, a qualified one is an entry of
    // its own.
    QCoro::Task<> updateModifiers(ModifiersModel modifier, std::optional<QString> qualifierId);
    Q_INVOKABLE QCoro::QmlTask updateModifiersAsync(const QString &modifierId, const QVariant &qualifierId);
    // One less of the line's extra `entry`; a qualified entry goes at once.
    QCoro::Task<> removeModifier(OrderProductModifiersModel entry);
    Q_INVOKABLE QCoro::QmlTask removeModifierAsync(const QString &modifierId, const QVariant &qualifierId);
    // The line's order type; the product is fetched again with that type's prices.
    QCoro::Task<> updateOrderType(OrderTypesModel orderType);
    Q_INVOKABLE QCoro::QmlTask updateOrderTypeAsync(const QString &orderTypeId);
    Q_INVOKABLE void updatePlateOrder(int plateOrder);
    Q_INVOKABLE void updateQuantity(int quantity);
    Q_INVOKABLE void setComments(const QString &comments);
    // The line's tag, offered again for the table.
    Q_INVOKABLE void setTagText(const QString &tag);
    Q_INVOKABLE void setShowWeight(bool show);

    Q_INVOKABLE void clearProduct();
    // clearProduct, unless another line has been taken up since the line `cartId`.
    void clearProductIf(const QString &cartId);

private:
    // Changes the line being configured (nothing without one).
    void changeLine(const std::function<void(OrderProductModel &)> &change);

    ProductService m_service;
    AppReads m_app;
    std::function<const OrderModel *(const QString &tableId)> m_localOrderOf;

signals:
    // The table's local line `cartId` is to take `quantity` (a line opened without one counts as one).
    void tableLineQuantityWanted(const QString &cartId, int quantity);
    // The editor sheet opened for the line `cartId` has closed.
    void copyEditorClosed(const QString &cartId);
};
