#include "core/modCFG.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTime>
#include <optional>

#include "platform/settings/Windows1252.h"

namespace core {

namespace cfg {

namespace {

constexpr int TamanhoAlfabeto = 143;
// Fields longer than this cannot be decoded by the reader's arithmetic.
constexpr int MaiorCampo = 144;
constexpr int PosicaoValor = 20;  // first position of the value field
constexpr int TamanhoChave = 7;
constexpr int MaiorTexto = 99;  // the length is written with two digits
// A configuration file is a few short lines; anything much bigger is not one.
constexpr qint64 MaiorArquivo = 64 * 1024;

const QByteArray CRLF = QByteArrayLiteral("\r\n");

bool soDigitos(const QByteArray& texto) {
    if (texto.isEmpty()) return false;
    for (char c : texto)
        if (c < '0' || c > '9') return false;
    return true;
}

// Value of a digit string as the reader reads it (the empty text is 0); nullopt when it does
// not fit 64 bits.
std::optional<qint64> valorExato(const QByteArray& digitos) {
    qint64 v = 0;
    for (char c : digitos) {
        if (c < '0' || c > '9') break;
        if (__builtin_mul_overflow(v, 10, &v) || __builtin_add_overflow(v, c - '0', &v))
            return std::nullopt;
    }
    return v;
}

// The same for the short digit strings of a line (lengths, folded keys).
qint64 valor(const QByteArray& digitos) { return valorExato(digitos).value_or(0); }

qint64 posicaoMod(qint64 v) { return ((v % TamanhoAlfabeto) + TamanhoAlfabeto) % TamanhoAlfabeto; }

// Offset of the substitution for a field: from the key, or from the field's length.
qint64 deslocamento(const QByteArray& pString, const QByteArray& pChave) {
    qint64 a = 0;
    if (!pChave.isEmpty()) {
        a = valor(BaseDecimal(ConverteChaveValida(pChave)));
    } else {
        a = pString.size() - (pString.endsWith('\n') ? 6 : 4);
        if (a > TamanhoAlfabeto) a -= TamanhoAlfabeto;
    }
    return a == 0 ? 1 : a;
}

QByteArray prefixoTamanho(qsizetype n) { return QByteArray::number(n).rightJustified(2, '0'); }

// The plain text of a decoded field when its two-digit length is sound.
bool textoDoCampo(const QByteArray& decodificado, QByteArray& texto) {
    const QByteArray prefixo = decodificado.left(2);
    if (prefixo.size() != 2 || !soDigitos(prefixo)) return false;
    const qint64 n = valor(prefixo);
    if (n > decodificado.size() - 2) return false;
    texto = decodificado.mid(2, n);
    return true;
}

QByteArray caracteresAleatorios(const QByteArray& alfabeto, int quantos) {
    QByteArray r;
    for (int i = 0; i < quantos; ++i)
        r += alfabeto.at(QRandomGenerator::global()->bounded(alfabeto.size()));
    return r;
}

// Decodes one record line; false when it fails its check or is not a sound line.
bool leRegistro(const QByteArray& linha, QString& saida) {
    const int L = linha.size();
    if (L < PosicaoValor + 2 || L - (PosicaoValor - 1) > MaiorCampo) return false;
    for (char c : linha)
        if (static_cast<unsigned char>(c) < 32) return false;

    QByteArray chave;
    if (!textoDoCampo(DecodificaCampo(linha.mid(8, 11), {}), chave)) return false;
    QByteArray controle;
    if (!textoDoCampo(DecodificaCampo(linha.left(8), chave), controle) || !soDigitos(controle))
        return false;
    const int soma = SomaControleCFG(linha.mid(8));
    if (soma < 0 || valor(controle) != soma) return false;
    QByteArray texto;
    if (!textoDoCampo(DecodificaCampo(linha.mid(PosicaoValor - 1), chave), texto)) return false;
    saida = platform::settings::fromWindows1252(texto);
    return true;
}

}  // namespace

QByteArray GeraListaSetUp() {
    // Five runs of character codes: capitals, small letters, digits, punctuation (no blank, no
    // double quote) and accented letters of the code page.
    static const QByteArray lista = [] {
        QByteArray r;
        for (int c = 65; c <= 90; ++c) r += char(c);
        for (int c = 97; c <= 122; ++c) r += char(c);
        for (int c = 48; c <= 57; ++c) r += char(c);
        for (int c = 33; c <= 126; ++c)
            if ((c >= 33 && c <= 47 && c != 34) || (c >= 58 && c <= 64) || (c >= 91 && c <= 96) ||
                (c >= 123))
                r += char(c);
        for (int c = 192; c <= 241; ++c) r += char(static_cast<unsigned char>(c));
        return r;
    }();
    return lista;
}

QByteArray ListaTextoSetUp() {
    // 64 + 78 characters and the double quote.
    static const QByteArray lista = platform::settings::toWindows1252(
        QStringLiteral(" ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789!") +
        QStringLiteral(
            "#$%&'()*+,-./:;<=>?@[\\]^_`{|}~ÁÀÂÃÄÉÈÊËÍÌÎÏÓÒÔÕÖÚÙÛÜÇÑáàâãäéèêëíìîïóòôõöúùûüçñ") +
        QStringLiteral("\""));
    return lista;
}

bool LeArq(QByteArray& Conteudo, const QString& Arquivo) {
    QFile arquivo(Arquivo);
    if (!arquivo.open(QIODevice::ReadOnly)) return false;
    if (arquivo.size() > MaiorArquivo) return false;
    const QByteArray bruto = arquivo.read(MaiorArquivo + 1);
    if (bruto.size() > MaiorArquivo) return false;
    QByteArray texto;
    qsizetype inicio = 0;
    const qsizetype n = bruto.size();
    while (inicio < n) {
        qsizetype fim = inicio;
        while (fim < n && bruto.at(fim) != '\r' && bruto.at(fim) != '\n') ++fim;
        texto += bruto.mid(inicio, fim - inicio);
        texto += CRLF;
        if (fim < n && bruto.at(fim) == '\r' && fim + 1 < n && bruto.at(fim + 1) == '\n') ++fim;
        inicio = fim + 1;
    }
    Conteudo = texto;
    return true;
}

int SomaControleCFG(const QByteArray& pString) {
    int soma = 0;
    for (char c : pString) {
        soma += static_cast<unsigned char>(c);
        if (soma > 32767) return -1;  // the check value is a signed 16-bit sum
    }
    while (soma > 9999) {
        const QByteArray digitos = QByteArray::number(soma);
        soma = (digitos.at(0) - '0') + int(valor(digitos.mid(1)));
    }
    return soma;
}

QString GeraControleCFG(const QByteArray& pString) {
    const int soma = SomaControleCFG(pString);
    if (soma < 0) return {};
    return QStringLiteral("%1").arg(soma, 4, 10, QLatin1Char('0'));
}

QByteArray ConverteChaveValida(const QByteArray& nChave) {
    QByteArray r;
    if (soDigitos(nChave)) {
        r = nChave;
    } else {
        for (char c : nChave) r += QByteArray::number(static_cast<unsigned char>(c));
    }
    return r.left(16);
}

QByteArray BaseDecimal(const QByteArray& cChave) {
    // A number too long for 64 bits used to wrap round and come back as its own digits.
    if (!valorExato(cChave)) return {};
    QByteArray texto = cChave;
    while (valor(texto) > 99) {
        const qint64 soma = valor(texto.left(1)) + valor(texto.mid(1));
        texto = QByteArray::number(soma);
        if (texto.size() < 2) texto.prepend('0');
    }
    return texto;
}

QByteArray DecodificaCampo(const QByteArray& pString, const QByteArray& pChave) {
    const QByteArray cifra = GeraListaSetUp();
    const QByteArray plano = ListaTextoSetUp();
    const qint64 a = deslocamento(pString, pChave);
    QByteArray saida;
    for (qsizetype i = 1; i <= pString.size() - 2; ++i) {
        const qint64 p = cifra.indexOf(pString.at(i - 1)) + 1;  // 0 when absent
        saida += plano.at(posicaoMod(a + p - i - 2));
    }
    return saida;
}

QByteArray DeCodeSetUp(const QByteArray& pString, const QByteArray& pChave) {
    const QByteArray decodificado = DecodificaCampo(pString, pChave);
    return decodificado.mid(2, valor(decodificado.left(2)));
}

QByteArray CodificaCampo(const QByteArray& texto, const QByteArray& pChave) {
    const QByteArray cifra = GeraListaSetUp();
    const QByteArray plano = ListaTextoSetUp();
    // The last two characters carry the clock's seconds; the reader never decodes them.
    const QByteArray completo =
        texto + QByteArray::number(QTime::currentTime().second()).rightJustified(2, '0');
    // The key-less offset depends on the stored length, the two last characters included.
    const qint64 a = deslocamento(completo, pChave);
    QByteArray saida;
    for (qsizetype i = 1; i <= completo.size(); ++i) {
        const qint64 q = plano.indexOf(completo.at(i - 1));
        if (q < 0) return {};
        qint64 p = posicaoMod(q - a + i + 2);
        if (p == 0) p = TamanhoAlfabeto;
        saida += cifra.at(p - 1);
    }
    return saida;
}

QByteArray CodeSetUp(const QByteArray& pString, const QByteArray& pChave) {
    if (pString.size() > MaiorTexto) return {};
    return CodificaCampo(prefixoTamanho(pString.size()) + pString, pChave);
}

QByteArray MontaLinhaCFG(const QString& valor, const QByteArray& chave) {
    const QByteArray plano = ListaTextoSetUp();
    const QByteArray bytes = platform::settings::toWindows1252(valor);
    if (bytes.size() > MaiorTexto || platform::settings::fromWindows1252(bytes) != valor) return {};
    if (chave.isEmpty() || chave.size() > TamanhoChave) return {};
    // Key field: always 11 characters, the key padded with filler to seven.
    const QByteArray campoChave =
        CodificaCampo(prefixoTamanho(chave.size()) + chave +
                          caracteresAleatorios(plano, TamanhoChave - int(chave.size())),
                      {});
    const QByteArray campoValor = CodeSetUp(bytes, chave);
    if (campoChave.isEmpty() || campoValor.isEmpty()) return {};
    const QString controle = GeraControleCFG(campoChave + campoValor);
    if (controle.isEmpty()) return {};
    const QByteArray campoControle = CodeSetUp(controle.toLatin1(), chave);
    return campoControle + campoChave + campoValor;
}

bool LeRegistrosCFG(const QString& NomeArqCFG, const QList<QString*>& saidas) {
    QByteArray conteudo;
    if (!LeArq(conteudo, NomeArqCFG)) return false;
    qsizetype inicio = 0;
    for (QString* saida : saidas) {
        const qsizetype fim = conteudo.indexOf(CRLF, inicio);
        if (fim < 0) return false;  // fewer lines than records
        QString texto;
        if (!leRegistro(conteudo.mid(inicio, fim - inicio), texto)) return false;
        *saida = texto;
        inicio = fim + 2;
    }
    return true;
}

}  // namespace cfg

}  // namespace core
