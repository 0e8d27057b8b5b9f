#pragma once

#include "TipWindow.h"

// Recycle Bin context menu: how to put a program in it.
class Form14 : public TipWindow {
    Q_OBJECT
public:
    static constexpr WindowKind Kind = WindowKind::Form14;
    explicit Form14(App& app);
};
