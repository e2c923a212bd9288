#include "core/clsFuncoes.h"

#include <QCoreApplication>
#include <cmath>

#include "core/Globals.h"
#include "core/PerfilRotinas.h"
#include "core/clsCaixaMensagem.h"
#include "core/modCampos.h"
#include "core/modCombos.h"
#include "core/modConexao.h"
#include "core/modConversao.h"
#include "core/modDireitos.h"
#include "core/modTexto.h"
#include "core/modValidacao.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Form.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/MousePointer.h"

namespace core {

namespace ui = platform::ui;

namespace {

QString& TextoCliRazSoc() {
    static QString texto;
    return texto;
}

// The class keeps the main program's profile but for two choices of its own: an empty text
// for a value that is no date, and every visible toolbar button centred on the bottom bar.
const PerfilRotinas& PerfilDaClasse() {
    static const PerfilRotinas perfil = [] {
        PerfilRotinas p = PerfilPrincipal();
        p.SQLDataInvalida.clear();
        p.Botoes = LinhaBotoes::VisiveisCentrados;
        return p;
    }();
    return perfil;
}

}  // namespace

QString clsFuncoes::gTitulo() const { return core::gTitulo; }
QString clsFuncoes::gVersao() const { return core::gVersao; }
platform::db::Connection clsFuncoes::objCon() const { return core::objCon(); }
clsCaixaMensagem& clsFuncoes::Msg() const { return core::Msg(); }
qint32 clsFuncoes::IDUsuario() const { return core::IDUsuario; }
QString clsFuncoes::CliRazSoc() const { return TextoCliRazSoc(); }
void clsFuncoes::setCliRazSoc(const QString& valor) { TextoCliRazSoc() = valor; }

void clsFuncoes::WaitProcess() { QCoreApplication::processEvents(); }

bool clsFuncoes::LoadDireitos(qint32 IDUsuario, qint32 IDSistema) {
    return core::LoadDireitos(IDUsuario, IDSistema);
}
qint32 clsFuncoes::LeDireitos(qint32 IDRotina, qint32 IDSubRotina, qint32 IDAtributo) {
    return core::LeDireitos(IDRotina, IDSubRotina, IDAtributo);
}
qint32 clsFuncoes::PesqVetor(qint32 Chave, qint32 PosInicial, qint32 PosMaxima) {
    return core::PesqVetor(Chave, PosInicial, PosMaxima);
}

std::unique_ptr<platform::db::Resultset> clsFuncoes::AbreRS(const QString& sQuery,
                                                            const QVariantList& params) {
    std::unique_ptr<platform::db::Resultset> rs;
    core::AbreRS(rs, sQuery, params);  // shows the driver's text when it fails
    return rs;
}
bool clsFuncoes::AbreSS(std::unique_ptr<platform::db::Resultset>& objSS, const QString& sQuery,
                        const QVariantList& params) {
    return core::AbreSS(objSS, sQuery, params);
}
bool clsFuncoes::AbreSS2(std::unique_ptr<platform::db::Resultset>& objSS, const QString& sQuery,
                         const QVariant& MaxLinhas, const QVariantList& params) {
    return core::AbreSS2(objSS, sQuery, MaxLinhas, params);
}
bool clsFuncoes::FechaRS(std::unique_ptr<platform::db::Resultset>& objRS) {
    if (objRS) objRS->close();
    objRS.reset();
    return true;
}
QString clsFuncoes::PegaErro(int numeroErro, const QString& descricaoErro) {
    return core::PegaErro(numeroErro, descricaoErro);
}

bool clsFuncoes::PesqCol(const ColecaoChaves& Colecao, const QString& Chave) {
    return core::PesqCol(Colecao, Chave);
}
QString clsFuncoes::PesqColIt(const ColecaoChaves& Colecao, int Chave) {
    return core::PesqColIt(Colecao, Chave);
}
int clsFuncoes::PesqColNr(const ColecaoChaves& Colecao, const QString& Chave) {
    return core::PesqColNr(Colecao, Chave);
}
int clsFuncoes::PesqComboAprox(const ui::ComboBox& objCombo, const QString& Chave) {
    return objCombo.findString(Chave);
}
int clsFuncoes::PesqComboExato(const ui::ComboBox& objCombo, const QString& Chave) {
    return objCombo.findStringExact(Chave);
}
void clsFuncoes::LoadTab(platform::db::Resultset& objRS, ui::ComboBox& objCombo,
                         ColecaoChaves& objCol, const QString& sCol1, const QString& sCol2) {
    core::LoadTab(objRS, objCombo, objCol, sCol1, sCol2);
}
void clsFuncoes::LoadTab2(platform::db::Resultset& objRS, ui::ComboBox& objCombo,
                          ColecaoChaves& objCol, qint16 Linhas, const QString& sCol1,
                          const QString& sCol2) {
    core::LoadTab2(objRS, objCombo, objCol, Linhas, sCol1, sCol2);
}
void clsFuncoes::LoadTab3(platform::db::Resultset& objRS, ui::ComboBox& objCombo,
                          ColecaoChaves& objCol, const QString& ChaveLinha,
                          const QString& DescricaoBranca) {
    core::LoadTab3(objRS, objCombo, objCol, ChaveLinha, DescricaoBranca);
}
void clsFuncoes::LoadTabStr(ui::ComboBox& objCombo, ColecaoChaves& objCol, const QString& Lista) {
    core::LoadTabStr(objCombo, objCol, Lista);
}
bool clsFuncoes::BaixaCombo(ui::ComboBox& Combo) { return core::BaixaCombo(Combo); }
bool clsFuncoes::SobeCombo(ui::ComboBox& Combo) { return core::SobeCombo(Combo); }
bool clsFuncoes::ComboBaixado(const ui::ComboBox& Combo) { return core::ComboBaixado(Combo); }

bool clsFuncoes::NumeroMinMax(ui::TextBox& objTXT, const QString& NomeCampo, double VlrMin,
                              double VlrMax, QWidget* objFoco) {
    return core::NumeroMinMax(objTXT, NomeCampo, VlrMin, VlrMax, objFoco);
}
bool clsFuncoes::Preenchido(QWidget& objTXT, const QString& Conteudo, const QString& NomeCampo,
                            QWidget* objFoco) {
    return core::Preenchido(objTXT, Conteudo, NomeCampo, objFoco);
}
void clsFuncoes::MsgConsistencia(QWidget& objTXT, const QString& Mensagem, QWidget* objFoco) {
    core::MsgConsistencia(objTXT, Mensagem, objFoco);
}
bool clsFuncoes::CGCTeste(ui::TextBox& objTXT, const QString& Conteudo, const QString& NomeCampo,
                          QWidget* objFoco) {
    return core::CGCTeste(objTXT, Conteudo, NomeCampo, objFoco);
}

int clsFuncoes::DataKey(ui::TextBox& objTXT, int Tecla, bool Filtrando) {
    return core::DataKey(objTXT, Tecla, Filtrando);
}
QString clsFuncoes::DataFmt2(const QVariant& Valor) { return core::DataFmt2(Valor); }
QString clsFuncoes::Extenso(const QVariant& Valor) { return core::Extenso(Valor); }
QString clsFuncoes::NumeroFmt2(const QVariant& Valor, const QString& Mascara) {
    return core::NumeroFmt2(Valor, Mascara);
}

double clsFuncoes::ParaDbl(const QVariant& Variante) { return core::ParaDbl(Variante); }
QString clsFuncoes::ParaStr(const QVariant& Variante) { return core::ParaStr(Variante); }

QString clsFuncoes::ParaFmtData(const QVariant& Variante, bool Filtrando) {
    return core::ParaFmtData(Variante, Filtrando);
}
QString clsFuncoes::ParaSQLFmtData(const QVariant& Variante) {
    return core::ParaSQLFmtData(PerfilDaClasse(), Variante);
}
QString clsFuncoes::ParaSQLFmtDataHora(const QVariant& Variante) {
    return core::ParaSQLFmtDataHora(Variante);
}
QString clsFuncoes::ParaRPTFmtData(const QVariant& Variante) {
    return core::ParaRPTFmtData(Variante);
}
QVariant clsFuncoes::ParaData(const QVariant& Variante) { return core::ParaData(Variante); }
QString clsFuncoes::VirgParaPonto(const QString& Texto) { return core::VirgParaPonto(Texto); }
QString clsFuncoes::TrocaCoringas(const QString& Texto) { return core::TrocaCoringas(Texto); }
QString clsFuncoes::FormatNro(const QVariant& Numero, const QString& Mascara, int Tamanho,
                              bool Filtrando) {
    return core::FormatNro(Numero, Mascara, Tamanho, Filtrando);
}
qint16 clsFuncoes::MenorABS(qint16 Nro1, qint16 Nro2) { return core::MenorABS(Nro1, Nro2); }
qint16 clsFuncoes::Menor(qint16 Nro1, qint16 Nro2) { return core::Menor(Nro1, Nro2); }
qint16 clsFuncoes::Maior(qint16 Nro1, qint16 Nro2) { return core::Maior(Nro1, Nro2); }

bool clsFuncoes::AjustaBotoes(const FormularioLayout& ObjForm, qint32& Rolagem) {
    return core::AjustaBotoes(PerfilDaClasse(), ObjForm, Rolagem);
}

bool clsFuncoes::AjustaBotoesH(const FormularioLayout& ObjForm, qint32& Rolagem) {
    return core::AjustaBotoesH(PerfilDaClasse(), ObjForm, Rolagem);
}

bool clsFuncoes::AjustaBotoesFilhos(const FormularioLayout& ObjForm) {
    return core::AjustaBotoesFilhos(ObjForm);
}

bool clsFuncoes::AjustaFormulario(const FormularioLayout& ObjForm, qint32 Alt, qint32 Larg) {
    if (!ObjForm.Formulario) return false;
    ui::Form& form = *ObjForm.Formulario;
    ui::setMousePointer(ui::Pointer::Hourglass);
    const QRectF area = layout::AreaCliente(form);
    const qint32 altura = layout::AjustaAltura(ObjForm, Alt, area.height());
    if (form.formState() != ui::Form::Normal) return false;
    ui::move(form, area.x() + std::trunc((area.width() - Larg) / 2),
             area.y() + std::trunc((area.height() - altura) / 2), Larg, altura);
    return true;
}

bool clsFuncoes::AjustaPosicao(const FormularioLayout& ObjForm, const QWidget& objCtrl) {
    return core::AjustaPosicao(ObjForm, objCtrl);
}
bool clsFuncoes::AjustaPosicaoH(const FormularioLayout& ObjForm, const QWidget& objCtrl) {
    return core::AjustaPosicaoH(ObjForm, objCtrl);
}

QString clsFuncoes::fmt(const QVariant& expr, const QString& Formato) {
    return FormataValor(expr, Formato);
}

int clsFuncoes::CaracKey(ui::TextBox& objTXT, int Tecla, bool Filtrando) {
    return core::CaracKey(objTXT, Tecla, Filtrando);
}
void clsFuncoes::CaracFoco(ui::TextBox& objTXT, bool Filtrando) {
    core::CaracFoco(objTXT, Filtrando);
}
void clsFuncoes::CaracFmt(ui::TextBox& objTXT, bool Filtrando) {
    core::CaracFmt(objTXT, Filtrando);
}

QString clsFuncoes::AlinD(double N, qint16 T, qint16 d) { return core::AlinD(N, T, d); }
QString clsFuncoes::AlinE(const QString& s, qint16 T) { return core::AlinE(s, T); }
QString clsFuncoes::KeyTree(qint32 ID) { return core::KeyTree(ID); }

}  // namespace core
