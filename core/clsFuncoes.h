#pragma once

// The core procedures and a few program-wide values behind one class. Most members hand their
// arguments to the procedure of the same name and its result back; the ones marked "own" behave
// differently, as their comments say.
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <memory>

#include "core/modLayout.h"
#include "platform/db/Connection.h"
#include "platform/db/Resultset.h"

class QWidget;

namespace platform::ui {
class ComboBox;
class TextBox;
}  // namespace platform::ui

namespace core {

class clsCaixaMensagem;
class ColecaoChaves;

class clsFuncoes {
public:
    // Program-wide values.
    QString gTitulo() const;
    QString gVersao() const;
    // The main connection; copies share it.
    platform::db::Connection objCon() const;
    clsCaixaMensagem& Msg() const;
    qint32 IDUsuario() const;
    // A program-wide text only this class reads and writes; empty until set.
    QString CliRazSoc() const;
    void setCliRazSoc(const QString& valor);

    // Own: handles the window events waiting in the queue, once.
    void WaitProcess();

    bool LoadDireitos(qint32 IDUsuario, qint32 IDSistema);
    qint32 LeDireitos(qint32 IDRotina, qint32 IDSubRotina = 0, qint32 IDAtributo = 0);
    qint32 PesqVetor(qint32 Chave, qint32 PosInicial, qint32 PosMaxima);

    // Own: the updatable result set itself, or nullptr after the driver's text was shown with
    // the exclamation icon.
    std::unique_ptr<platform::db::Resultset> AbreRS(const QString& sQuery,
                                                    const QVariantList& params = {});
    bool AbreSS(std::unique_ptr<platform::db::Resultset>& objSS, const QString& sQuery,
                const QVariantList& params = {});
    bool AbreSS2(std::unique_ptr<platform::db::Resultset>& objSS, const QString& sQuery,
                 const QVariant& MaxLinhas, const QVariantList& params = {});
    // Own: closes the result set and empties the variable, leaving the driver's error list as it
    // is; true.
    bool FechaRS(std::unique_ptr<platform::db::Resultset>& objRS);
    QString PegaErro(int numeroErro = 0, const QString& descricaoErro = {});

    bool PesqCol(const ColecaoChaves& Colecao, const QString& Chave);
    QString PesqColIt(const ColecaoChaves& Colecao, int Chave);
    int PesqColNr(const ColecaoChaves& Colecao, const QString& Chave);
    // Own: the position of the first item that begins with (equals) Chave, whole list, any
    // letter case; -1 when none.
    int PesqComboAprox(const platform::ui::ComboBox& objCombo, const QString& Chave);
    int PesqComboExato(const platform::ui::ComboBox& objCombo, const QString& Chave);
    void LoadTab(platform::db::Resultset& objRS, platform::ui::ComboBox& objCombo,
                 ColecaoChaves& objCol, const QString& sCol1 = {}, const QString& sCol2 = {});
    void LoadTab2(platform::db::Resultset& objRS, platform::ui::ComboBox& objCombo,
                  ColecaoChaves& objCol, qint16 Linhas, const QString& sCol1 = {},
                  const QString& sCol2 = {});
    void LoadTab3(platform::db::Resultset& objRS, platform::ui::ComboBox& objCombo,
                  ColecaoChaves& objCol, const QString& ChaveLinha, const QString& DescricaoBranca);
    void LoadTabStr(platform::ui::ComboBox& objCombo, ColecaoChaves& objCol, const QString& Lista);
    bool BaixaCombo(platform::ui::ComboBox& Combo);
    bool SobeCombo(platform::ui::ComboBox& Combo);
    bool ComboBaixado(const platform::ui::ComboBox& Combo);

    bool NumeroMinMax(platform::ui::TextBox& objTXT, const QString& NomeCampo, double VlrMin,
                      double VlrMax, QWidget* objFoco = nullptr);
    bool Preenchido(QWidget& objTXT, const QString& Conteudo, const QString& NomeCampo,
                    QWidget* objFoco = nullptr);
    void MsgConsistencia(QWidget& objTXT, const QString& Mensagem, QWidget* objFoco = nullptr);
    bool CGCTeste(platform::ui::TextBox& objTXT, const QString& Conteudo, const QString& NomeCampo,
                  QWidget* objFoco = nullptr);

    int DataKey(platform::ui::TextBox& objTXT, int Tecla, bool Filtrando);
    QString DataFmt2(const QVariant& Valor);
    QString Extenso(const QVariant& Valor);
    QString NumeroFmt2(const QVariant& Valor, const QString& Mascara);

    double ParaDbl(const QVariant& Variante);
    QString ParaStr(const QVariant& Variante);
    // Own: "-" for "-" while filtering; else the value as a regional short date, "" when it is
    // no date.
    QString ParaFmtData(const QVariant& Variante, bool Filtrando);
    // Own: "{d 'yyyy-mm-dd'}", or "" (not "''") when the value is no date.
    QString ParaSQLFmtData(const QVariant& Variante);
    // Own: "{ts 'yyyy-mm-dd hh:nn:ss'}", or "" when the value is no date.
    QString ParaSQLFmtDataHora(const QVariant& Variante);
    QString ParaRPTFmtData(const QVariant& Variante);
    QVariant ParaData(const QVariant& Variante);
    QString VirgParaPonto(const QString& Texto);
    QString TrocaCoringas(const QString& Texto);
    QString FormatNro(const QVariant& Numero, const QString& Mascara, int Tamanho, bool Filtrando);
    qint16 MenorABS(qint16 Nro1, qint16 Nro2);
    // Own: Nro2 when it is smaller, else Nro1.
    qint16 Menor(qint16 Nro1, qint16 Nro2);
    qint16 Maior(qint16 Nro1, qint16 Nro2);

    // Own: every visible button of cmdBotoes (the toolbar's included), in index order, gets the
    // left of one row centred across the bottom bar's inner width, staying in its container at
    // its top; the panels and the bar then as AjustaBotoes (AjustaBotoesH) lays them out.
    bool AjustaBotoes(const FormularioLayout& ObjForm, qint32& Rolagem);
    bool AjustaBotoesH(const FormularioLayout& ObjForm, qint32& Rolagem);
    bool AjustaBotoesFilhos(const FormularioLayout& ObjForm);
    // Own: no saved geometry. Hourglass, the design height fitted into the main window, and the
    // form centred there with width Larg. False when the form cannot be moved (maximised or
    // minimised).
    bool AjustaFormulario(const FormularioLayout& ObjForm, qint32 Alt, qint32 Larg);
    bool AjustaPosicao(const FormularioLayout& ObjForm, const QWidget& objCtrl);
    bool AjustaPosicaoH(const FormularioLayout& ObjForm, const QWidget& objCtrl);

    // Own: the value written with a picture (numbers and dates, see FormataNumero and
    // FormataData); "" for a null or a text that is neither a number nor a date.
    QString fmt(const QVariant& expr, const QString& Formato);

    int CaracKey(platform::ui::TextBox& objTXT, int Tecla, bool Filtrando);
    void CaracFoco(platform::ui::TextBox& objTXT, bool Filtrando);
    void CaracFmt(platform::ui::TextBox& objTXT, bool Filtrando);

    QString AlinD(double N, qint16 T, qint16 d);
    QString AlinE(const QString& s, qint16 T);
    QString KeyTree(qint32 ID);
};

}  // namespace core
