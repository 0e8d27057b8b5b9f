#pragma once

#include "TipWindow.h"

// Change shell folders: where the registry keeps them.
class Form15 : public TipWindow {
    Q_OBJECT
public:
    static constexpr WindowKind Kind = WindowKind::Form15;
    explicit Form15(App& app);
};
