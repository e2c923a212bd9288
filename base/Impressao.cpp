#include "base/Impressao.h"

#include <QDateTime>
#include <cmath>
#include <limits>

#include "platform/print/Channels.h"

namespace nelmara {

namespace {

using platform::print::ChannelError;
using platform::print::Channels;
using platform::print::PrintError;

// Page and line counters are 16-bit.
constexpr int MaximoContador = 32767;
// A bound on the image, so that a mistyped geometry fails instead of exhausting memory.
constexpr qint64 MaximoLinhasImagem = qint64(1) << 21;
// A printed line is at most a few hundred columns; far beyond is a caller's mistake.
constexpr qint32 MaximaColuna = 32767;

const QString Acentuadas = QStringLiteral("ÀÁÃÂÈÉÊÌÍÎÒÓÕÔÙÚÛÇàáãâèéêìíîòóõôùúûç");
const QString SemAcento = QStringLiteral("AAAAEEEIIIOOOOUUUCaaaaeeeiiioooouuuc");

QString ObjetoNaoDefinido() {
    return QStringLiteral("Variável de objeto não definida (nenhuma configuração de impressão)");
}
QString ForaDoIntervalo() { return QStringLiteral("Subscrito fora do intervalo"); }
QString Estouro() { return QStringLiteral("Estouro"); }

}  // namespace

Impressao::Impressao(PerfilImpressao perfil) : perfil_(std::move(perfil)) {}

Impressao::~Impressao() {
    auto& canais = Channels::instance();
    if (canalAberto_ && canais.printerAt(canalAberto_) == aberto_) canais.close(canalAberto_);
}

bool Impressao::Guarda(int numero, const QString& descricao) {
    ultimoErro_ = QString::number(numero) + QStringLiteral(" - ") + descricao;
    return false;
}

bool Impressao::Falha(int numero, const QString& descricao) {
    Guarda(numero, descricao);
    MostraErro(perfil_, MensagemErro(perfil_, numero, descricao));
    return false;
}

bool Impressao::FalhaCanal(bool mostrar) {
    const auto& canais = Channels::instance();
    int numero = ErroImpressao::CanalInvalido;
    switch (canais.error()) {
        case ChannelError::InUse:
            numero = ErroImpressao::CanalEmUso;
            break;
        case ChannelError::NoFreeNumber:
            numero = ErroImpressao::SemCanalLivre;
            break;
        case ChannelError::Printer:
            switch (canais.printerError()) {
                case PrintError::OpenFailed:
                case PrintError::NoPrintSystem:
                    numero = ErroImpressao::ErroDeAcesso;
                    break;
                case PrintError::WriteFailed:
                case PrintError::JobFailed:
                    numero = ErroImpressao::ErroDeGravacao;
                    break;
                default:
                    numero = ErroImpressao::CanalInvalido;
            }
            break;
        default:
            numero = ErroImpressao::CanalInvalido;
    }
    return mostrar ? Falha(numero, canais.errorString()) : Guarda(numero, canais.errorString());
}

bool Impressao::IniciarImpressao() {
    if (!config_) return Falha(ErroImpressao::ObjetoNaoDefinido, ObjetoNaoDefinido());
    auto& canais = Channels::instance();
    const int canal = config_->HandlePorta;
    if (!canais.open(canal, config_->NomeImpressora)) return FalhaCanal(true);
    canalAberto_ = canal;
    aberto_ = canais.printerAt(canal);
    return CriaImagem();
}

bool Impressao::SetupForm() {
    if (!config_) return Guarda(ErroImpressao::ObjetoNaoDefinido, ObjetoNaoDefinido());
    if (!Channels::instance().writeLine(config_->HandlePorta, config_->CHR_SetUp))
        return FalhaCanal(false);
    return true;
}

bool Impressao::TerminarImpressao() {
    if (!config_) return Falha(ErroImpressao::ObjetoNaoDefinido, ObjetoNaoDefinido());
    auto& canais = Channels::instance();
    const int canal = config_->HandlePorta;
    if (canal == canalAberto_) {
        canalAberto_ = 0;
        aberto_ = nullptr;
    }
    // A job the print system refused is reported; the image is emptied all the same, since
    // the channel it was meant for is closed.
    const bool fechou = canais.close(canal) || FalhaCanal(true);
    const bool apagou = ApagaImagem();
    return fechou && apagou;
}

bool Impressao::LimpaImagem() { return CriaImagem(); }

bool Impressao::Imprimir() { return EnviaImagem(); }

bool Impressao::CriaImagem() {
    if (!config_) return Falha(ErroImpressao::ObjetoNaoDefinido, ObjetoNaoDefinido());
    const qint32 paginas = config_->TotalPaginasImpressao;
    const qint32 linhas = config_->TotalLinhasFormulario;
    if (paginas > MaximoContador || linhas > MaximoContador)
        return Falha(ErroImpressao::Estouro, Estouro());
    if (paginas < 1 || linhas < 1) return Falha(ErroImpressao::ForaDoIntervalo, ForaDoIntervalo());
    if (qint64(paginas) * linhas > MaximoLinhasImagem)
        return Falha(ErroImpressao::Estouro,
                     QStringLiteral("Estouro (%1 páginas de %2 linhas excedem a imagem de "
                                    "impressão)")
                         .arg(paginas)
                         .arg(linhas));
    imagem_ = QList<QStringList>(paginas, QStringList(linhas));
    temImagem_ = true;
    return ApagaImagem();
}

bool Impressao::ApagaImagem() {
    if (!config_) return Falha(ErroImpressao::ObjetoNaoDefinido, ObjetoNaoDefinido());
    const qint32 paginas = config_->TotalPaginasImpressao;
    const qint32 linhas = config_->TotalLinhasFormulario;
    if (paginas > MaximoContador || linhas > MaximoContador)
        return Falha(ErroImpressao::Estouro, Estouro());
    for (qint32 p = 1; p <= paginas; ++p)
        for (qint32 l = 1; l <= linhas; ++l) {
            if (!temImagem_ || p > imagem_.size() || l > imagem_[p - 1].size())
                return Falha(ErroImpressao::ForaDoIntervalo, ForaDoIntervalo());
            imagem_[p - 1][l - 1].clear();
        }
    return true;
}

bool Impressao::EnviaImagem() {
    if (!config_) return Falha(ErroImpressao::ObjetoNaoDefinido, ObjetoNaoDefinido());
    auto& canais = Channels::instance();
    const qint32 paginas = config_->TotalPaginasImpressao;
    if (paginas > MaximoContador) return Falha(ErroImpressao::Estouro, Estouro());
    for (qint32 p = 1; p <= paginas; ++p) {
        const qint32 linhas = config_->TotalLinhasFormulario;
        if (linhas > MaximoContador) return Falha(ErroImpressao::Estouro, Estouro());
        for (qint32 l = 1; l <= linhas; ++l) {
            if (!temImagem_ || p > imagem_.size() || l > imagem_[p - 1].size())
                return Falha(ErroImpressao::ForaDoIntervalo, ForaDoIntervalo());
            QString texto = imagem_[p - 1][l - 1];
            texto.replace(QStringLiteral("{FF}"), config_->CHR_FF);
            texto.replace(QStringLiteral("{SUB_ON}"), config_->CHR_Sublinhado_On);
            texto.replace(QStringLiteral("{SUB_OFF}"), config_->CHR_Sublinhado_Off);
            texto.replace(QStringLiteral("{NEG_ON}"), config_->CHR_Negrito_On);
            texto.replace(QStringLiteral("{NEG_OFF}"), config_->CHR_Negrito_Off);
            texto.replace(QStringLiteral("{COM}"), config_->CHR_Comprimido);
            texto.replace(QStringLiteral("{NOR}"), config_->CHR_Normal);
            texto = TiraAcentos(texto);
            // The channel is read on every line: the configuration may have been changed.
            if (!canais.writeLine(config_->HandlePorta, texto)) return FalhaCanal(true);
            imagem_[p - 1][l - 1].clear();
        }
    }
    return true;
}

bool Impressao::Say(qint32 Linha, qint32 Coluna, const QVariant& Dados, const QVariant& Pagina) {
    if (!config_) return Falha(ErroImpressao::ObjetoNaoDefinido, ObjetoNaoDefinido());

    // The page number as a 32-bit integer, halves to the even neighbour.
    if (Pagina.isNull())
        return Falha(ErroImpressao::TiposIncompativeis, QStringLiteral("Uso inválido de Nulo"));
    std::optional<double> numero;
    switch (Pagina.typeId()) {
        case QMetaType::QString:
            numero = TextoParaNumero(perfil_, Pagina.toString());
            break;
        case QMetaType::Bool:
            numero = Pagina.toBool() ? -1 : 0;
            break;
        default: {
            bool ok = false;
            const double valor = Pagina.toDouble(&ok);
            if (ok) numero = valor;
        }
    }
    if (!numero)
        return Falha(ErroImpressao::TiposIncompativeis, QStringLiteral("Tipos incompatíveis"));
    const double arredondado = std::nearbyint(*numero);
    if (!std::isfinite(arredondado) || arredondado < std::numeric_limits<qint32>::min() ||
        arredondado > std::numeric_limits<qint32>::max())
        return Falha(ErroImpressao::Estouro, Estouro());
    const qint32 pagina = static_cast<qint32>(arredondado);

    if (!temImagem_ || pagina < 1 || pagina > imagem_.size() || Linha < 1 ||
        Linha > imagem_[pagina - 1].size())
        return Falha(ErroImpressao::ForaDoIntervalo, ForaDoIntervalo());
    if (Coluna < 1 || Coluna > MaximaColuna)
        return Falha(ErroImpressao::ArgumentoInvalido,
                     QStringLiteral("Argumento ou chamada de procedimento inválida (coluna %1)")
                         .arg(Coluna));
    QString erro;
    const auto texto = ParaTexto(Dados, erro);
    if (!texto) return Falha(ErroImpressao::TiposIncompativeis, erro);

    imagem_[pagina - 1][Linha - 1] +=
        QString(Coluna - 1, QLatin1Char(' ')) + *texto + config_->CHR_CR;
    return true;
}

std::optional<QString> Impressao::ParaTexto(const QVariant& valor, QString& erro) const {
    if (valor.isNull()) return QString();
    switch (valor.typeId()) {
        case QMetaType::QString:
            return valor.toString();
        case QMetaType::Bool:
            return valor.toBool() ? QStringLiteral("Verdadeiro") : QStringLiteral("Falso");
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::ULong:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::SChar:
        case QMetaType::UChar:
            return valor.toString();
        case QMetaType::Float:
            // A single shows its seven significant digits.
            return NumeroParaTexto(perfil_, QString::number(valor.toFloat(), 'g', 7).toDouble());
        case QMetaType::Double:
            return NumeroParaTexto(perfil_, valor.toDouble());
        case QMetaType::QDate:
            return DataParaTexto(perfil_, valor.toDate());
        case QMetaType::QDateTime: {
            const QDateTime momento = valor.toDateTime();
            QString texto = DataParaTexto(perfil_, momento.date());
            if (momento.time() != QTime(0, 0))
                texto += QLatin1Char(' ') + momento.time().toString(QStringLiteral("HH:mm:ss"));
            return texto;
        }
        case QMetaType::QTime:
            return valor.toTime().toString(QStringLiteral("HH:mm:ss"));
        default:
            if (valor.canConvert<QString>()) return valor.toString();
            erro = QStringLiteral("Tipos incompatíveis (%1)")
                       .arg(QString::fromLatin1(valor.typeName()));
            return std::nullopt;
    }
}

QString Impressao::TiraAcentos(const QString& texto) {
    // Composed first, so that a letter typed as base and combining accent folds too.
    QString resultado = texto.normalized(QString::NormalizationForm_C);
    for (QChar& c : resultado) {
        const qsizetype i = Acentuadas.indexOf(c);
        if (i >= 0) c = SemAcento.at(i);
    }
    return resultado;
}

std::optional<QString> Impressao::Linha(int pagina, int linha) const {
    if (!temImagem_ || pagina < 1 || pagina > imagem_.size() || linha < 1 ||
        linha > imagem_[pagina - 1].size())
        return std::nullopt;
    return imagem_[pagina - 1][linha - 1];
}

}  // namespace nelmara
