/*
 * Keeps the installed session and failure reporter as two bare pointers, null until set; a later
 * set call replaces the earlier pointer.
 */
#include "core/network/api_context.h"

namespace {
ApiSession *currentSession = nullptr;
ApiFailureReporter *currentReporter = nullptr;
} // namespace

namespace api_context {

void setSession(ApiSession *session) { currentSession = session; }
void setFailureReporter(ApiFailureReporter *reporter) { currentReporter = reporter; }

ApiSession *session() { return currentSession; }
ApiFailureReporter *failureReporter() { return currentReporter; }

} // namespace api_context
