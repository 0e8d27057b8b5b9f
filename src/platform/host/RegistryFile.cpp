#include "RegistryFile.h"

#include <QList>

namespace host {

using namespace platform;

namespace {

// Reads a quoted text of the export format from s at pos (on the opening
// quote): a backslash takes the next character as it is.
bool readQuoted(const QByteArray& s, qsizetype& pos, QByteArray& out) {
    if (pos >= s.size() || s[pos] != '"') return false;
    for (++pos; pos < s.size(); ++pos) {
        const char c = s[pos];
        if (c == '\\' && pos + 1 < s.size()) {
            out += s[++pos];
        } else if (c == '"') {
            ++pos;
            return true;
        } else {
            out += c;
        }
    }
    return false;
}

bool readHexBytes(const QByteArray& list, QByteArray& out) {
    for (const QByteArray& part : list.split(',')) {
        const QByteArray byte = part.trimmed();
        if (byte.isEmpty()) continue;
        bool ok = false;
        const uint v = byte.toUInt(&ok, 16);
        if (!ok || v > 0xFF) return false;
        out += static_cast<char>(v);
    }
    return true;
}

// The data after "=": a text, dword:, hex: or hex(type):.
bool readData(const QByteArray& s, RegValue& value) {
    if (s.startsWith('"')) {
        qsizetype pos = 0;
        QByteArray text;
        if (!readQuoted(s, pos, text) || !s.mid(pos).trimmed().isEmpty()) return false;
        value.type = REG_SZ;
        value.data = text + '\0';
        return true;
    }
    const QByteArray lower = s.toLower();
    if (lower.startsWith("dword:")) {
        const QByteArray digits = s.mid(6).trimmed();
        bool ok = false;
        const uint v = digits.toUInt(&ok, 16);
        if (!ok || digits.size() > 8) return false;
        value.type = REG_DWORD;
        value.data.clear();
        for (int i = 0; i < 4; ++i) value.data += static_cast<char>((v >> (8 * i)) & 0xFF);
        return true;
    }
    if (lower.startsWith("hex:")) {
        value.type = REG_BINARY;
        value.data.clear();
        return readHexBytes(s.mid(4), value.data);
    }
    if (lower.startsWith("hex(")) {
        const qsizetype close = s.indexOf("):");
        if (close < 0) return false;
        bool ok = false;
        value.type = s.mid(4, close - 4).toUInt(&ok, 16);
        value.data.clear();
        return ok && readHexBytes(s.mid(close + 2), value.data);
    }
    return false;
}

// The lines of the text, with the continuation lines of long hex data
// (a line ending in a backslash) joined to the line they continue.
QList<QByteArray> logicalLines(const QByteArray& text) {
    QList<QByteArray> lines;
    bool continues = false;
    for (QByteArray line : text.split('\n')) {
        line = line.trimmed();
        if (continues)
            lines.last() += line;
        else
            lines.append(line);
        continues = lines.last().endsWith('\\');
        if (continues) lines.last().chop(1);
    }
    return lines;
}

}  // namespace

QString RegistryFile::fold(const QString& path) {
    QStringList parts;
    for (const QString& part : path.split(u'\\', Qt::SkipEmptyParts)) parts << part.toUpper();
    return parts.join(u'\\');
}

void RegistryFile::addKey(const QString& folded) {
    QString path = folded;
    while (!path.isEmpty() && !keys_.contains(path)) {
        keys_.insert(path, {});
        const qsizetype cut = path.lastIndexOf(u'\\');
        path = cut < 0 ? QString() : path.left(cut);
    }
}

void RegistryFile::removeKey(const QString& folded) {
    const QString below = folded + u'\\';
    for (auto it = keys_.begin(); it != keys_.end();) {
        if (it.key() == folded || it.key().startsWith(below))
            it = keys_.erase(it);
        else
            ++it;
    }
}

RegistryFile RegistryFile::parse(const QByteArray& text) {
    RegistryFile reg;
    QByteArray body = text;
    if (body.startsWith("\xEF\xBB\xBF")) body.remove(0, 3);
    const QList<QByteArray> lines = logicalLines(body);
    auto line = lines.begin();
    while (line != lines.end() && line->isEmpty()) ++line;
    if (line == lines.end() || *line != "REGEDIT4") return reg;

    QString current;  // folded path of the section being read; empty: none
    for (++line; line != lines.end(); ++line) {
        const QByteArray& l = *line;
        if (l.isEmpty() || l.startsWith(';')) continue;
        if (l.startsWith('[')) {
            const qsizetype close = l.lastIndexOf(']');
            if (close < 0) {
                current.clear();
                continue;
            }
            QString path = QString::fromUtf8(l.mid(1, close - 1));
            if (path.startsWith(u'-')) {
                reg.removeKey(fold(path.mid(1)));
                current.clear();
                continue;
            }
            current = fold(path);
            reg.addKey(current);
            continue;
        }
        if (current.isEmpty()) continue;

        QByteArray name;
        qsizetype pos = 0;
        if (l.startsWith('@')) {
            pos = 1;
        } else if (!readQuoted(l, pos, name)) {
            continue;
        }
        const QByteArray rest = l.mid(pos).trimmed();
        if (!rest.startsWith('=')) continue;
        const QByteArray data = rest.mid(1).trimmed();
        const QString folded = QString::fromUtf8(name).toUpper();
        if (data == "-") {
            reg.keys_[current].remove(folded);
            continue;
        }
        RegValue value;
        if (readData(data, value)) reg.keys_[current].insert(folded, value);
    }
    return reg;
}

bool RegistryFile::hasKey(const QString& path) const { return keys_.contains(fold(path)); }

const RegValue* RegistryFile::value(const QString& path, const QString& name) const {
    auto key = keys_.constFind(fold(path));
    if (key == keys_.constEnd()) return nullptr;
    auto v = key->constFind(name.toUpper());
    return v == key->constEnd() ? nullptr : &*v;
}

}  // namespace host
