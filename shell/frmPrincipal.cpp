#include "shell/frmPrincipal.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QStyle>
#include <QTextStream>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>

#include "base/ImpressaoRotinas.h"
#include "base/frmPrinter.h"
#include "core/Globals.h"
#include "core/RecursosPrincipal.h"
#include "core/clsCaixaMensagem.h"
#include "core/modConexao.h"
#include "platform/settings/Paths.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Form.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/Toolbar.h"
#include "shell/Formularios.h"

namespace shell {

namespace {

frmPrincipal*& Instancia() {
    static frmPrincipal* instancia = nullptr;
    return instancia;
}

const QString SecaoExibir = QStringLiteral("Exibir");
constexpr double LarguraMenuAberto = 4515;  // twips
constexpr double LarguraBarraMenu = 180;    // twips

// A menu item; a checkable one gets its check mark from its command, not from Qt's toggle.
QAction* Item(QMenu& menu, const QString& texto, std::function<void()> acao, bool marcavel = false,
              const QKeySequence& atalho = {}) {
    QAction* item = menu.addAction(texto);
    item->setCheckable(marcavel);
    if (!atalho.isEmpty()) item->setShortcut(atalho);
    QObject::connect(item, &QAction::triggered, item, [item, marcavel, acao = std::move(acao)] {
        if (marcavel) item->setChecked(!item->isChecked());
        acao();
    });
    return item;
}

// A simple picture of our own: a rounded tile in a colour of the key with its first letters.
QIcon Ladrilho(const QString& chave, const QString& letras) {
    QPixmap imagem(16, 16);
    imagem.fill(Qt::transparent);
    QPainter p(&imagem);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor cor = QColor::fromHsv(static_cast<int>(qHash(chave) % 360), 150, 190);
    p.setBrush(cor);
    p.setPen(cor.darker(150));
    p.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
    QFont fonte = p.font();
    fonte.setPixelSize(letras.size() > 1 ? 7 : 10);
    fonte.setBold(true);
    p.setFont(fonte);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, letras);
    return QIcon(imagem);
}

// A field marker: a triangle pointing at the field (right for beside, down for above), red for
// required, blue for optional.
QIcon Marcador(bool obrigatorio, bool acima) {
    QPixmap imagem(10, 10);
    imagem.fill(Qt::transparent);
    QPainter p(&imagem);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor cor = obrigatorio ? QColor(200, 0, 0) : QColor(0, 70, 200);
    p.setBrush(cor);
    p.setPen(cor);
    QPainterPath seta;
    if (acima) {
        seta.moveTo(1, 2);
        seta.lineTo(9, 2);
        seta.lineTo(5, 8);
    } else {
        seta.moveTo(2, 1);
        seta.lineTo(8, 5);
        seta.lineTo(2, 9);
    }
    seta.closeSubpath();
    p.drawPath(seta);
    return QIcon(imagem);
}

}  // namespace

// ---- ListaImagens ----

void ListaImagens::Adiciona(const QString& chave, const QIcon& imagem) {
    itens_.append({chave, imagem});
}

QIcon ListaImagens::Imagem(const QString& chave) const {
    for (const auto& [k, imagem] : itens_)
        if (k.compare(chave, Qt::CaseInsensitive) == 0) return imagem;
    return {};
}

QIcon ListaImagens::Imagem(int indice) const {
    return indice >= 1 && indice <= itens_.size() ? itens_.at(indice - 1).second : QIcon();
}

QStringList ListaImagens::Chaves() const {
    QStringList chaves;
    for (const auto& item : itens_) chaves << item.first;
    return chaves;
}

frmPrincipal* mdiSeletor() { return Instancia(); }

// ---- frmPrincipal ----

frmPrincipal::frmPrincipal(QWidget* parent) : QMainWindow(parent), despachante_(*this) {
    Instancia() = this;
    CriaImagens();
    mdiArea_ = new QMdiArea(this);
    mdiArea_->viewport()->installEventFilter(this);
    CriaMenus();
    CriaBarras();
    CriaPainelMenu();
    core::RecursosPrincipal recursos;
    recursos.AreaMDI = mdiArea_;
    recursos.imgIndicadores = [this](int Index) {
        return imgIndicadores(Index).pixmap(QSize(10, 10));
    };
    recursos.IndicadoresLigados = [this] { return IndicadoresLigados(); };
    core::InstalaRecursosPrincipal(recursos);
    RegistraFormularios();
    Abertura();
}

frmPrincipal::~frmPrincipal() {
    if (Instancia() == this) Instancia() = nullptr;
    core::InstalaRecursosPrincipal({});
    core::FechaConexao();
}

void frmPrincipal::CriaImagens() {
    QStyle* estilo = style();
    auto padrao = [estilo](QStyle::StandardPixmap qual) { return estilo->standardIcon(qual); };
    // Pictures Qt has for the purpose; the others are tiles of our own.
    const QHash<QString, QIcon> doEstilo = {
        {QStringLiteral("Primeiro"), padrao(QStyle::SP_MediaSkipBackward)},
        {QStringLiteral("PaginaAnterior"), padrao(QStyle::SP_MediaSeekBackward)},
        {QStringLiteral("Anterior"), padrao(QStyle::SP_ArrowLeft)},
        {QStringLiteral("Proximo"), padrao(QStyle::SP_ArrowRight)},
        {QStringLiteral("ProximaPagina"), padrao(QStyle::SP_MediaSeekForward)},
        {QStringLiteral("Ultimo"), padrao(QStyle::SP_MediaSkipForward)},
        {QStringLiteral("Incluir"), padrao(QStyle::SP_FileIcon)},
        {QStringLiteral("Excluir"), padrao(QStyle::SP_TrashIcon)},
        {QStringLiteral("Imprimir"), padrao(QStyle::SP_DialogSaveButton)},
        {QStringLiteral("Confirmar"), padrao(QStyle::SP_DialogApplyButton)},
        {QStringLiteral("Cancelar"), padrao(QStyle::SP_DialogCancelButton)},
        {QStringLiteral("Sair"), padrao(QStyle::SP_DialogCloseButton)},
        {QStringLiteral("Atualiz.Combo"), padrao(QStyle::SP_BrowserReload)},
        {QStringLiteral("Atualiz.Telas"), padrao(QStyle::SP_BrowserReload)},
        {QStringLiteral("MsgConfirmar"), padrao(QStyle::SP_DialogOkButton)},
        {QStringLiteral("MsgCancelar"), padrao(QStyle::SP_DialogCancelButton)},
        {QStringLiteral("MsgSim"), padrao(QStyle::SP_DialogYesButton)},
        {QStringLiteral("MsgNao"), padrao(QStyle::SP_DialogNoButton)},
        {QStringLiteral("Ajuda"), padrao(QStyle::SP_DialogHelpButton)},
        {QStringLiteral("Sistema"), padrao(QStyle::SP_ComputerIcon)},
        {QStringLiteral("Cascata"), padrao(QStyle::SP_TitleBarNormalButton)},
        {QStringLiteral("Ferramentas"), padrao(QStyle::SP_FileDialogDetailedView)},
    };
    auto imagem = [&doEstilo](const QString& chave) {
        const QIcon proprio = doEstilo.value(chave);
        if (!proprio.isNull()) return proprio;
        QString letras = chave;
        letras.remove(QStringLiteral("Msg")).remove(QLatin1Char('.'));
        return Ladrilho(chave, letras.left(2));
    };
    for (const char* chave : {"Primeiro",
                              "PaginaAnterior",
                              "Anterior",
                              "Proximo",
                              "ProximaPagina",
                              "Ultimo",
                              "Incluir",
                              "Copiar",
                              "Alterar",
                              "Excluir",
                              "Filtrar",
                              "Limpar",
                              "Ordem",
                              "Listar",
                              "Imprimir",
                              "Confirmar",
                              "Cancelar",
                              "Sair",
                              "Config.Impressora",
                              "Atualiz.Combo",
                              "Atualiz.Telas",
                              "MsgConfirmar",
                              "MsgCancelar",
                              "MsgAnular",
                              "MsgRepetir",
                              "MsgIgnorar",
                              "MsgSim",
                              "MsgNao",
                              "Selecionar",
                              "Remover",
                              "Posicao",
                              "Corvell",
                              "Ajuda",
                              "Sistema",
                              "Calculadora",
                              "Compactar",
                              "Backup",
                              "Ferramentas",
                              "Grafico",
                              "Reciclar",
                              "Cascata",
                              "Horizontal",
                              "Icones",
                              "Senha",
                              "Vekta",
                              "delvaron16",
                              "Vekta16Cinza"})
        imgIcones_.Adiciona(QString::fromLatin1(chave), imagem(QString::fromLatin1(chave)));
    for (const char* chave :
         {"Primeiro", "PaginaAnterior", "Anterior", "Proximo", "ProximaPagina", "Ultimo"})
        imgIcones2_.Adiciona(QString::fromLatin1(chave), imagem(QString::fromLatin1(chave)));
    for (const char* chave : {"Incluir",
                              "Copiar",
                              "Alterar",
                              "Excluir",
                              "Filtrar",
                              "Limpar",
                              "Ordem",
                              "Listar",
                              "Imprimir",
                              "Sair",
                              "Confirmar",
                              "Cancelar",
                              "Config.Impressora",
                              "Atualiz.Combo",
                              "Atualiz.Telas",
                              "MsgConfirmar",
                              "MsgCancelar",
                              "MsgAnular",
                              "MsgRepetir",
                              "MsgIgnorar",
                              "MsgSim",
                              "MsgNao",
                              "Selecionar",
                              "Remover",
                              "Posicao",
                              "Sistema",
                              "Capturar",
                              "LimparFoto"})
        imgIcones3_.Adiciona(QString::fromLatin1(chave), imagem(QString::fromLatin1(chave)));
    const QStyle::StandardPixmap pastas[] = {QStyle::SP_DirIcon, QStyle::SP_DirOpenIcon,
                                             QStyle::SP_DirHomeIcon, QStyle::SP_FileIcon,
                                             QStyle::SP_FileDialogListView};
    for (int i = 1; i <= 38; ++i)
        SmallImages_.Adiciona(QStringLiteral("IMG%1").arg(i), padrao(pastas[(i - 1) % 5]));
    imgIndicadores_ = {Marcador(true, false), Marcador(false, false), Marcador(true, true),
                       Marcador(false, true)};
    setWindowIcon(imgIcones_.Imagem(QStringLiteral("Vekta16Cinza")));
}

QIcon frmPrincipal::imgIndicadores(int Index) const {
    return Index >= 0 && Index < imgIndicadores_.size() ? imgIndicadores_.at(Index) : QIcon();
}

QString frmPrincipal::TextoIndicador(int Index) {
    switch (Index) {
        case 0:
            return QStringLiteral("A Informação ao lado é Obrigatória.");
        case 1:
            return QStringLiteral("A Informação ao lado é Opcional.");
        case 2:
            return QStringLiteral("A Informação abaixo é Obrigatória.");
        case 3:
            return QStringLiteral("A Informação abaixo é Opcional.");
        default:
            return {};
    }
}

void frmPrincipal::CriaMenus() {
    QMenu* mnuArquivo = menuBar()->addMenu(QStringLiteral("&Arquivo"));
    mnufrmprint =
        Item(*mnuArquivo, QStringLiteral("Configurar Impressora (Pré Impressos)"), [this] {
            // The stationery printer's dialog, made on first use and shown not modally.
            auto* dialogo = findChild<nelmara::frmPrinter*>(QString(), Qt::FindDirectChildrenOnly);
            if (!dialogo)
                dialogo = new nelmara::frmPrinter(nelmara::PerfilImpressaoPrincipal(), this);
            dialogo->Exibir();
        });
    mnuArquivoImpressora = Item(*mnuArquivo, QStringLiteral("Configurar Impressora (Relatórios)"),
                                [this] { mnuArquivoImpressora_Click(); });
    QMenu* mnuSeguranca = mnuArquivo->addMenu(QStringLiteral("Segurança"));
    mnufrmTrocaSenha = Item(*mnuSeguranca, QStringLiteral("Alterar Senha"), [this] {
        if (AbreTrocaSenha) AbreTrocaSenha();
    });
    mnuArquivo->addSeparator();
    mnuArquivoSair = Item(*mnuArquivo, QStringLiteral("&Sair"), [this] { mnuArquivoSair_Click(); });

    QMenu* mnuExibir = menuBar()->addMenu(QStringLiteral("&Exibir"));
    mnuExibirAtualizar = Item(
        *mnuExibir, QStringLiteral("Atualizar &Combos"), [this] { mnuExibirAtualizar_Click(); },
        false, Qt::Key_F5);
    mnuExibirAtualizarTela = Item(
        *mnuExibir, QStringLiteral("Atualizar &Telas"), [this] { mnuExibirAtualizarTela_Click(); },
        false, Qt::Key_F6);
    mnuExibir->addSeparator();
    mnuBarraFerramentas = Item(
        *mnuExibir, QStringLiteral("Barra de &Ferrramentas"),
        [this] { mnuBarraFerramentas_Click(); }, true);
    mnuBarraStatus = Item(
        *mnuExibir, QStringLiteral("Barra de &Status"), [this] { mnuBarraStatus_Click(); }, true);
    mnuIndicadores = Item(
        *mnuExibir, QStringLiteral("&Indicadores de Campos Obrigatórios e Opcionais"),
        [this] { mnuIndicadores_Click(); }, true);
    mnuBarraFerramentas->setChecked(true);
    mnuBarraStatus->setChecked(true);
    mnuIndicadores->setChecked(true);
    mnuExibir->addSeparator();
    mnuPapel = mnuExibir->addMenu(QStringLiteral("Papel de Parede"));
    fundo_ = new FundoPrincipal(*mdiArea_, *mnuPapel, this);

    mnuJanela = menuBar()->addMenu(QStringLiteral("&Janela"));
    mnuJanelaHor = Item(*mnuJanela, QStringLiteral("Organizar &Horizontalmente"),
                        [this] { mnuJanelaHor_Click(); });
    mnuJanelaVer = Item(*mnuJanela, QStringLiteral("Organizar &Verticalmente"),
                        [this] { mnuJanelaVer_Click(); });
    mnuJanelaCascata = Item(*mnuJanela, QStringLiteral("Organizar em &Cascata"),
                            [this] { mnuJanelaCascata_Click(); });
    mnuJanelaIcones =
        Item(*mnuJanela, QStringLiteral("&Organizar Ícones"), [this] { mnuJanelaIcones_Click(); });
    mnuTamanhoOriginal = Item(*mnuJanela, QStringLiteral("Organizar com &Tamanho Original"),
                              [this] { mnuTamanhoOriginal_Click(); });
    mnuJanela->addSeparator();
    mnuFecharTudo =
        Item(*mnuJanela, QStringLiteral("Fechar Todas Janelas"), [this] { mnuFecharTudo_Click(); });
    connect(mnuJanela, &QMenu::aboutToShow, this, [this] { ListaJanelas(); });

    QMenu* mnuAjuda = menuBar()->addMenu(QStringLiteral("Aj&uda"));
    mnuAjudaAjuda =
        Item(*mnuAjuda, QStringLiteral("Ajuda (on line)"), [this] { mnuAjudaAjuda_Click(); });
    mnuAjudaSobre = Item(*mnuAjuda, QStringLiteral("&Sobre o Sistema"), [this] {
        if (AbreSobre) AbreSobre();
    });
    mnuhomevekta =
        Item(*mnuAjuda, QStringLiteral("Home Delvaron"), [this] { mnuhomevekta_Click(); });
}

void frmPrincipal::CriaBarras() {
    picBarra = new platform::ui::Toolbar(this);
    picBarra->setObjectName(QStringLiteral("picBarra"));
    picBarra->setMovable(false);
    picBarra->setFloatable(false);
    picBarra->toggleViewAction()->setVisible(false);
    picBarra->addButton(QStringLiteral("Config.Impressora"), {},
                        imgIcones_.Imagem(QStringLiteral("Config.Impressora")),
                        QStringLiteral("Configurar Impressora"));
    picBarra->addButton(QStringLiteral("Atualiz.Combo"), {},
                        imgIcones_.Imagem(QStringLiteral("Atualiz.Combo")),
                        QStringLiteral("Atualizar caixas suspenças"));
    picBarra->addButton(QStringLiteral("Atualiz.Telas"), {},
                        imgIcones_.Imagem(QStringLiteral("Atualiz.Telas")),
                        QStringLiteral("Atualizar dados do formulário"));
    // The exit button keeps to the right end of the bar.
    auto* espaco = new QWidget(picBarra);
    espaco->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    picBarra->addWidget(espaco);
    picBarra->addButton(QStringLiteral("Sair"), {}, imgIcones_.Imagem(QStringLiteral("Sair")),
                        QStringLiteral("Sair"));
    connect(picBarra, &platform::ui::Toolbar::buttonClicked, this,
            [this](int indice) { cmdBotoes_Click(indice - 1); });
    addToolBar(Qt::TopToolBarArea, picBarra);

    staPrincipal = new platform::ui::StatusBar(this);
    // The keyboard's lock states cannot be read portably: the indicator panels stay empty.
    for (const char* indicador : {"Caps", "Num", "Ins", "Scrl"})
        staPrincipal->addPanel(QString::fromLatin1(indicador), {}, platform::ui::StatusBar::Text,
                               450);
    staPrincipal->addPanel(QStringLiteral("Server"));
    staPrincipal->addPanel(QStringLiteral("DataBase"));
    staPrincipal->addPanel(QStringLiteral("User"));
    staPrincipal->addPanel(QStringLiteral("Data"), {}, platform::ui::StatusBar::Date);
    staPrincipal->addPanel(QStringLiteral("Hora"), {}, platform::ui::StatusBar::Time);
    setStatusBar(staPrincipal);
}

void frmPrincipal::CriaPainelMenu() {
    auto* central = new QWidget(this);
    auto* layout = new QHBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    picMenu = new QWidget(central);
    picMenu->setObjectName(QStringLiteral("picMenu"));
    auto* layoutMenu = new QHBoxLayout(picMenu);
    layoutMenu->setContentsMargins(0, 0, 0, 0);
    layoutMenu->setSpacing(0);
    trwMenu = new QTreeWidget(picMenu);
    trwMenu->setObjectName(QStringLiteral("trwMenu"));
    trwMenu->setHeaderHidden(true);
    trwMenu->setColumnCount(1);
    trwMenu->setRootIsDecorated(true);
    connect(trwMenu, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* no) { trwMenu_NodeClick(no); });
    // Enter on an entry opens it as a click does.
    trwMenu->installEventFilter(this);
    cmdmenu = new QToolButton(picMenu);
    cmdmenu->setObjectName(QStringLiteral("cmdmenu"));
    cmdmenu->setToolTip(QStringLiteral("Menu"));
    cmdmenu->setArrowType(Qt::LeftArrow);
    cmdmenu->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    cmdmenu->setFixedWidth(platform::ui::toPixelsX(LarguraBarraMenu));
    connect(cmdmenu, &QToolButton::clicked, this, [this] { cmdmenu_Click(); });
    layoutMenu->addWidget(trwMenu);
    layoutMenu->addWidget(cmdmenu);
    picMenu->setFixedWidth(platform::ui::toPixelsX(LarguraMenuAberto));

    layout->addWidget(picMenu);
    layout->addWidget(mdiArea_, 1);
    setCentralWidget(central);
}

void frmPrincipal::Abertura() {
    setWindowTitle(core::gTitulo);
    // The screen's size, as the window manager gives it: maximised, with its title bar and
    // frame on the screen. Restored, it keeps most of the screen, centred.
    if (const QScreen* tela = QGuiApplication::primaryScreen()) {
        const QRect disponivel = tela->availableGeometry();
        QRect normal(QPoint(), disponivel.size() * 9 / 10);
        normal.moveCenter(disponivel.center());
        setGeometry(normal);
    }
    setWindowState(windowState() | Qt::WindowMaximized);
    menuAberto_ = true;
    mnuBarraFerramentas->setChecked(
        LeLogico(SecaoExibir, QStringLiteral("BarraFerramentas"), true));
    picBarra->setVisible(mnuBarraFerramentas->isChecked());
    mnuBarraStatus->setChecked(LeLogico(SecaoExibir, QStringLiteral("BarraStatus"), true));
    staPrincipal->setVisible(mnuBarraStatus->isChecked());
    mnuIndicadores->setChecked(LeLogico(SecaoExibir, QStringLiteral("Indicadores"), true));
    fundo_->mnuFundo->setChecked(LeLogico(SecaoExibir, QStringLiteral("Fundo"), true));
    LeCfgFundo();
}

// ---- Public operations ----

void frmPrincipal::LeCfgFundo() { fundo_->LeCfgFundo(); }
void frmPrincipal::SalvaCfgFundo() { fundo_->SalvaCfgFundo(); }
void frmPrincipal::LoadFundo() { fundo_->LoadFundo(); }
void frmPrincipal::ReescalaFundo() { fundo_->ReescalaFundo(); }

QPrinter& frmPrincipal::ImpressoraRelatorios() {
    if (!impressora_) impressora_ = std::make_unique<QPrinter>();
    return *impressora_;
}

void frmPrincipal::mnuArquivoImpressora_Click() {
    platform::ui::HourglassGuard ampulheta;
    if (platform::ui::choosePrinter(ImpressoraRelatorios(),
                                    QStringLiteral("Configurar Impressora")) &&
        AtualizaRelatorio)
        AtualizaRelatorio();
}

void frmPrincipal::mnuArquivoSair_Click() { QCoreApplication::exit(0); }

void frmPrincipal::mnuExibirAtualizar_Click() { Difunde(MembroMDI::RefrescaCombo); }

void frmPrincipal::mnuExibirAtualizarTela_Click() { Difunde(MembroMDI::RefrescaTela); }

void frmPrincipal::LoadMenu(qint16 CodSistema) {
    shell::LoadMenu(*trwMenu, CodSistema, SmallImages_.Imagem(3));
}

// ---- Commands ----

void frmPrincipal::cmdBotoes_Click(int Index) {
    switch (Index) {
        case 0:
            mnuArquivoImpressora_Click();
            break;
        case 1:
            mnuExibirAtualizar_Click();
            break;
        case 2:
            mnuExibirAtualizarTela_Click();
            break;
        case 3:
            mnuArquivoSair_Click();
            break;
        default:
            break;
    }
}

void frmPrincipal::cmdmenu_Click() {
    menuAberto_ = !menuAberto_;
    trwMenu->setVisible(menuAberto_);
    cmdmenu->setArrowType(menuAberto_ ? Qt::LeftArrow : Qt::RightArrow);
    picMenu->setFixedWidth(menuAberto_ ? platform::ui::toPixelsX(LarguraMenuAberto)
                                       : cmdmenu->width());
    if (FundoExibido()) ReescalaFundo();
}

bool frmPrincipal::FundoExibido() const { return fundo_->mnuFundo->isChecked(); }

void frmPrincipal::mnuBarraFerramentas_Click() {
    picBarra->setVisible(!mnuBarraFerramentas->isChecked());
    mnuBarraFerramentas->setChecked(!mnuBarraFerramentas->isChecked());
    if (FundoExibido()) ReescalaFundo();
}

void frmPrincipal::mnuBarraStatus_Click() {
    staPrincipal->setVisible(!staPrincipal->isVisibleTo(this));
    mnuBarraStatus->setChecked(!mnuBarraStatus->isChecked());
    if (FundoExibido()) ReescalaFundo();
}

void frmPrincipal::mnuIndicadores_Click() {
    mnuIndicadores->setChecked(!mnuIndicadores->isChecked());
    Difunde(mnuIndicadores->isChecked() ? MembroMDI::MostraIndicadores
                                        : MembroMDI::EscondeIndicadores);
}

bool frmPrincipal::IndicadoresLigados() const { return mnuIndicadores->isChecked(); }

void frmPrincipal::mnuTamanhoOriginal_Click() { Difunde(MembroMDI::TamanhoOriginal); }

void frmPrincipal::mnuFecharTudo_Click() { Difunde(MembroMDI::Esconder); }

namespace {

// Child windows that take part in tiling: visible ones, split into normal and minimised.
struct JanelasVisiveis {
    QList<QMdiSubWindow*> normais;
    bool haMinimizadas = false;
};

JanelasVisiveis Visiveis(const QMdiArea& area) {
    JanelasVisiveis v;
    for (QMdiSubWindow* janela : area.subWindowList()) {
        if (!janela->isVisible()) continue;
        if (janela->isMinimized())
            v.haMinimizadas = true;
        else
            v.normais.append(janela);
    }
    return v;
}

// The height of one row of minimised windows.
int LinhaMinimizadas(const QMdiArea& area) {
    const QStyle* estilo = area.style();
    return 2 * estilo->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth) +
           estilo->pixelMetric(QStyle::PM_TitleBarHeight);
}

}  // namespace

void frmPrincipal::mnuJanelaHor_Click() {
    const JanelasVisiveis v = Visiveis(*mdiArea_);
    if (v.normais.isEmpty()) return;
    const int reserva = v.haMinimizadas ? LinhaMinimizadas(*mdiArea_) : platform::ui::toPixelsY(20);
    const QSize cliente = mdiArea_->viewport()->size();
    const int altura = (cliente.height() - reserva) / static_cast<int>(v.normais.size());
    int k = 0;
    for (QMdiSubWindow* janela : v.normais) {
        janela->showNormal();
        janela->setGeometry(0, k * altura, cliente.width(), altura);
        ++k;
    }
}

void frmPrincipal::mnuJanelaVer_Click() {
    const JanelasVisiveis v = Visiveis(*mdiArea_);
    if (v.normais.isEmpty()) return;
    const int reserva = v.haMinimizadas ? LinhaMinimizadas(*mdiArea_) : 0;
    const QSize cliente = mdiArea_->viewport()->size();
    const int largura = cliente.width() / static_cast<int>(v.normais.size());
    int k = 0;
    for (QMdiSubWindow* janela : v.normais) {
        janela->showNormal();
        janela->setGeometry(k * largura, 0, largura, cliente.height() - reserva);
        ++k;
    }
}

void frmPrincipal::mnuJanelaCascata_Click() { mdiArea_->cascadeSubWindows(); }

void frmPrincipal::mnuJanelaIcones_Click() {
    // Minimised windows in a row along the bottom of the client area.
    const int alturaLinha = LinhaMinimizadas(*mdiArea_);
    const int base = mdiArea_->viewport()->height();
    int x = 0;
    for (QMdiSubWindow* janela : mdiArea_->subWindowList()) {
        if (!janela->isVisible() || !janela->isMinimized()) continue;
        const int largura = janela->width();
        janela->move(x, base - alturaLinha);
        x += largura;
    }
}

void frmPrincipal::ListaJanelas() {
    for (QAction* item : janelasListadas_) {
        mnuJanela->removeAction(item);
        item->deleteLater();
    }
    janelasListadas_.clear();
    const QList<QMdiSubWindow*> janelas = mdiArea_->subWindowList();
    bool separador = false;
    int numero = 0;
    for (QMdiSubWindow* janela : janelas) {
        if (!janela->isVisible()) continue;
        if (!separador) {
            janelasListadas_.append(mnuJanela->addSeparator());
            separador = true;
        }
        QAction* item =
            mnuJanela->addAction(QStringLiteral("&%1 %2").arg(++numero).arg(janela->windowTitle()));
        item->setCheckable(true);
        item->setChecked(janela == mdiArea_->activeSubWindow());
        connect(item, &QAction::triggered, this, [this, janela = QPointer<QMdiSubWindow>(janela)] {
            if (janela) mdiArea_->setActiveSubWindow(janela);
        });
        janelasListadas_.append(item);
    }
}

void frmPrincipal::AbreAtalho(const QString& arquivo) {
    // An Internet shortcut: an INI file whose "URL=" line holds the address. Only web and mail
    // addresses are opened, so that a shortcut cannot start a program.
    const QString caminho =
        platform::settings::findFileNoCase(platform::settings::programFolder(), arquivo);
    QUrl endereco;
    QFile atalho(caminho);
    if (!caminho.isEmpty() && atalho.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QTextStream linhas(&atalho);
        while (!linhas.atEnd()) {
            const QString linha = linhas.readLine().trimmed();
            if (linha.startsWith(QStringLiteral("URL="), Qt::CaseInsensitive)) {
                endereco = QUrl(linha.mid(4).trimmed(), QUrl::StrictMode);
                break;
            }
        }
    }
    const QString esquema = endereco.scheme().toLower();
    if (!endereco.isValid() ||
        (esquema != QLatin1String("http") && esquema != QLatin1String("https") &&
         esquema != QLatin1String("mailto"))) {
        core::Msg().Mensagem(
            QStringLiteral("O atalho \"%1\" não foi encontrado ou não contém um endereço válido.")
                .arg(arquivo),
            48);
        return;
    }
    QDesktopServices::openUrl(endereco);
}

void frmPrincipal::mnuAjudaAjuda_Click() { AbreAtalho(QStringLiteral("Help.url")); }

void frmPrincipal::mnuhomevekta_Click() { AbreAtalho(QStringLiteral("delvaron.url")); }

void frmPrincipal::AtualizaStatus() {
    staPrincipal->setPanelText(QStringLiteral("Server"),
                               QStringLiteral(" SRV: ") + core::SQLServerName + QLatin1Char(' '));
    staPrincipal->setPanelText(QStringLiteral("DataBase"),
                               QStringLiteral(" DB: ") + core::SQLDataBase + QLatin1Char(' '));
    staPrincipal->setPanelText(QStringLiteral("User"),
                               QStringLiteral(" USR: ") + core::NomeUsuario + QLatin1Char(' '));
}

void frmPrincipal::trwMenu_NodeClick(QTreeWidgetItem* Node) {
    if (!Node) return;
    despachante_.AbreFormularioMenu(static_cast<double>(IdMenuDaChave(ChaveDoNo(Node))));
}

// ---- Events ----

bool frmPrincipal::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) AtualizaStatus();
    return QMainWindow::event(event);
}

bool frmPrincipal::eventFilter(QObject* watched, QEvent* event) {
    if (watched == trwMenu && event->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<QKeyEvent*>(event);
        if ((tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) &&
            trwMenu->currentItem()) {
            trwMenu_NodeClick(trwMenu->currentItem());
            return true;
        }
    }
    // The client area changes size with the window, the bars and the menu panel: the
    // background follows it. The guard keeps a redraw from running inside another.
    if (watched == mdiArea_->viewport() && event->type() == QEvent::Resize &&
        !emRedimensionamento_) {
        emRedimensionamento_ = true;
        if (FundoExibido()) ReescalaFundo();
        emRedimensionamento_ = false;
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmPrincipal::closeEvent(QCloseEvent* event) {
    // Every child window first gets its own close handling; one that refuses keeps the
    // program open.
    for (QMdiSubWindow* janela : mdiArea_->subWindowList()) {
        if (auto* form = qobject_cast<platform::ui::Form*>(janela->widget())) {
            if (form->isLoaded() && !form->unload(platform::ui::Form::FormMdiForm)) {
                event->ignore();
                return;
            }
        } else if (janela->isVisible() && !janela->close()) {
            event->ignore();
            return;
        }
    }
    platform::ui::HourglassGuard ampulheta;
    GravaLogico(SecaoExibir, QStringLiteral("BarraFerramentas"), mnuBarraFerramentas->isChecked());
    GravaLogico(SecaoExibir, QStringLiteral("BarraStatus"), mnuBarraStatus->isChecked());
    GravaLogico(SecaoExibir, QStringLiteral("Indicadores"), mnuIndicadores->isChecked());
    for (const QPointer<QWidget>& w : FormulariosCarregados()) {
        auto* form = qobject_cast<platform::ui::Form*>(w.data());
        if (form && !form->subWindow() && form->isLoaded())
            form->unload(platform::ui::Form::FormCode);
    }
    event->accept();
}

}  // namespace shell
