/*
 * Fills the platform's memory and system records from the host and works out the machine's and the
 * user's names. Memory figures come from text under procDir, read whole through readToEnd and
 * picked out line by line with field. Processor figures come partly from a record computed once
 * and partly from the process's affinity, asked anew at each call. The two fill functions return
 * no status: a source that cannot be read leads to zeros or a fallback.
 */
#include "SystemFacts.h"

#include <QFile>
#include <QSysInfo>

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#endif

#include <cerrno>
#include <optional>
#include <vector>

#include <fcntl.h>
#include <pwd.h>
#include <sched.h>
#include <unistd.h>

namespace host {

using namespace platform;

namespace {

// A small file of /proc, read whole; empty when it cannot be read.
QByteArray readAll(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return {};
    const QByteArray text = readToEnd(fd);
    ::close(fd);
    return text;
}

// The value of a "Name:  value kB" line, in bytes; nothing when no line
// has that name.
std::optional<std::uint64_t> field(QByteArrayView text, QByteArrayView name) {
    // A match counts only at the start of a line and right before a colon, so "Cached" passes over
    // "SwapCached:" and the search goes on. A name followed by no digits gives 0.
    for (qsizetype at = 0; (at = text.indexOf(name, at)) >= 0; at += name.size()) {
        qsizetype i = at + name.size();
        if ((at > 0 && text[at - 1] != '\n') || i >= text.size() || text[i] != ':') continue;
        for (++i; i < text.size() && (text[i] == ' ' || text[i] == '\t'); ++i) {
        }
        std::uint64_t n = 0;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) n = n * 10 + std::uint64_t(text[i] - '0');
        return text.sliced(i).startsWith(" kB") ? n * 1024 : n;
    }
    return std::nullopt;
}

// What does not change while the program runs.
struct FixedFacts {
    // These values stay where no processor branch in fixedFacts sets them; the ARM branches set
    // the architecture alone.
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
    // The extended model bits go above the basic four: a signature of 0x906EA gives family 6,
    // model 0x9E and stepping 0xA, so level 6 and revision 0x9E0A.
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

QByteArray readToEnd(int fd) {
    QByteArray text;
    char chunk[8192];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        // A signal may interrupt a read before any byte arrives, so that read is repeated. Another
        // error ends the loop like the end of the file, and the bytes read so far are returned.
        // The descriptor stays open for the caller to close.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        text.append(chunk, n);
    }
    return text;
}

void fillMemoryStatus(const QString& procDir, MEMORYSTATUS& status) {
    const QByteArray m = readAll(procDir + QStringLiteral("/meminfo"));
    auto value = [&m](const char* name) { return field(m, name).value_or(0); };
    const std::uint64_t total = value("MemTotal");
    // Kept optional so that a missing line, which needs the estimate below, differs from a
    // reported 0.
    const std::optional<std::uint64_t> available = field(m, "MemAvailable");
    std::uint64_t avail = available ? *available : value("MemFree") + value("Buffers") + value("Cached");
    // The estimate may exceed the total, and the unsigned total - avail below would then wrap.
    // With 8000 in total and 2000 available the load is 75.
    avail = std::min(avail, total);
    status.dwTotalPhys = total;
    status.dwAvailPhys = avail;
    status.dwMemoryLoad = total ? static_cast<DWORD>((total - avail) * 100 / total) : 0;
    status.dwTotalPageFile = total + value("SwapTotal");
    status.dwAvailPageFile = avail + value("SwapFree");

    // The address space a program may use, less what this one has taken;
    // statm's first figure is VmSize in pages, and far cheaper than status.
    const std::uint64_t space = sizeof(void*) == 8 ? 0x7FFFFFFE0000ull : 0x7FFE0000ull;
    const QByteArray statm = readAll(procDir + QStringLiteral("/self/statm"));
    // A figure of 2500 with pages of 4096 bytes makes 10,240,000 bytes; an empty text counts as 0.
    const std::uint64_t used = statm.left(statm.indexOf(' ')).toULongLong() * std::uint64_t(::sysconf(_SC_PAGESIZE));
    status.dwTotalVirtual = space;
    status.dwAvailVirtual = used < space ? space - used : 0;
}

void fillSystemInfo(SYSTEM_INFO& info) {
    // Computed at the first call and kept; the affinity below can change while the program runs,
    // so it is not kept.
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
        // Shifting a 64-bit value by 64 is undefined, hence the separate case; 4 processors give
        // the mask 0xF.
        info.dwActiveProcessorMask = info.dwNumberOfProcessors >= 64 ? ~0ull : (1ull << info.dwNumberOfProcessors) - 1;
    }
}

QString computerName(const QString& hostName) {
    QString name = hostName.isEmpty() ? QSysInfo::machineHostName() : hostName;
    // The domain is cut before the length, so "build-box.example.org" becomes "BUILD-BOX".
    name = name.section(u'.', 0, 0).toUpper();
    return name.left(15);
}

std::optional<Account> account() {
    const long hint = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(hint > 0 ? std::size_t(hint) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    int rc = 0;
    // ERANGE means the entry's strings did not fit, so the buffer doubles until they do. An
    // account without an entry is no error: rc is 0 and found stays null.
    while ((rc = ::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found)) == ERANGE)
        buffer.resize(buffer.size() * 2);
    if (rc != 0 || !found) return std::nullopt;
    // The entry's strings lie in buffer, which ends with this function, so they are copied into
    // the result here.
    return Account{QString::fromLocal8Bit(found->pw_name), QFile::decodeName(found->pw_dir)};
}

QString userName() {
    if (const auto a = account(); a && !a->name.isEmpty()) return a->name;
    return qEnvironmentVariable("USER");
}

}  // namespace host
