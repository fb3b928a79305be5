#pragma once
// The endpoints of the back end, one file per area. Each register function adds its routes.
class Router;

namespace endpoints {

void registerSession(Router &router);        // health, PIN login, capabilities, permission, initial data
void registerShift(Router &router);          // deposit, end of shift, fiscal report, revenue by user
void registerTables(Router &router);         // table categories and tables
void registerCatalogue(Router &router);      // catalogue and one product
void registerDineIn(Router &router);         // placing a dine-in order
void registerTakeaway(Router &router);       // on-hold orders, pricing, destroy
void registerOrderSettings(Router &router);  // persons, name, comments, language, cancel, analysis
void registerTableMoves(Router &router);     // move, merge, split
void registerDiscounts(Router &router);
void registerCustomers(Router &router);      // search, save, link, statistics, tax registry
void registerPayments(Router &router);       // dine-in, takeaway and partial payments, terminals
void registerReceipts(Router &router);

inline void registerAll(Router &router)
{
    registerSession(router);
    registerShift(router);
    registerTables(router);
    registerCatalogue(router);
    registerDineIn(router);
    registerTakeaway(router);
    registerOrderSettings(router);
    registerTableMoves(router);
    registerDiscounts(router);
    registerCustomers(router);
    registerPayments(router);
    registerReceipts(router);
}

} // namespace endpoints
