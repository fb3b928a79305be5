#pragma once
// The whole restaurant the sample back end serves, in memory. Every container is one of Qt's
// implicitly shared ones, so copying a Restaurant is cheap: the dispatcher keeps a copy before each
// request and puts it back when the request fails, which keeps the state whole on bad input.
#include "core/helpers/json.h"
#include "domain/money.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

// One name of something in one language. `abbreviation` serves the units of weighed sizes.
struct LocalizedText {
    int language = 0;
    QString text;
    QString abbreviation;
    QString shortDescription;
    QString allergens;
};
using Texts = QList<LocalizedText>;

struct Language {
    QString code;
    int id = 0;
    Texts names;
};

struct DiscountType {
    QString id;
    QString text;
    double amount = 0;  // a percentage for type 1, currency units for type 2
    int type = 0;
};

struct DiscountRights {
    bool onTotalOrder = false;
    bool onOrderProducts = false;
    bool adHoc = false;
    QList<DiscountType> types;
};

namespace rights {
inline const QString deleteSentLines = QStringLiteral("AllowToDeleteSentProducts");
inline const QString revenueByUser = QStringLiteral("ShowRevenueByUser");
inline const QString confirmCardManually = QStringLiteral("ConfirmCardPaymentManually");
inline const QString cancelOthersReceipts = QStringLiteral("CancelOtherUsersReceipts");
} // namespace rights

struct User {
    QString id;
    QString firstName;
    QString lastName;
    QString pin;
    QStringList rights;
    bool endOfShift = false;
    bool cashierDeposit = false;
    DiscountRights discounts;
    Json userSettings = Json::array();

    bool has(const QString &right) const { return rights.contains(right); }
    QString fullName() const { return firstName + QLatin1Char(' ') + lastName; }
};

// A login: the token maps to one of these until the end of the user's shift.
struct Session {
    QString userId;
    QString deviceId;
    QString deviceName;
};

// A one-call permission token, issued to a holder of the right to lower sent lines.
struct PermissionGrant {
    QString userId;
    QString deviceId;
};

namespace table_status {
constexpr int free = 1;
constexpr int occupied = 2;
constexpr int notAvailable = 3;  // left "not available" by a move
} // namespace table_status

struct Table {
    QString id;
    QString categoryId;
    Texts text;
    QString color;
    int sortOrder = 0;
    int status = table_status::free;
    QStringList tagTexts;
    QStringList orderTypeIds;
    int persons = 0;
    QString tempText;
    QString orderId;  // the open order, "" for none
};

struct TableCategory {
    QString id;
    Texts text;
    QString color;
    int sortOrder = 0;
    QStringList tableIds;
};

struct Size {
    QString id;
    Texts text;
    bool isWeight = false;  // priced per kilogram
    Cents price = 0;
    QHash<QString, Cents> priceByOrderType;
    QString icon;
    QString color;

    Cents priceFor(const QString &orderTypeId) const { return priceByOrderType.value(orderTypeId, price); }
};

struct Modifier {
    QString id;
    Texts text;
    Cents price = 0;
    int sortOrder = 0;
    QString color;
};

struct Qualifier {
    QString id;
    Texts text;
    double priceFactor = 1.0;
};

struct Product {
    QString id;
    QString categoryId;
    QString defaultPlateOrderId;
    int sortOrder = 0;
    Texts text;
    QList<Size> sizes;
    QList<Modifier> modifiers;
    QList<Qualifier> qualifiers;
    int vatPercent = 13;
    QString color;
    QString icon;

    const Size *size(const QString &sizeId) const;
    const Modifier *modifier(const QString &modifierId) const;
    const Qualifier *qualifier(const QString &qualifierId) const;
    bool soldByWeightOnly() const;
};

struct ProductCategory {
    QString id;
    Texts text;
    QString color;
    int sortOrder = 0;
    QStringList productIds;
};

struct OrderType {
    QString id;
    int value = 0;
    QString defaultPaymentTypeId;
    Texts text;
};

struct OrderOrigin {
    QString key;
    int value = 0;
    bool isDefault = false;
    QString defaultOrderTypeId;
    Texts text;
};

struct PaymentType {
    QString id;
    QString key;  // "Cash", "Card" or "Credit": how revenue is split
    int value = 0;
    Texts text;
    bool isDefault = false;
    int sortOrder = 0;
    QString defaultOrderTypeId;
    bool isCreditCard = false;
    bool allowChange = false;
};

// A discount on a line or on a whole order.
struct Discount {
    bool percentage = false;
    double percent = 0;
    Cents amount = 0;
    // A line's percentage discount in cents, fixed when the line was split so that its parts add
    // up to what the whole line was worth.
    std::optional<Cents> fixedAmount;

    bool isZero() const { return percentage ? percent == 0 : amount == 0; }
};

struct LineModifier {
    QString modifierId;
    int quantity = 1;
    QString qualifierId;  // "" for none
};

namespace line_status {
constexpr int unsent = 0;
constexpr int held = 1;       // a line of a takeaway order that is stored but not paid
constexpr int sent = 3;
constexpr int cancelled = 4;  // a sent line cancelled with quantity 0
constexpr int paid = 5;
} // namespace line_status

struct OrderLine {
    QString id;
    QString cartId;
    QString tempCartId;
    QString productId;
    QString sizeId;
    QString orderTypeId;
    QString comments;
    QString tagText;
    QString dtInitial;
    int status = line_status::sent;
    int quantity = 1;
    std::optional<double> weight;  // kilograms, for weighed sizes only
    std::optional<int> plateOrder;
    QList<LineModifier> modifiers;
    std::optional<Discount> discount;
    // Set when the line was paid by units: the part of the order discount it took then. It keeps
    // it, and the rest of the order discount is spread over the other lines.
    std::optional<Cents> settledOrderDiscount;

    // Counts toward the order: not cancelled and with at least one unit.
    bool live() const { return quantity > 0 && status != line_status::cancelled; }
    bool unpaid() const { return live() && status != line_status::paid; }
};

struct Payment {
    QString id;
    int v3Id = 0;
    QString paymentTypeId;
    Cents amount = 0;
    Cents tip = 0;
    Cents tendered = 0;  // what the guest handed over, change included
    QString dtStamp;
    bool cancelled = false;
    bool partial = false;
    QString userId;
    QString receiptId;
};

namespace order_status {
constexpr int open = 1;
constexpr int closed = 2;
constexpr int cancelled = 4;
} // namespace order_status

namespace origin {
constexpr int takeaway = 1;
constexpr int dineIn = 2;
} // namespace origin

struct Order {
    QString id;
    int origin = origin::dineIn;
    int status = order_status::open;
    int language = 2;
    QString dtInitial;
    QString dtStamp;
    QString userId;
    QString machineId;
    QString comments;
    std::optional<Discount> discount;
    int orderNumber = 0;
    int dailyOrderNumber = 0;
    // dine-in
    QString tableId;
    int persons = 0;
    QString tableTempText;
    // takeaway
    bool hasTakeawayData = false;
    bool onHold = false;
    std::optional<QString> callName;
    QList<OrderLine> lines;
    QString customerId;
    QList<Payment> payments;

    bool isOpen() const { return status == order_status::open; }
    OrderLine *line(const QString &lineId);
    const OrderLine *line(const QString &lineId) const;
};

namespace receipt_type {
constexpr int retail = 1;             // ALP
constexpr int retailCancel = 2;       // EAS
constexpr int invoice = 3;            // TIM
constexpr int invoiceCancel = 4;      // ATI
constexpr int selfDelivery = 5;       // AAY
constexpr int selfDeliveryCancel = 6; // ASA
} // namespace receipt_type

// One fiscal document: issued for every accepted payment, or as the cancelling document of one.
struct Receipt {
    QString id;
    int number = 0;
    QString series;
    int type = receipt_type::retail;
    QString dtStamp;
    QString orderId;
    int origin = origin::dineIn;
    QString tableText;
    QString customerId;
    Payment payment;
    Json orderSnapshot;  // the order's JSON as the receipt shows it
    bool canceled = false;
    QString cancelReceiptId;   // on a cancelled receipt: its cancelling document
    QString cancelsReceiptId;  // on a cancelling document: the receipt it cancels
    QString userId;
    int reprints = 0;
    bool isCard = false;
    QList<std::pair<int, Cents>> vats;  // rate in percent, VAT amount
};

struct Terminal {
    QString id;
    QString friendlyText;
    QString terminalId;
    QString virtualTerminalId;
    QString machineId;
    int statusId = 1;
    int bankId = 0;
    bool available = true;
    bool softPos = false;
    QList<int> script;  // the status answers of each transaction, in order; the last one repeats
};

namespace card_status {
constexpr int approved = 1;
constexpr int running = 2;
constexpr int refused = 3;
constexpr int stillRunning = 4;
constexpr int cancelled = 5;  // cancelled by the cashier; the terminal stops
} // namespace card_status

enum class CardPaymentKind { dineIn, takeaway, partial };

struct PartialUnit {
    QString lineId;
    int quantity = 1;
};

struct CardTransaction {
    QString id;
    QString terminalId;
    QString orderId;
    QString paymentId;  // reserved for the payment entry it becomes
    int paymentV3Id = 0;
    CardPaymentKind kind = CardPaymentKind::dineIn;
    QString paymentTypeId;
    Cents amount = 0;
    Cents tip = 0;
    QList<PartialUnit> units;
    QString userId;
    QList<int> pendingAnswers;
    int status = card_status::running;

    bool pending() const { return status == card_status::running || status == card_status::stillRunning; }
};

// One accepted payment as the test control lists it, so that tests can count what was charged.
struct RecordedPayment {
    QString paymentId;
    QString orderId;
    QString receiptId;
    CardPaymentKind kind = CardPaymentKind::dineIn;
    QString paymentTypeId;
    Cents amount = 0;
    Cents tip = 0;
    Cents tendered = 0;
    QList<PartialUnit> units;
    QString userId;
    QString transactionId;  // the card transaction it came from, "" for none
    QString acceptedBy;     // "request" (paid at once), "terminal" (approved) or "manual" (confirmed by hand)
    QString dtStamp;
};

struct Deposit {
    QString userId;
    Cents amount = 0;
    QString dtStamp;
};

struct Counters {
    int order = 10000;
    int line = 50000;
    int payment = 70000;
    int receipt = 90000;
    int customer = 100;
    int address = 500;
    int transaction = 300;
    int orderNumber = 2400;
    QHash<QString, int> dailyOrderNumbers;  // by day
    QHash<QString, int> receiptNumbers;     // by series
};

struct Restaurant {
    QString branchName;
    QString version;
    int defaultLanguage = 2;
    QList<Language> languages;
    Json initialData;  // the branch data of "Initialize", in its wire form

    QMap<QString, User> users;
    QHash<QString, Session> sessions;
    QHash<QString, PermissionGrant> permissions;

    QList<TableCategory> tableCategories;
    QMap<QString, Table> tables;

    QList<ProductCategory> productCategories;
    QMap<QString, Product> products;
    QList<OrderType> orderTypes;
    QList<OrderOrigin> orderOrigins;
    QList<PaymentType> paymentTypes;
    QList<int> plateOrders;

    QMap<QString, Order> orders;
    QMap<QString, Receipt> receipts;
    QMap<QString, Json> customers;  // CustomerModel JSON by id
    QList<Json> taxRegistry;        // AadeInfoModel JSON
    QList<Terminal> terminals;
    QMap<QString, CardTransaction> transactions;
    QList<Deposit> deposits;
    QList<RecordedPayment> recordedPayments;  // since the seed, in the order they were accepted
    Counters counters;

    const Language *language(int id) const;
    const OrderType *orderType(const QString &id) const;
    const OrderOrigin *orderOrigin(int value) const;
    const PaymentType *paymentType(const QString &id) const;
    Terminal *terminal(const QString &terminalId);
    const TableCategory *tableCategory(const QString &id) const;
    const ProductCategory *productCategory(const QString &id) const;
    // The order type a line takes when it names none: the default of its order's origin.
    QString defaultOrderType(int orderOrigin) const;

    QString nextId(const char *prefix, int &counter);
};
