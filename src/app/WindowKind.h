#pragma once

#include <QString>

// Every window kind of the program; each has one default instance.
enum class WindowKind {
    Form1,
    Form11,
    frmSystemInfo,
    Form3,
    Form4,
    Form2,
    Form5,
    Form6,
    Form7,
    frmShortCuts,
    Form8,
    Form9,
    Form10,
    Form12,
    Form13,
    Form14,
    Form15,
    Form16,
    Form17,
    frmMillen,
    frmAbout,
};

QString windowKindName(WindowKind kind);
