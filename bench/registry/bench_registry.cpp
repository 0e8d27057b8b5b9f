// Generates a registry export of 200,000 keys (about 30 MB) in a temporary
// folder, as REGEDIT4 in Windows-1252 and as Version 5.00 in UTF-16LE, and
// measures, each in a fresh process:
//   - reading the file and parsing it once, against reading it and
//     splitting it into lines (the median of several runs of each);
//   - the peak memory of reading and parsing it, against the file's size;
//   - one key open on the unchanged file, through the host stand-in.
//
//   bench_registry [--keys N] [--runs N]
//   bench_registry --measure FILE RUNS   (the child's part)
#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/host/HostPlatform.h"
#include "platform/host/RegistryFile.h"

namespace {

using Steady = std::chrono::steady_clock;

double msSince(Steady::time_point start) {
    return std::chrono::duration<double, std::milli>(Steady::now() - start).count();
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// A kilobyte figure of /proc/self/status.
long status(const char* field) {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    // Drops the field name from a line such as "VmRSS:   51200 kB", trims the padding and takes
    // the first word, giving 51200.
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(field)) return line.mid(int(std::strlen(field))).trimmed().split(' ').value(0).toLong();
    // -1 stands for both an unreadable file and a field that is not there.
    return -1;
}

QByteArray readFile(const QString& path) {
    QFile f(path);
    // A file that cannot be opened gives the same empty array as an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The key the key opens ask for, near the end of the file.
std::string lastKey(int keys) {
    // Must use the same arithmetic as generate, or the key opens would ask for a key the file
    // lacks. With 200000 keys, k is 199999, so the vendor is 99, the product 1999 % 20 = 19, and
    // the key SOFTWARE\Vendor099\Product19\Part199999.
    const int k = keys - 1;
    char buffer[160];
    std::snprintf(buffer, sizeof buffer, "SOFTWARE\\Vendor%03d\\Product%02d\\Part%06d", k / 2000,
                  k / 100 % 20, k);
    return buffer;
}

// The content depends on the key count alone, so two runs with the same count measure identical
// files.
QByteArray generate(int keys) {
    QByteArray out = "REGEDIT4\r\n\r\n";
    out.reserve(qsizetype(keys) * 160);
    char line[512];
    for (int k = 0; k < keys; ++k) {
        // A product holds 100 parts and a vendor 20 products, so the vendor number moves on every
        // 2000 keys.
        const int vendor = k / 2000, product = k / 100 % 20;
        // The literal is split after \xE8 because the c and e that follow are hex digits too and
        // would be read as part of the escape. The four backslashes in the path become two in the
        // file, the escaped form of one backslash inside a quoted value.
        std::snprintf(line, sizeof line,
                      "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Vendor%03d\\Product%02d\\Part%06d]\r\n"
                      "@=\"Pi\xE8" "ce %d\"\r\n"
                      "\"Path\"=\"C:\\\\Program Files\\\\V%03d\\\\P%06d.dll\"\r\n"
                      "\"Flags\"=dword:%08x\r\n",
                      vendor, product, k, k, vendor, k, unsigned(k) * 2654435761u);
        out += line;
        if (k % 4 == 0) out += "\"Data\"=hex:01,23,45,67,89,ab,cd,ef\r\n";
        out += "\r\n";
    }
    return out;
}

// Latin-1 decoding is enough here: the one non-ASCII byte generate writes, E8, is the same
// character in Latin-1 and Windows-1252. The first header is cut off and replaced, while the line
// breaks after it stay.
QByteArray asVersion5(const QByteArray& regedit4) {
    const QString text = QStringLiteral("Windows Registry Editor Version 5.00") +
                         QString::fromLatin1(regedit4.mid(int(std::strlen("REGEDIT4"))));
    QByteArray out("\xFF\xFE");
    // utf16() gives units in the machine's own byte order, which matches the FF FE mark on a
    // little-endian machine. The length is doubled because append counts bytes.
    out.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    return out;
}

int measure(const QString& path, int runs) {
    const qint64 size = QFileInfo(path).size();
    // Memory first, while the process has touched nothing else.
    const long before = status("VmRSS:");
    qsizetype held = 0;
    {
        // The cache lives only in this block, so its memory is released before the timed runs
        // begin.
        host::RegistryCache cache(path, 0);
        held = cache.current().bytesHeld();
        // VmHWM is the highest resident size the process ever had and does not fall when memory is
        // freed. It therefore still shows the parse's peak here, and this step has to come before
        // the timed runs.
        const long peak = status("VmHWM:");
        std::printf("  peak memory of reading and parsing: %.1f MB over the %.1f MB before, %.2fx the file's %.1f MB;"
                    " held after: %.1f MB (%.2fx)\n",
                    (peak - before) / 1024.0, before / 1024.0, (peak - before) * 1024.0 / double(size),
                    size / 1e6, held / 1e6, double(held) / double(size));
    }

    const bool utf16 = readFile(path).startsWith("\xFF\xFE");
    std::vector<double> split, parse;
    qsizetype lines = 0;
    for (int i = 0; i < runs; ++i) {
        auto start = Steady::now();
        const QByteArray bytes = readFile(path);
        if (utf16) {
            // Skips the two bytes of the mark and counts in 16-bit units, as fromUtf16 expects.
            const QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData() + 2),
                                                    (bytes.size() - 2) / 2);
            lines = text.split(u'\n').size();
        } else {
            lines = bytes.split('\n').size();
        }
        split.push_back(msSince(start));

        start = Steady::now();
        // The file is read again inside the timed span, so both medians include one read and their
        // ratio compares parsing with splitting on equal terms.
        const host::RegistryFile reg = host::RegistryFile::parse(readFile(path));
        parse.push_back(msSince(start));
        // Each parse must hold as many bytes as the first one did; a difference ends the child
        // with 1, which stops the whole benchmark.
        if (reg.bytesHeld() != held) return 1;
    }
    const double s = median(split), p = median(parse);
    std::printf("  read and split into %lld lines: median %.1f ms; read and parse: median %.1f ms (%d runs);"
                " ratio %.2f\n",
                static_cast<long long>(lines), s, p, runs, p / s);
    return 0;
}

int keyOpens(const QString& folder, int keys) {
    // Until the file's last change is old enough, each open reads it again.
    struct stat st;
    if (::stat(QFile::encodeName(folder + "/system.reg").constData(), &st) != 0) return 1;
    timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    // Waits until the file's change time is RecentNs plus 0.1 s in the past. For a file changed
    // 0.5 s ago that is RecentNs less 0.4 s; for an old enough file the result is negative and
    // there is no sleep. The wall clock is used because file times are on it.
    const double wait = double(st.st_ctim.tv_sec - now.tv_sec) + (st.st_ctim.tv_nsec - now.tv_nsec) / 1e9 +
                        host::RegistryCache::RecentNs / 1e9 + 0.1;
    if (wait > 0) usleep(useconds_t(wait * 1e6));

    host::HostSetup setup;
    setup.prefix = folder;
    host::HostPlatform platform(setup);
    const std::string key = lastKey(keys);
    platform::HKEY h = 0;
    auto start = Steady::now();
    if (platform.RegOpenKeyExA(platform::HKEY_LOCAL_MACHINE, key, 0, 0x2003F, h) != platform::ERROR_SUCCESS) return 1;
    const double first = msSince(start);
    platform.RegCloseKey(h);
    std::vector<double> opens;
    // The odd count gives the median a true middle sample. Closing the key stays outside the timed
    // span.
    for (int i = 0; i < 1001; ++i) {
        start = Steady::now();
        platform.RegOpenKeyExA(platform::HKEY_LOCAL_MACHINE, key, 0, 0x2003F, h);
        opens.push_back(msSince(start) * 1000.0);
        platform.RegCloseKey(h);
    }
    std::printf("  key open: the first (with the parse) %.1f ms; then on the unchanged file median %.2f us\n", first,
                median(opens));
    return 0;
}

int number(int argc, char** argv, const char* option, int fallback) {
    // Stops one short of the end, so an option given last without a value falls back to the
    // default. Values below 1 and text that is no number become 1, which keeps the run count from
    // leaving median an empty list.
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], option) == 0) return std::max(1, std::atoi(argv[i + 1]));
    return fallback;
}

int child(const char* self, const std::vector<std::string>& args) {
    // Pushes out the parent's heading first, so it appears above the lines the child prints to the
    // same stdout.
    std::fflush(stdout);
    const pid_t pid = fork();
    if (pid == 0) {
        std::vector<char*> argv{const_cast<char*>(self)};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(self, argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // A child ended by a signal counts as failed, like one that returned non-zero or could not be
    // executed (127).
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "--measure") == 0) return measure(QString::fromLocal8Bit(argv[2]), std::atoi(argv[3]));
    if (argc == 4 && std::strcmp(argv[1], "--open") == 0) return keyOpens(QString::fromLocal8Bit(argv[2]), std::atoi(argv[3]));
    const int keys = number(argc, argv, "--keys", 200000);
    const int runs = number(argc, argv, "--runs", 5);

    QTemporaryDir dir;
    const QByteArray regedit4 = generate(keys);
    const QByteArray version5 = asVersion5(regedit4);
    struct Form {
        const char* title;
        QString folder;
        // Refers to the arrays above instead of copying them; they outlive forms.
        const QByteArray& bytes;
    } forms[] = {{"REGEDIT4, Windows-1252", dir.filePath("regedit4"), regedit4},
                 {"Version 5.00, UTF-16LE", dir.filePath("version5"), version5}};
    // Both files are written before either is measured, so the second one ages while the first is
    // being worked on.
    for (const Form& form : forms) {
        QDir().mkpath(form.folder);
        QFile f(form.folder + "/system.reg");
        if (!f.open(QIODevice::WriteOnly) || f.write(form.bytes) != form.bytes.size()) return 1;
    }
    for (const Form& form : forms) {
        std::printf("== %s: %d keys, %.1f MB\n", form.title, keys, form.bytes.size() / 1e6);
        const std::string file = QFile::encodeName(form.folder + "/system.reg").toStdString();
        // Memory and key opens get a process each, since a peak left by one measurement would
        // otherwise show up in the next.
        if (child(argv[0], {"--measure", file, std::to_string(runs)}) != 0) return 1;
        if (child(argv[0], {"--open", QFile::encodeName(form.folder).toStdString(), std::to_string(keys)}) != 0)
            return 1;
    }
    return 0;
}
