#pragma once

// The base library's public function class: look-up combo boxes and their key collections,
// field key filters, formats and checks, value conversions, window layout, the library's
// settings file, the configuration-file codec, amounts in words and ages.
//
// The class holds nothing, so every member is static: a host calls Funcoes::ParaDbl(x) without
// an object, and an object it makes behaves the same. Each member hands its arguments to the
// routine of the same name and gives back its result; the routines that the library shares with
// the main program run with the library's profile (base/modFuncoes.h), which is where the two
// differ. Controls are typed, so a control of the wrong kind is refused when the host compiles.
// ObjFoco, where a check takes it, is the combo box that gets the focus when the field cannot.
#include <QString>
#include <QVariant>

#include "base/NelmaraExport.h"

class QWidget;

namespace platform::db {
class Resultset;
}
namespace platform::ui {
class ComboBox;
class TextBox;
}  // namespace platform::ui
namespace core {
class ColecaoChaves;
struct FormularioLayout;
}  // namespace core

namespace nelmara {

class NELMARA_EXPORT Funcoes {
public:
    using ComboBox = platform::ui::ComboBox;
    using TextBox = platform::ui::TextBox;
    using ColecaoChaves = core::ColecaoChaves;
    using FormularioLayout = core::FormularioLayout;

    // ---- Combo boxes and key collections ----
    // The index of the first entry that begins with (IndexCombo, PesqComboAprox) or equals
    // (PesqComboExato) str, any letter case, searched from the top; -1 when none. The selection
    // does not change.
    static qint32 IndexCombo(const ComboBox& hWnd, const QString& str);
    static qint32 PesqComboAprox(const ComboBox& objCombo, const QString& Chave);
    static qint32 PesqComboExato(const ComboBox& objCombo, const QString& Chave);
    static bool PesqCol(const ColecaoChaves& Colecao, const QString& Chave);
    static QString PesqColIt(const ColecaoChaves& Colecao, qint16 Chave);
    static qint16 PesqColNr(const ColecaoChaves& Colecao, const QString& Chave);
    // The fillers report a failure in the library's message box; their result is always false,
    // success included. sCol1 and sCol2 are accepted and not read.
    static bool LoadTab(platform::db::Resultset& ObjRs, ComboBox& objCombo, ColecaoChaves& objCol,
                        const QVariant& sCol1 = {}, const QVariant& sCol2 = {});
    static bool LoadTab2(platform::db::Resultset& ObjRs, ComboBox& objCombo, ColecaoChaves& objCol,
                         qint16 Linhas, const QVariant& sCol1 = {}, const QVariant& sCol2 = {});
    static bool LoadTab3(platform::db::Resultset& ObjRs, ComboBox& objCombo, ColecaoChaves& objCol,
                         const QVariant& ChaveLinha, const QVariant& DescricaoBranca);
    static bool LoadTabStr(ComboBox& objCombo, ColecaoChaves& objCol, const QString& Lista);
    static bool BaixaCombo(ComboBox& Combo);
    static bool SobeCombo(ComboBox& Combo);
    static bool ComboBaixado(const ComboBox& Combo);
    static qint32 LimitaTextoCombo(ComboBox& objCombo, qint32 Limite);

    // ---- Field checks (message in the library's box, focus back, false) ----
    static bool Preenchido(TextBox& ObjTxt, const QString& Conteudo, const QString& NomeCampo,
                           ComboBox* ObjFoco = nullptr);
    static bool NumeroMinMax(TextBox& ObjTxt, const QString& NomeCampo, double VlrMin,
                             double VlrMax, ComboBox* ObjFoco = nullptr);
    static bool DataTeste(TextBox& ObjTxt, const QString& NomeCampo, ComboBox* ObjFoco = nullptr);
    static bool PesqLista(TextBox& ObjTxt, const ColecaoChaves& objCol, const QString& Conteudo,
                          const QString& NomeCampo, ComboBox* ObjFoco = nullptr);
    static bool CGCTeste(TextBox& ObjTxt, const QString& Conteudo, const QString& NomeCampo,
                         ComboBox* ObjFoco = nullptr);
    static bool CPFTeste(TextBox& ObjTxt, const QString& Conteudo, const QString& NomeCampo,
                         ComboBox* ObjFoco = nullptr);
    static bool CEPTeste(TextBox& ObjTxt, const QString& Conteudo, const QString& NomeCampo,
                         ComboBox* ObjFoco = nullptr);
    static void MsgConsistencia(TextBox& ObjTxt, const QString& Mensagem,
                                ComboBox* ObjFoco = nullptr);

    // ---- Field families: key filters (the key to use, 0 drops it) ----
    static int CaracKey(TextBox& ObjTxt, int Tecla, bool Filtrando);
    static int CaracMaiKey(TextBox& ObjTxt, int Tecla, bool Filtrando);
    static int InteiroKey(TextBox& ObjTxt, int Tecla, bool Filtrando);
    static int NumeroKey(TextBox& ObjTxt, int Tecla, bool Filtrando);
    static int DataKey(TextBox& ObjTxt, int Tecla, bool Filtrando);
    static int CEPKey(TextBox& ObjTxt, int Tecla, bool Filtrando);
    static int CGCKey(TextBox& ObjTxt, int Tecla, bool Filtrando);
    static int LetraKey(TextBox& ObjTxt, int Tecla, bool Filtrando);
    static int LetraAlgKey(TextBox& ObjTxt, int Tecla, bool Filtrando);
    static int LetraMaiKey(TextBox& ObjTxt, int Tecla, bool Filtrando);
    static int LetraMaiAlgKey(TextBox& ObjTxt, int Tecla, bool Filtrando);
    static int AlgarismoKey(TextBox& ObjTxt, int Tecla, bool Filtrando);

    // ---- Field families: focus (Foco) and display (Fmt) formats ----
    static void CaracFoco(TextBox& ObjTxt, bool Filtrando);
    static void CaracFmt(TextBox& ObjTxt, bool Filtrando);
    // As CaracFoco and CaracFmt: letter case comes only from CaracMaiKey.
    static void CaracMaiFoco(TextBox& ObjTxt, bool Filtrando);
    static void CaracMaiFmt(TextBox& ObjTxt, bool Filtrando);
    static void DataFoco(TextBox& ObjTxt, bool Filtrando);
    static void DataFmt(TextBox& ObjTxt, bool Filtrando);
    static void CEPFoco(TextBox& ObjTxt, bool Filtrando);
    static void CEPFmt(TextBox& ObjTxt, bool Filtrando);
    static void CGCFoco(TextBox& ObjTxt, bool Filtrando);
    static void CGCFmt(TextBox& ObjTxt, bool Filtrando);
    static void CPFFoco(TextBox& ObjTxt, bool Filtrando);
    static void CPFFmt(TextBox& ObjTxt, bool Filtrando);
    static void LetraFoco(TextBox& ObjTxt, bool Filtrando);
    // As LetraAlgFmt: digits stay too.
    static void LetraFmt(TextBox& ObjTxt, bool Filtrando);
    static void LetraAlgFoco(TextBox& ObjTxt, bool Filtrando);
    static void LetraAlgFmt(TextBox& ObjTxt, bool Filtrando);
    static void LetraMaiFoco(TextBox& ObjTxt, bool Filtrando);
    static void LetraMaiFmt(TextBox& ObjTxt, bool Filtrando);
    static void LetraMaiAlgFoco(TextBox& ObjTxt, bool Filtrando);
    static void LetraMaiAlgFmt(TextBox& ObjTxt, bool Filtrando);
    static void AlgarismoFoco(TextBox& ObjTxt, bool Filtrando);
    static void AlgarismoFmt(TextBox& ObjTxt, bool Filtrando);
    static void InteiroFoco(TextBox& ObjTxt, const QString& Mascara, qint16 Tamanho,
                            bool Filtrando);
    static void InteiroFmt(TextBox& ObjTxt, const QString& Mascara, qint16 Tamanho, bool Filtrando);
    static void NumeroFoco(TextBox& ObjTxt, const QString& Mascara, qint16 Tamanho, bool Filtrando);
    static void NumeroFmt(TextBox& ObjTxt, const QString& Mascara, qint16 Tamanho, bool Filtrando);
    static void EnviaTab();
    static void EnviaShiftTab();

    // ---- Conversions ----
    static double ParaDbl(const QVariant& Variante);
    static QString ParaStr(const QVariant& Variante);
    static QVariant ParaData(const QVariant& Variante);
    static QString ParaFmtData(const QVariant& Variante, bool Filtrando);
    // "{d 'yyyy-mm-dd'}" / "{ts 'yyyy-mm-dd hh:nn:ss'}"; "" when the value is no date.
    static QString ParaSQLFmtData(const QVariant& Variante);
    static QString ParaSQLFmtDataHora(const QVariant& Variante);
    static QString ParaRPTFmtData(const QVariant& Variante);
    static QString DataFmt2(const QVariant& Valor);
    static QString VirgParaPonto(const QString& Texto);
    // "*" -> "%", "?" -> "_", whatever the connection.
    static QString TrocaCoringas(const QString& Texto);
    static QString FormatNro(const QVariant& Numero, const QString& Mascara, qint16 Tamanho,
                             bool Filtrando);
    static QString NumeroFmt2(const QVariant& Valor, const QString& Mascara);
    // The value written with a picture; "" when it cannot be.
    static QString fmt(const QVariant& expr, const QString& Formato);
    static qint16 MenorABS(qint16 Nro1, qint16 Nro2);
    static qint16 Menor(qint16 Nro1, qint16 Nro2);
    static qint16 Maior(qint16 Nro1, qint16 Nro2);

    // ---- Texts ----
    // The amount in words, in capitals; Valor itself is left as it is.
    static QString Extenso(const QVariant& Valor);
    static QString AlinD(double N, qint16 T, qint16 d);
    static QString AlinE(const QString& s, qint16 T);
    static QString KeyTree(qint32 ID);
    static QString LimpaZero(const QString& sBuffer);
    // The earlier system's six-character password scramble, for recognising values it stored.
    // It protects nothing: never store a new password with it.
    static QString Encriptacao(const QString& Senha);
    static qint32 VerIdade(const QString& DataNascimento);

    // ---- Layout of a maintenance form ----
    static void AjustaBotoes(const FormularioLayout& ObjForm, qint32& Rolagem);
    static void AjustaBotoesH(const FormularioLayout& ObjForm, qint32& Rolagem);
    static void AjustaBotoesFilhos(const FormularioLayout& ObjForm);
    // Changes nothing: the library leaves the form's size and place to the host.
    static void AjustaFormulario(const FormularioLayout& ObjForm, qint32& Alt, qint32& Larg);
    static void AjustaPosicao(const FormularioLayout& ObjForm, const QWidget& objCtrl);
    static void AjustaPosicaoH(const FormularioLayout& ObjForm, const QWidget& objCtrl);

    // ---- The library's settings file, errors and events ----
    static QString LeIni(const QString& Chave);
    static void GravaIni(const QString& Chave, const QString& Conteudo);
    static QString PegaErro();
    static void WaitProcess();

    // ---- The configuration file ----
    static bool LerCFG(const QString& NomeArqCFG, QString& Chave1, QString& Chave2, QString& Chave3,
                       QString& Chave4, QString& Chave5, QString& Chave6);
    static bool LeArq(QString& Conteudo, const QString& Arquivo);
    static QString CodeSetUp(const QString& pString, const QString& pChave = {});
    static QString DeCodeSetUp(const QString& pString, const QString& pChave = {});
    static QString GeraListaSetUp();
    static QString GeraControleCFG(const QString& pString);
    static QString BaseDecimal(const QString& cChave);
    static QString ConverteChaveValida(const QString& nChave);
};

}  // namespace nelmara
