/*
 * Writes a notice as JSON, its duration as a number.
 */
#include "core/models/app/snack_message_model.h"

#include "core/helpers/json.h"

Json SnackMessageModel::toJson() const
{
    return Json{{"message", message.toStdString()}, {"type", type.toStdString()}, {"duration", duration}};
}
