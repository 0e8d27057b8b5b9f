#include "Fonts.h"

#include <QStringList>

namespace fonts {

void installSubstitutes() {
    QFont::insertSubstitutions(QStringLiteral("Garamond"), QStringList() << QStringLiteral("EB Garamond") << QStringLiteral("Liberation Serif"));
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), QStringList() << QStringLiteral("Liberation Sans") << QStringLiteral("DejaVu Sans"));
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"), QStringList() << QStringLiteral("Liberation Serif") << QStringLiteral("DejaVu Serif"));
}

QFont make(const QString& family, double points, bool bold, bool underline) {
    QFont f(family);
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setUnderline(underline);
    return f;
}

QFont defaultFont() { return make(QStringLiteral("MS Sans Serif"), 8.25); }

}  // namespace fonts
