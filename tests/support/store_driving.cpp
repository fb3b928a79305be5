#include "support/store_driving.h"

#include "core/network/network_access.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTest>

namespace store_driving {

bool quiesceNetwork()
{
    // A reply that ends may start the next request of a chain: look again after a pause.
    for (int round = 0; round < 3; ++round) {
        if (!QTest::qWaitFor([] { return network_access::shared().findChildren<QNetworkReply *>().isEmpty(); }, 15000))
            return false;
        QTest::qWait(20);
    }
    return true;
}

} // namespace store_driving
