// Steps 2 and 3: the rounds placed, and the supervisor's permission for a waiter without rights.
#include "whole_service.h"

#include <QQuickItem>
#include <QQuickWindow>

using namespace held;

// Step 2: a free table, 3 persons, a plain product by tap, a configured one and a weighed one;
// PLACE ITEMS.
void WholeService::step2_placeTheFirstRound()
{
    QSKIP("not played yet");
}

// Step 3: two more lines placed; waiter 2222 edits and removes sent lines, the supervisor's
// PIN completes each.
void WholeService::step3_secondRoundAndTheSupervisor()
{
    QSKIP("not played yet");
}

// The fault run of this part of the service.
void WholeService::faults_placeItems()
{
    QSKIP("not played yet");
}
