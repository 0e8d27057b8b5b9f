/*
 * Gives tests a private X server with a window manager, and reads window properties and geometry
 * back from it. Session starts Xvfb, waits for its display number, starts openbox there and waits
 * until it answers; any failure stops both and selects Qt's offscreen platform. Make the Session
 * before the QGuiApplication, which reads the environment set here when it is created. The query
 * functions use Qt's own connection, so they need a running application on xcb; an empty
 * skipReason tells that the session started.
 */
#include "X11Session.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QThread>

#include "app/X11Properties.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace x11 {

namespace {

// A busy machine may take its time starting a server.
constexpr int StartSeconds = 20;

// Starts out non-empty, so a failure that sets no text of its own, such as a failed pipe, still
// gives a reason.
QString& reason() {
    static QString r = QStringLiteral("no X server started");
    return r;
}

// Starts a program that dies with this one; its output goes nowhere, as
// does its input, but for one descriptor it may keep.
pid_t spawn(const std::vector<std::string>& args, int keepFd = -1) {
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid != 0) return pid;
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    // The death signal covers only a parent that dies after prctl. If it died between fork and
    // prctl, the child already has another parent and must leave by itself.
    if (getppid() != parent) _exit(127);
    const int null = open("/dev/null", O_RDWR);
    dup2(null, 0);
    dup2(null, 1);
    dup2(null, 2);
    // Drops inherited descriptors, so the child does not hold the parent's pipes or connections
    // open.
    for (int fd = 3; fd < 1024; ++fd)
        if (fd != keepFd) close(fd);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    // Reached only if execvp fails; _exit skips the exit handlers and buffers copied from the
    // parent.
    _exit(127);
}

// The guard matters: after a failed fork pid is -1, and kill(-1) would signal every process it may
// reach. Waiting reaps the child, and resetting pid makes a second stop harmless, as when the
// destructor follows a failed start.
void stop(pid_t& pid) {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    pid = -1;
}

// The display number the server writes once it listens.
int readDisplay(int fd, QDeadlineTimer deadline) {
    std::string text;
    while (!deadline.hasExpired()) {
        pollfd p{fd, POLLIN, 0};
        // Waits at least 1 ms, and a timeout or interrupted poll goes back to the deadline check.
        if (poll(&p, 1, int(qMax<qint64>(1, deadline.remainingTime()))) <= 0) continue;
        char c;
        const ssize_t n = read(fd, &c, 1);
        if (n <= 0) return -1;  // the server ended
        // For the bytes "9", "9" and a newline this returns 99.
        if (c == '\n') return text.empty() ? -1 : std::stoi(text);
        text += c;
    }
    return -1;
}

// Polls the new display until a window manager runs: it names its check
// window on the root as soon as it starts, but handles windows only once it
// has set itself up, so ask it for the frame it would give a window and
// wait for the answer.
bool waitForWindowManager(const QByteArray& display, QDeadlineTimer deadline) {
    xcb_connection_t* c = nullptr;
    for (;;) {
        c = xcb_connect(display.constData(), nullptr);
        if (!xcb_connection_has_error(c)) break;
        // xcb_connect returns an object even on failure, and it must be released before the next
        // try.
        xcb_disconnect(c);
        if (deadline.hasExpired()) return false;
        QThread::msleep(20);
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_atom_t check = x11::intern(c, "_NET_SUPPORTING_WM_CHECK");
    const xcb_atom_t extents = x11::intern(c, "_NET_FRAME_EXTENTS");
    const xcb_window_t probe = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, probe, screen->root, 0, 0, 10, 10, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      screen->root_visual, 0, nullptr);
    // A manager still setting itself up may drop what it was asked before,
    // so ask again now and then.
    QDeadlineTimer askAgain;
    bool up = false;
    while (!up && !deadline.hasExpired()) {
        if (askAgain.hasExpired() && !x11::items(c, screen->root, check).isEmpty()) {
            xcb_client_message_event_t request{};
            request.response_type = XCB_CLIENT_MESSAGE;
            request.format = 32;
            request.window = probe;
            request.type = x11::intern(c, "_NET_REQUEST_FRAME_EXTENTS");
            xcb_send_event(c, 0, screen->root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                           reinterpret_cast<const char*>(&request));
            askAgain.setRemainingTime(200);
        }
        up = !x11::items(c, probe, extents).isEmpty();
        if (!up) QThread::msleep(20);
    }
    xcb_destroy_window(c, probe);
    xcb_disconnect(c);
    return up;
}

// Null when there is no application or it does not run on X11.
xcb_connection_t* connection() {
    auto* x = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x ? x->connection() : nullptr;
}

}  // namespace

Session::Session() {
    if (start()) {
        reason().clear();
    } else {
        // The manager goes first, while the server it is connected to still runs.
        stop(windowManager_);
        stop(server_);
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
}

Session::~Session() {
    stop(windowManager_);
    stop(server_);
}

bool Session::start() {
    for (const char* tool : {"Xvfb", "openbox"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
            reason() = QStringLiteral("%1 is not installed").arg(QLatin1String(tool));
            return false;
        }
    }
    int fds[2];
    if (pipe(fds) != 0) return false;
    fcntl(fds[0], F_SETFD, FD_CLOEXEC);
    // With -displayfd the server picks a free display number itself and writes it to the pipe.
    server_ = spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "800x600x24", "-nolisten", "tcp"},
                    fds[1]);
    // The parent must give up its write end; otherwise a server that dies would not show as end of
    // file, and readDisplay would wait the full 20 seconds.
    close(fds[1]);
    const int number = readDisplay(fds[0], QDeadlineTimer(StartSeconds * 1000));
    close(fds[0]);
    if (number < 0) {
        reason() = QStringLiteral("Xvfb did not start");
        return false;
    }
    const QByteArray display = ":" + QByteArray::number(number);
    // Set before openbox is spawned, because the child inherits it.
    qputenv("DISPLAY", display);
    windowManager_ = spawn({"openbox", "--sm-disable"});
    if (!waitForWindowManager(display, QDeadlineTimer(StartSeconds * 1000))) {
        reason() = QStringLiteral("openbox did not start on Xvfb");
        return false;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    return true;
}

QString skipReason() { return reason(); }

quint32 atom(const char* name) { return x11::intern(connection(), name); }

QVector<quint32> property(quint32 window, const char* name) {
    return x11::items(connection(), window, atom(name));
}

quint32 rootWindow() { return xcb_setup_roots_iterator(xcb_get_setup(connection())).data->root; }

// Climbs from the window to its ancestor directly below the root, which is the manager's frame if
// there is one, so the position is in root coordinates. A window that no longer exists gives an
// empty rectangle.
QRect outerGeometry(quint32 window) {
    xcb_connection_t* c = connection();
    const xcb_window_t root = rootWindow();
    xcb_window_t w = window;
    for (;;) {
        std::unique_ptr<xcb_query_tree_reply_t, decltype(&free)> t(
            xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr), &free);
        if (!t || t->parent == root || t->parent == XCB_WINDOW_NONE) break;
        w = t->parent;
    }
    std::unique_ptr<xcb_get_geometry_reply_t, decltype(&free)> g(
        xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr), &free);
    if (!g) return {};
    const int border = g->border_width;
    // X leaves the border out of width and height: 100 wide with a border of 2 gives 104.
    return QRect(g->x, g->y, g->width + 2 * border, g->height + 2 * border);
}

}  // namespace x11
