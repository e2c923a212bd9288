#include "base/ImpressaoCFG.h"

#include <cfloat>
#include <cmath>
#include <limits>

#include "platform/print/Channels.h"

namespace nelmara {

namespace {

const QString ChavePrinterName = QStringLiteral("Printer Name");
const QString ImpressoraPadrao = QStringLiteral("PRN:");

QString Esc(const char* resto) { return QChar(0x1B) + QString::fromLatin1(resto); }

}  // namespace

ImpressaoCFG::ImpressaoCFG(PerfilImpressao perfil) : perfil_(std::move(perfil)) {}

ImpressaoCFG::~ImpressaoCFG() = default;

bool ImpressaoCFG::Falha(int numero, const QString& descricao) {
    ultimoErro_ = QString::number(numero) + QStringLiteral(" - ") + descricao;
    return false;
}

bool ImpressaoCFG::Config(int CFG) {
    // The name is read again on every call, so a name typed meanwhile in the printer dialog
    // counts from the next configuration on.
    QString nome = perfil_.LeIni ? perfil_.LeIni(ChavePrinterName) : QString();
    if (nome.isEmpty()) nome = ImpressoraPadrao;

    if (CFG != CFG_EPSON) {
        NomeImpressora.clear();
        HandlePorta = 0;
        for (QString* codigo :
             {&CHR_Sublinhado_Off, &CHR_Negrito_Off, &CHR_Italico_Off, &CHR_Sublinhado_On,
              &CHR_Negrito_On, &CHR_Italico_On, &CHR_Comprimido, &CHR_Expandido, &CHR_Normal,
              &CHR_Oitavos, &CHR_Sextos, &CHR_SetUp, &CHR_CRLF, &CHR_CR, &CHR_LF, &CHR_FF})
            codigo->clear();
        return true;
    }

    NomeImpressora = nome;
    auto& canais = platform::print::Channels::instance();
    HandlePorta = canais.freeNumber();
    if (HandlePorta == 0) {
        Falha(ErroImpressao::SemCanalLivre, canais.errorString());
        MostraErro(perfil_,
                   MensagemErro(perfil_, ErroImpressao::SemCanalLivre, canais.errorString()));
        return false;
    }

    // Epson ESC/P.
    CHR_Sublinhado_Off = Esc("-0");
    CHR_Negrito_Off = Esc("H");
    CHR_Italico_Off = Esc("5");
    CHR_Sublinhado_On = Esc("-1");
    CHR_Negrito_On = Esc("G");
    CHR_Italico_On = Esc("4");
    CHR_Comprimido = QChar(0x0F);
    CHR_Expandido = QChar(0x0E);
    CHR_Normal = QChar(0x12);
    CHR_Oitavos = Esc("0");
    CHR_Sextos = Esc("2");
    CHR_SetUp = Esc("@") + Esc("C");
    CHR_CRLF = QStringLiteral("\r\n");
    CHR_CR = QStringLiteral("\r");
    CHR_LF = QStringLiteral("\n");
    CHR_FF = QStringLiteral("\f");
    return true;
}

bool ImpressaoCFG::setAlturaFormulario(float altura) {
    altura_ = altura;
    return RecalculaLinhas();
}

QString ImpressaoCFG::LinhasPolegada() const { return TextoDoNumero(linhasPolegada_); }

bool ImpressaoCFG::setLinhasPolegada(const QString& texto) {
    const auto valor = TextoParaNumero(perfil_, texto);
    if (!valor)
        return Falha(ErroImpressao::TiposIncompativeis, QStringLiteral("Tipos incompatíveis"));
    if (!std::isfinite(*valor) || std::fabs(*valor) > FLT_MAX)
        return Falha(ErroImpressao::Estouro, QStringLiteral("Estouro"));
    linhasPolegada_ = static_cast<float>(*valor);
    return RecalculaLinhas();
}

QString ImpressaoCFG::FatorCorrecao() const { return TextoDoNumero(fatorCorrecao_); }

bool ImpressaoCFG::setFatorCorrecao(const QString& texto) {
    const auto valor = TextoParaNumero(perfil_, texto);
    if (!valor)
        return Falha(ErroImpressao::TiposIncompativeis, QStringLiteral("Tipos incompatíveis"));
    if (!std::isfinite(*valor) || std::fabs(*valor) > FLT_MAX)
        return Falha(ErroImpressao::Estouro, QStringLiteral("Estouro"));
    fatorCorrecao_ = static_cast<float>(*valor);
    return RecalculaLinhas();
}

bool ImpressaoCFG::RecalculaLinhas() {
    // In single precision, as the values are held: 6.6 lines an inch on a 10-inch form is 66.
    const float produto = altura_ * linhasPolegada_;
    const float soma = produto + fatorCorrecao_;
    const double linhas = std::floor(static_cast<double>(soma));
    if (!std::isfinite(linhas) || linhas < std::numeric_limits<qint32>::min() ||
        linhas > std::numeric_limits<qint32>::max())
        return Falha(ErroImpressao::Estouro, QStringLiteral("Estouro"));
    TotalLinhasFormulario = static_cast<qint32>(linhas);
    return true;
}

QString ImpressaoCFG::TextoDoNumero(float valor) const {
    // A single shows its seven significant digits: 0.1 reads back as 0,1, not 0,100000001.
    const double exibido = QString::number(valor, 'g', 7).toDouble();
    return NumeroParaTexto(perfil_, exibido);
}

}  // namespace nelmara
