#pragma once
// Order taking: the local order of each table, line selection and the state of a permission
// request. The takeaway cart is its own store (TakeawayCart); the members of it that screens and
// callers know on this store forward to it, and the busy flags are the order page's (OrderBusy).
//
// Lines are values: where one line is seen in several lists (the table's local order, the shown
// lines), an action finds it by cart id in each and writes each list anew.
#include "core/helpers/either.h"
#include "core/init/di/app_reads.h"
#include "core/init/di/store.h"
#include "core/models/app/snack_message_model.h"
#include "core/models/order/order_model.h"
#include "core/models/payment/partial_order_product_model.h"
#include "features/order/service/order_service.h"
#include "features/order/viewmodel/add_target_rules.h"
#include "features/order/viewmodel/order_busy_state.h"
#include "features/table_categories/service/table_categories_service.h"
#include "features/takeaway/viewmodel/takeaway_cart_store.h"

#include <QCoroQmlTask>
#include <QCoroTask>
#include <QHash>

#include <QtQml/qqmlregistration.h>

#include <functional>
#include <vector>

class QQmlEngine;
class QJSEngine;

class OrderViewModel : public Store {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    PELLORY_FORWARDED_STATE(bool, isLoading, m_busy)
    PELLORY_STATE(bool, isAddingProduct, false)
    PELLORY_STATE(bool, isLoadingCustomer, false)
    PELLORY_FORWARDED_STATE(bool, isCalculating, m_busy)
    PELLORY_VALUE_STATE(std::vector<OrderModel>, currentOrders)
    PELLORY_FORWARDED_VALUE_STATE(std::vector<OrderModel>, currentTakeawayOrders, m_cart)
    PELLORY_FORWARDED_VALUE_STATE(std::vector<OrderModel>, onHoldOrders, m_cart)
    // The last load of the on-hold orders failed: onHoldOrders is empty but their count unknown.
    PELLORY_FORWARDED_STATE(bool, onHoldLoadFailed, m_cart)
    PELLORY_VALUE_STATE(std::vector<OrderProductModel>, orderProducts)
    PELLORY_STATE(QStringList, selectedCartItems, QStringList())
    PELLORY_VALUE_STATE(std::vector<PartialOrderProductModel>, partialPaymentProducts)
    PELLORY_STATE(int, totalTableItems, 0)
    PELLORY_FORWARDED_STATE(int, totalTakeawayItems, m_cart)
    PELLORY_STATE(bool, isSelectMode, false)
    PELLORY_STATE(QString, groupType, QStringLiteral("-"))
    PELLORY_OPTIONAL_STATE(OrderModel, pendingOrder)
    PELLORY_STATE(bool, needAccess, false)
    PELLORY_STATE(bool, navigateToEdit, false)
    PELLORY_OPTIONAL_STATE(QString, productToCopy)
    PELLORY_OPTIONAL_STATE(QString, cartIdToCopy)
    PELLORY_OPTIONAL_STATE(QString, tempToken)
    PELLORY_FORWARDED_STATE(bool, loadingOrder, m_busy)
    PELLORY_OPTIONAL_STATE(QString, accessType)
    PELLORY_OPTIONAL_STATE(bool, isNavigate)
    PELLORY_STATE(QStringList, cartIdsToHide, QStringList())
    PELLORY_OPTIONAL_STATE(int, newPlateOrder)
    PELLORY_OPTIONAL_STATE(QString, newOrderType)
    PELLORY_OPTIONAL_STATE(QString, newTag)
    PELLORY_FORWARDED_STATE(bool, showOnHold, m_cart)
    PELLORY_FORWARDED_OPTIONAL_STATE(QString, loadItemPrice, m_cart)
    // Whether lines are shown for the selected table, for views that need no more of the list
    // (reading orderProducts in QML copies every line).
    Q_PROPERTY(bool hasOrderProducts READ hasOrderProducts NOTIFY orderProductsChanged STORED false)
    Q_PROPERTY(bool takeawayHoldsAgain READ takeawayHoldsAgain NOTIFY currentTakeawayOrdersChanged STORED false)
    Q_PROPERTY(bool takeawayCartUnsaved READ takeawayCartUnsaved NOTIFY currentTakeawayOrdersChanged STORED false)
    // The cart ids of unsent lines whose placement got no answer: the back end may hold them, and
    // the next PLACE ITEMS of their table looks them up first. Their tiles say so.
    Q_PROPERTY(QStringList unconfirmedCartIds READ unconfirmedCartIds NOTIFY unconfirmedCartIdsChanged STORED false)

public:
    // Not default-constructible, so that QML takes the registry's instance through create().
    OrderViewModel(OrderBusy &busy, TakeawayCart &cart, QObject *parent);
    static OrderViewModel *create(QQmlEngine *, QJSEngine *);

    // What the store reads of the app (mode, branch data, rights, settings, phone or not).
    void setAppReads(AppReads reads) { m_app = std::move(reads); }

    bool hasOrderProducts() const { return !orderProducts().empty(); }
    QStringList unconfirmedCartIds() const;

    // ---- State and small setters (order_store.cpp) ------------------------------------------
    Q_INVOKABLE void setIsLoadingOrder(bool loading);
    // Changes nothing: callers raise it around their requests, the flag stays as it is.
    Q_INVOKABLE void setIsLoading(bool loading);
    // 100 ms later, replaces the local dine-in orders by `orders`.
    QCoro::Task<> setCurrentOrders(std::vector<OrderModel> orders);
    // Puts the order state back to its start values; the local dine-in orders stay.
    QCoro::Task<> resetOrders();
    Q_INVOKABLE QCoro::QmlTask resetOrdersAsync();

    // The local unsent order of `tableId`, if any.
    const OrderModel *currentOrderOf(const QString &tableId) const;
    // Changes the line `cartId` wherever the store holds it for the selected table (its local
    // order and the shown lines); each list that holds it is written anew. False when the local
    // order does not hold it.
    bool updateTableLine(const QString &cartId, const std::function<void(OrderProductModel &)> &change);
    // The selected table's local line `cartId` takes `quantity` (the product editor counts a
    // line without one as one).
    void setTableLineQuantity(const QString &cartId, int quantity);

    // ---- The selected table's lines and their edits (order_store_lines.cpp) ---------------
    // Rebuilds the lines shown for the selected table: its local unsent lines first, then the
    // back end's lines (those hidden for a copy left out; paid ones always shown). An answer
    // that comes after another table was chosen is dropped.
    QCoro::Task<> getOrder(std::vector<OrderProductModel> firstLines = {});
    Q_INVOKABLE QCoro::QmlTask getOrderAsync();
    // The item count of the selected table: its back-end lines not hidden, plus the local lines
    // that the back end does not hold yet.
    Q_INVOKABLE void calculateTableItems();
    // totalTableItems afresh from the table store's record and the local order, no busy flag
    // touched: for a record that changed under a load of someone else's.
    void recountTableItems();
    // The priced total of the selected table's new unsent lines (a line without a price counts 0;
    // a sent line made unsent again by a bulk edit counts in the back end's total, and here only
    // by what its new price differs from the old one, which may be less).
    Q_INVOKABLE double calculateDineInOrder() const;
    // One more of a product on the selected table: added to an unsent line that is the same in
    // every respect (size, weight, extras, comments, tag, course, order type), else a new line.
    // Outside the dine-in service the takeaway cart takes it (add_target_rules.h, as for the two
    // actions below).
    QCoro::Task<> quickAddToCart(QString productId, std::optional<QString> productSizeId = std::nullopt,
                                 std::optional<double> weight = std::nullopt);
    Q_INVOKABLE QCoro::QmlTask quickAddToCartAsync(const QString &productId, const QVariant &productSizeId = QVariant(),
                                                   const QVariant &weight = QVariant());
    // Adds the line configured on the product screen (ProductViewModel.cartProduct) as it is.
    QCoro::Task<> addEditedProductToCart();
    Q_INVOKABLE QCoro::QmlTask addEditedProductToCartAsync();
    // Saves a line opened for editing: it joins the local order as a new unsent line; the line it
    // replaces is dropped when unsent, or set to quantity 0 when sent (placing cancels it).
    QCoro::Task<> updateEditedProductDineIn();
    Q_INVOKABLE QCoro::QmlTask updateEditedProductDineInAsync();
    // A new unsent copy (quantity 1) of the sent line `cartId`; the back end's line is untouched.
    QCoro::Task<> copyExistingProduct(QString cartId);
    Q_INVOKABLE QCoro::QmlTask copyExistingProductAsync(const QString &cartId);
    // Removes one unsent line: from the table's local order when `fromLocalOrder`, or from the
    // takeaway cart in takeaway mode.
    QCoro::Task<> removeFromCart(QString cartId, bool fromLocalOrder);
    Q_INVOKABLE QCoro::QmlTask removeFromCartAsync(const QString &cartId, bool fromLocalOrder);
    // Removes the lines `cartIds`: unsent ones locally, sent ones by sending them at once with
    // quantity 0 (a refusal asks for a supervisor's PIN). A second call while one is being sent
    // sends nothing.
    QCoro::Task<> removeSelectedFromCart(QStringList cartIds);
    Q_INVOKABLE QCoro::QmlTask removeSelectedFromCartAsync(const QStringList &cartIds);

    // ---- Line selection and bulk edits (order_store_selection.cpp) ---------------------------
    // Select mode on or off; the selection stays (the page empties it when it leaves).
    Q_INVOKABLE void toggleSelectMode();
    // Selects the line `cartId` (it stands first, the newest selection), or unselects it.
    Q_INVOKABLE void setSelectedCartItems(const QString &cartId);
    Q_INVOKABLE bool checkIfSelected(const QString &cartId) const;
    Q_INVOKABLE void emptySelectedCartItems();
    // The values the bulk edits give the selected lines; undefined or null clears one.
    Q_INVOKABLE void setNewPlateOrder(const QVariant &plateOrder);
    Q_INVOKABLE void setNewOrderType(const QVariant &orderTypeId);
    Q_INVOKABLE void setNewTag(const QVariant &tag);
    // The bulk edits: the selected unsent and sent lines take the course (newPlateOrder), the
    // order type (newOrderType) or the tag (newTag), become unsent and join the table's local
    // order (made, with the back-end order's id, when the table has none); PLACE ITEMS sends them.
    // Paid lines and lines in other states are left alone, and no line of the local order is
    // dropped. All or nothing: a course edit without a course or over a line without course data,
    // or an order-type edit without an order type, changes nothing and tells so.
    QCoro::Task<> updatePartialPlateOrder();
    Q_INVOKABLE QCoro::QmlTask updatePartialPlateOrderAsync();
    QCoro::Task<> updateOrderType();
    Q_INVOKABLE QCoro::QmlTask updateOrderTypeAsync();
    QCoro::Task<> updatePartialOrderTag();
    Q_INVOKABLE QCoro::QmlTask updatePartialOrderTagAsync();
    // Every unsent and sent line of the selected table takes `orderTypeId` and is priced anew, one
    // request at a time, the back end's lines first; the sent ones become unsent in the local order
    // so that PLACE ITEMS sends what their tiles show. A failed price keeps the line's last one.
    QCoro::Task<> updateDineInOrderType(QString orderTypeId);
    Q_INVOKABLE QCoro::QmlTask updateDineInOrderTypeAsync(const QString &orderTypeId);
    // The sort header's group switch: changes nothing (the page keeps the choice in groupType).
    Q_INVOKABLE void setGroupMode(bool groupMode);

    // ---- Line swipes (order_store_swipes.cpp) ----------------------------------------------
    // One more of the table's unsent line `cartId` itself (its extras, comments and tag kept),
    // priced anew.
    QCoro::Task<> addOneMoreOfLine(QString cartId);
    Q_INVOKABLE QCoro::QmlTask addOneMoreOfLineAsync(const QString &cartId);
    // A swipe on `line` (an orderProductModel) of a table (`cartList` false) or of the takeaway
    // cart: starts what the swipe rules ask for (line_swipe_rules.h) and answers whether the row
    // leaves the screen (true) or springs back.
    Q_INVOKABLE bool swipeLine(const QVariant &line, bool cartList, bool repeat);

    // ---- Placing and permission requests (order_store_placing.cpp) -------------------------
    // PLACE ITEMS: sends the selected table's local order. Only the lines that were sent leave
    // the store, and only once the back end took them; lines added meanwhile stay (and keep the
    // page from leaving for the table plan). A second call while one is being sent sends nothing.
    // A round without an answer (time-out, closed connection, a 5xx) is looked up at once: what
    // the back end holds is placed, and the waiter is told so; what it does not hold stays marked
    // unconfirmed, and the next PLACE ITEMS looks the table up again before it sends anything.
    QCoro::Task<> placeOrder();
    Q_INVOKABLE QCoro::QmlTask placeOrderAsync();
    // Sends the order that waited for a supervisor's PIN with that supervisor's one-call token.
    QCoro::Task<> placeOrderWithToken(QString token);
    Q_INVOKABLE QCoro::QmlTask placeOrderWithTokenAsync(const QString &token);
    // Asks whether the user may copy the sent line `cartId` of product `productId`.
    QCoro::Task<> requestAccessForCopy(QString cartId, QString productId);
    Q_INVOKABLE QCoro::QmlTask requestAccessForCopyAsync(const QString &cartId, const QString &productId);
    // Ends the copy-or-edit flow of a sent line; the one-call token goes with it.
    Q_INVOKABLE void completeEdit();
    Q_INVOKABLE void changeNeedAccess(bool needAccess);
    // Ends a permission request without sending anything.
    Q_INVOKABLE void resetNeedAccess();
    // The one-call token for the next placement of the selected table (none clears it).
    void setTmpToken(const std::optional<QString> &token);
    Q_INVOKABLE void setIsNavigate();
    // The product editor opened for the copy of `cartId` has closed: when nothing was saved,
    // the copy flow ends and its token is dropped.
    void copyEditorClosed(const QString &cartId);

    // ---- What the dine-in order page drives (order_store_page.cpp) --------------------------
    // The page's sort choice, kept for the page made next: "-" is kept as "time" (the same order).
    Q_INVOKABLE void setGroupType(const QString &choice);
    // A tap on the shown line `cartId` outside select mode: an unsent line opens in the product
    // editor; any other but a paid one asks for the right to copy it.
    Q_INVOKABLE void openLine(const QString &cartId);
    // Whether the page is to open the product editor for a copy that was granted (a one-call
    // token, the line to copy, no permission pending, not opened yet). True at most once per
    // granted copy: a true answer marks the editor as opened.
    Q_INVOKABLE bool takeCopyEditorTurn();
    // How many of the lines `cartIds` are sent lines of the selected table's back-end order (the
    // page asks before removing those).
    Q_INVOKABLE int sentLinesAmong(const QStringList &cartIds) const;
    // The ACTIONS sheet's DELETE: the lines `cartIds` go as removeSelectedFromCart removes them
    // when the user may remove sent lines (or none is sent). Without that right the unsent ones go
    // and the sent ones wait for a supervisor's PIN, nothing being sent before it.
    QCoro::Task<> deleteSelectedLines(QStringList cartIds);
    Q_INVOKABLE QCoro::QmlTask deleteSelectedLinesAsync(const QStringList &cartIds);

    // ---- The takeaway cart's members, forwarded to it (TakeawayCart holds what they do) ---------
    QCoro::Task<> quickAddToTakeawayCart(QString productId, std::optional<QString> productSizeId = std::nullopt,
                                         std::optional<double> weight = std::nullopt)
    {
        return m_cart.quickAddToTakeawayCart(std::move(productId), std::move(productSizeId), weight);
    }
    Q_INVOKABLE QCoro::QmlTask quickAddToTakeawayCartAsync(const QString &productId, const QVariant &productSizeId = QVariant(),
                                                           const QVariant &weight = QVariant())
    {
        return m_cart.quickAddToTakeawayCartAsync(productId, productSizeId, weight);
    }
    // The line configured on the product screen (ProductViewModel.cartProduct) goes into the cart
    // (order_store_takeaway.cpp).
    QCoro::Task<> addEditedProductToTakeawayCart();
    Q_INVOKABLE QCoro::QmlTask addEditedProductToTakeawayCartAsync();
    // The line edited on the product screen takes its place in the cart.
    Q_INVOKABLE void updateEditedTakeawayProduct();
    Q_INVOKABLE void copyTakeawayProduct(const QString &cartId) { m_cart.copyTakeawayProduct(cartId); }
    QCoro::Task<> calculatePrice(OrderProductModel line) { return m_cart.calculatePrice(std::move(line)); }
    QCoro::Task<> updateTakeawayOrderType(QString orderTypeId) { return m_cart.updateTakeawayOrderType(std::move(orderTypeId)); }
    Q_INVOKABLE QCoro::QmlTask updateTakeawayOrderTypeAsync(const QString &orderTypeId) { return m_cart.updateTakeawayOrderTypeAsync(orderTypeId); }
    QCoro::Task<> resetCurrentTakeawayOrders() { return m_cart.resetCurrentTakeawayOrders(); }
    Q_INVOKABLE QCoro::QmlTask resetCurrentTakeawayOrdersAsync() { return m_cart.resetCurrentTakeawayOrdersAsync(); }
    Q_INVOKABLE void calculateTakeawayItems() { m_cart.calculateTakeawayItems(); }
    QCoro::Task<> reCaclulateTakeawayOrder() { return m_cart.reCaclulateTakeawayOrder(); }
    QCoro::Task<> caclulateTakeawayOrder(OrderModel order) { return m_cart.caclulateTakeawayOrder(std::move(order)); }
    QCoro::Task<> setCurrentTakeawayOrder(OrderModel order) { return m_cart.setCurrentTakeawayOrder(std::move(order)); }
    QCoro::Task<> setCurrentTakeawayOrders(std::vector<OrderModel> orders) { return m_cart.setCurrentTakeawayOrders(std::move(orders)); }
    QCoro::Task<> setOrderOnHold(QString callName) { return m_cart.setOrderOnHold(std::move(callName)); }
    Q_INVOKABLE QCoro::QmlTask setOrderOnHoldAsync(const QString &callName) { return m_cart.setOrderOnHoldAsync(callName); }
    QCoro::Task<> updateOrderOnHold() { return m_cart.updateOrderOnHold(); }
    Q_INVOKABLE QCoro::QmlTask updateOrderOnHoldAsync() { return m_cart.updateOrderOnHoldAsync(); }
    QCoro::Task<> holdTakeawayOrder() { return m_cart.holdTakeawayOrder(); }
    Q_INVOKABLE QCoro::QmlTask holdTakeawayOrderAsync() { return m_cart.holdTakeawayOrderAsync(); }
    QCoro::Task<> getOnHoldTakeAwayOrders() { return m_cart.getOnHoldTakeAwayOrders(); }
    Q_INVOKABLE QCoro::QmlTask getOnHoldTakeAwayOrdersAsync() { return m_cart.getOnHoldTakeAwayOrdersAsync(); }
    QCoro::Task<bool> resumeOnHoldOrder(OrderModel order) { return m_cart.resumeOnHoldOrder(std::move(order)); }
    Q_INVOKABLE QCoro::QmlTask resumeOnHoldOrderAsync(const QVariant &order) { return m_cart.resumeOnHoldOrderAsync(order); }
    QCoro::Task<> destroyTakeawayOrder() { return m_cart.destroyTakeawayOrder(); }
    Q_INVOKABLE QCoro::QmlTask destroyTakeawayOrderAsync() { return m_cart.destroyTakeawayOrderAsync(); }
    QCoro::Task<> abandonTakeawayOrder() { return m_cart.abandonTakeawayOrder(); }
    Q_INVOKABLE QCoro::QmlTask abandonTakeawayOrderAsync() { return m_cart.abandonTakeawayOrderAsync(); }
    QCoro::Task<> reloadTakeawayOrders() { return m_cart.reloadTakeawayOrders(); }
    Q_INVOKABLE QCoro::QmlTask reloadTakeawayOrdersAsync() { return m_cart.reloadTakeawayOrdersAsync(); }
    QCoro::Task<> setShowOnHold(bool show) { return m_cart.setShowOnHold(show); }
    Q_INVOKABLE QCoro::QmlTask setShowOnHoldAsync(bool show) { return m_cart.setShowOnHoldAsync(show); }
    bool takeawayHoldsAgain() const { return m_cart.takeawayHoldsAgain(); }
    bool takeawayCartUnsaved() const { return m_cart.takeawayCartUnsaved(); }
    QCoro::Task<> getTakeawayOrder() { return m_cart.getTakeawayOrder(); }
    Q_INVOKABLE QCoro::QmlTask getTakeawayOrderAsync() { return m_cart.getTakeawayOrderAsync(); }

    // The order statistics of customer `customerId`; none when they cannot be loaded.
    QCoro::Task<std::optional<CustomerOrderModel>> getOrderCustomer(QString customerId);
    Q_INVOKABLE QCoro::QmlTask getOrderCustomerAsync(const QString &customerId);

    // --- What the payment store drives (order_store_payment.cpp) ---
    // Forgets the units chosen for a partial payment.
    Q_INVOKABLE void resetPartialPaymentProducts();
    // Hands units of the selected table's order (one entry per unit) to the payment screen: the
    // sheet they were chosen in closes and the payment screen opens on them, in a dialog when
    // `asDialog`, else in a bottom sheet.
    void setPartialPaymentProducts(std::vector<PartialOrderProductModel> units, bool asDialog);
    // The same from QML: [{orderProductId, quantity}].
    Q_INVOKABLE void setPartialPaymentProducts(const QVariantList &units, bool asDialog);

protected:
    QStringList secretFields() const override { return {QStringLiteral("tempToken")}; }

private:
    bool takeawayMode() const;
    // Where a line added now goes (add_target_rules.h), and the notice of a dine-in add without a table.
    order_add::Target addTarget() const;
    void tellNoTableChosen();
    enum class BulkEdit { Done, NothingToEdit, NoOrder, Failed };
    // Applies `edit` to each selected unsent or sent line shown, in the table's local order (made
    // when missing) and in the shown lines, all at once; `edit` answers false when a line cannot
    // take it, and then nothing changes. NoOrder: the table has neither a local nor a back-end order. `restamp` gives the edited lines the time of now.
    BulkEdit editSelectedLines(const std::function<bool(OrderProductModel &)> &edit, bool restamp);
    // The local order of `tableId` among `orders`, made (with the table's back-end order's id and
    // the table's persons) and appended when the table has none.
    OrderModel &localOrderFor(std::vector<OrderModel> &orders, const QString &tableId);
    void showBulkEditError();
    void endLineEdit(BulkEdit outcome);
    // Asks the back end the price of each line of `tableId`'s local order with one of `cartIds`
    // and shows it as the line's quote, where the line is still as it was asked about.
    QCoro::Task<> priceLinesAnew(QString tableId, QStringList cartIds);
    // updateTableLine for the table `tableId`, which need not be the selected one any more.
    bool updateLine(const QString &tableId, const QString &cartId, const std::function<void(OrderProductModel &)> &change);
    std::optional<QString> selectedTableId() const;
    // A new local order of `tableId`, without lines.
    static OrderModel newLocalOrder(const QString &tableId);
    // Appends `line` to the local order of `tableId`, making that order when the table has none.
    void appendToLocalOrder(const QString &tableId, const OrderProductModel &line);
    // Writes `price` as the line's quoted price when the line `priced.cartId` of the table's local
    // order is still the one that was priced (a later change asks for its own price).
    void quotePrice(const QString &tableId, const OrderProductModel &priced, std::optional<double> price);
    // Takes the lines `cartIds` out of the table's local order; with `dropEmpty` the order leaves
    // the store when no line is left.
    void dropSentLines(const QString &tableId, const QStringList &cartIds, bool dropEmpty);
    static QStringList cartIdsOf(const OrderModel &order, const std::function<bool(const OrderProductModel &)> &which);
    // The back-end order `backEnd` holding only its sent lines among `cartIds`, each at quantity 0:
    // sending it cancels them.
    static OrderModel cancellationOf(const OrderModel &backEnd, const QStringList &cartIds);

    // Reads table `tableId` from the back end: the new lines it holds are placed and leave the
    // local order, and the table has no unconfirmed lines any more. False when it cannot be read.
    QCoro::Task<bool> settleWithBackEnd(QString tableId);
    // The local new lines of `tableId` that `backEnd` holds leave the local order: they are placed
    // (a placement still on its way finds them gone, which its answer takes as placed).
    void adoptPlacedLines(const QString &tableId, const OrderModel &backEnd);
    bool holdsAnyUnsent(const QString &tableId, const QStringList &cartIds) const;
    void markUnconfirmed(const QString &tableId, const QStringList &cartIds);
    void forgetLinesGone();
    void forgetUnconfirmed(const QString &tableId, const QStringList &cartIds);
    static SnackMessageModel errorNotice(const QString &message);
    // The one-call token is spent (or dropped): gone here and in the shell.
    void forgetToken();
    void showActionError();

    AppReads m_app;
    // The order page's busy flags, shared with the cart.
    OrderBusy &m_busy;
    TakeawayCart &m_cart;
    OrderService m_service;
    TableCategoriesService m_tableService;
    // Table fetches of getOrder still waiting for their answer.
    int m_orderLoads = 0;
    // A placement, a removal of sent lines or a PIN-confirmed resend is on the way.
    bool m_placing = false;
    bool m_removing = false;
    bool m_sendingWithToken = false;
    // The table the one-call token was given for.
    std::optional<QString> m_tokenTable;
    // Per table, the unsent lines whose placement got no answer (unconfirmedCartIds).
    QHash<QString, QStringList> m_unconfirmed;
    // The new lines of the placement on its way: a quick add does not merge one more into them.
    QStringList m_inFlight;

signals:
    void unconfirmedCartIdsChanged();
    // The open table's record is to be read again (the table store's reload, which also keeps its
    // quick tags and busy flag), after lines were placed or removed.
    void tableReloadWanted();
    // A placement sends the waiter back to the table plan: the plan forgets the table and its category.
    void tablePlanAsked();
    // A notice for the user about what the order page did.
    void orderNeedsNotice(const SnackMessageModel &notice);
    // Back to the table plan's page (the table's last line is gone, or a placement sends the
    // waiter there).
    void tablePlanPageWanted();
    // The units for a partial payment are chosen: their payment screen is wanted, as a dialog
    // (wide screens) or a sheet.
    void chosenUnitsPaymentWanted(bool asDialog);
    // A permission request is raised: the PIN entry opens without the last login error.
    void authErrorClearWanted();
    // A refused removal asks for a supervisor's PIN: the PIN entry opens without its last error.
    void pinErrorClearWanted();
    // The one-call token is spent or dropped: the shell forgets the permission token it holds.
    void permissionTokenSpent();
};
