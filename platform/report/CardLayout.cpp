#include "platform/report/CardLayout.h"

#include <QDate>

namespace platform::report {

namespace {

constexpr double kPointsPerMm = 72.0 / 25.4;
constexpr double kMargin = 36;
constexpr double kLine = 12;

QRectF points(const QRectF& mm) {
    return QRectF(mm.left() * kPointsPerMm, mm.top() * kPointsPerMm, mm.width() * kPointsPerMm,
                  mm.height() * kPointsPerMm);
}

}  // namespace

PageItem pageItem(PageItem::Kind kind, const QRectF& rect, const QString& text, Align align,
                  bool bold) {
    PageItem i;
    i.kind = kind;
    i.rect = rect;
    i.text = text;
    i.align = align;
    i.bold = bold;
    return i;
}

void layoutCard(ReportDocument& doc, const ReportTemplate& tpl, const QList<QVariantMap>& values,
                const PictureProvider& pictures) {
    QSizeF paper = doc.paper.size(QPageSize::Point);
    if (paper.width() > paper.height()) paper.transpose();
    doc.pageSize = doc.orientation == Orientation::Landscape ? paper.transposed() : paper;
    const double width = doc.pageSize.width() - 2 * kMargin;
    const QString today = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));

    for (int r = 0; r < doc.rows.size() || (r == 0 && doc.rows.isEmpty()); ++r) {
        ReportPage page;
        page.items << pageItem(PageItem::Formula, QRectF(kMargin, kMargin, width * 0.7, kLine),
                               doc.formula(QStringLiteral("EMPRESA")), Align::Left, true)
                   << pageItem(PageItem::Formula,
                               QRectF(kMargin + width * 0.7, kMargin, width * 0.3, kLine), today,
                               Align::Right);
        if (doc.rows.isEmpty()) {
            page.items << pageItem(PageItem::Total,
                                   QRectF(kMargin, kMargin + 3 * kLine, width, kLine),
                                   QStringLiteral("Nenhum registro foi selecionado."));
            doc.pages << page;
            break;
        }
        for (const CardText& t : tpl.cardTexts)
            page.items << pageItem(PageItem::Title, points(t.rectMm), t.text, t.align, true);
        for (int f = 0; f < tpl.cardFields.size(); ++f) {
            const CardField& field = tpl.cardFields[f];
            const QRectF box = points(field.rectMm);
            const double captionWidth = field.captionWidthMm * kPointsPerMm;
            page.items << pageItem(
                PageItem::Caption,
                QRectF(box.left() - captionWidth, box.top(), captionWidth - 4, box.height()),
                field.caption, Align::Left, true);
            PageItem value = pageItem(PageItem::Cell, box, doc.rows[r].value(f));
            value.row = r;
            page.items << value;
        }
        for (const CardPicture& p : tpl.cardPictures) {
            PageItem slot = pageItem(PageItem::Picture, points(p.rectMm), QString());
            slot.slot = p.slot;
            slot.row = r;
            if (pictures) slot.image = pictures(p.slot, values.value(r));
            page.items << slot;
        }
        doc.pages << page;
    }
    for (int p = 0; p < doc.pages.size(); ++p)
        doc.pages[p].items << pageItem(
            PageItem::PageNumber, QRectF(kMargin, doc.pageSize.height() - kMargin, width, kLine),
            QStringLiteral("Página %1 de %2").arg(p + 1).arg(doc.pages.size()), Align::Right);
}

}  // namespace platform::report
