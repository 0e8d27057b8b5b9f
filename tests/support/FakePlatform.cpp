/*
 * Stands in for the operating system in tests, answering Windows calls and file functions from
 * data held in memory. A platform call first goes through record, which logs it and runs the
 * onCall hook, and then reads the fields a test has set up; DirNext is not logged. Registry keys
 * and file entries are stored under upper-case paths built by keyPath and absolute, so lookups
 * ignore case. Windows-style calls report failure by their return value, the file and program
 * functions by throwing RuntimeError. Dir fills a queue that DirNext then empties.
 */
#include "FakePlatform.h"

#include <algorithm>
#include <cctype>
#include <cstring>

using namespace platform;

namespace {

std::string upper(std::string s) {
    // The cast to unsigned char matters: toupper is undefined for the negative values that a
    // signed char gives for accented letters.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::string num(long long v) { return std::to_string(v); }
// Keeps a null pointer apart from an empty string in the log: null for the one, a pair of quotes
// for the other.
std::string text(const char* s) { return s ? std::string("\"") + s + "\"" : std::string("null"); }

// Writes s and a NUL into a caller-sized buffer, never past its end.
void writeText(std::string& buffer, const std::string& s) {
    // The buffer keeps its size. ABC in an 8 character buffer overwrites four characters, NUL
    // included, and leaves the rest; in a 2 character buffer it leaves AB without a NUL.
    std::string out = s;
    out.push_back('\0');
    buffer.replace(0, std::min(out.size(), buffer.size()), out.substr(0, std::min(out.size(), buffer.size())));
}

bool wildcard(const std::string& pattern, const std::string& name) {
    // Case-insensitive * and ? matching.
    size_t p = 0, n = 0, star = std::string::npos, mark = 0;
    // star remembers the last * and mark the place in name where its match ends. On a mismatch the
    // * takes one more character and matching resumes after it. With *.TXT and a.b.txt, the first
    // dot fails at b, the * grows to a.b, and the rest matches.
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || std::toupper(pattern[p]) == std::toupper(name[n]))) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            mark = n;
        } else if (star != std::string::npos) {
            p = star + 1;
            n = ++mark;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    // The name is used up here, so only trailing stars may be left in the pattern; anything else
    // means the name was too short.
    return p == pattern.size();
}

std::string rootName(HKEY root) {
    // Compared as 32 bits, so the width or sign of the handle type makes no difference. An empty
    // result tells callers that this is not a predefined root.
    switch (static_cast<std::uint32_t>(root)) {
    case 0x80000000u: return "HKEY_CLASSES_ROOT";
    case 0x80000001u: return "HKEY_CURRENT_USER";
    case 0x80000002u: return "HKEY_LOCAL_MACHINE";
    case 0x80000003u: return "HKEY_USERS";
    default: return {};
    }
}

}  // namespace

FakePlatform::FakePlatform() {
    // Starts with one ready fixed drive of 4096 byte clusters, 8 sectors of 512 bytes. Tests
    // change or add drives on top of it.
    FakeDrive c;
    c.type = DRIVE_FIXED;
    c.sectorsPerCluster = 8;
    c.bytesPerSector = 512;
    c.totalClusters = 524160;  // 2.146.959.360 bytes
    c.freeClusters = 256000;   // 1.048.576.000 bytes
    c.label = "SYSTEM";
    c.serial = 0x1A2B3C4D;
    drives['C'] = c;

    memory.dwMemoryLoad = 71;
    memory.dwTotalPhys = 65012ull * 1024;
    memory.dwAvailPhys = 18800ull * 1024;

    systemInfo.dwProcessorType = 586;
    systemInfo.dwNumberOfProcessors = 1;
    systemInfo.dwActiveProcessorMask = 1;

    OSVERSIONINFOA v;
    v.dwMajorVersion = 4;
    v.dwMinorVersion = 10;
    v.dwBuildNumber = 1998;
    v.dwPlatformId = 1;
    // Without a version GetVersionExA fails, so clearing this field simulates that case.
    version = v;
}

void FakePlatform::record(std::string name, std::vector<std::string> args) {
    // The entry is stored before the hook runs, and callers record before they work out their
    // answer, so a hook can change state in time for the same call. A hook that calls the platform
    // again adds to calls, which may move the entry it was handed.
    calls.push_back({std::move(name), std::move(args)});
    if (onCall) onCall(calls.back());
}

int FakePlatform::count(const std::string& name) const {
    return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const FakeCall& c) { return c.name == name; }));
}

std::vector<FakeCall> FakePlatform::callsTo(const std::string& name) const {
    // Copies, so the result stays valid while more calls are logged.
    std::vector<FakeCall> out;
    for (const auto& c : calls)
        if (c.name == name) out.push_back(c);
    return out;
}

// --- registry ---------------------------------------------------------------

std::string FakePlatform::keyPath(HKEY root, const std::string& key) const {
    // A predefined root gives its name, an open handle the path it was opened with. The empty
    // string means an unknown handle.
    std::string base = rootName(root);
    if (base.empty()) {
        auto it = openHandles_.find(root);
        if (it == openHandles_.end()) return {};
        base = it->second;
    }
    std::string k = upper(key);
    while (!k.empty() && k.back() == '\\') k.pop_back();
    return k.empty() ? base : base + "\\" + k;
}

// Indexing the map creates the key, and keeps the values of one that exists. Parent keys are not
// added: a test that opens one must add it too.
void FakePlatform::addRegKey(HKEY root, const std::string& key) { registry_[keyPath(root, key)]; }

void FakePlatform::setRegValue(HKEY root, const std::string& key, const std::string& name, FakeRegValue value) {
    registry_[keyPath(root, key)][upper(name)] = std::move(value);
}

void FakePlatform::setRegString(HKEY root, const std::string& key, const std::string& name, const std::string& s) {
    // The stored data includes the closing NUL, so abc counts as 4 bytes when its size is checked.
    setRegValue(root, key, name, {REG_SZ, s + std::string(1, '\0')});
}

void FakePlatform::setRegDword(HKEY root, const std::string& key, const std::string& name, std::uint32_t v) {
    std::string bytes(4, '\0');
    // Lowest byte first, as Windows stores it: 0x12345678 becomes 78 56 34 12.
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    setRegValue(root, key, name, {REG_DWORD, bytes});
}

std::int32_t FakePlatform::RegOpenKeyExA(HKEY hKey, const std::string& lpSubKey, DWORD ulOptions, DWORD samDesired,
                                         HKEY& phkResult) {
    record("RegOpenKeyExA", {num(hKey), lpSubKey, num(ulOptions), num(samDesired)});
    // hKey may be a predefined root or a handle opened earlier, in which case lpSubKey is taken
    // relative to that key.
    const std::string path = keyPath(hKey, lpSubKey);
    if (path.empty()) {
        phkResult = 0;
        return ERROR_INVALID_HANDLE;
    }
    if (!registry_.count(path)) {
        phkResult = 0;
        return ERROR_FILE_NOT_FOUND;
    }
    // Each open gets a new number, even for the same key, and numbers are not used again. openKeys
    // counts the handles still open, so a test can see whether all were closed.
    phkResult = nextHandle_++;
    openHandles_[phkResult] = path;
    ++openKeys;
    return ERROR_SUCCESS;
}

std::int32_t FakePlatform::RegQueryValueExA(HKEY hKey, const std::string& lpValueName, DWORD* lpReserved,
                                            DWORD& lpType, std::string& lpData, DWORD& lpcbData) {
    record("RegQueryValueExA", {num(hKey), lpValueName, lpReserved ? num(*lpReserved) : "null", num(lpcbData)});
    auto h = openHandles_.find(hKey);
    // Only handles from RegOpenKeyExA are accepted here; a predefined root has no entry in
    // openHandles_.
    if (h == openHandles_.end()) return ERROR_INVALID_HANDLE;
    const auto& values = registry_[h->second];
    auto v = values.find(upper(lpValueName));
    if (v == values.end()) return ERROR_FILE_NOT_FOUND;
    const DWORD size = static_cast<DWORD>(v->second.data.size());
    lpType = v->second.type;
    // The data must fit both the size the caller states and the string really passed. For abc with
    // a stated size of 3 the call sets lpcbData to 4, leaves the buffer alone and reports more
    // data; the type is already set by then.
    if (size > lpcbData || size > lpData.size()) {
        lpcbData = size;
        return ERROR_MORE_DATA;
    }
    lpData.replace(0, size, v->second.data);
    lpcbData = size;
    return ERROR_SUCCESS;
}

std::int32_t FakePlatform::RegCloseKey(HKEY hKey) {
    record("RegCloseKey", {num(hKey)});
    // Predefined roots close successfully without being counted, as they were never opened.
    if (!rootName(hKey).empty()) return ERROR_SUCCESS;
    // erase gives 0 for a handle that is unknown or already closed, so a second close fails and
    // openKeys does not drop twice.
    if (!openHandles_.erase(hKey)) return ERROR_INVALID_HANDLE;
    --openKeys;
    return ERROR_SUCCESS;
}

// --- names and directories -----------------------------------------------------

BOOL FakePlatform::GetComputerNameA(std::string& lpBuffer, DWORD& nSize) {
    record("GetComputerNameA", {num(lpBuffer.size()), num(nSize)});
    if (!computerName) return 0;
    const DWORD len = static_cast<DWORD>(computerName->size());
    // The size means different things on each path: the characters needed with the NUL on failure,
    // the length without it on success. PC01 needs 5 and reports 4.
    if (len + 1 > nSize) {
        nSize = len + 1;
        return 0;
    }
    writeText(lpBuffer, *computerName);
    nSize = len;
    return 1;
}

BOOL FakePlatform::GetUserNameA(std::string& lpBuffer, DWORD& pcbBuffer) {
    record("GetUserNameA", {num(lpBuffer.size()), num(pcbBuffer)});
    if (!userName) return 0;
    const DWORD len = static_cast<DWORD>(userName->size());
    if (len + 1 > pcbBuffer) {
        pcbBuffer = len + 1;
        return 0;
    }
    writeText(lpBuffer, *userName);
    // Unlike GetComputerNameA, success here counts the NUL too, so a four-letter name reports 5.
    pcbBuffer = len + 1;
    return 1;
}

namespace {
// The platform's rule for directory texts: the length written, or the size
// needed (NUL included) when the buffer is too short, writing nothing then.
UINT directoryText(const std::optional<std::string>& value, std::string& buffer, UINT size) {
    if (!value) return 0;
    const UINT len = static_cast<UINT>(value->size());
    // C:\WINDOWS has 10 characters: a size of 10 returns 11 and writes nothing, a size of 11
    // returns 10. Callers must therefore compare the result with their size, since not only 0
    // means failure.
    if (len + 1 > size) return len + 1;
    writeText(buffer, *value);
    return len;
}
}  // namespace

UINT FakePlatform::GetWindowsDirectoryA(std::string& lpBuffer, UINT uSize) {
    record("GetWindowsDirectoryA", {num(lpBuffer.size()), num(uSize)});
    return directoryText(windowsDir, lpBuffer, uSize);
}

UINT FakePlatform::GetSystemDirectoryA(std::string& lpBuffer, UINT uSize) {
    record("GetSystemDirectoryA", {num(lpBuffer.size()), num(uSize)});
    return directoryText(systemDir, lpBuffer, uSize);
}

DWORD FakePlatform::GetTempPathA(DWORD nBufferLength, std::string& lpBuffer) {
    record("GetTempPathA", {num(nBufferLength), num(lpBuffer.size())});
    return directoryText(tempDir, lpBuffer, nBufferLength);
}

// --- drives -----------------------------------------------------------------

const FakeDrive* FakePlatform::drive(const std::string& root) const {
    // Only the letter and colon count, in either case, so c:\temp and C: find the same drive. Null
    // means there is no such drive; whether it is ready is left to the caller.
    if (root.size() < 2 || root[1] != ':') return nullptr;
    auto it = drives.find(static_cast<char>(std::toupper(static_cast<unsigned char>(root[0]))));
    return it == drives.end() ? nullptr : &it->second;
}

DWORD FakePlatform::GetLogicalDriveStringsA(DWORD nBufferLength, std::string& lpBuffer) {
    record("GetLogicalDriveStringsA", {num(nBufferLength), num(lpBuffer.size())});
    if (driveListFails) return 0;
    std::string list;
    for (const auto& [letter, d] : drives) {
        list += letter;
        list += ":\\";
        list.push_back('\0');
    }
    const DWORD written = static_cast<DWORD>(list.size());
    if (written + 1 > nBufferLength) return written + 1;
    list.push_back('\0');
    // Limited to the string's real size, so the caller's buffer never grows even if nBufferLength
    // claims more.
    lpBuffer.replace(0, std::min(list.size(), lpBuffer.size()), list.substr(0, std::min(list.size(), lpBuffer.size())));
    return written;
}

UINT FakePlatform::GetDriveTypeA(const std::string& lpRootPathName) {
    record("GetDriveTypeA", {lpRootPathName});
    const FakeDrive* d = drive(lpRootPathName);
    // A drive that is not ready still has a type, as an empty disc drive does.
    return d ? d->type : DRIVE_NO_ROOT_DIR;
}

BOOL FakePlatform::GetDiskFreeSpaceA(const std::string& lpRootPathName, DWORD& lpSectorsPerCluster,
                                     DWORD& lpBytesPerSector, DWORD& lpNumberOfFreeClusters,
                                     DWORD& lpTotalNumberOfClusters) {
    record("GetDiskFreeSpaceA", {lpRootPathName});
    const FakeDrive* d = drive(lpRootPathName);
    // On failure the output values stay as the caller left them.
    if (!d || !d->ready) return 0;
    lpSectorsPerCluster = d->sectorsPerCluster;
    lpBytesPerSector = d->bytesPerSector;
    lpNumberOfFreeClusters = d->freeClusters;
    lpTotalNumberOfClusters = d->totalClusters;
    return 1;
}

BOOL FakePlatform::GetVolumeInformationA(const std::string& lpRootPathName, std::string* lpVolumeNameBuffer,
                                         DWORD nVolumeNameSize, DWORD* lpVolumeSerialNumber,
                                         DWORD* lpMaximumComponentLength, DWORD* lpFileSystemFlags,
                                         std::string* lpFileSystemNameBuffer, DWORD nFileSystemNameSize) {
    record("GetVolumeInformationA", {lpRootPathName, lpVolumeNameBuffer ? "buffer" : "null", num(nVolumeNameSize),
                                     lpFileSystemNameBuffer ? "buffer" : "null", num(nFileSystemNameSize)});
    const FakeDrive* d = drive(lpRootPathName);
    // serialFails makes just this call fail while the drive still answers the others.
    if (!d || !d->ready || d->serialFails) return 0;
    // The label needs room for its NUL: SYSTEM takes a size of at least 7. A shorter buffer is
    // left untouched and the call still succeeds.
    if (lpVolumeNameBuffer && nVolumeNameSize > d->label.size()) writeText(*lpVolumeNameBuffer, d->label);
    if (lpVolumeSerialNumber) *lpVolumeSerialNumber = d->serial;
    if (lpMaximumComponentLength) *lpMaximumComponentLength = 255;
    if (lpFileSystemFlags) *lpFileSystemFlags = 0;
    if (lpFileSystemNameBuffer && nFileSystemNameSize > 4) writeText(*lpFileSystemNameBuffer, "FAT");
    return 1;
}

void FakePlatform::GlobalMemoryStatus(MEMORYSTATUS& lpBuffer) {
    record("GlobalMemoryStatus", {num(lpBuffer.dwLength)});
    // The structure is overwritten as a whole, so the length the caller filled in is saved and put
    // back.
    const DWORD length = lpBuffer.dwLength;
    lpBuffer = memory;
    lpBuffer.dwLength = length;
}

void FakePlatform::GetSystemInfo(SYSTEM_INFO& lpSystemInfo) {
    record("GetSystemInfo", {});
    lpSystemInfo = systemInfo;
}

BOOL FakePlatform::GetVersionExA(OSVERSIONINFOA& v) {
    record("GetVersionExA", {num(v.dwOSVersionInfoSize)});
    // The caller must set the size field first. 148 is the size of the ANSI structure: five 4 byte
    // numbers and 128 characters of text.
    if (!version || v.dwOSVersionInfoSize != 148) return 0;
    const DWORD size = v.dwOSVersionInfoSize;
    v = *version;
    v.dwOSVersionInfoSize = size;
    return 1;
}

// --- user32 -------------------------------------------------------------------

BOOL FakePlatform::SystemParametersInfoA(UINT uiAction, UINT uiParam, void* pvParam, UINT fWinIni) {
    // Logged before pvParam is written, so the entry shows the incoming value. uiParam is logged
    // as signed: 0xFFFFFFFF appears as -1.
    record("SystemParametersInfoA", {num(uiAction), num(static_cast<std::int32_t>(uiParam)),
                                     pvParam ? num(*static_cast<std::int32_t*>(pvParam)) : "null", num(fWinIni)});
    if (uiAction != SPI_SETSCREENSAVERRUNNING) return 0;
    // The old state has to be handed out before the new one is stored; the other way round the
    // caller would get back what it just set.
    if (pvParam) *static_cast<std::int32_t*>(pvParam) = screenSaverRunning ? 1 : 0;
    screenSaverRunning = uiParam != 0;
    return 1;
}

std::int32_t FakePlatform::GetSystemMetrics(std::int32_t nIndex) {
    record("GetSystemMetrics", {num(nIndex)});
    auto it = systemMetrics.find(nIndex);
    // An index the test hasn't set gives 0, the value Windows uses for failure.
    return it == systemMetrics.end() ? 0 : it->second;
}

BOOL FakePlatform::ReleaseCapture() {
    record("ReleaseCapture", {});
    return 1;
}

std::intptr_t FakePlatform::SendMessageA(HWND hWnd, UINT Msg, std::uintptr_t wParam, std::intptr_t lParam) {
    record("SendMessageA", {num(static_cast<long long>(hWnd)), num(Msg), num(static_cast<long long>(wParam)), num(lParam)});
    return 0;
}

HWND FakePlatform::FindWindowA(const char* lpClassName, const char* lpWindowName) {
    record("FindWindowA", {text(lpClassName), text(lpWindowName)});
    // The taskbar is the only window that can be found: by its class name in any case, with a null
    // or empty title.
    if (lpClassName && upper(lpClassName) == "SHELL_TRAYWND" && (!lpWindowName || !*lpWindowName)) return TaskbarHandle;
    return 0;
}

BOOL FakePlatform::SetWindowPos(HWND hWnd, HWND hWndInsertAfter, std::int32_t X, std::int32_t Y, std::int32_t cx,
                                std::int32_t cy, UINT uFlags) {
    record("SetWindowPos", {num(static_cast<long long>(hWnd)), num(static_cast<long long>(hWndInsertAfter)), num(X),
                            num(Y), num(cx), num(cy), num(uFlags)});
    // Other windows are refused. For the taskbar only the hide flag has an effect; position and
    // size are just logged.
    if (hWnd != TaskbarHandle) return 0;
    if (uFlags & SWP_HIDEWINDOW) taskbarHidden = true;
    return 1;
}

std::int32_t FakePlatform::GetKeyboardType(std::int32_t nTypeFlag) {
    record("GetKeyboardType", {num(nTypeFlag)});
    auto it = keyboardType.find(nTypeFlag);
    return it == keyboardType.end() ? 0 : it->second;
}

BOOL FakePlatform::WinHelpA(HWND hWndMain, const std::string& lpszHelp, UINT uCommand, std::uintptr_t dwData) {
    record("WinHelpA", {num(static_cast<long long>(hWndMain)), lpszHelp, num(uCommand), num(static_cast<long long>(dwData))});
    return 1;
}

// --- shell ----------------------------------------------------------------------

void FakePlatform::SHAddToRecentDocs(UINT uFlags, const void* pv) {
    // What pv points to depends on uFlags, so the log only notes whether something was passed.
    record("SHAddToRecentDocs", {num(uFlags), pv ? "item" : "null"});
}

HINSTANCE FakePlatform::ShellExecuteA(HWND hwnd, const char* lpOperation, const char* lpFile,
                                      const char* lpParameters, const char* lpDirectory, std::int32_t nShowCmd) {
    // text keeps null arguments distinct from empty ones in the log.
    record("ShellExecuteA", {num(static_cast<long long>(hwnd)), text(lpOperation), text(lpFile), text(lpParameters),
                             text(lpDirectory), num(nShowCmd)});
    return shellExecuteResult;
}

std::int64_t FakePlatform::DISKSPACEFREE() {
    record("DISKSPACEFREE", {});
    auto it = drives.find(currentDrive);
    if (it == drives.end() || !it->second.ready) return 0;
    const FakeDrive& d = it->second;
    // The cast comes first so that the whole product is 64 bits wide; in 32 bits, 4 GB or more of
    // free space would wrap. The starting drive gives 8 * 512 * 256000 = 1,048,576,000.
    return static_cast<std::int64_t>(d.sectorsPerCluster) * d.bytesPerSector * d.freeClusters;
}

// --- runtime services -------------------------------------------------------------

std::string FakePlatform::absolute(const std::string& path) const {
    // With C current and C:\WINDOWS as its directory, system becomes C:\WINDOWS\SYSTEM, \temp
    // becomes C:\TEMP, and D:x is taken from the directory of D, or its root if none is set. Dots
    // such as .. are not resolved. Directories in currentDirs must not be empty, since back() is
    // called on them.
    std::string p = path;
    std::replace(p.begin(), p.end(), '/', '\\');
    if (p.size() >= 2 && p[1] == ':') {
        const char d = static_cast<char>(std::toupper(static_cast<unsigned char>(p[0])));
        if (p.size() >= 3 && p[2] == '\\') return upper(p);
        auto it = currentDirs.find(d);
        std::string base = it == currentDirs.end() ? std::string(1, d) + ":\\" : it->second;
        if (base.back() != '\\') base += '\\';
        return upper(base + p.substr(2));
    }
    if (!p.empty() && p[0] == '\\') return upper(std::string(1, currentDrive) + ":" + p);
    auto it = currentDirs.find(currentDrive);
    std::string base = it == currentDirs.end() ? std::string(1, currentDrive) + ":\\" : it->second;
    if (base.back() != '\\') base += '\\';
    return upper(base + p);
}

void FakePlatform::addFile(const std::string& path, std::int32_t attributes) {
    std::string display = path;
    std::replace(display.begin(), display.end(), '/', '\\');
    while (display.size() > 3 && display.back() == '\\') display.pop_back();
    // The path must be a full one, as absolute is not applied. The upper-case form serves for
    // lookups and display keeps the spelling for Dir; both have the same length, so a position in
    // one fits the other. Parent folders are not added.
    entries_.push_back({upper(display), display, attributes});
}

void FakePlatform::addFolder(const std::string& path, std::int32_t attributes) {
    addFile(path, attributes | vbDirectory);
}

std::string FakePlatform::Dir(const std::string& pathName, std::int32_t attributes) {
    record("Dir", {pathName, num(attributes)});
    // Every new search drops the remains of the last one, even if it then throws or finds nothing.
    pendingDir_.clear();
    // Asking for the volume returns the label and skips the file search. It comes before the test
    // for an empty name, so an empty name here means the current drive.
    if (attributes & vbVolume) {
        const std::string abs = absolute(pathName);
        const FakeDrive* d = drive(abs);
        if (!d) throw RuntimeError(err::DeviceUnavailable, "Device unavailable");
        if (!d->ready) throw RuntimeError(err::DiskNotReady, "Disk not ready");
        return d->label;
    }
    if (pathName.empty()) return {};
    std::string abs = absolute(pathName);
    if (abs.back() == '\\') abs += '*';
    // Splits C:\WINDOWS\*.INI into the folder C:\WINDOWS and the pattern *.INI. absolute puts a
    // backslash in every path, so one is always found.
    const size_t cut = abs.rfind('\\');
    const std::string folder = abs.substr(0, cut);
    const std::string pattern = abs.substr(cut + 1);
    const FakeDrive* d = drive(abs);
    if (!d) throw RuntimeError(err::DeviceUnavailable, "Device unavailable");
    if (!d->ready) throw RuntimeError(err::DiskNotReady, "Disk not ready");
    // A folder of two characters, such as C:, is the root and exists without an entry.
    const bool folderExists = folder.size() == 2 || std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return e.path == folder && (e.attributes & vbDirectory);
    });
    // The root has no dot entries, and elsewhere they appear only when folders are asked for and
    // the pattern matches them.
    if (folderExists && folder.size() > 2 && (attributes & vbDirectory)) {
        for (const char* dots : {".", ".."})
            if (wildcard(pattern, dots)) pendingDir_.push_back(dots);
    }
    for (const Entry& e : entries_) {
        const size_t slash = e.path.rfind('\\');
        // Only direct children count: the part before the last backslash must equal the folder
        // exactly.
        if (e.path.substr(0, slash) != folder) continue;
        const std::string name = e.display.substr(slash + 1);
        if (!wildcard(pattern, name)) continue;
        // Hidden, system and folder entries are listed only if each such flag was asked for. A
        // hidden folder searched with vbDirectory alone has vbHidden left over and is skipped.
        // Other flags, such as read-only, don't keep a file out.
        if ((e.attributes & (vbHidden | vbSystem | vbDirectory)) & ~attributes) continue;
        pendingDir_.push_back(name);
    }
    return DirNext();
}

std::string FakePlatform::DirNext() {
    // An empty string marks the end of the search, and further calls keep returning it.
    if (pendingDir_.empty()) return {};
    std::string first = pendingDir_.front();
    pendingDir_.erase(pendingDir_.begin());
    return first;
}

std::int32_t FakePlatform::GetAttr(const std::string& pathName) {
    record("GetAttr", {pathName});
    std::string abs = absolute(pathName);
    while (abs.size() > 3 && abs.back() == '\\') abs.pop_back();
    // A drive's root is a folder without needing an entry, as long as the drive exists.
    if (abs.size() == 3 && drive(abs)) return vbDirectory;
    for (const Entry& e : entries_)
        if (e.path == abs) return e.attributes;
    throw RuntimeError(err::FileNotFound, "File not found");
}

std::string FakePlatform::CurDir(const std::string& drv) {
    record("CurDir", {drv});
    const char d = drv.empty() ? currentDrive : static_cast<char>(std::toupper(static_cast<unsigned char>(drv[0])));
    auto it = currentDirs.find(d);
    // A drive whose directory was never set is at its root.
    return it == currentDirs.end() ? std::string(1, d) + ":\\" : it->second;
}

void FakePlatform::ChDrive(const std::string& drv) {
    record("ChDrive", {drv});
    if (drv.empty()) return;
    const char d = static_cast<char>(std::toupper(static_cast<unsigned char>(drv[0])));
    auto it = drives.find(d);
    if (it == drives.end()) throw RuntimeError(err::DeviceUnavailable, "Device unavailable");
    if (!it->second.ready) throw RuntimeError(err::DiskNotReady, "Disk not ready");
    // Set last, so a missing or unready drive leaves the current one unchanged.
    currentDrive = d;
}

void FakePlatform::ChDir(const std::string& path) {
    record("ChDir", {path});
    std::string abs = absolute(path);
    while (abs.size() > 3 && abs.back() == '\\') abs.pop_back();
    const bool exists = (abs.size() == 3 && drive(abs)) ||
                        std::any_of(entries_.begin(), entries_.end(),
                                    [&](const Entry& e) { return e.path == abs && (e.attributes & vbDirectory); });
    if (!exists) throw RuntimeError(err::PathNotFound, "Path not found");
    // Changes the directory of the drive in the path but not the current drive: after D:\DATA with
    // C current, plain names are still looked up on C. The path is stored in upper case, which
    // CurDir then returns.
    currentDirs[abs[0]] = abs;
}

std::string FakePlatform::AppPath() {
    record("AppPath", {});
    return appPath;
}

double FakePlatform::Shell(const std::string& pathName, std::int32_t windowStyle) {
    record("Shell", {pathName, num(windowStyle)});
    // True for an empty command as well as one of spaces only.
    if (pathName.find_first_not_of(' ') == std::string::npos)
        throw RuntimeError(err::InvalidProcedureCall, "Invalid procedure call or argument");
    // Without a shellAccepts function every other command starts. With one, a test decides which
    // programs exist.
    if (shellAccepts && !shellAccepts(pathName)) throw RuntimeError(err::FileNotFound, "File not found");
    // Each start gets its own task number, which stands for success.
    return nextTask_++;
}
