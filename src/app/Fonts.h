#pragma once

#include <QFont>
#include <QString>

namespace fonts {

// Maps the font names the windows use to the look-alikes installed on this host.
void installSubstitutes();

// The windowing toolkit's default font: MS Sans Serif 8.25 point.
QFont defaultFont();

QFont make(const QString& family, double points, bool bold = false, bool underline = false);

}  // namespace fonts
