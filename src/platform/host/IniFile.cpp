#include "IniFile.h"

#include <QFile>
#include <QSaveFile>

namespace host {

IniFile IniFile::read(const QString& path) {
    IniFile ini;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return ini;
    Section* current = nullptr;
    for (const QByteArray& raw : file.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#')) continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            current = &ini.section(line.mid(1, line.size() - 2).trimmed());
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        if (!current || eq <= 0) continue;
        current->entries.append({line.left(eq).trimmed(), line.mid(eq + 1).trimmed()});
    }
    return ini;
}

bool IniFile::write(const QString& path) const {
    QByteArray out;
    for (const Section& s : sections_) {
        out += '[' + s.name.toUtf8() + "]\n";
        for (const auto& [key, value] : s.entries) out += key.toUtf8() + '=' + value.toUtf8() + '\n';
        out += '\n';
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(out);
    return file.commit();
}

IniFile::Section& IniFile::section(const QString& name) {
    for (Section& s : sections_)
        if (s.name.compare(name, Qt::CaseInsensitive) == 0) return s;
    sections_.append({name, {}});
    return sections_.last();
}

const IniFile::Section* IniFile::find(const QString& name) const {
    for (const Section& s : sections_)
        if (s.name.compare(name, Qt::CaseInsensitive) == 0) return &s;
    return nullptr;
}

bool IniFile::hasSection(const QString& section) const { return find(section) != nullptr; }

QStringList IniFile::keys(const QString& section) const {
    QStringList out;
    if (const Section* s = find(section))
        for (const auto& entry : s->entries) out << entry.first;
    return out;
}

QString IniFile::value(const QString& section, const QString& key, const QString& fallback) const {
    const Section* s = find(section);
    if (!s) return fallback;
    // The last line of a key wins, as a hand-edited file expects.
    for (auto it = s->entries.crbegin(); it != s->entries.crend(); ++it)
        if (it->first.compare(key, Qt::CaseInsensitive) == 0) return it->second;
    return fallback;
}

void IniFile::setValue(const QString& section, const QString& key, const QString& value) {
    Section& s = this->section(section);
    for (auto it = s.entries.rbegin(); it != s.entries.rend(); ++it) {
        if (it->first.compare(key, Qt::CaseInsensitive) == 0) {
            it->second = value;
            return;
        }
    }
    s.entries.append({key, value});
}

}  // namespace host
