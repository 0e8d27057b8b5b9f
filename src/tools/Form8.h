#pragma once

#include "TipWindow.h"

// Remove My Documents: how to remove the Documents menu through the registry.
class Form8 : public TipWindow {
    Q_OBJECT
public:
    static constexpr WindowKind Kind = WindowKind::Form8;
    explicit Form8(App& app);
};
