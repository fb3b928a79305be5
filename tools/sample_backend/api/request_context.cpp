/*
 * Gives endpoints the body or user they need, or throws the error that dispatch turns into a
 * reply.
 */
#include "api/request_context.h"

#include "api/api_error.h"

const Json &RequestContext::bodyObject() const
{
    // An empty request body leaves this null, which fails here too.
    if (!body.is_object())
        throw api_error::badRequest(QStringLiteral("ExpectedObject"));
    return body;
}

const Json &RequestContext::bodyArray() const
{
    if (!body.is_array())
        throw api_error::badRequest(QStringLiteral("ExpectedArray"));
    return body;
}

const User &RequestContext::actingUser() const
{
    if (!user)
        throw ApiError(401, QStringLiteral("Unauthorized"));
    return *user;
}
