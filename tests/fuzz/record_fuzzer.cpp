// Feeds arbitrary bytes through both JSON parsers and every record reader, on both paths: the
// parsed answer that the request function hands over (its texts made through a text pool, as the
// response readers make them), and a nlohmann tree. Beyond "no crash, no sanitizer report" it
// checks that the pooled read is the read without a pool, that both paths read the same record
// wherever both parsers see the same value, and two properties of every record that reads: what
// it writes reads back, and the stores' write-then-read copy loses nothing more when made a
// second time.
#include "core/helpers/json.h"
#include "core/helpers/json_document.h"
#include "core/helpers/text_pool.h"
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

// `value` carries the input's text pool; `tree` is the same value as a nlohmann tree, when both
// parsers agree on it.
template <class R>
void check(json::DomValue value, const Json *tree)
{
    const auto read = R::fromJson(value);
    const auto unpooled = R::fromJson(value.withTexts(nullptr));
    if (read.has_value() != unpooled.has_value() || (read && !(*read == *unpooled)))
        fail("the read through the text pool differs from the read without it", value.toJson());
    if (tree) {
        const auto fromTree = R::fromJson(*tree);
        if (read.has_value() != fromTree.has_value() || (read && !(*read == *fromTree)))
            fail("the parsed answer and its tree read differently", *tree);
    }
    if (!read)
        return;
    const Json written = read->toJson();
    const auto again = R::fromJson(written);
    if (!again)
        fail("a written map does not read back", written);
    (void)json::dump(written);
    const R copy = record::roundTripCopy(*read);
    if (!(record::roundTripCopy(copy) == copy))
        fail("a second write-then-read copy differs from the first", written);
}

template <class R>
void checkList(json::DomValue value, const Json *tree)
{
    const auto read = record::readList<R>(value);
    const auto unpooled = record::readList<R>(value.withTexts(nullptr));
    if (read.has_value() != unpooled.has_value() || (read && !(*read == *unpooled)))
        fail("a list read through the text pool differs from the read without it", value.toJson());
    if (tree) {
        const auto fromTree = record::readList<R>(*tree);
        if (read.has_value() != fromTree.has_value() || (read && !(*read == *fromTree)))
            fail("the parsed answer and its tree read a list differently", *tree);
    }
}

void checkAll(json::DomValue value, const Json *tree)
{
    check<OrderModel>(value, tree);
    check<OrderProductModel>(value, tree);
    check<OrderProductModifiersModel>(value, tree);
    check<OrderPriceResponseModel>(value, tree);
    check<DineInDataModel>(value, tree);
    check<TakeAwayDataModel>(value, tree);
    check<DeliveryDataModel>(value, tree);
    check<TabDataModel>(value, tree);
    check<PaymentHistoryModel>(value, tree);
    check<VatCategoriesModel>(value, tree);
    check<ProductCategoryModel>(value, tree);
    check<CatalogueProductModel>(value, tree);
    check<SizeModel>(value, tree);
    check<ModifiersModel>(value, tree);
    check<QualifiersModel>(value, tree);
    check<TableCategoryModel>(value, tree);
    check<TableModel>(value, tree);
    check<CustomerModel>(value, tree);
    check<CustomerAddressModel>(value, tree);
    check<CustomerInvoiceInfoModel>(value, tree);
    check<CustomerOrderModel>(value, tree);
    check<AadeInfoModel>(value, tree);
    check<PastReceiptModel>(value, tree);
    check<ReceiptDetailsModel>(value, tree);
    check<RevenueByUserModel>(value, tree);
    check<PaymentResponseModel>(value, tree);
    check<ReceiptModel>(value, tree);
    check<CardPaymentResponseModel>(value, tree);
    check<PartialPaymentResponseModel>(value, tree);
    check<PosModel>(value, tree);
    check<DiscountModel>(value, tree);
    check<DiscountTypeModel>(value, tree);
    // The foundation's records.
    check<TextModel>(value, tree);
    check<LanguageTextModel>(value, tree);
    check<InitialDataModel>(value, tree);
    check<BranchSettingsModel>(value, tree);
    check<KeyValueTextModel>(value, tree);
    check<OrderOriginsModel>(value, tree);
    check<OrderTypesModel>(value, tree);
    check<PlateOrdersModel>(value, tree);
    check<PaymentTypeModel>(value, tree);
    check<UserSettingsModel>(value, tree);
    check<UserModel>(value, tree);
    check<AccessRightsModel>(value, tree);
    check<CapabilitiesModel>(value, tree);
    check<AppSettingsModel>(value, tree);
    check<PreferencesModel>(value, tree);
    // Answers that are lists.
    checkList<TableCategoryModel>(value, tree);
    checkList<ProductCategoryModel>(value, tree);
    checkList<PastReceiptModel>(value, tree);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const auto document = json::Document::parse(bytes);
    const auto tree = json::parse(bytes);
    if (!document)
        return 0;
    // One pool for every read of this input, as texts repeat across the records read from it.
    json::TextPool texts;
    const json::DomValue root = document->root(texts);
    // The tree built from the parsed answer must be the tree nlohmann parses, where nlohmann
    // parses it the same way (the parsers differ only on numbers past 64 bits and on -0).
    const Json converted = root.toJson();
    const Json *same = tree && *tree == converted && json::dump(*tree) == json::dump(converted) ? &*tree : nullptr;
    checkAll(root, same);
    // Reach nested shapes directly too: each element of a list, each value of an object.
    const auto inner = [&](json::DomValue value, const Json *innerTree) {
        checkAll(value, innerTree);
        return true;
    };
    if (root.isArray()) {
        std::size_t i = 0;
        root.forEachElement([&](json::DomValue element) { return inner(element, same ? &(*same)[i++] : nullptr); });
    } else if (root.isObject()) {
        // A key given twice counts by its last value, as the tree keeps it.
        root.forEachMember([&](std::string_view key, json::DomValue value) {
            const Json *innerTree = nullptr;
            if (same) {
                const auto it = same->find(std::string(key));
                innerTree = it != same->end() && it.value() == value.toJson() ? &it.value() : nullptr;
            }
            return inner(value, innerTree);
        });
    }
    return 0;
}
