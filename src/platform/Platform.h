#pragma once

// The one interface between the program and the operating system.
//
// Calls keep the platform's own names, argument order and result values, so
// that every buffer size, cut rule and fallback lives in the caller, where the
// windows need it. Text buffers are std::string values that the caller sizes
// (for instance 50 blanks); the callee writes into them in place and never
// resizes them. Text is UTF-8, the host's 8-bit code page.
//
// Runtime services of the language runtime (directory listing, current drive
// and directory, starting a process) raise RuntimeError where the runtime
// would raise a trappable run-time error; the platform calls never throw.

#include <cstdint>
#include <stdexcept>
#include <string>

namespace platform {

using BOOL = std::int32_t;
using DWORD = std::uint32_t;
using UINT = std::uint32_t;
using HKEY = std::int32_t;          // a 32-bit handle value
using HWND = std::uintptr_t;        // a window handle; 0 is no window
using HINSTANCE = std::intptr_t;    // ShellExecuteA's result code

constexpr HKEY HKEY_CLASSES_ROOT = static_cast<HKEY>(0x80000000u);
constexpr HKEY HKEY_CURRENT_USER = static_cast<HKEY>(0x80000001u);
constexpr HKEY HKEY_LOCAL_MACHINE = static_cast<HKEY>(0x80000002u);
constexpr HKEY HKEY_USERS = static_cast<HKEY>(0x80000003u);

constexpr std::int32_t ERROR_SUCCESS = 0;
constexpr std::int32_t ERROR_FILE_NOT_FOUND = 2;
constexpr std::int32_t ERROR_INVALID_HANDLE = 6;
constexpr std::int32_t ERROR_MORE_DATA = 234;

constexpr DWORD REG_NONE = 0;
constexpr DWORD REG_SZ = 1;
constexpr DWORD REG_EXPAND_SZ = 2;
constexpr DWORD REG_BINARY = 3;
constexpr DWORD REG_DWORD = 4;
constexpr DWORD REG_MULTI_SZ = 7;

constexpr UINT DRIVE_UNKNOWN = 0;
constexpr UINT DRIVE_NO_ROOT_DIR = 1;
constexpr UINT DRIVE_REMOVABLE = 2;
constexpr UINT DRIVE_FIXED = 3;
constexpr UINT DRIVE_REMOTE = 4;
constexpr UINT DRIVE_CDROM = 5;
constexpr UINT DRIVE_RAMDISK = 6;

constexpr UINT SPI_SETSCREENSAVERRUNNING = 97;
constexpr std::int32_t SM_CLEANBOOT = 67;
constexpr UINT WM_NCLBUTTONDOWN = 0xA1;
constexpr std::uintptr_t HTCAPTION = 2;
constexpr UINT SWP_HIDEWINDOW = 0x80;
constexpr UINT HELP_CONTENTS = 3;

constexpr std::int32_t SW_SHOWNORMAL = 1;
constexpr std::int32_t SW_SHOW = 5;

// Attribute bits of the runtime's directory listing and file attributes.
constexpr std::int32_t vbNormal = 0;
constexpr std::int32_t vbReadOnly = 1;
constexpr std::int32_t vbHidden = 2;
constexpr std::int32_t vbSystem = 4;
constexpr std::int32_t vbVolume = 8;
constexpr std::int32_t vbDirectory = 16;
constexpr std::int32_t vbArchive = 32;

struct MEMORYSTATUS {
    DWORD dwLength = 0;
    DWORD dwMemoryLoad = 0;
    // Byte counts are 64-bit so that today's memory sizes come out true.
    std::uint64_t dwTotalPhys = 0;
    std::uint64_t dwAvailPhys = 0;
    std::uint64_t dwTotalPageFile = 0;
    std::uint64_t dwAvailPageFile = 0;
    std::uint64_t dwTotalVirtual = 0;
    std::uint64_t dwAvailVirtual = 0;
};

struct SYSTEM_INFO {
    std::uint16_t wProcessorArchitecture = 0;
    std::uint16_t wReserved = 0;
    DWORD dwPageSize = 0;
    std::uintptr_t lpMinimumApplicationAddress = 0;
    std::uintptr_t lpMaximumApplicationAddress = 0;
    std::uint64_t dwActiveProcessorMask = 0;
    DWORD dwNumberOfProcessors = 0;
    DWORD dwProcessorType = 0;
    DWORD dwAllocationGranularity = 0;
    std::uint16_t wProcessorLevel = 0;
    std::uint16_t wProcessorRevision = 0;
};

struct OSVERSIONINFOA {
    DWORD dwOSVersionInfoSize = 0;
    DWORD dwMajorVersion = 0;
    DWORD dwMinorVersion = 0;
    DWORD dwBuildNumber = 0;
    DWORD dwPlatformId = 0;
    char szCSDVersion[128] = {};
};

// A trappable run-time error of the language runtime: its number and
// description, as the runtime's error object gives them.
class RuntimeError : public std::runtime_error {
public:
    RuntimeError(std::int32_t number, const std::string& description)
        : std::runtime_error(description), number_(number) {}
    std::int32_t number() const { return number_; }
    std::string description() const { return what(); }

private:
    std::int32_t number_;
};

// The runtime's standard errors that the stand-in raises.
namespace err {
constexpr std::int32_t InvalidProcedureCall = 5;
constexpr std::int32_t FileNotFound = 53;
constexpr std::int32_t DeviceUnavailable = 68;
constexpr std::int32_t DiskNotReady = 71;
constexpr std::int32_t PathNotFound = 76;
constexpr std::int32_t BadFileNameOrNumber = 52;
}  // namespace err

class Platform {
public:
    virtual ~Platform() = default;

    // kernel32
    virtual BOOL GetComputerNameA(std::string& lpBuffer, DWORD& nSize) = 0;
    virtual BOOL GetDiskFreeSpaceA(const std::string& lpRootPathName, DWORD& lpSectorsPerCluster,
                                   DWORD& lpBytesPerSector, DWORD& lpNumberOfFreeClusters,
                                   DWORD& lpTotalNumberOfClusters) = 0;
    virtual UINT GetDriveTypeA(const std::string& lpRootPathName) = 0;
    // Fills the buffer with "C:\<NUL>D:\<NUL>...<NUL>"; returns the characters
    // written without the closing NUL, or the length needed when the buffer
    // is too short (then nothing is written).
    virtual DWORD GetLogicalDriveStringsA(DWORD nBufferLength, std::string& lpBuffer) = 0;
    virtual UINT GetSystemDirectoryA(std::string& lpBuffer, UINT uSize) = 0;
    virtual void GetSystemInfo(SYSTEM_INFO& lpSystemInfo) = 0;
    virtual DWORD GetTempPathA(DWORD nBufferLength, std::string& lpBuffer) = 0;
    virtual BOOL GetVersionExA(OSVERSIONINFOA& lpVersionInformation) = 0;
    // Null pointers stand for the arguments the caller leaves out.
    virtual BOOL GetVolumeInformationA(const std::string& lpRootPathName, std::string* lpVolumeNameBuffer,
                                       DWORD nVolumeNameSize, DWORD* lpVolumeSerialNumber,
                                       DWORD* lpMaximumComponentLength, DWORD* lpFileSystemFlags,
                                       std::string* lpFileSystemNameBuffer, DWORD nFileSystemNameSize) = 0;
    virtual UINT GetWindowsDirectoryA(std::string& lpBuffer, UINT uSize) = 0;
    virtual void GlobalMemoryStatus(MEMORYSTATUS& lpBuffer) = 0;

    // user32
    virtual BOOL SystemParametersInfoA(UINT uiAction, UINT uiParam, void* pvParam, UINT fWinIni) = 0;
    virtual std::int32_t GetSystemMetrics(std::int32_t nIndex) = 0;
    virtual BOOL ReleaseCapture() = 0;
    virtual std::intptr_t SendMessageA(HWND hWnd, UINT Msg, std::uintptr_t wParam, std::intptr_t lParam) = 0;
    // A null name matches any; an empty text matches only an empty one.
    virtual HWND FindWindowA(const char* lpClassName, const char* lpWindowName) = 0;
    virtual BOOL SetWindowPos(HWND hWnd, HWND hWndInsertAfter, std::int32_t X, std::int32_t Y, std::int32_t cx,
                              std::int32_t cy, UINT uFlags) = 0;
    virtual std::int32_t GetKeyboardType(std::int32_t nTypeFlag) = 0;
    // Windows Help, as the common dialog control asks for it.
    virtual BOOL WinHelpA(HWND hWndMain, const std::string& lpszHelp, UINT uCommand, std::uintptr_t dwData) = 0;

    // advapi32
    virtual std::int32_t RegOpenKeyExA(HKEY hKey, const std::string& lpSubKey, DWORD ulOptions, DWORD samDesired,
                                       HKEY& phkResult) = 0;
    // lpData is a byte buffer of at least lpcbData bytes. On ERROR_MORE_DATA
    // lpcbData is set to the size needed and nothing is written.
    virtual std::int32_t RegQueryValueExA(HKEY hKey, const std::string& lpValueName, DWORD* lpReserved,
                                          DWORD& lpType, std::string& lpData, DWORD& lpcbData) = 0;
    virtual std::int32_t RegCloseKey(HKEY hKey) = 0;
    virtual BOOL GetUserNameA(std::string& lpBuffer, DWORD& pcbBuffer) = 0;

    // shell32
    virtual void SHAddToRecentDocs(UINT uFlags, const void* pv) = 0;
    // Null texts stand for absent arguments. Greater than 32 on success.
    virtual HINSTANCE ShellExecuteA(HWND hwnd, const char* lpOperation, const char* lpFile,
                                    const char* lpParameters, const char* lpDirectory, std::int32_t nShowCmd) = 0;

    // The setup toolkit's free space of the current drive, in bytes.
    virtual std::int64_t DISKSPACEFREE() = 0;

    // Runtime services.
    // Dir: the first name matching the pattern (wildcards * and ?) with the
    // attribute filter, or the empty text; DirNext: the next one of the same
    // listing. With vbVolume the result is the volume label of the drive.
    virtual std::string Dir(const std::string& pathName, std::int32_t attributes) = 0;
    virtual std::string DirNext() = 0;
    virtual std::int32_t GetAttr(const std::string& pathName) = 0;
    // The current directory of the given drive ("" for the current drive),
    // such as "C:\WINDOWS".
    virtual std::string CurDir(const std::string& drive) = 0;
    virtual void ChDrive(const std::string& drive) = 0;
    virtual void ChDir(const std::string& path) = 0;
    // The program's own folder, without a closing backslash.
    virtual std::string AppPath() = 0;
    // Starts a process from a command line; returns its task id.
    virtual double Shell(const std::string& pathName, std::int32_t windowStyle) = 0;
};

}  // namespace platform
