#pragma once

// The maintenance form, built once: a toolbar to move, include, copy, alter, delete, filter,
// sort, list and print, a bar with Confirm, Cancel and Exit, and the rows in one of two layouts:
// one record at a time in labelled fields on a panel that scrolls up and down, or a page of rows
// in a grid, paged by bookmarks, with the fields laid over the row being edited. A form is a
// DefinicaoFormulario plus the overrides its own behaviour needs; every step raises its
// before/after notification through Notifica.
//
// How a form says how it differs, and which way to choose:
// - What the definition can state, it states: fields, checks, look-ups, keys, buttons, rights,
//   layout, report. The engine derives the rest (list checks, listing columns, sort columns).
// - A rule of the form's own data overrides a step: Consiste (checks over several fields or
//   other rows), VerificaCampo (one field's check), ValorGravado and CampoGravado (what is
//   written), PropoeChave (the key an include proposes), QueryPrincipal, CondicaoLigacao and
//   CriaQuery (which rows are shown), Form_Load. A step returns its answer; the engine carries
//   on with the state, the messages' focus and the toolbar.
// - Reacting to what the operator does without changing the engine's rules is an event: cancel
//   a step in its Antes event, change a key or a value in its arguments, act after it in its Pos
//   event (Notifica, or a listener from outside). Scripts and generated forms use only events.
// - The toolbar (BarraFerramentas), the table's SQL (SqlTabela) and the filter (MontadorFiltro)
//   are shared parts: a form never repeats them.
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QVariant>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "core/frmCallRelat.h"
#include "core/frmListagem.h"
#include "core/frmOrdem.h"
#include "core/modCombos.h"
#include "core/modLayout.h"
#include "forms/pattern/DefinicaoFormulario.h"
#include "forms/pattern/EstrategiaLeiaute.h"
#include "forms/pattern/Eventos.h"
#include "forms/pattern/Familias.h"
#include "forms/pattern/FormularioCadastro.h"
#include "forms/pattern/MembrosCadastro.h"
#include "forms/pattern/SqlTabela.h"
#include "platform/db/Types.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Containers.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/TabControl.h"
#include "platform/ui/TextBox.h"

class QMdiArea;

namespace platform::db {
class Resultset;
}

namespace forms {

// What a load of the grid page does (CarregaGrade).
enum AcaoGrade : int {
    TodaGrade = 0,                    // a new page from the current row of the result set
    LinhaAnterior = 1,                // back one row
    LinhaFrente = 2,                  // forward one row
    PagAnterior = 3,                  // back up to one page
    PagFrente = 4,                    // forward by the rows shown
    ReLePagComCampos = 5,             // the page again from its first row, fields read
    ReLePagSemCampos = 6,             // the same, the fields left as typed
    PagAntPosicaoAtualComCampos = 7,  // a new page ending at the current row, fields read
    PagAntPosicaoAtualSemCampos = 8,  // the same, the fields left as typed
};

class FormularioPadrao : public platform::ui::Form, public MembrosCadastro {
    Q_OBJECT
public:
    // With the main window's MDI area the form is its child window; without, a window of its own.
    explicit FormularioPadrao(DefinicaoFormulario definicao, QMdiArea* area = nullptr);
    ~FormularioPadrao() override;

    // Public variables.
    bool FiltroAtivo = false;
    QString QueryDeLigacao;
    bool FormularioModal = false;

    // ---- FormularioCadastro ----
    platform::db::Resultset* ResultadoPrincipal() override { return rsPrincipal.get(); }
    bool RefrescaCombo() override;
    bool RefrescaTela() override;
    bool MostraConfirma(bool iVisibilidade);
    bool CriaIndicadores();
    // Shows the form browsing its whole table; a child form takes its calling form.
    virtual void Exibir(FormularioCadastro* FormChamador = nullptr);
    bool Esconder() override;
    // Shows the current row (record layout) or loads the grid page with the action (grid
    // layout); outside browsing it cancels the state instead.
    bool LerTela() override { return LerTela(TodaGrade); }
    bool LerTela(int Acao);
    bool TamanhoOriginal() override;
    std::optional<QString> PegaDescr(int Tabela, const QVariant& Chave) override;
    virtual void Incluir();
    virtual void Copiar();
    virtual void Alterar();
    virtual void Listar();
    virtual void Filtrar();
    virtual void Limpar();
    virtual QString CriaQuery();
    void cmdBotoes_Click(int Index) override;
    // A fixed button of the bottom bar: opens (or shows again) its child form for the current
    // row, while browsing.
    void cmdBotoesFixos_Click(int Index);
    // The child form a fixed button made; nullptr before its first click.
    FormularioFilho* Filho(int Index) const;
    QMdiArea* AreaMDI() const { return area_; }

    // ---- Grid layout ----
    // Loads or scrolls the page (AcaoGrade); reads only the rows that come into view.
    void CarregaGrade(int Acao = TodaGrade);
    // Lays the field controls over grid row Linha, or takes them out of view.
    void CalculaTopo(int Linha);
    void ZeraTopo();
    // Fills grid row Linha from the current row of the main result set.
    void LerLinha(int Linha);
    // Reads the current row into the fields (every field empty when there is none).
    void LerCampos();
    // Columns, header and the fields' places under their columns; once, when the form loads.
    void CriaGrade();
    platform::ui::Grid* flxGrade() const { return flxGrade_; }
    platform::ui::HScrollBar* hscBarra() const { return hscBarra_; }
    platform::ui::PictureBox* imgPosicao() const { return imgPosicao_; }
    // Grid row of the current row (0: none), data rows that fit the panel, rows of the last
    // full load, and the bookmarks of the rows shown (the first data row's first).
    int PonteiroLinha() const { return PonteiroLinha_; }
    int LinhasNaGrade() const { return LinhasNaGrade_; }
    int LinhasCriadas() const { return LinhasCriadas_; }
    const QList<platform::db::Bookmark>& Marcadores() const { return Marcadores_; }

    // Field values without display formatting.
    QString TiraFormato(int Index, bool Filtrando = false);
    QString TiraFormato2(int Index, bool Filtrando = false);

    // ---- State, for the form's own overrides and for tests ----
    int Rotina() const { return Rotina_; }
    const DefinicaoFormulario& Definicao() const { return def_; }
    FormularioCadastro* FormChamador() const { return formChamador_; }
    QString QueryDoCrystal() const { return QueryDoCrystal_; }
    // What printing selects: the last filter's formula (or, before one, the caller's link) and
    // the form's fixed condition.
    QString SelecaoRelatorio();
    QString OrdemEscolhida() const { return OrdemEscolhida_; }
    const core::TabelaOrdens& OrdemEscCrystal() const { return OrdemEscCrystal_; }
    QString Filtros(int campo, int coluna) const;
    qint32 DireitoCampo(int campo) const;
    qint32 DireitoBotao(int botao) const;
    core::frmListagem* meufrmListagem() const { return meufrmListagem_.data(); }
    qint32 Rolagem() const { return Rolagem_; }

    platform::ui::TextBox* txtCampos(int i) const { return txtCampos_.at(i); }
    platform::ui::TextBox* txtCampos2(int i) const { return txtCampos2_.at(i); }
    platform::ui::ComboBox* cmbTabelas(int i) const { return cmbTabelas_.at(i); }
    platform::ui::CommandButton* cmdBotoes(int i) const { return barra_.Botao(i); }
    platform::ui::CommandButton* cmdBotoesFixos(int i) const { return cmdBotoesFixos_.at(i); }
    qint32 DireitoBotaoFixo(int i) const;
    platform::ui::Label* lblTitulos(int i) const { return lblTitulos_.at(i); }
    platform::ui::PictureBox* picIndicadores(int i) const { return picIndicadores_.at(i); }
    platform::ui::PictureBox* picPaineis(int i) const { return picPaineis_.at(i); }
    platform::ui::Frame* fmeFrames(int i) const { return fmeFrames_.at(i); }
    platform::ui::VScrollBar& vscBarra() const { return *vscBarra_; }
    // The tabbed layout's tab control; nullptr in the other layouts.
    platform::ui::TabControl* sstGuias() const { return GuiasDoLeiaute(*leiaute_); }
    void sstGuias_Click(int Index, int PreviousTab);

    // The row's photo (CampoFoto); nullptr when the definition has none.
    platform::ui::PictureBox* imgImagens() const { return imgImagens_; }
    platform::ui::CheckBox* chkMostrarImagens() const { return chkMostrarImagens_; }
    platform::ui::CommandButton* cmdBotoesFotos() const { return cmdBotoesFotos_; }
    platform::ui::CommandButton* cmdBotoesApagar() const { return cmdBotoesApagar_; }
    void chkMostrarImagens_Click();
    void cmdBotoesFotos_Click();
    void cmdBotoesApagar_Click();

    // The search-as-you-type pause of the look-up lists, in milliseconds.
    static constexpr int PausaBusca = 1000;
    void DefinePausaBusca(int ms) { pausaBusca_ = ms; }
    // A search typed into a look-up list still waiting for its pause.
    bool BuscaPendente() const { return timerBusca_.isActive(); }

protected:
    // The older edition raises no notification; the newer hands each on.
    void Notifica(Evento evento, QVariantList& argumentos, bool& Cancela) override;

    // The form's messages: the program's message box with the exclamation icon.
    static void Aviso(const QString& texto);
    // Whether the user's level reaches the least a step needs; when not, the rights message.
    static bool TemDireito(qint32 nivel, qint32 minimo);
    // The number of the last error the data layer recorded since its list was cleared; 0: none.
    static int UltimoErro();

    // The steps where forms differ.
    // The key proposed on include, as text for the key field; per the definition's strategy.
    // False when it could not be read (the message shown): the include does not go on.
    virtual bool PropoeChave();
    // The checks of one field at confirm (false stops the confirmation, after the message).
    virtual bool VerificaCampo(int campo);
    // Checks that need more than one field, after the field checks.
    virtual bool Consiste() { return true; }
    // The value written for a field; by default its text, a number, a date or Null.
    virtual QVariant ValorGravado(int campo);
    // Whether the field is written: always on include/copy, on alter when it changed.
    virtual bool CampoGravado(int campo);
    // The main query (select list, table, link condition of a child, order).
    virtual QString QueryPrincipal();
    // The link condition of a child form to its caller's row, "" for none.
    virtual QString CondicaoLigacao();
    // The same link as a report formula.
    QString FormulaLigacao();

    // The form's load: rights, pictures, hidden fields, geometry, fixed lists.
    virtual void Form_Load();

    // What the field access members read of the definition.
    int QuantidadeCampos() const override { return int(def_.Campos.size()); }
    int CampoDaChave(int Index) const override;
    QString NomeCampo(int Index) const override { return def_.Campos[Index].Coluna; }
    QString TextoCampo(int Index) override { return TiraFormato(Index); }
    void DefineTextoCampo(int Index, const QString& Texto) override { DefineTexto(Index, Texto); }
    FormularioCadastro* Chamador() const override { return formChamador_; }
    platform::ui::ControlArray<platform::ui::PictureBox>& Indicadores() override {
        return picIndicadores_;
    }
    bool EstadoComIndicadores() const override {
        return Rotina_ == Inclui || Rotina_ == Copia || Rotina_ == Altera;
    }
    bool IndicadorVisivel(int Index) const override {
        return def_.Campos[Index].indicador != Indicador::Nenhum;
    }

    std::unique_ptr<platform::db::Resultset> rsPrincipal;
    std::unique_ptr<platform::db::Resultset> rsTemporario;

private:
    void Monta();
    void MontaBotoes();
    void MontaCampos();
    void MontaGrade();
    void MontaCamposGrade();
    core::FormularioLayout Layout();
    void LigaEventos();
    void Carrega();
    void TravaTela();
    void HabilitaCampo(int campo, bool habilitar, bool comIntervalo);
    // Whether include, copy or alter open the field (alter: the keys only when alterable).
    bool AbreNaEdicao(int campo, bool alterando) const;
    // Focus on the first field above the level that the test lets through.
    void AplicaFocoInicial(qint32 limite, bool somenteVisivel,
                           const std::function<bool(int)>& qualifica);
    QWidget* AlvoFoco(int campo) const;
    void LimpaCampos();
    QString ValorInclusao(int campo) const;  // what an included row starts the field with
    // Computed values: those the field's change writes, while a row is edited.
    void AplicaCalculos(int campo);
    // A copy starts the fields it resets as an include would; the values computed into them
    // follow the fields kept.
    void ReiniciaCopia();
    bool EntraInclusao(bool copia);
    // The highest + 1 could not be read: the form is hidden, as after any failed query.
    void AbandonaInclusao();
    void TomaChavesDoChamador();  // a child's link fields take its caller's current keys
    void LeCampos();              // the current row into the fields, without notifications
    // Writes a field's text from code, noting whether a number field is now empty.
    void DefineTexto(int campo, const QString& texto);
    void AjustaLayout();
    void EscondeListagem();
    core::ListaCampos ColunasListagem() const;  // the listing window's columns
    bool AbrePrincipal(const QString& query);
    bool Vazio() const;
    bool Existe(int botao) const { return barra_.Existe(botao); }
    bool Habilitado(int botao) const { return barra_.Habilitado(botao); }
    void Pressiona(int botao) { barra_.Pressiona(botao); }
    QString LegendaFiltro() const;
    void ProbaLinha(int& ultimoErro);  // Move 0 then Edit, errors suppressed
    // The current row still exists (it is read again and the edit left at once); when another
    // workstation deleted it, the message with the key, then cancel: false.
    bool ConfereLinha(const QString& mensagem);

    // Dispatcher parts.
    void Navega(int Index);
    void AbreExclusao();
    void Cancela();
    // The end of every confirm; acaoGrade, when given, is the grid load that follows.
    void FechaConfirmacao(int acaoGrade = -1);
    void ConfirmaExclusao();
    void ConfirmaGravacao();
    void ConfirmaFiltro();
    void Imprime();
    void Ordena();
    void TratadorErro();
    bool ChaveExiste(bool& falhou);
    bool ChaveAlterada();
    bool ErroChaveDuplicada() const;
    QString TextoChaveMensagem();
    QString ParteMensagem(int campo);  // "ID = 5", "Nro. Contrato = 'A-7'"
    // The key and the fields named with it, for the messages of a row that is gone.
    QString TextoLinhaMensagem();

    // Field conditions, audit columns, the duplicate question, the postal-code fill and the
    // filter's dates (FormularioPadraoCondicoes.cpp).
    QString ValorPlano(int campo) const;  // TiraFormato without its events
    bool CondicoesAtendidas(int campo) const;
    // The fields conditioned on the field (-1: all) opened or closed in the edit states and
    // their markers set in every state.
    void SegueCondicoes(int decisor);
    // Writes a field from a change handler, letting the field's own change handling run.
    void EscreveLiberado(int campo, const QString& texto);
    void PreencheEndereco(int campo);
    void PreencheAuditoria();
    bool GravaAuditoria(platform::db::Resultset& rs);
    bool PerguntaDuplicados();
    bool ConfereDatasFiltro();

    // Field events.
    void txtCampos_Change(int Index);
    void txtCampos2_Change(int Index);
    void txtCampos_GotFocus(int Index);
    void txtCampos2_GotFocus(int Index);
    void txtCampos_KeyPress(int Index, int& KeyAscii);
    void txtCampos2_KeyPress(int Index, int& KeyAscii);
    void txtCampos_KeyUp(int Index, int& KeyCode, int Shift);
    void txtCampos2_KeyUp(int Index, int& KeyCode, int Shift);
    void txtCampos_LostFocus(int Index);
    void txtCampos2_LostFocus(int Index);
    void FormataCampo(platform::ui::TextBox& caixa, const Campo& c, Momento momento);
    int FiltraTecla(platform::ui::TextBox& caixa, const Campo& c, int tecla);
    void EntraCaixa(platform::ui::TextBox& caixa, const Campo& c);
    // Enter moves on (false: the key is spent); any other key goes through the family's filter.
    bool FiltraTeclaCaixa(platform::ui::TextBox& caixa, const Campo& c, int& KeyAscii);
    void SetasCaixa(int& KeyCode);
    void RecarregaConsulta(int k);
    // The numbers a look-up's rows must match, from its condition fields on the screen or from
    // the current row of the main result set.
    QVariantList CondicaoTela(const Consulta& q);
    QVariantList CondicaoLinha(const Consulta& q) const;
    // The first value the query reads; "" when it reads none or fails.
    QString PrimeiroValor(const Comando& c);
    // Reads the look-up's whole table into its list; false (the error shown) when it fails.
    bool CarregaListaInteira(int k);
    // The look-up depends on a field that is empty: nothing of it can be read.
    bool CondicaoVazia(const Consulta& q);
    void SelecionaListaFixa(int k);

    // Look-up events.
    void cmbTabelas_Change(int Index);
    void cmbTabelas_GotFocus(int Index);
    void cmbTabelas_LostFocus(int Index);
    void cmbTabelas_Click(int Index);
    void cmbTabelas_KeyPress(int Index, int& KeyAscii);
    void IniciaBusca(int Index);
    void ExecutaBusca();
    void ConcluiBusca(int Index, const QString& Cadeia, int Inicio, bool Entrada = false);

    // Form events.
    void Form_KeyPress(int& KeyAscii);
    void Form_KeyUp(int& KeyCode, int Shift);
    void Form_QueryUnload(bool& Cancel, int UnloadMode);
    void Form_Unload(bool& Cancel);
    void Form_Resize();
    void picPaineis_Resize(int Index);
    void vscBarra_Change();

    // Grid layout.
    double PassoLinha() const;        // the row pitch the grid draws, twips
    int CalculaLinhasNaGrade();       // data rows that fit the panel (and LinhasNaGrade_)
    void PosicionaMarcador();         // imgPosicao beside PonteiroLinha, hidden at 0
    void SelecionaLinhaAtual();       // marker placed, result set on the current row
    void PulaExcluidas(int sentido);  // past rows other workstations deleted
    // The grid's columns: a field's own (Consulta -1) or one of its look-ups'.
    struct ColunaGrade {
        int Campo = -1;
        int Consulta = -1;
    };
    void MontaColunas();
    QWidget* ControleColuna(int campo) const;
    QList<QWidget*> ControlesColuna(const ColunaGrade& coluna) const;
    QString TextoCelula(int campo);
    QString TextoConsulta(int consulta);
    void AcinzentaGrade(bool cinza);
    void DevolveFocoGrade();  // the grid enabled, with the focus when the form lost it
    // Frees the grid line below the rows shown for the row being included.
    void AbreLinhaInclusao();
    bool LinhaInteira(int linha) const;  // the grid row is shown whole
    bool EscolheLinha();                 // the row clicked becomes current; false when it was gone
    void flxGrade_Click();
    void flxGrade_DblClick();
    void hscBarra_Change();
    void RedimensionaPainelGrade();

    // Tabs, derived fields, photo, print chooser.
    void AplicaTabGuias();  // Tab stops on the page in front only
    void sstGuias_KeyPress(int Index, int& KeyAscii);
    void MontaFoto();
    void LeFoto();  // the current row's photo, when the box is ticked
    bool TesteFoto() const;
    QString CaminhoFoto() const;
    void MostraFoto(bool arquivo);
    void HabilitaFoto(bool habilitar);

    // Fixed buttons and their child forms.
    void MontaBotoesFixos();
    double AlturaBotoesFixos() const;    // the bar's extra height for their row
    void EscondeFilhos();                // open children hidden, the buttons with them
    void MostraBotoesFixos();            // shown while browsing with a current row
    bool BotaoFixoOferecido(int Index);  // browsing a row that offers it (its condition met)
    void AtualizaFilhos();               // open children shown again for the current row
    // Deletes the current row and the rows that belong to it, all or nothing.
    bool ExcluiLinha();
    // Unique fields: another row holding the value refuses it, with its message.
    bool VerificaUnicos();
    // Looks for a row other than the one being altered holding the value: its value in `outro`,
    // nothing when there is none; false (the error shown) when the query fails.
    bool OutraLinhaCom(int campo, const QVariant& valor, std::optional<QString>& outro);
    int CampoUnicoDoErro() const;  // the unique field the database refused; -1 none
    void MensagemUnico(int campo, const QString& valor);

    DefinicaoFormulario def_;
    SqlTabela sql_{def_};
    std::unique_ptr<EstrategiaLeiaute> leiaute_;
    QMdiArea* area_ = nullptr;
    FormularioCadastro* formChamador_ = nullptr;

    int Rotina_ = Paginacao;
    qint32 Rolagem_ = 0;
    QString OrdemEscolhida_;
    QString OrdemEscolhidaTemp_;
    core::TabelaOrdens OrdemEscCrystal_{};
    core::TabelaOrdens OrdemEscCrystalTemp_{};
    QString QueryDoCrystal_;
    std::vector<std::array<QString, 2>> Filtros_;
    std::vector<std::array<qint32, 2>> DireitosCampos_;  // IdDoSenhas, Permissao
    std::array<std::array<qint32, 2>, QuantidadeBotoes> DireitosBotoes_{};
    platform::db::Bookmark UltModificado_ = platform::db::kNoBookmark;
    QStringList valoresRepetidos_;  // the fields of the include just saved, for the next one
    bool carregado_ = false;

    std::vector<bool> CampoComFoco_, CampoComFoco2_, ComboComFoco_;
    // Number fields: whether the value is empty (shown as "0" without the focus, it is written
    // as Null), and whether the operator typed in the field since it took the focus.
    std::vector<bool> numeroVazio_;
    std::vector<bool> digitou_;
    bool ChangeAtivado_ = false;
    bool ChangeAtivado2_ = false;
    bool ComboChangeAtivado_ = false;
    int Recursoes_ = 0;
    static constexpr int RecursoesMaximas = 3;

    std::vector<std::unique_ptr<platform::db::Resultset>> rsTabelas_;
    std::vector<core::ColecaoChaves> colTabelas_;
    std::vector<bool> consultaAberta_;

    // A pending search: the list, its prefix and caret, and the state it was started in.
    struct Busca {
        int Index = -1;
        QString Cadeia;
        int Inicio = 0;
        int Rotina = 0;
        quint64 Geracao = 0;
        bool Entrada = false;  // started by entering the list, not by typing in it
    };
    bool buscaDeEntrada_ = false;
    QTimer timerBusca_;
    Busca busca_;
    quint64 geracaoEstado_ = 0;  // moves on with every change of state

    QPointer<core::frmListagem> meufrmListagem_;
    QPointer<core::frmCallRelat> relatorio_;
    int pausaBusca_ = PausaBusca;

    platform::ui::PictureBox* picFerramenta_ = nullptr;
    platform::ui::ControlArray<platform::ui::PictureBox> picPaineis_;
    BarraFerramentas barra_;
    platform::ui::ControlArray<platform::ui::CommandButton> cmdBotoesFixos_;
    std::vector<std::array<qint32, 2>> DireitosBotoesFixos_;  // IdDoSenhas, Permissao
    std::vector<std::unique_ptr<FormularioFilho>> filhos_;
    quint64 filhosMostrados_ = 0;  // counts AtualizaFilhos, so a load shows a child once
    platform::ui::ControlArray<platform::ui::Frame> fmeFrames_;
    platform::ui::ControlArray<platform::ui::Label> lblTitulos_;
    platform::ui::ControlArray<platform::ui::TextBox> txtCampos_;
    platform::ui::ControlArray<platform::ui::TextBox> txtCampos2_;
    platform::ui::ControlArray<platform::ui::PictureBox> picIndicadores_;
    platform::ui::ControlArray<platform::ui::ComboBox> cmbTabelas_;
    platform::ui::VScrollBar* vscBarra_ = nullptr;
    platform::ui::PictureBox* imgImagens_ = nullptr;
    platform::ui::CheckBox* chkMostrarImagens_ = nullptr;
    platform::ui::CommandButton* cmdBotoesFotos_ = nullptr;
    platform::ui::CommandButton* cmdBotoesApagar_ = nullptr;
    std::unique_ptr<FormularioFilho> captura_;
    std::map<QString, std::unique_ptr<FormularioFilho>> filhosImpressao_;

    platform::ui::Grid* flxGrade_ = nullptr;
    platform::ui::HScrollBar* hscBarra_ = nullptr;
    platform::ui::PictureBox* imgPosicao_ = nullptr;
    QList<platform::db::Bookmark> Marcadores_;
    std::vector<ColunaGrade> colunas_;
    int LinhasCriadas_ = 0;
    int PonteiroLinha_ = 0;
    int LinhasNaGrade_ = 0;
};

}  // namespace forms
