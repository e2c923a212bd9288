#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>

#include "platform/report/Report.h"

namespace platform::report {

namespace {

Align alignFrom(const QString& text) {
    const QString t = text.trimmed().toLower();
    if (t == QLatin1String("direita") || t == QLatin1String("right")) return Align::Right;
    if (t == QLatin1String("centro") || t == QLatin1String("center")) return Align::Center;
    return Align::Left;
}

std::optional<Orientation> orientationFrom(const QString& text) {
    const QString t = text.trimmed().toLower();
    if (t == QLatin1String("retrato")) return Orientation::Portrait;
    if (t == QLatin1String("paisagem")) return Orientation::Landscape;
    return std::nullopt;
}

// Numbers in mm of a card's line, from position `first` on: nullopt unless all are numbers.
std::optional<QList<double>> millimetres(const QStringList& parts, int first, int count) {
    QList<double> values;
    for (int i = first; i < first + count; ++i) {
        bool ok = false;
        const double v = parts.value(i).trimmed().toDouble(&ok);
        if (!ok || v < 0) return std::nullopt;
        values << v;
    }
    return values;
}

bool isWholeNumber(const QString& text) {
    static const QRegularExpression re(QStringLiteral("^[+-]?[0-9]+$"));
    return re.match(text).hasMatch();
}

}  // namespace

std::optional<int> formatDecimals(const QString& format) {
    bool ok = false;
    const int decimals = format.toInt(&ok);
    if (!ok || decimals < 0 || decimals > MaxFormatDecimals) return std::nullopt;
    return decimals;
}

std::optional<ReportTemplate> readTemplate(const QString& path, QString& error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("Não foi possível abrir o relatório %1.").arg(path);
        return std::nullopt;
    }
    const QString content = QString::fromUtf8(file.readAll());
    ReportTemplate tpl;
    QString section;
    int lineNo = 0;
    for (QString line : content.split(u'\n')) {
        ++lineNo;
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#')) continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            section = line.mid(1, line.size() - 2).trimmed().toLower();
            continue;
        }
        const int eq = line.indexOf(u'=');
        if (eq <= 0) {
            error = QStringLiteral("Relatório %1, linha %2: esperado Nome=valor.")
                        .arg(path)
                        .arg(lineNo);
            return std::nullopt;
        }
        const QString key = line.left(eq).trimmed();
        const QString lkey = key.toLower();
        const QString value = line.mid(eq + 1).trimmed();
        if (section == QLatin1String("relatorio") || section == QStringLiteral("relatório")) {
            if (lkey == QLatin1String("titulo") || lkey == QStringLiteral("título"))
                tpl.title = value;
            else if (lkey == QLatin1String("fonte"))
                tpl.source = value.toLower();
            else if (lkey == QLatin1String("tabela"))
                tpl.table = value;
            else if (lkey == QLatin1String("sql"))
                tpl.sql = value;
            else if (lkey == QLatin1String("selecao") || lkey == QStringLiteral("seleção"))
                tpl.selection = value;
            else if (lkey == QStringLiteral("leiaute"))
                tpl.card = value.trimmed().toLower() == QLatin1String("ficha");
            else if (lkey == QStringLiteral("orientacao") || lkey == QStringLiteral("orientação")) {
                const auto orientation = orientationFrom(value);
                if (!orientation) {
                    error =
                        QStringLiteral("Relatório %1, linha %2: orientação \"%3\" desconhecida.")
                            .arg(path)
                            .arg(lineNo)
                            .arg(value);
                    return std::nullopt;
                }
                tpl.orientation = *orientation;
            }
        } else if (section == QLatin1String("colunas")) {
            const QStringList p = value.split(u';');
            ReportColumn c;
            c.caption = p.value(0).trimmed();
            c.field = p.value(1).trimmed();
            if (c.field.isEmpty()) c.field = c.caption;
            bool ok = false;
            const double w = p.value(2).trimmed().toDouble(&ok);
            if (ok && w > 0) c.widthMm = w;
            c.align = alignFrom(p.value(3));
            c.format = p.value(4).trimmed();
            if (isWholeNumber(c.format) && !formatDecimals(c.format)) {
                error = QStringLiteral(
                            "Relatório %1, linha %2: casas decimais \"%3\" fora do "
                            "limite de 0 a %4.")
                            .arg(path)
                            .arg(lineNo)
                            .arg(c.format)
                            .arg(MaxFormatDecimals);
                return std::nullopt;
            }
            tpl.columns.append(c);
        } else if (section == QLatin1String("campos") || section == QLatin1String("textos") ||
                   section == QLatin1String("figuras")) {
            const QStringList p = value.split(u';');
            const bool field = section == QLatin1String("campos");
            const bool text = section == QLatin1String("textos");
            const auto mm = millimetres(p, field ? 2 : 1, field ? 4 : text ? 3 : 4);
            if (!mm || p.value(0).trimmed().isEmpty() ||
                (field && p.value(1).trimmed().isEmpty())) {
                error = QStringLiteral("Relatório %1, linha %2: posição inválida.")
                            .arg(path)
                            .arg(lineNo);
                return std::nullopt;
            }
            const QList<double>& v = *mm;
            if (field) {
                CardField f;
                f.caption = p.value(0).trimmed();
                f.field = p.value(1).trimmed();
                f.rectMm = QRectF(v[0], v[1], v[2], 5);
                f.captionWidthMm = v[3];
                f.format = p.value(6).trimmed();
                tpl.cardFields.append(f);
            } else if (text) {
                tpl.cardTexts.append(
                    {p.value(0).trimmed(), QRectF(v[0], v[1], v[2], 6), alignFrom(p.value(4))});
            } else {
                tpl.cardPictures.append({p.value(0).trimmed(), QRectF(v[0], v[1], v[2], v[3])});
            }
        } else if (section == QLatin1String("grupos")) {
            tpl.groups.append(value);
        } else if (section == QLatin1String("totais")) {
            tpl.totals.append(value);
        } else if (section == QLatin1String("formulas") || section == QStringLiteral("fórmulas")) {
            tpl.formulas.append({key, value});
        } else if (section == QStringLiteral("parametros") ||
                   section == QStringLiteral("parâmetros")) {
            const qsizetype semicolon = value.indexOf(u';');
            tpl.parameters.append({value.left(semicolon).trimmed(),
                                   semicolon < 0 ? QString() : value.mid(semicolon + 1)});
        } else if (section == QLatin1String("ordem")) {
            const QStringList p = value.split(u';');
            tpl.sort.append({p.value(0).trimmed(), p.value(1).trimmed()});
        }
    }
    static const QStringList sources = {QStringLiteral("tabela"), QStringLiteral("visao"),
                                        QStringLiteral("procedimento"), QStringLiteral("sql")};
    if (tpl.source == QStringLiteral("visão")) tpl.source = QStringLiteral("visao");
    if (!sources.contains(tpl.source)) {
        error = QStringLiteral("Relatório %1: fonte \"%2\" desconhecida.").arg(path, tpl.source);
        return std::nullopt;
    }
    if (tpl.source == QLatin1String("sql") ? tpl.sql.isEmpty() : tpl.table.isEmpty()) {
        error = QStringLiteral("Relatório %1: fonte de dados não informada.").arg(path);
        return std::nullopt;
    }
    return tpl;
}

}  // namespace platform::report
