#pragma once

#include "TipWindow.h"

// InfoTips: how to change them in the registry.
class Form16 : public TipWindow {
    Q_OBJECT
public:
    static constexpr WindowKind Kind = WindowKind::Form16;
    explicit Form16(App& app);
};
