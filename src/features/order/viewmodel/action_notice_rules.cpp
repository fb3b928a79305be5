/*
 * Wraps a text as a four-second error notice and hands the current language's action error to the
 * app store for display.
 */
#include "features/order/viewmodel/action_notice_rules.h"

#include "core/init/di/locator.h"
#include "core/localization/lang.h"
#include "features/app/viewmodel/app_store.h"

SnackMessageModel action_notices::error(const QString &message) { return SnackMessageModel{message, QStringLiteral("error"), 4000}; }

void action_notices::showActionError() { Locator::get<AppViewModel>().setSnackMessage(error(Lang::current().error_action())); }
