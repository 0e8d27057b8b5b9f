#pragma once

#include "TipWindow.h"

// Rename or delete Recycle Bin: the registry change that allows it.
class Form13 : public TipWindow {
    Q_OBJECT
public:
    static constexpr WindowKind Kind = WindowKind::Form13;
    explicit Form13(App& app);
};
