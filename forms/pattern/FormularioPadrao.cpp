// The maintenance form: construction from the definition, load, layout, markers, showing,
// hiding, refreshing, the toolbar sets and the form keyboard.
#include "forms/pattern/FormularioPadrao.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include "core/Globals.h"
#include "core/RecursosPrincipal.h"
#include "core/clsCaixaMensagem.h"
#include "core/frmCallRelat.h"
#include "core/frmListagem.h"
#include "core/modCampos.h"
#include "core/modConexao.h"
#include "core/modDireitos.h"
#include "core/modLayout.h"
#include "platform/db/Resultset.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/KeyEvents.h"
#include "platform/ui/MousePointer.h"

namespace forms {

namespace ui = platform::ui;

// ---- Construction ----

FormularioPadrao::FormularioPadrao(DefinicaoFormulario definicao, QMdiArea* area)
    : def_(std::move(definicao)), area_(area) {
    def_.Resolve();
    // A definition that names what does not exist is the program's fault, found by the tests of
    // every registered form; the form still opens with what it can resolve.
    if (const QString erro = def_.Valida(); !erro.isEmpty()) qCritical("%s", qPrintable(erro));
    const int n = static_cast<int>(def_.Campos.size());
    const int nc = static_cast<int>(def_.Consultas.size());
    Filtros_.assign(size_t(n), {});
    DireitosCampos_.assign(size_t(n), {-1, 0});
    CampoComFoco_.assign(size_t(n), false);
    CampoComFoco2_.assign(size_t(n), false);
    numeroVazio_.assign(size_t(n), true);
    digitou_.assign(size_t(n), false);
    ComboComFoco_.assign(size_t(nc), false);
    rsTabelas_.resize(size_t(nc));
    colTabelas_.assign(size_t(nc), {});
    for (auto& d : DireitosBotoes_) d = {-1, 0};
    DireitosBotoesFixos_.assign(size_t(def_.BotoesFixos.size()), {-1, -1});
    filhos_.resize(size_t(def_.BotoesFixos.size()));

    setObjectName(def_.NomeObjeto);
    setCaption(def_.NomeForm);
    setKeyPreview(true);
    setDeleteOnUnload(true);
    timerBusca_.setSingleShot(true);
    connect(&timerBusca_, &QTimer::timeout, this, [this] { ExecutaBusca(); });

    leiaute_ = CriaEstrategia(def_.leiaute);
    Monta();
    if (area_) ui::addToMdiArea(*area_, *this);
}

FormularioPadrao::~FormularioPadrao() {
    timerBusca_.stop();
    // Windows of their own (no MDI area) go with the form; MDI children go with the area.
    if (!area_) {
        delete meufrmListagem_.data();
        delete relatorio_.data();
    }
}

void FormularioPadrao::Monta() {
    if (def_.Grade()) {
        MontaGrade();
        return;
    }
    const double largura = def_.Largura > 0 ? def_.Largura - 120 : 10890;
    const double altura = def_.Altura > 0 ? def_.Altura - 505 : 5340;
    resize(ui::toPixelsX(largura), ui::toPixelsY(altura));

    picFerramenta_ = new ui::PictureBox(this);
    picFerramenta_->setObjectName(QStringLiteral("picFerramenta"));
    ui::move(*picFerramenta_, 0, 0, largura, 345);

    auto* viewport = new ui::PictureBox(this);
    picPaineis_.add(0, viewport);
    const double barraInferior = 525 + AlturaBotoesFixos();
    ui::move(*viewport, 20, 345, largura - 285, altura - 345 - barraInferior);
    auto* painel = new ui::PictureBox(viewport);
    picPaineis_.add(1, painel);
    ui::move(*painel, 0, 0, def_.PainelCampos.Largura, def_.PainelCampos.Altura);
    auto* barra = new ui::PictureBox(this);
    picPaineis_.add(2, barra);
    ui::move(*barra, 0, altura - barraInferior, largura, barraInferior);
    for (auto [i, p] : picPaineis_.items()) p->setBorderStyle(0);
    vscBarra_ = new ui::VScrollBar(this);

    MontaBotoes();
    MontaCampos();
    MontaFoto();
    LigaEventos();
    TravaTela();
    AplicaTabGuias();
    for (auto [i, p] : picIndicadores_.items()) p->setVisible(false);
}

void FormularioPadrao::MontaBotoes() {
    EstiloBarra estilo = leiaute_->Barra(AlturaBotoesFixos());
    estilo.Oculta = def_.EdicaoAntiga;
    barra_.Monta(*picFerramenta_, *picPaineis_.at(2), def_.Botoes, estilo);
    barra_.DefineDespachante([this](int i) { cmdBotoes_Click(i); });
    MontaBotoesFixos();
}

void FormularioPadrao::MontaCampos() {
    QWidget* painel = picPaineis_.at(1);
    auto container = [&](int moldura) -> QWidget* {
        return moldura >= 0 && fmeFrames_.at(moldura)
                   ? static_cast<QWidget*>(fmeFrames_.at(moldura))
                   : painel;
    };
    for (int m = 0; m < def_.Molduras.size(); ++m) {
        const Moldura& d = def_.Molduras[m];
        auto* f = new ui::Frame(d.Titulo, container(d.Pai));
        fmeFrames_.add(m, f);
        ui::move(*f, d.Pos.Esquerda, d.Pos.Topo, d.Pos.Largura, d.Pos.Altura);
    }

    QList<QWidget*> ordem;
    for (int i = 0; i < def_.Campos.size(); ++i) {
        const Campo& c = def_.Campos[i];
        QWidget* dono = container(c.Moldura);

        // The marker stands left of the first control the operator sees: the text box, or the
        // list of a field chosen only in a list.
        double esqPrimeiro = c.PosCampo.Esquerda;
        const QList<int> consultas = def_.ConsultasDoCampo(i);
        if (c.SomenteConsulta && !consultas.isEmpty())
            esqPrimeiro = def_.Consultas[consultas.first()].PosLista.Esquerda;

        auto* titulo = new ui::Label(c.Titulo, dono);
        lblTitulos_.add(i, titulo);
        const double topoTitulo = c.PosTitulo.Topo > 0 ? c.PosTitulo.Topo : c.PosCampo.Topo + 60;
        const double esqTitulo = c.PosTitulo.Esquerda > 0 ? c.PosTitulo.Esquerda : 60;
        // The caption ends where the marker begins.
        const double largTitulo = c.PosTitulo.Largura > 0
                                      ? c.PosTitulo.Largura
                                      : qMax(300.0, esqPrimeiro - 175 - 10 - esqTitulo);
        ui::move(*titulo, esqTitulo, topoTitulo, largTitulo, 255);
        // A code the form fills itself has no caption to show either.
        if (c.Oculto) titulo->setVisible(false);

        auto* caixa = new ui::TextBox(dono, c.MultiLinha);
        if (c.MultiLinha) caixa->setScrollBars(ui::TextBox::ScrollVertical);
        caixa->setObjectName(QStringLiteral("txtCampos%1").arg(i));
        txtCampos_.add(i, caixa);
        ui::move(*caixa, c.PosCampo.Esquerda, c.PosCampo.Topo, c.PosCampo.Largura,
                 c.PosCampo.Altura);
        if (c.Tamanho > 0) caixa->setMaxLength(c.Tamanho);
        if (c.familia == Familia::Inteiro || c.familia == Familia::Numero)
            caixa->setAlignment(ui::TextBox::AlignRight);
        if (!c.MascaraCaracteres.isEmpty()) core::DefineMascara(*caixa, c.MascaraCaracteres);
        if (c.SomenteConsulta)
            caixa->setFocusPolicy(Qt::NoFocus);
        else
            ordem << caixa;

        if (c.Intervalo) {
            auto* faixa = new ui::TextBox(dono);
            faixa->setObjectName(QStringLiteral("txtCampos2_%1").arg(i));
            txtCampos2_.add(i, faixa);
            const double larg = c.LarguraIntervalo > 0 ? c.LarguraIntervalo : c.PosCampo.Largura;
            ui::move(*faixa, c.PosCampo.Esquerda + c.PosCampo.Largura, c.PosCampo.Topo, larg,
                     c.PosCampo.Altura);
            if (c.Tamanho > 0) faixa->setMaxLength(c.Tamanho);
            if (c.familia == Familia::Inteiro || c.familia == Familia::Numero)
                faixa->setAlignment(ui::TextBox::AlignRight);
            ordem << faixa;
        }

        for (int k : consultas) {
            const Consulta& q = def_.Consultas[k];
            auto* lista = new ui::ComboBox(container(q.Moldura));
            lista->setObjectName(QStringLiteral("cmbTabelas%1").arg(k));
            cmbTabelas_.add(k, lista);
            ui::move(*lista, q.PosLista.Esquerda, q.PosLista.Topo, q.PosLista.Largura,
                     q.PosLista.Altura);
            ordem << lista;
        }

        auto* marca = new ui::PictureBox(dono);
        picIndicadores_.add(i, marca);
        marca->setBorderStyle(0);
        ui::move(*marca, esqPrimeiro - 175, c.PosCampo.Topo + 82, 150, 150);
    }
    for (int k = 0; k < def_.Consultas.size(); ++k) {
        if (!cmbTabelas_.at(k)) {  // a look-up without a field of its own is placed alone
            const Consulta& q = def_.Consultas[k];
            auto* lista = new ui::ComboBox(container(q.Moldura));
            cmbTabelas_.add(k, lista);
            ui::move(*lista, q.PosLista.Esquerda, q.PosLista.Topo, q.PosLista.Largura,
                     q.PosLista.Altura);
            ordem << lista;
        }
    }
    for (int i = 1; i < ordem.size(); ++i) QWidget::setTabOrder(ordem[i - 1], ordem[i]);
    leiaute_->ComplementaCampos(def_, *painel, fmeFrames_);
}

void FormularioPadrao::LigaEventos() {
    txtCampos_.connect(
        &ui::TextBox::changed, [this](int i) { txtCampos_Change(i); }, this);
    txtCampos_.connect(
        &ui::TextBox::gotFocus, [this](int i) { txtCampos_GotFocus(i); }, this);
    txtCampos_.connect(
        &ui::TextBox::lostFocus, [this](int i) { txtCampos_LostFocus(i); }, this);
    txtCampos_.connect(
        &ui::TextBox::keyPress, [this](int i, int& k) { txtCampos_KeyPress(i, k); }, this);
    txtCampos_.connect(
        &ui::TextBox::keyUp, [this](int i, int& k, int s) { txtCampos_KeyUp(i, k, s); }, this);
    txtCampos2_.connect(
        &ui::TextBox::changed, [this](int i) { txtCampos2_Change(i); }, this);
    txtCampos2_.connect(
        &ui::TextBox::gotFocus, [this](int i) { txtCampos2_GotFocus(i); }, this);
    txtCampos2_.connect(
        &ui::TextBox::lostFocus, [this](int i) { txtCampos2_LostFocus(i); }, this);
    txtCampos2_.connect(
        &ui::TextBox::keyPress, [this](int i, int& k) { txtCampos2_KeyPress(i, k); }, this);
    txtCampos2_.connect(
        &ui::TextBox::keyUp, [this](int i, int& k, int s) { txtCampos2_KeyUp(i, k, s); }, this);
    cmbTabelas_.connect(
        &ui::ComboBox::changed, [this](int i) { cmbTabelas_Change(i); }, this);
    cmbTabelas_.connect(
        &ui::ComboBox::clicked, [this](int i) { cmbTabelas_Click(i); }, this);
    cmbTabelas_.connect(
        &ui::ComboBox::gotFocus, [this](int i) { cmbTabelas_GotFocus(i); }, this);
    cmbTabelas_.connect(
        &ui::ComboBox::lostFocus, [this](int i) { cmbTabelas_LostFocus(i); }, this);
    cmbTabelas_.connect(
        &ui::ComboBox::keyPress, [this](int i, int& k) { cmbTabelas_KeyPress(i, k); }, this);
    cmdBotoesFixos_.connect(
        &ui::CommandButton::clicked, [this](int i) { cmdBotoesFixos_Click(i); }, this);

    connect(this, &ui::Form::keyPress, this, [this](int& k) { Form_KeyPress(k); });
    connect(this, &ui::Form::keyUp, this, [this](int& k, int s) { Form_KeyUp(k, s); });
    connect(this, &ui::Form::queryUnload, this, [this](bool& c, int m) { Form_QueryUnload(c, m); });
    connect(this, &ui::Form::unloading, this, [this](bool& c) { Form_Unload(c); });
    connect(this, &ui::Form::resized, this, [this] { Form_Resize(); });
    connect(vscBarra_, &ui::ScrollBar::changed, this, [this] { vscBarra_Change(); });
    if (ui::TabControl* guias = sstGuias()) {
        connect(guias, &ui::TabControl::clicked, this, [this](int p) { sstGuias_Click(0, p); });
        connect(guias, &ui::TabControl::keyPress, this,
                [this](int& k) { sstGuias_KeyPress(0, k); });
    }
    if (def_.Grade()) {
        connect(hscBarra_, &ui::ScrollBar::changed, this, [this] { hscBarra_Change(); });
        connect(flxGrade_, &ui::Grid::clicked, this, [this] { flxGrade_Click(); });
        connect(flxGrade_, &ui::Grid::doubleClicked, this, [this] { flxGrade_DblClick(); });
        connect(picPaineis_.at(1), &ui::PictureBox::resized, this,
                [this] { picPaineis_Resize(1); });
    }
}

core::FormularioLayout FormularioPadrao::Layout() {
    if (def_.Grade())
        return {this, &picPaineis_, &barra_.Botoes(), &cmdBotoesFixos_, nullptr, hscBarra_};
    return {this, &picPaineis_, &barra_.Botoes(), &cmdBotoesFixos_, vscBarra_, nullptr};
}

void FormularioPadrao::Aviso(const QString& texto) {
    core::Msg().Mensagem(texto, 48);  // exclamation
}

bool FormularioPadrao::TemDireito(qint32 nivel, qint32 minimo) {
    if (nivel >= minimo) return true;
    AvisaSemDireitoSubrotina();
    return false;
}

int FormularioPadrao::UltimoErro() {
    const auto erros = core::objCon().errors();
    return erros.isEmpty() ? 0 : erros.last().number;
}

// ---- Load, layout, markers ----

void FormularioPadrao::Form_Load() {
    if (core::LeDireitos(def_.IDRotina, 0, 0) < AcessoParaLeitura) return;
    setHelpContextID(def_.Ajuda);

    const QPixmap icone =
        core::FiguraConfigurada(QStringLiteral("IconeForm"), QStringLiteral("delvaron16.ico"));
    if (!icone.isNull()) setWindowIcon(QIcon(icone));
    barra_.CarregaFiguras();

    for (int i = 0; i < def_.Campos.size(); ++i) {
        const int atributo = def_.Campos[i].Atributo == -2 ? i + 1 : def_.Campos[i].Atributo;
        DireitosCampos_[size_t(i)] = {atributo, 0};
    }
    for (int b = 0; b < QuantidadeBotoes; ++b) DireitosBotoes_[size_t(b)] = {def_.SubRotinas[b], 0};
    for (int b = 0; b < QuantidadeBotoes; ++b)
        if (DireitosBotoes_[size_t(b)][0] == -1) DireitosBotoes_[size_t(b)][1] = -1;

    for (auto& d : DireitosCampos_)
        if (d[0] > -1) d[1] = core::LeDireitos(def_.IDRotina, 0, d[0]);
    for (int b = BotaoProximaPagina; b <= BotaoImprimir; ++b)
        if (DireitosBotoes_[size_t(b)][0] > -1)
            DireitosBotoes_[size_t(b)][1] =
                core::LeDireitos(def_.IDRotina, DireitosBotoes_[size_t(b)][0], 0);
    for (int b = 0; b < def_.BotoesFixos.size(); ++b) {
        const qint32 sub = def_.BotoesFixos[b].SubRotina;
        DireitosBotoesFixos_[size_t(b)] = {sub,
                                           sub > -1 ? core::LeDireitos(def_.IDRotina, sub, 0) : -1};
    }

    for (int i = 0; i < def_.Campos.size(); ++i) {
        if (DireitosCampos_[size_t(i)][1] >= AcessoParaLeitura) continue;
        txtCampos_.at(i)->setVisible(false);
        for (int k : def_.ConsultasDoCampo(i)) cmbTabelas_.at(k)->setVisible(false);
        if (i == def_.Foto.Campo && imgImagens_)
            for (QWidget* w : std::initializer_list<QWidget*>{imgImagens_, chkMostrarImagens_,
                                                              cmdBotoesFotos_, cmdBotoesApagar_})
                w->setVisible(false);
    }
    if (cmdBotoesFotos_) {
        for (auto [botao, chave, padrao] :
             {std::tuple{cmdBotoesFotos_, "BotaoFoto", "camera.gif"},
              std::tuple{cmdBotoesApagar_, "BotaoApagar", "eraser.gif"}}) {
            const QPixmap figura =
                core::FiguraConfigurada(QString::fromLatin1(chave), QString::fromLatin1(padrao));
            if (figura.isNull()) continue;  // without its picture the caption stays
            botao->setPicture(figura);
            botao->setCaption(QString());
        }
    }

    // The fixed lists first: sizing the grid layout already reads rows into the fields.
    for (int k = 0; k < def_.Consultas.size(); ++k) {
        const Consulta& q = def_.Consultas[k];
        if (!q.ListaFixa.isEmpty())
            core::LoadTabStr(*cmbTabelas_.at(k), colTabelas_[size_t(k)], q.ListaFixa);
    }
    core::AjustaFormulario(Layout(), qint32(def_.Altura), qint32(def_.Largura));
    // The lists read whole; one that cannot be read leaves the form unloaded and hidden.
    for (int k = 0; k < def_.Consultas.size(); ++k) {
        if (def_.Consultas[k].ListaInteira && !CarregaListaInteira(k)) {
            Esconder();
            ui::setMousePointer(ui::Pointer::Default);
            return;
        }
    }
    if (def_.Grade()) {
        PonteiroLinha_ = 0;
        CriaGrade();
        AjustaLayout();  // the bar's range follows the panel's new width
    }

    {
        ui::HourglassGuard ampulheta;
        MostraConfirma(false);
        for (int k = 0; k < def_.Consultas.size(); ++k)
            if (def_.Consultas[k].LimiteTexto > 0)
                core::LimitaTextoCombo(*cmbTabelas_.at(k), def_.Consultas[k].LimiteTexto);
    }
    carregado_ = true;
    Pos(Evento::PosFormLoad);
}

bool FormularioPadrao::CriaIndicadores() {
    if (Antes(Evento::AntesCriaIndicadores)) return true;
    for (int i = 0; i < def_.Campos.size(); ++i) {
        const Indicador tipo = def_.Campos[i].indicador;
        if (tipo == Indicador::Nenhum) continue;
        auto* marca = picIndicadores_.at(i);
        marca->setPicture(core::ImagemIndicador(int(tipo)));
        const bool opcional =
            tipo == Indicador::SetaHrzOpcional || tipo == Indicador::SetaVrtOpcional;
        marca->setToolTip(opcional ? def_.IndicacaoOpcional : def_.Indicacao);
    }
    // Conditioned fields: the marker says what their conditions say of the row on screen.
    SegueCondicoes(-1);
    Pos(Evento::PosCriaIndicadores);
    return true;
}

void FormularioPadrao::Form_Resize() {
    if (Antes(Evento::AntesFormResize)) return;
    picPaineis_Resize(2);
    Pos(Evento::PosFormResize);
}

void FormularioPadrao::picPaineis_Resize(int Index) {
    QVariantList a{Index};
    if (Antes(Evento::AntespicPaineisResize, a)) return;
    if (Index == 2) AjustaLayout();
    if (Index == 1 && def_.Grade()) RedimensionaPainelGrade();
    Pos(Evento::PospicPaineisResize, a);
}

void FormularioPadrao::AjustaLayout() {
    if (!def_.BotoesFixos.isEmpty()) core::AjustaBotoesFilhos(Layout());
    leiaute_->Ajusta(Layout(), *picFerramenta_, AlturaBotoesFixos(), Rolagem_);
}

void FormularioPadrao::vscBarra_Change() {
    if (Antes(Evento::AntesvscBarraChange)) return;
    auto* painel = picPaineis_.at(1);
    const int valor = vscBarra_->value();
    if (Rolagem_ < 1) {
        ui::setTop(*painel, -valor);
    } else {
        const double maximo = vscBarra_->maximum() > 0 ? vscBarra_->maximum() : 1;
        ui::setTop(*painel, -(double(Rolagem_) / maximo * valor));
    }
    Pos(Evento::PosvscBarraChange);
}

bool FormularioPadrao::TamanhoOriginal() {
    if (Antes(Evento::AntesTamanhoOriginal)) return true;
    core::AjustaFormulario(Layout(), qint32(def_.Altura), qint32(def_.Largura));
    Pos(Evento::PosTamanhoOriginal);
    return true;
}

// ---- Showing, hiding, refreshing ----

QString FormularioPadrao::QueryPrincipal() {
    return sql_.Principal(CondicaoLigacao(), {}, OrdemEscolhida_);
}

bool FormularioPadrao::AbrePrincipal(const QString& query) {
    core::FechaRS(rsPrincipal);
    if (core::AbreRS(rsPrincipal, query)) return true;
    rsPrincipal.reset();
    return false;
}

void FormularioPadrao::Exibir(FormularioCadastro* chamador) {
    QVariantList a = ArgumentosEvento::DeChamador(chamador);
    if (Antes(Evento::AntesExibir, a)) return;
    formChamador_ = chamador;
    ui::setMousePointer(ui::Pointer::Hourglass);
    if (core::LeDireitos(def_.IDRotina, 0, 0) < AcessoParaLeitura) {
        Aviso(QStringLiteral("Usuário não têm direitos para acessar este formulário."));
        ui::setMousePointer(ui::Pointer::Default);
        unload(FormCode);
        return;
    }
    OrdemEscolhida_.clear();
    OrdemEscCrystal_ = {};
    if (const QStringList ordem = def_.ColunasOrdemPadrao(); !ordem.isEmpty()) {
        OrdemEscolhida_ = QStringLiteral(" Order By ") + ordem.join(QStringLiteral(", "));
        // One report sort pair per column.
        for (int n = 0; n < ordem.size() && n < int(OrdemEscCrystal_.size()); ++n)
            OrdemEscCrystal_[size_t(n)] = {
                QStringLiteral("{%1.%2}").arg(def_.TabelaRelatorio(), ordem[n]),
                QStringLiteral("ASC")};
    }
    Marcadores_.clear();
    LinhasCriadas_ = 0;
    PonteiroLinha_ = 0;
    LinhasNaGrade_ = 0;
    if (!AbrePrincipal(QueryPrincipal())) {
        Esconder();
        ui::setMousePointer(ui::Pointer::Default);
        return;
    }
    if (!carregado_) {
        Form_Load();
        if (!carregado_) return;  // a list it needs could not be read: hidden, said why
    }
    CriaIndicadores();
    if (!isVisible() || (subWindow() && !subWindow()->isVisible())) {
        showForm();
        setFormState(Normal);
    }
    cmdBotoes_Click(BotaoCancelar);
    // An open listing would still point at the rows just closed: it lists the new ones.
    if (meufrmListagem_ && meufrmListagem_->isVisible())
        meufrmListagem_->CriaLista(caption(), *this, rsPrincipal.get(), ColunasListagem());
    // A child shown again for its caller's new row leaves the focus where the operator is; the
    // caller gives it the focus when it is asked for.
    if (!chamador) {
        if (subWindow()) subWindow()->setFocus();
        activateWindow();
    }
    FiltroAtivo = false;
    QueryDoCrystal_.clear();
    for (auto& f : Filtros_) f = {};
    setCaption(def_.NomeForm);
    Pos(Evento::PosExibir, a);
}

bool FormularioPadrao::Esconder() {
    if (Antes(Evento::AntesEsconder)) return true;
    for (auto& filho : filhos_)
        if (filho && filho->Visivel()) filho->Esconder();
    EscondeListagem();
    cmdBotoes_Click(BotaoCancelar);
    if (formState() == Maximized) setFormState(Normal);
    hideForm();
    Pos(Evento::PosEsconder);
    return true;
}

bool FormularioPadrao::RefrescaTela() {
    if (Antes(Evento::AntesRefrescaTela)) return true;
    if (isVisible()) {
        ui::setMousePointer(ui::Pointer::Hourglass);
        cmdBotoes_Click(BotaoCancelar);
        ui::setMousePointer(ui::Pointer::Hourglass);
        if (rsPrincipal) rsPrincipal->requery();
        PonteiroLinha_ = 0;
        LerTela(TodaGrade);
        if (meufrmListagem_ && meufrmListagem_->isVisible()) cmdBotoes_Click(BotaoListar);
    }
    RefrescaCombo();
    Pos(Evento::PosRefrescaTela);
    return true;
}

bool FormularioPadrao::Vazio() const {
    return !rsPrincipal || (rsPrincipal->isBof() && rsPrincipal->isEof());
}

bool FormularioPadrao::MostraConfirma(bool iVisibilidade) {
    QVariantList a{iVisibilidade};
    if (Antes(Evento::AntesMostraConfirma, a)) return true;
    // A child's rows belong to its caller's current row: without one there is nothing to add to.
    bool ligada = true;
    for (int n = 0; n < def_.CamposLigacao.size(); ++n)
        if (!formChamador_ || formChamador_->PegaChave(n).value_or(QString()).trimmed().isEmpty())
            ligada = false;
    // One row per calling row: once it is there, it is altered or deleted, never added again.
    if (def_.UmaLinhaPorChamador && !Vazio()) ligada = false;
    barra_.Aplica({iVisibilidade, Rotina_, Vazio(), FiltroAtivo, ligada});
    if (imgPosicao_) imgPosicao_->setVisible(!Vazio() && PonteiroLinha_ > 0);
    picPaineis_Resize(2);
    Pos(Evento::PosMostraConfirma, a);
    return true;
}

void FormularioPadrao::EscondeListagem() {
    if (meufrmListagem_ && meufrmListagem_->isVisible()) meufrmListagem_->hideForm();
}

// ---- Notifications ----

void FormularioPadrao::Notifica(Evento evento, QVariantList& argumentos, bool& Cancela) {
    if (!def_.EdicaoAntiga) Notificacoes::Notifica(evento, argumentos, Cancela);
}

// ---- Keyboard ----

void FormularioPadrao::Form_KeyPress(int& KeyAscii) {
    QVariantList a{KeyAscii};
    if (Antes(Evento::AntesFormKeyPress, a)) return;
    KeyAscii = a[0].toInt();
    // A shortcut runs only what its button offers now: an absent or disabled button (an empty
    // result set, an edit state) is not pressed by the keyboard either.
    const int tecla = KeyAscii;
    if (barra_.TeclaJanela(KeyAscii, !def_.EdicaoAntiga) == BarraFerramentas::Tecla::Encerrou)
        return;
    // The older edition has no Ctrl shortcuts.
    if (def_.EdicaoAntiga) return;
    if (Habilitado(BotaoOrdem)) {
        if (tecla == ui::KeyAscii::ctrl('C')) Pressiona(BotaoLimpar);
        if (tecla == ui::KeyAscii::ctrl('O')) {
            KeyAscii = 0;
            Pressiona(BotaoOrdem);
        }
    }
    a[0] = KeyAscii;
    Pos(Evento::PosFormKeyPress, a);
}

void FormularioPadrao::Form_KeyUp(int& KeyCode, int Shift) {
    QVariantList a{KeyCode, Shift};
    if (Antes(Evento::AntesFormKeyUp, a)) return;
    KeyCode = a[0].toInt();
    const bool ctrl = (Shift & ui::ShiftState::Ctrl) != 0;
    if (Rotina_ == Paginacao) {
        if (!def_.TeclasPagina) {
            // The older edition without paging keys lets them reach the control.
        } else if (ctrl && KeyCode == ui::KeyCode::PageUp)
            Pressiona(BotaoPrimeiro);
        else if (ctrl && KeyCode == ui::KeyCode::PageDown)
            Pressiona(BotaoUltimo);
        else if (KeyCode == ui::KeyCode::PageUp)
            Pressiona(BotaoAnterior);
        else if (KeyCode == ui::KeyCode::PageDown)
            Pressiona(BotaoProximo);
    } else if (ctrl && KeyCode == ui::KeyCode::Return) {
        Pressiona(BotaoConfirmar);
    }
    Pos(Evento::PosFormKeyUp, a);
}

void FormularioPadrao::Form_QueryUnload(bool& Cancel, int UnloadMode) {
    FechaPelaCaixa(Cancel, UnloadMode, def_.GuardaGeometria ? this : nullptr);
}

void FormularioPadrao::Form_Unload(bool& Cancel) {
    QVariantList a{Cancel};
    if (Antes(Evento::AntesFormUnload, a)) {
        Cancel = true;
        return;
    }
    timerBusca_.stop();
    core::FechaRS(rsPrincipal);
    for (size_t k = 0; k < rsTabelas_.size(); ++k) {
        core::FechaRS(rsTabelas_[k]);
        colTabelas_[k] = {};
    }
    Pos(Evento::PosFormUnload, a);
}

}  // namespace forms
