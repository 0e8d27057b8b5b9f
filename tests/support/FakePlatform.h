/*
 * Plays the machine that code reaches through platform::Platform, using only state held in this
 * object. A test fills the public fields, the registry and the file list, runs its code, then
 * reads calls and result fields such as openKeys. The overrides are linked by private state:
 * registry handles lead back to key paths through one table, and a directory listing begun by Dir
 * is carried on by DirNext. That state lives as long as the object, so handles, pending listings
 * and recorded calls carry over between steps that share one instance.
 */
#pragma once

// A scriptable machine behind the platform interface: tests set its drives,
// registry, names, versions and failures, and read back every call made.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/Platform.h"

// The defaults describe a fixed drive with a medium and clusters of 8 * 512 = 4096 bytes, but with
// no capacity until totalClusters is set. With 1000 clusters it holds 4,096,000 bytes; from
// 1,048,576 clusters on, the byte count no longer fits 32 bits. Since drives is a map, writing
// drives['D'] creates such a default drive if there was none, and iteration goes by letter, not by
// order of adding.
struct FakeDrive {
    platform::UINT type = platform::DRIVE_FIXED;
    bool ready = true;  // a medium is in the drive
    platform::DWORD sectorsPerCluster = 8;
    platform::DWORD bytesPerSector = 512;
    platform::DWORD freeClusters = 0;
    platform::DWORD totalClusters = 0;
    std::string label;
    platform::DWORD serial = 0;
    // Separate from ready, so a test can describe a drive that has its medium but cannot give a
    // serial number.
    bool serialFails = false;
};

// The type and the bytes are set independently, so a test can store a mismatched pair. Text "abc"
// takes 4 bytes with its NUL; build such data with an explicit length, because a std::string made
// from a plain literal stops before the first NUL.
struct FakeRegValue {
    platform::DWORD type = platform::REG_SZ;
    std::string data;  // the raw bytes, NUL included for texts
};

// Arguments of every kind are kept as text, so a test compares numbers and handles as strings too.
struct FakeCall {
    std::string name;
    std::vector<std::string> args;
};

class FakePlatform : public platform::Platform {
public:
    FakePlatform();

    // --- the machine ---------------------------------------------------
    std::map<char, FakeDrive> drives;  // upper-case letter
    bool driveListFails = false;
    // In these optional fields, no value and an empty string are different states; reset the field
    // for the first, assign "" for the second.
    std::optional<std::string> computerName = std::string("DESK7");
    std::optional<std::string> userName = std::string("anna");
    std::optional<std::string> windowsDir = std::string("C:\\WINDOWS");
    std::optional<std::string> systemDir = std::string("C:\\WINDOWS\\SYSTEM");
    // Ends in a backslash, unlike the two directories above, because GetTempPathA returns its path
    // that way; code that joins a file name must cope with both forms.
    std::optional<std::string> tempDir = std::string("C:\\WINDOWS\\TEMP\\");
    platform::MEMORYSTATUS memory;
    platform::SYSTEM_INFO systemInfo;
    std::optional<platform::OSVERSIONINFOA> version;  // empty: GetVersionExA fails
    std::map<std::int32_t, std::int32_t> keyboardType{{0, 4}, {1, 0}, {2, 12}};
    // For SM_CLEANBOOT, 0 means a normal start; a non-zero value lets a test act out safe mode.
    std::map<std::int32_t, std::int32_t> systemMetrics{{platform::SM_CLEANBOOT, 0}};
    // ShellExecuteA reports success with a value above 32, so the default succeeds; set 32 or less
    // to act out an error.
    platform::HINSTANCE shellExecuteResult = 42;
    // Whether Shell can start a command line; by default any non-empty one.
    std::function<bool(const std::string&)> shellAccepts;
    std::string appPath = "C:\\TORVANE";

    // Registry: root and key path, then value name; names compare without case.
    void setRegValue(platform::HKEY root, const std::string& key, const std::string& name, FakeRegValue value);
    void setRegString(platform::HKEY root, const std::string& key, const std::string& name, const std::string& text);
    void setRegDword(platform::HKEY root, const std::string& key, const std::string& name, std::uint32_t value);
    // Allows a key without values, which is a different case from a key that is missing.
    void addRegKey(platform::HKEY root, const std::string& key);

    // Files for Dir and GetAttr, by full path such as "C:\WINDOWS\HELP\WINDOWS.HLP".
    // Folders carry vbDirectory. Listing order is the order they were added.
    void addFile(const std::string& path, std::int32_t attributes = platform::vbNormal);
    // An explicit argument takes the place of the default, so keep vbDirectory in it when giving a
    // folder further attributes.
    void addFolder(const std::string& path, std::int32_t attributes = platform::vbDirectory);

    // Current drive and directory, as the runtime keeps them.
    char currentDrive = 'C';
    // Each drive has a directory of its own, apart from currentDrive. Only C has one at first;
    // reading another letter with [] would insert an empty path, so use find or assign a path.
    std::map<char, std::string> currentDirs{{'C', "C:\\"}};

    // --- what was asked ---------------------------------------------------
    std::vector<FakeCall> calls;
    // Runs as each call is recorded, for tests that look at the windows at that moment.
    std::function<void(const FakeCall&)> onCall;
    int count(const std::string& name) const;
    // Returns copies, which stay valid while later calls make the log grow.
    std::vector<FakeCall> callsTo(const std::string& name) const;
    bool screenSaverRunning = false;
    bool taskbarHidden = false;
    // Code that closes what it opens brings this back to its earlier value: two opens and one
    // close leave 1.
    int openKeys = 0;  // keys opened and not yet closed

    // --- the interface ----------------------------------------------------
    platform::BOOL GetComputerNameA(std::string& lpBuffer, platform::DWORD& nSize) override;
    platform::BOOL GetDiskFreeSpaceA(const std::string& lpRootPathName, platform::DWORD& lpSectorsPerCluster,
                                     platform::DWORD& lpBytesPerSector, platform::DWORD& lpNumberOfFreeClusters,
                                     platform::DWORD& lpTotalNumberOfClusters) override;
    platform::UINT GetDriveTypeA(const std::string& lpRootPathName) override;
    platform::DWORD GetLogicalDriveStringsA(platform::DWORD nBufferLength, std::string& lpBuffer) override;
    platform::UINT GetSystemDirectoryA(std::string& lpBuffer, platform::UINT uSize) override;
    void GetSystemInfo(platform::SYSTEM_INFO& lpSystemInfo) override;
    platform::DWORD GetTempPathA(platform::DWORD nBufferLength, std::string& lpBuffer) override;
    platform::BOOL GetVersionExA(platform::OSVERSIONINFOA& lpVersionInformation) override;
    // The outputs are pointers because Win32 lets a caller pass null for any result it does not
    // want; code here must test each one before writing.
    platform::BOOL GetVolumeInformationA(const std::string& lpRootPathName, std::string* lpVolumeNameBuffer,
                                         platform::DWORD nVolumeNameSize, platform::DWORD* lpVolumeSerialNumber,
                                         platform::DWORD* lpMaximumComponentLength, platform::DWORD* lpFileSystemFlags,
                                         std::string* lpFileSystemNameBuffer,
                                         platform::DWORD nFileSystemNameSize) override;
    platform::UINT GetWindowsDirectoryA(std::string& lpBuffer, platform::UINT uSize) override;
    void GlobalMemoryStatus(platform::MEMORYSTATUS& lpBuffer) override;

    platform::BOOL SystemParametersInfoA(platform::UINT uiAction, platform::UINT uiParam, void* pvParam,
                                         platform::UINT fWinIni) override;
    std::int32_t GetSystemMetrics(std::int32_t nIndex) override;
    platform::BOOL ReleaseCapture() override;
    std::intptr_t SendMessageA(platform::HWND hWnd, platform::UINT Msg, std::uintptr_t wParam,
                               std::intptr_t lParam) override;
    platform::HWND FindWindowA(const char* lpClassName, const char* lpWindowName) override;
    platform::BOOL SetWindowPos(platform::HWND hWnd, platform::HWND hWndInsertAfter, std::int32_t X, std::int32_t Y,
                                std::int32_t cx, std::int32_t cy, platform::UINT uFlags) override;
    std::int32_t GetKeyboardType(std::int32_t nTypeFlag) override;
    platform::BOOL WinHelpA(platform::HWND hWndMain, const std::string& lpszHelp, platform::UINT uCommand,
                            std::uintptr_t dwData) override;

    std::int32_t RegOpenKeyExA(platform::HKEY hKey, const std::string& lpSubKey, platform::DWORD ulOptions,
                               platform::DWORD samDesired, platform::HKEY& phkResult) override;
    // lpcbData goes both ways, as in Win32: the room offered on entry, the size of the data on
    // return. It counts bytes, including the NUL of a text.
    std::int32_t RegQueryValueExA(platform::HKEY hKey, const std::string& lpValueName, platform::DWORD* lpReserved,
                                  platform::DWORD& lpType, std::string& lpData, platform::DWORD& lpcbData) override;
    std::int32_t RegCloseKey(platform::HKEY hKey) override;
    platform::BOOL GetUserNameA(std::string& lpBuffer, platform::DWORD& pcbBuffer) override;

    void SHAddToRecentDocs(platform::UINT uFlags, const void* pv) override;
    platform::HINSTANCE ShellExecuteA(platform::HWND hwnd, const char* lpOperation, const char* lpFile,
                                      const char* lpParameters, const char* lpDirectory,
                                      std::int32_t nShowCmd) override;
    std::int64_t DISKSPACEFREE() override;

    // Starts a listing, and so decides what DirNext continues. There is one pending list per
    // object, so listings cannot be nested: finish the outer one before starting another.
    std::string Dir(const std::string& pathName, std::int32_t attributes) override;
    // Takes no pattern and depends on an earlier Dir.
    std::string DirNext() override;
    std::int32_t GetAttr(const std::string& pathName) override;
    std::string CurDir(const std::string& drive) override;
    void ChDrive(const std::string& drive) override;
    void ChDir(const std::string& path) override;
    std::string AppPath() override;
    double Shell(const std::string& pathName, std::int32_t windowStyle) override;

    // A fixed value, so a test can recognise the taskbar among recorded window handles.
    static constexpr platform::HWND TaskbarHandle = 0x7ab;

private:
    struct Entry {
        std::string path;  // full, upper-case folded for lookup in key
        std::string display;
        std::int32_t attributes;
    };
    void record(std::string name, std::vector<std::string> args);
    std::string absolute(const std::string& path) const;
    std::string keyPath(platform::HKEY root, const std::string& key) const;
    // Points at a FakeDrive instead of copying it, so the pointer must not be used after that
    // drive is erased from drives.
    const FakeDrive* drive(const std::string& root) const;

    // Two levels, key path and then value name, so a key can be present with an empty inner map.
    std::map<std::string, std::map<std::string, FakeRegValue>> registry_;
    // Links a handle to its key path, since queries and closes bring only the handle.
    std::map<platform::HKEY, std::string> openHandles_;
    platform::HKEY nextHandle_ = 0x100;
    std::vector<Entry> entries_;
    // Names still to be handed out, shared by Dir and DirNext.
    std::vector<std::string> pendingDir_;
    double nextTask_ = 1000;
};
