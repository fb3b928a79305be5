#include "core/network/client_response_model.h"

const Json &HttpResponse::body() const
{
    if (!m_tree) {
        if (document)
            m_tree = std::make_shared<const Json>(document->root().toJson());
        else if (arrayText)
            m_tree = std::make_shared<const Json>(json::parse(*arrayText).value_or(Json(arrayText->toStdString())));
        else if (text)
            m_tree = std::make_shared<const Json>(*text);
        else
            m_tree = std::make_shared<const Json>(nullptr);
    }
    return *m_tree;
}

const Json &ClientResponseModel::body() const
{
    static const Json none;
    return data ? data->body() : none;
}

const json::Document *ClientResponseModel::document() const
{
    return succeeded() && data ? data->document.get() : nullptr;
}

bool ClientResponseModel::certainlyNotApplied() const
{
    if (succeeded())
        return false;
    if (!statusCode)
        return true;  // no back-end address: nothing was sent
    const int status = *statusCode;
    if (status == 0)
        return error == transport_error::notConnected;
    // 10022: the host name could not be resolved; a 4xx: refused without acting. Any other
    // status (a 5xx, an unexpected 2xx or 3xx) may have left something behind.
    return status == 10022 || (status >= 400 && status < 500);
}
