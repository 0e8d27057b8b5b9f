#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace host {

// A small settings file of [sections] and "key = value" lines. Names compare
// without case; lines starting with ';' or '#' are comments.
class IniFile {
public:
    // A missing or unreadable file reads as an empty one.
    static IniFile read(const QString& path);
    static IniFile parse(const QByteArray& text);
    // Writes a temporary file and renames it over the old one, so a crash
    // never leaves half a file behind.
    bool write(const QString& path) const;
    QByteArray text() const;

    bool hasSection(const QString& section) const;
    // The keys of a section in file order, as they are spelt there.
    QStringList keys(const QString& section) const;
    QString value(const QString& section, const QString& key, const QString& fallback = {}) const;
    void setValue(const QString& section, const QString& key, const QString& value);

private:
    struct Section {
        QString name;
        QList<QPair<QString, QString>> entries;
        QHash<QString, qsizetype> last;  // case-folded key -> its last line in entries
        void add(const QString& key, const QString& value);
    };
    const Section* find(const QString& name) const;
    // The section of that name, added at the end when there is none.
    Section& section(const QString& name);

    QList<Section> sections_;
    QHash<QString, qsizetype> index_;  // case-folded name -> place in sections_
};

}  // namespace host
