#include "base/Funcoes.h"

#include <QCoreApplication>

#include "base/modCFGBase.h"
#include "base/modFuncoes.h"
#include "core/modCampos.h"
#include "core/modCombos.h"
#include "core/modConversao.h"
#include "core/modIni.h"
#include "core/modLayout.h"
#include "core/modSenha.h"
#include "core/modTexto.h"
#include "core/modValidacao.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/TextBox.h"

namespace nelmara {

namespace {

const core::PerfilRotinas& Perfil() { return PerfilBiblioteca(); }

}  // namespace

// ---- Combo boxes and key collections ----

qint32 Funcoes::IndexCombo(const ComboBox& hWnd, const QString& str) {
    return hWnd.findString(str);
}
qint32 Funcoes::PesqComboAprox(const ComboBox& objCombo, const QString& Chave) {
    return objCombo.findString(Chave);
}
qint32 Funcoes::PesqComboExato(const ComboBox& objCombo, const QString& Chave) {
    return objCombo.findStringExact(Chave);
}
bool Funcoes::PesqCol(const ColecaoChaves& Colecao, const QString& Chave) {
    return core::PesqCol(Colecao, Chave);
}
QString Funcoes::PesqColIt(const ColecaoChaves& Colecao, qint16 Chave) {
    return core::PesqColIt(Colecao, Chave);
}
qint16 Funcoes::PesqColNr(const ColecaoChaves& Colecao, const QString& Chave) {
    return static_cast<qint16>(core::PesqColNr(Colecao, Chave));
}
bool Funcoes::LoadTab(platform::db::Resultset& ObjRs, ComboBox& objCombo, ColecaoChaves& objCol,
                      const QVariant&, const QVariant&) {
    core::LoadTab(Perfil(), ObjRs, objCombo, objCol);
    return false;
}
bool Funcoes::LoadTab2(platform::db::Resultset& ObjRs, ComboBox& objCombo, ColecaoChaves& objCol,
                       qint16 Linhas, const QVariant&, const QVariant&) {
    core::LoadTab2(Perfil(), ObjRs, objCombo, objCol, Linhas);
    return false;
}
bool Funcoes::LoadTab3(platform::db::Resultset& ObjRs, ComboBox& objCombo, ColecaoChaves& objCol,
                       const QVariant& ChaveLinha, const QVariant& DescricaoBranca) {
    core::LoadTab3(Perfil(), ObjRs, objCombo, objCol, ChaveLinha.toString(),
                   DescricaoBranca.toString());
    return false;
}
bool Funcoes::LoadTabStr(ComboBox& objCombo, ColecaoChaves& objCol, const QString& Lista) {
    core::LoadTabStr(Perfil(), objCombo, objCol, Lista);
    return false;
}
bool Funcoes::BaixaCombo(ComboBox& Combo) { return core::BaixaCombo(Combo); }
bool Funcoes::SobeCombo(ComboBox& Combo) { return core::SobeCombo(Combo); }
bool Funcoes::ComboBaixado(const ComboBox& Combo) { return core::ComboBaixado(Combo); }
qint32 Funcoes::LimitaTextoCombo(ComboBox& objCombo, qint32 Limite) {
    return core::LimitaTextoCombo(objCombo, Limite);
}

// ---- Field checks ----

bool Funcoes::Preenchido(TextBox& ObjTxt, const QString& Conteudo, const QString& NomeCampo,
                         ComboBox* ObjFoco) {
    return core::Preenchido(Perfil(), ObjTxt, Conteudo, NomeCampo, ObjFoco);
}
bool Funcoes::NumeroMinMax(TextBox& ObjTxt, const QString& NomeCampo, double VlrMin, double VlrMax,
                           ComboBox* ObjFoco) {
    return core::NumeroMinMax(Perfil(), ObjTxt, NomeCampo, VlrMin, VlrMax, ObjFoco);
}
bool Funcoes::DataTeste(TextBox& ObjTxt, const QString& NomeCampo, ComboBox* ObjFoco) {
    return core::DataTeste(Perfil(), ObjTxt, NomeCampo, ObjFoco);
}
bool Funcoes::PesqLista(TextBox& ObjTxt, const ColecaoChaves& objCol, const QString& Conteudo,
                        const QString& NomeCampo, ComboBox* ObjFoco) {
    return core::PesqLista(Perfil(), ObjTxt, objCol, Conteudo, NomeCampo, ObjFoco);
}
bool Funcoes::CGCTeste(TextBox& ObjTxt, const QString& Conteudo, const QString& NomeCampo,
                       ComboBox* ObjFoco) {
    return core::CGCTeste(Perfil(), ObjTxt, Conteudo, NomeCampo, ObjFoco);
}
bool Funcoes::CPFTeste(TextBox& ObjTxt, const QString& Conteudo, const QString& NomeCampo,
                       ComboBox* ObjFoco) {
    return core::CPFTeste(Perfil(), ObjTxt, Conteudo, NomeCampo, ObjFoco);
}
bool Funcoes::CEPTeste(TextBox& ObjTxt, const QString& Conteudo, const QString& NomeCampo,
                       ComboBox* ObjFoco) {
    return core::CEPTeste(Perfil(), ObjTxt, Conteudo, NomeCampo, ObjFoco);
}
void Funcoes::MsgConsistencia(TextBox& ObjTxt, const QString& Mensagem, ComboBox* ObjFoco) {
    core::MsgConsistencia(Perfil(), ObjTxt, Mensagem, ObjFoco);
}

// ---- Key filters ----

int Funcoes::CaracKey(TextBox& ObjTxt, int Tecla, bool Filtrando) {
    return core::CaracKey(ObjTxt, Tecla, Filtrando);
}
int Funcoes::CaracMaiKey(TextBox& ObjTxt, int Tecla, bool Filtrando) {
    return core::CaracMaiKey(ObjTxt, Tecla, Filtrando);
}
int Funcoes::InteiroKey(TextBox& ObjTxt, int Tecla, bool Filtrando) {
    return core::InteiroKey(ObjTxt, Tecla, Filtrando);
}
int Funcoes::NumeroKey(TextBox& ObjTxt, int Tecla, bool Filtrando) {
    return core::NumeroKey(ObjTxt, Tecla, Filtrando);
}
int Funcoes::DataKey(TextBox& ObjTxt, int Tecla, bool Filtrando) {
    return core::DataKey(ObjTxt, Tecla, Filtrando);
}
int Funcoes::CEPKey(TextBox& ObjTxt, int Tecla, bool Filtrando) {
    return core::CEPKey(ObjTxt, Tecla, Filtrando);
}
int Funcoes::CGCKey(TextBox& ObjTxt, int Tecla, bool Filtrando) {
    return core::CGCKey(ObjTxt, Tecla, Filtrando);
}
int Funcoes::LetraKey(TextBox& ObjTxt, int Tecla, bool Filtrando) {
    return core::LetraKey(ObjTxt, Tecla, Filtrando);
}
int Funcoes::LetraAlgKey(TextBox& ObjTxt, int Tecla, bool Filtrando) {
    return core::LetraAlgKey(ObjTxt, Tecla, Filtrando);
}
int Funcoes::LetraMaiKey(TextBox& ObjTxt, int Tecla, bool Filtrando) {
    return core::LetraMaiKey(ObjTxt, Tecla, Filtrando);
}
int Funcoes::LetraMaiAlgKey(TextBox& ObjTxt, int Tecla, bool Filtrando) {
    return core::LetraMaiAlgKey(ObjTxt, Tecla, Filtrando);
}
int Funcoes::AlgarismoKey(TextBox& ObjTxt, int Tecla, bool Filtrando) {
    return core::AlgarismoKey(ObjTxt, Tecla, Filtrando);
}

// ---- Focus and display formats ----

void Funcoes::CaracFoco(TextBox& ObjTxt, bool Filtrando) { core::CaracFoco(ObjTxt, Filtrando); }
void Funcoes::CaracFmt(TextBox& ObjTxt, bool Filtrando) { core::CaracFmt(ObjTxt, Filtrando); }
void Funcoes::CaracMaiFoco(TextBox& ObjTxt, bool Filtrando) { core::CaracFoco(ObjTxt, Filtrando); }
void Funcoes::CaracMaiFmt(TextBox& ObjTxt, bool Filtrando) { core::CaracFmt(ObjTxt, Filtrando); }
void Funcoes::DataFoco(TextBox& ObjTxt, bool Filtrando) { core::DataFoco(ObjTxt, Filtrando); }
void Funcoes::DataFmt(TextBox& ObjTxt, bool Filtrando) { core::DataFmt(ObjTxt, Filtrando); }
void Funcoes::CEPFoco(TextBox& ObjTxt, bool Filtrando) { core::CEPFoco(ObjTxt, Filtrando); }
void Funcoes::CEPFmt(TextBox& ObjTxt, bool Filtrando) { core::CEPFmt(ObjTxt, Filtrando); }
void Funcoes::CGCFoco(TextBox& ObjTxt, bool Filtrando) { core::CGCFoco(ObjTxt, Filtrando); }
void Funcoes::CGCFmt(TextBox& ObjTxt, bool Filtrando) { core::CGCFmt(ObjTxt, Filtrando); }
void Funcoes::CPFFoco(TextBox& ObjTxt, bool Filtrando) { core::CPFFoco(ObjTxt, Filtrando); }
void Funcoes::CPFFmt(TextBox& ObjTxt, bool Filtrando) { core::CPFFmt(ObjTxt, Filtrando); }
void Funcoes::LetraFoco(TextBox& ObjTxt, bool Filtrando) { core::LetraFoco(ObjTxt, Filtrando); }
void Funcoes::LetraFmt(TextBox& ObjTxt, bool Filtrando) { core::LetraAlgFmt(ObjTxt, Filtrando); }
void Funcoes::LetraAlgFoco(TextBox& ObjTxt, bool Filtrando) {
    core::LetraAlgFoco(ObjTxt, Filtrando);
}
void Funcoes::LetraAlgFmt(TextBox& ObjTxt, bool Filtrando) { core::LetraAlgFmt(ObjTxt, Filtrando); }
void Funcoes::LetraMaiFoco(TextBox& ObjTxt, bool Filtrando) {
    core::LetraMaiFoco(ObjTxt, Filtrando);
}
void Funcoes::LetraMaiFmt(TextBox& ObjTxt, bool Filtrando) { core::LetraMaiFmt(ObjTxt, Filtrando); }
void Funcoes::LetraMaiAlgFoco(TextBox& ObjTxt, bool Filtrando) {
    core::LetraMaiAlgFoco(ObjTxt, Filtrando);
}
void Funcoes::LetraMaiAlgFmt(TextBox& ObjTxt, bool Filtrando) {
    core::LetraMaiAlgFmt(ObjTxt, Filtrando);
}
void Funcoes::AlgarismoFoco(TextBox& ObjTxt, bool Filtrando) {
    core::AlgarismoFoco(ObjTxt, Filtrando);
}
void Funcoes::AlgarismoFmt(TextBox& ObjTxt, bool Filtrando) {
    core::AlgarismoFmt(ObjTxt, Filtrando);
}
void Funcoes::InteiroFoco(TextBox& ObjTxt, const QString& Mascara, qint16 Tamanho, bool Filtrando) {
    core::InteiroFoco(ObjTxt, Mascara, Tamanho, Filtrando);
}
void Funcoes::InteiroFmt(TextBox& ObjTxt, const QString& Mascara, qint16 Tamanho, bool Filtrando) {
    core::InteiroFmt(ObjTxt, Mascara, Tamanho, Filtrando);
}
void Funcoes::NumeroFoco(TextBox& ObjTxt, const QString& Mascara, qint16 Tamanho, bool Filtrando) {
    core::NumeroFoco(ObjTxt, Mascara, Tamanho, Filtrando);
}
void Funcoes::NumeroFmt(TextBox& ObjTxt, const QString& Mascara, qint16 Tamanho, bool Filtrando) {
    core::NumeroFmt(ObjTxt, Mascara, Tamanho, Filtrando);
}
void Funcoes::EnviaTab() { core::EnviaTab(); }
void Funcoes::EnviaShiftTab() { core::EnviaShiftTab(); }

// ---- Conversions ----

double Funcoes::ParaDbl(const QVariant& Variante) { return core::ParaDbl(Variante); }
QString Funcoes::ParaStr(const QVariant& Variante) { return core::ParaStr(Variante); }
QVariant Funcoes::ParaData(const QVariant& Variante) { return core::ParaData(Variante); }
QString Funcoes::ParaFmtData(const QVariant& Variante, bool Filtrando) {
    return core::ParaFmtData(Variante, Filtrando);
}
QString Funcoes::ParaSQLFmtData(const QVariant& Variante) {
    return core::ParaSQLFmtData(Perfil(), Variante);
}
QString Funcoes::ParaSQLFmtDataHora(const QVariant& Variante) {
    return core::ParaSQLFmtDataHora(Variante);
}
QString Funcoes::ParaRPTFmtData(const QVariant& Variante) { return core::ParaRPTFmtData(Variante); }
QString Funcoes::DataFmt2(const QVariant& Valor) { return core::DataFmt2(Valor); }
QString Funcoes::VirgParaPonto(const QString& Texto) { return core::VirgParaPonto(Texto); }
QString Funcoes::TrocaCoringas(const QString& Texto) {
    return core::TrocaCoringas(Perfil(), Texto);
}
QString Funcoes::FormatNro(const QVariant& Numero, const QString& Mascara, qint16 Tamanho,
                           bool Filtrando) {
    return core::FormatNro(Numero, Mascara, Tamanho, Filtrando);
}
QString Funcoes::NumeroFmt2(const QVariant& Valor, const QString& Mascara) {
    return core::NumeroFmt2(Valor, Mascara);
}
QString Funcoes::fmt(const QVariant& expr, const QString& Formato) {
    return core::FormataValor(expr, Formato);
}
qint16 Funcoes::MenorABS(qint16 Nro1, qint16 Nro2) { return core::MenorABS(Nro1, Nro2); }
qint16 Funcoes::Menor(qint16 Nro1, qint16 Nro2) { return core::Menor(Nro1, Nro2); }
qint16 Funcoes::Maior(qint16 Nro1, qint16 Nro2) { return core::Maior(Nro1, Nro2); }

// ---- Texts ----

QString Funcoes::Extenso(const QVariant& Valor) { return core::Extenso(Valor); }
QString Funcoes::AlinD(double N, qint16 T, qint16 d) { return core::AlinD(N, T, d); }
QString Funcoes::AlinE(const QString& s, qint16 T) { return core::AlinE(s, T); }
QString Funcoes::KeyTree(qint32 ID) { return core::KeyTree(ID); }
QString Funcoes::LimpaZero(const QString& sBuffer) { return core::LimpaZero(sBuffer); }
QString Funcoes::Encriptacao(const QString& Senha) { return core::Encriptacao(Senha); }
qint32 Funcoes::VerIdade(const QString& DataNascimento) {
    return nelmara::VerIdade(DataNascimento);
}

// ---- Layout ----

void Funcoes::AjustaBotoes(const FormularioLayout& ObjForm, qint32& Rolagem) {
    core::AjustaBotoes(Perfil(), ObjForm, Rolagem);
}
void Funcoes::AjustaBotoesH(const FormularioLayout& ObjForm, qint32& Rolagem) {
    core::AjustaBotoesH(Perfil(), ObjForm, Rolagem);
}
void Funcoes::AjustaBotoesFilhos(const FormularioLayout& ObjForm) {
    core::AjustaBotoesFilhos(ObjForm);
}
void Funcoes::AjustaFormulario(const FormularioLayout&, qint32&, qint32&) {}
void Funcoes::AjustaPosicao(const FormularioLayout& ObjForm, const QWidget& objCtrl) {
    core::AjustaPosicao(ObjForm, objCtrl);
}
void Funcoes::AjustaPosicaoH(const FormularioLayout& ObjForm, const QWidget& objCtrl) {
    core::AjustaPosicaoH(ObjForm, objCtrl);
}

// ---- Settings file, errors, events ----

QString Funcoes::LeIni(const QString& Chave) { return nelmara::LeIni(Chave); }
void Funcoes::GravaIni(const QString& Chave, const QString& Conteudo) {
    nelmara::GravaIni(Chave, Conteudo);
}
QString Funcoes::PegaErro() { return nelmara::PegaErro(); }
void Funcoes::WaitProcess() { QCoreApplication::processEvents(); }

// ---- Configuration file ----

bool Funcoes::LerCFG(const QString& NomeArqCFG, QString& Chave1, QString& Chave2, QString& Chave3,
                     QString& Chave4, QString& Chave5, QString& Chave6) {
    return nelmara::LerCFG(NomeArqCFG, Chave1, Chave2, Chave3, Chave4, Chave5, Chave6);
}
bool Funcoes::LeArq(QString& Conteudo, const QString& Arquivo) {
    return nelmara::LeArq(Conteudo, Arquivo);
}
QString Funcoes::CodeSetUp(const QString& pString, const QString& pChave) {
    return nelmara::CodeSetUp(pString, pChave);
}
QString Funcoes::DeCodeSetUp(const QString& pString, const QString& pChave) {
    return nelmara::DeCodeSetUp(pString, pChave);
}
QString Funcoes::GeraListaSetUp() { return nelmara::GeraListaSetUp(); }
QString Funcoes::GeraControleCFG(const QString& pString) {
    return nelmara::GeraControleCFG(pString);
}
QString Funcoes::BaseDecimal(const QString& cChave) { return nelmara::BaseDecimal(cChave); }
QString Funcoes::ConverteChaveValida(const QString& nChave) {
    return nelmara::ConverteChaveValida(nChave);
}

}  // namespace nelmara
