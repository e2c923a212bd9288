#pragma once

// Key allocation from the key server and small look-ups shared by several forms.
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <functional>
#include <memory>

class QLabel;
class QPixmap;

namespace platform::db {
class Resultset;
}
namespace platform::ui {
class PictureBox;
}

namespace core {

// A new key of the counter NomeTabela ("Terceiro", "CadVeiculoCooperado"...) from the stored
// procedure AddIdTabela. Answers 0 when no key could be taken, and then the operator has been
// told so ("Erro ao tentar incluir em <counter>. Tente novamente.", after the driver's text
// when the call failed): a caller must stop its include on 0, never propose 0 as a key.
qint32 PegaNovoId(const QString& NomeTabela, const QVariant& Quantidade = 1);

// Street, state, city and district of a postal code typed as "00000-000"; empty when the text
// is not 9 characters long, when nothing is found or when the query fails.
QString PegaEnderecoCEP(const QString& CEP);
QString PegaUFCEP(const QString& CEP);
QString PegaCidadeCEP(const QString& CEP);
QString PegaBairroCEP(const QString& CEP);

// Opens a result set for a statement with values bound to its '?' markers, showing its own
// failure: the main connection's AbreRS, or another connection's (the base library's).
using AbreConsulta = std::function<bool(std::unique_ptr<platform::db::Resultset>&, const QString&,
                                        const QVariantList&)>;
// One column of the row of a postal-code table (CEPEndereco, CEPCidade, CEPBairro) whose CEP is
// Chave (eight digits), read through Abre; empty when there is no row, for NULL and when the
// query fails. Tabela and Coluna are the program's own names, never typed text.
QString ColunaCEP(const QString& Chave, const QString& Tabela, const QString& Coluna,
                  const AbreConsulta& Abre);

// Whatever shows the member's photo: called with the picture to show, or with an empty picture
// to clear it.
using DefineFoto = std::function<void(const QPixmap&)>;

// Loads the member's stored photo into the control, straight from the database bytes; true when
// a photo was shown. No photo row clears the picture; an empty photo, a missing member, a failed
// query or bytes that are no picture leave it as it was. Shows the hourglass meanwhile.
bool CarregaFotoCooperado(qint32 IdCooperado, const DefineFoto& Imagem);
bool CarregaFotoCooperado(qint32 IdCooperado, platform::ui::PictureBox& Imagem);
bool CarregaFotoCooperado(qint32 IdCooperado, QLabel& Imagem);

// Whether a voucher number may be used: always in states other than include (1); in include,
// only when no operation has it. A failed query answers false, so the number is not reused.
bool NumDoctoDisponivel(const QString& NumDocto, qint16 Rotina);

// Whether the client's billing kind is 1; true when the query cannot run.
bool VerificaEspecieCliente(qint32 IdCliente);

}  // namespace core
