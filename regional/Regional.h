#pragma once

// The workstation's regional settings as the program reads numbers and dates: decimal and
// grouping separators and the short-date format. They come from the default locale (the
// system's, unless the program set another at start); C/POSIX gets the Brazilian settings the
// program is used with.
#include <QChar>
#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <optional>

namespace regional {

class ConfiguracaoRegional {
public:
    explicit ConfiguracaoRegional(const QLocale& localidade);

    const QLocale& Localidade() const { return localidade_; }
    QChar SeparadorDecimal() const { return decimal_; }
    QChar SeparadorMilhar() const { return milhar_; }
    // The short date as a Qt date format ("dd/MM/yyyy", "M/d/yy"), in the locale's order of day,
    // month and year but always parted by "/": the date fields tell the parts apart by "/" alone.
    QString FormatoDataCurta() const { return formatoData_; }

    // A text read as a number by the regional rules: optional sign, digits with grouping
    // separators, the decimal separator, an optional exponent, blanks around. nullopt otherwise.
    std::optional<double> TextoParaNumero(const QString& texto) const;
    // The same number rewritten in the C form ("-1234.56e3"), digit for digit.
    std::optional<QString> TextoParaNumeroC(const QString& texto) const;
    // The plain form of a number: regional decimal separator, no grouping, up to 15 significant
    // digits ("1234,5" under the Brazilian settings).
    QString NumeroParaTexto(double valor) const;

    // A text read as a date: the short-date order with "/" (a one- or two-digit year falls in
    // 1930-2029), or the ISO form "yyyy-mm-dd" in which the database returns dates; a time of
    // day may follow the date. nullopt when it is no date (or the time is no time of day).
    std::optional<QDateTime> TextoParaDataHora(const QString& texto) const;
    // The same without the time.
    std::optional<QDate> TextoParaData(const QString& texto) const;
    // The date in the short-date format; "" for an invalid date.
    QString DataParaTexto(const QDate& data) const;

private:
    QLocale localidade_;
    QChar decimal_;
    QChar milhar_;
    QString formatoData_;
};

// The settings in force: the system's, or those a test forced.
const ConfiguracaoRegional& Regional();

// Test hook: forces the settings of a locale while it lives, then puts the previous back.
class RegionalForcado {
public:
    explicit RegionalForcado(const QLocale& localidade);
    ~RegionalForcado();
    RegionalForcado(const RegionalForcado&) = delete;
    RegionalForcado& operator=(const RegionalForcado&) = delete;

private:
    std::optional<ConfiguracaoRegional> anterior_;
};

}  // namespace regional
