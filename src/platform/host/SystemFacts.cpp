#include "SystemFacts.h"

#include <QFile>
#include <QHash>
#include <QSysInfo>

#include <pwd.h>
#include <sched.h>
#include <unistd.h>

namespace host {

using namespace platform;

namespace {

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// "Name:  value kB" lines, values in bytes.
QHash<QByteArray, std::uint64_t> meminfo(const QString& procDir) {
    QHash<QByteArray, std::uint64_t> out;
    for (const QByteArray& line : readAll(procDir + QStringLiteral("/meminfo")).split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon < 0) continue;
        const QList<QByteArray> value = line.mid(colon + 1).simplified().split(' ');
        const std::uint64_t n = value.value(0).toULongLong();
        out.insert(line.left(colon), value.value(1) == "kB" ? n * 1024 : n);
    }
    return out;
}

// The first processor's "key : value" lines of cpuinfo.
QHash<QByteArray, QByteArray> firstCpu(const QString& procDir) {
    QHash<QByteArray, QByteArray> out;
    for (const QByteArray& line : readAll(procDir + QStringLiteral("/cpuinfo")).split('\n')) {
        if (line.trimmed().isEmpty()) {
            if (!out.isEmpty()) break;
            continue;
        }
        const qsizetype colon = line.indexOf(':');
        if (colon > 0) out.insert(line.left(colon).trimmed(), line.mid(colon + 1).trimmed());
    }
    return out;
}

}  // namespace

void fillMemoryStatus(const QString& procDir, MEMORYSTATUS& status) {
    const auto m = meminfo(procDir);
    const std::uint64_t total = m.value("MemTotal");
    std::uint64_t avail = m.value("MemAvailable");
    if (!m.contains("MemAvailable")) avail = m.value("MemFree") + m.value("Buffers") + m.value("Cached");
    avail = std::min(avail, total);
    status.dwTotalPhys = total;
    status.dwAvailPhys = avail;
    status.dwMemoryLoad = total ? static_cast<DWORD>((total - avail) * 100 / total) : 0;
    status.dwTotalPageFile = total + m.value("SwapTotal");
    status.dwAvailPageFile = avail + m.value("SwapFree");

    // The address space a program may use, less what this one has taken.
    const std::uint64_t space = sizeof(void*) == 8 ? 0x7FFFFFFE0000ull : 0x7FFE0000ull;
    std::uint64_t used = 0;
    for (const QByteArray& line : readAll(procDir + QStringLiteral("/self/status")).split('\n'))
        if (line.startsWith("VmSize:")) used = line.mid(7).simplified().split(' ').value(0).toULongLong() * 1024;
    status.dwTotalVirtual = space;
    status.dwAvailVirtual = used < space ? space - used : 0;
}

void fillSystemInfo(const QString& procDir, SYSTEM_INFO& info) {
    const QString arch = QSysInfo::currentCpuArchitecture();
    const auto cpu = firstCpu(procDir);
    if (arch == u"x86_64" || arch == u"i386") {
        // An x86 processor as the platform's 32-bit versions describe it:
        // Pentium class, with its family, model and stepping.
        info.wProcessorArchitecture = 0;
        info.dwProcessorType = 586;
        info.wProcessorLevel = static_cast<std::uint16_t>(cpu.value("cpu family").toUInt());
        info.wProcessorRevision =
            static_cast<std::uint16_t>((cpu.value("model").toUInt() << 8) | (cpu.value("stepping").toUInt() & 0xFF));
    } else {
        info.wProcessorArchitecture = arch == u"arm64" ? 12 : arch == u"arm" ? 5 : 0xFFFF;
        info.dwProcessorType = 0;
    }
    info.dwPageSize = static_cast<DWORD>(::sysconf(_SC_PAGESIZE));
    info.lpMinimumApplicationAddress = 0x10000;
    info.lpMaximumApplicationAddress = sizeof(void*) == 8 ? 0x7FFFFFFEFFFFull : 0x7FFEFFFFull;
    info.dwAllocationGranularity = 0x10000;

    cpu_set_t set;
    CPU_ZERO(&set);
    if (::sched_getaffinity(0, sizeof set, &set) == 0) {
        info.dwNumberOfProcessors = static_cast<DWORD>(CPU_COUNT(&set));
        for (int i = 0; i < 64; ++i)
            if (CPU_ISSET(i, &set)) info.dwActiveProcessorMask |= std::uint64_t(1) << i;
    } else {
        info.dwNumberOfProcessors = static_cast<DWORD>(std::max(1L, ::sysconf(_SC_NPROCESSORS_ONLN)));
        info.dwActiveProcessorMask = info.dwNumberOfProcessors >= 64 ? ~0ull : (1ull << info.dwNumberOfProcessors) - 1;
    }
}

QString computerName(const QString& hostName) {
    QString name = hostName.isEmpty() ? QSysInfo::machineHostName() : hostName;
    name = name.section(u'.', 0, 0).toUpper();
    return name.left(15);
}

QString userName() {
    if (const passwd* pw = ::getpwuid(::geteuid()); pw && pw->pw_name && *pw->pw_name)
        return QString::fromLocal8Bit(pw->pw_name);
    return qEnvironmentVariable("USER");
}

}  // namespace host
