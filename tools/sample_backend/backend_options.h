#pragma once
// The command line of pellory-sample-backend.
#include "http/connection_limits.h"

#include <QString>

#include <optional>

class QCoreApplication;

struct BackendOptions {
    quint16 port = 7220;      // HTTP on 127.0.0.1; 0 picks a free port
    quint16 tlsPort = 7221;   // HTTPS on localhost; 0 picks a free port
    bool tls = true;
    bool tlsPortGiven = false;
    QString certificateFile;  // PEM; default: sample_backend_tls/localhost.crt beside the program
    QString keyFile;
    QString seedFile;         // default: the seed built into the program
    bool testControl = false;
    bool listEndpoints = false;
    ConnectionLimits limits;  // time-outs in milliseconds, and the number of open connections
};

namespace backend_options {

// nullopt (after printing why) when the command line is wrong.
std::optional<BackendOptions> parse(const QCoreApplication &app);

} // namespace backend_options
