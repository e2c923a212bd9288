#include "controls/PropertyBag.h"

#include <QStringList>

namespace ferrant {

QVariant PropertyBag::readProperty(const QString& name, const QVariant& defaultValue) const {
    for (const auto& entry : entries_)
        if (entry.first.compare(name, Qt::CaseInsensitive) == 0) return entry.second;
    return defaultValue;
}

void PropertyBag::writeProperty(const QString& name, const QVariant& value,
                                const QVariant& defaultValue) {
    entries_.removeIf(
        [&](const auto& entry) { return entry.first.compare(name, Qt::CaseInsensitive) == 0; });
    if (value == defaultValue) return;
    entries_.append({name, value});
}

bool PropertyBag::contains(const QString& name) const {
    for (const auto& entry : entries_)
        if (entry.first.compare(name, Qt::CaseInsensitive) == 0) return true;
    return false;
}

QStringList PropertyBag::names() const {
    QStringList result;
    for (const auto& entry : entries_) result << entry.first;
    return result;
}

}  // namespace ferrant
