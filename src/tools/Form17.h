#pragma once

#include "TipWindow.h"

// Tips and Tricks for Windows 98: nine numbered tips.
class Form17 : public TipWindow {
    Q_OBJECT
public:
    static constexpr WindowKind Kind = WindowKind::Form17;
    explicit Form17(App& app);
};
