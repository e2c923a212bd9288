#include "core/modChaves.h"

#include <QLabel>
#include <QPixmap>
#include <cmath>
#include <limits>
#include <memory>

#include "core/clsCaixaMensagem.h"
#include "core/modConexao.h"
#include "core/modConversao.h"
#include "platform/db/SqlLiterals.h"
#include "platform/ui/Containers.h"
#include "platform/ui/MousePointer.h"

namespace core {

using platform::db::Resultset;
using platform::db::sqlInteger;
using platform::db::sqlNumber;
using platform::db::sqlText;

namespace {

qint32 falhaNovoId(const QString& NomeTabela) {
    Msg().Mensagem(QStringLiteral("Erro ao tentar incluir em ") + NomeTabela +
                   QStringLiteral(". Tente novamente."));
    return 0;
}

// One column of the first row of a postal-code table whose CEP is the typed code without dashes.
QString colunaCEP(const QString& CEP, const QString& tabela, const QString& coluna) {
    if (CEP.size() != 9) return {};
    QString chave = CEP;
    chave.remove(QLatin1Char('-'));
    return ColunaCEP(chave, tabela, coluna,
                     [](std::unique_ptr<Resultset>& rs, const QString& sql,
                        const QVariantList& params) { return AbreRS(rs, sql, params); });
}

}  // namespace

qint32 PegaNovoId(const QString& NomeTabela, const QVariant& Quantidade) {
    std::unique_ptr<Resultset> rs;
    if (!AbreRS(rs, QStringLiteral("Exec AddIdTabela ") + sqlText(NomeTabela) +
                        QStringLiteral(", ") + sqlNumber(ParaDbl(Quantidade))))
        return falhaNovoId(NomeTabela);
    // A server that answers no row, or no usable key, gave no key either: say so, so that the
    // form's stop on 0 is not silent.
    const double valor = rs->isEof() ? 0 : std::round(ParaDbl(rs->value(0)));
    FechaRS(rs);
    if (!(valor >= 1 && valor <= std::numeric_limits<qint32>::max()))
        return falhaNovoId(NomeTabela);
    return qint32(valor);
}

QString ColunaCEP(const QString& Chave, const QString& Tabela, const QString& Coluna,
                  const AbreConsulta& Abre) {
    std::unique_ptr<Resultset> rs;
    if (!Abre(rs,
              QStringLiteral("Select ") + Coluna + QStringLiteral(" From ") + Tabela +
                  QStringLiteral(" Where CEP = ?"),
              {Chave}))
        return {};
    QString valor;
    if (!rs->isEof()) {
        const QVariant v = rs->value(0);
        if (!v.isNull()) valor = v.toString();
    }
    rs->close();
    return valor;
}

QString PegaEnderecoCEP(const QString& CEP) {
    return colunaCEP(CEP, QStringLiteral("CEPEndereco"), QStringLiteral("Endereco"));
}

QString PegaUFCEP(const QString& CEP) {
    return colunaCEP(CEP, QStringLiteral("CEPEndereco"), QStringLiteral("Estado"));
}

QString PegaCidadeCEP(const QString& CEP) {
    return colunaCEP(CEP, QStringLiteral("CEPCidade"), QStringLiteral("Cidade"));
}

QString PegaBairroCEP(const QString& CEP) {
    return colunaCEP(CEP, QStringLiteral("CEPBairro"), QStringLiteral("Bairro"));
}

bool CarregaFotoCooperado(qint32 IdCooperado, const DefineFoto& Imagem) {
    const platform::ui::HourglassGuard ampulheta;
    if (IdCooperado <= 0) return false;

    std::unique_ptr<Resultset> rs;
    if (!AbreRS(rs, QStringLiteral("Select IdCooperado From CADCooperado Where IdCooperado = ") +
                        sqlInteger(IdCooperado)))
        return false;
    const bool existe = !rs->isEof();
    FechaRS(rs);
    if (!existe) return false;

    if (!AbreRS(rs, QStringLiteral("Select BinData From vw_fotoCooperado Where ID = ") +
                        sqlText(QString::number(IdCooperado))))
        return false;
    if (rs->isEof()) {
        FechaRS(rs);
        if (Imagem) Imagem(QPixmap());
        return false;
    }
    const QByteArray dados = rs->value(0).toByteArray();
    FechaRS(rs);
    if (dados.isEmpty()) return false;

    // Straight from memory: nothing is written to the program's folder on the way.
    QPixmap foto;
    if (!foto.loadFromData(dados)) return false;
    if (Imagem) Imagem(foto);
    return true;
}

bool CarregaFotoCooperado(qint32 IdCooperado, platform::ui::PictureBox& Imagem) {
    return CarregaFotoCooperado(IdCooperado,
                                [&Imagem](const QPixmap& foto) { Imagem.setPicture(foto); });
}

bool CarregaFotoCooperado(qint32 IdCooperado, QLabel& Imagem) {
    return CarregaFotoCooperado(IdCooperado,
                                [&Imagem](const QPixmap& foto) { Imagem.setPixmap(foto); });
}

bool NumDoctoDisponivel(const QString& NumDocto, qint16 Rotina) {
    if (Rotina != 1) return true;
    std::unique_ptr<Resultset> rs;
    if (!AbreRS(rs, QStringLiteral("Select NumDocto From CadOperacao Where NumDocto = ?"),
                {NumDocto}))
        return false;
    const bool livre = rs->isEof();
    FechaRS(rs);
    return livre;
}

bool VerificaEspecieCliente(qint32 IdCliente) {
    std::unique_ptr<Resultset> rs;
    if (!AbreRS(rs, QStringLiteral("Select IsNULL(IdEspecieFaturamento,0) Especie From "
                                   "CadClienteFaturamento Where IdCliente = ") +
                        sqlInteger(IdCliente)))
        return true;
    const bool especie1 = !rs->isEof() && ParaDbl(rs->value(QStringLiteral("Especie"))) == 1;
    FechaRS(rs);
    return especie1;
}

}  // namespace core
