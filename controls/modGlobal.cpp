#include "controls/modGlobal.h"

#include "regional/Conversao.h"

namespace ferrant {

namespace {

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
    const auto data = regional::CompletaData(Texto, Filtrando, Hoje);
    if (!data) return Texto;
    // The library writes hours and minutes where the main program writes the short date.
    return data->isValid() ? data->toString(QStringLiteral("dd/MM/yyyy HH:mm")) : QString();
}

void DataFmt(platform::ui::TextBox& ObjTxt, bool Filtrando) {
    const QString resultado = DataFmtTexto(ObjTxt.text(), Filtrando, QDate::currentDate());
    if (resultado != ObjTxt.text()) ObjTxt.setText(resultado);
}

double ParaDbl(const QVariant& Variante) { return regional::ParaDbl(Variante); }

QString FormataNumero(double Valor, const QString& Mascara) {
    return regional::FormataNumero(Valor, Mascara);
}

}  // namespace ferrant
