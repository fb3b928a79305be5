#pragma once
// Where the process's resident memory lies, for telling apart what a load keeps: the main heap,
// the other anonymous mappings (other threads' malloc arenas, large allocations, the QML engine's
// own heap), and mapped files; with the allocator's own count of what is in use and what is free.
#include <QByteArray>
#include <QFile>

#include <malloc.h>

#include <cstdio>
#include <map>
#include <string>

struct MemoryDetail {
    long heapKb = 0;       // [heap]: the main arena
    long anonymousKb = 0;  // other anonymous mappings
    long fileKb = 0;       // mapped files and everything else
    std::map<unsigned long, long> anonymousByStart;  // kB resident per anonymous mapping
    std::size_t inUse = 0, freeInArenas = 0, mapped = 0;  // bytes, as malloc counts them
};

inline MemoryDetail memoryDetail()
{
    MemoryDetail detail;
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly))
        return detail;
    enum class Kind { heap, anonymous, file } kind = Kind::file;
    unsigned long start = 0;
    for (const QByteArray &line : smaps.readAll().split('\n')) {
        if (line.isEmpty())
            continue;
        const bool header = line.at(0) != ' ' && line.contains('-') && !line.endsWith("kB") && !line.startsWith("VmFlags");
        if (header) {
            const QList<QByteArray> fields = line.simplified().split(' ');
            start = fields.front().split('-').front().toULong(nullptr, 16);
            const QByteArray path = fields.size() > 5 ? fields[5] : QByteArray();
            kind = path == "[heap]" ? Kind::heap : path.isEmpty() ? Kind::anonymous : Kind::file;
            continue;
        }
        if (!line.startsWith("Rss:"))
            continue;
        const long kb = line.mid(4).trimmed().split(' ').front().toLong();
        switch (kind) {
        case Kind::heap: detail.heapKb += kb; break;
        case Kind::anonymous:
            detail.anonymousKb += kb;
            detail.anonymousByStart[start] += kb;
            break;
        case Kind::file: detail.fileKb += kb; break;
        }
    }
    const struct mallinfo2 info = mallinfo2();
    detail.inUse = info.uordblks + info.hblkhd;
    detail.freeInArenas = info.fordblks;
    detail.mapped = info.hblkhd;
    return detail;
}

// One line of how `now` differs from `before`, in MB, and the anonymous mappings that grew most.
inline void printMemoryDetail(const char *label, const MemoryDetail &before, const MemoryDetail &now)
{
    const auto mb = [](long kb) { return double(kb) / 1024.0; };
    const auto mbBytes = [](std::size_t bytes) { return double(bytes) / 1048576.0; };
    std::fprintf(stderr, "[memory %s] heap %+.1f, other anonymous %+.1f, files %+.1f MB; malloc in use %.1f (mmapped %.1f), free in arenas %.1f MB\n",
                 label, mb(now.heapKb - before.heapKb), mb(now.anonymousKb - before.anonymousKb), mb(now.fileKb - before.fileKb),
                 mbBytes(now.inUse), mbBytes(now.mapped), mbBytes(now.freeInArenas));
    std::multimap<long, unsigned long, std::greater<>> grown;
    for (const auto &[start, kb] : now.anonymousByStart) {
        const auto was = before.anonymousByStart.find(start);
        const long delta = kb - (was == before.anonymousByStart.end() ? 0 : was->second);
        if (delta > 2048)
            grown.emplace(delta, start);
    }
    int shown = 0;
    for (const auto &[delta, start] : grown) {
        if (++shown > 8)
            break;
        std::fprintf(stderr, "    %lx %+.1f MB\n", start, mb(delta));
    }
}
