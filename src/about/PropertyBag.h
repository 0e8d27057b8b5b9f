#pragma once

#include <QList>
#include <QString>
#include <QVariant>

// The saved layout of a hosting window for one control: named values, the
// names compared without regard to case, and a value equal to its default
// left out.
class PropertyBag {
public:
    PropertyBag() = default;
    PropertyBag(std::initializer_list<std::pair<QString, QVariant>> entries);

    // The stored value, or the default when the name is absent.
    QVariant ReadProperty(const QString& name, const QVariant& defaultValue = {}) const;
    void WriteProperty(const QString& name, const QVariant& value, const QVariant& defaultValue = {});

    bool contains(const QString& name) const { return find(name) >= 0; }
    qsizetype count() const { return entries_.size(); }

private:
    qsizetype find(const QString& name) const;

    QList<std::pair<QString, QVariant>> entries_;
};
