#pragma once

#include "TipWindow.h"

// Remove Favorites: how to remove the Favorites menu through the registry.
class Form9 : public TipWindow {
    Q_OBJECT
public:
    static constexpr WindowKind Kind = WindowKind::Form9;
    explicit Form9(App& app);
};
