#include "controls/modGlobal.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>
#include <cmath>

namespace ferrant {

namespace {

// The workstation's regional settings; a system left on C/POSIX gets the Brazilian ones the
// program is used with.
QLocale regional() {
    const QLocale localidade;
    if (localidade.language() == QLocale::C) return QLocale(QLocale::Portuguese, QLocale::Brazil);
    return localidade;
}

QChar separadorDecimal() {
    const QString d = regional().decimalPoint();
    return d.isEmpty() ? QChar(',') : d.at(0);
}

QChar separadorMilhar() {
    const QString g = regional().groupSeparator();
    return g.isEmpty() ? QChar('.') : g.at(0);
}

// ---- Mask filter ----

const QString Digitos = QStringLiteral("-+.,0123456789");
const QString Letras = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVXYWZ");
const QString Literais = QStringLiteral("-/:.,()[]{} ");
const QString Alfabeto = QStringLiteral(
    "ABCDEFGHIJKLMNOPQRSTUVXYWZÇÁÃÂÀÉÊÈÍÌÎÓÔÕÒÙÚÛÜ !@#$%¨&*(){}][:><.,?\\/0123456789ºª+-=~^´`;|_");

// The mask in a tag: after the first "FORMAT=" (any case), up to a ";".
std::optional<QString> mascaraDaEtiqueta(const QString& tag) {
    const QString maiusculas = tag.toUpper();
    const qsizetype inicio = maiusculas.indexOf(QStringLiteral("FORMAT="));
    if (inicio < 0) return std::nullopt;
    QString mascara = maiusculas.mid(inicio + 7);
    const qsizetype fim = mascara.indexOf(';');
    if (fim >= 0) mascara.truncate(fim);
    return mascara;
}

QString numeroComZeros(const QString& texto, QChar marcador) {
    const qsizetype n = qMin<qsizetype>(texto.trimmed().size(), 15);
    return FormataNumero(ParaDbl(texto), QString(n, marcador));
}

// ---- Dates ----

enum class Marca { D, M, A2, A4 };

// The order of day, month and year in the regional short date. A short date that does not
// part three numbers by "/" is read as day/month/year, the order the program is used with.
QList<Marca> ordemDaData() {
    const QList<Marca> brasileira{Marca::D, Marca::M, Marca::A4};
    const QStringList partes =
        regional().toString(QDate(2000, 12, 31), QLocale::ShortFormat).split('/');
    if (partes.size() != 3) return brasileira;
    QList<Marca> ordem;
    for (const QString& parte : partes) {
        bool ok = false;
        const int n = parte.trimmed().toInt(&ok);
        if (!ok) return brasileira;
        ordem << (n == 31   ? Marca::D
                  : n == 12 ? Marca::M
                            : (parte.trimmed().size() < 3 ? Marca::A2 : Marca::A4));
    }
    if (!ordem.contains(Marca::D) || !ordem.contains(Marca::M)) return brasileira;
    return ordem;
}

bool eAno(Marca m) { return m == Marca::A2 || m == Marca::A4; }

QString parteDeHoje(Marca m, const QDate& hoje) {
    if (eAno(m)) return QString::number(hoje.year());
    return QString::number(m == Marca::D ? hoje.day() : hoje.month());
}

// The text read as a date in the regional order, with an optional time after it.
std::optional<QDateTime> leData(const QString& texto, const QList<Marca>& ordem) {
    static const QRegularExpression forma(QStringLiteral(
        "^\\s*(\\d{1,4})/(\\d{1,4})/(\\d{1,4})(?:\\s+(\\d{1,2}):(\\d{2})(?::(\\d{2}))?)?\\s*$"));
    const QRegularExpressionMatch m = forma.match(texto);
    if (!m.hasMatch()) return std::nullopt;
    int dia = 0, mes = 0, ano = 0;
    for (int p = 0; p < 3; ++p) {
        const QString parte = m.captured(p + 1);
        const int n = parte.toInt();
        if (eAno(ordem.at(p))) {
            // Two-digit years fall in 1930-2029, as the system's date conversion puts them.
            ano = parte.size() <= 2 ? (n < 30 ? 2000 + n : 1900 + n) : n;
        } else {
            if (parte.size() > 2) return std::nullopt;
            (ordem.at(p) == Marca::D ? dia : mes) = n;
        }
    }
    const QDate data(ano, mes, dia);
    if (!data.isValid() || ano < 100) return std::nullopt;
    QTime hora(0, 0);
    if (m.hasCaptured(4))
        hora = QTime(m.captured(4).toInt(), m.captured(5).toInt(),
                     m.hasCaptured(6) ? m.captured(6).toInt() : 0);
    if (!hora.isValid()) return std::nullopt;
    return QDateTime(data, hora);
}

QString formataData(const QString& texto, const QList<Marca>& ordem) {
    const auto data = leData(texto, ordem);
    return data ? data->toString(QStringLiteral("dd/MM/yyyy HH:mm")) : QString();
}

// |valor| rounded half away from zero to `casas` decimals from its 15 significant digits, so
// that 1.005 rounds as written: integer digits without leading zeros, `casas` decimal digits.
void arredonda(double valor, int casas, QString& inteiro, QString& fracao) {
    const QString e = QString::number(std::fabs(valor), 'e', 14);
    const qsizetype posE = e.indexOf('e');
    QString mantissa = e.left(posE);
    mantissa.remove('.');
    const int expoente = e.mid(posE + 1).toInt();
    QString todos = expoente >= 0 ? mantissa : QString(-expoente, '0') + mantissa;
    qsizetype ponto = expoente >= 0 ? expoente + 1 : 1;
    const qsizetype corte = ponto + casas;
    if (todos.size() < corte + 1) todos += QString(corte + 1 - todos.size(), '0');
    const bool sobe = todos.at(corte) >= '5';
    todos.truncate(corte);
    if (sobe) {
        qsizetype i = corte - 1;
        for (; i >= 0 && todos.at(i) == '9'; --i) todos[i] = '0';
        if (i >= 0) {
            todos[i] = QChar(todos.at(i).unicode() + 1);
        } else {
            todos.prepend('1');
            ++ponto;
        }
    }
    inteiro = todos.left(ponto);
    fracao = todos.mid(ponto);
    qsizetype zeros = 0;
    while (zeros < inteiro.size() && inteiro.at(zeros) == '0') ++zeros;
    inteiro.remove(0, zeros);
}

bool eMarcador(QChar c) { return c == '0' || c == '#'; }

}  // namespace

namespace detail {

EdicaoMascara mascaraKey(const QString& tag, const QString& texto, int selStart, int selLength,
                         int alinhamento, int keyAscii) {
    EdicaoMascara e;
    const auto mascara = mascaraDaEtiqueta(tag);
    if (!mascara) return e;
    e.tratado = true;
    const QString& M = *mascara;
    const int S = selStart;

    QString semSelecao = texto;
    if (selLength > 0) semSelecao = texto.left(S) + texto.mid(S + selLength);

    if (keyAscii == 13 || keyAscii == 9 || keyAscii == 27) {
        if (alinhamento == platform::ui::TextBox::AlignRight) {
            if (M.startsWith(QStringLiteral("@0")))
                semSelecao = numeroComZeros(semSelecao, '0');
            else if (M.startsWith(QStringLiteral("@#")))
                semSelecao = numeroComZeros(semSelecao, '#');
            else if (!M.startsWith('@'))
                semSelecao = FormataNumero(ParaDbl(semSelecao), M);
        }
        e.texto = semSelecao;
        return e;
    }

    if (keyAscii == 8) {
        // A selection goes alone; without one, the character before the caret goes. (Removing
        // the character before a selection too, or the whole text with the caret at the start,
        // threw away what the operator had not marked.)
        if (selLength > 0) {
            e.texto = semSelecao;
            e.selStart = S;
        } else if (S > 0) {
            e.texto = texto.left(S - 1) + texto.mid(S);
            e.selStart = S - 1;
        }
        return e;
    }

    const bool geral = M.startsWith('@');
    if (!M.contains('@') && semSelecao.size() >= M.size()) return e;  // the field is full

    const QChar C(static_cast<char16_t>(keyAscii));
    const QChar maiuscula = C.toUpper();
    QChar m = ' ';
    if (geral) {
        if (M.size() > 1) m = M.at(1);
    } else if (S < M.size()) {
        m = M.at(S);
    }

    bool aceito = false;
    QString inserido;
    const bool literal = Literais.contains(m);
    if (m == '0') {
        aceito = Digitos.contains(C);
        inserido = C.isDigit() ? QString(C) : QStringLiteral("0");
    } else if (m == '#') {
        aceito = Digitos.contains(C);
        inserido = C;
    } else if (m == 'A') {
        aceito = Letras.contains(maiuscula);
        inserido = maiuscula;
    } else if (m == '!') {
        aceito = Alfabeto.contains(maiuscula);
        inserido = maiuscula;
    } else {
        aceito = Alfabeto.contains(maiuscula);
        inserido = literal && S > 0 ? QString(m) + C : QString(C);
    }

    QString novo = texto;
    if (aceito) novo = semSelecao.left(S) + inserido + semSelecao.mid(S);
    const bool outro = m != '0' && m != '#' && m != 'A' && m != '!' && !literal;
    if (outro) novo = (aceito ? novo : semSelecao).left(M.size());
    if (novo != texto) e.texto = novo;

    if (S + 1 > novo.size())
        e.selStart = static_cast<int>(novo.size());
    else
        e.selStart = literal ? S + 2 : S + 1;
    return e;
}

}  // namespace detail

QString DataFmtTexto(const QString& Texto, bool Filtrando, const QDate& Hoje) {
    if (Texto.trimmed().isEmpty()) return Texto;
    if (Filtrando && Texto == QStringLiteral("-")) return Texto;
    const QList<Marca> ordem = ordemDaData();

    QStringList partes = Texto.split('/');
    if (partes.size() == 3 && !partes.at(2).isEmpty()) return formataData(Texto, ordem);

    if (partes.size() == 1) {
        // Digits typed straight through are cut by the order of the parts.
        QString resto = Texto;
        const qsizetype primeiro = ordem.at(0) == Marca::A4 ? 4 : 2;
        QString r = resto.left(primeiro) + '/';
        resto = resto.mid(primeiro);
        if (!resto.isEmpty()) {
            const qsizetype segundo = ordem.at(1) == Marca::A4 ? 4 : 2;
            r += resto.left(segundo) + '/' + resto.mid(segundo);
        }
        partes = r.split('/');
    }

    QString r;
    if (partes.size() == 3) {
        r = partes.at(0) + '/' + partes.at(1) + '/' +
            (partes.at(2).isEmpty() ? parteDeHoje(ordem.at(2), Hoje) : partes.at(2));
    } else if (partes.size() == 2) {
        r = partes.at(0) + '/' +
            (partes.at(1).isEmpty() ? parteDeHoje(ordem.at(1), Hoje) : partes.at(1)) + '/' +
            parteDeHoje(ordem.at(2), Hoje);
    }
    return formataData(r, ordem);
}

void DataFmt(platform::ui::TextBox& ObjTxt, bool Filtrando) {
    const QString resultado = DataFmtTexto(ObjTxt.text(), Filtrando, QDate::currentDate());
    if (resultado != ObjTxt.text()) ObjTxt.setText(resultado);
}

double ParaDbl(const QVariant& Variante) {
    if (!Variante.isValid() || Variante.isNull()) return 0;
    if (Variante.typeId() == QMetaType::Bool) return Variante.toBool() ? -1 : 0;
    if (Variante.typeId() != QMetaType::QString) {
        bool ok = false;
        const double valor = Variante.toDouble(&ok);
        if (ok) return valor;
    }
    const QString texto = Variante.toString().trimmed();
    bool ok = false;
    const double valor = regional().toDouble(texto, &ok);
    if (ok && std::isfinite(valor)) return valor;
    static const QRegularExpression inicial(QStringLiteral("^[-+]?(\\d+\\.?\\d*|\\.\\d+)"));
    const QRegularExpressionMatch m = inicial.match(texto);
    return m.hasMatch() ? m.captured(0).toDouble() : 0;
}

QString FormataNumero(double Valor, const QString& Mascara) {
    if (!std::isfinite(Valor)) return QString();
    const QChar decimal = separadorDecimal();
    if (Mascara.isEmpty()) {
        if (Valor == 0) return QStringLiteral("0");
        return QString::number(Valor, 'g', 15).replace('.', decimal);
    }

    const qsizetype ponto = Mascara.indexOf('.');
    QString figuraInteira = ponto < 0 ? Mascara : Mascara.left(ponto);
    const QString figuraDecimal = ponto < 0 ? QString() : Mascara.mid(ponto + 1);
    int casas = 0;
    for (QChar c : figuraDecimal)
        if (eMarcador(c)) ++casas;
    const bool agrupa = figuraInteira.contains(',');
    figuraInteira.remove(',');

    QString inteiro, fracao;
    arredonda(Valor, casas, inteiro, fracao);

    // Integer digits go into the placeholders from the right; those left over go to the leftmost.
    qsizetype marcadores = 0;
    for (QChar c : figuraInteira)
        if (eMarcador(c)) ++marcadores;
    QString parteInteira;
    qsizetype resta = inteiro.size();
    if (marcadores == 0) parteInteira = inteiro;
    for (qsizetype i = figuraInteira.size() - 1; i >= 0; --i) {
        const QChar c = figuraInteira.at(i);
        if (!eMarcador(c)) {
            parteInteira.prepend(c);
            continue;
        }
        if (--marcadores == 0 && resta > 0) {
            parteInteira.prepend(inteiro.left(resta));
            resta = 0;
        } else if (resta > 0) {
            parteInteira.prepend(inteiro.at(--resta));
        } else if (c == '0') {
            parteInteira.prepend('0');
        }
    }
    if (agrupa) {
        const QChar milhar = separadorMilhar();
        for (qsizetype i = parteInteira.size() - 3; i > 0; i -= 3) parteInteira.insert(i, milhar);
    }

    QString parteDecimal;
    qsizetype d = 0;
    qsizetype corte = 0;  // digits at "#" places that are trailing zeros are dropped
    for (QChar c : figuraDecimal) {
        if (eMarcador(c)) {
            const QChar digito = fracao.at(d++);
            parteDecimal += digito;
            if (c == '0' || digito != '0') corte = parteDecimal.size();
        } else {
            parteDecimal += c;
            corte = parteDecimal.size();
        }
    }
    parteDecimal.truncate(corte);

    QString resultado = parteInteira;
    if (!parteDecimal.isEmpty()) resultado += decimal + parteDecimal;
    const bool temDigito = std::any_of(resultado.begin(), resultado.end(),
                                       [](QChar c) { return c >= '1' && c <= '9'; });
    if (Valor < 0 && temDigito) resultado.prepend('-');
    return resultado;
}

}  // namespace ferrant
