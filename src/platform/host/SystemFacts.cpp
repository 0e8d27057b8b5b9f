#include "SystemFacts.h"

#include <QFile>
#include <QHash>
#include <QSysInfo>

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#endif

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

// What does not change while the program runs.
struct FixedFacts {
    std::uint16_t architecture = 0xFFFF;
    DWORD type = 0;
    std::uint16_t level = 0, revision = 0;
    DWORD pageSize = 4096;
};

FixedFacts fixedFacts() {
    FixedFacts f;
    f.pageSize = static_cast<DWORD>(::sysconf(_SC_PAGESIZE));
#if defined(__x86_64__) || defined(__i386__)
    // An x86 processor as the platform's 32-bit versions describe it:
    // Pentium class, with family, model and stepping counted as the kernel
    // counts them, from the processor itself rather than from /proc.
    f.architecture = 0;
    f.type = 586;
    unsigned a = 0, b = 0, c = 0, d = 0;
    if (__get_cpuid(1, &a, &b, &c, &d)) {
        unsigned family = (a >> 8) & 0xF, model = (a >> 4) & 0xF;
        if (family == 0xF) family += (a >> 20) & 0xFF;
        if (family >= 6) model += ((a >> 16) & 0xF) << 4;
        f.level = static_cast<std::uint16_t>(family);
        f.revision = static_cast<std::uint16_t>((model << 8) | (a & 0xF));
    }
#elif defined(__aarch64__)
    f.architecture = 12;
#elif defined(__arm__)
    f.architecture = 5;
#endif
    return f;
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

void fillSystemInfo(SYSTEM_INFO& info) {
    static const FixedFacts fixed = fixedFacts();
    info.wProcessorArchitecture = fixed.architecture;
    info.dwProcessorType = fixed.type;
    info.wProcessorLevel = fixed.level;
    info.wProcessorRevision = fixed.revision;
    info.dwPageSize = fixed.pageSize;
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
