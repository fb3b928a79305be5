#pragma once
#include <QCoroTask>
#include <QString>

// Checks back-end addresses before one is stored.
class AuthService {
public:
    // A plain GET of `url` + "/health": true when it answers 200 with a JSON object holding a
    // non-null "Pellory_V3_Version" (the address is then also written to the secure store).
    // Never fails: every problem, a time-out of 60 s included, gives false.
    QCoro::Task<bool> checkHealth(QString url) const;
};
