// The fault run: steps 2, 5 and 6 again with the wire failing under them.
#include "whole_service.h"

#include <QQuickItem>
#include <QQuickWindow>

using namespace held;

void WholeService::faults_placeItems()
{
    QSKIP("not played yet");
}

void WholeService::faults_payment()
{
    QSKIP("not played yet");
}

void WholeService::faults_takeaway()
{
    QSKIP("not played yet");
}
