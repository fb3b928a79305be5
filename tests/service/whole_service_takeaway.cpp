// Step 6: a takeaway order on hold.
#include "whole_service.h"

#include <QQuickItem>
#include <QQuickWindow>

using namespace held;

// Step 6: a takeaway order held under a call name, resumed, paid by T-1003 confirmed by hand.
void WholeService::step6_takeawayOnHold()
{
    QSKIP("not played yet");
}

// The fault run of this part of the service.
void WholeService::faults_takeaway()
{
    QSKIP("not played yet");
}
