#include "RegistryFile.h"

#include <QFile>
#include <QHash>

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace host {

using namespace platform;

namespace {

constexpr std::string_view Regedit4 = "REGEDIT4";
constexpr std::string_view Version5 = "Windows Registry Editor Version 5.00";

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

bool startsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if ((s[i] >= 'A' && s[i] <= 'Z' ? char(s[i] - 'A' + 'a') : s[i]) != prefix[i]) return false;
    return true;
}

// --- encodings ------------------------------------------------------------------

// Calls f with each character of UTF-16LE bytes; a surrogate without its
// pair reads as U+FFFD, an odd last byte is dropped.
template <class F>
void forEachUtf16(std::string_view bytes, F f) {
    const auto unit = [&](size_t i) {
        return char16_t(static_cast<unsigned char>(bytes[2 * i]) | static_cast<unsigned char>(bytes[2 * i + 1]) << 8);
    };
    const size_t units = bytes.size() / 2;
    for (size_t i = 0; i < units; ++i) {
        const char16_t u = unit(i);
        if (u < 0xD800 || u > 0xDFFF) {
            f(u);
        } else if (u < 0xDC00 && i + 1 < units && unit(i + 1) >= 0xDC00 && unit(i + 1) <= 0xDFFF) {
            f(0x10000 + ((char32_t(u) - 0xD800) << 10) + (unit(i + 1) - 0xDC00));
            ++i;
        } else {
            f(0xFFFD);
        }
    }
}

size_t utf8Length(char32_t c) { return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4; }

char* putUtf8(char* p, char32_t c) {
    if (c < 0x80) {
        *p++ = static_cast<char>(c);
    } else if (c < 0x800) {
        *p++ = static_cast<char>(0xC0 | (c >> 6));
        *p++ = static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        *p++ = static_cast<char>(0xE0 | (c >> 12));
        *p++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        *p++ = static_cast<char>(0x80 | (c & 0x3F));
    } else {
        *p++ = static_cast<char>(0xF0 | (c >> 18));
        *p++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        *p++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        *p++ = static_cast<char>(0x80 | (c & 0x3F));
    }
    return p;
}

void appendUtf8(std::string& out, char32_t c) {
    char buffer[4];
    out.append(buffer, size_t(putUtf8(buffer, c) - buffer));
}

// UTF-16LE bytes as UTF-8, measured first so that the text is made once.
void appendUtf16(std::string& out, std::string_view bytes) {
    size_t length = 0;
    forEachUtf16(bytes, [&](char32_t c) { length += utf8Length(c); });
    const size_t at = out.size();
    out.resize(at + length);
    char* p = out.data() + at;
    forEachUtf16(bytes, [&](char32_t c) { p = putUtf8(p, c); });
}

// The length of the valid UTF-8 sequence at s[i], or 0.
int utf8Sequence(std::string_view s, size_t i) {
    const auto at = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = at(i);
    if (c < 0x80) return 1;
    int length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the second byte's range
    if (c >= 0xC2 && c <= 0xDF) {
        length = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        length = 3;
        if (c == 0xE0) low = 0xA0;  // no overlong forms
        if (c == 0xED) high = 0x9F;  // no surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
        length = 4;
        if (c == 0xF0) low = 0x90;
        if (c == 0xF4) high = 0x8F;  // nothing above U+10FFFF
    } else {
        return 0;
    }
    if (i + size_t(length) > s.size()) return 0;
    if (at(i + 1) < low || at(i + 1) > high) return 0;
    for (int k = 2; k < length; ++k)
        if ((at(i + size_t(k)) & 0xC0) != 0x80) return 0;
    return length;
}

// Windows-1252 from 0x80 to 0x9F; the five bytes it leaves free read as the
// control characters of the same number, as the platform reads them.
constexpr char16_t Windows1252[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The end of the valid UTF-8 at the start of s.
size_t validUtf8Prefix(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        // Plain ASCII goes eight bytes at a time.
        while (i + 8 <= s.size()) {
            quint64 block;
            std::memcpy(&block, s.data() + i, 8);
            if (block & 0x8080808080808080ull) break;
            i += 8;
        }
        if (i >= s.size()) break;
        if (!(s[i] & 0x80)) {
            ++i;
            continue;
        }
        const int n = utf8Sequence(s, i);
        if (n == 0) break;
        i += size_t(n);
    }
    return i;
}

// Bytes as UTF-8: valid UTF-8 stays as it is, any other byte is read as
// Windows-1252. Appends to out; false (and nothing appended) when the bytes
// are valid UTF-8 already.
bool convertWindows1252(std::string_view s, std::string& out) {
    size_t i = validUtf8Prefix(s);
    if (i == s.size()) return false;
    out.reserve(out.size() + s.size() + s.size() / 4);
    out.append(s.data(), i);
    while (i < s.size()) {
        const int n = utf8Sequence(s, i);
        if (n > 0) {
            out.append(s.data() + i, size_t(n));
            i += size_t(n);
            continue;
        }
        const unsigned char c = static_cast<unsigned char>(s[i++]);
        appendUtf8(out, c < 0xA0 ? Windows1252[c - 0x80] : char16_t(c));
    }
    return true;
}

void appendProgramText(std::string& out, std::string_view s) {
    if (!convertWindows1252(s, out)) out.append(s);
}

// The file's text, in UTF-8 where it was in UTF-16 (then owned holds it);
// bytes that are not valid UTF-8 are read line by line.
std::string_view fileText(const QByteArray& bytes, std::string& owned) {
    std::string_view s(bytes.constData(), size_t(bytes.size()));
    if (s.starts_with("\xFF\xFE")) {
        appendUtf16(owned, s.substr(2));
        return owned;
    }
    if (s.starts_with("\xEF\xBB\xBF")) s.remove_prefix(3);
    return s;
}

// Characters of a UTF-8 text as the platform counts them: in UTF-16 units.
size_t utf16Length(std::string_view s) {
    size_t n = 0;
    for (const char ch : s) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if ((c & 0xC0) != 0x80) ++n;
        if (c >= 0xF0) ++n;
    }
    return n;
}

// A name as names compare: in upper case.
std::string_view fold(std::string_view name, std::string& out) {
    bool ascii = true;
    for (const char c : name) ascii = ascii && !(c & 0x80);
    if (ascii) {
        out.assign(name);
        for (char& c : out)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    } else {
        const QByteArray upper = QString::fromUtf8(name.data(), qsizetype(name.size())).toUpper().toUtf8();
        out.assign(upper.constData(), size_t(upper.size()));
    }
    return out;
}

// Calls f with each name of a key path, empty names left out, while f
// gives true; false when f stopped.
template <class F>
bool forEachName(std::string_view path, F f) {
    while (!path.empty()) {
        const size_t cut = path.find('\\');
        const std::string_view name = path.substr(0, cut);
        if (!name.empty() && !f(name)) return false;
        if (cut == std::string_view::npos) break;
        path.remove_prefix(cut + 1);
    }
    return true;
}

// --- the export format ----------------------------------------------------------

// Reads a quoted text of the export format from s at pos (on the opening
// quote): a backslash takes the next character as it is.
bool readQuoted(std::string_view s, size_t& pos, std::string& out) {
    out.clear();
    if (pos >= s.size() || s[pos] != '"') return false;
    for (++pos; pos < s.size(); ++pos) {
        size_t run = pos;
        while (run < s.size() && s[run] != '\\' && s[run] != '"') ++run;
        out.append(s.data() + pos, run - pos);
        pos = run;
        if (pos == s.size()) break;
        if (s[pos] == '"') {
            ++pos;
            return true;
        }
        // A backslash: the next character as it is, or itself at the end.
        out += pos + 1 < s.size() ? s[++pos] : s[pos];
    }
    return false;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Bytes written as hex numbers between commas.
bool readHexBytes(std::string_view list, std::string& out) {
    for (size_t at = 0; at <= list.size();) {
        size_t comma = list.find(',', at);
        if (comma == std::string_view::npos) comma = list.size();
        const std::string_view byte = trimmed(list.substr(at, comma - at));
        at = comma + 1;
        if (byte.empty()) continue;
        unsigned v = 0;
        for (const char c : byte) {
            const int d = hexDigit(c);
            if (d < 0) return false;
            v = v * 16 + unsigned(d);
            if (v > 0xFF) return false;
        }
        out += static_cast<char>(v);
    }
    return true;
}

bool toUInt(std::string_view digits, uint& v) {
    bool ok = false;
    v = QByteArray::fromRawData(digits.data(), qsizetype(digits.size())).toUInt(&ok, 16);
    return ok;
}

bool isText(DWORD type) { return type == REG_SZ || type == REG_EXPAND_SZ || type == REG_MULTI_SZ; }

// The physical lines of a text, trimmed and in UTF-8, with the lines that
// continue a value's data (after one ending in a backslash) joined to it.
class Lines {
public:
    explicit Lines(std::string_view text) : rest_(text) {}

    bool next(std::string_view& line) {
        if (!more_) return false;
        line = physical();
        const bool value = !line.empty() && (line.front() == '"' || line.front() == '@');
        if (!value || !line.ends_with('\\')) return true;
        joined_.assign(line.substr(0, line.size() - 1));
        while (more_) {
            joined_.append(physical());
            if (!joined_.ends_with('\\')) break;
            joined_.pop_back();
        }
        line = joined_;
        return true;
    }

private:
    std::string_view physical() {
        const size_t end = rest_.find('\n');
        const std::string_view line = rest_.substr(0, end);
        if (end == std::string_view::npos) {
            more_ = false;
            rest_ = {};
        } else {
            rest_.remove_prefix(end + 1);
        }
        // A line in Windows-1252 is read in UTF-8; the text as a whole is
        // not copied for it.
        const std::string_view t = trimmed(line);
        converted_.clear();
        return convertWindows1252(t, converted_) ? std::string_view(converted_) : t;
    }

    std::string_view rest_;
    bool more_ = true;
    std::string converted_, joined_;
};

}  // namespace

// --- the registry ---------------------------------------------------------------

void RegistryFile::Index::makeRoom() {
    if ((used_ + 1) * 4 <= slots_.size() * 3) return;
    std::vector<Slot> old(std::max<size_t>(16, slots_.size() * 2));
    old.swap(slots_);
    const size_t mask = slots_.size() - 1;
    for (const Slot& slot : old) {
        if (slot.entry == 0) continue;
        size_t i = slot.hash & mask;
        while (slots_[i].entry != 0) i = (i + 1) & mask;
        slots_[i] = slot;
    }
}

void RegistryFile::Index::insert(quint32 hash, quint32 entry) {
    makeRoom();
    const size_t mask = slots_.size() - 1;
    size_t i = hash & mask;
    while (slots_[i].entry != 0) i = (i + 1) & mask;
    fill(qsizetype(i), hash, entry);
}

quint32 RegistryFile::hashOf(quint32 owner, std::string_view folded) const {
    const size_t h = qHash(QByteArrayView(folded.data(), qsizetype(folded.size())), seed_ ^ (owner * 0x9E3779B97F4A7C15ull));
    return quint32(h ^ (h >> 32));
}

qsizetype RegistryFile::childSlot(quint32 parent, std::string_view folded, quint32 hash, qsizetype* empty) const {
    return children_.find(
        hash,
        [&](quint32 k) { return keys_[k].parent == parent && name(keys_[k].nameAt, keys_[k].nameSize) == folded; },
        empty);
}

quint32 RegistryFile::findChild(quint32 parent, std::string_view folded) const {
    const qsizetype slot = childSlot(parent, folded, hashOf(parent, folded));
    return slot < 0 ? None : children_.entry(slot);
}

quint32 RegistryFile::addChild(quint32 parent, std::string_view folded) {
    const quint32 hash = hashOf(parent, folded);
    children_.makeRoom();
    qsizetype empty = -1;
    const qsizetype slot = childSlot(parent, folded, hash, &empty);
    if (slot >= 0 && !keys_[children_.entry(slot)].deleted) return children_.entry(slot);
    // A key made again after its deletion is a new key: what was below the
    // deleted one stays unreachable.
    const quint32 key = quint32(keys_.size());
    keys_.push_back({parent, quint32(names_.size()), quint16(folded.size()), false, false, None});
    names_.append(folded);
    if (slot >= 0)
        children_.setEntry(slot, key);
    else
        children_.fill(empty, hash, key);
    return key;
}

qsizetype RegistryFile::nameSlot(std::string_view folded, quint32 hash, qsizetype* empty) const {
    return nameIndex_.find(
        hash, [&](quint32 n) { return name(valueNames_[n].at, valueNames_[n].size) == folded; }, empty);
}

quint32 RegistryFile::findName(std::string_view folded) const {
    const qsizetype slot = nameSlot(folded, hashOf(None, folded));
    return slot < 0 ? None : nameIndex_.entry(slot);
}

quint32 RegistryFile::addName(std::string_view folded) {
    const quint32 hash = hashOf(None, folded);
    nameIndex_.makeRoom();
    qsizetype empty = -1;
    const qsizetype slot = nameSlot(folded, hash, &empty);
    if (slot >= 0) return nameIndex_.entry(slot);
    const quint32 n = quint32(valueNames_.size());
    valueNames_.push_back({quint32(names_.size()), quint32(folded.size())});
    names_.append(folded);
    nameIndex_.fill(empty, hash, n);
    return n;
}

quint32 RegistryFile::valueHash(quint32 key, quint32 name) const {
    const size_t h = qHash(quint64(key) << 32 | name, seed_);
    return quint32(h ^ (h >> 32));
}

quint32 RegistryFile::findValue(quint32 key, quint32 name, int* count) const {
    const Key& k = keys_[key];
    if (!k.manyValues) {
        int n = 0;
        for (quint32 v = k.firstValue; v != None; v = values_[v].next, ++n)
            if (values_[v].name == name) return v;
        if (count) *count = n;
        return None;
    }
    const qsizetype slot = valueIndex_.find(valueHash(key, name),
                                            [&](quint32 v) { return values_[v].key == key && values_[v].name == name; });
    return slot < 0 ? None : valueIndex_.entry(slot);
}

void RegistryFile::setValue(quint32 key, std::string_view folded, DWORD type, std::string_view data) {
    const quint32 name = addName(folded);
    int count = 0;
    quint32 found = findValue(key, name, &count);
    if (found == None) {
        found = quint32(values_.size());
        Key& k = keys_[key];
        values_.push_back(Value{key, name, 0, 0, 0, false, None});
        if (k.manyValues) {
            valueIndex_.insert(valueHash(key, name), found);
        } else if (count < ShortList) {
            values_[found].next = k.firstValue;
            k.firstValue = found;
        } else {
            // Past a few values a key's values are found by their hash.
            k.manyValues = true;
            valueIndex_.insert(valueHash(key, name), found);
            for (quint32 v = k.firstValue; v != None; v = values_[v].next)
                valueIndex_.insert(valueHash(key, values_[v].name), v);
        }
    }
    Value& v = values_[found];
    v.type = type;
    v.deleted = false;
    // A value set again keeps its place where the new data fits in it.
    if (data.size() <= v.dataSize) {
        std::copy(data.begin(), data.end(), data_.begin() + v.dataAt);
    } else {
        v.dataAt = quint32(data_.size());
        data_.append(data);
    }
    v.dataSize = quint32(data.size());
}

void RegistryFile::deleteValue(quint32 key, std::string_view folded) {
    const quint32 name = findName(folded);
    const quint32 v = name == None ? None : findValue(key, name, nullptr);
    if (v != None) values_[v].deleted = true;
}

quint32 RegistryFile::findKey(const QString& path) const {
    const QByteArray utf8 = path.toUtf8();
    std::string folded;
    quint32 key = 0;
    const bool found = forEachName(std::string_view(utf8.constData(), size_t(utf8.size())), [&](std::string_view n) {
        key = findChild(key, fold(n, folded));
        return key != None && !keys_[key].deleted;
    });
    return found && key != 0 ? key : None;
}

bool RegistryFile::hasKey(const QString& path) const { return findKey(path) != None; }

std::optional<RegValue> RegistryFile::value(const QString& path, const QString& name) const {
    const quint32 key = findKey(path);
    if (key == None) return std::nullopt;
    const QByteArray utf8 = name.toUtf8();
    std::string folded;
    fold(std::string_view(utf8.constData(), size_t(utf8.size())), folded);
    const quint32 n = findName(folded);
    const quint32 found = n == None ? None : findValue(key, n, nullptr);
    if (found == None) return std::nullopt;
    const Value& v = values_[found];
    if (v.deleted) return std::nullopt;
    return RegValue{v.type, QByteArray(data_.data() + v.dataAt, qsizetype(v.dataSize))};
}

qsizetype RegistryFile::bytesHeld() const {
    return qsizetype(keys_.capacity() * sizeof(Key) + values_.capacity() * sizeof(Value) +
                     valueNames_.capacity() * sizeof(Name) + names_.capacity() + data_.capacity()) +
           children_.bytesHeld() + nameIndex_.bytesHeld() + valueIndex_.bytesHeld();
}

namespace {

// Lines that begin as a value line does.
size_t valueLines(std::string_view text) {
    size_t n = 0;
    for (size_t at = 0; at < text.size();) {
        while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
        if (at < text.size() && (text[at] == '"' || text[at] == '@')) ++n;
        const void* end = std::memchr(text.data() + at, '\n', text.size() - at);
        if (!end) break;
        at = size_t(static_cast<const char*>(end) - text.data()) + 1;
    }
    return n;
}

}  // namespace

class RegistryParser {
public:
    RegistryFile run(const QByteArray& bytes) {
        std::string owned;
        const std::string_view text = fileText(bytes, owned);
        // Offsets are 32-bit; a registry file is far smaller.
        if (text.size() > (size_t(1) << 30)) return std::move(reg_);
        Lines lines(text);
        std::string_view line;
        do {
            if (!lines.next(line)) return std::move(reg_);
        } while (line.empty());
        if (line != Regedit4 && line != Version5) return std::move(reg_);
        unicode_ = line == Version5;

        reg_.seed_ = QHashSeed::globalSeed();
        // Room for every value a line could set, and for names and data as
        // long as the text, so that nothing is copied as it grows: the pages
        // of room left over are never touched.
        reg_.values_.reserve(valueLines(text));
        reg_.names_.reserve(text.size());
        reg_.data_.reserve(text.size());

        quint32 current = RegistryFile::None;  // the key of the section being read
        while (lines.next(line)) {
            if (line.empty() || line.front() == ';') continue;
            if (line.front() == '[') {
                current = keyLine(line);
                continue;
            }
            if (current != RegistryFile::None) valueLine(current, line);
        }
        // The registry is kept while the file is unchanged.
        reg_.keys_.shrink_to_fit();
        reg_.valueNames_.shrink_to_fit();
        if (reg_.values_.size() < reg_.values_.capacity() / 4 * 3) reg_.values_.shrink_to_fit();
        reg_.names_.shrink_to_fit();
        reg_.data_.shrink_to_fit();
        return std::move(reg_);
    }

private:
    // Makes the key of a key line, or deletes it; the key of the section
    // that follows, or None.
    quint32 keyLine(std::string_view line) {
        const size_t close = line.rfind(']');
        if (close == std::string_view::npos) return RegistryFile::None;
        std::string_view path = line.substr(1, close - 1);
        if (path.starts_with('-')) {
            quint32 key = 0;
            const bool found = forEachName(path.substr(1), [&](std::string_view n) {
                key = reg_.findChild(key, fold(n, folded_));
                return key != RegistryFile::None && !reg_.keys_[key].deleted;
            });
            if (found && key != 0) {
                reg_.keys_[key].deleted = true;
                steps_.clear();
            }
            return RegistryFile::None;
        }
        int depth = -1;  // the root is no level
        const bool fits = forEachName(path, [&](std::string_view n) {
            return utf16Length(n) <= size_t(RegistryFile::MaxNameLength) && ++depth <= RegistryFile::MaxDepth;
        });
        if (!fits || depth < 0) return RegistryFile::None;
        // Key lines mostly share their first names with the line before.
        quint32 key = 0;
        size_t i = 0;
        bool shared = true;
        forEachName(path, [&](std::string_view n) {
            if (shared && i < steps_.size() && steps_[i].name == n) {
                key = steps_[i].key;
            } else {
                if (shared) steps_.resize(i);
                shared = false;
                key = reg_.addChild(key, fold(n, folded_));
                steps_.push_back({std::string(n), key});
            }
            ++i;
            return true;
        });
        if (shared) steps_.resize(i);
        return key;
    }

    void valueLine(quint32 key, std::string_view line) {
        size_t pos = 0;
        if (line.front() == '@') {
            pos = 1;
            name_.clear();
        } else if (!readQuoted(line, pos, name_)) {
            return;
        }
        const std::string_view rest = trimmed(line.substr(pos));
        if (!rest.starts_with('=')) return;
        const std::string_view data = trimmed(rest.substr(1));
        fold(name_, folded_);
        if (data == "-") {
            reg_.deleteValue(key, folded_);
            return;
        }
        DWORD type = REG_NONE;
        if (readData(data, type)) reg_.setValue(key, folded_, type, data_);
    }

    // The data after "=": a text, dword:, hex: or hex(type):, into data_.
    bool readData(std::string_view s, DWORD& type) {
        data_.clear();
        if (s.starts_with('"')) {
            size_t pos = 0;
            if (!readQuoted(s, pos, data_) || !trimmed(s.substr(pos)).empty()) return false;
            type = REG_SZ;
            data_ += '\0';
            return true;
        }
        if (startsWithNoCase(s, "dword:")) {
            const std::string_view digits = trimmed(s.substr(6));
            uint v = 0;
            if (!toUInt(digits, v) || digits.size() > 8) return false;
            type = REG_DWORD;
            for (int i = 0; i < 4; ++i) data_ += static_cast<char>((v >> (8 * i)) & 0xFF);
            return true;
        }
        if (startsWithNoCase(s, "hex:")) {
            type = REG_BINARY;
            return readHexBytes(s.substr(4), data_);
        }
        if (startsWithNoCase(s, "hex(")) {
            const size_t close = s.find("):");
            if (close == std::string_view::npos || !toUInt(s.substr(4, close - 4), type)) return false;
            if (!readHexBytes(s.substr(close + 2), data_)) return false;
            if (isText(type)) {
                // Texts in hex are UTF-16 in the newer format and the ANSI
                // code page in the older; the A-calls hand both back in UTF-8.
                raw_.swap(data_);
                data_.clear();
                if (unicode_)
                    appendUtf16(data_, raw_);
                else
                    appendProgramText(data_, raw_);
            }
            return true;
        }
        return false;
    }

    RegistryFile reg_;
    bool unicode_ = false;
    // The names of the last key line and their keys.
    struct Step {
        std::string name;
        quint32 key;
    };
    std::vector<Step> steps_;
    std::string folded_, name_, data_, raw_;
};

RegistryFile RegistryFile::parse(const QByteArray& bytes) { return RegistryParser().run(bytes); }

// --- the file -------------------------------------------------------------------

namespace {

qint64 nanoseconds(const timespec& t) { return qint64(t.tv_sec) * 1'000'000'000 + t.tv_nsec; }

}  // namespace

RegistryCache::RegistryCache(QString path, qint64 recentNs) : path_(std::move(path)), recentNs_(recentNs) {}

const RegistryFile& RegistryCache::current() {
    const auto stampOf = [](const struct stat& st) {
        return Stamp{true, st.st_dev, st.st_ino, st.st_size, nanoseconds(st.st_mtim), nanoseconds(st.st_ctim)};
    };
    const QByteArray native = QFile::encodeName(path_);
    struct stat st;
    const Stamp seen = ::stat(native.constData(), &st) == 0 ? stampOf(st) : Stamp{};
    if (read_ && seen == stamp_ && !recent_) return registry_;

    timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    Stamp stamp;
    QByteArray bytes;
    const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        if (::fstat(fd, &st) == 0) stamp = stampOf(st);
        QFile file;
        if (file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
            bytes = file.readAll();
        else
            ::close(fd);
    }
    ++reads_;
    const bool unchanged = read_ && recent_ && stamp.exists == stamp_.exists && bytes == recentBytes_;
    recent_ = stamp.exists && stamp.changed > nanoseconds(now) - recentNs_;
    stamp_ = stamp;
    read_ = true;
    if (!unchanged) {
        registry_ = RegistryFile::parse(bytes);
        ++parses_;
    }
    recentBytes_ = recent_ ? bytes : QByteArray();
    return registry_;
}

}  // namespace host
