#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

#include "controls/FerrantExport.h"

namespace ferrant {

// Where a host keeps a control's design-time properties. A control writes each property under
// its own name, leaving out a value equal to the default it reads back, and reads each with that
// default; the entries keep the order in which they were written.
class FERRANT_EXPORT PropertyBag {
public:
    QVariant readProperty(const QString& name, const QVariant& defaultValue) const;
    void writeProperty(const QString& name, const QVariant& value, const QVariant& defaultValue);

    bool contains(const QString& name) const;
    QStringList names() const;
    void clear() { entries_.clear(); }

private:
    QList<QPair<QString, QVariant>> entries_;
};

}  // namespace ferrant
