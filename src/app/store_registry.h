#pragma once
// The composition root of the stores: builds the open table's session and the nine stores once,
// in the order start-up needs them, hands them to the Locator, and connects what the shared layer
// learns from them (the request function's session and failure reports, the router's login check,
// the theme's flag) and what one store learns of another's change.

namespace StoreRegistry {

// Builds and connects every store (once); later calls do nothing.
void setup();

// Tests only: drops every store and builds fresh ones.
void resetForTesting();

} // namespace StoreRegistry
