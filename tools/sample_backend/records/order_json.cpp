/*
 * Builds the JSON of an order with its lines, payments, discounts and VAT. The order function asks
 * pricing for the totals and for each line's share of the order discount, then hands every line
 * its share; the line function prices the line itself and passes that price on to its modifiers.
 * Amounts are computed in Cents and converted by money::toJson as they are written. Records that
 * the catalogue no longer holds do not stop the output: texts fall back to empty ones and prices
 * to what pricing gives or to 0.
 */
#include "records/order_json.h"

#include "domain/pricing.h"
#include "records/texts_json.h"

#include <algorithm>

namespace order_json {

namespace {

Json textOrNull(const QString &text) { return text.isEmpty() ? Json(nullptr) : Json(text); }

// At most two decimals, but at least one: 12.5 gives "12.5", 10 gives "10.0" and 0 gives "0.0".
// The check for ".0" stops the trimming before the last decimal. percentText differs in dropping
// the decimals of a whole number.
QString decimalText(double value)
{
    QString text = QString::number(value, 'f', 2);
    while (text.endsWith(QLatin1Char('0')) && !text.endsWith(QLatin1String(".0")))
        text.chop(1);
    return text;
}

Json vatEntry(int rate, Cents amount)
{
    return Json{{"Percentage", QStringLiteral("%1%").arg(rate)}, {"TotalVatAmount", money::toJson(amount)}};
}

// Writes the modifiers chosen on a line. The product may be null, when it is not in the catalogue;
// the entries are then written with the ids stored on the line and without catalogue texts.
Json modifiers(const Product *product, const OrderLine &line, const LinePrice &price)
{
    Json list = Json::array();
    for (qsizetype i = 0; i < line.modifiers.size(); ++i) {
        const LineModifier &chosen = line.modifiers[i];
        const Modifier *modifier = product ? product->modifier(chosen.modifierId) : nullptr;
        const Qualifier *qualifier =
            product && !chosen.qualifierId.isEmpty() ? product->qualifier(chosen.qualifierId) : nullptr;
        // The prices are matched to the chosen modifiers by index, so both lists must keep the
        // same order. A modifier without a price counts as 0.
        const Cents unit = i < price.modifiers.size() ? price.modifiers[i].unit : 0;
        // For the whole line: a unit of 50 on a line of 3 gives 150. A line that is not live gives
        // 0, while the unit amounts in the entry stay as they are.
        const Cents total = unit * (line.live() ? line.quantity : 0);
        Json entry = Json::object();
        entry["ModifierId"] = chosen.modifierId;
        entry["Quantity"] = chosen.quantity;
        entry["ModifierText"] = texts_json::textModels(modifier ? modifier->text : Texts(), chosen.modifierId);
        entry["QualifierText"] =
            qualifier ? texts_json::textModels(qualifier->text, qualifier->id) : Json::array();
        // Prices include VAT, so the net price is what remains after taking out the VAT inside the
        // unit.
        entry["NetPrice"] = money::toJson(unit - pricing::vatInside(unit, price.vatPercent));
        entry["MainPrice"] = money::toJson(modifier ? modifier->price : 0);
        // One of the modifier at its catalogue price: the client multiplies by the quantity and
        // the qualifier's factor itself, as it does for a modifier it adds.
        entry["FinalPrice"] = money::toJson(modifier ? modifier->price : unit);
        entry["TotalPrice"] = money::toJson(total);
        entry["TotalVat"] = vatEntry(price.vatPercent, pricing::vatInside(total, price.vatPercent));
        if (qualifier)
            entry["QualifierId"] = qualifier->id;
        // A factor of 1 leaves the price unchanged when the client multiplies by it. Without a
        // known qualifier the QualifierId key is left out altogether and QualifierText is an empty
        // array.
        entry["QualifierPriceFactor"] = qualifier ? qualifier->priceFactor : 1.0;
        list.push_back(std::move(entry));
    }
    return list;
}

} // namespace

QString percentText(double percent)
{
    QString text = QString::number(percent, 'f', 2);
    // Zeros are trimmed first, then a bare point: 12.50 becomes "12.5%", and 10.00 becomes "10."
    // and then "10%". The trimming cannot eat into the whole part, because the point stops it.
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text + QLatin1Char('%');
}

Json vats(const QList<std::pair<int, Cents>> &vats)
{
    Json list = Json::array();
    for (const auto &[rate, amount] : vats)
        list.push_back(vatEntry(rate, amount));
    return list;
}

// The share is the part of the order's discount that falls on this line. It is passed in because
// it depends on the other lines too; the line's own discount comes out of pricing::line.
Json line(const RecordContext &context, const OrderLine &line, Cents orderDiscountShare)
{
    const Restaurant &r = context.restaurant;
    const auto productIt = r.products.constFind(line.productId);
    // A line outlives its product: with a null product the ids, status and prices are still
    // written.
    const Product *product = productIt == r.products.cend() ? nullptr : &*productIt;
    const LinePrice price = pricing::line(r, line);
    const OrderType *orderType = r.orderType(line.orderTypeId);

    Json j = Json::object();
    j["Id"] = line.id;
    j["ProductSizeId"] = line.sizeId;
    j["ProductId"] = line.productId;
    j["PriceListId"] = "pl-main";
    j["CartId"] = line.cartId;
    j["TempCartId"] = textOrNull(line.tempCartId);
    j["OrderProductStatus"] = line.status;
    j["Quantity"] = line.quantity;
    j["Weight"] = line.weight ? Json(*line.weight) : Json(nullptr);
    j["OrderTypeId"] = line.orderTypeId;
    j["OrderTypeName"] = texts_json::textModels(orderType ? orderType->text : Texts(), line.orderTypeId);
    j["Comments"] = textOrNull(line.comments);
    j["DTInitial"] = line.dtInitial;
    j["TagText"] = line.tagText;
    j["TotalProductsPrice"] = money::toJson(price.total);
    j["FinalProductPriceBeforeDiscount"] = money::toJson(price.unitBeforeDiscount);
    j["TotalProductsPriceBeforeDiscount"] = money::toJson(price.totalBeforeDiscount);
    // A line that is not live counts no units, whatever its quantity says.
    const int units = line.live() ? line.quantity : 0;
    // The price of one unit after the line's discount: a total of 900 for 2 units gives 450. With
    // no units the undiscounted unit price is used, which also avoids a division by zero.
    j["FinalProductPrice"] = money::toJson(units > 0 ? price.total / units : price.unitBeforeDiscount);
    j["FinalModifiersPrice"] = money::toJson(price.modifiersPerUnit);
    j["MainProductPrice"] = money::toJson(price.mainProduct);
    j["MainModifiersPrice"] = money::toJson(price.modifiersPerUnit);
    j["TotalOrderDiscountPercentage"] = nullptr;
    j["TotalOrderDiscountAmount"] = money::toJson(orderDiscountShare);
    // Only a percentage discount has a percentage to show; for a fixed amount this is null and
    // IndividualDiscountAmount alone tells the discount.
    j["IndividualDiscountPercentage"] =
        line.discount && line.discount->percentage ? Json(percentText(line.discount->percent)) : Json(nullptr);
    j["IndividualDiscountAmount"] = money::toJson(price.lineDiscount);
    // The line's total does not yet contain the order discount, so the share comes off before the
    // VAT is worked out: with a total of 1190 and a share of 119, VAT is taken from 1071.
    j["TotalProductVat"] = vatEntry(price.vatPercent, pricing::vatInside(price.total - orderDiscountShare, price.vatPercent));
    // An array with a single entry, as the modifiers share the line's VAT rate; it is empty when
    // the line has no modifiers.
    Json modifierVats = Json::array();
    if (!line.modifiers.isEmpty())
        modifierVats.push_back(vatEntry(price.vatPercent,
                                        pricing::vatInside(price.modifiersPerUnit * units, price.vatPercent)));
    j["TotalModifiersVat"] = std::move(modifierVats);
    // An empty object, not null, when the line has no course.
    j["DineInOrderProductData"] = line.plateOrder ? Json{{"PlateOrder", *line.plateOrder}} : Json::object();
    j["OrderProductModifiers"] = modifiers(product, line, price);
    j["tmpPrice"] = money::toJson(price.total);
    return j;
}

Json payment(const RecordContext &context, const Payment &payment)
{
    const PaymentType *type = context.restaurant.paymentType(payment.paymentTypeId);
    Json j = Json::object();
    j["PaymentTypeId"] = payment.paymentTypeId;
    j["PaymentV3Id"] = payment.v3Id;
    // One plain string chosen by the context, unlike the text models used elsewhere; an unknown
    // payment type gives an empty string.
    j["PaymentTypeText"] = type ? context.pick(type->text) : QString();
    j["Amount"] = money::toJson(payment.amount);
    j["TipAmount"] = money::toJson(payment.tip);
    j["IsCancelled"] = payment.cancelled;
    j["IsPartialPayment"] = payment.partial;
    j["DTStamp"] = payment.dtStamp;
    return j;
}

Json order(const RecordContext &context, const Order &order)
{
    const Restaurant &r = context.restaurant;
    const OrderTotals totals = pricing::order(r, order);
    // One share per line, matched by index when the lines are written further down.
    const QList<Cents> shares = pricing::orderDiscountShares(r, order);

    Json payments = Json::array();
    for (const auto &p : order.payments)
        payments.push_back(payment(context, p));

    Json j = Json::object();
    j["Id"] = order.id;
    j["Offline"] = false;
    j["OrderOrigin"] = order.origin;
    j["OrderStatus"] = order.status;
    j["Language"] = order.language;
    j["DTInitial"] = order.dtInitial;
    j["DTStamp"] = order.dtStamp;
    j["MachineId"] = textOrNull(order.machineId);
    j["User"] = Json{{"Id", order.userId}};
    j["Comments"] = textOrNull(order.comments);
    j["TotalPrice"] = money::toJson(totals.total);
    j["TotalPriceBeforeDiscounts"] = money::toJson(totals.beforeDiscounts);
    j["NetPrice"] = money::toJson(totals.total - totals.vat);
    j["RemainingPrice"] = money::toJson(totals.remaining);
    j["PaidAmount"] = money::toJson(totals.paid);
    j["VatCategories"] = vats(totals.vats);
    j["TotalDiscountAmount"] = money::toJson(totals.orderDiscount);
    // A discount of zero counts as none, so both flags below are false and the percentages read
    // "0%" and "0.0". A fixed amount sets HasTotalOrderDiscount but leaves the percentages at
    // zero.
    const bool hasDiscount = order.discount && !order.discount->isZero();
    const bool isPercentage = hasDiscount && order.discount->percentage;
    j["TotalDiscountPercentage"] = percentText(isPercentage ? order.discount->percent : 0);
    j["DiscountPercentage"] = decimalText(isPercentage ? order.discount->percent : 0);
    j["HasTotalOrderDiscount"] = hasDiscount;
    j["IsPercentageDiscount"] = isPercentage;
    if (order.origin == origin::dineIn) {
        // The highest course among the live lines: courses 1 and 3 and a line without one give 3,
        // and a line that is not live is ignored even at 4. It stays 0 when no live line has a
        // course.
        int course = 0;
        for (const auto &l : order.lines)
            if (l.live())
                course = std::max(course, l.plateOrder.value_or(0));
        Json dineIn = Json::object();
        dineIn["TableId"] = order.tableId;
        dineIn["NumberOfPersons"] = order.persons;
        dineIn["TableTempText"] = order.tableTempText;
        dineIn["PlateOrderNumber"] = course;
        dineIn["OrderNumber"] = order.orderNumber;
        dineIn["DailyOrderNumber"] = order.dailyOrderNumber;
        // Copied, not moved: the same list is needed again at the top level at the end.
        dineIn["PaymentTypeHistories"] = payments;
        j["DineInData"] = std::move(dineIn);
    } else if (order.hasTakeawayData) {
        // Reached only by orders that are not dine-in. One without takeaway data gets neither of
        // the two blocks.
        Json takeaway = Json::object();
        takeaway["OnHold"] = order.onHold;
        takeaway["OrderNumber"] = order.orderNumber;
        takeaway["DailyOrderNumber"] = order.dailyOrderNumber;
        takeaway["CallName"] = order.callName ? Json(*order.callName) : Json(nullptr);
        j["TakeAwayData"] = std::move(takeaway);
    }
    Json lines = Json::array();
    // A line beyond the end of the shares gets a share of 0.
    for (qsizetype i = 0; i < order.lines.size(); ++i)
        lines.push_back(line(context, order.lines[i], i < shares.size() ? shares[i] : 0));
    j["OrderProducts"] = std::move(lines);
    if (!order.customerId.isEmpty()) {
        // The id is written even when the customer is unknown; the Customer object is added only
        // when the record is found.
        j["CustomerId"] = order.customerId;
        const auto customer = r.customers.constFind(order.customerId);
        if (customer != r.customers.cend())
            j["Customer"] = *customer;
    }
    // The last use of the list, so it can be moved here. This has to stay after the copy into
    // DineInData, which would otherwise be made from a moved-from value.
    j["PaymentTypeHistories"] = std::move(payments);
    return j;
}

} // namespace order_json
