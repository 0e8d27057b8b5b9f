/*
 * Prepares the application's look and fills the window registry. setUpToolkit works on
 * application-wide state, so it needs a live QApplication, while registerAllWindows only passes
 * the caller's Windows object to each folder in turn. The two share no state here.
 */
#include "Program.h"

#include <QApplication>
#include <QPalette>

#include "about/Register.h"
#include "app/Fonts.h"
#include "app/Windows.h"
#include "countdown/Register.h"
#include "main_window/Register.h"
#include "system_info/Register.h"
#include "tools/Register.h"

namespace {

// The colour scheme the program was drawn for: grey button faces, navy
// selection, pale yellow tooltips.
QPalette classicPalette() {
    const QColor face(192, 192, 192);
    // The arguments are, in order, window text, button, light, dark, mid, text, bright text, base
    // and window.
    QPalette p(Qt::black, face, Qt::white, QColor(128, 128, 128), QColor(160, 160, 160), Qt::black, Qt::white,
               Qt::white, face);
    p.setColor(QPalette::Highlight, QColor(0, 0, 128));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, QColor(255, 255, 225));
    p.setColor(QPalette::ToolTipText, Qt::black);
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(128, 128, 128));
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(128, 128, 128));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(128, 128, 128));
    return p;
}

}  // namespace

void setUpToolkit() {
    QApplication::setStyle(QStringLiteral("Windows"));
    QApplication::setPalette(classicPalette());
    // The program ends by its own rules: hidden windows stay loaded.
    QApplication::setQuitOnLastWindowClosed(false);
    // Substitutes come before the default font: fonts::make checks which family the name resolves
    // to before it applies a stretch, such as 97% for MS Sans Serif.
    fonts::installSubstitutes();
    QApplication::setFont(fonts::defaultFont());
}

void registerAllWindows(Windows& windows) {
    main_window::registerWindows(windows);
    system_info::registerWindows(windows);
    tools::registerWindows(windows);
    countdown::registerWindows(windows);
    about::registerWindows(windows);
}
