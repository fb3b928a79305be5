#pragma once
// How long and how much one connection may take. The defaults serve the demo; tests pass short
// time-outs on the command line.
#include <QtGlobal>

struct ConnectionLimits {
    int handshakeTimeoutMs = 10'000;  // TLS: from accept to an encrypted connection
    int idleTimeoutMs = 10'000;       // waiting for the first byte of a request, or for a close to finish
    int headerTimeoutMs = 10'000;     // from a request's first byte to the end of its headers
    int bodyTimeoutMs = 30'000;       // from the end of the headers to the end of the body
    int maxConnections = 4000;        // open at once; beyond it the longest idle one is closed
    qint64 maxHeadBytes = 32 * 1024;  // request line and headers
    qint64 maxBodyBytes = 512 * 1024;
};
