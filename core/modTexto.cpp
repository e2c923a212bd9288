#include "core/modTexto.h"

#include <QRegularExpression>
#include <array>
#include <cmath>
#include <memory>

#include "core/modConexao.h"
#include "core/modConversao.h"
#include "platform/db/Resultset.h"
#include "platform/ui/TextBox.h"

namespace core {

namespace {

const std::array<const char*, 20> Unidades = {
    "",         "UM",     "DOIS",      "TRES",      "QUATRO",  "CINCO",   "SEIS",
    "SETE",     "OITO",   "NOVE",      "DEZ",       "ONZE",    "DOZE",    "TREZE",
    "QUATORZE", "QUINZE", "DEZESSEIS", "DEZESSETE", "DEZOITO", "DEZENOVE"};

// Tens 20..90 at n - 2, hundreds 100..900 at n + 7.
const std::array<const char*, 17> DezenasCentenas = {
    "VINTE",      "TRINTA",     "QUARENTA",   "CINQUENTA",  "SESSENTA",  "SETENTA",
    "OITENTA",    "NOVENTA",    "CENTO",      "DUZENTOS",   "TREZENTOS", "QUATROCENTOS",
    "QUINHENTOS", "SEISCENTOS", "SETECENTOS", "OITOCENTOS", "NOVECENTOS"};

const std::array<const char*, 6> NomesGrupos = {"TRILH", "BILH", "MILH", "MIL", "", ""};

constexpr qint64 LimiteExtenso = 1'000'000'000'000'000;  // fifteen integer digits

QString Palavra(const char* texto) { return QString::fromUtf8(texto); }

// Blanks only, as the stored parameter values are padded with them.
QString TiraBrancos(const QString& texto) {
    qsizetype inicio = 0;
    qsizetype fim = texto.size();
    while (inicio < fim && texto.at(inicio) == u' ') ++inicio;
    while (fim > inicio && texto.at(fim - 1) == u' ') --fim;
    return texto.mid(inicio, fim - inicio);
}

}  // namespace

QString ExtensoCentena(int Valor, int Indice) {
    if (Valor < 0 || Valor > 999 || Indice < 0 || Indice > 5) return {};
    const bool plural = Valor > 1;
    QString texto;
    int v = Valor;
    if (v == 100) {
        texto = QStringLiteral("CEM");
        v = 0;
    }
    if (v > 100) {
        texto += Palavra(DezenasCentenas[v / 100 + 7]);
        v %= 100;
        if (v > 0) texto += QStringLiteral(" E ");
    }
    if (v > 19) {
        texto += Palavra(DezenasCentenas[v / 10 - 2]);
        v %= 10;
        if (v > 0) texto += QStringLiteral(" E ");
    }
    if (v > 0) texto += Palavra(Unidades[v]);
    texto += u' ';
    texto += Palavra(NomesGrupos[Indice]);
    if (Indice < 3) texto += plural ? QStringLiteral("ÕES") : QStringLiteral("ÃO");
    if (Indice < 4) texto += QStringLiteral(", ");
    return texto;
}

QString Extenso(const QVariant& Valor) {
    if (Valor.isNull()) return {};
    // Rounded to the cent once, by the same routine the figures' picture "0.00" uses, so that
    // a cheque's words and figures always name the same amount.
    regional::Arredondado centavosArredondados;
    if (Valor.typeId() == qMetaTypeId<regional::Currency>()) {
        centavosArredondados = regional::ArredondaDecimal(Valor.value<regional::Currency>(), 2);
    } else {
        const double valor = ParaDbl(Valor);
        if (!std::isfinite(valor)) return {};
        centavosArredondados = regional::ArredondaDecimal(valor, 2);
    }
    // A cheque must never carry words for another amount than its own.
    if (centavosArredondados.negativo && !centavosArredondados.zero()) return {};
    if (centavosArredondados.inteiro.size() > 15) return {};
    const qint64 inteiro = centavosArredondados.inteiro.toLongLong();
    const qint64 centavos = centavosArredondados.fracao.toLongLong();
    if (inteiro >= LimiteExtenso) return {};

    QString texto;
    qint64 divisor = 1'000'000'000'000;
    for (int grupo = 0; grupo <= 4; ++grupo, divisor /= 1000) {
        const int valorGrupo = static_cast<int>((inteiro / divisor) % 1000);
        if (valorGrupo > 0) texto += ExtensoCentena(valorGrupo, grupo);
    }

    if (inteiro >= 1) {
        if (texto.endsWith(QStringLiteral(", "))) {
            texto.chop(2);
            // "MIL REAIS", but "UM MILHÃO DE REAIS".
            texto += texto.endsWith(u'L') ? QStringLiteral(" ") : QStringLiteral(" DE ");
        }
        texto += inteiro >= 2 ? QStringLiteral("REAIS") : QStringLiteral("REAL");
    }

    if (centavos > 0) {
        if (!texto.isEmpty()) texto += QStringLiteral(" E ");
        texto += ExtensoCentena(static_cast<int>(centavos), 5);
        texto += QStringLiteral("CENTAVO");
        if (centavos > 1) texto += u'S';
    }
    return texto;
}

QString LeParametro(qint16 CodParametro, qint16 CodSistema) {
    const QString sql =
        QStringLiteral(
            "Select TipoParametro, ComplTipoParametro From Parametro Where CodEstabelecimento = 1 "
            "And CodParametro = %1 And CodSistema = %2")
            .arg(CodParametro)
            .arg(CodSistema == 0 ? 6 : CodSistema);
    std::unique_ptr<platform::db::Resultset> rs;
    if (!AbreSS(rs, sql)) return {};
    QString resultado;
    if (!rs->isEof()) {
        const QString tipo = rs->value(QStringLiteral("TipoParametro")).toString();
        if (tipo == QStringLiteral("C"))
            resultado = TiraBrancos(rs->value(QStringLiteral("ComplTipoParametro")).toString());
        else
            resultado = tipo;
    }
    FechaRS(rs);
    return resultado;
}

QString AlinD(double N, qint16 T, qint16 d) {
    const QString texto =
        FormataNumero(N, QStringLiteral("#.") + QString(qMax<int>(d, 0), u'0')).trimmed();
    const int largura = qMax<int>(T, 0);
    return (QString(largura, u' ') + texto).right(largura);
}

QString AlinE(const QString& s, qint16 T) {
    const int largura = qMax<int>(T, 0);
    return (s.left(largura) + QString(largura, u' ')).left(largura);
}

QString KeyTree(qint32 ID) {
    const qint64 id = ID;
    const QString digitos = QStringLiteral("%1").arg(id < 0 ? -id : id, 10, 10, QChar(u'0'));
    return (id < 0 ? QStringLiteral("K-") : QStringLiteral("K")) + digitos;
}

QString FormataHora(const platform::ui::TextBox& Campo) { return FormataHora(Campo.text()); }

QString FormataHora(const QString& Texto) {
    if (Texto.size() <= 3) return Texto;
    QString hora = Texto.trimmed();
    static const QRegularExpression quatroDigitos(QStringLiteral("^[0-9]{4}$"));
    if (Texto.size() == 4 && quatroDigitos.match(Texto).hasMatch())
        hora = Texto.left(2) + u':' + Texto.mid(2);

    // The time must make a valid date and time with any day: hours 0-23, minutes and seconds
    // 0-59.
    static const QRegularExpression formato(
        QStringLiteral("^([0-9]{1,2}):([0-9]{1,2})(?::([0-9]{1,2}))?$"));
    const auto partes = formato.match(hora);
    if (!partes.hasMatch()) return {};
    const int horas = partes.captured(1).toInt();
    const int minutos = partes.captured(2).toInt();
    const int segundos = partes.captured(3).isEmpty() ? 0 : partes.captured(3).toInt();
    if (horas > 23 || minutos > 59 || segundos > 59) return {};
    return hora;
}

}  // namespace core
