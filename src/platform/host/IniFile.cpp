/*
 * Parses settings text into sections held in file order, answers lookups through case-folded hash
 * indexes, and writes the sections back as text. Reading and setting both go through section() and
 * Section::add, which keep each index in step with its list. Comments and skipped lines are not
 * stored, so reading a file and writing it again drops them.
 */
#include "IniFile.h"

#include <QFile>
#include <QSaveFile>

namespace host {

IniFile IniFile::read(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return parse(file.readAll());
}

IniFile IniFile::parse(const QByteArray& text) {
    IniFile ini;
    Section* current = nullptr;
    for (const QByteArray& raw : text.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#')) continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            // A repeated header continues the earlier section. The pointer must be taken afresh
            // here, as adding a section can move the others in memory.
            current = &ini.section(line.mid(1, line.size() - 2).trimmed());
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        // Drops lines before the first header, without '=' or with an empty key. The first '='
        // splits, so "a = b=c" gives "a" and "b=c".
        if (!current || eq <= 0) continue;
        current->add(line.left(eq).trimmed(), line.mid(eq + 1).trimmed());
    }
    return ini;
}

QByteArray IniFile::text() const {
    QByteArray out;
    for (const Section& s : sections_) {
        out += '[' + s.name.toUtf8() + "]\n";
        for (const auto& [key, value] : s.entries) out += key.toUtf8() + '=' + value.toUtf8() + '\n';
        out += '\n';
    }
    return out;
}

bool IniFile::write(const QString& path) const {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(text());
    // An earlier failed write makes this false too, and the old file stays.
    return file.commit();
}

IniFile::Section& IniFile::section(const QString& name) {
    const QString folded = name.toCaseFolded();
    const qsizetype at = index_.value(folded, -1);
    if (at >= 0) return sections_[at];
    // The size before the append is the new section's place.
    index_.insert(folded, sections_.size());
    sections_.append({name, {}, {}});
    return sections_.last();
}

const IniFile::Section* IniFile::find(const QString& name) const {
    const qsizetype at = index_.value(name.toCaseFolded(), -1);
    return at < 0 ? nullptr : &sections_[at];
}

bool IniFile::hasSection(const QString& section) const { return find(section) != nullptr; }

QStringList IniFile::keys(const QString& section) const {
    QStringList out;
    if (const Section* s = find(section))
        for (const auto& entry : s->entries) out << entry.first;
    return out;
}

void IniFile::Section::add(const QString& key, const QString& value) {
    // Replaces the place of an earlier duplicate, whose line stays in entries: after "A=1" and
    // "a=2", "a" maps to 1.
    last.insert(key.toCaseFolded(), entries.size());
    entries.append({key, value});
}

// The last line of a key wins, as a hand-edited file expects.
QString IniFile::value(const QString& section, const QString& key, const QString& fallback) const {
    const Section* s = find(section);
    const qsizetype at = s ? s->last.value(key.toCaseFolded(), -1) : -1;
    // A key present with an empty value gives the empty text, not the fallback.
    return at < 0 ? fallback : s->entries[at].second;
}

void IniFile::setValue(const QString& section, const QString& key, const QString& value) {
    Section& s = this->section(section);
    const qsizetype at = s.last.value(key.toCaseFolded(), -1);
    if (at < 0)
        s.add(key, value);
    else
        s.entries[at].second = value;
}

}  // namespace host
