#pragma once

#include <QString>

namespace platform {
class Platform;
}

// Helpers that build the entries and folder paths of the Start Menu folders window.
namespace modShortCuts {

// Returns text with a capital at its start and after every blank or
// backslash, all else small; text itself is left in its lower-case form.
QString ProperCase(QString& text);

// What follows the first backslash that stands before the last character;
// without one, the last character alone. An empty text gives an empty text.
QString AfterBackslash(const QString& text);

// The Windows directory without a closing backslash; empty when the call fails.
QString WindowsDir(platform::Platform& platform);

}  // namespace modShortCuts
