#pragma once

// A filter of a maintenance form, built once from the values typed in the filter state and
// rendered three ways: the SQL condition of the main query, the report's record-selection
// formula and, from the formula, the FILTRO text printed on the report. Typed text reaches the
// SQL only as a quoted literal and the formula only between double quotes.
#include <QString>

namespace forms {

enum class TipoFiltro { Inteiro, Numero, Data, Texto };
// Which box the value came from: a field without range, or the from/to box of a range.
enum class LadoFiltro { Unico, Inicial, Final };

class MontadorFiltro {
public:
    explicit MontadorFiltro(QString tabelaRelatorio) : tabela_(std::move(tabelaRelatorio)) {}

    // Adds the condition of one box. valor is the value as read for the condition ("-" is the
    // empty-column marker; integers are digits with an optional sign; dates in the regional
    // short format). An empty value adds nothing. False when the value cannot be used (a date
    // that is no date, a number that is no number): nothing is added.
    bool Adiciona(const QString& coluna, TipoFiltro tipo, LadoFiltro lado, const QString& valor);

    bool Ativo() const { return !sql_.isEmpty(); }
    // The conditions joined by " And ", ending in one blank (as the query appends them).
    QString Condicao() const;
    QString Formula() const;

    // The FILTRO formula's value: the selection with every double quote removed, quoted.
    static QString TextoFiltro(const QString& formula);

private:
    QString tabela_;
    QString sql_;
    QString formula_;
};

}  // namespace forms
