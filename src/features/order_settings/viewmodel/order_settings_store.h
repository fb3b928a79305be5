#pragma once
// The actions on an open order: guests, table name, comments, receipt language, cancel, analysis,
// move, merge and split (order_settings_store.cpp), customers and discounts
// (order_settings_store_customers.cpp). The store keeps almost nothing of its own: it works on
// the table and order the table and order stores hold, sends one request and, on success, asks
// those stores to reload (started, not waited for, unless an action says otherwise).
//
// Dine-in or takeaway follows AppViewModel.mode: only updateOrderComments, unlinkCustomer,
// assignCustomer, createCustomer and setOrderDiscount look at it; "dineIn" takes the dine-in
// branch, "Takeaway" the takeaway one, any other mode (delivery, receipts) neither. Every other
// action works on the selected table whatever the mode.
//
// Failures are silent unless an action names a notice (order analysis, a refused split, a
// refused discount, a refused customer save). Every action clears its flags on every path.
#include "core/init/di/store.h"
#include "core/models/customer/aade_info_model.h"
#include "core/models/customer/customer_model.h"
#include "core/models/discount/discount_model.h"
#include "features/order_settings/service/order_settings_service.h"

#include <QCoroQmlTask>
#include <QCoroTask>
#include <QVariantList>
#include <QVariantMap>

#include <QtQml/qqmlregistration.h>

#include <optional>
#include <vector>

class QQmlEngine;
class QJSEngine;

namespace order_settings {
// The number of persons a table may be given: what the three-digit field holds, 0 resetting it.
inline constexpr int minPersons = 0;
inline constexpr int maxPersons = 999;
// The number a persons field's text stands for: a whole number in decimal digits, optionally
// signed, spaces around it ignored, within minPersons..maxPersons; none for anything else
// ("", "2.5", "1e2", "abc", "-1", "1000").
std::optional<int> personsFromText(const QString &text);
// What a customer search needs before it goes out.
inline constexpr int minCustomerSearchLength = 3;
// The customer that the customer form's values describe (the form's keys, a flag being the text
// "true"), as createCustomer sends it. `update` keeps the form's "id".
CustomerModel customerFromForm(const QVariantMap &values, const QString &customerType, bool update);
// The update of `stored` (the customer as loaded) with the form's fields applied: what the form
// does not show (its id, group, branch, coordinates, invoice data id, the further addresses, an
// invoice address of another place) is sent as stored, so an edit never wipes it. A form key that
// is missing or null keeps the stored value; the first address takes the form's address fields,
// and so does a company's invoice address while it is the same place (a customer without an
// address gets the form's one when it has a street and a number, as a new one does).
CustomerModel customerUpdateFromForm(const CustomerModel &stored, const QVariantMap &values, const QString &customerType);
// The fraction a percentage discount's label stands for, as the takeaway order carries it:
// "15%" gives "0.15". A label that is no number once its "%" are gone falls back to `amount`
// (the percentage itself) over 100.
QString discountFractionText(const DiscountTypeModel &discount);
} // namespace order_settings

class OrderSettingsViewModel : public Store {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    // A request of an action is running (most actions).
    PELLORY_STATE(bool, isServiceRequestLoading, false)
    // The actions sheet and the takeaway order screen show busy while both flags are set.
    PELLORY_STATE(bool, isLoading, false)
    // Set after a customer was updated; the customer panel reloads and clears it.
    PELLORY_STATE(bool, shouldRefresh, false)
    // Kept at their start values for the whole run.
    PELLORY_STATE(int, persons, 0)
    PELLORY_STATE(QString, type, QStringLiteral("main"))
    // The last customer search's results (the link-customer dialog).
    PELLORY_OPTIONAL_STATE(std::vector<CustomerModel>, customers)
    // The tax registry's answer for the last VAT number looked up (the create-customer dialog).
    PELLORY_OPTIONAL_STATE(AadeInfoModel, aadeInfo)
    // The text of the last successful save; only diagnostics show it.
    PELLORY_OPTIONAL_STATE(QString, actionMessage)
    PELLORY_OPTIONAL_STATE(QVariantList, benchPlateOrders)
    // The discounts the user may give (the discount dialog); none until loaded.
    PELLORY_OPTIONAL_STATE(DiscountModel, discount)

public:
    // Not default-constructible, so that QML takes the registry's instance through create().
    explicit OrderSettingsViewModel(QObject *parent);
    static OrderSettingsViewModel *create(QQmlEngine *, QJSEngine *);

    // For the persons dialog: the number the text stands for, or undefined (see personsFromText).
    Q_INVOKABLE QVariant personsFromText(const QString &text) const;
    // Whether the selected table is free (the table-name dialog tells the store so).
    Q_INVOKABLE bool selectedTableIsFree() const;

    // ---- Tables and orders (order_settings_store.cpp) ----------------------------------
    // Sets the selected table's guests: a free table gets an order opened with them, an occupied
    // one has its order updated. A number outside 0..999 sends nothing.
    QCoro::Task<> updateNumberOfPersons(int persons);
    Q_INVOKABLE QCoro::QmlTask updateNumberOfPersonsAsync(int persons);
    // Sets the selected table's temporary name ("" clears it); `isFree` says whether the table is
    // free (an order is then opened with the name).
    QCoro::Task<> updateTableName(QString tableName, bool isFree);
    Q_INVOKABLE QCoro::QmlTask updateTableNameAsync(const QString &tableName, bool isFree);
    // Dine-in: sends the comments of the selected table's order ("" as none). Takeaway: writes
    // them unchanged into the cart's order.
    QCoro::Task<> updateOrderComments(QString comments);
    Q_INVOKABLE QCoro::QmlTask updateOrderCommentsAsync(const QString &comments);
    // The language the open dine-in order's receipt is printed in.
    QCoro::Task<> updateReceiptLanguage(int languageId);
    Q_INVOKABLE QCoro::QmlTask updateReceiptLanguageAsync(int languageId);
    // Cancels the open dine-in order; on success the table plan shows.
    QCoro::Task<> cancelOrder();
    Q_INVOKABLE QCoro::QmlTask cancelOrderAsync();
    // Asks the back end to print the open dine-in order's analysis; a notice tells the outcome.
    QCoro::Task<> getOrderAnalysis();
    Q_INVOKABLE QCoro::QmlTask getOrderAnalysisAsync();
    // Moves table A's order to the free table B (A free again when `setTableAAvailable`); on
    // success the table plan shows.
    QCoro::Task<> moveTable(bool setTableAAvailable, QString tableAId, QString tableBId);
    Q_INVOKABLE QCoro::QmlTask moveTableAsync(bool setTableAAvailable, const QString &tableAId, const QString &tableBId);
    // Joins table A's order into table B's; B becomes the selected table. A table is never
    // merged with itself: A = B sends nothing.
    QCoro::Task<> mergeTable(QString tableAId, QString tableBId);
    Q_INVOKABLE QCoro::QmlTask mergeTableAsync(const QString &tableAId, const QString &tableBId);
    // Moves the units `orderProductIds` (one id per unit) from table A to table B. When they are
    // all the table's units the table plan shows again on the same category; otherwise table A
    // reloads in place. A refusal (400) tells that the discount exceeds what would stay.
    QCoro::Task<> splitTable(QStringList orderProductIds, bool allUnits, QString tableAId, QString tableBId);
    Q_INVOKABLE QCoro::QmlTask splitTableAsync(const QStringList &orderProductIds, bool allUnits, const QString &tableAId,
                                               const QString &tableBId);
    // Changes nothing; the actions sheet always shows its main panel.
    Q_INVOKABLE void setType(const QString &type);
    // The customer panel has reloaded: shouldRefresh := false.
    Q_INVOKABLE void setShouldRefresh();
    // Flips isServiceRequestLoading.
    Q_INVOKABLE void changeRequest();

    // ---- Customers and discounts (order_settings_store_customers.cpp) ------------------
    // Searches customers by `text` (3 characters at least; shorter sends nothing).
    QCoro::Task<> getCustomer(QString text);
    Q_INVOKABLE QCoro::QmlTask getCustomerAsync(const QString &text);
    Q_INVOKABLE void resetCustomers();
    // Looks a company up in the tax registry by its VAT number.
    QCoro::Task<> getDataFromAade(QString vatNumber);
    Q_INVOKABLE QCoro::QmlTask getDataFromAadeAsync(const QString &vatNumber);
    Q_INVOKABLE void clearAadeInfo();
    // Saves the customer of the form's `values` (`customerType` "individual" or "company"); a new
    // one unless `update`. An update of a loaded customer (`stored`) is that customer with the
    // form's fields applied (customerUpdateFromForm). On success links it to the open order
    // (dine-in: the table's order, takeaway: the cart's) and, with `receiptId`, turns that receipt
    // into an invoice for it. True when the back end saved it; a refusal tells that the user exists.
    QCoro::Task<bool> createCustomer(QVariantMap values, QString customerType, std::optional<QString> receiptId = std::nullopt,
                                     bool update = false, std::optional<CustomerModel> stored = std::nullopt);
    // QML: `receiptId` a text or undefined, `storedCustomer` a customerModel value or undefined;
    // the task gives the flag.
    Q_INVOKABLE QCoro::QmlTask createCustomerAsync(const QVariantMap &values, const QString &customerType,
                                                   const QVariant &receiptId = {}, bool update = false,
                                                   const QVariant &storedCustomer = {});
    // Links `customer` to the open order and, with `receiptId`, turns that receipt into an
    // invoice for it.
    QCoro::Task<> assignCustomer(CustomerModel customer, std::optional<QString> receiptId = std::nullopt);
    // QML: `customer` a customerModel value, `receiptId` a text or undefined.
    Q_INVOKABLE QCoro::QmlTask assignCustomerAsync(const QVariant &customer, const QVariant &receiptId = {});
    // Takes the customer off the open order (takeaway: the call name stays).
    QCoro::Task<> unlinkCustomer();
    Q_INVOKABLE QCoro::QmlTask unlinkCustomerAsync();
    // Loads the discounts the user may give into `discount`.
    QCoro::Task<> getDiscounts();
    Q_INVOKABLE QCoro::QmlTask getDiscountsAsync();
    // Gives the open order `selectedDiscount`, or with `remove` takes its discount off.
    // `discountType` "order" is a discount on the whole order; any other kind applies to the lines
    // selected on the order screen. Dine-in: the back end applies it (a refusal is told);
    // takeaway: the cart's order is priced again with it.
    QCoro::Task<> setOrderDiscount(QString discountType, std::optional<DiscountTypeModel> selectedDiscount = std::nullopt,
                                   bool remove = false);
    // QML: `selectedDiscount` a discountTypeModel value or undefined.
    Q_INVOKABLE QCoro::QmlTask setOrderDiscountAsync(const QString &discountType, const QVariant &selectedDiscount = {},
                                                     bool remove = false);
    // Raises the busy flags (the store's two and the order store's) and forgets the discount list
    // 50 ms later; the setOrderDiscount that follows it clears the flags.
    QCoro::Task<> resetDiscounts();
    Q_INVOKABLE QCoro::QmlTask resetDiscountsAsync();

private:
    OrderSettingsService m_service;
};
