#pragma once

#include <memory>

#include "HostSetup.h"
#include "platform/Platform.h"

namespace host {

// The stand-in for the platform on this host. Its state lives in a prefix
// folder (see HostSetup), made on first use:
//   drive_c/        drive C:, with WINDOWS, WINDOWS\SYSTEM, TEMP, HELP and
//                   Start Menu\Programs (a fresh installation's program
//                   groups are made with the WINDOWS folder only)
//   system.reg      the registry, in the platform's export format; the
//                   program only reads it
//   torvane.ini     set by hand: [Drives] letter = host folder;type (then
//                   no letters are found by themselves), [Windows] Major,
//                   Minor, Build, Platform, KeyboardType, FunctionKeys,
//                   CleanBoot
//   state.ini       flags that outlive the program
// Window handles are the native ids of the program's windows (winId()).
class HostPlatform : public platform::Platform {
public:
    HostPlatform();
    explicit HostPlatform(HostSetup setup);
    ~HostPlatform() override;

    // The handle FindWindowA gives for the taskbar, which this host lacks.
    static constexpr platform::HWND TaskbarWindow = 0x7FFF0001;

    // The prefix folder, made with its tree if it is not there yet.
    QString prefix();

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
    std::int32_t RegQueryValueExA(platform::HKEY hKey, const std::string& lpValueName, platform::DWORD* lpReserved,
                                  platform::DWORD& lpType, std::string& lpData, platform::DWORD& lpcbData) override;
    std::int32_t RegCloseKey(platform::HKEY hKey) override;
    platform::BOOL GetUserNameA(std::string& lpBuffer, platform::DWORD& pcbBuffer) override;

    void SHAddToRecentDocs(platform::UINT uFlags, const void* pv) override;
    platform::HINSTANCE ShellExecuteA(platform::HWND hwnd, const char* lpOperation, const char* lpFile,
                                      const char* lpParameters, const char* lpDirectory,
                                      std::int32_t nShowCmd) override;
    std::int64_t DISKSPACEFREE() override;

    std::string Dir(const std::string& pathName, std::int32_t attributes) override;
    std::string DirNext() override;
    std::int32_t GetAttr(const std::string& pathName) override;
    std::string CurDir(const std::string& drive) override;
    void ChDrive(const std::string& drive) override;
    void ChDir(const std::string& path) override;
    std::string AppPath() override;
    double Shell(const std::string& pathName, std::int32_t windowStyle) override;

    // How many program names Shell has looked up; for tests.
    int programLookups();

private:
    struct State;
    State& state();

    HostSetup setup_;
    std::unique_ptr<State> state_;
};

}  // namespace host
