/*
 * Turns a window kind into its enumerator's spelling, which Windows uses as the widget's object
 * name and in its fatal message for an unregistered kind.
 */
#include "WindowKind.h"

QString windowKindName(WindowKind kind) {
    // With no default case, a compiler that checks switches over enums can point out a kind added
    // to the enum but not here.
    switch (kind) {
    case WindowKind::Form1: return QStringLiteral("Form1");
    case WindowKind::Form11: return QStringLiteral("Form11");
    case WindowKind::frmSystemInfo: return QStringLiteral("frmSystemInfo");
    case WindowKind::Form3: return QStringLiteral("Form3");
    case WindowKind::Form4: return QStringLiteral("Form4");
    case WindowKind::Form2: return QStringLiteral("Form2");
    case WindowKind::Form5: return QStringLiteral("Form5");
    case WindowKind::Form6: return QStringLiteral("Form6");
    case WindowKind::Form7: return QStringLiteral("Form7");
    case WindowKind::frmShortCuts: return QStringLiteral("frmShortCuts");
    case WindowKind::Form8: return QStringLiteral("Form8");
    case WindowKind::Form9: return QStringLiteral("Form9");
    case WindowKind::Form10: return QStringLiteral("Form10");
    case WindowKind::Form12: return QStringLiteral("Form12");
    case WindowKind::Form13: return QStringLiteral("Form13");
    case WindowKind::Form14: return QStringLiteral("Form14");
    case WindowKind::Form15: return QStringLiteral("Form15");
    case WindowKind::Form16: return QStringLiteral("Form16");
    case WindowKind::Form17: return QStringLiteral("Form17");
    case WindowKind::frmMillen: return QStringLiteral("frmMillen");
    case WindowKind::frmAbout: return QStringLiteral("frmAbout");
    }
    // Reached only by a value outside the enumerators, such as one cast from an int; the result is
    // then a null string.
    return {};
}
