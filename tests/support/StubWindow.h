#pragma once

#include <QPushButton>

#include "app/FormBase.h"
#include "app/Windows.h"

// A secondary window with only its Return button, for tests of a window that
// opens others. Return shows the main window, then hides or unloads itself.
class StubWindow : public FormBase {
public:
    StubWindow(App& app, WindowKind kind, bool unloadOnReturn);
    QPushButton* Return = nullptr;
    int loads = 0;
    bool hasReturn() const override { return kind() != WindowKind::frmAbout; }
    void Form_Load() override { ++loads; }
};

// Registers a stub for every kind that has no window registered yet.
void registerStubWindows(Windows& windows);
