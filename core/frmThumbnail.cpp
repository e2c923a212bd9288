#include "core/frmThumbnail.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QKeyEvent>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QRandomGenerator>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "core/clsCaixaMensagem.h"
#include "core/modRegional.h"
#include "platform/settings/Paths.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Containers.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Label.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/TextBox.h"

namespace core {

namespace {

namespace ui = platform::ui;

constexpr int Preview = frmThumbnail::FotosPorPagina;  // element 42 of imgThumbs
constexpr double LarguraCliente = 11850;
constexpr double AlturaCliente = 6510;
constexpr double EsquerdaColunas[] = {15, 1480, 2950, 4420, 5890, 7360};

// A folder path as the picker keeps it: ending in a separator.
QString ComSeparador(const QString& pasta) {
    if (pasta.isEmpty() || pasta.endsWith(QLatin1Char('/'))) return pasta;
    return pasta + QLatin1Char('/');
}

// n with the locale's thousands separator ("###,###,##0").
QString FormataMilhar(int n) {
    QString digitos = QString::number(n);
    for (int i = digitos.size() - 3; i > 0; i -= 3) digitos.insert(i, Regional().SeparadorMilhar());
    return digitos;
}

// The picture of a file, decoded at the size it is shown (stretched, as the controls show it);
// null when the file is gone or is no picture. The content decides the format: "abcjpg" has no
// extension to go by.
QPixmap CarregaImagem(const QString& arquivo, const QSize& tamanho) {
    QImageReader leitor(arquivo);
    leitor.setDecideFormatFromContent(true);
    if (tamanho.isValid() && !tamanho.isEmpty()) leitor.setScaledSize(tamanho);
    const QImage imagem = leitor.read();
    return imagem.isNull() ? QPixmap() : QPixmap::fromImage(imagem);
}

bool MesmoConteudo(const QString& a, const QString& b) {
    const QFileInfo ia(a), ib(b);
    if (ia.canonicalFilePath() == ib.canonicalFilePath()) return true;
    if (ia.size() != ib.size()) return false;
    QFile fa(a), fb(b);
    if (!fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly)) return false;
    while (!fa.atEnd()) {
        if (fa.read(1 << 16) != fb.read(1 << 16)) return false;
    }
    return true;
}

// The picture of the images folder beside the program, else one of the style's own: the
// button is too small for its caption.
void FiguraDoBotao(ui::CommandButton& botao, const QString& chave, QStyle::StandardPixmap padrao) {
    for (const char* extensao : {"png", "bmp", "ico", "gif", "jpg"}) {
        const QString arquivo = platform::settings::findFileNoCase(
            platform::settings::programFolder(),
            QStringLiteral("images/%1.%2").arg(chave, QLatin1String(extensao)));
        if (arquivo.isEmpty()) continue;
        const QPixmap figura(arquivo);
        if (figura.isNull()) continue;
        botao.setCaption(QString());
        botao.setPicture(figura);
        return;
    }
    const QPixmap figura = botao.style()->standardIcon(padrao).pixmap(16, 16);
    if (figura.isNull()) return;
    botao.setCaption(QString());
    botao.setPicture(figura);
}

}  // namespace

// ---- Folder list ----

ListaPastas::ListaPastas(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    lista_ = new QListWidget(this);
    layout->addWidget(lista_);
    connect(lista_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { openEntry(lista_->row(item)); });
}

bool ListaPastas::setPath(const QString& path) {
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isDir() || !info.isReadable() || !QDir(path).isReadable())
        return false;
    const QString novo = QDir::cleanPath(info.absoluteFilePath());
    if (novo == path_) return true;
    path_ = novo;
    Preenche();
    emit changed();
    return true;
}

QStringList ListaPastas::entries() const {
    QStringList result;
    for (int i = 0; i < lista_->count(); ++i)
        result << lista_->item(i)->data(Qt::UserRole).toString();
    return result;
}

bool ListaPastas::openEntry(int row) {
    if (row < 0 || row >= lista_->count()) return false;
    return setPath(lista_->item(row)->data(Qt::UserRole).toString());
}

void ListaPastas::Preenche() {
    lista_->clear();
    QStringList ancestrais;
    for (QDir d(path_);;) {
        ancestrais.prepend(d.absolutePath());
        if (!d.cdUp()) break;
    }
    int nivel = 0;
    for (const QString& pasta : ancestrais) {
        const QString nome = QDir(pasta).isRoot() ? pasta : QDir(pasta).dirName();
        auto* item = new QListWidgetItem(QString(nivel * 2, QLatin1Char(' ')) + nome, lista_);
        item->setData(Qt::UserRole, pasta);
        ++nivel;
    }
    lista_->setCurrentRow(lista_->count() - 1);
    const QDir atual(path_);
    for (const QString& sub :
         atual.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
        auto* item = new QListWidgetItem(QString(nivel * 2, QLatin1Char(' ')) + sub, lista_);
        item->setData(Qt::UserRole, atual.filePath(sub));
    }
}

// ---- The picker ----

frmThumbnail::frmThumbnail(const Versao& versao, QMdiArea* areaPrincipal, QWidget* parent)
    : Form(parent), imgThumbs(this), versao_(versao), areaPrincipal_(areaPrincipal) {
    setCaption(versao_.titulo);
    setFixedSize(ui::toPixelsX(LarguraCliente), ui::toPixelsY(AlturaCliente));

    QFont negrito = font();
    negrito.setBold(true);

    drvDrive = new ui::ComboBox(this, ui::ComboBox::DropDownList);
    ui::move(*drvDrive, 0, 10, 2610, 315);
    drvDrive->setFont(negrito);
    drvDrive->setToolTip(
        QStringLiteral("Selecionar o drive onde estão localizadas as fotografias."));
    cmdPasta = new ui::CommandButton(QStringLiteral("..."), this);
    ui::move(*cmdPasta, 2625, 10, 390, 315);
    cmdPasta->setToolTip(QStringLiteral("Procurar a pasta das fotografias."));

    Diretorio = new ListaPastas(this);
    ui::move(*Diretorio, 0, 345, 3015, 1890);
    Diretorio->setFont(negrito);
    Diretorio->setToolTip(
        QStringLiteral("Selecionar o diretório onde estão localizadas as fotografias."));

    picConfirma = new ui::PictureBox(this);
    ui::move(*picConfirma, 0, 4670, 3015, 1200);
    lblPathFoto = new ui::Label(picConfirma);
    ui::move(*lblPathFoto, 60, 45, 2835, 315);
    lblNomeFoto = new ui::Label(picConfirma);
    ui::move(*lblNomeFoto, 60, 375, 2835, 315);
    lblNomeFoto->setAlignment(ui::Label::AlignCenter);
    for (ui::Label* rotulo : {lblPathFoto, lblNomeFoto})
        ui::setForeColor(*rotulo, palette().color(QPalette::Highlight));
    cmdOK = new ui::CommandButton(QStringLiteral("&Ok"), picConfirma);
    ui::move(*cmdOK, 990, 720, 405, 405);
    cmdOK->setToolTip(QStringLiteral("Confirmar."));
    cmdCancelar = new ui::CommandButton(QStringLiteral("&Cancelar"), picConfirma);
    ui::move(*cmdCancelar, 1395, 720, 405, 405);
    cmdCancelar->setToolTip(QStringLiteral("Cancelar."));

    lblMensagem = new ui::Label(this);
    ui::move(*lblMensagem, 0, 5895, 3030, 285);
    lblMensagem->setFont(negrito);
    lblMensagem->setAlignment(ui::Label::AlignCenter);

    picPaineis = new ui::PictureBox(this);
    picPaineis->setBorderStyle(0);
    ui::move(*picPaineis, 3030, 0, 8865, 6495);

    for (int i = 0; i <= Preview; ++i) {
        auto* imagem = new ui::Image(i < Preview ? static_cast<QWidget*>(picPaineis) : this);
        imagem->setStretch(true);
        imagem->setFrameShape(QFrame::Box);
        if (i < Preview) {
            ui::move(*imagem, EsquerdaColunas[i / 7], 10 + 885 * (i % 7), 1455, 870);
            imagem->setCursor(Qt::PointingHandCursor);
            imagem->setEnabled(false);
            imagem->installEventFilter(this);
        } else {
            ui::move(*imagem, 0, 2270, 3015, 2370);
        }
        imgThumbs.add(i, imagem);
    }

    prbThumbs = new ui::ProgressBar(picPaineis);
    ui::move(*prbThumbs, 45, 6210, 8745, 285);
    prbThumbs->setRange(0, 100);
    prbThumbs->setVisible(false);
    hscThumbs = new ui::HScrollBar(picPaineis);
    ui::move(*hscThumbs, 10, 6240, 8790, 255);
    hscThumbs->setSmallChange(FotosPorPagina);
    hscThumbs->setLargeChange(FotosPorPagina);
    hscThumbs->setVisible(false);

    connect(this, &Form::loaded, this, [this] { Form_Load(); });
    connect(this, &Form::unloading, this, [this](bool&) { Form_Unload(); });
    connect(Diretorio, &ListaPastas::changed, this, [this] { Diretorio_Change(); });
    connect(drvDrive, &ui::ComboBox::clicked, this, [this] { drvDrive_Change(); });
    connect(cmdPasta, &QAbstractButton::clicked, this, [this] { cmdPasta_Click(); });
    connect(hscThumbs, &ui::ScrollBar::changed, this, [this] { hscThumbs_Change(); });
    imgThumbs.connect(
        &ui::Image::clicked, [this](int index) { imgThumbs_Click(index); }, this);
    connect(cmdOK, &QAbstractButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancelar, &QAbstractButton::clicked, this, [this] { cmdCancelar_Click(); });

    if (versao_.filhoDoPrincipal && areaPrincipal_) {
        QMdiSubWindow* janela = ui::addToMdiArea(*areaPrincipal_, *this);
        janela->setWindowFlags(Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                               Qt::WindowCloseButtonHint);
    } else {
        setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                       Qt::WindowCloseButtonHint);
    }
}

int frmThumbnail::TotalPaginas() const {
    return (TotalFotos_ + FotosPorPagina - 1) / FotosPorPagina;
}

void frmThumbnail::Mensagem(const QString& texto) {
    lblMensagem->setCaption(texto);
    lblMensagem->repaint();
}

void frmThumbnail::DevolveBorda() {
    if (ui::Image* imagem = imgThumbs[IndiceSelecionado_]) {
        imagem->setFrameShape(QFrame::Box);
        imagem->repaint();
    }
}

void frmThumbnail::LimpaThumbs(bool comPreview) {
    for (int i = 0; i <= (comPreview ? Preview : Preview - 1); ++i) {
        ui::Image* imagem = imgThumbs[i];
        imagem->setPicture(QPixmap());
        imagem->setToolTip(QString());
        if (i < Preview) imagem->setEnabled(false);
    }
}

void frmThumbnail::LimpaEscolha() {
    ui::Image* preview = imgThumbs[Preview];
    preview->setPicture(QPixmap());
    preview->setToolTip(QString());
    preview->repaint();
    lblPathFoto->setCaption(QString());
    lblNomeFoto->setCaption(QString());
    NomeEscolhido_.clear();
    PastaEscolhida_.clear();
    cmdOK->setEnabled(false);
}

void frmThumbnail::PreencheDrives() {
    drvDrive->blockSignals(true);
    drvDrive->clear();
    for (const QFileInfo& drive : QDir::drives()) drvDrive->addItem(drive.absoluteFilePath());
    drvDrive->blockSignals(false);
}

void frmThumbnail::Form_Load() {
    setHelpContextID(versao_.topicoAjuda);
    FiguraDoBotao(*cmdOK, QStringLiteral("Confirmar"), QStyle::SP_DialogApplyButton);
    FiguraDoBotao(*cmdCancelar, QStringLiteral("Cancelar"), QStyle::SP_DialogCancelButton);

    if (versao_.filhoDoPrincipal && areaPrincipal_) {
        if (QMdiSubWindow* janela = subWindow()) janela->adjustSize();
        // Whole-number halves, toward zero.
        ui::setLeft(*this,
                    static_cast<int>(ui::scaleWidth(*areaPrincipal_) - ui::width(*this)) / 2);
        ui::setTop(*this,
                   static_cast<int>(ui::scaleHeight(*areaPrincipal_) - ui::height(*this)) / 2);
    } else if (const QScreen* tela = screen()) {
        move(tela->availableGeometry().center() - rect().center());
    }

    IndiceSelecionado_ = 0;
    Ocupado_ = false;
    PreencheDrives();

    const QString anterior = Diretorio->path();
    bool aberta = !CaminhoFotos_.isEmpty() && Diretorio->setPath(CaminhoFotos_);
    if (!aberta) aberta = Diretorio->setPath(platform::settings::programFolder());
    // The grid is built at every loading, also when the list already stood on the folder.
    if (aberta && Diretorio->path() == anterior) Diretorio_Change();
}

void frmThumbnail::Form_Unload() {
    if (!Diretorio->path().isEmpty()) CaminhoFotos_ = ComSeparador(Diretorio->path());
}

void frmThumbnail::Exibir(QWidget* /*ObjForm*/, const QString& PNome, bool NNome,
                          ui::TextBox* objNomeImagem, QWidget* objImagem,
                          const QString& Diretorio) {
    ui::setMousePointer(ui::Pointer::Hourglass);

    const QString final = PNome.right(4).toUpper();
    if (final == QLatin1String(".GIF") || final == QLatin1String(".JPG")) {
        ExtensaoFiltro_ = final;
        PNome_ = PNome.left(PNome.size() - 4);
    } else {
        ExtensaoFiltro_.clear();
        PNome_ = PNome;
    }
    NNome_ = NNome;
    objNomeImagem_ = objNomeImagem;
    objImagem_ = objImagem;
    Diretorio_ = Diretorio;

    load();
    if (versao_.filhoDoPrincipal) {
        const bool visivel = subWindow() ? subWindow()->isVisible() : isVisible();
        if (!visivel) {
            showForm();
            setFormState(Normal);
        }
    }
    LimpaEscolha();
    ui::setMousePointer(ui::Pointer::Default);
}

void frmThumbnail::Esconder() {
    if (formState() == Maximized) setFormState(Normal);
    hideForm();
}

void frmThumbnail::Diretorio_Change() {
    Ocupado_ = true;
    ui::setMousePointer(ui::Pointer::Hourglass);
    Mensagem(QStringLiteral("Aguarde... Lendo Arquivos."));
    hscThumbs->setVisible(false);
    prbThumbs->setValue(0);
    prbThumbs->setVisible(true);

    CaminhoFotos_ = ComSeparador(Diretorio->path());
    DevolveBorda();
    MontaThumbnail();

    if (TotalFotos_ == 0) {
        Mensagem(QStringLiteral("Não há Imagens neste Diretório."));
        PaginaAtual_ = 0;
    } else {
        Mensagem(QStringLiteral("Pág. 1/%1 - Foto 1/%2").arg(TotalPaginas()).arg(TotalFotos_));
        PaginaAtual_ = 1;
    }
    ui::setMousePointer(ui::Pointer::Default);

    LimpaEscolha();
    // The drive list follows the folder's drive.
    drvDrive->blockSignals(true);
    for (int i = 0; i < drvDrive->listCount(); ++i)
        if (CaminhoFotos_.startsWith(drvDrive->list(i), Qt::CaseInsensitive))
            drvDrive->setListIndex(i);
    drvDrive->blockSignals(false);
    Ocupado_ = false;
}

bool frmThumbnail::MontaThumbnail() {
    const bool ocupadoAntes = Ocupado_;
    Ocupado_ = true;  // the scroll bar's own changes below are no paging
    LimpaThumbs(true);
    TotalFotos_ = 0;
    PaginaAtual_ = 0;
    lstArquivos_.clear();

    const QStringList arquivos = QDir(CaminhoFotos_).entryList(QDir::Files, QDir::NoSort);
    const bool gif = ExtensaoFiltro_.isEmpty() || ExtensaoFiltro_ == QLatin1String(".GIF");
    const bool jpg = ExtensaoFiltro_.isEmpty() || ExtensaoFiltro_ == QLatin1String(".JPG");
    int lidos = 0;
    int percentual = -1;
    for (const QString& nome : arquivos) {
        // The ending alone decides, without looking for a dot.
        const QString final = nome.right(3).toUpper();
        if ((gif && final == QLatin1String("GIF")) || (jpg && final == QLatin1String("JPG")))
            lstArquivos_ << nome;
        const int agora = static_cast<int>(qint64(++lidos) * 100 / arquivos.size());
        if (agora != percentual) {
            percentual = agora;
            prbThumbs->setValue(agora);
            prbThumbs->repaint();
        }
    }
    std::sort(lstArquivos_.begin(), lstArquivos_.end(), [](const QString& a, const QString& b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    TotalFotos_ = static_cast<int>(lstArquivos_.size());
    prbThumbs->setVisible(false);

    if (TotalFotos_ == 0) {
        hscThumbs->setVisible(false);
    } else {
        Mensagem(QStringLiteral("Aguarde... Montando Fotos."));
        MostraThumbnail(1);
        hscThumbs->setVisible(false);
        if (TotalFotos_ >= FotosPorPagina) {
            hscThumbs->setMin(FotosPorPagina);
            hscThumbs->setMax(TotalFotos_);
            // The position follows the page shown.
            hscThumbs->setValue(FotosPorPagina);
            hscThumbs->setVisible(true);
        }
    }
    hscThumbs->repaint();
    Ocupado_ = ocupadoAntes;
    return true;
}

void frmThumbnail::MostraThumbnail(int Pagina) {
    if (Pagina < 1) return;
    const int inicio = (Pagina - 1) * FotosPorPagina;
    for (int k = inicio; k < inicio + FotosPorPagina && k < TotalFotos_; ++k) {
        ui::Image* imagem = imgThumbs[k - inicio];
        const QString& nome = lstArquivos_[k];
        const QPixmap figura = CarregaImagem(CaminhoFotos_ + nome, imagem->size());
        imagem->setPicture(figura);
        imagem->setToolTip(QStringLiteral("Clique nesta imagem para selecioná-la (Imagem %1: %2)")
                               .arg(FormataMilhar(k + 1), nome));
        imagem->repaint();
        // A file that cannot be decoded (or has vanished) cannot be chosen.
        imagem->setEnabled(!figura.isNull());
    }
}

void frmThumbnail::hscThumbs_Change() {
    if (Ocupado_ || TotalFotos_ == 0) return;
    Ocupado_ = true;
    ui::setMousePointer(ui::Pointer::Hourglass);
    Mensagem(QStringLiteral("Aguarde... Lendo Fotos."));
    DevolveBorda();
    LimpaThumbs(false);
    PaginaAtual_ = (hscThumbs->value() + FotosPorPagina - 1) / FotosPorPagina;
    MostraThumbnail(PaginaAtual_);
    Mensagem(QStringLiteral("Pág. %1/%2 - Foto %3/%4")
                 .arg(PaginaAtual_)
                 .arg(TotalPaginas())
                 .arg(PaginaAtual_ * FotosPorPagina - (FotosPorPagina - 1))
                 .arg(TotalFotos_));
    ui::setMousePointer(ui::Pointer::Default);
    Ocupado_ = false;
}

void frmThumbnail::imgThumbs_Click(int Index) {
    if (Index >= TotalFotos_ || Index >= Preview || Index < 0 || Ocupado_) return;
    const int k = (PaginaAtual_ - 1) * FotosPorPagina + Index;
    if (k < 0 || k >= TotalFotos_) return;
    Ocupado_ = true;
    ui::setMousePointer(ui::Pointer::Hourglass);

    DevolveBorda();
    IndiceSelecionado_ = Index;
    imgThumbs[Index]->setFrameShape(QFrame::NoFrame);
    imgThumbs[Index]->repaint();

    const int n = k + 1;
    const QString& nome = lstArquivos_[k];
    Mensagem(QStringLiteral("Pág. %1/%2 - Foto %3/%4")
                 .arg(PaginaAtual_)
                 .arg(TotalPaginas())
                 .arg(n)
                 .arg(TotalFotos_));

    ui::Image* preview = imgThumbs[Preview];
    preview->setPicture(QPixmap());
    preview->setPicture(CarregaImagem(CaminhoFotos_ + nome, preview->size()));
    preview->setToolTip(QStringLiteral("Imagem %1: %2").arg(FormataMilhar(n), nome));
    preview->repaint();

    lblPathFoto->setCaption(QDir::toNativeSeparators(CaminhoFotos_));
    lblNomeFoto->setCaption(nome);
    NomeEscolhido_ = nome;
    PastaEscolhida_ = CaminhoFotos_;

    Ocupado_ = false;
    cmdOK->setEnabled(true);
    ui::setMousePointer(ui::Pointer::Arrow);
}

void frmThumbnail::imgThumbs_DblClick(int Index) {
    if (Index < 0 || Index >= Preview) return;
    const int k = (PaginaAtual_ - 1) * FotosPorPagina + Index;
    if (k < 0 || k >= TotalFotos_) return;
    lblPathFoto->setCaption(QDir::toNativeSeparators(CaminhoFotos_));
    lblNomeFoto->setCaption(lstArquivos_[k]);
    NomeEscolhido_ = lstArquivos_[k];
    PastaEscolhida_ = CaminhoFotos_;
}

bool frmThumbnail::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::MouseButtonDblClick) {
        for (int i = 0; i < Preview; ++i)
            if (objeto == imgThumbs[i]) imgThumbs_DblClick(i);
    }
    return Form::eventFilter(objeto, evento);
}

void frmThumbnail::drvDrive_Change() {
    DevolveBorda();
    const QString drive = drvDrive->text();
    if (!Diretorio->setPath(drive)) {
        // A drive that cannot be read: back to the drive of the folder shown, without a message.
        drvDrive->blockSignals(true);
        for (int i = 0; i < drvDrive->listCount(); ++i)
            if (CaminhoFotos_.startsWith(drvDrive->list(i), Qt::CaseInsensitive))
                drvDrive->setListIndex(i);
        drvDrive->blockSignals(false);
    }
}

void frmThumbnail::cmdPasta_Click() {
    ui::FolderRequest pedido;
    pedido.title = QStringLiteral("Selecionar o diretório onde estão localizadas as fotografias.");
    pedido.folder = Diretorio->path();
    const QString pasta = ui::getFolder(pedido);
    if (pasta.isEmpty()) return;
    if (!Diretorio->setPath(pasta))
        Msg().Mensagem(QStringLiteral("Não foi possível abrir a pasta \"%1\".")
                           .arg(QDir::toNativeSeparators(pasta)),
                       48);
}

QString frmThumbnail::PastaDestino(QString& erro) const {
    const QDir dados(platform::settings::dataFolder());
    if (Diretorio_.isEmpty()) return dados.absolutePath();
    // A plain sub-folder name: nothing that leads out of the data folder.
    if (Diretorio_.contains(QLatin1Char('/')) || Diretorio_.contains(QLatin1Char('\\')) ||
        Diretorio_.contains(QLatin1Char(':')) || Diretorio_ == QLatin1String(".") ||
        Diretorio_ == QLatin1String("..")) {
        erro = QStringLiteral("A pasta de destino \"%1\" não é válida.").arg(Diretorio_);
        return {};
    }
    // An existing folder of that name in another letter case is the same folder.
    for (const QString& existente : dados.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (existente.compare(Diretorio_, Qt::CaseInsensitive) == 0)
            return dados.absoluteFilePath(existente);
    return dados.absoluteFilePath(Diretorio_);
}

QString frmThumbnail::NomeLivre(const QString& pasta, const QString& base, const QString& final,
                                const QString& origem, bool& jaExiste) const {
    jaExiste = false;
    for (int tentativa = 1; tentativa <= 1000; ++tentativa) {
        QString nome;
        if (NNome_) {
            const quint32 numero = QRandomGenerator::global()->bounded(1u, 2147483648u);
            nome = base + QStringLiteral("%1").arg(numero, 10, 10, QLatin1Char('0')) + final;
        } else {
            nome =
                tentativa == 1 ? base + final : base + QStringLiteral("_%1").arg(tentativa) + final;
        }
        // Names are matched without letter case, as the program looks them up.
        const QString existente = platform::settings::findFileNoCase(pasta, nome);
        if (existente.isEmpty()) return nome;
        if (MesmoConteudo(existente, origem)) {
            jaExiste = true;
            return QFileInfo(existente).fileName();
        }
    }
    return {};
}

bool frmThumbnail::cmdOK_Click() {
    if (NomeEscolhido_.isEmpty()) return false;
    const QString origem = PastaEscolhida_ + NomeEscolhido_;
    const auto falha = [&origem](const QString& motivo) {
        Msg().Mensagem(QStringLiteral("Não foi possível copiar a imagem \"%1\".\r\n%2")
                           .arg(QDir::toNativeSeparators(origem), motivo),
                       48);
        return false;
    };

    QString erro;
    const QString destino = PastaDestino(erro);
    if (destino.isEmpty()) return falha(erro);
    if (!QDir().mkpath(destino))
        return falha(QStringLiteral("A pasta \"%1\" não pôde ser criada.")
                         .arg(QDir::toNativeSeparators(destino)));
    if (!QFileInfo(origem).isFile()) return falha(QStringLiteral("O arquivo não existe mais."));

    // The base name is a file name, never a path.
    QString base = PNome_;
    base.replace(QLatin1Char('\\'), QLatin1Char('/'));
    base = base.section(QLatin1Char('/'), -1);
    const QString final = NomeEscolhido_.right(4);

    bool jaExiste = false;
    const QString nome = NomeLivre(destino, base, final, origem, jaExiste);
    if (nome.isEmpty()) return falha(QStringLiteral("Não há um nome livre na pasta de destino."));
    const QString arquivo = QDir(destino).filePath(nome);
    // QFile::copy never replaces an existing file.
    if (!jaExiste && !QFile::copy(origem, arquivo))
        return falha(
            QStringLiteral("A cópia para \"%1\" falhou.").arg(QDir::toNativeSeparators(arquivo)));

    NomeGravado_ = nome;
    ArquivoGravado_ = arquivo;
    if (objNomeImagem_) objNomeImagem_->setText(nome);
    if (objImagem_) {
        if (auto* imagem = qobject_cast<ui::Image*>(objImagem_.data())) {
            imagem->setPicture(QPixmap());
            imagem->setPicture(CarregaImagem(arquivo, {}));
        } else if (auto* caixa = qobject_cast<ui::PictureBox*>(objImagem_.data())) {
            caixa->setPicture(QPixmap());
            caixa->setPicture(CarregaImagem(arquivo, {}));
        }
    }
    emit Confirmado(nome, arquivo);
    cmdCancelar_Click();
    return true;
}

void frmThumbnail::cmdCancelar_Click() { Esconder(); }

}  // namespace core
