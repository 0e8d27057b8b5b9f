#include "Windows.h"

#include <QApplication>

#include <algorithm>

#include "App.h"
#include "FormBase.h"

Windows::Windows(App& app) : app_(app) {}

Windows::~Windows() {
    // Ending the program unloads nothing: the widgets go without their unload steps.
    for (auto& w : loaded_) delete w.data();
}

void Windows::add(WindowKind kind, Factory factory) { factories_[kind] = std::move(factory); }

FormBase& Windows::ref(WindowKind kind) {
    if (FormBase* w = loaded(kind)) return *w;
    auto factory = factories_.value(kind);
    if (!factory) qFatal("no window registered for %s", qPrintable(windowKindName(kind)));
    FormBase* w = factory(app_);
    w->setObjectName(windowKindName(kind));
    loaded_[kind] = w;
    w->Form_Load();
    return *w;
}

FormBase* Windows::loaded(WindowKind kind) const {
    auto it = loaded_.constFind(kind);
    return it == loaded_.constEnd() ? nullptr : it->data();
}

bool Windows::isLoaded(WindowKind kind) const { return loaded(kind) != nullptr; }

bool Windows::isVisible(WindowKind kind) const {
    FormBase* w = loaded(kind);
    return w && w->isVisible();
}

void Windows::show(WindowKind kind) {
    FormBase& w = ref(kind);
    // A window the user minimised comes back: some have no taskbar entry
    // to bring them back by.
    w.setWindowState(w.windowState() & ~Qt::WindowMinimized);
    w.show();
    // The headless platform of the tests has no stacking to change.
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        w.raise();
        w.activateWindow();
    }
}

void Windows::hide(WindowKind kind) {
    ref(kind).hide();
    checkScreenLater();
}

void Windows::unload(WindowKind kind) {
    FormBase* w = loaded(kind);
    if (!w) return;
    w->Form_Unload();
    loaded_.remove(kind);
    w->hide();
    // Later: a handler may be unloading its own window and still run on.
    w->deleteLater();
    if (loaded_.isEmpty())
        app_.programExit().lastWindowUnloaded();
    else
        checkScreenLater();
}

void Windows::closedByFrame(WindowKind kind) {
    // Closing a window that has a Return acts as it, so the user is never
    // left without a window.
    FormBase* w = loaded(kind);
    if (w && w->hasReturn() && !isVisible(WindowKind::Form1)) show(WindowKind::Form1);
    unload(kind);
}

void Windows::checkScreenLater() {
    if (checkPending_) return;
    checkPending_ = true;
    QMetaObject::invokeMethod(&checks_, [this] { checkScreen(); }, Qt::QueuedConnection);
}

void Windows::checkScreen() {
    checkPending_ = false;
    if (loaded_.isEmpty()) return;
    // Anything of the program counts, message boxes and menus too, but not
    // a tooltip, which outlives for a moment the window it was shown over.
    const QWidgetList windows = QApplication::topLevelWidgets();
    if (std::none_of(windows.cbegin(), windows.cend(),
                     [](const QWidget* w) { return w->isVisible() && w->windowType() != Qt::ToolTip; }))
        app_.programExit().exitNow();
}
