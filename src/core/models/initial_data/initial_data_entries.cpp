/*
 * Defines the JSON keys of the entries in the initial-data lists. The five tables differ in their
 * identifying fields but share one pattern: "Text" is a list of texts by language and is marked
 * whenSet(), so an entry holding none is written without that key.
 */
#include "core/models/initial_data/initial_data_entries.h"

const auto &KeyValueTextModel::fields()
{
    using namespace record;
    using M = KeyValueTextModel;
    static const auto table = std::tuple{
        field(&M::key, "Key"),
        field(&M::value, "Value"),
        field(&M::text, "Text").whenSet(),
    };
    return table;
}
PELLORY_RECORD_JSON(KeyValueTextModel)

const auto &OrderOriginsModel::fields()
{
    using namespace record;
    using M = OrderOriginsModel;
    static const auto table = std::tuple{
        field(&M::key, "Key"),
        field(&M::value, "Value"),
        field(&M::isDefault, "IsDefault"),
        field(&M::defaultOrderTypeId, "DefaultOrderTypeId"),
        field(&M::text, "Text").whenSet(),
    };
    return table;
}
PELLORY_RECORD_JSON(OrderOriginsModel)

const auto &OrderTypesModel::fields()
{
    using namespace record;
    using M = OrderTypesModel;
    // The default payment type is marked whenSet() here, while the default order type of an origin
    // or a payment type is not. Keep that difference in mind before copying a line from one table
    // to another.
    static const auto table = std::tuple{
        field(&M::id, "Id"),
        field(&M::value, "Value"),
        field(&M::defaultPaymentTypeId, "DefaultPaymentTypeId").whenSet(),
        field(&M::text, "Text").whenSet(),
    };
    return table;
}
PELLORY_RECORD_JSON(OrderTypesModel)

const auto &PlateOrdersModel::fields()
{
    using namespace record;
    using M = PlateOrdersModel;
    // Has neither key nor id: "Value" alone identifies a course.
    static const auto table = std::tuple{
        field(&M::value, "Value"),
        field(&M::text, "Text").whenSet(),
        field(&M::sortOrder, "SortOrder"),
    };
    return table;
}
PELLORY_RECORD_JSON(PlateOrdersModel)

const auto &PaymentTypeModel::fields()
{
    using namespace record;
    using M = PaymentTypeModel;
    // isCreditCard and allowChange are plain bools, so unlike isDefault they cannot hold none.
    static const auto table = std::tuple{
        field(&M::id, "Id"),
        field(&M::key, "Key"),
        field(&M::value, "Value"),
        field(&M::text, "Text").whenSet(),
        field(&M::isDefault, "IsDefault"),
        field(&M::sortOrder, "SortOrder"),
        field(&M::defaultOrderTypeId, "DefaultOrderTypeId"),
        field(&M::isCreditCard, "IsCreditCard"),
        field(&M::allowChange, "AllowChange"),
    };
    return table;
}
PELLORY_RECORD_JSON(PaymentTypeModel)
