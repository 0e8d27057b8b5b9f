#pragma once

#include "TipWindow.h"

// Remove Log Off: how to remove Log Off from the Start Menu.
class Form12 : public TipWindow {
    Q_OBJECT
public:
    static constexpr WindowKind Kind = WindowKind::Form12;
    explicit Form12(App& app);
};
