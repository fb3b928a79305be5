/*
 * Derives what the payment panel shows from the stores and its own typed values, and turns taps
 * into payment calls. start() picks a payment type and runs calculatePrice, which sets the total
 * and clears the typed amounts. The keypad then edits the amount or the tip, and pay, payNow and
 * payPartial check their own guard before handing Money to the payment store. Those calls run
 * detached, so their outcome comes back through store signals, which raise changed() and may start
 * a new price calculation. The sum of chosen units is kept between calculatePrice and payPartial.
 */
#include "features/payment/viewmodel/payment_panel_state.h"

#include "core/constants/app/main_pages.h"
#include "core/helpers/async.h"
#include "core/helpers/record_text.h"
#include "core/init/di/locator.h"
#include "core/localization/lang.h"
#include "features/app/viewmodel/app_store.h"
#include "features/order/viewmodel/order_store.h"
#include "features/payment/viewmodel/payment_amounts_rules.h"
#include "features/payment/viewmodel/payment_screen_opener.h"
#include "features/payment/viewmodel/payment_store.h"
#include "features/product_categories/viewmodel/product_category_store.h"
#include "features/table_categories/viewmodel/table_category_store.h"
#include "features/takeaway/viewmodel/takeaway_cart_store.h"

#include <QVariantMap>

namespace {

// These helpers look the store up at each call, so the code below holds no store pointers beyond
// the constructor.
AppViewModel &app() { return Locator::get<AppViewModel>(); }
PaymentViewModel &payments() { return Locator::get<PaymentViewModel>(); }
OrderViewModel &orders() { return Locator::get<OrderViewModel>(); }
TakeawayCart &takeawayCart() { return Locator::get<TakeawayCart>(); }
TableCategoryViewModel &tables() { return Locator::get<TableCategoryViewModel>(); }

// The device list can also hold a placeholder entry, told apart by a missing or empty id.
bool isRealTerminal(const PosModel &pos) { return pos.id.value_or(QString()) != QString(); }

// Keeps the order of the device list but not its positions: an index into this result must not be
// used on posDevices(). A list that has not arrived gives an empty result.
std::vector<PosModel> realTerminals()
{
    std::vector<PosModel> real;
    for (const auto &pos : payments().posDevices().value_or(std::vector<PosModel>{}))
        if (isRealTerminal(pos))
            real.push_back(pos);
    return real;
}

// How a terminal is named where its own name is missing.
QString terminalLabel(const PosModel &pos)
{
    const QString name = pos.friendlyText.value_or(QString());
    return name.isEmpty() ? QStringLiteral("POS ") + pos.terminalId.value_or(QString()) : name;
}

// A terminal the back end reports out of service is listed but never chosen: a card payment sent
// to it would keep the guest waiting for a terminal that does not answer. One that does not say
// is taken to work.
bool outOfService(const PosModel &pos) { return isRealTerminal(pos) && pos.isAvailable == false; }

// A terminal's name in the choices, saying when it is out of service.
QString choiceLabel(const PosModel &pos)
{
    return terminalLabel(pos) + (outOfService(pos) ? Lang::current().payment_pos_unavailable() : QString());
}

// An id that is not among the real terminals counts as in service, so setTerminalId accepts an id
// even before the device list has arrived.
bool isOutOfService(const QString &terminalId)
{
    for (const auto &pos : realTerminals())
        if (pos.terminalId == terminalId)
            return outOfService(pos);
    return false;
}

// The selected table's order as the back end last sent it.
std::optional<OrderModel> tableOrder()
{
    const std::optional<TableModel> table = tables().selectedTableData();
    return table ? table->dineInOrder : std::nullopt;
}

// pay and payNow take the takeaway path in every mode but this one.
bool dineIn() { return app().mode() == app_mode::dineIn; }

} // namespace

// Joins store signals and the panel's own property signals to changed(), so that values computed
// on demand, such as canPay or face, are read again. A getter that comes to depend on another
// store value needs that value's signal joined here, or the view keeps showing the old result.
PaymentPanelState::PaymentPanelState(QObject *parent) : QObject(parent)
{
    // Whatever the panel shows from the stores is redrawn when they change.
    const auto redraw = [this] { Q_EMIT changed(); };
    PaymentViewModel *store = &payments();
    // The braced list compiles only while its signals have the same type, so a signal with other
    // parameters or from another class needs its own connect.
    for (const auto signal : {&PaymentViewModel::paymentIsLoadingChanged, &PaymentViewModel::cardPaymentStatusChanged,
                              &PaymentViewModel::showCardPaymentButtonChanged, &PaymentViewModel::isLoadingChanged,
                              &PaymentViewModel::paymentFinishedChanged, &PaymentViewModel::posDevicesChanged})
        connect(store, signal, this, redraw);
    // The flag is cleared before setPos reads it, because a new list ends the outstanding request;
    // a list that goes missing later can then be asked for again.
    connect(store, &PaymentViewModel::posDevicesChanged, this, [this] {
        m_posRequested = false;
        setPos();
    });
    // A recalculation needs both a refresh that was asked for and a payment that is no longer
    // loading. Either may come last, so both signals lead to the same check.
    connect(store, &PaymentViewModel::shouldRefreshChanged, this, &PaymentPanelState::recalculateWhenAsked);
    connect(store, &PaymentViewModel::paymentIsLoadingChanged, this, &PaymentPanelState::recalculateWhenAsked);
    for (const auto signal : {&AppViewModel::modeChanged, &AppViewModel::initialDataChanged, &AppViewModel::isMobileChanged})
        connect(&app(), signal, this, redraw);
    for (const auto signal : {&OrderViewModel::isCalculatingChanged, &OrderViewModel::partialPaymentProductsChanged,
                              &OrderViewModel::currentTakeawayOrdersChanged, &OrderViewModel::loadingOrderChanged})
        connect(&orders(), signal, this, redraw);
    connect(&tables(), &TableCategoryViewModel::selectedTableDataChanged, this, redraw);
    connect(&tables(), &TableCategoryViewModel::isServiceRequestLoadingChanged, this, redraw);
    connect(&Locator::get<ProductCategoryViewModel>(), &ProductCategoryViewModel::productListChanged, this, redraw);

    // The panel's own values feed getters such as changeValue and canPayNow. changed() itself is
    // not in this list, so the redraw cannot set itself off again.
    for (const auto signal : {&PaymentPanelState::amountChanged, &PaymentPanelState::tipAmountChanged,
                              &PaymentPanelState::totalAmountChanged, &PaymentPanelState::paymentMethodChanged,
                              &PaymentPanelState::isTipSelectedChanged, &PaymentPanelState::totalPriceChanged,
                              &PaymentPanelState::posIsOpenChanged, &PaymentPanelState::isCardChanged,
                              &PaymentPanelState::selectedPOSChanged, &PaymentPanelState::allowChangeChanged,
                              &PaymentPanelState::dueTotalChanged, &PaymentPanelState::isPartialPaymentChanged})
        connect(this, signal, this, redraw);
    connect(this, &PaymentPanelState::isCardChanged, this, &PaymentPanelState::setPos);
}

// Before start() only the due is stored, because calculatePrice copies it into the total later. A
// partial payment keeps its total at the cost of the chosen units.
void PaymentPanelState::setDueTotal(double total)
{
    // Compared in whole cents, so a difference too small to make a cent is not treated as a new
    // due.
    const Money due = Money::fromDouble(total);
    if (due == m_dueTotal)
        return;
    m_dueTotal = due;
    // A dine-in order reloaded after a payment: the panel's own total follows what is now due.
    if (m_started && !m_isPartialPayment && dineIn())
        write_totalPrice(due.toDouble());
    // Raised after both the due and the total are written, so a listener finds the two in step.
    Q_EMIT dueTotalChanged();
}

// In a partial payment setDueTotal leaves the total alone, choosePaymentType keeps the amounts,
// and the sum still due is not shown.
void PaymentPanelState::setIsPartialPayment(bool partial)
{
    if (partial == m_isPartialPayment)
        return;
    m_isPartialPayment = partial;
    Q_EMIT isPartialPaymentChanged();
}

// ---- what the view shows ------------------------------------------------------------------------

Money PaymentPanelState::amountMoney() const { return payment_amounts::ofKeypadText(amount()); }
Money PaymentPanelState::tipMoney() const { return payment_amounts::ofKeypadText(tipAmount()); }

// Doubles are for the view; the rules below compare the Money values, so floating-point noise
// cannot decide whether a payment is allowed.
double PaymentPanelState::amountValue() const { return amountMoney().toDouble(); }
double PaymentPanelState::tipValue() const { return tipMoney().toDouble(); }

// Only more than the total brings up the change: with a total of 42.50, "4250" does not and "5000"
// does.
bool PaymentPanelState::showChange() const
{
    return !payments().paymentIsLoading() && allowChange() && amountMoney() > Money::fromDouble(totalPrice());
}

double PaymentPanelState::changeValue() const
{
    return payment_amounts::change(amountMoney(), Money::fromDouble(totalPrice()), tipMoney()).toDouble();
}

bool PaymentPanelState::showStillDue() const { return !m_isPartialPayment && showContinue() && m_dueTotal > Money(); }

bool PaymentPanelState::stillDueCalculating() const
{
    // The order is read back after a payment: until then its due is the one before the payment.
    return calculating() || orders().loadingOrder() || tables().isServiceRequestLoading();
}

// True for a payment that canPay turns down because the type gives no change: with 20.00 due,
// "2000" is accepted and "2001" is over.
bool PaymentPanelState::amountOverDue() const { return !allowChange() && amountMoney() > m_dueTotal; }

bool PaymentPanelState::calculating() const { return payments().paymentIsLoading() || orders().isCalculating(); }

// Shared by the three guards below: a card payment needs a chosen terminal, while other types pass
// without one.
bool PaymentPanelState::terminalRuleHolds() const { return !isCard() || !selectedPOS().isEmpty(); }

// Paying more than is due is allowed only for a type that gives change, and an amount of zero is
// refused. pay() tests this again itself, so a tap that arrives while a payment is loading is
// turned away.
bool PaymentPanelState::canPay() const
{
    return (allowChange() || amountMoney() <= m_dueTotal) && !payments().paymentIsLoading() && !paymentMethod().isEmpty()
        && amountMoney() >= Money::fromCents(1) && terminalRuleHolds();
}

// The typed amount is not tested, because payNow charges the whole total whatever the keypad
// holds.
bool PaymentPanelState::canPayNow() const
{
    return !payments().paymentIsLoading() && !paymentMethod().isEmpty() && terminalRuleHolds();
}

bool PaymentPanelState::canPayPartial() const
{
    // A card payment of chosen units needs its terminal as any other card payment does, whether
    // or not the terminal chooser is open.
    return !payments().paymentIsLoading() && !paymentMethod().isEmpty() && terminalRuleHolds();
}

QString PaymentPanelState::face() const
{
    // The status is empty when there is no card payment, so no test below matches and the main
    // face shows. The same happens to a pending payment once the card payment button is shown, and
    // to a success while the store is still loading.
    const std::optional<CardPaymentEnum> status = payments().cardPaymentStatus();
    if (status == CardPaymentEnum::pending && !payments().showCardPaymentButton())
        return QStringLiteral("processing");
    if (status == CardPaymentEnum::payManually)
        return QStringLiteral("manual");
    if (!payments().isLoading() && status == CardPaymentEnum::success)
        return QStringLiteral("completed");
    if (status == CardPaymentEnum::failed)
        return QStringLiteral("failed");
    return QStringLiteral("main");
}

bool PaymentPanelState::showContinue() const { return !payments().paymentFinished(); }

bool PaymentPanelState::narrow() const { return app().isMobile(); }

// paymentTypes, paymentTypeIndex and choosePaymentType all use this order, so a row's index means
// the same type in each. Filtering or sorting in only one of them would select the wrong type.
std::vector<PaymentTypeModel> PaymentPanelState::branchPaymentTypes() const
{
    const std::optional<InitialDataModel> data = app().initialData();
    return data ? data->paymentType.value_or(std::vector<PaymentTypeModel>{}) : std::vector<PaymentTypeModel>{};
}

// Null for an empty id, for an unknown one and before the initial data has arrived, so callers
// must test the result.
const PaymentTypeModel *PaymentPanelState::paymentType(const QString &id) const
{
    const std::optional<InitialDataModel> &data = app().initialData();
    if (id.isEmpty() || !data || !data->paymentType)
        return nullptr;
    for (const auto &type : *data->paymentType)
        if (type.id == id)
            return &type;
    return nullptr;
}

QVariantList PaymentPanelState::paymentTypes() const
{
    const std::vector<PosModel> real = realTerminals();
    // With a single terminal, card types name it: there is nothing to choose.
    QString single;
    // A lone terminal without a name whose terminalId is "7" gives the suffix " - POS 7"; with
    // none or several the suffix stays empty.
    if (real.size() == 1) {
        const QString name = real.front().friendlyText.value_or(QString());
        single = QStringLiteral(" - ") + (name.isEmpty() ? QStringLiteral("POS ") + real.front().terminalId.value_or(QString()) : name);
    }
    QVariantList rows;
    for (const auto &type : branchPaymentTypes()) {
        const LanguageTexts texts = type.text.value_or(LanguageTexts());
        // A type without names is still offered, under its key.
        const QString name = texts.empty() ? type.key.value_or(QString()) : string_helper::getLangText(texts);
        rows.append(QVariantMap{{QStringLiteral("id"), type.id.value_or(QString())},
                                {QStringLiteral("name"), name},
                                {QStringLiteral("suffix"), type.isCreditCard ? single : QString()},
                                {QStringLiteral("isCreditCard"), type.isCreditCard},
                                {QStringLiteral("allowChange"), type.allowChange}});
    }
    return rows;
}

// -1 means nothing is selected. The test for an empty method keeps a type whose id is an empty
// string from matching when no method is chosen.
int PaymentPanelState::paymentTypeIndex() const
{
    const std::vector<PaymentTypeModel> types = branchPaymentTypes();
    for (std::size_t i = 0; i < types.size(); ++i)
        if (!paymentMethod().isEmpty() && types[i].id == paymentMethod())
            return int(i);
    return -1;
}

QVariantList PaymentPanelState::terminals() const
{
    QVariantList rows;
    for (const auto &pos : realTerminals())
        rows.append(QVariantMap{{QStringLiteral("label"), choiceLabel(pos)},
                                {QStringLiteral("terminalId"), pos.terminalId.value_or(QString())},
                                {QStringLiteral("available"), !outOfService(pos)}});
    return rows;
}

// Unlike terminals(), this keeps the placeholder, because the row index is what chooseTerminal and
// terminalChoiceIndex use on the same unfiltered list. The placeholder stays enabled, since only a
// real terminal can be out of service.
QVariantList PaymentPanelState::terminalChoices() const
{
    QVariantList rows;
    for (const auto &pos : payments().posDevices().value_or(std::vector<PosModel>{}))
        rows.append(QVariantMap{{QStringLiteral("label"), choiceLabel(pos)},
                                {QStringLiteral("terminalId"), pos.terminalId.value_or(QString())},
                                {QStringLiteral("enabled"), !outOfService(pos)}});
    return rows;
}

// A chosen terminal that is no longer in the list falls back to the first row, just as no choice
// does.
int PaymentPanelState::terminalChoiceIndex() const
{
    const std::vector<PosModel> devices = payments().posDevices().value_or(std::vector<PosModel>{});
    if (!selectedPOS().isEmpty())
        for (std::size_t i = 0; i < devices.size(); ++i)
            if (isRealTerminal(devices[i]) && devices[i].terminalId == selectedPOS())
                return int(i);
    // The placeholder: "Select terminal".
    return devices.empty() ? -1 : 0;
}

// The placeholder alone is enough to show these choices, whereas showTerminalList needs at least
// one real terminal.
bool PaymentPanelState::showTerminalChoices() const
{
    return posIsOpen() && !payments().posDevices().value_or(std::vector<PosModel>{}).empty();
}

QVariantList PaymentPanelState::terminalTiles() const
{
    QVariantList rows;
    int number = 0;
    for (const auto &pos : realTerminals()) {
        // Counts named terminals too, so a number is the terminal's position among the real ones:
        // a nameless soft terminal in third place becomes "POS Device #3 Soft POS".
        ++number;
        const QString name = pos.friendlyText.value_or(QString());
        const bool available = pos.isAvailable.value_or(false);
        // The name goes in through the two-argument arg(), which fills both places in one pass, so
        // a "%2" inside a name is not replaced.
        const QString title = name.isEmpty()
            ? QStringLiteral("POS Device #%1 %2").arg(number).arg(pos.isSoftPos == true ? QStringLiteral("Soft POS") : QStringLiteral("Mobile POS"))
            : QStringLiteral(" %1 %2").arg(name, available ? QString() : QStringLiteral(" - Not available"));
        rows.append(QVariantMap{{QStringLiteral("title"), title},
                                {QStringLiteral("terminalId"), pos.terminalId.value_or(QString())},
                                {QStringLiteral("available"), available},
                                {QStringLiteral("selected"), !selectedPOS().isEmpty() && pos.terminalId == selectedPOS()}});
    }
    return rows;
}

bool PaymentPanelState::showTerminalList() const { return posIsOpen() && !realTerminals().empty(); }

QVariantList PaymentPanelState::unitRows() const
{
    QVariantList rows;
    const std::optional<OrderModel> order = tableOrder();
    if (!order)
        return rows;
    const ProductCategoryViewModel &catalogue = Locator::get<ProductCategoryViewModel>();
    for (const auto &row : payment_amounts::unitRows(*order, orders().partialPaymentProducts())) {
        // A unit whose line has left the order shows nothing.
        if (!row)
            continue;
        // A product missing from the catalogue does not hide the unit: its row keeps line and
        // price, and the product is an invalid QVariant, which QML sees as undefined.
        const CatalogueProductModel *found = row->line.productId ? catalogue.productById(*row->line.productId) : nullptr;
        const QVariant product = found ? QVariant::fromValue(*found) : QVariant();
        rows.append(QVariantMap{{QStringLiteral("line"), QVariant::fromValue(row->line)},
                                {QStringLiteral("product"), product},
                                {QStringLiteral("price"), row->price.toDouble()}});
    }
    return rows;
}

double PaymentPanelState::amountColumnWidth(double windowWidth) { return payment_amounts::amountColumnWidth(windowWidth); }

// ---- start and price ----------------------------------------------------------------------------

void PaymentPanelState::componentComplete() { start(); }

// Does its work once, however often it is called. m_started also opens the way for setDueTotal to
// move the total and for recalculateWhenAsked to react.
void PaymentPanelState::start()
{
    if (m_started)
        return;
    m_started = true;
    startDetached(initPayment());

    const std::vector<PaymentTypeModel> types = branchPaymentTypes();
    if (!types.empty()) {
        // The cart's saved payment type comes first; the flags follow the type chosen, whichever.
        const std::vector<OrderModel> cart = takeawayCart().currentTakeawayOrders();
        const std::optional<QString> saved = cart.empty() ? std::nullopt : cart.front().paymentTypeID;
        const PaymentTypeModel *chosen = saved ? paymentType(*saved) : nullptr;
        if (!chosen)
            chosen = &types.front();
        write_paymentMethod(saved.value_or(chosen->id.value_or(QString())));
        write_isCard(chosen->isCreditCard);
        // At the start the terminal list opens by itself only on mobile; choosing a card type
        // later opens it on any screen.
        write_posIsOpen(chosen->isCreditCard && app().isMobile());
        write_allowChange(chosen->allowChange);
    }
    startDetached(calculatePrice());
    startDetached(payments().resetPaymentStatus());
}

// Preselects the first real terminal that is not out of service. This happens for a cash type too,
// as terminalForPayment leaves the terminal out of such a payment.
QCoro::Task<> PaymentPanelState::initPayment()
{
    // The panel may be destroyed while the answer is awaited. QPointer then turns null, so it must
    // be tested after the co_await and before any member is touched.
    QPointer<PaymentPanelState> self(this);
    const std::optional<std::vector<PosModel>> devices = co_await payments().getPosDevices();
    if (!self || !devices)
        co_return;
    // From a placeholder, a terminal out of service and a working one, the working one is chosen;
    // if none works, the selection stays as it is.
    for (const auto &pos : *devices)
        if (isRealTerminal(pos) && !outOfService(pos)) {
            write_selectedPOS(pos.terminalId.value_or(QString()));
            break;
        }
}

// Selects the terminal when there is exactly one and it works. With several, the present choice is
// left untouched.
void PaymentPanelState::setPos()
{
    if (!isCard())
        return;
    // A missing list has not been received yet, while an empty one is an answer: only the missing
    // one leads to a request.
    if (!payments().posDevices()) {
        // Asked once per missing list: a back end without terminals is not asked again and again.
        if (!m_posRequested) {
            // Set before the request starts, because posDevicesChanged clears it; setting it
            // afterwards could undo that and block later requests.
            m_posRequested = true;
            startDetached(payments().getPosDevices());
        }
        return;
    }
    const std::vector<PosModel> real = realTerminals();
    if (real.size() == 1 && real.front().terminalId && !outOfService(real.front()))
        write_selectedPOS(*real.front().terminalId);
}

void PaymentPanelState::recalculateWhenAsked()
{
    // While a payment is loading the refresh is put off, and paymentIsLoadingChanged leads back
    // here when it ends.
    if (m_started && !payments().paymentIsLoading() && payments().shouldRefresh())
        startDetached(calculatePrice());
}

// Sets the total in one of three ways: the cost of the chosen units for a dine-in order, the price
// asked from the back end for a takeaway cart, and the plain due otherwise. Then it clears the
// typed amounts for the next payment.
QCoro::Task<> PaymentPanelState::calculatePrice()
{
    QPointer<PaymentPanelState> self(this);
    // The due stands in until something better is known: it stays for a dine-in order without
    // chosen units and for an empty cart, and is shown while the takeaway price is awaited.
    write_totalPrice(m_dueTotal.toDouble());
    if (dineIn()) {
        const std::vector<PartialOrderProductModel> units = orders().partialPaymentProducts();
        if (!units.empty()) {
            const std::optional<OrderModel> order = tableOrder();
            // Kept as Money for payPartial, so the sum charged is the one worked out here and does
            // not go through the double shown as the total.
            m_partialSum = order ? payment_amounts::partialSum(*order, units) : Money();
            write_totalPrice(m_partialSum.toDouble());
            write_totalAmount(QString::number(m_partialSum.toDouble()));
            Q_EMIT changed();
        }
    } else if (!takeawayCart().currentTakeawayOrders().empty()) {
        // Numbers the requests so that only the newest may write its price. If request 2 starts
        // while 1 is waiting, the answer to 1 finds the counter at 2 and is dropped.
        const quint64 request = ++m_priceRequests;
        const OrderModel cartOrder = takeawayCart().currentTakeawayOrders().front();
        const std::optional<OrderPriceResponseModel> price = co_await m_service.calculateTakeawayPrice(cartOrder);
        // The panel is tested first: the counter is a member and must not be read once the panel
        // is gone. Leaving here also keeps an outdated answer from clearing amounts below.
        if (!self || request != m_priceRequests)
            co_return;
        startDetached(takeawayCart().reCaclulateTakeawayOrder());
        // An error, a missing price or a remaining price of 0 falls back to the due instead of
        // showing a total of zero.
        const bool answered = price && !price->error && price->remainingPrice && *price->remainingPrice != 0;
        write_totalPrice(answered ? Money::fromDouble(*price->remainingPrice).toDouble() : m_dueTotal.toDouble());
    }
    payments().reset();
    payments().setShouldRefresh();
    write_amount(QStringLiteral("0"));
    write_tipAmount(QStringLiteral("0"));
    write_isTipSelected(false);
}

// ---- amounts ------------------------------------------------------------------------------------

void PaymentPanelState::setKeypadText(const QString &text)
{
    // One keypad serves both texts, and isTipSelected decides which of them it edits.
    if (isTipSelected())
        write_tipAmount(text);
    else
        write_amount(text);
}

void PaymentPanelState::selectAmount() { write_isTipSelected(false); }

void PaymentPanelState::selectTip() { write_isTipSelected(true); }

void PaymentPanelState::applyTipPreset(int percent)
{
    // Replaces any tip already typed. With a total of 20.00, 10 per cent is 2.00, stored as the
    // keypad text "200".
    write_tipAmount(payment_amounts::keypadText(payment_amounts::tipPreset(Money::fromDouble(totalPrice()), percent)));
}

// ---- payment type and terminal ------------------------------------------------------------------

void PaymentPanelState::choosePaymentType(int index)
{
    const std::vector<PaymentTypeModel> types = branchPaymentTypes();
    if (index < 0 || std::size_t(index) >= types.size())
        return;
    const PaymentTypeModel type = types[std::size_t(index)];
    // In a partial payment the sum comes from the chosen units and not from typing, so a change of
    // type must not clear it.
    if (!m_isPartialPayment) {
        write_amount(QStringLiteral("0"));
        write_totalAmount(QStringLiteral("0"));
    }
    write_paymentMethod(type.id.value_or(QString()));
    write_allowChange(type.allowChange);
    write_posIsOpen(type.isCreditCard);
    write_isCard(type.isCreditCard);
    // Called directly as well as through isCardChanged, so that going from one card type to
    // another does not depend on isCard changing.
    setPos();
}

void PaymentPanelState::chooseTerminal(int index)
{
    const std::vector<PosModel> devices = payments().posDevices().value_or(std::vector<PosModel>{});
    if (index < 0 || std::size_t(index) >= devices.size())
        return;
    const PosModel &pos = devices[std::size_t(index)];
    // Checked here too, so a terminal out of service is refused even if the view lets its row be
    // tapped.
    if (outOfService(pos))
        return;
    // The placeholder clears the choice.
    write_selectedPOS(isRealTerminal(pos) ? pos.terminalId.value_or(QString()) : QString());
    // With a single working terminal this selects it again, even after the placeholder was chosen.
    setPos();
}

// Chooses a type by id and, unlike choosePaymentType, keeps the typed amounts and does not open
// the terminal list for a card type. An empty or unknown id is treated as a type that gives change
// and is no card.
void PaymentPanelState::setPaymentMethod(const QString &id)
{
    const PaymentTypeModel *type = paymentType(id);
    write_paymentMethod(id);
    write_allowChange(id.isEmpty() || !type ? true : type->allowChange);
    if (type && type->isCreditCard) {
        write_isCard(true);
    } else {
        write_posIsOpen(false);
        write_isCard(false);
    }
    setPos();
}

void PaymentPanelState::setTerminalId(const QString &terminalId)
{
    if (isOutOfService(terminalId))
        return;
    write_selectedPOS(terminalId);
    setPos();
}

// Clearing the method makes canPay, canPayNow and canPayPartial false, so nothing can be paid
// until a type is chosen again.
void PaymentPanelState::closeTerminalList()
{
    write_paymentMethod(QString());
    write_posIsOpen(false);
}

// The id is looked up in the present list, so a tap on a terminal that has since gone or become
// unavailable leaves the selection as it was.
void PaymentPanelState::chooseTerminalTile(const QString &terminalId)
{
    for (const auto &pos : realTerminals())
        if (pos.terminalId == terminalId && pos.isAvailable == true) {
            write_selectedPOS(terminalId);
            return;
        }
}

// ---- paying -------------------------------------------------------------------------------------

std::optional<QString> PaymentPanelState::terminalForPayment() const
{
    // A cash payment carries no terminal: the back end must not take it for a card payment.
    if (!isCard() || selectedPOS().isEmpty())
        return std::nullopt;
    // A terminal can stay selected after switching to cash, so the isCard test above, not an empty
    // selection, is what keeps it out.
    return selectedPOS();
}

// True means only that the payment was started; how it ended is learned from the payment store.
// The amounts are read once before the call, so later typing does not alter the payment under way.
bool PaymentPanelState::pay()
{
    if (!canPay())
        return false;
    const Money paid = amountMoney();
    const Money tip = tipMoney();
    // Kept for the completed face: the typed amount is cleared once the order is read back.
    m_handBack = payment_amounts::change(paid, Money::fromDouble(totalPrice()), tip);
    // The hand-back sum has no signal of its own among those joined in the constructor, so the
    // redraw is raised by hand.
    Q_EMIT changed();
    if (dineIn())
        startDetached(payments().dineInOrderPayment(paymentMethod(), terminalForPayment(), paid, tip));
    else
        startDetached(payments().takeawayOrderPayment(paymentMethod(), terminalForPayment(), paid, tip));
    return true;
}

// The total is paid exactly and without a tip, so there is nothing to hand back, and an earlier
// payment's sum must be cleared.
bool PaymentPanelState::payNow()
{
    if (!canPayNow())
        return false;
    // The whole total, whatever amount or tip was typed.
    const Money total = Money::fromDouble(totalPrice());
    m_handBack = Money();
    Q_EMIT changed();
    if (dineIn())
        startDetached(payments().dineInOrderPayment(paymentMethod(), terminalForPayment(), total, Money()));
    else
        startDetached(payments().takeawayOrderPayment(paymentMethod(), terminalForPayment(), total, Money()));
    return true;
}

// Charges the sum that calculatePrice last worked out for the chosen units, again with no change
// to hand back.
bool PaymentPanelState::payPartial()
{
    if (!canPayPartial())
        return false;
    m_handBack = Money();
    Q_EMIT changed();
    startDetached(payments().partialPayment(paymentMethod(), terminalForPayment(), m_partialSum));
    return true;
}

void PaymentPanelState::closePayment()
{
    startDetached(payments().resetPaymentStatus());
    write_isTipSelected(false);
    write_posIsOpen(false);
    // A dine-in order leaves through the screen's own close action and skips the steps below.
    if (dineIn()) {
        startDetached(PaymentScreen::instance().closeAction());
        return;
    }
    // After a takeaway payment only a phone goes on to the catalogue page; elsewhere closing the
    // screen is the last step.
    const bool phone = app().isMobile();
    PaymentScreen::instance().close();
    if (phone)
        startDetached(app().navigate(main_page::Catalogue));
}

// Keeps the screen open for another payment on the same order: the total is worked out anew, and
// the tip selection and terminal list are put back as in closePayment.
void PaymentPanelState::continuePayment()
{
    startDetached(calculatePrice());
    startDetached(payments().resetPaymentStatus());
    write_isTipSelected(false);
    write_posIsOpen(false);
}

void PaymentPanelState::confirmManually() { startDetached(payments().payManually()); }
