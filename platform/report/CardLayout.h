#pragma once

// The card layout of the report layer: one page per row, its fields, fixed texts and picture
// slots placed where the template puts them.
#include <QList>
#include <QVariantMap>

#include "platform/report/Report.h"

namespace platform::report {

// One text (or picture slot) of a page.
PageItem pageItem(PageItem::Kind kind, const QRectF& rect, const QString& text,
                  Align align = Align::Left, bool bold = false);

// Lays out doc's pages from its formatted rows (doc.rows, in the template's field order) and
// each row's values by field name, the slots filled by pictures (when given).
void layoutCard(ReportDocument& doc, const ReportTemplate& tpl, const QList<QVariantMap>& values,
                const PictureProvider& pictures);

}  // namespace platform::report
