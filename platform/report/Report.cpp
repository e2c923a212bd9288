#include "platform/report/Report.h"

#include <QDate>
#include <QDateTime>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QRegularExpression>
#include <algorithm>

#include "platform/db/Resultset.h"
#include "platform/db/SqlLiterals.h"
#include "platform/report/CardLayout.h"
#include "platform/report/SelectionFormula.h"
#include "platform/settings/Paths.h"
#include "platform/ui/Dialogs.h"

namespace platform::report {

namespace {

constexpr double kMargin = 36;  // half an inch
constexpr double kLine = 12;
constexpr double kFontPx = 8;
constexpr double kPointsPerMm = 72.0 / 25.4;

bool isIdentifier(const QString& name) {
    static const QRegularExpression re(QStringLiteral("^[\\p{L}_][\\p{L}\\p{N}_]*$"));
    return re.match(name).hasMatch();
}

// A formula text as shown: a quoted text loses its quotes (a doubled quote inside is one).
QString formulaValue(const QString& text) {
    const QString t = text.trimmed();
    if (t.size() >= 2 && (t.front() == u'"' || t.front() == u'\'') && t.back() == t.front()) {
        const QString q = t.front();
        return t.mid(1, t.size() - 2).replace(q + q, q);
    }
    return t;
}

QString baseTable(const QString& templateName) {
    // The name may hold the report folder's sub-folder, written with either separator.
    QString file = templateName;
    file.replace(u'\\', u'/');
    QString base = QFileInfo(file).completeBaseName();
    static const QRegularExpression suffix(QStringLiteral("_[PL]$"),
                                           QRegularExpression::CaseInsensitiveOption);
    return base.remove(suffix);
}

QString formatValue(const QVariant& v, const QString& format) {
    if (v.isNull()) return {};
    static const QLocale locale(QLocale::Portuguese, QLocale::Brazil);
    switch (v.typeId()) {
        case QMetaType::Double:
        case QMetaType::Float:
            if (const auto decimals = formatDecimals(format))
                return locale.toString(v.toDouble(), 'f', *decimals);
            return locale.toString(v.toDouble(), 'g', 15);
        case QMetaType::QDate:
            return v.toDate().toString(format.isEmpty() ? QStringLiteral("dd/MM/yyyy") : format);
        case QMetaType::QDateTime:
            return v.toDateTime().toString(format.isEmpty() ? QStringLiteral("dd/MM/yyyy hh:mm")
                                                            : format);
        default:
            break;
    }
    const auto decimals = formatDecimals(format);
    if (decimals && v.canConvert<double>()) {
        bool isNumber = false;
        const double d = v.toString().toDouble(&isNumber);
        if (isNumber) return locale.toString(d, 'f', *decimals);
    }
    return v.toString();
}

// "{T.C}" or "T.C" as SQL, checked to be a plain name.
std::optional<QString> sortField(QString ref, FieldStyle style) {
    ref = ref.trimmed();
    if (ref.startsWith(u'{') && ref.endsWith(u'}')) ref = ref.mid(1, ref.size() - 2).trimmed();
    const QStringList parts = ref.split(u'.');
    if (parts.size() > 2) return std::nullopt;
    for (const QString& p : parts)
        if (!isIdentifier(p)) return std::nullopt;
    return style == FieldStyle::ColumnOnly ? parts.last() : parts.join(u'.');
}

class Layout {
public:
    explicit Layout(ReportDocument& doc) : doc_(doc) {
        QSizeF paper = doc_.paper.size(QPageSize::Point);
        if (paper.width() > paper.height()) paper.transpose();
        doc_.pageSize = doc_.orientation == Orientation::Landscape ? paper.transposed() : paper;
        const double usable = doc_.pageSize.width() - 2 * kMargin;
        double total = 0;
        for (const auto& c : doc_.columns) total += c.widthMm * kPointsPerMm;
        scale_ = total > usable && total > 0 ? usable / total : 1.0;
    }

    void run(const QStringList& groupFields, const QList<int>& groupIndex,
             const QList<int>& totalIndex, const QList<QList<double>>& numbers,
             const QList<QStringList>& groupKeys) {
        newPage();
        QList<double> groupSum(totalIndex.size(), 0), grandSum(totalIndex.size(), 0);
        QString lastGroup;
        bool anyGroup = !groupIndex.isEmpty();
        for (int r = 0; r < doc_.rows.size(); ++r) {
            const QString key = anyGroup ? groupKeys[r].join(u'\x1f') : QString();
            if (anyGroup && (r == 0 || key != lastGroup)) {
                if (r > 0 && !totalIndex.isEmpty()) totalLine(QStringLiteral("Total"), groupSum);
                std::fill(groupSum.begin(), groupSum.end(), 0);
                ensureRoom(2);
                QStringList label;
                for (int g = 0; g < groupFields.size(); ++g)
                    label << groupFields[g] + QStringLiteral(": ") + groupKeys[r][g];
                add(PageItem::Group, QRectF(kMargin, y_, usableWidth(), kLine),
                    label.join(QStringLiteral("  ")), Align::Left, true);
                // One tree entry per level that changed here.
                const QStringList previous = r == 0 ? QStringList() : lastGroup.split(u'\x1f');
                int level = 0;
                while (level < groupKeys[r].size() && level < previous.size() &&
                       previous[level] == groupKeys[r][level])
                    ++level;
                for (; level < groupKeys[r].size(); ++level)
                    doc_.groups.append(
                        {groupKeys[r].mid(0, level + 1), int(doc_.pages.size()) - 1});
                y_ += kLine;
                lastGroup = key;
            }
            ensureRoom(1);
            double x = kMargin;
            for (int c = 0; c < doc_.columns.size(); ++c) {
                const double w = colWidth(c);
                PageItem item;
                item.kind = PageItem::Cell;
                item.rect = QRectF(x + 2, y_, w - 4, kLine);
                item.text = doc_.rows[r].value(c);
                item.align = doc_.columns[c].align;
                item.row = r;
                page().items.append(item);
                x += w;
            }
            y_ += kLine;
            for (int t = 0; t < totalIndex.size(); ++t) {
                groupSum[t] += numbers[r][t];
                grandSum[t] += numbers[r][t];
            }
        }
        if (!totalIndex.isEmpty()) {
            if (anyGroup && !doc_.rows.isEmpty()) totalLine(QStringLiteral("Total"), groupSum);
            totalLine(QStringLiteral("Total geral"), grandSum);
        }
        ensureRoom(1);
        add(PageItem::Total, QRectF(kMargin, y_ + 4, usableWidth(), kLine),
            QStringLiteral("%1 registro(s)").arg(doc_.rows.size()), Align::Left, false);
        const int n = doc_.pages.size();
        for (int p = 0; p < n; ++p) {
            PageItem item;
            item.kind = PageItem::PageNumber;
            item.rect = QRectF(kMargin, doc_.pageSize.height() - kMargin, usableWidth(), kLine);
            item.text = QStringLiteral("Página %1 de %2").arg(p + 1).arg(n);
            item.align = Align::Right;
            doc_.pages[p].items.append(item);
        }
    }

    void setTotals(const QList<int>& totalIndex) { totalIndex_ = totalIndex; }

private:
    double usableWidth() const { return doc_.pageSize.width() - 2 * kMargin; }
    double colWidth(int c) const { return doc_.columns[c].widthMm * kPointsPerMm * scale_; }
    ReportPage& page() { return doc_.pages.last(); }

    void add(PageItem::Kind kind, const QRectF& rect, const QString& text, Align align, bool bold) {
        page().items.append(pageItem(kind, rect, text, align, bold));
    }

    void ensureRoom(int lines) {
        if (y_ + lines * kLine > doc_.pageSize.height() - kMargin - kLine) newPage();
    }

    void newPage() {
        doc_.pages.append(ReportPage{});
        y_ = kMargin;
        const double w = usableWidth();
        add(PageItem::Formula, QRectF(kMargin, y_, w * 0.7, kLine), doc_.formula("EMPRESA"),
            Align::Left, true);
        add(PageItem::Formula, QRectF(kMargin + w * 0.7, y_, w * 0.3, kLine),
            QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")), Align::Right, false);
        y_ += kLine;
        add(PageItem::Formula, QRectF(kMargin, y_, w, kLine), doc_.formula("SISTEMA"), Align::Left,
            false);
        y_ += kLine + 4;
        add(PageItem::Title, QRectF(kMargin, y_, w, kLine * 1.5), doc_.title, Align::Center, true);
        y_ += kLine * 1.5;
        const QString filter = doc_.formula("FILTRO");
        if (!filter.isEmpty()) {
            add(PageItem::Formula, QRectF(kMargin, y_, w, kLine), filter, Align::Left, false);
            y_ += kLine;
        }
        y_ += 4;
        double x = kMargin;
        for (int c = 0; c < doc_.columns.size(); ++c) {
            add(PageItem::Heading, QRectF(x + 2, y_, colWidth(c) - 4, kLine),
                doc_.columns[c].caption, doc_.columns[c].align, true);
            x += colWidth(c);
        }
        y_ += kLine + 2;
    }

    void totalLine(const QString& label, const QList<double>& sums) {
        ensureRoom(1);
        static const QLocale locale(QLocale::Portuguese, QLocale::Brazil);
        add(PageItem::Total, QRectF(kMargin, y_, usableWidth(), kLine), label, Align::Left, true);
        for (int t = 0; t < totalIndex_.size(); ++t) {
            const int c = totalIndex_[t];
            double x = kMargin;
            for (int k = 0; k < c; ++k) x += colWidth(k);
            const int decimals = formatDecimals(doc_.columns[c].format).value_or(2);
            add(PageItem::Total, QRectF(x + 2, y_, colWidth(c) - 4, kLine),
                locale.toString(sums[t], 'f', decimals), Align::Right, true);
        }
        y_ += kLine;
    }

    ReportDocument& doc_;
    QList<int> totalIndex_;
    double scale_ = 1;
    double y_ = 0;
};

int qtAlign(Align a) {
    switch (a) {
        case Align::Right:
            return Qt::AlignRight | Qt::AlignVCenter;
        case Align::Center:
            return Qt::AlignHCenter | Qt::AlignVCenter;
        default:
            return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

}  // namespace

std::optional<Orientation> orientationFromName(const QString& templateName) {
    const QString name = templateName.toUpper();
    if (name.contains(QLatin1String("_L.RPT"))) return Orientation::Landscape;
    if (name.contains(QLatin1String("_P.RPT"))) return Orientation::Portrait;
    return std::nullopt;
}

Orientation chooseOrientation(OrientationRule rule, const QString& templateName,
                              std::optional<Orientation> templateOrientation,
                              Orientation printerOrientation) {
    if (rule == OrientationRule::Printer) return printerOrientation;
    if (const auto forced = orientationFromName(templateName)) return *forced;
    if (rule == OrientationRule::Print && !templateOrientation) return Orientation::Portrait;
    return printerOrientation;
}

QString ReportDocument::formula(const QString& name) const {
    for (const auto& [key, value] : formulas)
        if (key.compare(name, Qt::CaseInsensitive) == 0) return value;
    return {};
}

void ReportDocument::paintPage(QPainter& painter, int pageIndex) const {
    if (pageIndex < 0 || pageIndex >= pages.size()) return;
    QFont normal = painter.font();
    normal.setPixelSize(int(kFontPx));
    QFont bold = normal;
    bold.setBold(true);
    QFont big = bold;
    big.setPixelSize(int(kFontPx * 1.5));
    const QFontMetricsF fmNormal(normal), fmBold(bold);
    for (const PageItem& item : pages[pageIndex].items) {
        const QFont& font = item.kind == PageItem::Title ? big : item.bold ? bold : normal;
        painter.setFont(font);
        if (item.kind == PageItem::Picture) {
            if (!item.image.isNull()) {
                const QSizeF size =
                    QSizeF(item.image.size()).scaled(item.rect.size(), Qt::KeepAspectRatio);
                const QRectF target(item.rect.center() - QPointF(size.width(), size.height()) / 2,
                                    size);
                painter.drawImage(target, item.image);
            }
            painter.drawRect(item.rect);
        } else if (item.kind == PageItem::Title) {
            painter.drawText(item.rect, qtAlign(item.align), item.text);
        } else if (!item.text.isEmpty()) {
            // Placing the text by hand is much faster than a laid-out drawText on a PDF.
            const QFontMetricsF& fm = item.bold ? fmBold : fmNormal;
            QString text = item.text;
            double width = fm.horizontalAdvance(text);
            if (width > item.rect.width()) {
                text = fm.elidedText(text, Qt::ElideRight, item.rect.width());
                width = fm.horizontalAdvance(text);
            }
            double x = item.rect.left();
            if (item.align == Align::Right)
                x = item.rect.right() - width;
            else if (item.align == Align::Center)
                x = item.rect.center().x() - width / 2;
            const double baseline = item.rect.center().y() + (fm.ascent() - fm.descent()) / 2;
            painter.drawText(QPointF(x, baseline), text);
        }
        if (item.kind == PageItem::Heading) {
            painter.drawLine(QLineF(item.rect.bottomLeft() + QPointF(0, 1),
                                    item.rect.bottomRight() + QPointF(0, 1)));
        }
    }
}

bool ReportDocument::paint(QPagedPaintDevice& device, QString& error) const {
    QPainter painter;
    if (!painter.begin(&device)) {
        error = QStringLiteral("Não foi possível iniciar a impressão do relatório.");
        return false;
    }
    // The page model is in points from the page's corner; devices count from the printable area.
    const QPageLayout layout = device.pageLayout();
    const QRectF paintRect = layout.paintRect(QPageLayout::Point);
    const double sx = device.width() / paintRect.width();
    const double sy = device.height() / paintRect.height();
    for (int p = 0; p < pages.size(); ++p) {
        if (p > 0 && !device.newPage()) {
            error = QStringLiteral("Não foi possível iniciar a página %1.").arg(p + 1);
            return false;
        }
        painter.save();
        painter.scale(sx, sy);
        painter.translate(-paintRect.topLeft());
        paintPage(painter, p);
        painter.restore();
    }
    painter.end();
    return true;
}

std::shared_ptr<ReportDocument> buildReport(const ReportRequest& request, QString& error) {
    using platform::db::Connection;
    Connection connection = request.connection;
    if (!connection.isOpen()) {
        error = QStringLiteral("A conexão com o banco de dados não está aberta.");
        return nullptr;
    }
    ReportTemplate tpl;
    const QString path =
        platform::settings::findFileNoCase(request.reportFolder, request.templateName);
    if (!path.isEmpty()) {
        auto read = readTemplate(path, error);
        if (!read) return nullptr;
        tpl = *read;
    } else {
        tpl.table = baseTable(request.templateName);
    }

    auto doc = std::make_shared<ReportDocument>();
    doc->name = request.templateName;
    doc->orientation = chooseOrientation(request.orientationRule, request.templateName,
                                         tpl.orientation, request.printerOrientation);
    doc->paper = request.pageSize.isValid() ? request.pageSize : QPageSize(QPageSize::A4);
    doc->formulas = {};
    // The formula fields the template holds: the page header's four and its own.
    QStringList formulaFields = {QStringLiteral("EMPRESA"), QStringLiteral("SISTEMA"),
                                 QStringLiteral("FILTRO"), QStringLiteral("NOMERELATORIO")};
    for (const auto& f : tpl.formulas) formulaFields << f.first.trimmed();
    for (const auto& [n, t] : request.formulas) {
        if (n.trimmed().isEmpty()) continue;
        if (!formulaFields.contains(n.trimmed(), Qt::CaseInsensitive)) {
            error = QStringLiteral("Formula invalida - %1 = %2").arg(n, t);
            return nullptr;
        }
    }
    // Each caller's parameter must name one of the template's procedure parameters exactly.
    NamedTexts parameters = tpl.parameters;
    for (const auto& [n, v] : request.procedureParameters) {
        bool matched = false;
        for (auto& p : parameters)
            if (p.first == n) {
                p.second = v;
                matched = true;
            }
        if (!matched) {
            error = QStringLiteral("ProcParametro invalido - %1 = %2").arg(n, v);
            return nullptr;
        }
    }
    auto setFormula = [&](const QString& name, const QString& text) {
        if (name.trimmed().isEmpty()) return;
        for (auto& f : doc->formulas)
            if (f.first.compare(name.trimmed(), Qt::CaseInsensitive) == 0) {
                f.second = formulaValue(text);
                return;
            }
        doc->formulas.append({name.trimmed(), formulaValue(text)});
    };
    for (const auto& [n, t] : tpl.formulas) setFormula(n, t);
    for (const auto& [n, t] : request.formulas) setFormula(n, t);
    doc->title = doc->formula(QStringLiteral("NOMERELATORIO"));
    if (doc->title.isEmpty()) doc->title = tpl.title;
    if (doc->title.isEmpty()) doc->title = baseTable(request.templateName);

    // The record source and how fields are named in its condition.
    const bool replaced = request.sqlText && !request.sqlText->trimmed().isEmpty();
    const QString source = replaced ? QStringLiteral("sql") : tpl.source;
    const FieldStyle style = source == QLatin1String("tabela") || source == QLatin1String("visao")
                                 ? FieldStyle::Qualified
                                 : FieldStyle::ColumnOnly;
    const QString selection = joinSelections(tpl.selection, request.selection);
    const SelectionCondition cond = translateSelection(selection, style);
    if (!cond.ok) {
        error = cond.error;
        return nullptr;
    }
    QStringList order;
    const NamedTexts& sorts = request.sortFields.isEmpty() ? tpl.sort : request.sortFields;
    for (const auto& [field, dir] : sorts) {
        if (field.trimmed().isEmpty()) continue;
        const auto f = sortField(field, style);
        const QString d = dir.trimmed().toUpper();
        if (!f || !(d.isEmpty() || d == QLatin1String("ASC") || d == QLatin1String("DESC"))) {
            error = QStringLiteral("Ordem do relatório inválida: %1 %2.").arg(field, dir);
            return nullptr;
        }
        order << *f + (d == QLatin1String("DESC") ? QStringLiteral(" DESC") : QString());
    }

    QString sql;
    if (source == QLatin1String("procedimento")) {
        if (!cond.condition.isEmpty() || !order.isEmpty()) {
            error = QStringLiteral(
                        "O relatório %1 lê um procedimento: seleção e ordem não se "
                        "aplicam a ele.")
                        .arg(request.templateName);
            return nullptr;
        }
        if (!isIdentifier(tpl.table)) {
            error = QStringLiteral("Procedimento inválido: %1.").arg(tpl.table);
            return nullptr;
        }
        QStringList args;
        for (const auto& [name, value] : parameters) {
            bool isNumber = false;
            const double v = value.trimmed().toDouble(&isNumber);
            args << (isNumber ? platform::db::sqlNumber(v) : platform::db::sqlText(value));
        }
        sql = QStringLiteral("Exec ") + tpl.table +
              (args.isEmpty() ? QString() : u' ' + args.join(QStringLiteral(", ")));
    } else {
        if (source == QLatin1String("sql")) {
            const QString inner = replaced ? *request.sqlText : tpl.sql;
            sql = QStringLiteral("SELECT * FROM (") + inner + QStringLiteral(") AS Relatorio");
        } else {
            if (!isIdentifier(tpl.table)) {
                error = QStringLiteral("Tabela do relatório inválida: %1.").arg(tpl.table);
                return nullptr;
            }
            sql = QStringLiteral("SELECT * FROM ") + tpl.table;
        }
        if (!cond.condition.isEmpty()) sql += QStringLiteral(" WHERE ") + cond.condition;
        if (!order.isEmpty())
            sql += QStringLiteral(" ORDER BY ") + order.join(QStringLiteral(", "));
    }
    doc->sql = sql;

    connection.clearErrors();
    std::unique_ptr<platform::db::Resultset> rs = connection.openResultset(sql);
    if (!rs) {
        const auto errors = connection.errors();
        error =
            QStringLiteral("Erro ao ler os dados do relatório %1: %2")
                .arg(request.templateName, errors.isEmpty() ? QStringLiteral("erro desconhecido")
                                                            : errors.last().description);
        return nullptr;
    }

    // A card's fields are read as its columns.
    if (tpl.card) {
        tpl.columns.clear();
        for (const CardField& f : tpl.cardFields)
            tpl.columns.append({f.caption, f.field, f.rectMm.width(), Align::Left, f.format});
    }
    // Columns: the template's, or every column of the source.
    QList<int> columnIndex;
    const bool plain = tpl.columns.isEmpty() && !tpl.card;
    if (plain) {
        for (int c = 0; c < rs->columnCount(); ++c) {
            ReportColumn col;
            col.caption = col.field = rs->columnName(c);
            col.widthMm = 30;
            tpl.columns.append(col);
        }
    }
    for (const auto& col : tpl.columns) {
        const int idx = rs->columnIndex(col.field);
        if (idx < 0) {
            error = QStringLiteral("Campo %1 do relatório não existe na fonte de dados.")
                        .arg(col.field);
            return nullptr;
        }
        columnIndex.append(idx);
    }
    doc->columns = tpl.columns;
    QList<int> groupIndex, totalIndex, totalCol;
    for (const QString& g : tpl.groups) {
        const int idx = rs->columnIndex(g);
        if (idx < 0) {
            error = QStringLiteral("Grupo %1 do relatório não existe na fonte de dados.").arg(g);
            return nullptr;
        }
        groupIndex.append(idx);
    }
    for (const QString& t : tpl.totals) {
        int col = -1;
        for (int c = 0; c < doc->columns.size(); ++c)
            if (doc->columns[c].field.compare(t, Qt::CaseInsensitive) == 0) col = c;
        if (col < 0) {
            error = QStringLiteral("Total %1 do relatório não é uma de suas colunas.").arg(t);
            return nullptr;
        }
        totalCol.append(col);
        totalIndex.append(columnIndex[col]);
    }

    QList<QList<double>> numbers;
    QList<QStringList> groupKeys;
    QList<QVariantMap> cardValues;  // a card's rows by field name, for its pictures
    // A plain report right-aligns the columns whose first value is a number.
    QList<bool> aligned(columnIndex.size(), !plain);
    for (bool more = !rs->isEof(); more; more = rs->moveNext() && !rs->isEof()) {
        QStringList cells;
        for (int c = 0; c < columnIndex.size(); ++c) {
            const QVariant v = rs->value(columnIndex[c]);
            if (!aligned[c] && !v.isNull()) {
                aligned[c] = true;
                const int type = v.typeId();
                if (type == QMetaType::Int || type == QMetaType::LongLong ||
                    type == QMetaType::Double || type == QMetaType::UInt ||
                    type == QMetaType::ULongLong)
                    doc->columns[c].align = Align::Right;
            }
            cells << formatValue(v, doc->columns[c].format);
        }
        doc->rows.append(cells);
        if (tpl.card) {
            QVariantMap values;
            for (int c = 0; c < rs->columnCount(); ++c)
                values.insert(rs->columnName(c), rs->value(c));
            cardValues.append(values);
        }
        QList<double> nums;
        for (int idx : totalIndex) nums << rs->value(idx).toDouble();
        numbers.append(nums);
        QStringList keys;
        for (int idx : groupIndex) keys << rs->value(idx).toString();
        groupKeys.append(keys);
    }
    if (!connection.errors().isEmpty()) {
        error = QStringLiteral("Erro ao ler os dados do relatório %1: %2")
                    .arg(request.templateName, connection.errors().last().description);
        return nullptr;
    }

    if (tpl.card) {
        layoutCard(*doc, tpl, cardValues, request.pictures);
        return doc;
    }
    Layout layout(*doc);
    layout.setTotals(totalCol);
    layout.run(tpl.groups, groupIndex, totalIndex, numbers, groupKeys);
    return doc;
}

bool writePdf(const ReportDocument& document, const QString& path, QString& error) {
    QPdfWriter writer(path);
    writer.setCreator(QStringLiteral("Quendra"));
    writer.setTitle(document.title);
    writer.setResolution(300);
    writer.setPageLayout(QPageLayout(document.paper,
                                     document.orientation == Orientation::Landscape
                                         ? QPageLayout::Landscape
                                         : QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0)));
    if (!document.paint(writer, error)) return false;
    if (!QFileInfo(path).isFile()) {
        error = QStringLiteral("Não foi possível gravar o arquivo %1.").arg(path);
        return false;
    }
    return true;
}

bool printReport(const ReportDocument& document, QPrinter& printer, QString& error) {
    if (!printer.isValid()) {
        error = QStringLiteral("Não há impressora disponível.");
        return false;
    }
    printer.setPageSize(document.paper);
    printer.setPageOrientation(document.orientation == Orientation::Landscape
                                   ? QPageLayout::Landscape
                                   : QPageLayout::Portrait);
    printer.setDocName(document.title);
    return document.paint(printer, error);
}

bool choosePrinterAndPrint(const ReportDocument& document, QPrinter& printer, QString& error,
                           const QString& dialogTitle, bool* cancelled) {
    if (cancelled) *cancelled = false;
    printer.setPageOrientation(document.orientation == Orientation::Landscape
                                   ? QPageLayout::Landscape
                                   : QPageLayout::Portrait);
    if (!platform::ui::choosePrinter(printer, dialogTitle)) {
        error = QStringLiteral("Impressão cancelada.");
        if (cancelled) *cancelled = true;
        return false;
    }
    return printReport(document, printer, error);
}

}  // namespace platform::report
