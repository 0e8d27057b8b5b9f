// The Start Menu folders window on a large Start Menu: a Programs folder of
// many folders, one of them a group of many sub-folders. Times the window's
// Load and one click on that group against QDir listing the same folders,
// the attributes of a path in capitals against the same path as spelled
// on disk, and the mapping of a path of 1 MiB, and prints the medians and
// their ratios.
//
//   bench_start_menu [--folders N] [--subfolders N] [--runs N] [--attrs N]
#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <thread>
#include <vector>

#include "app/App.h"
#include "platform/host/HostPlatform.h"
#include "tools/frmShortCuts.h"
#include "tools/modShortCuts.h"

namespace {

using Steady = std::chrono::steady_clock;

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The median time of a call in ms; `before` runs untimed ahead of each.
double timed(int runs, const std::function<void()>& call, const std::function<void()>& before = {}) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        if (before) before();
        const auto start = Steady::now();
        call();
        times.push_back(std::chrono::duration<double, std::milli>(Steady::now() - start).count());
    }
    return median(times);
}

int number(int argc, char** argv, const char* option, int fallback) {
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], option) == 0) return std::max(1, std::atoi(argv[i + 1]));
    return fallback;
}

qsizetype listFolders(const QString& folder) {
    return QDir(folder).entryList(QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).size();
}

}  // namespace

int main(int argc, char** argv) {
    const int folders = number(argc, argv, "--folders", 20000);
    const int subfolders = number(argc, argv, "--subfolders", 200);
    const int runs = number(argc, argv, "--runs", 5);

    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTemporaryDir scratch;
    host::HostSetup setup;
    setup.prefix = scratch.filePath(QStringLiteral("prefix"));
    host::HostPlatform platform(setup);
    const QString programs = platform.prefix() + QStringLiteral("/drive_c/WINDOWS/Start Menu/Programs");
    const QString groupName = QStringLiteral("Office Tools");
    const QString group = programs + u'/' + groupName;
    for (int i = 0; i < folders - 1; ++i) QDir().mkdir(programs + QStringLiteral("/Folder %1").arg(i, 5, 10, QChar(u'0')));
    QDir().mkdir(group);
    for (int i = 0; i < subfolders; ++i) QDir().mkdir(group + QStringLiteral("/Tool %1").arg(i, 3, 10, QChar(u'0')));
    // A Start Menu is rarely written to in the seconds before it is read.
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));
    const qsizetype inPrograms = listFolders(programs);
    std::printf("Programs holds %lld folders; the group %s holds %lld\n", static_cast<long long>(inPrograms),
                qPrintable(groupName), static_cast<long long>(listFolders(group)));

    QtMessageBoxes boxes;
    SystemClock clock;
    EventLoopExit exit;
    App app(platform, boxes, clock, exit);
    frmShortCuts window(app);

    const double qdirPrograms = timed(runs, [&] { listFolders(programs); });
    const double qdirGroup = timed(runs, [&] { listFolders(group); });
    const double load = timed(runs, [&] { window.Form_Load(); });
    QString entry = QStringLiteral("  \\") + groupName;
    const QString groupEntry = modShortCuts::ProperCase(entry);
    int row = -1;
    const double click = timed(
        runs, [&] { window.GroupList->setCurrentRow(row); },
        [&] {
            window.Form_Load();
            const auto found = window.GroupList->findItems(groupEntry, Qt::MatchExactly);
            row = found.isEmpty() ? -1 : window.GroupList->row(found.first());
        });
    const qsizetype entries = window.GroupList->count();

    const std::string exact = "C:\\WINDOWS\\Start Menu\\Programs\\Office Tools\\Tool 000";
    const std::string capitals = QString::fromStdString(exact).toUpper().toStdString();
    const int calls = number(argc, argv, "--attrs", 2000);
    const double attrExact = timed(runs, [&] { for (int i = 0; i < calls; ++i) platform.GetAttr(exact); });
    const double attrCapitals = timed(runs, [&] { for (int i = 0; i < calls; ++i) platform.GetAttr(capitals); });

    std::string deep = "C:\\";
    while (deep.size() < (1u << 20)) deep += "a\\";
    const double mapDeep = timed(runs, [&] {
        try {
            platform.GetAttr(deep);
        } catch (const platform::RuntimeError&) {
        }
    });

    std::printf("QDir listing Programs: %.2f ms; the group: %.3f ms\n", qdirPrograms, qdirGroup);
    std::printf("window Load: %.2f ms, ratio to listing Programs %.2f\n", load, load / qdirPrograms);
    std::printf("click on the group (%lld entries after): %.3f ms, ratio to listing the group %.2f\n",
                static_cast<long long>(entries), click, click / qdirGroup);
    std::printf("GetAttr as spelled: %.2f us; in capitals: %.2f us, ratio %.2f\n", attrExact * 1000 / calls,
                attrCapitals * 1000 / calls, attrCapitals / attrExact);
    std::printf("GetAttr of a path of 1 MiB (\"a\\\" again and again): %.1f ms\n", mapDeep);
    std::printf("medians over %d runs\n", runs);
    return 0;
}
