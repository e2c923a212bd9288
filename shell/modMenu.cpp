#include "shell/modMenu.h"

#include <QFont>
#include <QHash>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <exception>
#include <map>
#include <memory>

#include "core/clsCaixaMensagem.h"
#include "core/modConexao.h"
#include "core/modConversao.h"
#include "core/modDireitos.h"
#include "platform/db/Resultset.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/MousePointer.h"

namespace shell {

namespace {

using platform::db::Resultset;

constexpr int PapelChave = Qt::UserRole;
constexpr int LarguraRaiz = 32;
const QColor CorRaiz(255, 255, 192);

std::map<QString, FabricaFormulario>& Registro() {
    static std::map<QString, FabricaFormulario> registro;
    return registro;
}

QTreeWidgetItem* NovoNo(QTreeWidget& trwMenu, QTreeWidgetItem* pai, qint64 IdMenu,
                        const QString& texto) {
    auto* no = pai ? new QTreeWidgetItem(pai) : new QTreeWidgetItem(&trwMenu);
    no->setText(0, texto);
    no->setData(0, PapelChave, ChaveMenu(IdMenu));
    return no;
}

void Negrito(QTreeWidgetItem& no, bool negrito) {
    QFont fonte = no.font(0);
    fonte.setBold(negrito);
    no.setFont(0, fonte);
}

qint32 Inteiro(const QVariant& valor) { return static_cast<qint32>(core::ParaDbl(valor)); }

}  // namespace

// ---- Menu tree ----

QString ChaveMenu(qint64 IdMenu) {
    const QString digitos = QString::number(IdMenu < 0 ? -IdMenu : IdMenu).rightJustified(3, '0');
    return QStringLiteral("K_") + (IdMenu < 0 ? QStringLiteral("-") : QString()) + digitos;
}

QString TextoRaizMenu(const QString& Descricao) {
    return Descricao.left(LarguraRaiz).leftJustified(LarguraRaiz, QLatin1Char(' '));
}

qint64 IdMenuDaChave(const QString& chave) {
    return static_cast<qint64>(core::ParaDbl(chave.mid(2)));
}

QString ChaveDoNo(const QTreeWidgetItem* no) {
    return no ? no->data(0, PapelChave).toString() : QString();
}

QTreeWidgetItem* NoDoMenu(const QTreeWidget& trwMenu, const QString& chave) {
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(&trwMenu)); *it; ++it)
        if (ChaveDoNo(*it) == chave) return *it;
    return nullptr;
}

void LoadMenu(QTreeWidget& trwMenu, qint16 CodSistema, const QIcon& imagemRaiz) {
    trwMenu.clear();
    std::unique_ptr<Resultset> rs;
    if (!core::AbreRS(rs,
                      QStringLiteral("Select * from Menu Where  CodSistema = ") +
                          QString::number(CodSistema) +
                          QStringLiteral(" And IdMenuPai Is NULL And Status = 'A' Order By Menu ")))
        return;
    // The roots are read first, so that the children's queries do not share the cursor.
    struct Raiz {
        qint32 IdMenu;
        QString Descricao;
    };
    QList<Raiz> raizes;
    for (; !rs->isEof(); rs->moveNext())
        raizes.append({Inteiro(rs->value(QStringLiteral("IdMenu"))),
                       rs->value(QStringLiteral("Descricao")).toString()});
    core::FechaRS(rs);

    for (const Raiz& raiz : raizes) {
        QTreeWidgetItem* no = NovoNo(trwMenu, nullptr, raiz.IdMenu, TextoRaizMenu(raiz.Descricao));
        Negrito(*no, true);
        no->setBackground(0, CorRaiz);
        no->setIcon(0, imagemRaiz);
        CarregaSubMenu(trwMenu, raiz.IdMenu, no);
        no->setExpanded(true);
    }
}

void CarregaSubMenu(QTreeWidget& trwMenu, qint32 IdMenuPai, QTreeWidgetItem* pai) {
    std::unique_ptr<Resultset> rs;
    if (!core::AbreRS(rs, QStringLiteral("SELECT * FROM Menu WHERE IdMenuPai = ") +
                              QString::number(IdMenuPai) +
                              QStringLiteral(" And Status = 'A' Order By Menu ")))
        return;
    struct Filho {
        qint32 IdMenu;
        QString Descricao;
        qint32 CodRotina;
    };
    QList<Filho> filhos;
    for (; !rs->isEof(); rs->moveNext())
        filhos.append({Inteiro(rs->value(QStringLiteral("IdMenu"))),
                       rs->value(QStringLiteral("Descricao")).toString(),
                       Inteiro(rs->value(QStringLiteral("CodRotina")))});
    core::FechaRS(rs);

    for (const Filho& filho : filhos) {
        QTreeWidgetItem* no = NovoNo(trwMenu, pai, filho.IdMenu, filho.Descricao);
        if (TemSubMenu(filho.IdMenu)) {
            Negrito(*no, true);
            CarregaSubMenu(trwMenu, filho.IdMenu, no);
        } else {
            // A leaf without a routine asks for routine 0, which is the system's own level.
            if (core::LeDireitos(filho.CodRotina, 0, 0) < 2) no->setHidden(true);
            Negrito(*no, false);
        }
    }
}

bool TemSubMenu(qint32 IdMenu) {
    std::unique_ptr<Resultset> rs;
    if (!core::AbreSS(rs, QStringLiteral("SELECT ") + QStringLiteral(" TOP 1 IDMenuPai") +
                              QStringLiteral(" FROM Menu WHERE IdMenuPai = ") +
                              QString::number(IdMenu) + QStringLiteral(" And Status = 'A'")))
        return false;
    const bool tem = !rs->isEof();
    core::FechaRS(rs);
    return tem;
}

void MostraErroRotina(const QString& texto1, const QString& texto2, const QString& descricao) {
    core::Msg().Mensagem(QStringLiteral("erro: ") + texto1 + QStringLiteral(", proc: ") + texto2 +
                         QStringLiteral("\r\n") + descricao);
}

// ---- Dispatcher ----

void RegistraFormulario(const QString& nomeFormulario, FabricaFormulario fabrica) {
    if (nomeFormulario.trimmed().isEmpty() || !fabrica.Cria) return;
    Registro()[nomeFormulario.toUpper()] = std::move(fabrica);
}

void RemoveFormulario(const QString& nomeFormulario) { Registro().erase(nomeFormulario.toUpper()); }

bool FormularioRegistrado(const QString& nomeFormulario) {
    return Registro().count(nomeFormulario.toUpper()) > 0;
}

QStringList FormulariosRegistrados() {
    QStringList nomes;
    for (const auto& [nome, fabrica] : Registro()) nomes << nome;
    return nomes;
}

const QList<EntradaDespacho>& ListaDespacho() {
    // Names as the Menu rows hold them, the form each opens, and its Exibir arguments. frmPagto
    // takes its batch kind in its field txtTipLote (its Exibir function puts the argument there),
    // frmPagtoCANCELA as the argument of Exibir; the photo capture opens for member 0.
    static const QList<EntradaDespacho> lista = [] {
        QList<EntradaDespacho> l;
        auto abre = [&l](const char* nome, const char* formulario = nullptr,
                         QVariantList argumentos = {}) {
            const QString n = QString::fromLatin1(nome);
            l.append({n, formulario ? QString::fromLatin1(formulario) : n, std::move(argumentos)});
        };
        auto nada = [&l](const char* nome) { l.append({QString::fromUtf8(nome), {}, {}}); };

        // Bank registry
        abre("frmCadBanco", "frmCADBanco");
        // Menu and counters
        abre("frmContador");
        abre("frmMenu");
        // Members
        abre("frmCadCooperado", "frmCADCooperado");
        abre("frmProdutividade");
        abre("frmCapturafoto", "frmCapturaFoto", {qint32(0)});
        abre("frmCadVeiculo", "frmCADVeiculo");
        abre("frmCadEventoCooperado");
        abre("frmTABEvento");
        // Clients
        abre("frmCadCliente", "frmCADCliente");
        abre("frmPassageiro");
        abre("frmRELEtiquetaFaturamento");
        // Operations
        abre("frmValcher");
        abre("frmFaturamento");
        abre("frmCadOperacaoCartaoPLINVALE", "frmCADOperacaoCartaoPLINVALE");
        abre("frmPontodeVendaPLINVALE");
        abre("frmCaptacaoCartao");
        abre("frmProtocoloCaptacao");
        abre("frmVWCADQRU");
        // Collections and bank slips
        abre("frmCobCliente");
        abre("frmCobClienteCANCELA");
        abre("frmCobCooperado");
        abre("frmCobCooperadoCANCELA");
        abre("frmCobCooperadoEtiqueta");
        abre("frmDOCCobrancaCancela", "frmDOCCobrancaCANCELA");
        abre("frmDOCReceberCANCELA");
        abre("frmGERDOCCobCliente");
        abre("frmGERDOCCobCooperado");
        abre("frmImpBoletocobrancaAvulso", "frmImpBoletoCobrancaAvulso");
        abre("frmImpBoletocobrancaCliente", "frmImpBoletoCobrancaCliente");
        abre("frmImpBoletocobrancaCooperado", "frmImpBoletoCobrancaCooperado");
        abre("frmImpBoletoTaxi");
        abre("frmImpNFCobranca");
        abre("frmRELCobrancaCooperadoPCooperado", "frmRelCobrancaCooperadopCooperado");
        abre("frmRELCobrancaCooperadoPEvento", "frmRelCobrancaCooperadopEvento");
        abre("frmRELCobrancaCooperadoPPeriodo", "frmRelCobrancaCooperadopPeriodo");
        abre("frmSelecaoCobrancaCliente");
        // Collection batches
        abre("frmLoteCobCliente");
        abre("frmLoteCobCooperado");
        // Payment batches, documents, cheques and accounting integration
        abre("frmContabilCartao", "frmContabilCARTAO");
        abre("frmContabilCheque");
        abre("frmContabilFatura", "frmContabilFATURA");
        abre("frmContabilFinanceiro");
        abre("frmContabilTAXA");
        abre("frmContabilTitulo", "frmContabilTITULO");
        abre("frmDOCPagamentoCancela", "frmDOCPagamentoCANCELA");
        abre("frmGERDOCPagto");
        abre("frmImpCheque", "frmImpcheque");
        abre("frmImpChequeDespesa");
        abre("frmImpChequePagtoAvulso");
        abre("frmPagtoPosto", "frmPagto", {QStringLiteral("4")});
        abre("frmPagtoCooperado", "frmPagto", {QStringLiteral("3")});
        abre("frmPagtoCANCELAPosto", "frmPagtoCANCELA", {qint16(4)});
        abre("frmPagtoCANCELACooperado", "frmPagtoCANCELA", {qint16(3)});
        // Member payouts
        abre("frmImpCHequeRepasse", "frmImpChequeRepasse");
        abre("frmRepasse");
        // Member payment batches
        abre("frmLotePagamento", "frmLotePagCooperado");
        // Posts and suppliers
        abre("frmCadFornecedor", "frmCADFornecedor");
        abre("frmCadPosto", "frmCADPosto");
        // Credit operators
        abre("frmCadOperadoraFinanceira");
        // Payment modalities and financial species
        abre("frmTABFinanceiro");
        abre("frmTABPagto");
        // Discount tables
        abre("frmTABDesconto");
        // Payment conditions and event groups
        abre("frmTABCondPag");
        abre("frmTABGrupoEvento");
        // Document numbering and collection kinds
        abre("frmSysNumDocto");
        abre("frmTABTipoCobranca");
        // Financial documents
        abre("frmFinanceiro", "frmCADFinanceiro");
        abre("frmCadFinanceiroReceita", "frmCADFinanceiroReceita");
        abre("frmCadFinanceiroDespesa", "frmCADFinanceiroDespesa");
        abre("frmCADConciliacaoBancaria");
        abre("frmIntegracaoFInanceira", "frmIntegracaoFinanceira");
        abre("frmContasAPagar");
        abre("frmContasAReceber");
        // Listed without action: other forms open most of them.
        for (const char* nome : {"frmAgenda",
                                 "frmCadClienteCentroCusto",
                                 "frmCadClienteFaturamento",
                                 "frmCadCobranca",
                                 "frmCadDependente",
                                 "frmCadEndereco",
                                 "frmCadFinanceiroCheque",
                                 "frmCadFinanceiroImpostos",
                                 "frmCadFinanceiroLancamentosDespesas",
                                 "frmCadFinanceiroLancamentosReceitas",
                                 "frmCadOperacaoBoleto",
                                 "frmCadOperacaoDesconto",
                                 "frmCadVeiculoCooperado",
                                 "frmCaptacaoHistórico",
                                 "frmCenrtoCustoPassageiro",
                                 "frmChequeAssina",
                                 "frmDefineSenha",
                                 "frmEditorTexto",
                                 "frmGERDOCCob",
                                 "frmLocalidade",
                                 "frmRelFichaCooperado",
                                 "frmTabDescOperadora",
                                 "frmTabDescPagto"})
            nada(nome);
        return l;
    }();
    return lista;
}

const EntradaDespacho* ProcuraDespacho(const QString& Objeto) {
    const QString procurado = Objeto.toUpper();
    for (const EntradaDespacho& entrada : ListaDespacho())
        if (entrada.nome.toUpper() == procurado) return &entrada;
    return nullptr;
}

Despachante::Despachante(QWidget& dono) : dono_(dono) {}

QWidget* Despachante::Instancia(const QString& nomeFormulario) const {
    return instancias_.value(nomeFormulario.toUpper()).data();
}

void Despachante::AbreFormularioMenu(double IdMenu) {
    platform::ui::HourglassGuard ampulheta;
    std::unique_ptr<Resultset> rs;
    if (!core::AbreRS(rs, QStringLiteral("Select * from Menu Where IdMenu = ") +
                              QString::number(static_cast<qint64>(IdMenu))))
        return;
    // A row deleted after the tree was built opens nothing.
    if (rs->isEof() || rs->isNull(QStringLiteral("CodRotina")) ||
        rs->isNull(QStringLiteral("Objeto"))) {
        core::FechaRS(rs);
        return;
    }
    const QString objeto = rs->value(QStringLiteral("Objeto")).toString();
    const QString descricao = rs->value(QStringLiteral("Descricao")).toString().trimmed();
    core::FechaRS(rs);
    // An entry of a form this version does not have yet says so, rather than doing nothing.
    const EntradaDespacho* entrada = ProcuraDespacho(objeto);
    if (entrada && !entrada->formulario.isEmpty() && !FormularioRegistrado(entrada->formulario)) {
        platform::ui::setMousePointer(platform::ui::Pointer::Default);
        core::Msg().Mensagem(QStringLiteral("\"%1\" não está disponível nesta versão do sistema.")
                                 .arg(descricao.isEmpty() ? entrada->formulario : descricao),
                             platform::ui::MsgIcon::Information);
        return;
    }
    AbreFormulario(objeto);
}

bool Despachante::AbreFormulario(const QString& Objeto) {
    const EntradaDespacho* entrada = ProcuraDespacho(Objeto);
    if (!entrada || entrada->formulario.isEmpty()) return false;
    return Abre(entrada->formulario, entrada->argumentos);
}

bool Despachante::AbreRegistrado(const QString& nomeFormulario) { return Abre(nomeFormulario, {}); }

bool Despachante::Abre(const QString& nomeFormulario, const QVariantList& argumentos) {
    const QString chave = nomeFormulario.toUpper();
    const auto fabrica = Registro().find(chave);
    if (fabrica == Registro().end()) return false;  // that form is not part of this build yet

    try {
        QPointer<QWidget>& instancia = instancias_[chave];
        if (!instancia) instancia = fabrica->second.Cria(dono_);
        if (!instancia) return false;
        if (fabrica->second.Exibir) fabrica->second.Exibir(*instancia, argumentos);
        return true;
    } catch (const std::exception& e) {
        MostraErroRotina(nomeFormulario, QStringLiteral("AbreFormularioMenu"),
                         QString::fromLocal8Bit(e.what()));
    } catch (...) {
        MostraErroRotina(nomeFormulario, QStringLiteral("AbreFormularioMenu"), QString());
    }
    return false;
}

}  // namespace shell
