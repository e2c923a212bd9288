// The maintenance form's toolbar dispatcher and the steps it runs: navigation, include, copy,
// alter, delete, filter and their confirmation, cancel, listing, printing and order.
#include <QMdiArea>
#include <QRegularExpression>

#include "core/Globals.h"
#include "core/RelatorioChamada.h"
#include "core/clsCaixaMensagem.h"
#include "core/frmCallRelat.h"
#include "core/frmListagem.h"
#include "core/frmOrdem.h"
#include "core/modCampos.h"
#include "core/modChaves.h"
#include "core/modConexao.h"
#include "core/modConversao.h"
#include "core/modLayout.h"
#include "core/modValidacao.h"
#include "forms/pattern/CondicaoFixa.h"
#include "forms/pattern/Filtro.h"
#include "forms/pattern/FormularioPadrao.h"
#include "platform/db/Resultset.h"
#include "platform/db/SqlLiterals.h"
#include "platform/db/TransactionScope.h"
#include "platform/report/SelectionFormula.h"
#include "platform/ui/MousePointer.h"

namespace forms {

namespace ui = platform::ui;
namespace db = platform::db;

namespace {

const QString NaoExisteExcluir = QStringLiteral(
    "Este registro não pode ser excluído porque o mesmo não existe mais no banco de dados ! (");
const QString NaoExisteAlterar = QStringLiteral(
    "Este registro não pode ser alterado porque o mesmo não existe mais no banco de dados ! (");
const QString ChaveTomada =
    QStringLiteral("Já existe um outro registro no banco de dados com esta chave ! (");

}  // namespace

// ---- The dispatcher ----

void FormularioPadrao::cmdBotoes_Click(int Index) {
    QVariantList a{Index};
    if (Antes(Evento::AntescmdBotoesClick, a)) return;
    Index = a[0].toInt();

    const bool pagina = Index == BotaoPaginaAnterior || Index == BotaoProximaPagina;
    if (Index == BotaoPrimeiro || Index == BotaoAnterior || Index == BotaoProximo ||
        Index == BotaoUltimo || (pagina && def_.Grade())) {
        // A grid too low for one data row neither pages nor enters a state.
        if (def_.Grade() && CalculaLinhasNaGrade() < 1) return;
        Navega(Index);
        a[0] = Index;
        Pos(Evento::PoscmdBotoesClick, a);
        return;
    }
    if (Index >= BotaoIncluir && Index <= BotaoImprimir) {
        const qint32 minimo = Index <= BotaoExcluir ? AcessoParcial : AcessoParaLeitura;
        if (!TemDireito(DireitosBotoes_[size_t(Index)][1], minimo)) return;
    }
    if (Index >= BotaoIncluir && Index <= BotaoFiltrar) {
        if (def_.Grade() && CalculaLinhasNaGrade() < 1) return;
        if (Index == BotaoFiltrar) Rotina_ = Filtra;
        ++geracaoEstado_;
        // The children work on the current row, which is about to change or go.
        EscondeFilhos();
        MostraConfirma(true);
    }
    switch (Index) {
        case BotaoIncluir:
            Incluir();
            break;
        case BotaoCopiar:
            Copiar();
            break;
        case BotaoAlterar:
            Alterar();
            break;
        case BotaoFiltrar:
            Filtrar();
            break;
        case BotaoExcluir:
            AbreExclusao();
            return;
        case BotaoConfirmar:
            switch (Rotina_) {
                case Exclui:
                    ConfirmaExclusao();
                    break;
                case Inclui:
                case Copia:
                case Altera:
                    ConfirmaGravacao();
                    break;
                case Filtra:
                    ConfirmaFiltro();
                    break;
                default:
                    FechaConfirmacao();
                    break;
            }
            return;
        case BotaoCancelar:
            Cancela();
            return;
        case BotaoListar:
            Listar();
            break;
        case BotaoImprimir:
            Imprime();
            break;
        case BotaoLimpar:
            Limpar();
            break;
        case BotaoOrdem:
            Ordena();
            break;
        case BotaoSair:
            if (def_.GuardaGeometria) core::GravaFormulario(*this);
            Esconder();
            break;
        default:
            break;
    }
    a[0] = Index;
    Pos(Evento::PoscmdBotoesClick, a);
}

void FormularioPadrao::ProbaLinha(int& ultimoErro) {
    if (!rsPrincipal) return;
    if (!rsPrincipal->move(0)) ultimoErro = UltimoErro();
    if (def_.ColunasLinha.isEmpty() || rsPrincipal->updatable()) {
        if (!rsPrincipal->edit()) ultimoErro = UltimoErro();
        return;
    }
    // Rows read from a view: the row is looked for again by the columns that name it.
    if (rsPrincipal->isBof() || rsPrincipal->isEof()) return;
    QVariantList valores;
    for (const QString& c : def_.ColunasLinha) valores << rsPrincipal->value(c);
    const Comando c = sql_.ContaLinha(valores);
    std::unique_ptr<db::Resultset> rs;
    if (!core::AbreSS(rs, c.Sql, c.Parametros)) return;
    if (rs->isEof() || core::ParaDbl(rs->value(0)) == 0) ultimoErro = db::kErrRowChanged;
}

void FormularioPadrao::Navega(int Index) {
    if (def_.Grade()) {
        // Paging moves by bookmarks and single rows; a row gone meanwhile is found when it is
        // chosen or edited, not here.
        switch (Index) {
            case BotaoPrimeiro:
                if (rsPrincipal) rsPrincipal->moveFirst();
                CarregaGrade(TodaGrade);
                break;
            case BotaoPaginaAnterior:
                CarregaGrade(PagAnterior);
                break;
            case BotaoAnterior:
                CarregaGrade(LinhaAnterior);
                break;
            case BotaoProximo:
                CarregaGrade(LinhaFrente);
                break;
            case BotaoProximaPagina:
                CarregaGrade(PagFrente);
                break;
            case BotaoUltimo:
                if (rsPrincipal) rsPrincipal->moveLast();
                CarregaGrade(PagAntPosicaoAtualComCampos);
                break;
            default:
                break;
        }
        core::objCon().clearErrors();
        return;
    }
    if (!rsPrincipal) {
        LerTela();
        return;
    }
    core::objCon().clearErrors();
    int ultimo = 0;
    auto tenta = [&](bool ok) {
        if (!ok) ultimo = UltimoErro();
    };
    db::Resultset& rs = *rsPrincipal;
    switch (Index) {
        case BotaoPrimeiro:
            tenta(rs.moveFirst());
            break;
        case BotaoAnterior:
            tenta(rs.movePrevious());
            if (rs.isBof()) tenta(rs.moveNext());
            break;
        case BotaoProximo:
            tenta(rs.moveNext());
            if (rs.isEof()) tenta(rs.movePrevious());
            break;
        case BotaoUltimo:
            tenta(rs.moveLast());
            break;
        default:
            break;
    }
    ProbaLinha(ultimo);
    if (ultimo == db::kErrRowChanged) {
        core::objCon().clearErrors();
        ui::setMousePointer(ui::Pointer::Hourglass);
        rs.requery();
        LerTela();
        if (meufrmListagem_ && meufrmListagem_->isVisible()) cmdBotoes_Click(BotaoListar);
        return;
    }
    rs.cancelUpdate();
    core::objCon().clearErrors();
    LerTela();
}

QString FormularioPadrao::ParteMensagem(int campo) {
    const Campo& c = def_.Campos[campo];
    const QString valor = TiraFormato(campo);
    // A text is quoted, so that blanks at its ends show.
    return c.Rotulo + QStringLiteral(" = ") +
           (Numerica(c.familia) ? valor : QLatin1Char('\'') + valor + QLatin1Char('\''));
}

QString FormularioPadrao::TextoChaveMensagem() {
    QStringList partes;
    for (int f : def_.CamposChave) partes << ParteMensagem(f);
    return partes.join(QStringLiteral(", ")) + QLatin1Char(')');
}

QString FormularioPadrao::TextoLinhaMensagem() {
    QStringList partes;
    for (int f : def_.CamposChave) partes << ParteMensagem(f);
    for (int f = 0; f < def_.Campos.size(); ++f)
        if (def_.Campos[f].NaMensagemLinha && !def_.CamposChave.contains(f))
            partes << ParteMensagem(f);
    return partes.join(QStringLiteral(", ")) + QLatin1Char(')');
}

void FormularioPadrao::AbreExclusao() {
    setCaption(def_.NomeForm + QStringLiteral(" (Excluir)"));
    Rotina_ = Exclui;
    EscondeListagem();
    if (flxGrade_) flxGrade_->setEnabled(false);
    // Nothing to delete (in the grid: no row marked): back to browsing.
    if (Vazio() || (def_.Grade() && PonteiroLinha_ < 1)) {
        cmdBotoes_Click(BotaoCancelar);
        return;
    }
    if (!ConfereLinha(NaoExisteExcluir)) return;
    AcinzentaGrade(true);
}

bool FormularioPadrao::ConfereLinha(const QString& mensagem) {
    core::objCon().clearErrors();
    int ultimo = 0;
    ProbaLinha(ultimo);
    if (ultimo == db::kErrRowChanged) {
        core::objCon().clearErrors();
        Aviso(mensagem + TextoLinhaMensagem());
        cmdBotoes_Click(BotaoCancelar);
        return false;
    }
    rsPrincipal->cancelUpdate();
    core::objCon().clearErrors();
    return true;
}

void FormularioPadrao::TravaTela() {
    for (auto [i, c] : txtCampos_.items()) c->setEnabled(false);
    for (auto [i, c] : txtCampos2_.items()) c->setVisible(false);
    for (auto [i, c] : cmbTabelas_.items()) c->setEnabled(false);
    HabilitaFoto(false);
}

void FormularioPadrao::Cancela() {
    ui::setMousePointer(ui::Pointer::Hourglass);
    TravaTela();
    EscondeIndicadores();
    timerBusca_.stop();
    core::objCon().clearErrors();
    const int anterior = Rotina_;
    int ultimo = 0;
    int acao = TodaGrade;
    if (rsPrincipal) {
        if (UltModificado_ != db::kNoBookmark && (Rotina_ == Inclui || Rotina_ == Copia)) {
            if (!rsPrincipal->setBookmark(UltModificado_)) ultimo = UltimoErro();
        } else if (def_.Grade() && (Rotina_ == Altera || Rotina_ == Filtra) && PonteiroLinha_ > 0 &&
                   PonteiroLinha_ - def_.LinhasFixas < Marcadores_.size()) {
            if (!rsPrincipal->setBookmark(Marcadores_[PonteiroLinha_ - def_.LinhasFixas]))
                ultimo = UltimoErro();
        }
        if (hscBarra_) hscBarra_->setValue(0);
        if (rsPrincipal->editMode() != db::EditMode::None) rsPrincipal->cancelUpdate();
        if (!Vazio()) ProbaLinha(ultimo);
        if (ultimo == db::kErrRowChanged) {
            // The row is gone: the rows are read again, and the page from the first.
            core::objCon().clearErrors();
            rsPrincipal->requery();
        } else {
            rsPrincipal->cancelUpdate();
            if (!Marcadores_.isEmpty() && anterior != Paginacao) acao = ReLePagComCampos;
        }
    }
    UltModificado_ = db::kNoBookmark;
    valoresRepetidos_.clear();
    core::objCon().clearErrors();
    Rotina_ = Paginacao;
    ++geracaoEstado_;
    LerTela(acao);
    ui::setMousePointer(ui::Pointer::Default);
    setCaption(def_.NomeForm + (FiltroAtivo ? QStringLiteral(" (Filtro Ativado)") : QString()));
    if (flxGrade_) DevolveFocoGrade();
    MostraBotoesFixos();
}

void FormularioPadrao::FechaConfirmacao(int acaoGrade) {
    TravaTela();
    EscondeIndicadores();
    if (Rotina_ != Filtra)
        setCaption(def_.NomeForm + (FiltroAtivo ? QStringLiteral(" (Filtro Ativado)") : QString()));
    if (hscBarra_) hscBarra_->setValue(0);
    int acao = acaoGrade;
    if (acao < 0) {
        const bool linhas = !Marcadores_.isEmpty();
        if (linhas &&
            (Rotina_ == Altera || (Rotina_ == Exclui && PonteiroLinha_ > def_.LinhasFixas)))
            acao = ReLePagComCampos;
        else if (linhas && (Rotina_ == Inclui || Rotina_ == Copia))
            acao = ReLePagSemCampos;
        else
            acao = TodaGrade;
    }
    Rotina_ = Paginacao;
    ++geracaoEstado_;
    LerTela(acao);
    if (flxGrade_) DevolveFocoGrade();
    MostraBotoesFixos();
    ui::setMousePointer(ui::Pointer::Default);
}

void FormularioPadrao::TratadorErro() {
    ui::setMousePointer(ui::Pointer::Default);
    Aviso(core::PegaErro());
    ui::setMousePointer(ui::Pointer::Hourglass);
    if (rsPrincipal && rsPrincipal->editMode() != db::EditMode::None) rsPrincipal->cancelUpdate();
    core::objCon().clearErrors();
    for (auto [i, c] : txtCampos_.items()) {
        if (c->isEnabled() && c->isVisible()) {
            c->setFocus();
            break;
        }
    }
    ui::setMousePointer(ui::Pointer::Default);
}

// ---- Confirming delete, include, copy and alter ----

void FormularioPadrao::ConfirmaExclusao() {
    if (Vazio()) {
        cmdBotoes_Click(BotaoCancelar);
        return;
    }
    if (!ConfereLinha(NaoExisteExcluir)) return;
    db::Resultset& rs = *rsPrincipal;
    ui::setMousePointer(ui::Pointer::Hourglass);
    if (!ExcluiLinha()) {
        TratadorErro();
        return;
    }
    // In the grid a row further down the page is followed by the page read again from its
    // first row; only the first row of the page moves the result set on.
    const bool anda = !def_.Grade() || PonteiroLinha_ - def_.LinhasFixas + 1 == 1;
    for (qint64 voltas = anda ? rs.rowCount() + 1 : -1; voltas >= 0; --voltas) {
        core::objCon().clearErrors();
        rs.moveNext();
        if (rs.isEof()) {
            if (!rs.moveLast()) rs.moveFirst();
            // The last rows may be gone too (this one, or others meanwhile): back to one that
            // still exists.
            while (!rs.isBof() && !rs.isEof()) {
                int erro = 0;
                ProbaLinha(erro);
                if (erro != db::kErrRowChanged && !rs.rowDeleted()) {
                    rs.cancelUpdate();
                    break;
                }
                core::objCon().clearErrors();
                rs.movePrevious();
            }
            break;
        }
        int erro = 0;
        ProbaLinha(erro);
        if (erro == db::kErrRowChanged) continue;
        rs.cancelUpdate();
        break;
    }
    // No row left to stand on: read the rows again, so an empty table shows as empty (and
    // the bookmarks of the page are gone with the old rows).
    int acao = -1;
    if (rs.isBof() || rs.isEof()) {
        rs.requery();
        acao = TodaGrade;
    }
    core::objCon().clearErrors();
    ui::setMousePointer(ui::Pointer::Default);
    FechaConfirmacao(acao);
}

bool FormularioPadrao::VerificaCampo(int campo) {
    const Campo& c = def_.Campos[campo];
    ui::TextBox& caixa = *txtCampos_.at(campo);
    const QList<int> consultas = def_.ConsultasDoCampo(campo);
    QWidget* lista = consultas.isEmpty() ? nullptr : cmbTabelas_.at(consultas.first());
    // The engine fills the audit columns: an old row stored without them can still be altered.
    if (c.auditoria != Auditoria::Nenhuma) return true;
    // A field its conditions close is neither required nor range- or list-checked; a value it
    // holds must still have its family's form.
    const bool fechado = !c.Condicoes.isEmpty() && !CondicoesAtendidas(campo);
    const QString conteudo = TiraFormato(campo);
    if (c.Obrigatorio && !fechado && !core::Preenchido(caixa, conteudo, c.Rotulo, lista))
        return false;
    if ((fechado || !c.VerificaVazio) && conteudo.trimmed().isEmpty()) return true;
    if (!conteudo.trimmed().isEmpty()) {
        switch (c.familia) {
            case Familia::Data:
                if (!core::DataTeste(caixa, c.Rotulo, lista)) return false;
                break;
            case Familia::CGC:
                if (!core::CGCTeste(caixa, conteudo, c.Rotulo, lista)) return false;
                break;
            case Familia::CPF:
                if (!core::CPFTeste(caixa, conteudo, c.Rotulo, lista)) return false;
                break;
            case Familia::CEP:
                if (!core::CEPTeste(caixa, conteudo, c.Rotulo, lista)) return false;
                break;
            default:
                break;
        }
    }
    if (fechado) return true;
    if (c.Faixa && !core::NumeroMinMax(caixa, c.Rotulo, c.Faixa->first, c.Faixa->second, lista))
        return false;
    if (c.ListaVerificada >= 0) {
        QWidget* foco = cmbTabelas_.at(c.ListaVerificada);
        if (!core::PesqLista(caixa, colTabelas_[size_t(c.ListaVerificada)], conteudo, c.Rotulo,
                             foco))
            return false;
    }
    return true;
}

QVariant FormularioPadrao::ValorGravado(int campo) {
    const Campo& c = def_.Campos[campo];
    const QString texto = txtCampos_.at(campo)->text();
    switch (c.familia) {
        case Familia::Inteiro:
        case Familia::Numero:
            // An empty number stays Null; a number the operator typed, 0 included, is kept.
            if (digitou_[size_t(campo)] ? !texto.contains(QRegularExpression(QStringLiteral("\\d")))
                                        : numeroVazio_[size_t(campo)])
                return QVariant();
            if (def_.ZeroNulo && core::ParaDbl(texto) == 0) return QVariant();
            return c.familia == Familia::Inteiro ? QVariant(qint64(core::ParaDbl(texto)))
                                                 : QVariant(core::ParaDbl(texto));
        case Familia::Data: {
            if (texto.trimmed().isEmpty()) return QVariant();
            const QVariant data = core::ParaData(texto);
            return data.isValid() ? data : QVariant();
        }
        default:
            return texto.isEmpty() ? QVariant() : QVariant(texto);
    }
}

bool FormularioPadrao::CampoGravado(int campo) {
    if (!def_.Campos[campo].Gravar) return false;
    if (Rotina_ == Inclui || Rotina_ == Copia) return true;
    return txtCampos_.at(campo)->dataChanged();
}

bool FormularioPadrao::ChaveExiste(bool& falhou) {
    falhou = false;
    QVariantList chave;
    for (int f : def_.CamposChavePrimaria) {
        const QString valor = TiraFormato(f);
        chave << (Numerica(def_.Campos[f].familia) ? QVariant(qint64(core::ParaDbl(valor)))
                                                   : QVariant(valor));
    }
    const Comando c = sql_.ContaChave(chave);
    if (!core::AbreSS(rsTemporario, c.Sql, c.Parametros)) {
        falhou = true;
        return false;
    }
    const bool existe = !rsTemporario->isEof() && core::ParaDbl(rsTemporario->value("Num")) > 0;
    core::FechaRS(rsTemporario);
    return existe;
}

bool FormularioPadrao::ChaveAlterada() {
    if (!rsPrincipal || Vazio()) return false;
    for (int f : def_.CamposChave) {
        const Campo& c = def_.Campos[f];
        const QVariant guardado = rsPrincipal->value(c.Coluna);
        if (Numerica(c.familia)) {
            if (core::ParaDbl(TiraFormato(f)) != core::ParaDbl(guardado)) return true;
        } else if (TiraFormato(f) != core::ParaStr(guardado)) {
            return true;
        }
    }
    return false;
}

bool FormularioPadrao::ExcluiLinha() {
    db::Resultset& rs = *rsPrincipal;
    if (def_.Dependentes.isEmpty()) return rs.deleteRow();
    // The row's key as stored, not as the fields show it.
    QVariantList chave;
    for (int f : def_.CamposChave) chave << rs.value(def_.Campos[f].Coluna);
    db::Connection& con = core::objCon();
    // Nothing of a delete that fails stays done, the rows that belong to it included.
    db::TransactionScope transacao(con);
    if (!transacao.active()) return false;
    bool ok = true;
    for (const Comando& c : sql_.ExcluiDependentes(chave)) {
        ok = con.execute(c.Sql, c.Parametros);
        if (!ok) break;
    }
    ok = ok && rs.deleteRow() && transacao.commit();
    return ok;
}

bool FormularioPadrao::OutraLinhaCom(int campo, const QVariant& valor,
                                     std::optional<QString>& outro) {
    outro.reset();
    // The row being altered holds its own value.
    std::optional<QVariantList> atual;
    if (Rotina_ == Altera && !Vazio() && !def_.CamposChave.isEmpty()) {
        atual.emplace();
        for (int f : def_.CamposChave) *atual << rsPrincipal->value(def_.Campos[f].Coluna);
    }
    const Comando consulta = sql_.OutroComValor(campo, valor, atual);
    if (!core::AbreSS(rsTemporario, consulta.Sql, consulta.Parametros)) {
        ui::setMousePointer(ui::Pointer::Default);
        return false;
    }
    if (!rsTemporario->isEof()) outro = core::ParaStr(rsTemporario->value(0));
    core::FechaRS(rsTemporario);
    return true;
}

bool FormularioPadrao::VerificaUnicos() {
    for (int i = 0; i < def_.Campos.size(); ++i) {
        const Campo& c = def_.Campos[i];
        if (!c.Unico) continue;
        // The value as it would be written.
        const QVariant valor = ValorGravado(i);
        if (valor.isNull() || core::ParaStr(valor).isEmpty()) continue;
        std::optional<QString> outro;
        if (!OutraLinhaCom(i, valor, outro)) return false;
        if (outro) {
            MensagemUnico(i, *outro);
            return false;
        }
    }
    return true;
}

int FormularioPadrao::CampoUnicoDoErro() const {
    for (const db::DbError& e : core::objCon().errors())
        for (int i = 0; e.duplicateKey && i < def_.Campos.size(); ++i)
            if (def_.Campos[i].Unico &&
                e.duplicateColumns.contains(def_.Tabela + QLatin1Char('.') + def_.Campos[i].Coluna,
                                            Qt::CaseInsensitive))
                return i;
    return -1;
}

void FormularioPadrao::MensagemUnico(int campo, const QString& valor) {
    const Campo& c = def_.Campos[campo];
    Aviso(QStringLiteral("Já existe um outro registro no banco de dados com o mesmo conteúdo "
                         "no campo ") +
          c.Rotulo + QStringLiteral(" ! (") + c.Rotulo + QStringLiteral(" = '") + valor +
          QStringLiteral("')"));
    if (QWidget* alvo = AlvoFoco(campo); alvo && alvo->isEnabled() && alvo->isVisible())
        alvo->setFocus();
}

bool FormularioPadrao::ErroChaveDuplicada() const {
    for (const db::DbError& e : core::objCon().errors())
        if (e.duplicateKey) return true;
    return false;
}

void FormularioPadrao::ConfirmaGravacao() {
    for (int i = 0; i < def_.Campos.size(); ++i)
        if (!VerificaCampo(i)) return;
    if (!Consiste()) return;

    const bool incluindo = Rotina_ == Inclui || Rotina_ == Copia;
    int retomada = -1;  // the key field taken again, to be told after the save
    if (!def_.CamposChavePrimaria.isEmpty() && (incluindo || ChaveAlterada())) {
        bool falhou = false;
        bool existe = ChaveExiste(falhou);
        // A key proposed as the highest + 1 is taken again when another workstation took it.
        if (existe && !falhou && incluindo && def_.estrategia == EstrategiaChave::MaiorMaisUm) {
            // Not read (the error shown): the include stays open with what was typed.
            if (!PropoeChave()) {
                ui::setMousePointer(ui::Pointer::Default);
                return;
            }
            // The new key is held to the field's bounds like a typed one: past the last key
            // the table allows it is refused here, not by the database.
            for (int f : def_.CamposChavePrimaria) {
                if (def_.CamposLigacao.contains(f)) continue;
                if (!VerificaCampo(f)) return;
                if (retomada < 0) retomada = f;
            }
            existe = ChaveExiste(falhou);
        }
        // A check that could not run leaves the form as it is, with what was typed.
        if (falhou) {
            ui::setMousePointer(ui::Pointer::Default);
            return;
        }
        if (existe) {
            Aviso(ChaveTomada + TextoChaveMensagem());
            return;
        }
    }
    if (!PerguntaDuplicados()) return;
    if (!VerificaUnicos()) return;
    if (Rotina_ == Altera) {
        if (Vazio()) {
            Aviso(NaoExisteAlterar + TextoLinhaMensagem());
            cmdBotoes_Click(BotaoCancelar);
            return;
        }
        if (!ConfereLinha(NaoExisteAlterar)) return;
    }
    if (!rsPrincipal) {
        cmdBotoes_Click(BotaoCancelar);
        return;
    }

    db::Resultset& rs = *rsPrincipal;
    core::objCon().clearErrors();
    ui::setMousePointer(ui::Pointer::Hourglass);
    bool ok = incluindo ? rs.addNew() : (rs.move(0) && rs.edit());
    for (int i = 0; ok && i < def_.Campos.size(); ++i)
        if (CampoGravado(i)) ok = rs.setValue(def_.Campos[i].Coluna, ValorGravado(i));
    ok = ok && GravaAuditoria(rs) && rs.update();
    if (!ok) {
        // The checks and the write are separate steps: the database has the last word.
        if (const int unico = CampoUnicoDoErro(); unico >= 0) {
            const QString valor = TiraFormato(unico);
            if (rs.editMode() != db::EditMode::None) rs.cancelUpdate();
            core::objCon().clearErrors();
            ui::setMousePointer(ui::Pointer::Default);
            MensagemUnico(unico, valor);
            return;
        }
        if (ErroChaveDuplicada()) {
            if (rs.editMode() != db::EditMode::None) rs.cancelUpdate();
            core::objCon().clearErrors();
            ui::setMousePointer(ui::Pointer::Default);
            Aviso(ChaveTomada + TextoChaveMensagem());
            return;
        }
        TratadorErro();
        return;
    }
    rs.setBookmark(rs.lastModified());
    if (incluindo) UltModificado_ = rs.lastModified();
    if (retomada >= 0 && def_.AvisaChaveRetomada) {
        ui::setMousePointer(ui::Pointer::Default);
        core::Msg().Mensagem(QStringLiteral("O conteúdo campo ") + def_.Campos[retomada].Rotulo +
                                 QStringLiteral(" foi alterado para: ") + TiraFormato(retomada),
                             64);  // information
    }
    // An include that repeats itself starts the next one from the values just saved.
    const bool repete = Rotina_ == Inclui && def_.repeteInclusao != InclusaoRepetida::Nao;
    valoresRepetidos_.clear();
    if (repete && def_.repeteInclusao == InclusaoRepetida::MantemValores)
        for (int i = 0; i < def_.Campos.size(); ++i) valoresRepetidos_ << TiraFormato(i);
    if (def_.Grade() && incluindo) {
        // The page ends at the new row, which is current with its values in the fields: read
        // from the page's old first row it could fall off a full page, and the fields would
        // describe a row the marker does not point at.
        PonteiroLinha_ = qMax(PonteiroLinha_, def_.LinhasFixas);
        FechaConfirmacao(PagAntPosicaoAtualComCampos);
    } else {
        FechaConfirmacao();
    }
    if (!repete) return;
    // The next include, as its button runs it (rights, room, notifications); refused, the form
    // stays browsing on the row just saved, and the values wait for the next include until a
    // Cancel ends the run.
    cmdBotoes_Click(BotaoIncluir);
}

// ---- Filter, list, print, order ----

void FormularioPadrao::ConfirmaFiltro() {
    if (!ConfereDatasFiltro()) return;
    ui::setMousePointer(ui::Pointer::Hourglass);
    FiltroAtivo = false;
    OrdemEscolhida_ = QLatin1Char(' ') + OrdemEscolhidaTemp_.trimmed();
    OrdemEscCrystal_ = OrdemEscCrystalTemp_;
    const QString query = CriaQuery();
    if (!AbrePrincipal(query)) {
        Esconder();
        ui::setMousePointer(ui::Pointer::Default);
        return;
    }
    setCaption(LegendaFiltro());
    if (!Vazio()) rsPrincipal->moveFirst();
    FechaConfirmacao();
}

QString FormularioPadrao::LegendaFiltro() const {
    const QString palavra =
        FiltroAtivo ? QStringLiteral("Filtro Ativado - ") : QStringLiteral("Filtro Desligado - ");
    if (Vazio())
        return def_.NomeForm + QStringLiteral(" (") + palavra +
               QStringLiteral("Nenhum registro foi selecionado) ");
    const qint64 n = rsPrincipal->rowCount();
    return def_.NomeForm + QStringLiteral(" (") + palavra + QString::number(n) +
           (n < 2 ? QStringLiteral(" registro selecionado)")
                  : QStringLiteral(" registros selecionados)"));
}

QString FormularioPadrao::CriaQuery() {
    if (Antes(Evento::AntesCriaQuery)) return {};
    ui::setMousePointer(ui::Pointer::Hourglass);
    FiltroAtivo = false;
    QueryDoCrystal_.clear();
    MontadorFiltro filtro(def_.TabelaRelatorio());
    for (int i = 0; i < def_.Campos.size(); ++i) {
        const Campo& c = def_.Campos[i];
        auto& salvo = Filtros_[size_t(i)];
        salvo = {};
        // The link to the caller is in the query already.
        if (def_.CamposLigacao.contains(i)) {
            salvo[0] =
                formChamador_
                    ? formChamador_->PegaChave(def_.CamposLigacao.indexOf(i)).value_or(QString())
                    : QString();
            continue;
        }
        if (!c.Filtravel) continue;
        const TipoFiltro tipo = c.familia == Familia::Inteiro  ? TipoFiltro::Inteiro
                                : c.familia == Familia::Numero ? TipoFiltro::Numero
                                : c.familia == Familia::Data   ? TipoFiltro::Data
                                                               : TipoFiltro::Texto;
        const bool numero = tipo == TipoFiltro::Inteiro || tipo == TipoFiltro::Numero;
        auto caixa = [&](bool segunda, LadoFiltro lado) {
            const QString teste = segunda ? TiraFormato2(i, tipo != TipoFiltro::Texto)
                                          : TiraFormato(i, tipo != TipoFiltro::Texto);
            if (teste.trimmed().isEmpty()) return;
            FiltroAtivo = true;
            salvo[segunda ? 1 : 0] = teste;
            QString valor = teste;
            if (teste != QStringLiteral("-") && numero)
                valor = segunda ? TiraFormato2(i) : TiraFormato(i);
            filtro.Adiciona(c.Coluna, tipo, lado, valor);
        };
        caixa(false, c.Intervalo ? LadoFiltro::Inicial : LadoFiltro::Unico);
        if (c.Intervalo && txtCampos2_.at(i)) caixa(true, LadoFiltro::Final);
    }
    // The printed rows are the caller's too: its link leads the formula.
    const QString ligacao = FormulaLigacao();
    if (filtro.Ativo())
        QueryDoCrystal_ = ligacao.isEmpty() ? filtro.Formula()
                                            : ligacao + QStringLiteral(" And ") + filtro.Formula();
    else
        QueryDoCrystal_ = ligacao;
    // The rows of a child are those of its caller's row: a selection in itself.
    if (def_.LigacaoFiltra && !def_.CamposLigacao.isEmpty()) FiltroAtivo = true;
    const QString query = sql_.Principal(
        CondicaoLigacao(), filtro.Ativo() ? filtro.Condicao() : QString(), OrdemEscolhida_);
    Pos(Evento::PosCriaQuery);
    return query;
}

core::ListaCampos FormularioPadrao::ColunasListagem() const {
    core::ListaCampos lista;
    for (int i = 0; i < def_.Campos.size(); ++i) {
        const Campo& c = def_.Campos[i];
        if (!c.Listado) continue;
        core::CampoLista l;
        l.Coluna = c.Coluna;
        l.Descricao =
            c.DescricaoLista.isEmpty() ? QStringLiteral("||") + c.Rotulo : c.DescricaoLista;
        if (!c.FormatoLista.isEmpty())
            l.Formato = c.FormatoLista;
        else if (c.SomenteConsulta)
            l.Formato = QStringLiteral("\\");
        else if (Numerica(c.familia))
            l.Formato = QLatin1Char('>') + c.MascaraExibicao;
        else
            l.Formato = QStringLiteral("<");
        l.PrimeiroCombo = qint16(c.PrimeiroCombo);
        l.SegundoCombo = qint16(c.SegundoCombo);
        l.Direito = DireitosCampos_[size_t(i)][1];
        lista << l;
    }
    return lista;
}

void FormularioPadrao::Listar() {
    if (Antes(Evento::AntesListar)) return;
    if (!meufrmListagem_) meufrmListagem_ = new core::frmListagem(area_);
    meufrmListagem_->CriaLista(caption(), *this, rsPrincipal.get(), ColunasListagem());
    meufrmListagem_->setFormState(Normal);
    meufrmListagem_->showForm();
    meufrmListagem_->setFocus();
    Pos(Evento::PosListar);
}

void FormularioPadrao::Imprime() {
    // A chooser first, when the form offers one: its report, another print for the row, or
    // nothing.
    int opcao = 1;
    if (!def_.EscolhaImpressao.isEmpty())
        if (const Escolha escolha = EscolhaRegistrada(def_.EscolhaImpressao))
            opcao = escolha(*this);
    if (opcao >= 2 && opcao - 2 < def_.FilhosImpressao.size()) {
        const QString& nome = def_.FilhosImpressao[opcao - 2];
        auto& filho = filhosImpressao_[nome];
        if (!filho) filho = FilhoRegistrado(nome)(*this);
        if (filho) filho->Exibir(*this);
        return;
    }
    if (opcao != 1) return;
    auto aspas = [](const QString& t) { return QLatin1Char('"') + t + QLatin1Char('"'); };
    core::ListaRelatorio formulas{
        {QStringLiteral("EMPRESA"), aspas(core::gEmpresa)},
        {QStringLiteral("SISTEMA"), aspas(core::gTitulo)},
        {QStringLiteral("FILTRO"), MontadorFiltro::TextoFiltro(QueryDoCrystal_)},
        {QStringLiteral("NOMERELATORIO"), aspas(def_.NomeForm)},
    };
    for (const auto& [nome, valor] : def_.FormulasExtras)
        formulas.push_back({nome, aspas(valor())});
    formulas.push_back({QString(), QString()});
    if (!relatorio_) relatorio_ = new core::frmCallRelat(area_);
    relatorio_->Exibir(def_.NomeRPT + QStringLiteral(".RPT"), SelecaoRelatorio(), false,
                       core::ListaDeTabela(OrdemEscCrystal_), formulas);
}

void FormularioPadrao::Ordena() {
    core::frmOrdem& ordem = core::frmOrdem::Compartilhado();
    ordem.Exibir(def_.EspecificacaoOrdem(), OrdemEscolhidaTemp_, def_.TabelaRelatorio());
    OrdemEscolhidaTemp_ = ordem.TextoOrdem();
    OrdemEscCrystalTemp_ = ordem.TextoCrystal();
}

// ---- Entering the edit states ----

QWidget* FormularioPadrao::AlvoFoco(int campo) const {
    const Campo& c = def_.Campos[campo];
    if (campo == def_.Foto.Campo) return nullptr;  // reached through its buttons
    if (c.SomenteConsulta) {
        const QList<int> consultas = def_.ConsultasDoCampo(campo);
        return consultas.isEmpty() ? nullptr : cmbTabelas_.at(consultas.first());
    }
    return txtCampos_.at(campo);
}

bool FormularioPadrao::AbreNaEdicao(int campo, bool alterando) const {
    const Campo& c = def_.Campos[campo];
    if (def_.CamposLigacao.contains(campo) || c.SomenteFiltro) return false;
    if (c.auditoria != Auditoria::Nenhuma) return false;
    if (alterando && def_.CamposChave.contains(campo) && !def_.ChaveAlteravel) return false;
    const unsigned operacao = alterando          ? AbreAlteracao
                              : Rotina_ == Copia ? AbreCopia
                                                 : AbreInclusao;
    if (!(c.AbreEm & operacao)) return false;
    if (!c.Condicoes.isEmpty() && !CondicoesAtendidas(campo)) return false;
    return DireitosCampos_[size_t(campo)][1] > AcessoParaLeitura;
}

void FormularioPadrao::AplicaFocoInicial(qint32 limite, bool somenteVisivel,
                                         const std::function<bool(int)>& qualifica) {
    for (int i = 0; i < def_.Campos.size(); ++i) {
        if (qualifica && !qualifica(i)) continue;
        if (DireitosCampos_[size_t(i)][1] <= limite) continue;
        QWidget* alvo = AlvoFoco(i);
        if (!alvo) continue;
        if (somenteVisivel && !alvo->isVisible()) return;
        alvo->setFocus();
        return;
    }
}

void FormularioPadrao::HabilitaCampo(int campo, bool habilitar, bool comIntervalo) {
    const Campo& c = def_.Campos[campo];
    if (!c.SomenteConsulta) txtCampos_.at(campo)->setEnabled(habilitar);
    for (int k : def_.ConsultasDoCampo(campo)) cmbTabelas_.at(k)->setEnabled(habilitar);
    if (auto* faixa = txtCampos2_.at(campo)) {
        faixa->setVisible(habilitar && comIntervalo);
        faixa->setEnabled(habilitar && comIntervalo);
    }
    if (campo == def_.Foto.Campo) HabilitaFoto(habilitar);
}

bool FormularioPadrao::PropoeChave() {
    // A child's rows belong to the caller's row: its key fields take the caller's keys.
    TomaChavesDoChamador();
    int chave = -1;
    for (int f : def_.CamposChavePrimaria)
        if (!def_.CamposLigacao.contains(f)) {
            chave = f;
            break;
        }
    if (chave < 0) return true;
    switch (def_.estrategia) {
        case EstrategiaChave::Servidor:
            DefineTexto(chave, QString::number(core::PegaNovoId(def_.Contador, 1)));
            break;
        case EstrategiaChave::MaiorMaisUm: {
            // A failed read proposes nothing: 1 would pass for the first key of an empty table.
            if (!core::AbreSS(rsTemporario, sql_.MaiorMaisUm(chave, CondicaoLigacao())))
                return false;
            const QString texto =
                rsTemporario->isEof() ? QString() : core::ParaStr(rsTemporario->value("Num"));
            core::FechaRS(rsTemporario);
            DefineTexto(chave, texto);
            if (core::ParaDbl(TiraFormato(chave)) == 0) DefineTexto(chave, QStringLiteral("1"));
            break;
        }
        case EstrategiaChave::ChavePai:
            break;
        case EstrategiaChave::Digitada:
            // Every part of a typed key starts empty, not with the row on screen's; a part the
            // form fills itself, with its value.
            for (int f : def_.CamposChave) {
                const Campo& c = def_.Campos[f];
                if (!def_.CamposLigacao.contains(f))
                    DefineTexto(f, !c.Padrao.isEmpty()   ? c.Padrao
                                   : Numerica(c.familia) ? QStringLiteral("0")
                                                         : QString());
            }
            break;
    }
    return true;
}

QString FormularioPadrao::CondicaoLigacao() {
    if (!formChamador_ || def_.CamposLigacao.isEmpty()) return {};
    QStringList partes;
    for (int n = 0; n < def_.CamposLigacao.size(); ++n) {
        const Campo& c = def_.Campos[def_.CamposLigacao[n]];
        const QString valor = formChamador_->PegaChave(n).value_or(QString());
        // A caller without a current row: no row belongs to it.
        if (valor.trimmed().isEmpty())
            partes << c.Coluna + QStringLiteral(" Is Null");
        else if (Numerica(c.familia))
            partes << c.Coluna + QStringLiteral(" = ") +
                          platform::db::sqlNumber(core::ParaDbl(valor));
        else
            partes << c.Coluna + QStringLiteral(" = ") + platform::db::sqlText(valor);
    }
    return partes.join(QStringLiteral(" And "));
}

QString FormularioPadrao::FormulaLigacao() {
    if (!formChamador_ || def_.CamposLigacao.isEmpty()) return {};
    QStringList partes;
    for (int n = 0; n < def_.CamposLigacao.size(); ++n) {
        const Campo& c = def_.Campos[def_.CamposLigacao[n]];
        const QString ref = QStringLiteral("{%1.%2}").arg(def_.TabelaRelatorio(), c.Coluna);
        QString valor = formChamador_->PegaChave(n).value_or(QString());
        if (valor.trimmed().isEmpty())
            partes << QStringLiteral("IsNull(%1)").arg(ref);
        else if (Numerica(c.familia))
            partes << ref + QStringLiteral(" = ") + platform::db::sqlNumber(core::ParaDbl(valor));
        else
            partes << ref + QStringLiteral(" = \"") +
                          valor.replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
                          QLatin1Char('"');
    }
    return partes.join(QStringLiteral(" And "));
}

QString FormularioPadrao::SelecaoRelatorio() {
    const QString filtro = QueryDoCrystal_.trimmed().isEmpty() ? FormulaLigacao() : QueryDoCrystal_;
    const auto fixa = FormulaDaCondicao(def_.QueryExtra, def_.TabelaRelatorio());
    return platform::report::joinSelections(filtro, fixa.value_or(QString()));
}

void FormularioPadrao::LimpaCampos() {
    for (int i = 0; i < def_.Campos.size(); ++i) {
        // The key the proposal fills; a column of the form's key beyond the table's starts
        // empty like any field.
        if (def_.CamposChavePrimaria.contains(i) || def_.CamposLigacao.contains(i)) continue;
        DefineTexto(i, ValorInclusao(i));
    }
}

QString FormularioPadrao::ValorInclusao(int campo) const {
    const Campo& c = def_.Campos[campo];
    return c.PadraoHoje          ? core::DataFmt2(core::DataAtual())
           : !c.Padrao.isEmpty() ? c.Padrao
           : Numerica(c.familia) ? QStringLiteral("0")
                                 : QString();
}

void FormularioPadrao::TomaChavesDoChamador() {
    if (!formChamador_) return;
    for (int n = 0; n < def_.CamposLigacao.size(); ++n)
        DefineTexto(def_.CamposLigacao[n], formChamador_->PegaChave(n).value_or(QString()));
}

void FormularioPadrao::AbandonaInclusao() {
    Esconder();
    ui::setMousePointer(ui::Pointer::Default);
}

// Include and copy: the same road, the copy keeping the row on screen as its values.
bool FormularioPadrao::EntraInclusao(bool copia) {
    setCaption(def_.NomeForm +
               (copia ? QStringLiteral(" (Copiar)") : QStringLiteral(" (Incluir)")));
    Rotina_ = copia ? Copia : Inclui;
    ++geracaoEstado_;
    EscondeListagem();
    if (def_.Grade()) {
        // The last page, with a free line below its last row for the new one; a copy keeps
        // its fields while the page moves.
        flxGrade_->setEnabled(false);
        if (rsPrincipal) rsPrincipal->moveLast();
        CarregaGrade(copia ? PagAntPosicaoAtualSemCampos : PagAntPosicaoAtualComCampos);
        imgPosicao_->setVisible(false);
    }
    // A copy takes a new key from the key server as an include does: the copied row's key is
    // taken already.
    if (!copia || def_.estrategia == EstrategiaChave::Servidor) {
        if (!PropoeChave()) {
            AbandonaInclusao();
            return false;
        }
    }
    if (!copia) {
        LimpaCampos();
        // Repeating an include: what the operator typed comes back, the caller's keys stay.
        for (int i = 0; i < valoresRepetidos_.size(); ++i)
            if (!def_.CamposLigacao.contains(i)) DefineTexto(i, valoresRepetidos_[i]);
        // The values computed from the key proposed before the fields were emptied.
        for (const ValorCalculado& v : def_.Calculados)
            if (def_.CamposChave.contains(v.Gatilho)) AplicaCalculos(v.Gatilho);
        if (imgImagens_) {
            imgImagens_->setPicture(QPixmap());
            imgImagens_->setToolTip(QString());
        }
    } else {
        ReiniciaCopia();
    }
    // A new row's audit columns, a copy's too: it is made now, by this operator.
    PreencheAuditoria();
    if (def_.Grade()) AbreLinhaInclusao();
    for (int i = 0; i < def_.Campos.size(); ++i)
        if (AbreNaEdicao(i, false)) HabilitaCampo(i, true, false);
    AplicaFocoInicial(AcessoParaLeitura, false, [this](int i) { return AbreNaEdicao(i, false); });
    MostraIndicadores();
    return true;
}

void FormularioPadrao::Incluir() {
    if (Antes(Evento::AntesIncluir)) return;
    if (EntraInclusao(false)) Pos(Evento::PosIncluir);
}

void FormularioPadrao::Copiar() {
    if (Antes(Evento::AntesCopiar)) return;
    if (EntraInclusao(true)) Pos(Evento::PosCopiar);
}

void FormularioPadrao::Alterar() {
    if (Antes(Evento::AntesAlterar)) return;
    setCaption(def_.NomeForm + QStringLiteral(" (Alterar)"));
    Rotina_ = Altera;
    ++geracaoEstado_;
    EscondeListagem();
    const int item = PonteiroLinha_ - def_.LinhasFixas;
    if (def_.Grade()) flxGrade_->setEnabled(false);
    // No row to alter (in the grid: none marked).
    if (Vazio() || (def_.Grade() && (PonteiroLinha_ < 1 || item >= Marcadores_.size()))) {
        cmdBotoes_Click(BotaoCancelar);
        return;
    }
    if (def_.Grade()) rsPrincipal->setBookmark(Marcadores_[item]);
    if (!ConfereLinha(NaoExisteAlterar)) return;
    if (def_.Grade()) {
        // The fields edit the row in place, as it is stored now.
        AcinzentaGrade(true);
        CalculaTopo(PonteiroLinha_);
        LerCampos();
    }
    for (int i = 0; i < def_.Campos.size(); ++i)
        if (AbreNaEdicao(i, true)) HabilitaCampo(i, true, false);
    AplicaFocoInicial(AcessoParaLeitura, false, [this](int i) { return AbreNaEdicao(i, true); });
    MostraIndicadores();
    Pos(Evento::PosAlterar);
}

void FormularioPadrao::Limpar() {
    if (Antes(Evento::AntesLimpar)) return;
    for (int i = 0; i < def_.Campos.size(); ++i) {
        const Campo& c = def_.Campos[i];
        const QString vazio = Numerica(c.familia)
                                  ? core::FormatNro(0.0, c.MascaraExibicao, c.TamanhoNumero, false)
                                  : QString();
        DefineTexto(i, vazio);
        if (auto* faixa = txtCampos2_.at(i)) faixa->setText(vazio);
        Filtros_[size_t(i)] = {};
    }
    TomaChavesDoChamador();
    AplicaFocoInicial(AcessoNegado, false, nullptr);
    Pos(Evento::PosLimpar);
}

void FormularioPadrao::Filtrar() {
    if (Antes(Evento::AntesFiltrar)) return;
    setCaption(def_.NomeForm + QStringLiteral(" (Filtrar)"));
    EscondeListagem();
    if (def_.Grade()) {
        // The criteria are typed on the first line under the header.
        flxGrade_->setEnabled(false);
        flxGrade_->setRows(def_.LinhasFixas);
        CalculaTopo(def_.LinhasFixas);
        imgPosicao_->setVisible(false);
    }
    OrdemEscolhidaTemp_ = OrdemEscolhida_;
    OrdemEscCrystalTemp_ = OrdemEscCrystal_;
    for (int i = 0; i < def_.Campos.size(); ++i) {
        const Campo& c = def_.Campos[i];
        const auto& salvo = Filtros_[size_t(i)];
        if (Numerica(c.familia)) {
            DefineTexto(i, core::FormatNro(salvo[0], c.MascaraExibicao, c.TamanhoNumero, true));
            if (auto* faixa = txtCampos2_.at(i))
                faixa->setText(core::FormatNro(salvo[1], c.MascaraExibicao, c.TamanhoNumero, true));
        } else {
            DefineTexto(i, salvo[0]);
            if (auto* faixa = txtCampos2_.at(i)) faixa->setText(salvo[1]);
        }
    }
    TomaChavesDoChamador();
    for (int i = 0; i < def_.Campos.size(); ++i)
        if (DireitosCampos_[size_t(i)][1] > AcessoNegado && !def_.CamposLigacao.contains(i))
            HabilitaCampo(i, true, true);
    AplicaFocoInicial(AcessoNegado, true, nullptr);
    Pos(Evento::PosFiltrar);
}

}  // namespace forms
