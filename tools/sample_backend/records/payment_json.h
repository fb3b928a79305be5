#pragma once
// Card terminals (PosModel) and the state of a card payment (CardPaymentResponseModel).
#include "core/helpers/json.h"
#include "domain/restaurant_state.h"

namespace payment_json {

Json terminal(const Terminal &terminal);
Json cardState(const CardTransaction &transaction);

} // namespace payment_json
