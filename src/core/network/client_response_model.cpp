#include "core/network/client_response_model.h"

const Json &ClientResponseModel::body() const
{
    static const Json none;
    return data ? data->body : none;
}
