// Feeds arbitrary bytes through the JSON parser and every record reader. Beyond "no crash, no
// sanitizer report" it checks two properties of every record that reads: what it writes reads
// back, and the stores' write-then-read copy loses nothing more when made a second time.
#include "core/helpers/json.h"
#include "core/models/app/app_settings_model.h"
#include "core/models/app/preferences_model.h"
#include "core/models/customer/aade_info_model.h"
#include "core/models/customer/customer_order_model.h"
#include "core/models/discount/discount_model.h"
#include "core/models/initial_data/initial_data_model.h"
#include "core/models/order/order_price_response.h"
#include "core/models/payment/partial_payment_response_model.h"
#include "core/models/payment/past_receipts_model.h"
#include "core/models/payment/payment_response_model.h"
#include "core/models/payment/receipt_details_model.h"
#include "core/models/product_categories/product_categories_model.h"
#include "core/models/pos/pos_model.h"
#include "core/models/revenue_by_user_model.h"
#include "core/models/tables/table_category_model.h"
#include "core/models/user/access_rights_model.h"
#include "core/models/user/capabilities_model.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const char *what, const Json &input)
{
    std::fprintf(stderr, "%s\ninput: %s\n", what, json::dump(input).constData());
    std::abort();
}

template <class R>
void check(const Json &value)
{
    const auto read = R::fromJson(value);
    if (!read)
        return;
    const Json written = read->toJson();
    const auto again = R::fromJson(written);
    if (!again)
        fail("a written map does not read back", value);
    (void)json::dump(written);
    const R copy = record::roundTripCopy(*read);
    if (!(record::roundTripCopy(copy) == copy))
        fail("a second write-then-read copy differs from the first", value);
}

void checkAll(const Json &value)
{
    check<OrderModel>(value);
    check<OrderProductModel>(value);
    check<OrderProductModifiersModel>(value);
    check<OrderPriceResponseModel>(value);
    check<DineInDataModel>(value);
    check<TakeAwayDataModel>(value);
    check<DeliveryDataModel>(value);
    check<TabDataModel>(value);
    check<PaymentHistoryModel>(value);
    check<VatCategoriesModel>(value);
    check<ProductCategoryModel>(value);
    check<CatalogueProductModel>(value);
    check<SizeModel>(value);
    check<ModifiersModel>(value);
    check<QualifiersModel>(value);
    check<TableCategoryModel>(value);
    check<TableModel>(value);
    check<CustomerModel>(value);
    check<CustomerAddressModel>(value);
    check<CustomerInvoiceInfoModel>(value);
    check<CustomerOrderModel>(value);
    check<AadeInfoModel>(value);
    check<PastReceiptModel>(value);
    check<ReceiptDetailsModel>(value);
    check<RevenueByUserModel>(value);
    check<PaymentResponseModel>(value);
    check<ReceiptModel>(value);
    check<CardPaymentResponseModel>(value);
    check<PartialPaymentResponseModel>(value);
    check<PosModel>(value);
    check<DiscountModel>(value);
    check<DiscountTypeModel>(value);
    // The foundation's records.
    check<TextModel>(value);
    check<LanguageTextModel>(value);
    check<InitialDataModel>(value);
    check<BranchSettingsModel>(value);
    check<KeyValueTextModel>(value);
    check<OrderOriginsModel>(value);
    check<OrderTypesModel>(value);
    check<PlateOrdersModel>(value);
    check<PaymentTypeModel>(value);
    check<UserSettingsModel>(value);
    check<UserModel>(value);
    check<AccessRightsModel>(value);
    check<CapabilitiesModel>(value);
    check<AppSettingsModel>(value);
    check<PreferencesModel>(value);
    // Answers that are lists.
    (void)record::readList<TableCategoryModel>(value);
    (void)record::readList<ProductCategoryModel>(value);
    (void)record::readList<PastReceiptModel>(value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const auto value = json::parse(QByteArrayView(data, qsizetype(size)));
    if (!value)
        return 0;
    checkAll(*value);
    // Reach nested shapes directly too: each element of a list, each value of an object.
    if (value->is_structured()) {
        for (const auto &inner : *value)
            checkAll(inner);
    }
    return 0;
}
