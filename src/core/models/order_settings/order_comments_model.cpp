#include "core/models/order_settings/order_comments_model.h"

namespace {

// The back end clears the comments on null; an empty box means exactly that.
struct EmptyTextAsNull {
    static Json write(const QString &text) { return text.isEmpty() ? Json(nullptr) : record::Codec<QString>::write(text); }
};

} // namespace

const auto &OrderCommentsModel::fields()
{
    using namespace record;
    using M = OrderCommentsModel;
    static const auto table = std::tuple{
        field(&M::tableId, "TableId"),
        field(&M::orderComments, "OrderComments").withCodec<EmptyTextAsNull>(),
        field(&M::orderOrigin, "OrderOrigin"),
    };
    return table;
}
PELLORY_WRITTEN_RECORD_JSON(OrderCommentsModel)
