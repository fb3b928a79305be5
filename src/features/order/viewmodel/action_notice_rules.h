#pragma once
// The notices the order page's actions end with when the back end fails them, shared by the
// dine-in order and the takeaway cart so both tell a failure the same way.
#include "core/models/app/snack_message_model.h"

#include <QString>

namespace action_notices {

// `message` as an error notice, shown for four seconds.
SnackMessageModel error(const QString &message);
// Shows the action error ("something went wrong") as that notice.
void showActionError();

} // namespace action_notices
