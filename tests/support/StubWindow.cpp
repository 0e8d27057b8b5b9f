#include "StubWindow.h"

#include "app/App.h"

namespace {
bool unloadsOnReturn(WindowKind k) {
    switch (k) {
    case WindowKind::frmSystemInfo:
    case WindowKind::Form14:
    case WindowKind::Form15:
    case WindowKind::Form16:
    case WindowKind::Form17:
    case WindowKind::frmAbout: return true;
    default: return false;
    }
}
}  // namespace

StubWindow::StubWindow(App& app, WindowKind kind, bool unloadOnReturn) : FormBase(app, kind) {
    setWindowTitle(windowKindName(kind));
    Return = new QPushButton(QStringLiteral("Return"), this);
    Return->setObjectName(QStringLiteral("Return"));
    connect(Return, &QPushButton::clicked, this, [this, unloadOnReturn] {
        if (unloadOnReturn)
            returnAndUnload();
        else
            returnAndHide();
    });
}

void registerStubWindows(Windows& windows) {
    // Relies on frmAbout being the last kind and on values without gaps; a kind placed after it
    // would get no stub.
    for (int i = 0; i <= static_cast<int>(WindowKind::frmAbout); ++i) {
        const auto kind = static_cast<WindowKind>(i);
        // Register real windows first, since they keep their place.
        if (windows.isRegistered(kind)) continue;
        windows.add(kind, [kind](App& app) -> FormBase* { return new StubWindow(app, kind, unloadsOnReturn(kind)); });
    }
}
