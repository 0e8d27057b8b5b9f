/*
 * Chooses the window manager for the running desktop and, on X11, talks to it through window
 * properties. The X11 manager finds out at construction whether frames are reported, then watches
 * the application's native events: a new frame property becomes a frameReported signal, and a
 * withdrawn state on a widget that is visible leads to a new map request. keepOffTaskbar and place
 * go the other way and send requests straight to the server.
 */
#include "WindowManager.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QVector>
#include <QWidget>

#include "X11Properties.h"

namespace {

constexpr quint32 WithdrawnState = 0;  // of WM_STATE

// An X11 desktop: the manager tells each window its frame in the window's
// _NET_FRAME_EXTENTS, and keeps it out of the taskbar by its _NET_WM_STATE.
class X11WindowManager : public WindowManager, public QAbstractNativeEventFilter {
public:
    explicit X11WindowManager(xcb_connection_t* c) : c_(c) {
        frameExtents_ = intern("_NET_FRAME_EXTENTS");
        wmState_ = intern("WM_STATE");
        state_ = intern("_NET_WM_STATE");
        skipTaskbar_ = intern("_NET_WM_STATE_SKIP_TASKBAR");
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
        // Both must hold: a manager is running, and it lists the frame property as supported. This
        // is read once, so a manager started later does not change the answer.
        reports_ = !items(root, intern("_NET_SUPPORTING_WM_CHECK")).isEmpty() &&
                   items(root, intern("_NET_SUPPORTED")).contains(frameExtents_);
        qApp->installNativeEventFilter(this);
    }
    ~X11WindowManager() override {
        // qApp is null once the application object is gone, and there is then no filter list to
        // leave.
        if (qApp) qApp->removeNativeEventFilter(this);
    }

    bool reportsFrames() const override { return reports_; }

    // Set on the window before it is mapped, where the toolkit keeps it
    // beside the states of its own.
    void keepOffTaskbar(QWidget& w) override {
        // winId creates the native window if there is none yet, so the state can be written before
        // the first show.
        const xcb_window_t window = xcb_window_t(w.winId());
        // The write below replaces the whole list, so the states already there are read first and
        // carried over.
        QVector<quint32> states = items(window, state_);
        if (states.contains(skipTaskbar_)) return;
        states.push_back(skipTaskbar_);
        xcb_change_property(c_, XCB_PROP_MODE_REPLACE, window, state_, XCB_ATOM_ATOM, 32, uint32_t(states.size()),
                            states.constData());
        xcb_flush(c_);
    }

    void place(QWidget& w, const QRect& client) override {
        const uint32_t values[] = {uint32_t(client.x()), uint32_t(client.y()), uint32_t(client.width()),
                                   uint32_t(client.height())};
        // internalWinId creates nothing, so the widget must already have its native window.
        xcb_configure_window(c_, xcb_window_t(w.internalWinId()),
                             XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT,
                             values);
        xcb_flush(c_);
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        const auto* e = static_cast<const xcb_generic_event_t*>(message);
        // The top bit only marks an event sent by another client, so it is masked off before the
        // type is compared.
        if ((e->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
        const auto* p = reinterpret_cast<const xcb_property_notify_event_t*>(e);
        if (p->atom == frameExtents_ && p->state == XCB_PROPERTY_NEW_VALUE) {
            // Items 1, 1, 24, 2 become margins of left 1, top 24, right 1 and bottom 2.
            const QVector<quint32> e4 = items(p->window, frameExtents_);
            QWidget* w = widget(p->window);
            if (!w || e4.size() != 4) return false;
            // left, right, top, bottom
            emit frameReported(w, QMargins(int(e4[0]), int(e4[2]), int(e4[1]), int(e4[3])));
        } else if (p->atom == wmState_ && withdrawn(*p)) {
            // Shown again before the manager had let go of it: the map went
            // to the manager with the window.
            QWidget* w = widget(p->window);
            // After an ordinary hide the widget is not visible, so it is not mapped back.
            if (w && w->isVisible()) {
                xcb_map_window(c_, p->window);
                xcb_flush(c_);
            }
        }
        // The filter only listens: false lets the toolkit handle the event as well.
        return false;
    }

private:
    QWidget* widget(xcb_window_t window) const {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->internalWinId() == window) return w;
        return nullptr;
    }

    bool withdrawn(const xcb_property_notify_event_t& p) const {
        // A deleted property has no value left to read, so the deletion itself counts as
        // withdrawn.
        if (p.state == XCB_PROPERTY_DELETE) return true;
        const QVector<quint32> state = items(p.window, wmState_);
        return !state.isEmpty() && state[0] == WithdrawnState;
    }

    xcb_atom_t intern(const char* name) const { return x11::intern(c_, name); }
    QVector<quint32> items(xcb_window_t window, xcb_atom_t property) const { return x11::items(c_, window, property); }

    xcb_connection_t* c_;
    xcb_atom_t frameExtents_;
    xcb_atom_t wmState_;
    xcb_atom_t state_;
    xcb_atom_t skipTaskbar_;
    bool reports_ = false;
};

}  // namespace

// The application object must exist before this call; without it, or without an X connection, the
// base class is used.
std::unique_ptr<WindowManager> WindowManager::forThisDesktop() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (x11 && x11->connection()) return std::make_unique<X11WindowManager>(x11->connection());
    return std::make_unique<WindowManager>();
}
