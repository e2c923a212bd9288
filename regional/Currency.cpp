#include "regional/Currency.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "regional/Conversao.h"
#include "regional/Regional.h"

namespace regional {

namespace {

[[noreturn]] void estouro() { throw std::overflow_error("Valor monetário fora do limite."); }

qint64 cabe(__int128 v) {
    if (v > std::numeric_limits<qint64>::max() || v < std::numeric_limits<qint64>::min()) estouro();
    return qint64(v);
}

// n / d rounded half away from zero.
__int128 divideArredondando(__int128 n, __int128 d) {
    __int128 q = n / d;
    const __int128 resto = n % d;
    const __int128 dobro = (resto < 0 ? -resto : resto) * 2;
    if (dobro >= (d < 0 ? -d : d)) q += ((n < 0) != (d < 0)) ? -1 : 1;
    return q;
}

// Rounded decimal digits (four decimals) as ten-thousandths; nullopt out of range.
std::optional<qint64> deDigitos(const Arredondado& r) {
    __int128 v = 0;
    for (QChar c : r.inteiro + r.fracao) {
        v = v * 10 + (c.unicode() - '0');
        if (v > (__int128(1) << 64)) return std::nullopt;
    }
    if (r.negativo) v = -v;
    if (v > std::numeric_limits<qint64>::max() || v < std::numeric_limits<qint64>::min())
        return std::nullopt;
    return qint64(v);
}

}  // namespace

Currency Currency::fromInteger(qint64 whole) { return Currency(cabe(__int128(whole) * Scale)); }

std::optional<Currency> Currency::fromDouble(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    const double x = value * Scale;
    if (std::fabs(x) < 9.0e15) {
        // Far enough from a half, the binary product rounds as the decimal digits would; the
        // margin covers what the 15-digit reading may differ from the binary value.
        const double fracao = std::fabs(x - std::trunc(x));
        if (std::fabs(fracao - 0.5) > std::fabs(x) * 1e-14 + 1e-9)
            return Currency(static_cast<qint64>(std::llround(x)));
    }
    const auto unidades = deDigitos(ArredondaDecimal(value, Decimals));
    if (!unidades) return std::nullopt;
    return Currency(*unidades);
}

std::optional<Currency> Currency::fromString(const QString& text) {
    return fromString(text, Regional());
}

std::optional<Currency> Currency::fromString(const QString& text,
                                             const ConfiguracaoRegional& settings) {
    const auto c = settings.TextoParaNumeroC(text);
    if (!c) return std::nullopt;
    // Sign, digits, "." and digits, then an exponent that moves the point.
    Arredondado r;
    QString digitos;
    qsizetype ponto = -1;
    qsizetype i = 0;
    if (i < c->size() && (c->at(i) == '-' || c->at(i) == '+')) r.negativo = c->at(i++) == '-';
    for (; i < c->size() && c->at(i) != 'e'; ++i) {
        if (c->at(i) == '.')
            ponto = digitos.size();
        else
            digitos += c->at(i);
    }
    if (ponto < 0) ponto = digitos.size();
    if (i < c->size()) {
        bool ok = false;
        const qint64 expoente = c->mid(i + 1).toLongLong(&ok);
        if (!ok || expoente > 40 || expoente < -40) {
            if (ok && expoente < 0) return Currency();  // far below a ten-thousandth
            return std::nullopt;
        }
        ponto += expoente;
    }
    if (ponto < 0) {
        digitos.prepend(QString(-ponto, '0'));
        ponto = 0;
    }
    if (digitos.size() < ponto) digitos += QString(ponto - digitos.size(), '0');
    // The same rounding as every amount: one place, in decimal.
    r.inteiro = digitos.left(ponto);
    QString fracao = digitos.mid(ponto);
    if (fracao.size() > Decimals) {
        const bool sobe = fracao.at(Decimals) >= '5';
        fracao.truncate(Decimals);
        auto unidades = deDigitos(Arredondado{r.negativo, r.inteiro, fracao});
        if (!unidades) return std::nullopt;
        if (sobe) {
            const __int128 v = __int128(*unidades) + (r.negativo ? -1 : 1);
            if (v > std::numeric_limits<qint64>::max() || v < std::numeric_limits<qint64>::min())
                return std::nullopt;
            unidades = qint64(v);
        }
        return Currency(*unidades);
    }
    fracao += QString(Decimals - fracao.size(), '0');
    const auto unidades = deDigitos(Arredondado{r.negativo, r.inteiro, fracao});
    if (!unidades) return std::nullopt;
    return Currency(*unidades);
}

Currency Currency::fromVariant(const QVariant& value) {
    if (EhNulo(value)) return Currency();
    if (value.typeId() == qMetaTypeId<Currency>()) return value.value<Currency>();
    switch (value.typeId()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::Short:
        case QMetaType::Long:
        case QMetaType::Char:
        case QMetaType::SChar:
            return fromInteger(value.toLongLong());
        case QMetaType::UInt:
        case QMetaType::UShort:
        case QMetaType::UChar:
        case QMetaType::ULong:
        case QMetaType::ULongLong: {
            const quint64 n = value.toULongLong();
            if (n > quint64(std::numeric_limits<qint64>::max())) estouro();
            return fromInteger(qint64(n));
        }
        case QMetaType::QString:
            if (const auto c = fromString(value.toString())) return *c;
            break;
        default:
            break;
    }
    const auto c = fromDouble(ParaDbl(value));
    if (!c) estouro();
    return *c;
}

QString Currency::toString() const { return toString(Regional()); }

QString Currency::toString(const ConfiguracaoRegional& settings) const {
    const Arredondado r = ArredondaDecimal(*this, Decimals);
    QString fracao = r.fracao;
    while (!fracao.isEmpty() && fracao.endsWith('0')) fracao.chop(1);
    QString texto = r.inteiro.isEmpty() ? QStringLiteral("0") : r.inteiro;
    if (!fracao.isEmpty()) texto += settings.SeparadorDecimal() + fracao;
    if (r.negativo && units_ != 0) texto.prepend('-');
    return texto;
}

QVariant Currency::toVariant() const { return toDouble(); }

Currency Currency::rounded(int decimals) const {
    if (decimals >= Decimals) return *this;
    __int128 passo = 1;
    for (int i = std::max(decimals, 0); i < Decimals; ++i) passo *= 10;
    return Currency(cabe(divideArredondando(units_, passo) * passo));
}

Currency Currency::abs() const { return units_ < 0 ? -*this : *this; }

Currency Currency::operator-() const { return Currency(cabe(-__int128(units_))); }

Currency& Currency::operator+=(Currency other) {
    qint64 soma = 0;
    if (__builtin_add_overflow(units_, other.units_, &soma)) estouro();
    units_ = soma;
    return *this;
}

Currency& Currency::operator-=(Currency other) {
    qint64 diferenca = 0;
    if (__builtin_sub_overflow(units_, other.units_, &diferenca)) estouro();
    units_ = diferenca;
    return *this;
}

Currency operator*(Currency a, qint64 n) { return Currency(cabe(__int128(a.units_) * n)); }

Currency operator*(Currency a, Currency b) {
    return Currency(cabe(divideArredondando(__int128(a.units_) * b.units_, Currency::Scale)));
}

Currency operator/(Currency a, qint64 n) {
    if (n == 0) throw std::domain_error("Divisão de valor monetário por zero.");
    return Currency(cabe(divideArredondando(a.units_, n)));
}

}  // namespace regional
