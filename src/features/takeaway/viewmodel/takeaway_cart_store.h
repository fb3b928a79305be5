#pragma once
// The takeaway cart: the takeaway order being taken (one order at most), its lines and their
// prices, its pricing with the back end, the on-hold orders and the hold form's flag.
//
// It raises the order page's busy flags (OrderBusy), which the dine-in order raises too. It calls
// no store that calls it: what others must do when the cart acts (end the copy flow of a sent
// line, clear the product screen, clear the payment) it announces by a signal that the
// composition root connects. Its notices go out by signal too; what it reads of the app (the
// branch data) and the page switch its actions end with are handed in where it is built.
#include "core/helpers/shared_requests.h"
#include "core/init/di/app_reads.h"
#include "core/init/di/store.h"
#include "core/models/app/snack_message_model.h"
#include "core/models/initial_data/initial_data_model.h"
#include "core/models/order/order_model.h"
#include "features/order/service/order_service.h"
#include "features/order/viewmodel/line_price_book_state.h"
#include "features/order/viewmodel/order_busy_state.h"

#include <QCoroQmlTask>
#include <QCoroTask>

#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>
#include <vector>

class QQmlEngine;
class QJSEngine;

class TakeawayCart : public Store {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    PELLORY_VALUE_STATE(std::vector<OrderModel>, currentTakeawayOrders)
    PELLORY_VALUE_STATE(std::vector<OrderModel>, onHoldOrders)
    // The last load of the on-hold orders failed: onHoldOrders is empty but their count unknown.
    PELLORY_STATE(bool, onHoldLoadFailed, false)
    PELLORY_STATE(int, totalTakeawayItems, 0)
    PELLORY_STATE(bool, showOnHold, false)
    PELLORY_OPTIONAL_STATE(QString, loadItemPrice)
    Q_PROPERTY(bool takeawayHoldsAgain READ takeawayHoldsAgain NOTIFY currentTakeawayOrdersChanged STORED false)
    Q_PROPERTY(bool takeawayCartUnsaved READ takeawayCartUnsaved NOTIFY currentTakeawayOrdersChanged STORED false)

public:
    // Not default-constructible, so that QML takes the registry's instance through create().
    TakeawayCart(OrderBusy &busy, QObject *parent);
    static TakeawayCart *create(QQmlEngine *, QJSEngine *);

    // ---- The cart's lines (takeaway_cart_store.cpp) --------------------------------------------------
    // One more of a product in the cart: a line of the same product, size and weight without
    // extras, comments or tag takes it (weight 0 or none never matches a weighed line), else a new
    // line of the origin's default order type. An empty cart becomes a new takeaway order. The
    // line is priced, then the order, then the line again.
    QCoro::Task<> quickAddToTakeawayCart(QString productId, std::optional<QString> productSizeId = std::nullopt,
                                         std::optional<double> weight = std::nullopt);
    Q_INVOKABLE QCoro::QmlTask quickAddToTakeawayCartAsync(const QString &productId, const QVariant &productSizeId = QVariant(),
                                                           const QVariant &weight = QVariant());
    // Adds `line`, the line configured on the product screen, under a new cart id, never merged;
    // the busy flags clear 100 ms after the action ends. Nothing is added without a line.
    QCoro::Task<> addEditedProductToTakeawayCart(std::optional<OrderProductModel> line);
    // Saves `edited`, the line opened for editing: it takes the place of the cart's line with its
    // cart id (else joins under a new one) as an unsent line.
    void updateEditedTakeawayProduct(std::optional<OrderProductModel> edited);
    // One more of the cart's line `cartId` (the line swiped, whatever other lines of its product).
    Q_INVOKABLE void copyTakeawayProduct(const QString &cartId);
    // Prices `line` with the back end and stores the price on the cart's line with its cart id
    // (nothing is stored for a line outside the cart; nothing is asked with an empty cart).
    QCoro::Task<> calculatePrice(OrderProductModel line);
    // The takeaway lines' prices as the back end gave them; the cart's tiles ask here too.
    LinePriceBook &linePrices() { return m_linePrices; }
    // Gives every line of the cart `orderTypeId` and the order that type's payment type, then
    // prices each line and the order.
    QCoro::Task<> updateTakeawayOrderType(QString orderTypeId);
    Q_INVOKABLE QCoro::QmlTask updateTakeawayOrderTypeAsync(const QString &orderTypeId);
    // Empties the takeaway cart.
    QCoro::Task<> resetCurrentTakeawayOrders();
    Q_INVOKABLE QCoro::QmlTask resetCurrentTakeawayOrdersAsync();
    // The item count of the takeaway cart, the sum of its lines' quantities; kept as it is while
    // an order is loading or the cart holds no line.
    Q_INVOKABLE void calculateTakeawayItems();
    // Changes the cart order's line `cartId`, when the cart holds it, and writes the cart anew.
    bool updateCartLine(const QString &cartId, const std::function<void(OrderProductModel &)> &change);

    // ---- Pricing and the cart's order (takeaway_cart_store_pricing.cpp) ------------------------------
    // Prices the cart order again, silently: a failure keeps its prices. Asked again for the same
    // cart while one is on its way, it waits for that answer; an answer for a cart that has
    // changed since, or older than one already taken, is dropped.
    QCoro::Task<> reCaclulateTakeawayOrder();
    // Prices `order` and makes it the cart; a failure tells so, takes the order's discount off
    // and prices it again without.
    QCoro::Task<> caclulateTakeawayOrder(OrderModel order);
    // Makes an order from the back end the cart when it is still open (status 1), else empties
    // the cart.
    QCoro::Task<> setCurrentTakeawayOrder(OrderModel order);
    // 100 ms later the cart becomes `orders`; nothing is priced.
    QCoro::Task<> setCurrentTakeawayOrders(std::vector<OrderModel> orders);
    // Sends the cart order again and takes the back end's answer as the cart; always ends on the
    // catalogue page.
    QCoro::Task<> getTakeawayOrder();
    Q_INVOKABLE QCoro::QmlTask getTakeawayOrderAsync();

    // ---- On-hold orders (takeaway_cart_store_on_hold.cpp) --------------------------------------------
    // A failure of the back end shows the action error and leaves the cart and the page as they
    // were. While one of the requests that store or drop the cart's order is on the way, another
    // sends nothing.
    // Holds the cart order under `callName` (any text, "" too); the cart empties once stored. A
    // hold without an answer is looked for on the on-hold list at once, and again before the next
    // hold of that cart: the order is held exactly once.
    QCoro::Task<> setOrderOnHold(QString callName);
    Q_INVOKABLE QCoro::QmlTask setOrderOnHoldAsync(const QString &callName);
    // Sends the cart order (held before under its name) again; the cart empties once stored. One
    // the back end never gave an id (its hold got no answer) is held as a new one, exactly once.
    QCoro::Task<> updateOrderOnHold();
    Q_INVOKABLE QCoro::QmlTask updateOrderOnHoldAsync();
    // HOLD on the cart: held again under its name, else held under the linked customer's name,
    // else the hold form asks for a name.
    QCoro::Task<> holdTakeawayOrder();
    Q_INVOKABLE QCoro::QmlTask holdTakeawayOrderAsync();
    // Loads the on-hold and pending orders; a failure leaves the list empty.
    QCoro::Task<> getOnHoldTakeAwayOrders();
    Q_INVOKABLE QCoro::QmlTask getOnHoldTakeAwayOrdersAsync();
    // Takes up `order` of the on-hold list as the cart. When the cart holds lines the back end
    // does not have, the user is asked first; false when they keep the cart.
    QCoro::Task<bool> resumeOnHoldOrder(OrderModel order);
    Q_INVOKABLE QCoro::QmlTask resumeOnHoldOrderAsync(const QVariant &order);
    // Deletes the cart order for good (DESTROY ORDER), then shows the catalogue.
    QCoro::Task<> destroyTakeawayOrder();
    Q_INVOKABLE QCoro::QmlTask destroyTakeawayOrderAsync();
    // Cancels the stored cart order (ABANDON ORDER), then shows the catalogue; an order never
    // stored is only dropped from the cart.
    QCoro::Task<> abandonTakeawayOrder();
    Q_INVOKABLE QCoro::QmlTask abandonTakeawayOrderAsync();
    // A 50 ms busy pulse, so the cart page reads the cart afresh when first shown.
    QCoro::Task<> reloadTakeawayOrders();
    Q_INVOKABLE QCoro::QmlTask reloadTakeawayOrdersAsync();
    // Shows (true) or hides the hold form in place of the cart's lines.
    QCoro::Task<> setShowOnHold(bool show);
    Q_INVOKABLE QCoro::QmlTask setShowOnHoldAsync(bool show);
    // Whether HOLD would send the cart order again under its name.
    bool takeawayHoldsAgain() const;
    // Whether replacing the cart's order would lose lines the back end does not hold.
    bool takeawayCartUnsaved() const;

    // What the cart reads of the app around it: the branch data (order origins and types).
    void setAppReads(AppReads reads) { m_app = std::move(reads); }
    // The switch to a page that some actions end with; they complete once the page shows.
    void setPageSwitch(std::function<QCoro::Task<>(int page)> showPage) { m_showPage = std::move(showPage); }

signals:
    // A notice for the user about what the cart did (saved, updated, failed).
    void cartNeedsNotice(const SnackMessageModel &notice);
    // A line joined the cart or one more of it was taken: a copy or edit of a sent line that was
    // under way is over.
    void editFlowEnded();
    // The line of the product screen is in the cart: the screen's line is done with.
    void productLineTaken();
    // An open order from the back end became the cart: a payment begun before is not its payment.
    void openOrderTaken();

private:
    // The action error, as a notice for four seconds.
    void showActionError();
    // Switches to `page` through the handed-in switch, and waits until it shows.
    QCoro::Task<> showPage(int page);
    // Holds `sent`, a cart order the back end has given no id yet, exactly once (holdOnce): the cart
    // keeps only the lines added meanwhile, and a notice tells how it went.
    QCoro::Task<> holdNewOrder(OrderModel sent);
    // Sends one hold of `sent` unless an earlier hold without an answer stored it; none when the
    // order is held, else the notice to show (an empty one for an ended session, which the PIN
    // entry tells).
    QCoro::Task<std::optional<SnackMessageModel>> holdOnce(OrderModel sent);
    struct HeldLookup {
        bool asked = false;                // the on-hold list could be read
        std::optional<OrderModel> order;   // the held order with one of the lines
    };
    QCoro::Task<HeldLookup> findHeldOrder(QStringList cartIds);
    // Destroying and abandoning the cart's order differ only in what they ask of the back end.
    enum class CartOrderEnd { Destroy, Abandon };
    QCoro::Task<> endCartOrder(CartOrderEnd end);

    AppReads m_app;
    std::function<QCoro::Task<>(int page)> m_showPage;
    // The order page's busy flags, shared with the dine-in order.
    OrderBusy &m_busy;
    OrderService m_service;
    // A request that stores or drops the cart's order (hold, destroy, abandon) is on the way.
    bool m_storingCart = false;
    // The cart's pricing: its lines' prices, the order pricings on their way by the cart they
    // price, and the order of the pricings asked and of the last one taken.
    LinePriceBook m_linePrices;
    SharedRequests<std::string, std::optional<OrderPriceResponseModel>> m_cartPricings;
    quint64 m_cartPricingsAsked = 0;
    quint64 m_cartPricingTaken = 0;
    // The cart ids of a hold that got no answer: HOLD looks for them on the on-hold list first.
    std::optional<QStringList> m_unconfirmedHold;
};
