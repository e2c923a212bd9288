#pragma once

// Amounts of money: a 64-bit integer of ten-thousandths, as the system's currency always was.
// Sums, differences and comparisons are exact; products and quotients round once, half away
// from zero, to the ten-thousandth. A result outside the range throws std::overflow_error (a
// run that meets one rolls back) instead of wrapping round to another amount.
#include <QMetaType>
#include <QString>
#include <QVariant>
#include <compare>
#include <optional>

namespace regional {

class ConfiguracaoRegional;

class Currency {
public:
    static constexpr qint64 Scale = 10'000;
    static constexpr int Decimals = 4;

    constexpr Currency() = default;
    // The amount of `units` ten-thousandths.
    static constexpr Currency fromRaw(qint64 units) { return Currency(units); }
    static Currency fromInteger(qint64 whole);
    // The double read as its 15 significant decimal digits (1.005 is 1.005, not the binary
    // 1.00499...), rounded to four decimals. nullopt for a value out of range or not finite.
    static std::optional<Currency> fromDouble(double value);
    // A text by the regional rules (sign, grouping, decimal separator; blanks around), exactly;
    // decimals beyond the fourth round. nullopt when the text is no amount or out of range.
    static std::optional<Currency> fromString(const QString& text);
    static std::optional<Currency> fromString(const QString& text,
                                              const ConfiguracaoRegional& settings);
    // A database or field value: a null is 0, integers and doubles as above, a currency as it
    // is, a text by the regional rules else by ParaDbl. Throws std::overflow_error out of range.
    static Currency fromVariant(const QVariant& value);

    constexpr qint64 raw() const { return units_; }
    double toDouble() const { return double(units_) / Scale; }
    // The plain form: regional decimal separator, no grouping, no trailing zeros ("1234,5").
    QString toString() const;
    QString toString(const ConfiguracaoRegional& settings) const;
    // The form a statement binds, as the database keeps money: a double, which gives back
    // every amount of up to 15 digits (below 100 billion) exactly through fromVariant.
    QVariant toVariant() const;

    // Rounded to `decimals` places (0 to 4), halves away from zero.
    Currency rounded(int decimals) const;
    Currency abs() const;

    Currency operator-() const;
    Currency& operator+=(Currency other);
    Currency& operator-=(Currency other);
    friend Currency operator+(Currency a, Currency b) { return a += b; }
    friend Currency operator-(Currency a, Currency b) { return a -= b; }
    friend Currency operator*(Currency a, qint64 n);
    friend Currency operator*(qint64 n, Currency a) { return a * n; }
    // The product of two amounts (a price by a quantity with decimals), rounded once.
    friend Currency operator*(Currency a, Currency b);
    // The quotient rounded once; division by zero throws std::domain_error.
    friend Currency operator/(Currency a, qint64 n);
    friend constexpr auto operator<=>(Currency, Currency) = default;
    friend constexpr bool operator==(Currency, Currency) = default;

private:
    constexpr explicit Currency(qint64 units) : units_(units) {}
    qint64 units_ = 0;
};

}  // namespace regional

Q_DECLARE_METATYPE(regional::Currency)
