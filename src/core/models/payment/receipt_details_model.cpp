#include "core/models/payment/receipt_details_model.h"

const auto &ReceiptDetailsModel::fields()
{
    using namespace record;
    using M = ReceiptDetailsModel;
    // "Customer" is not in the table: it is read only beside a customer id (see fromJson).
    static const auto table = std::tuple{
        field(&M::id, "Id").readOnly(),
        field(&M::order, "Order").readOnly(),
        field(&M::orderOrigin, "OrderOrigin").readOnly(),
        field(&M::receiptType, "ReceiptType").readOnly(),
        field(&M::receiptNumber, "ReceiptNumber").readOnly(),
        field(&M::dtStamp, "DTstamp").readOnly(),
        field(&M::tableText, "TableText"),
        field(&M::customerId, "CustomerId").readOnly(),
        field(&M::customerName, "CustomerName").readOnly(),
        field(&M::totalPrice, "TotalPrice").readOnly(),
        field(&M::totalNetPrice, "TotalNetPrice").readOnly(),
        field(&M::totalVatPrice, "TotalVatPrice").readOnly(),
        field(&M::vats, "Vats").readOnly(),
        field(&M::canceled, "Canceled").readOnly(),
        field(&M::paymentTypeHistories, "PaymentTypeHistories").readOnly(),
    };
    return table;
}

std::optional<ReceiptDetailsModel> ReceiptDetailsModel::fromJson(const Json &object)
{
    auto receipt = record::read<ReceiptDetailsModel>(object);
    if (!receipt || !receipt->customerId)
        return receipt;
    // A customer without its id is not the receipt's customer and is not looked at.
    const auto customer = object.find("Customer");
    if (customer == object.end() || customer->is_null())
        return receipt;
    if (!record::Codec<CustomerModel>::read(*customer, receipt->customer.emplace()))
        return std::nullopt;
    return receipt;
}

Json ReceiptDetailsModel::toJson() const
{
    return record::writeRecord(*this);
}
