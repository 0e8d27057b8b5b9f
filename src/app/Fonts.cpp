#include "Fonts.h"

#include <QFontInfo>
#include <QStringList>

namespace fonts {

namespace {

// A font the windows name, its look-alikes on this host (best first), and the
// width at which the first look-alike sets text as the original did, so that
// every text breaks into the lines its box was drawn for.
struct Substitute {
    QString family;
    QStringList lookalikes;
    int stretch;
};

const QList<Substitute>& substitutes() {
    static const QList<Substitute> list{
        // MS Sans Serif 8 pt is a bitmap font of 13 px lines (ascent 11), about
        // 4.8 px a character over the windows' texts, blanks included.
        // Liberation Sans at the same 11 px lays its lines 13 px apart too, but
        // runs some 3% wider: enough to push a paragraph of tips onto a line its
        // box has no room for. At 97% it breaks every text where the original did.
        {QStringLiteral("MS Sans Serif"), {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")}, 97},
        // The caption that sizes itself in Garamond 9.75 pt bold measured
        // 206 x 14 px on the platform; EB Garamond sets it 192 x 13. Widened by
        // 7% it takes the original's room on a line; a line a pixel lower than
        // the original's only leaves room.
        {QStringLiteral("Garamond"), {QStringLiteral("EB Garamond"), QStringLiteral("Liberation Serif")}, 107},
        // Liberation Serif is made to Times New Roman's metrics.
        {QStringLiteral("Times New Roman"), {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")}, 100},
    };
    return list;
}

}  // namespace

void installSubstitutes() {
    for (const Substitute& s : substitutes()) QFont::insertSubstitutions(s.family, s.lookalikes);
}

QFont make(const QString& family, double points, bool bold, bool underline) {
    QFont f(family);
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setUnderline(underline);
    // The width fits the first look-alike only; another sets text as it is.
    for (const Substitute& s : substitutes())
        if (s.family == family && s.stretch != QFont::Unstretched && QFontInfo(f).family() == s.lookalikes.first())
            f.setStretch(s.stretch);
    return f;
}

QFont defaultFont() { return make(QStringLiteral("MS Sans Serif"), 8.25); }

}  // namespace fonts
