/*
 * The text comes from the Q_ENUM data through enumTextOf.
 */
#include "core/constants/card_payment_enum.h"

#include "core/constants/enum_text.h"

QString enumText(CardPaymentEnum value) { return enumTextOf(value); }
