#pragma once
// The process's resident memory as Linux reports it, for the benchmarks' memory figures.
#include <QByteArray>
#include <QFile>

#include <cstring>

// Kilobytes of a "Vm..." line of /proc/self/status ("VmRSS:", "VmHWM:"); -1 without one.
inline long statusKb(const char *name)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(name))
            return line.mid(qsizetype(std::strlen(name))).trimmed().split(' ').front().toLong();
    }
    return -1;
}

// Starts a new peak of the resident set (Linux: "5" into clear_refs).
inline bool resetPeak()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1;
}
