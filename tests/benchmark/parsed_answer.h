#pragma once
// A back-end answer as the request function hands it to a service: a 200 whose JSON body was
// parsed once. The benchmarks time reading answers from their bytes through it.
#include "core/helpers/json_document.h"
#include "core/network/client_response_model.h"

#include <QByteArray>

inline ClientResponseModel parsedAnswer(const QByteArray &bytes)
{
    ClientResponseModel result;
    result.data.emplace();
    result.data->statusCode = 200;
    result.data->document = json::Document::parse(bytes);
    return result;
}
