#pragma once
// The demo back end (the sample back end started by scripts/run) serves HTTPS with a certificate
// for localhost signed by a small authority that the build makes. The client trusts that authority
// for requests to the demo address (PELLORY_DEMO_API_URL) and for no other origin; verification
// itself stays on.
#include <QString>

class QNetworkRequest;
class QUrl;

namespace demo_certificate {

// Adds the demo authority to the request's trusted certificates when the request goes to the
// demo origin (scheme, host and port); leaves every other request as it is.
void applyTo(QNetworkRequest &request);

bool isDemoOrigin(const QUrl &url);

// The demo address is PELLORY_DEMO_API_URL; tests point it at a sample back end on a free port.
void setDemoAddress(const QString &address);
// The demo address in force, which the address forms offer.
QString address();

} // namespace demo_certificate
