/*
 * Keeps one copy of the session's branch data and looks course names up in it. initialData() fills
 * the copy on the first read that finds data; after that, changes in the session no longer reach
 * it.
 */
#include "core/helpers/settings.h"

#include "core/network/api_context.h"

namespace settings {

namespace {
std::optional<InitialDataModel> &snapshot()
{
    static std::optional<InitialDataModel> data;
    return data;
}
} // namespace

const std::optional<InitialDataModel> &initialData()
{
    auto &data = snapshot();
    if (!data) {
        const ApiSession *session = api_context::session();
        if (const InitialDataModel *current = session ? session->sessionInitialData() : nullptr)
            data = *current;
    }
    return data;
}

QString plateOrder(int plateOrder)
{
    const auto &data = initialData();
    if (data && data->plateOrders) {
        for (const auto &course : *data->plateOrders) {
            if (course.value != plateOrder)
                continue;
            if (course.text && !course.text->empty())
                return course.text->front().text.value_or(QString());
            // Only the first course with the number counts, so a later one with the same number is
            // not searched for a name.
            break;  // the course has no name: show its number
        }
    }
    return QString::number(plateOrder);
}

void resetForTesting()
{
    snapshot().reset();
}

} // namespace settings
