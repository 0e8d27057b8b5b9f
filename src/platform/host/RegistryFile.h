#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <string_view>
#include <vector>

#include <sys/types.h>

#include "platform/Platform.h"

namespace host {

struct RegValue {
    platform::DWORD type = platform::REG_NONE;
    QByteArray data;  // the value's bytes as the A-calls hand them back, a text's NUL included
};

// A registry read from a file in the platform's export format, "REGEDIT4" or
// "Windows Registry Editor Version 5.00", in UTF-16LE with its byte-order
// mark, or else UTF-8 where the bytes are valid UTF-8 and Windows-1252 where
// they are not. Names and texts come out in UTF-8, the program's encoding.
// Key paths start with the root's name, such as
// "HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft"; keys and value names compare
// without case, and a key's parents exist with it.
class RegistryFile {
public:
    // The platform's limits: a key line beyond them is an unreadable line.
    static constexpr int MaxNameLength = 255;  // characters of one key name
    static constexpr int MaxDepth = 512;       // key names below the root

    // Reads the bytes of a file; touches no disk. A text without one of the
    // two headers gives an empty registry, as the registry editor refuses
    // such a file. Lines it cannot read are skipped.
    static RegistryFile parse(const QByteArray& bytes);

    bool hasKey(const QString& path) const;
    // Nothing when the key or the value does not exist. The default value
    // is the one with the empty name.
    std::optional<RegValue> value(const QString& path, const QString& name) const;

    // The bytes this registry keeps allocated.
    qsizetype bytesHeld() const;

private:
    static constexpr quint32 None = 0xFFFFFFFF;

    // Open addressing with linear probing over entries of a vector kept by
    // the caller; a slot holds the entry's hash and its index plus one.
    class Index {
    public:
        // The slot holding an entry of the hash for which same(entry)
        // holds, or -1; then empty, if given, is where such an entry goes.
        template <class Same>
        qsizetype find(quint32 hash, Same same, qsizetype* empty = nullptr) const {
            if (slots_.empty()) return -1;
            const size_t mask = slots_.size() - 1;
            for (size_t i = hash & mask;; i = (i + 1) & mask) {
                const Slot& slot = slots_[i];
                if (slot.entry == 0) {
                    if (empty) *empty = qsizetype(i);
                    return -1;
                }
                if (slot.hash == hash && same(slot.entry - 1)) return qsizetype(i);
            }
        }
        quint32 entry(qsizetype slot) const { return slots_[size_t(slot)].entry - 1; }
        void setEntry(qsizetype slot, quint32 entry) { slots_[size_t(slot)].entry = entry + 1; }
        // Room for one entry more; call before the find that gives its slot.
        void makeRoom();
        void fill(qsizetype slot, quint32 hash, quint32 entry) {
            slots_[size_t(slot)] = {hash, entry + 1};
            ++used_;
        }
        void insert(quint32 hash, quint32 entry);
        qsizetype bytesHeld() const { return qsizetype(slots_.capacity() * sizeof(Slot)); }

    private:
        struct Slot {
            quint32 hash = 0;
            quint32 entry = 0;
        };
        std::vector<Slot> slots_;
        size_t used_ = 0;
    };

    // A key's values are a list while they are few, then also in the index.
    static constexpr int ShortList = 8;

    struct Key {
        quint32 parent;
        quint32 nameAt;    // in names_, folded
        quint16 nameSize;  // a name within the limit fits, folded
        bool deleted;
        bool manyValues;
        quint32 firstValue;
    };
    // Value names repeat from key to key: each is kept once.
    struct Name {
        quint32 at;  // in names_, folded
        quint32 size;
    };
    struct Value {
        quint32 key;
        quint32 name;  // in valueNames_
        platform::DWORD type;
        quint32 dataAt;  // in data_
        quint32 dataSize : 31;
        quint32 deleted : 1;
        quint32 next;  // in the key's list
    };

    friend class RegistryParser;

    std::string_view name(quint32 at, quint32 size) const { return {names_.data() + at, size}; }
    quint32 hashOf(quint32 owner, std::string_view folded) const;
    qsizetype childSlot(quint32 parent, std::string_view folded, quint32 hash, qsizetype* empty = nullptr) const;
    quint32 findChild(quint32 parent, std::string_view folded) const;
    quint32 addChild(quint32 parent, std::string_view folded);
    qsizetype nameSlot(std::string_view folded, quint32 hash, qsizetype* empty = nullptr) const;
    // The number of a value name, or None.
    quint32 findName(std::string_view folded) const;
    quint32 addName(std::string_view folded);
    quint32 valueHash(quint32 key, quint32 name) const;
    // The value, or None; with count, how many the key's list holds.
    quint32 findValue(quint32 key, quint32 name, int* count) const;
    void setValue(quint32 key, std::string_view folded, platform::DWORD type, std::string_view data);
    void deleteValue(quint32 key, std::string_view folded);
    // The key of a path of folded names, or None.
    quint32 findKey(const QString& path) const;

    std::vector<Key> keys_{Key{None, 0, 0, false, false, None}};  // the first is above the roots
    std::vector<Value> values_;
    std::vector<Name> valueNames_;
    std::string names_;
    std::string data_;
    Index children_;  // by parent and name
    Index nameIndex_;   // value names by name
    Index valueIndex_;  // values of keys with many, by key and name
    size_t seed_ = 0;
};

// system.reg as last read. It is read again only when its size, times,
// inode or device changed; while its last change is so recent that a later
// edit could carry the same times, it is read at each look and parsed again
// only when its bytes differ.
class RegistryCache {
public:
    // A change this recent may share its times with a later edit: times
    // move in clock ticks, and in steps of up to 2 s on some file systems.
    static constexpr qint64 RecentNs = 3'000'000'000;

    explicit RegistryCache(QString path, qint64 recentNs = RecentNs);

    // The registry as the file holds it now.
    const RegistryFile& current();
    // The registry as last read, without looking at the file.
    const RegistryFile& last() const { return registry_; }

    int reads() const { return reads_; }
    int parses() const { return parses_; }

private:
    struct Stamp {
        bool exists = false;
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        qint64 modified = 0;  // nanoseconds
        qint64 changed = 0;   // nanoseconds
        bool operator==(const Stamp&) const = default;
    };

    QString path_;
    qint64 recentNs_;
    RegistryFile registry_;
    bool read_ = false;
    Stamp stamp_;
    bool recent_ = false;
    QByteArray recentBytes_;  // kept only while the last change is recent
    int reads_ = 0;
    int parses_ = 0;
};

}  // namespace host
