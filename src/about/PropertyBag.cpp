/*
 * Keeps the pairs in a list in insertion order and searches it linearly through find, which both
 * reading and writing use.
 */
#include "PropertyBag.h"

PropertyBag::PropertyBag(std::initializer_list<std::pair<QString, QVariant>> entries) {
    // Going through WriteProperty means a name repeated in another case overwrites the earlier
    // entry.
    for (const auto& [name, value] : entries) WriteProperty(name, value);
}

qsizetype PropertyBag::find(const QString& name) const {
    for (qsizetype i = 0; i < entries_.size(); ++i)
        if (entries_[i].first.compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

QVariant PropertyBag::ReadProperty(const QString& name, const QVariant& defaultValue) const {
    const qsizetype i = find(name);
    return i < 0 ? defaultValue : entries_[i].second;
}

void PropertyBag::WriteProperty(const QString& name, const QVariant& value, const QVariant& defaultValue) {
    const qsizetype i = find(name);
    // A value back at its default also removes the stored entry; without a valid default, the
    // value is stored whatever it is.
    if (defaultValue.isValid() && value == defaultValue) {
        if (i >= 0) entries_.removeAt(i);
    } else if (i >= 0) {
        entries_[i].second = value;
    } else {
        entries_.push_back({name, value});
    }
}
