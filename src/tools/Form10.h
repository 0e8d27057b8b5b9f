#pragma once

#include "TipWindow.h"

// Customize the Start Menu: where the registry keeps the Start Menu's options.
class Form10 : public TipWindow {
    Q_OBJECT
public:
    static constexpr WindowKind Kind = WindowKind::Form10;
    explicit Form10(App& app);
};
