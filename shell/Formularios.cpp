#include "shell/Formularios.h"

#include "core/RecursosPrincipal.h"
#include "forms/clients/frmCADCliente.h"
#include "forms/clients/frmCADClienteFaturamento.h"
#include "forms/clients/frmCADCobranca.h"
#include "forms/clients/frmCADEndereco.h"
#include "forms/clients/frmCadClienteCentroCusto.h"
#include "forms/clients/frmCentroCustoPassageiro.h"
#include "forms/clients/frmPassageiro.h"
#include "forms/clients/frmRELEtiquetaFaturamento.h"
#include "forms/members/FilhoCooperado.h"
#include "forms/members/frmCADCooperado.h"
#include "forms/members/frmCADDependente.h"
#include "forms/members/frmCADVeiculo.h"
#include "forms/members/frmCADVeiculoCooperado.h"
#include "forms/members/frmCadEventoCooperado.h"
#include "forms/members/frmCapturaFoto.h"
#include "forms/members/frmEscolheRelatorioCooperado.h"
#include "forms/members/frmProdutividade.h"
#include "forms/members/frmRelFichaCooperado.h"
#include "forms/members/frmTABEvento.h"
#include "forms/members/frmVeiculoCooperado.h"
#include "forms/operations/frmFaturamento.h"
#include "forms/operations/frmValcher.h"
#include "forms/pattern/frmCADBanco.h"
#include "forms/system/frmContador.h"
#include "forms/system/frmGrupoxAtributo.h"
#include "forms/system/frmGrupoxRotina.h"
#include "forms/system/frmGrupoxSistema.h"
#include "forms/system/frmGrupoxSubRotina.h"
#include "forms/system/frmMenu.h"
#include "forms/system/frmRotina.h"
#include "forms/system/frmSistema.h"
#include "forms/system/frmSubRotina.h"
#include "forms/system/frmUsuario.h"
#include "forms/tables/frmSysNumDocto.h"
#include "forms/tables/frmTABTipoCobranca.h"
#include "shell/frmDefineSenha.h"
#include "shell/modMenu.h"

namespace shell {

namespace {

// A form made once, in the main window's MDI area, and shown by its Exibir (a dialog that
// unloads itself is made again on its next use).
template <class F>
FabricaFormulario FormularioPadrao() {
    FabricaFormulario fabrica;
    fabrica.Cria = [](QWidget& dono) -> QWidget* {
        QMdiArea* area = core::AreaPrincipal();
        auto* f = new F(area);
        if (!area) f->setParent(&dono, Qt::Window);
        return f;
    };
    fabrica.Exibir = [](QWidget& formulario, const QVariantList&) {
        if (auto* f = qobject_cast<F*>(&formulario)) f->Exibir();
    };
    return fabrica;
}

// The password window as the users form's child: made on the first "Definir Senha", it reads
// the user to work on from the users form's current row.
class FilhoDefineSenha : public forms::FormularioFilho {
public:
    explicit FilhoDefineSenha(forms::FormularioPadrao& pai) : pai_(pai) {}
    ~FilhoDefineSenha() override { delete janela_.data(); }

    void Exibir(forms::FormularioCadastro& chamador) override {
        if (!janela_) {
            janela_ = new frmDefineSenha();
            forms::ColocaFilho(*janela_, pai_);
        }
        janela_->Exibir(&chamador);
    }
    void Esconder() override {
        if (janela_) janela_->Esconder();
    }
    bool Visivel() const override { return janela_ && forms::FormularioVisivel(*janela_); }
    void Foca() override {
        if (janela_) forms::FocaFormulario(*janela_);
    }

private:
    forms::FormularioPadrao& pai_;
    QPointer<frmDefineSenha> janela_;
};

}  // namespace

void RegistraFormularios() {
    forms::RegistraFilho(
        QString::fromLatin1(forms::frmUsuario::JanelaSenha),
        [](forms::FormularioPadrao& pai) -> std::unique_ptr<forms::FormularioFilho> {
            return std::make_unique<FilhoDefineSenha>(pai);
        });
    forms::RegistraFilho(QString::fromLatin1(forms::frmGrupoxRotina::JanelaSubRotinas),
                         forms::Filho<forms::frmGrupoxSubRotina>());
    forms::RegistraFilho(QString::fromLatin1(forms::frmGrupoxRotina::JanelaAtributos),
                         forms::Filho<forms::frmGrupoxAtributo>());
    forms::RegistraFilho(QString::fromLatin1(forms::frmCADCliente::Cobranca),
                         forms::Filho<forms::frmCADCobranca>());
    // A member's vehicles, for the member form to open by name.
    forms::RegistraFilho(QStringLiteral("frmCADVeiculoCooperado"),
                         forms::Filho<forms::frmCADVeiculoCooperado>());
    forms::RegistraFilho(QString::fromLatin1(forms::frmCADCliente::CentroCusto),
                         forms::Filho<forms::frmCadClienteCentroCusto>());
    forms::RegistraFilho(QString::fromLatin1(forms::frmCADCliente::Faturamento),
                         forms::Filho<forms::frmCADClienteFaturamento>());
    RegistraFormulario(QStringLiteral("frmCADBanco"), FormularioPadrao<forms::frmCADBanco>());
    RegistraFormulario(QStringLiteral("frmCADCliente"), FormularioPadrao<forms::frmCADCliente>());
    // The member form's children, by the names it opens them.
    for (const char* nome :
         {forms::frmCADDependente::NomeFilho, forms::frmCADDependente::NomeFormulario})
        forms::RegistraFilho(QString::fromLatin1(nome), forms::Filho<forms::frmCADDependente>());
    forms::RegistraFilho(QStringLiteral("frmCapturaFoto"),
                         forms::FilhoDoCooperado<forms::frmCapturaFoto>());
    // Print in the member form first asks which report: the list or the member's card.
    forms::RegistraEscolha(QString::fromLatin1(forms::frmCADCooperado::EscolheRelatorio),
                           [](forms::FormularioPadrao& formulario) {
                               forms::frmEscolheRelatorioCooperado escolha(&formulario);
                               return int(escolha.Exibir());
                           });
    forms::RegistraFilho(QStringLiteral("frmRelFichaCooperado"),
                         forms::FilhoDoCooperado<forms::frmRelFichaCooperado>());
    // Modal, a window of its own: the member (0 from the menu) comes with the call.
    RegistraFormulario(QStringLiteral("frmCapturaFoto"),
                       {[](QWidget& dono) -> QWidget* { return new forms::frmCapturaFoto(&dono); },
                        [](QWidget& formulario, const QVariantList& argumentos) {
                            if (auto* f = qobject_cast<forms::frmCapturaFoto*>(&formulario))
                                f->Exibir(qint32(argumentos.value(0).toLongLong()));
                        }});
    RegistraFormulario(QStringLiteral("frmProdutividade"),
                       {[](QWidget& dono) -> QWidget* {
                            QMdiArea* area = core::AreaPrincipal();
                            auto* f = new forms::frmProdutividade(area);
                            if (!area) f->setParent(&dono, Qt::Window);
                            return f;
                        },
                        [](QWidget& formulario, const QVariantList&) {
                            if (auto* f = qobject_cast<forms::frmProdutividade*>(&formulario))
                                f->Exibir();
                        }});
    RegistraFormulario(QStringLiteral("frmCADCooperado"),
                       FormularioPadrao<forms::frmCADCooperado>());
    RegistraFormulario(QStringLiteral("frmValcher"), FormularioPadrao<forms::frmValcher>());
    RegistraFormulario(QStringLiteral("frmPassageiro"), FormularioPadrao<forms::frmPassageiro>());
    RegistraFormulario(QStringLiteral("frmRELEtiquetaFaturamento"),
                       FormularioPadrao<forms::frmRELEtiquetaFaturamento>());
    RegistraFormulario(QStringLiteral("frmMenu"), FormularioPadrao<forms::frmMenu>());
    RegistraFormulario(QStringLiteral("frmContador"), FormularioPadrao<forms::frmContador>());
    RegistraFormulario(QStringLiteral("frmSysNumDocto"), FormularioPadrao<forms::frmSysNumDocto>());
    RegistraFormulario(QStringLiteral("frmFaturamento"), FormularioPadrao<forms::frmFaturamento>());
    RegistraFormulario(QStringLiteral("frmTABTipoCobranca"),
                       FormularioPadrao<forms::frmTABTipoCobranca>());
    RegistraFormulario(QStringLiteral("frmSistema"), FormularioPadrao<forms::frmSistema>());
    RegistraFormulario(QStringLiteral("frmRotina"), FormularioPadrao<forms::frmRotina>());
    RegistraFormulario(QStringLiteral("frmSubRotina"), FormularioPadrao<forms::frmSubRotina>());
    RegistraFormulario(QStringLiteral("frmGrupoxSistema"),
                       FormularioPadrao<forms::frmGrupoxSistema>());
    RegistraFormulario(QStringLiteral("frmTABEvento"), FormularioPadrao<forms::frmTABEvento>());
    RegistraFormulario(QStringLiteral("frmCadEventoCooperado"),
                       FormularioPadrao<forms::frmCadEventoCooperado>());
    RegistraFormulario(QStringLiteral("frmCADVeiculo"), FormularioPadrao<forms::frmCADVeiculo>());
    RegistraFormulario(QStringLiteral("frmVeiculoCooperado"),
                       FormularioPadrao<forms::frmVeiculoCooperado>());
    // Forms that only other forms open, registered so that they are held to the same checks.
    RegistraFormulario(QStringLiteral("frmCadClienteCentroCusto"),
                       FormularioPadrao<forms::frmCadClienteCentroCusto>());
    RegistraFormulario(QStringLiteral("frmCentroCustoPassageiro"),
                       FormularioPadrao<forms::frmCentroCustoPassageiro>());
    RegistraFormulario(QStringLiteral("frmCADEndereco"), FormularioPadrao<forms::frmCADEndereco>());
}

}  // namespace shell
