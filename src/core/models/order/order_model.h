#pragma once
#include "core/models/customer/customer_model.h"
#include "core/models/order/delivery_data_model.h"
#include "core/models/order/dine_in_data_model.h"
#include "core/models/order/order_product_model.h"
#include "core/models/order/tab_data_model.h"
#include "core/models/order/take_away_data_model.h"
#include "core/models/user/user_model.h"

// Codes of an order.
namespace order_origin {
inline constexpr int takeaway = 1;
inline constexpr int dineIn = 2;
} // namespace order_origin

namespace order_status {
inline constexpr int open = 1;  // every order the client creates; only such an order becomes the cart
} // namespace order_status

// One order: its lines, totals and discounts as the back end priced them, its payments, its
// customer and one part per kind of service. Built in code, every member holds none until set;
// read from the back end, the money members, `discountPercentage` and the discount flags take
// their defaults.
struct OrderModel {
    Q_GADGET
    QML_VALUE_TYPE(orderModel)
    PELLORY_QML_PROPERTY(id)
    PELLORY_QML_PROPERTY(orderOrigin)
    PELLORY_QML_PROPERTY(orderStatus)
    PELLORY_QML_PROPERTY(language)
    PELLORY_QML_PROPERTY(dtInitial)
    PELLORY_QML_PROPERTY(dtStamp)
    PELLORY_QML_PROPERTY(comments)
    PELLORY_QML_PROPERTY(totalPrice)
    PELLORY_QML_PROPERTY(totalPriceBeforeDiscounts)
    PELLORY_QML_PROPERTY(calculatedPrice)
    PELLORY_QML_PROPERTY(remainingPrice)
    PELLORY_QML_PROPERTY(paidAmount)
    PELLORY_QML_PROPERTY(totalDiscountAmount)
    PELLORY_QML_PROPERTY(totalDiscountPercentage)
    PELLORY_QML_PROPERTY(discountPercentage)
    PELLORY_QML_PROPERTY(hasTotalOrderDiscount)
    PELLORY_QML_PROPERTY(isPercentageDiscount)
    PELLORY_QML_PROPERTY(dineInData)
    PELLORY_QML_PROPERTY(takeAwayData)
    PELLORY_QML_PROPERTY(orderProducts)
    PELLORY_QML_PROPERTY(customerId)
    PELLORY_QML_PROPERTY(customer)
    PELLORY_QML_PROPERTY(paymentTypeHistories)
    PELLORY_QML_PROPERTY(paymentTypeID)

public:
    std::optional<QString> id;  // none for an order never saved
    std::optional<bool> offline;
    std::optional<int> orderOrigin;  // see order_origin
    std::optional<int> orderStatus;  // see order_status; 2 and 4 are finished
    std::optional<int> language;  // the language of the receipt
    std::optional<QString> dtInitial;  // read from "DTInitial", written as "DTtInitial"
    std::optional<QString> dtStamp;
    std::optional<QString> machineId;
    std::optional<UserModel> user;
    std::optional<QString> comments;
    std::optional<int> paymentType;
    std::optional<double> totalPrice;
    std::optional<double> totalPriceBeforeDiscounts;
    std::optional<double> netPrice;
    std::optional<double> calculatedPrice;  // the last takeaway pricing; none when absent
    std::optional<double> remainingPrice;  // the amount still due
    std::optional<double> paidAmount;
    std::optional<std::vector<VatCategoriesModel>> vatCategories;
    std::optional<double> totalDiscountAmount;
    std::optional<QString> totalDiscountPercentage;  // "10" or "10%"; "0%" is never written
    std::optional<QString> discountPercentage;  // reads "0.0" when absent
    std::optional<bool> hasTotalOrderDiscount;
    std::optional<bool> isPercentageDiscount;
    std::optional<DineInDataModel> dineInData;
    std::optional<TakeAwayDataModel> takeAwayData;
    std::optional<DeliveryDataModel> deliveryData;
    std::optional<TabDataModel> tabData;
    std::optional<std::vector<OrderProductModel>> orderProducts;
    std::optional<QString> customerId;
    std::optional<CustomerModel> customer;
    // Read from "PaymentTypeHistories", written as "paymentTypeHistories" ([] for none).
    std::optional<std::vector<PaymentHistoryModel>> paymentTypeHistories;
    std::optional<double> unsentProductTotal;
    std::optional<QString> paymentTypeID;  // the payment type preselected for a takeaway cart

    PELLORY_RECORD(OrderModel);
};

// The copy the stores make of an order (written, then read back). It differs from `order` in
// exactly these members: `dtInitial` and `paymentTypeHistories` are none (each is written under
// another key than it is read from); a `totalDiscountPercentage` of "0%" is none; money members
// that held none hold 0.0 (`calculatedPrice` excepted); a `discountPercentage` that held none
// holds "0.0"; the two discount flags that held none hold false; each line changes as
// roundTripCopy(const OrderProductModel &) says.
OrderModel roundTripCopy(const OrderModel &order);

// Declared among the order records; the order store keeps an empty list of them.
struct UnsentProductsPricingModel {
    bool operator==(const UnsentProductsPricingModel &) const = default;
};
