#pragma once
// How the dispatcher answers one request: a status and a body, possibly late or never.
#include <QByteArray>

#include <optional>

struct BackendReply {
    int status = 200;
    std::optional<QByteArray> body;  // JSON text; nullopt for an empty body
    int delayMs = 0;
    bool silence = false;  // never answer (a back end that hangs)
    bool drop = false;     // close the connection without an answer (a back end that breaks off)
};
