#include "Program.h"

#include <QApplication>

#include "about/Register.h"
#include "app/Fonts.h"
#include "app/Windows.h"
#include "countdown/Register.h"
#include "main_window/Register.h"
#include "system_info/Register.h"
#include "tools/Register.h"

void setUpToolkit() {
    QApplication::setStyle(QStringLiteral("Windows"));
    // The program ends by its own rules: hidden windows stay loaded.
    QApplication::setQuitOnLastWindowClosed(false);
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
