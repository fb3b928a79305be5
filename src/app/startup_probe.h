#pragma once
#include <QElapsedTimer>

class QQmlApplicationEngine;

namespace startup_probe {

// With --startup-probe on the command line: prints "first-frame-ms <n>" (since main began) and
// "first-frame-epoch-us <n>" (the wall clock) to stdout once the first window has drawn its first
// frame, then quits. For start-up measurements only.
bool requested(int argc, char *argv[]);
void arm(QQmlApplicationEngine &engine, const QElapsedTimer &sinceStart);

} // namespace startup_probe
