// The order-settings store's customers and discounts: search, tax-registry lookup, save, link and
// unlink of a customer; the discount list, applying and removing a discount.
#include "core/helpers/async.h"
#include "core/helpers/clock.h"
#include "core/helpers/logger.h"
#include "core/init/di/locator.h"
#include "features/dine_in/viewmodel/dine_in_session_store.h"
#include "core/localization/lang.h"
#include "features/app/viewmodel/app_store.h"
#include "features/order/viewmodel/order_store.h"
#include "features/order_settings/viewmodel/order_settings_store_shared.h"
#include "features/order_settings/viewmodel/order_settings_store.h"
#include "features/product_categories/viewmodel/product_category_store.h"
#include "features/receipts/viewmodel/receipts_store.h"
#include "features/table_categories/viewmodel/table_category_store.h"
#include "features/takeaway/viewmodel/takeaway_cart_store.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace {
// Turns form values into customers and chosen discounts into order changes, then applies them to
// whichever order is open. For dine-in the ids of the selected table and its order go to the
// service and the table is reloaded; for takeaway a copy of the cart's first order is changed and
// handed back to the cart. Saving a customer chains these steps: build the model, send it, take
// the id from the answer, then link that id to the order and, if asked, to a receipt. Busy flags
// are shared with the actions on tables, and discounts also use one in the order store, which
// resetDiscounts raises and setOrderDiscount sees lowered.
TakeawayCart &takeawayCart() { return Locator::get<TakeawayCart>(); }
} // namespace

using namespace std::chrono_literals;
using namespace order_settings_shared;

namespace {

// Compared with the customer type by exact text; any other type is handled as a person.
const QString company = QStringLiteral("company");
// Compared with the discount type in the dine-in request; any other text means a discount on the
// selected lines.
const QString wholeOrder = QStringLiteral("order");
// Diagnostics only (toString); kept in the back office's language.
const QString customerCreated = QStringLiteral("Ο πελάτης δημιουργήθηκε με επιτυχία");
const QString customerUpdated = QStringLiteral("Ο πελάτης ανανεώθηκε με επιτυχία");

// The form's value of `key`; none when the key is missing or holds null.
std::optional<QString> formValue(const QVariantMap &values, const QString &key)
{
    // A key holding "" counts as a value, not as missing. customerUpdateFromForm depends on this:
    // "" clears a stored field, while a missing or null key leaves it alone.
    const auto found = values.constFind(key);
    if (found == values.cend() || !found->isValid() || found->isNull())
        return std::nullopt;
    return found->toString();
}

// Drops the difference between a missing key and an empty one, which suits a new customer, where
// there is no stored value to protect.
QString formText(const QVariantMap &values, const char *key) { return formValue(values, QLatin1String(key)).value_or(QString()); }

std::optional<QString> optionalText(const QVariant &value)
{
    // For optional arguments from QML, where undefined arrives as an invalid variant and null as a
    // null one. An empty text still counts as given.
    return value.isValid() && !value.isNull() ? std::optional(value.toString()) : std::nullopt;
}

// The name a takeaway order is called by: a company by its name, a person by "Last First".
QString callNameOf(const CustomerModel &customer)
{
    // A company's name is read from lastName because customerFromForm puts it there when the form
    // has no last name. For a person, last name "Smith" and first name "Ann" give "Smith Ann".
    return customer.isCompany ? customer.lastName : customer.lastName + u' ' + customer.firstName;
}

// The ids of the dine-in order's lines selected on the order screen, in the order of selection;
// a selected line the order does not hold (or holds without an id) adds nothing.
QStringList selectedLineIds(const OrderModel &order, const QStringList &selectedCartIds)
{
    // Translates the screen's cartId into the line id that the request needs. With lines a (id 11)
    // and b (id 12), the selection b, a, z gives 12, 11: the order follows the selection, and z
    // matches no line.
    QStringList ids;
    if (!order.orderProducts)
        return ids;
    for (const QString &cartId : selectedCartIds) {
        for (const auto &line : *order.orderProducts) {
            if (line.cartId == cartId) {
                if (line.id)
                    ids.append(*line.id);
                // The first line with this cartId settles the search, even when it has no id, so
                // one selected entry adds at most one id.
                break;
            }
        }
    }
    return ids;
}

} // namespace

// Builds the customer from the form alone, so a missing key becomes an empty text.
// customerUpdateFromForm also calls it, to fill in parts that the stored customer lacks.
CustomerModel order_settings::customerFromForm(const QVariantMap &values, const QString &customerType, bool update)
{
    const bool isCompany = customerType == company;
    const bool hasStreet = formValue(values, QStringLiteral("streetNo")).has_value();
    const bool hasAddressName = formValue(values, QStringLiteral("addressName")).has_value();

    CustomerAddressModel address;
    address.id = formText(values, "addressId");
    address.streetNo = formText(values, "streetNo");
    address.addressName = formText(values, "addressName");
    address.zipCode = formText(values, "zipCode");
    address.area = formText(values, "area");
    address.city = formText(values, "city");
    // The country depends on the two keys being present, not on their being filled. That is a
    // looser test than the one for hasAddress below, so a form with both fields empty still passes
    // its country on to a company's invoice address.
    address.country = hasStreet && hasAddressName ? formText(values, "country") : QString();
    address.addressPhone = formText(values, "addressPhone");
    address.title = formText(values, "title");
    address.floor = formText(values, "floor");
    address.bell = formText(values, "bell");
    // The form has no coordinates, so a new address starts at zero. An update of a stored address
    // does not come through here and keeps its own.
    address.latitude = 0.0;
    address.longtitude = 0.0;
    address.createdByBranchId = QString();
    address.isPrimary = true;
    address.active = true;
    address.deleted = false;
    // An address needs both its street number and its name.
    const bool hasAddress = !address.streetNo.isEmpty() && !address.addressName.isEmpty();

    CustomerModel customer;
    // The form's id is copied for an update alone, so values that still hold an id do not turn a
    // new customer into a change of an existing one.
    if (update)
        customer.id = formValue(values, QStringLiteral("id"));
    customer.firstName = formText(values, "firstName");
    const std::optional<QString> lastName = formValue(values, QStringLiteral("lastName"));
    // The company name steps in just when the lastName key is missing or null. A last name that is
    // present but empty is kept as "".
    customer.lastName = lastName ? *lastName : isCompany ? formText(values, "companyName") : QString();
    customer.phone = formText(values, "phone");
    customer.mobile = formText(values, "mobile");
    customer.email = formText(values, "email");
    customer.membershipCardNumber = formText(values, "membershipCardNumber");
    customer.isCompany = isCompany;
    customer.notes = formText(values, "notes");
    customer.active = true;
    // A missing key compares unequal to "true" and gives false. In customerUpdateFromForm a
    // missing key keeps the stored flag instead.
    customer.hasInvoice = formValue(values, QStringLiteral("hasInvoice")) == QStringLiteral("true");
    if (isCompany) {
        CustomerInvoiceInfoModel invoice;
        invoice.companyName = formText(values, "companyName");
        invoice.afm = formText(values, "afm");
        invoice.doy = formText(values, "doy");
        invoice.profession = formText(values, "profession");
        invoice.notes = formText(values, "notes");
        // The invoice data carries the address record, filled or empty.
        invoice.address = address;
        customer.customerInvoiceInfo = invoice;
    }
    // Without a usable address the list stays unset, not empty. customerUpdateFromForm tests
    // exactly this before it gives a stored customer a first address.
    if (hasAddress)
        customer.customerAddresses = std::vector<CustomerAddressModel>{address};
    return customer;
}

// Starts from a full copy of the stored customer and overwrites what the form holds. The parts are
// then handled in turn: plain fields, invoice data, and last the address, where the invoice copy
// has to be compared before the shown address changes.
CustomerModel order_settings::customerUpdateFromForm(const CustomerModel &stored, const QVariantMap &values, const QString &customerType)
{
    const bool isCompany = customerType == company;
    // With a stored text "210", a form value "" writes "", a form value "211" writes "211", and a
    // missing key leaves "210".
    const auto apply = [&values](QString &target, const char *key) {
        if (const auto value = formValue(values, QLatin1String(key)))
            target = *value;
    };
    const auto applyOptional = [&values](std::optional<QString> &target, const char *key) {
        if (const auto value = formValue(values, QLatin1String(key)))
            target = *value;
    };
    // Pairs each address member with its form key. A new address field in the form has to be added
    // here and in customerFromForm, or edits to it would not reach a stored customer. Id,
    // coordinates and the flags are not in the list and so stay as stored.
    const auto applyAddress = [&](CustomerAddressModel &address) {
        for (const auto &[member, key] : {std::pair{&CustomerAddressModel::streetNo, "streetNo"}, {&CustomerAddressModel::addressName, "addressName"},
                                          {&CustomerAddressModel::zipCode, "zipCode"}, {&CustomerAddressModel::area, "area"},
                                          {&CustomerAddressModel::city, "city"}, {&CustomerAddressModel::country, "country"},
                                          {&CustomerAddressModel::addressPhone, "addressPhone"}, {&CustomerAddressModel::title, "title"},
                                          {&CustomerAddressModel::floor, "floor"}, {&CustomerAddressModel::bell, "bell"}})
            apply(address.*member, key);
    };

    CustomerModel customer = stored;
    applyOptional(customer.id, "id");
    apply(customer.firstName, "firstName");
    apply(customer.lastName, "lastName");
    applyOptional(customer.phone, "phone");
    applyOptional(customer.mobile, "mobile");
    applyOptional(customer.email, "email");
    applyOptional(customer.membershipCardNumber, "membershipCardNumber");
    apply(customer.notes, "notes");
    // The type follows the form, not the stored customer. Changing a company to a person leaves
    // its stored invoice data in place, since the invoice block below runs for companies alone.
    customer.isCompany = isCompany;
    if (const auto hasInvoice = formValue(values, QStringLiteral("hasInvoice")))
        customer.hasInvoice = *hasInvoice == QStringLiteral("true");

    // What a new customer of these values would carry, for the parts the stored one lacks.
    const CustomerModel asNew = customerFromForm(values, customerType, true);
    if (isCompany) {
        // A person who becomes a company may have no invoice data yet; then the whole record comes
        // from the form, its address included.
        if (!customer.customerInvoiceInfo) {
            customer.customerInvoiceInfo = asNew.customerInvoiceInfo;
        } else {
            // The address inside the invoice data is not touched here; whether it follows the form
            // is decided below, together with the shown address.
            CustomerInvoiceInfoModel &invoice = *customer.customerInvoiceInfo;
            apply(invoice.companyName, "companyName");
            apply(invoice.afm, "afm");
            apply(invoice.doy, "doy");
            apply(invoice.profession, "profession");
            apply(invoice.notes, "notes");
        }
    }

    // The form shows the first address, by its id; the others are not the form's to change.
    const std::optional<QString> addressId = formValue(values, QStringLiteral("addressId"));
    // Points into the customer's own address list, so the list must not grow or be replaced while
    // this pointer is in use.
    CustomerAddressModel *shown = nullptr;
    if (customer.customerAddresses && !customer.customerAddresses->empty()) {
        auto &addresses = *customer.customerAddresses;
        // An address without an id in the form matches nothing, not even a stored one with an
        // empty id. The search then ends at the list's end and the first address is taken.
        const auto same = std::find_if(addresses.begin(), addresses.end(),
                                       [&addressId](const CustomerAddressModel &address) { return addressId && address.id == addressId; });
        shown = same != addresses.end() ? &*same : &addresses.front();
    }
    if (shown) {
        // A company saved here carries its address twice, as its address and on its invoice data;
        // the invoice copy follows the edit while the two are the same place.
        if (isCompany && customer.customerInvoiceInfo) {
            // The comparison needs the shown address as stored. Say both hold number 5 and the
            // form says 7: the invoice copy is updated first, then the shown address. In the
            // reverse order 5 would be compared with 7, and the invoice copy would stay behind.
            CustomerAddressModel &billed = customer.customerInvoiceInfo->address;
            if (billed.addressName == shown->addressName && billed.streetNo == shown->streetNo && billed.zipCode == shown->zipCode
                && billed.city == shown->city)
                applyAddress(billed);
        }
        applyAddress(*shown);
    } else if (asNew.customerAddresses)
        customer.customerAddresses = asNew.customerAddresses;
    return customer;
}

QString order_settings::discountFractionText(const DiscountTypeModel &discount)
{
    QString label = discount.text;
    label.remove(u'%');
    bool ok = false;
    const double percentage = label.trimmed().toDouble(&ok);
    return QString::number((ok ? percentage : discount.amount) / 100.0);
}

QCoro::Task<> OrderSettingsViewModel::getCustomer(QString text)
{
    ActionRun run(this, "getCustomer");
    // The length counts the text as typed, spaces included. A shorter text leaves the earlier
    // results in place and just lowers the flag.
    if (text.size() >= order_settings::minCustomerSearchLength) {
        write_isServiceRequestLoading(true);
        // The old results go before the request is sent, so they cannot pass for matches of the
        // new text. If the search fails, the list stays empty.
        write_customers(std::vector<CustomerModel>{});
        // The service sends the text as one path segment, whatever it holds.
        if (auto found = co_await m_service.getCustomer(text))
            write_customers(std::move(found));
    }
    write_isServiceRequestLoading(false);
}

QCoro::QmlTask OrderSettingsViewModel::getCustomerAsync(const QString &text) { return getCustomer(text); }

void OrderSettingsViewModel::resetCustomers()
{
    ActionRun run(this, "resetCustomers");
    write_isServiceRequestLoading(false);
    write_customers(std::vector<CustomerModel>{});
}

QCoro::Task<> OrderSettingsViewModel::getDataFromAade(QString vatNumber)
{
    ActionRun run(this, "getDataFromAade");
    write_isServiceRequestLoading(true);
    // A failed lookup leaves the previous answer in aadeInfo; clearAadeInfo is what removes it.
    if (auto info = co_await m_service.getAadeInfo(vatNumber))
        write_aadeInfo(std::move(info));
    write_isServiceRequestLoading(false);
}

QCoro::QmlTask OrderSettingsViewModel::getDataFromAadeAsync(const QString &vatNumber) { return getDataFromAade(vatNumber); }

void OrderSettingsViewModel::clearAadeInfo()
{
    ActionRun run(this, "clearAadeInfo");
    write_aadeInfo(std::nullopt);
}

QCoro::Task<bool> OrderSettingsViewModel::createCustomer(QVariantMap values, QString customerType, std::optional<QString> receiptId,
                                                         bool update, std::optional<CustomerModel> stored)
{
    ActionRun run(this, "createCustomer");
    write_isServiceRequestLoading(true);
    // An update without the loaded customer falls back to the form alone. It keeps the form's id,
    // but fields the form does not hold are then sent empty instead of as stored.
    CustomerModel customer = update && stored ? order_settings::customerUpdateFromForm(*stored, values, customerType)
                                              : order_settings::customerFromForm(values, customerType, update);
    const ClientResponseModel saved = co_await m_service.saveCustomer(customer);
    // A refusal ends the method here, before the order, the receipt or the refresh flag is
    // touched, and lowers the one flag raised above.
    if (!saved.succeeded()) {
        notify(Lang::current().alert_user_exists(), QStringLiteral("error"), 4000);
        write_isServiceRequestLoading(false);
        co_return false;
    }
    // The back end answers the saved customer's id; without one there is nothing to link.
    const std::optional<QString> customerId = json::textAt(saved.body(), "Id");
    // A missing id is logged and the method goes on: the customer is saved, so the result is still
    // true, while the steps that link the id are skipped by their own checks.
    if (!customerId)
        qCWarning(lcPellory) << "customer saved without an id in the answer";

    auto &app = Locator::get<AppViewModel>();
    auto &tables = Locator::get<TableCategoryViewModel>();
    app.setOrderSettingAction();
    write_actionMessage(update ? customerUpdated : customerCreated);
    const QString mode = app.mode();
    if (mode == service_mode::takeaway && !takeawayCart().currentTakeawayOrders().empty() && customerId) {
        qCDebug(lcPellory) << "customer saved:" << *customerId;
        OrderModel cartOrder = takeawayCart().currentTakeawayOrders().front();
        // The model was built before the save, so a new customer has no id yet; the answer's id is
        // filled in for the cart's copy. The call name in takeAwayData is left as it is here,
        // whereas assignCustomer sets it.
        customer.id = customerId;
        cartOrder.customerId = customerId;
        cartOrder.customer = customer;
        startDetached(takeawayCart().setCurrentTakeawayOrder(std::move(cartOrder)));
    }
    if (mode == service_mode::dineIn) {
        // Waited for, so that the order and table ids read next come from the table as just
        // loaded. After linking it is loaded again, and by the time the task ends that second load
        // has finished too.
        co_await tables.loadSelectedTableData();
        const std::optional<QString> orderId = dineInOrderId();
        const std::optional<QString> tableId = selectedTableId();
        if (orderId && tableId && customerId) {
            co_await m_service.assignCustomer(orderId, tableId, *customerId);
            co_await tables.loadSelectedTableData();
        }
    }
    co_await app_clock::delay(100ms);
    write_isServiceRequestLoading(false);
    if (receiptId && customerId)
        startDetached(Locator::get<ReceiptsViewModel>().transformReceipt(*customerId, *receiptId));
    // Raised at the very end, after the linking and the delay, so a panel that reloads on it does
    // so once the customer has been saved.
    if (update)
        write_shouldRefresh(true);
    write_isServiceRequestLoading(false);
    co_return true;
}

QCoro::QmlTask OrderSettingsViewModel::createCustomerAsync(const QVariantMap &values, const QString &customerType,
                                                           const QVariant &receiptId, bool update, const QVariant &storedCustomer)
{
    std::optional<CustomerModel> stored;
    // The exact type is checked because value() on a different type would give a default-made
    // customer, and the update would then be built on that. With undefined, stored stays none.
    if (storedCustomer.metaType() == QMetaType::fromType<CustomerModel>())
        stored = storedCustomer.value<CustomerModel>();
    return createCustomer(values, customerType, optionalText(receiptId), update, std::move(stored));
}

// Unlike createCustomer, this works with a customer that already exists, so its own id is used
// throughout. For dine-in the table is reloaded without waiting; for takeaway the cart's first
// order gets the id, the customer and the call name together.
QCoro::Task<> OrderSettingsViewModel::assignCustomer(CustomerModel customer, std::optional<QString> receiptId)
{
    ActionRun run(this, "assignCustomer");
    write_isServiceRequestLoading(true);
    const QString mode = Locator::get<AppViewModel>().mode();
    auto &orders = Locator::get<OrderViewModel>();
    if (mode == service_mode::dineIn) {
        const std::optional<QString> orderId = dineInOrderId();
        const std::optional<QString> tableId = selectedTableId();
        // A customer without an id cannot be linked; an empty id would unlink instead.
        if (orderId && tableId && customer.id && !customer.id->isEmpty())
            co_await m_service.assignCustomer(orderId, tableId, *customer.id);
        // The order as the back end now holds it, linked or not.
        reloadTable();
    }
    if (mode == service_mode::takeaway && !takeawayCart().currentTakeawayOrders().empty()) {
        OrderModel cartOrder = takeawayCart().currentTakeawayOrders().front();
        cartOrder.customerId = customer.id;
        cartOrder.customer = customer;
        // An order may have no takeaway data yet, and writing the call name through an empty
        // optional would be undefined, so an empty record is made first. Existing data is kept and
        // just its call name changes.
        if (!cartOrder.takeAwayData)
            cartOrder.takeAwayData = TakeAwayDataModel{};
        cartOrder.takeAwayData->callName = callNameOf(customer);
        orders.setIsLoadingOrder(true);
        startDetached(takeawayCart().setCurrentTakeawayOrder(std::move(cartOrder)));
        // The store is passed as a parameter and not captured: parameters are copied into the
        // coroutine's frame, while the temporary lambda, and captures with it, would be gone after
        // the first suspension. It runs detached, so the order screen stays busy for 100 ms while
        // this action goes on.
        startDetached([](OrderViewModel *store) -> QCoro::Task<> {
            co_await app_clock::delay(100ms);
            store->setIsLoadingOrder(false);
        }(&orders));
    }
    if (receiptId && customer.id)
        startDetached(Locator::get<ReceiptsViewModel>().transformReceipt(*customer.id, *receiptId));
    changeRequest();
    // Gives the flag a definite end value, as the flip just before it depends on what the flag
    // was.
    write_isServiceRequestLoading(false);
}

QCoro::QmlTask OrderSettingsViewModel::assignCustomerAsync(const QVariant &customer, const QVariant &receiptId)
{
    return assignCustomer(customer.value<CustomerModel>(), optionalText(receiptId));
}

QCoro::Task<> OrderSettingsViewModel::unlinkCustomer()
{
    ActionRun run(this, "unlinkCustomer");
    const QString mode = Locator::get<AppViewModel>().mode();
    if (mode == service_mode::dineIn) {
        write_isLoading(true);
        write_isServiceRequestLoading(true);
        const std::optional<QString> orderId = dineInOrderId();
        const std::optional<QString> tableId = selectedTableId();
        if (orderId && tableId) {
            // The result is not looked at; the table is reloaded either way and then shows what
            // the back end holds.
            co_await m_service.unlinkCustomer(orderId, tableId);
            reloadTable();
        }
    }
    if (mode == service_mode::takeaway && !takeawayCart().currentTakeawayOrders().empty()) {
        // Both the id and the customer have to be cleared on the copy, since the order carries
        // them separately. The copy holds the whole cart, so the other orders in it stay
        // unchanged.
        std::vector<OrderModel> cart = takeawayCart().currentTakeawayOrders();
        // The call name stays: the order is still called by it.
        cart.front().customerId = std::nullopt;
        cart.front().customer = std::nullopt;
        startDetached(takeawayCart().setCurrentTakeawayOrders(std::move(cart)));
    }
    // Both flags are lowered in every mode, although just the dine-in branch raises them.
    write_isLoading(false);
    write_isServiceRequestLoading(false);
}

QCoro::QmlTask OrderSettingsViewModel::unlinkCustomerAsync() { return unlinkCustomer(); }

QCoro::Task<> OrderSettingsViewModel::getDiscounts()
{
    ActionRun run(this, "getDiscounts");
    write_isServiceRequestLoading(true);
    // When the request fails, a list loaded earlier stays as it was.
    if (auto offered = co_await m_service.getDiscounts())
        write_discount(std::move(offered));
    write_isServiceRequestLoading(false);
}

QCoro::QmlTask OrderSettingsViewModel::getDiscountsAsync() { return getDiscounts(); }

QCoro::Task<> OrderSettingsViewModel::resetDiscounts()
{
    ActionRun run(this, "resetDiscounts");
    write_isServiceRequestLoading(true);
    write_isLoading(true);
    // This third flag lives in the order store. None of the three is lowered here, so a caller has
    // to go on to setOrderDiscount, or the screens stay busy.
    Locator::get<OrderViewModel>().setIsLoadingOrder(true);
    co_await app_clock::delay(50ms);
    write_discount(std::nullopt);
}

QCoro::QmlTask OrderSettingsViewModel::resetDiscountsAsync() { return resetDiscounts(); }

// The two modes differ in who does the arithmetic: for dine-in the service gets the discount as
// numbers, for takeaway the cart's order gets new discount fields and is calculated locally. On
// each path the store's two flags and the order store's flag have to be dealt with, which
// orderFlagHandled keeps track of.
QCoro::Task<> OrderSettingsViewModel::setOrderDiscount(QString discountType, std::optional<DiscountTypeModel> selectedDiscount,
                                                       bool remove)
{
    ActionRun run(this, "setOrderDiscount");
    write_isServiceRequestLoading(true);
    write_isLoading(true);
    const QString mode = Locator::get<AppViewModel>().mode();
    auto &orders = Locator::get<OrderViewModel>();
    // Whether someone else will lower the order store's busy flag (raised by resetDiscounts).
    bool orderFlagHandled = false;

    if (mode == service_mode::dineIn) {
        const std::optional<QString> orderId = dineInOrderId();
        const std::optional<QString> tableId = selectedTableId();
        // With neither a discount nor a removal there is nothing to send. orderFlagHandled then
        // stays false, and the check near the end lowers the order store's flag.
        if (orderId && tableId && (remove || selectedDiscount)) {
            // A removal has no kind, so both figures below become 0 even if a discount was passed
            // along. Otherwise one of them carries the amount: a percentage discount of 15 sends
            // percentage 15 and sum 0, a sum discount of 5 sends percentage 0 and sum 5.
            const std::optional<int> kind = remove ? std::nullopt : std::optional(selectedDiscount->type);
            const double amount = selectedDiscount ? selectedDiscount->amount : 0.0;
            const bool onWholeOrder = discountType == wholeOrder;
            // Stays unset for a discount on the whole order. For lines it is a list, possibly an
            // empty one if the selection matches no line of the order.
            std::optional<QStringList> lineIds;
            if (!onWholeOrder)
                lineIds = selectedLineIds(*Locator::get<DineInSession>().selectedTableData()->dineInOrder,
                                          orders.selectedCartItems());
            const double percentage = kind == discount_type::percentage ? amount : 0.0;
            const double sum = kind == discount_type::sum ? amount : 0.0;
            const ClientResponseModel result = co_await m_service.setOrderDiscount(
                /*discountOnOrderProducts=*/!onWholeOrder, /*discountOnTotalOrder=*/onWholeOrder, orderId, lineIds, tableId,
                /*discountAmount=*/sum, /*discountPercentage=*/percentage);
            write_isServiceRequestLoading(false);
            write_isLoading(false);
            if (result.succeeded()) {
                // The order reload lowers the order store's flag.
                reloadOrder();
                reloadTable();
                reloadCategories();
                startDetached(Locator::get<ProductCategoryViewModel>().getProductCategories());
            } else {
                // No reload follows a refusal, so the flag has to be lowered by hand here.
                orders.setIsLoadingOrder(false);
                notify(Lang::current().message_discount_cannot_be_applied(), QStringLiteral("error"), 2000);
            }
            orderFlagHandled = true;
        }
    }

    if (mode == service_mode::takeaway) {
        orders.setIsLoadingOrder(true);
        if (!takeawayCart().currentTakeawayOrders().empty()) {
            // Here a missing discount is what means removal; neither remove nor discountType is
            // looked at in the takeaway branch.
            if (!selectedDiscount) {
                co_await app_clock::delay(50ms);
                // The cart is checked again because it can be emptied during the delay, and
                // front() needs an order to be there.
                if (!takeawayCart().currentTakeawayOrders().empty()) {
                    OrderModel cartOrder = takeawayCart().currentTakeawayOrders().front();
                    // The four fields are reset together, so neither a sum nor a percentage of the
                    // old discount is left for the calculation.
                    cartOrder.hasTotalOrderDiscount = false;
                    cartOrder.isPercentageDiscount = false;
                    cartOrder.totalDiscountAmount = 0.0;
                    cartOrder.totalDiscountPercentage = QString();
                    startDetached(takeawayCart().caclulateTakeawayOrder(std::move(cartOrder)));
                }
            } else {
                const bool isPercentage = selectedDiscount->type == discount_type::percentage;
                OrderModel cartOrder = takeawayCart().currentTakeawayOrders().front();
                cartOrder.hasTotalOrderDiscount = true;
                cartOrder.isPercentageDiscount = isPercentage;
                // One of the two fields is filled and the other cleared, so changing from one kind
                // to the other leaves nothing behind. A sum discount of 5 gives amount 5 and an
                // empty percentage; the label "15%" gives amount 0 and "0.15".
                cartOrder.totalDiscountAmount = selectedDiscount->type == discount_type::sum ? selectedDiscount->amount : 0.0;
                cartOrder.totalDiscountPercentage = isPercentage ? order_settings::discountFractionText(*selectedDiscount) : QString();
                // Waited for, unlike the removal above, so the calculations below start after the
                // discounted order has been worked out.
                co_await takeawayCart().caclulateTakeawayOrder(std::move(cartOrder));
            }
        }
        takeawayCart().calculateTakeawayItems();
        startDetached(takeawayCart().reCaclulateTakeawayOrder());
        orders.setIsLoadingOrder(false);
        orderFlagHandled = true;
    }

    // Nothing was sent: the order screen must not stay busy on resetDiscounts' account.
    if (!orderFlagHandled)
        orders.setIsLoadingOrder(false);
    write_isServiceRequestLoading(false);
    write_isLoading(false);
}

QCoro::QmlTask OrderSettingsViewModel::setOrderDiscountAsync(const QString &discountType, const QVariant &selectedDiscount, bool remove)
{
    std::optional<DiscountTypeModel> chosen;
    // As in createCustomerAsync, a value of another type counts as none. Without this check it
    // would turn into a default discount, and takeaway would apply that instead of removing the
    // old one.
    if (selectedDiscount.metaType() == QMetaType::fromType<DiscountTypeModel>())
        chosen = selectedDiscount.value<DiscountTypeModel>();
    return setOrderDiscount(discountType, chosen, remove);
}
