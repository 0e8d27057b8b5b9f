/*
 * Answers the main window's buttons for system information, help, computer name, startup mode and
 * the Documents menu. Handlers write a status text and then call a method that works through the
 * platform interface; Command4_Click writes none, since ShowStartupMode puts its result there.
 * StartSysInfo relies on GetKeyValue to locate its tool in the registry.
 */
#include <exception>

#include "Form1.h"
#include "app/App.h"

void Form1::Command1_Click() {
    setStatus(QStringLiteral("Your system's information."));
    StartSysInfo();
}

void Form1::Command2_Click() {
    setStatus(QStringLiteral("Windows help."));
    ShowWindowsHelp();
}

void Form1::Command3_Click() {
    setStatus(QStringLiteral("Your computer's name."));
    ShowComputerName();
}

void Form1::Command4_Click() { ShowStartupMode(); }

void Form1::Command11_Click() {
    setStatus(QStringLiteral("Clear the Documents menu on the Start Menu."));
    ClearDocumentsMenu();
}

void Form1::ClearDocumentsMenu() {
    // A null item empties the recent-documents list.
    app().platform().SHAddToRecentDocs(0, nullptr);
    app().msgBox(this, QStringLiteral("Documents menu cleared."));
}

void Form1::ShowWindowsHelp() {
    app().platform().WinHelpA(hwnd(), "c:\\windows\\help\\windows.hlp", platform::HELP_CONTENTS, 0);
}

void Form1::ShowComputerName() {
    // Room for a 15-character name and its closing NUL. size goes in as the capacity and comes
    // back as the length without the NUL, so a name of 4 characters leaves 4 and substr drops the
    // rest.
    std::string buffer(16, ' ');
    platform::DWORD size = 16;
    if (app().platform().GetComputerNameA(buffer, size) != 0)
        app().msgBox(this, fromPlatform(buffer.substr(0, size)));
}

void Form1::ShowStartupMode() {
    // Any value but 1 and 2, 0 included, counts as a normal start.
    const std::int32_t mode = app().platform().GetSystemMetrics(platform::SM_CLEANBOOT);
    if (mode == 1)
        setStatus(QStringLiteral("Safe Mode."));
    else if (mode == 2)
        setStatus(QStringLiteral("Safe Mode with Network support."));
    else
        setStatus(QStringLiteral("Windows is running normally."));
}

// Returns false with KeyVal cleared when the key or value cannot be read. A string is cut at its
// first NUL, and a REG_DWORD becomes signed decimal text.
bool Form1::GetKeyValue(platform::HKEY KeyRoot, const QString& KeyName, const QString& SubKeyRef, QString& KeyVal) {
    constexpr platform::DWORD BufferSize = 1024;
    constexpr platform::DWORD KeyAllAccess = 0x2003F;
    platform::Platform& p = app().platform();
    platform::HKEY hKey = 0;
    std::string buffer(BufferSize, '\0');
    platform::DWORD size = BufferSize;
    platform::DWORD type = 0;

    if (p.RegOpenKeyExA(KeyRoot, toPlatform(KeyName), 0, KeyAllAccess, hKey) == platform::ERROR_SUCCESS &&
        p.RegQueryValueExA(hKey, toPlatform(SubKeyRef), nullptr, type, buffer, size) == platform::ERROR_SUCCESS) {
        const auto nul = buffer.find('\0');
        if (nul == std::string::npos) {
            // Closed before the throw, which skips the closing calls further down.
            p.RegCloseKey(hKey);
            throw platform::RuntimeError(platform::err::InvalidProcedureCall, "Invalid procedure call or argument");
        }
        if (type == platform::REG_SZ) {
            KeyVal = fromPlatform(buffer.substr(0, nul));
        } else if (type == platform::REG_DWORD) {
            // The bytes are little-endian, and the unsigned char step keeps one above 127 from
            // turning negative: 44, 1, 0, 0 gives 44 + 256 = 300.
            const auto byte = [&](int i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(buffer[i])); };
            const auto value = static_cast<std::int32_t>(byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24);
            KeyVal = QString::number(value);
        }
        p.RegCloseKey(hKey);
        return true;
    }
    KeyVal.clear();
    p.RegCloseKey(hKey);
    return false;
}

void Form1::StartSysInfo() {
    const QString Tool = QStringLiteral("\\MSINFO32.EXE");
    platform::Platform& p = app().platform();
    const auto unavailable = [this] { app().msgBox(this, QStringLiteral("System Information Is Unavailable At This Time")); };
    try {
        QString path;
        // The first key's path is started as it stands. The second gives only a folder, so Tool is
        // appended and Dir must find the file: C:\Info becomes C:\Info\MSINFO32.EXE.
        if (!GetKeyValue(platform::HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"),
                         QStringLiteral("PATH"), path)) {
            if (!GetKeyValue(platform::HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location"),
                             QStringLiteral("MSINFO"), path))
                return unavailable();
            if (p.Dir(toPlatform(path + Tool), platform::vbNormal).empty()) return unavailable();
            path += Tool;
        }
        p.Shell(toPlatform(path), platform::SW_SHOWNORMAL);
    } catch (const std::exception&) {
        // Dir, Shell and GetKeyValue can throw; the user then gets the same message as for a
        // missing key.
        unavailable();
    }
}
