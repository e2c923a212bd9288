#include "core/modCampos.h"

#include <QStringList>
#include <QVariant>

#include "core/modConversao.h"
#include "core/modRegional.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Focus.h"
#include "platform/ui/KeyEvents.h"
#include "platform/ui/TextBox.h"

namespace core {

namespace {

constexpr int Backspace = 8;
constexpr int Enter = 13;
const char* const PropriedadeMascara = "Mascara";

// The field's text without its selection: what a typed key lands in.
QString textoRestante(const TextBox& objTXT) {
    QString texto = objTXT.text();
    if (objTXT.selLength() >= 1) texto.remove(objTXT.selStart(), objTXT.selLength());
    return texto;
}

bool contem(const QString& conjunto, int tecla) {
    return tecla > 0 && tecla <= 0xFFFF && conjunto.contains(QChar(tecla));
}

// Focus formats put the caret at the end when they write; display formats leave it.
void escreveFoco(TextBox& objTXT, const QString& novo) {
    if (objTXT.text() == novo) return;
    objTXT.setText(novo);
    objTXT.setSelStart(static_cast<int>(novo.size()));
}

void escreveFmt(TextBox& objTXT, const QString& novo) {
    if (objTXT.text() != novo) objTXT.setText(novo);
}

// Dash rule: in the filter state a text that begins with "-" stands for an empty value.
bool regraDoTraco(const QString& texto, bool Filtrando) {
    return Filtrando && texto.startsWith('-');
}

QString mantem(const QString& texto, const QString& conjunto) {
    QString resultado;
    for (QChar c : texto)
        if (conjunto.contains(c)) resultado += c;
    return resultado;
}

// Upper case as the 8-bit code page has it: a letter without a capital there stays.
QChar maiuscula(QChar c) {
    const QChar m = c.toUpper();
    if (m.unicode() > 0xFF && m.unicode() != 0x0178) return c;
    return m;
}

QString maiusculas(const QString& texto) {
    QString resultado = texto;
    for (QChar& c : resultado) c = maiuscula(c);
    return resultado;
}

const QString Digitos = QStringLiteral("0123456789");

void focoFiltrado(TextBox& objTXT, const QString& permitidos, bool Filtrando) {
    const QString texto = objTXT.text();
    if (regraDoTraco(texto, Filtrando)) return escreveFoco(objTXT, QStringLiteral("-"));
    escreveFoco(objTXT, mantem(texto, Filtrando ? permitidos + '?' : permitidos));
}

int teclaDeDocumento(TextBox& objTXT, int Tecla, const QString& permitidos, bool Filtrando) {
    if (Tecla == Backspace) return Backspace;
    if (textoRestante(objTXT) == QStringLiteral("-")) return 0;
    if (contem(permitidos, Tecla) || (Filtrando && Tecla == '?')) return Tecla;
    return 0;
}

// The kept characters fill the mask's "0" places from the right; the rest of the mask, and the
// "0" places left over, put the mask's own characters.
QString preencheMascaraDaDireita(const QString& texto, const QString& mascara, bool Filtrando) {
    if (regraDoTraco(texto, Filtrando)) return QStringLiteral("-");
    const QString mantidos = mantem(texto, Filtrando ? Digitos + '?' : Digitos);
    if (mantidos.isEmpty()) return QString();
    QString resultado = mascara;
    qsizetype proximo = mantidos.size();
    for (qsizetype i = mascara.size() - 1; i >= 0; --i)
        if (mascara.at(i) == '0' && proximo > 0) resultado[i] = mantidos.at(--proximo);
    return resultado;
}

QString formataNumeroDoCampo(const QString& texto, const QString& figura, bool tiraSeparador,
                             bool Filtrando) {
    const bool sinal = Filtrando && texto.contains('-');
    QString resultado = FormataNumero(ParaDbl(texto), figura).trimmed();
    if (tiraSeparador && (resultado.endsWith('.') || resultado.endsWith(','))) resultado.chop(1);
    if (sinal && !resultado.contains('-')) resultado.prepend('-');
    return resultado;
}

// The letter and digit kinds.
enum class Conjunto { Letras, LetrasDigitos, Digitos };

// Decided by character code: only the 26 letters of the alphabet count, in either case.
bool eLetra(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
}

bool eDigito(QChar c) { return c >= '0' && c <= '9'; }

bool noConjunto(QChar c, Conjunto conjunto) {
    switch (conjunto) {
        case Conjunto::Letras:
            return eLetra(c);
        case Conjunto::LetrasDigitos:
            return eLetra(c) || eDigito(c);
        case Conjunto::Digitos:
            return eDigito(c);
    }
    return false;
}

QChar maiusculaAscii(QChar c) { return eLetra(c) ? c.toUpper() : c; }

int teclaDoConjunto(TextBox& objTXT, int Tecla, bool Filtrando, Conjunto conjunto,
                    bool devolveMaiuscula) {
    if (Tecla == Backspace) return Backspace;
    if (Tecla <= 0 || Tecla > 0xFFFF) return 0;
    const QChar c = conjunto == Conjunto::Digitos ? QChar(Tecla) : maiusculaAscii(QChar(Tecla));
    const bool coringa = c == '*' || c == '-' || c == '?';
    if (!noConjunto(c, conjunto) && !(coringa && Filtrando)) return 0;
    const QString restante = textoRestante(objTXT);
    if (c == '-' && !restante.isEmpty()) return 0;
    if (restante == QStringLiteral("-")) return 0;
    return devolveMaiuscula ? c.unicode() : Tecla;
}

QString mantemConjunto(const QString& texto, Conjunto conjunto, bool maiusculas, bool Filtrando) {
    if (regraDoTraco(texto, Filtrando)) return QStringLiteral("-");
    QString resultado;
    for (QChar c : texto) {
        if (noConjunto(c, conjunto) || (Filtrando && (c == '?' || c == '*')))
            resultado += maiusculas ? maiusculaAscii(c) : c;
    }
    return resultado;
}

std::optional<QDate>& hojeForcado() {
    static std::optional<QDate> valor;
    return valor;
}

}  // namespace

// ---- Key filters ----

int DataKey(TextBox& objTXT, int Tecla, bool Filtrando) {
    if (Tecla == Backspace) return Backspace;
    const bool traco = Filtrando && Tecla == '-';
    if (!contem(QStringLiteral("0123456789/"), Tecla) && !traco) return 0;
    const QString restante = textoRestante(objTXT);
    if (traco) return restante.isEmpty() ? Tecla : 0;
    if (Tecla != '/') return Tecla;
    const int inicio = objTXT.selStart();
    if (inicio == 0) return 0;
    const QString texto = objTXT.text();
    if (inicio <= texto.size() && texto.at(inicio - 1) == '/') return 0;
    if (restante.count('/') >= 2) return 0;
    return Tecla;
}

int InteiroKey(TextBox& objTXT, int Tecla, bool) {
    if (Tecla == Backspace) return Backspace;
    if (!contem(QStringLiteral("0123456789-"), Tecla)) return 0;
    const QString restante = textoRestante(objTXT);
    const int inicio = objTXT.selStart();
    if (inicio == 0 && restante.contains('-')) return 0;
    if (Tecla == '-' && (inicio != 0 || restante.contains('-'))) return 0;
    return Tecla;
}

int NumeroKey(TextBox& objTXT, int Tecla, bool) {
    if (Tecla == Backspace) return Backspace;
    const QChar separador = Regional().SeparadorDecimal();
    if ((Tecla == ',' || Tecla == '.') && Tecla != separador.unicode()) Tecla = separador.unicode();
    if (!contem(QStringLiteral("0123456789-"), Tecla) && Tecla != separador.unicode()) return 0;
    const QString restante = textoRestante(objTXT);
    const int inicio = objTXT.selStart();
    if (inicio == 0 && restante.contains('-')) return 0;
    if (Tecla == '-' && (inicio != 0 || restante.contains('-'))) return 0;
    if (Tecla == separador.unicode() && restante.contains(separador)) return 0;
    return Tecla;
}

int CaracKey(TextBox& objTXT, int Tecla, bool Filtrando) {
    if (Tecla == Backspace) return Backspace;
    if (regraDoTraco(textoRestante(objTXT), Filtrando)) return 0;
    return Tecla;
}

int CaracMaiKey(TextBox& objTXT, int Tecla, bool Filtrando) {
    if (Tecla == Backspace) return Backspace;
    if (regraDoTraco(textoRestante(objTXT), Filtrando)) return 0;
    if (Tecla <= 0 || Tecla > 0xFFFF) return Tecla;
    return maiuscula(QChar(Tecla)).unicode();
}

int CEPKey(TextBox& objTXT, int Tecla, bool Filtrando) {
    return teclaDeDocumento(objTXT, Tecla, QStringLiteral("0123456789-"), Filtrando);
}

int CGCKey(TextBox& objTXT, int Tecla, bool Filtrando) {
    return teclaDeDocumento(objTXT, Tecla, QStringLiteral("0123456789./-"), Filtrando);
}

int CPFKey(TextBox& objTXT, int Tecla, bool Filtrando) {
    return teclaDeDocumento(objTXT, Tecla, QStringLiteral("0123456789.-"), Filtrando);
}

int LetraKey(TextBox& objTXT, int Tecla, bool Filtrando) {
    return teclaDoConjunto(objTXT, Tecla, Filtrando, Conjunto::Letras, false);
}

int LetraAlgKey(TextBox& objTXT, int Tecla, bool Filtrando) {
    return teclaDoConjunto(objTXT, Tecla, Filtrando, Conjunto::LetrasDigitos, false);
}

int LetraMaiKey(TextBox& objTXT, int Tecla, bool Filtrando) {
    return teclaDoConjunto(objTXT, Tecla, Filtrando, Conjunto::Letras, true);
}

int LetraMaiAlgKey(TextBox& objTXT, int Tecla, bool Filtrando) {
    return teclaDoConjunto(objTXT, Tecla, Filtrando, Conjunto::LetrasDigitos, true);
}

int AlgarismoKey(TextBox& objTXT, int Tecla, bool Filtrando) {
    return teclaDoConjunto(objTXT, Tecla, Filtrando, Conjunto::Digitos, false);
}

// ---- Focus formats ----

void DataFoco(TextBox& objTXT, bool Filtrando) {
    const QString texto = objTXT.text();
    if (regraDoTraco(texto, Filtrando)) return escreveFoco(objTXT, QStringLiteral("-"));
    escreveFoco(objTXT, mantem(texto, QStringLiteral("0123456789/")));
}

void InteiroFoco(TextBox& objTXT, const QString&, int, bool) {
    const QString texto = objTXT.text();
    qsizetype fim = 0;
    if (fim < texto.size() && texto.at(fim) == '-') ++fim;
    while (fim < texto.size() && Digitos.contains(texto.at(fim))) ++fim;
    escreveFoco(objTXT, texto.left(fim));
}

void NumeroFoco(TextBox& objTXT, const QString& Mascara, int, bool) {
    const qsizetype ponto = Mascara.indexOf('.');
    const qsizetype casas = ponto >= 0 ? Mascara.size() - ponto - 1 : 0;
    const QChar separador = Regional().SeparadorDecimal();
    const QString texto = objTXT.text();
    qsizetype fim = 0;
    if (fim < texto.size() && texto.at(fim) == '-') ++fim;
    while (fim < texto.size() && Digitos.contains(texto.at(fim))) ++fim;
    if (fim < texto.size() && texto.at(fim) == separador) {
        ++fim;
        qsizetype decimais = 0;
        while (fim < texto.size() && decimais < casas && Digitos.contains(texto.at(fim))) {
            ++fim;
            ++decimais;
        }
    }
    escreveFoco(objTXT, texto.left(fim));
}

void CaracFoco(TextBox& objTXT, bool Filtrando) {
    if (regraDoTraco(objTXT.text(), Filtrando)) escreveFoco(objTXT, QStringLiteral("-"));
}

void CaracMaiFoco(TextBox& objTXT, bool Filtrando) {
    const QString texto = objTXT.text();
    escreveFoco(objTXT, regraDoTraco(texto, Filtrando) ? QStringLiteral("-") : maiusculas(texto));
}

void CEPFoco(TextBox& objTXT, bool Filtrando) {
    focoFiltrado(objTXT, QStringLiteral("0123456789-"), Filtrando);
}

void CGCFoco(TextBox& objTXT, bool Filtrando) {
    focoFiltrado(objTXT, QStringLiteral("0123456789./-"), Filtrando);
}

void CPFFoco(TextBox& objTXT, bool Filtrando) {
    focoFiltrado(objTXT, QStringLiteral("0123456789.-"), Filtrando);
}

void LetraFoco(TextBox& objTXT, bool Filtrando) {
    escreveFoco(objTXT, mantemConjunto(objTXT.text(), Conjunto::Letras, false, Filtrando));
}

void LetraAlgFoco(TextBox& objTXT, bool Filtrando) {
    escreveFoco(objTXT, mantemConjunto(objTXT.text(), Conjunto::LetrasDigitos, false, Filtrando));
}

void LetraMaiFoco(TextBox& objTXT, bool Filtrando) {
    escreveFoco(objTXT, mantemConjunto(objTXT.text(), Conjunto::Letras, true, Filtrando));
}

void LetraMaiAlgFoco(TextBox& objTXT, bool Filtrando) {
    escreveFoco(objTXT, mantemConjunto(objTXT.text(), Conjunto::LetrasDigitos, true, Filtrando));
}

void AlgarismoFoco(TextBox& objTXT, bool Filtrando) {
    escreveFoco(objTXT, mantemConjunto(objTXT.text(), Conjunto::Digitos, false, Filtrando));
}

// ---- Display formats ----

void DataFmt(TextBox& objTXT, bool Filtrando) {
    const auto data = regional::CompletaData(objTXT.text(), Filtrando, DataAtual());
    if (!data) return;
    escreveFmt(objTXT, data->isValid() ? Regional().DataParaTexto(data->date()) : QString());
}

void InteiroFmt(TextBox& objTXT, const QString& Mascara, int, bool Filtrando) {
    const qsizetype ponto = Mascara.indexOf('.');
    const QString figura = ponto >= 0 ? Mascara.left(ponto) : Mascara;
    escreveFmt(objTXT, formataNumeroDoCampo(objTXT.text(), figura, false, Filtrando));
}

void NumeroFmt(TextBox& objTXT, const QString& Mascara, int, bool Filtrando) {
    escreveFmt(objTXT, formataNumeroDoCampo(objTXT.text(), Mascara, true, Filtrando));
}

void CaracFmt(TextBox& objTXT, bool Filtrando) {
    if (regraDoTraco(objTXT.text(), Filtrando)) escreveFmt(objTXT, QStringLiteral("-"));
}

void CaracMaiFmt(TextBox& objTXT, bool Filtrando) {
    const QString texto = objTXT.text();
    escreveFmt(objTXT, regraDoTraco(texto, Filtrando) ? QStringLiteral("-") : maiusculas(texto));
}

void CEPFmt(TextBox& objTXT, bool Filtrando) {
    const QString texto = objTXT.text();
    if (regraDoTraco(texto, Filtrando)) return escreveFmt(objTXT, QStringLiteral("-"));
    const QString mantidos = mantem(texto, Filtrando ? Digitos + '?' : Digitos);
    const qsizetype n = mantidos.size();
    if (n == 0) return escreveFmt(objTXT, QString());
    const QString mascara = QStringLiteral("00000-000");
    QString resultado;
    qsizetype proximo = 0;
    for (QChar m : mascara) {
        if (m == '0') {
            if (proximo < n)
                resultado += mantidos.at(proximo++);
            else if (n == 5)
                resultado += '0';
        } else if (n == 8 || n == 5) {
            resultado += m;
        }
    }
    escreveFmt(objTXT, resultado);
}

void CGCFmt(TextBox& objTXT, bool Filtrando) {
    escreveFmt(objTXT, preencheMascaraDaDireita(objTXT.text(), QStringLiteral("00.000.000/0000-00"),
                                                Filtrando));
}

void CPFFmt(TextBox& objTXT, bool Filtrando) {
    escreveFmt(objTXT, preencheMascaraDaDireita(objTXT.text(), QStringLiteral("000.000.000-00"),
                                                Filtrando));
}

void LetraAlgFmt(TextBox& objTXT, bool Filtrando) {
    escreveFmt(objTXT, mantemConjunto(objTXT.text(), Conjunto::LetrasDigitos, false, Filtrando));
}

void LetraMaiFmt(TextBox& objTXT, bool Filtrando) {
    escreveFmt(objTXT, mantemConjunto(objTXT.text(), Conjunto::Letras, true, Filtrando));
}

void LetraMaiAlgFmt(TextBox& objTXT, bool Filtrando) {
    escreveFmt(objTXT, mantemConjunto(objTXT.text(), Conjunto::LetrasDigitos, true, Filtrando));
}

void AlgarismoFmt(TextBox& objTXT, bool Filtrando) {
    escreveFmt(objTXT, mantemConjunto(objTXT.text(), Conjunto::Digitos, false, Filtrando));
}

void AplicaMascara(TextBox& objTXT, bool Filtrando) {
    const QString mascara = MascaraDoCampo(objTXT).trimmed();
    if (mascara.isEmpty()) return;
    const qsizetype tamanho = mascara.size();
    QString texto = objTXT.text().trimmed().left(tamanho);
    texto += QString(tamanho - texto.size(), ' ');
    if (Filtrando && texto.startsWith('-')) return escreveFmt(objTXT, QStringLiteral("-"));

    static const QString maiusculasM = QStringLiteral(" ABCÇDEFGHIJKLMNOPQRSTUVWXYZ");
    static const QString minusculasM = QStringLiteral(" abcçdefghijklmnopqrstuvwxyz");
    static const QString numeros = QStringLiteral(" -0123456789");
    QString resultado;
    qsizetype t = 0;
    for (QChar m : mascara) {
        const QChar c = texto.at(t);
        const bool coringa = Filtrando && c == '?';
        switch (m.unicode()) {
            case '9':
            case 'U':
            case 'L':
            case 'A':
            case '?': {
                bool aceito = coringa || m == '?';
                if (m == '9') aceito = aceito || numeros.contains(c);
                if (m == 'U' || m == 'A') aceito = aceito || maiusculasM.contains(c);
                if (m == 'L' || m == 'A') aceito = aceito || minusculasM.contains(c);
                if (aceito) resultado += c;
                ++t;
                break;
            }
            case 'S':
                if (c == ' ' || coringa) {
                    resultado += c;
                    ++t;
                } else {
                    resultado += ' ';
                }
                break;
            default:
                if (c == m || coringa) {
                    resultado += c;
                    ++t;
                } else {
                    resultado += m;
                }
                break;
        }
    }
    escreveFmt(objTXT, resultado);
}

QString DataFmt2(const QVariant& Valor) {
    const QVariant data = ParaData(Valor);
    if (!data.isValid()) return QString();
    return Regional().DataParaTexto(data.toDate());
}

QString NumeroFmt2(const QVariant& Valor, const QString& Mascara) {
    return FormataNumero(ParaDbl(Valor), Mascara);
}

// ---- Keyboard navigation ----

void EnviaTab() { platform::ui::sendTab(); }

void EnviaShiftTab() { platform::ui::sendShiftTab(); }

// ---- Mask text and today ----

void DefineMascara(TextBox& objTXT, const QString& Mascara) {
    objTXT.setProperty(PropriedadeMascara, Mascara);
}

QString MascaraDoCampo(const TextBox& objTXT) {
    return objTXT.property(PropriedadeMascara).toString();
}

QDate DataAtual() { return hojeForcado() ? *hojeForcado() : QDate::currentDate(); }

DataAtualForcada::DataAtualForcada(const QDate& hoje) : anterior_(hojeForcado()) {
    hojeForcado() = hoje;
}

DataAtualForcada::~DataAtualForcada() { hojeForcado() = anterior_; }

// ---- Wiring ----

QString MascaraEdicao(const QString& Mascara) {
    QString figura;
    for (QChar c : Mascara) {
        if (c == '0' || c == '#')
            figura += '#';
        else if (c == '.')
            figura += '.';
    }
    return figura;
}

void LigaCampo(TextBox& objTXT, FamiliaCampo Familia, const QString& Mascara, int Tamanho,
               std::function<bool()> Filtrando) {
    TextBox* campo = &objTXT;
    auto filtrando = [Filtrando = std::move(Filtrando)] { return Filtrando && Filtrando(); };

    QObject::connect(campo, &TextBox::keyPress, campo, [=](int& tecla) {
        // Enter moves on; in a multi-line box it breaks the line.
        if (tecla == Enter && !campo->multiLine()) {
            tecla = 0;
            EnviaTab();
            return;
        }
        // Control characters (Ctrl+C, Ctrl+V...) are editing commands, not typed text.
        if (tecla < 32 && tecla != Backspace) return;
        const bool f = filtrando();
        switch (Familia) {
            case FamiliaCampo::Data:
                tecla = DataKey(*campo, tecla, f);
                break;
            case FamiliaCampo::Inteiro:
                tecla = InteiroKey(*campo, tecla, f);
                break;
            case FamiliaCampo::Numero:
                tecla = NumeroKey(*campo, tecla, f);
                break;
            case FamiliaCampo::Carac:
                tecla = CaracKey(*campo, tecla, f);
                break;
            case FamiliaCampo::CaracMai:
                tecla = CaracMaiKey(*campo, tecla, f);
                break;
            case FamiliaCampo::CEP:
                tecla = CEPKey(*campo, tecla, f);
                break;
            case FamiliaCampo::CGC:
                tecla = CGCKey(*campo, tecla, f);
                break;
            case FamiliaCampo::CPF:
                tecla = CPFKey(*campo, tecla, f);
                break;
        }
    });

    QObject::connect(campo, &TextBox::changed, campo, [=] {
        if (!campo->editor()->hasFocus()) return;
        const bool f = filtrando();
        switch (Familia) {
            case FamiliaCampo::Data:
                DataFoco(*campo, f);
                break;
            case FamiliaCampo::Inteiro:
                InteiroFoco(*campo, Mascara, Tamanho, f);
                break;
            case FamiliaCampo::Numero:
                NumeroFoco(*campo, Mascara, Tamanho, f);
                break;
            case FamiliaCampo::Carac:
                CaracFoco(*campo, f);
                break;
            case FamiliaCampo::CaracMai:
                CaracMaiFoco(*campo, f);
                break;
            case FamiliaCampo::CEP:
                CEPFoco(*campo, f);
                break;
            case FamiliaCampo::CGC:
                CGCFoco(*campo, f);
                break;
            case FamiliaCampo::CPF:
                CPFFoco(*campo, f);
                break;
        }
    });

    QObject::connect(campo, &TextBox::gotFocus, campo, [=] {
        if (Familia != FamiliaCampo::Inteiro && Familia != FamiliaCampo::Numero) return;
        // Edited without grouping and without a zero that was not typed.
        const QString figura = MascaraEdicao(Mascara);
        if (Familia == FamiliaCampo::Inteiro)
            InteiroFmt(*campo, figura, Tamanho, filtrando());
        else
            NumeroFmt(*campo, figura, Tamanho, filtrando());
        campo->setSelStart(0);
        campo->setSelLength(static_cast<int>(campo->text().size()));
    });

    QObject::connect(campo, &TextBox::lostFocus, campo, [=] {
        const bool f = filtrando();
        if (!MascaraDoCampo(*campo).trimmed().isEmpty()) return AplicaMascara(*campo, f);
        switch (Familia) {
            case FamiliaCampo::Data:
                DataFmt(*campo, f);
                break;
            case FamiliaCampo::Inteiro:
                InteiroFmt(*campo, Mascara, Tamanho, f);
                break;
            case FamiliaCampo::Numero:
                NumeroFmt(*campo, Mascara, Tamanho, f);
                break;
            case FamiliaCampo::Carac:
                CaracFmt(*campo, f);
                break;
            case FamiliaCampo::CaracMai:
                CaracMaiFmt(*campo, f);
                break;
            case FamiliaCampo::CEP:
                CEPFmt(*campo, f);
                break;
            case FamiliaCampo::CGC:
                CGCFmt(*campo, f);
                break;
            case FamiliaCampo::CPF:
                CPFFmt(*campo, f);
                break;
        }
    });

    QObject::connect(campo, &TextBox::keyUp, campo, [campo](int& codigo, int) {
        const bool rolagemVertical =
            campo->multiLine() && (campo->scrollBars() & TextBox::ScrollVertical) != 0;
        if (rolagemVertical) return;
        if (codigo == platform::ui::KeyCode::Down)
            EnviaTab();
        else if (codigo == platform::ui::KeyCode::Up)
            EnviaShiftTab();
    });
}

void LigaNavegacao(platform::ui::ComboBox& objCombo) {
    QObject::connect(&objCombo, &platform::ui::ComboBox::keyPress, &objCombo, [](int& tecla) {
        if (tecla != Enter) return;
        tecla = 0;
        EnviaTab();
    });
}

}  // namespace core
