#include "forms/members/frmCapturaFoto.h"

#include <QDateTime>
#include <QDir>
#include <QImageReader>

#include "core/Globals.h"
#include "core/clsCaixaMensagem.h"
#include "core/modChaves.h"
#include "core/modConexao.h"
#include "core/modConversao.h"
#include "core/modFoto.h"
#include "forms/pattern/FormularioPadrao.h"
#include "platform/db/Resultset.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/MousePointer.h"

namespace forms {

namespace ui = platform::ui;
namespace capture = platform::capture;

namespace {

// Twips of a 320 x 240 pixel box at 15 twips a pixel, with its border.
constexpr double LarguraCaixa = 4830;
constexpr double AlturaCaixa = 3630;

}  // namespace

frmCapturaFoto::frmCapturaFoto(QWidget* parent) : Form(parent), cmdBotoes(this) {
    setObjectName(QStringLiteral("frmCapturaFoto"));
    setCaption(QStringLiteral("Quendra Captura foto"));
    setWindowFlags(Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    ui::move(*this, 0, 0, 10260, 5940);
    setFixedSize(size());

    Frame100 = new ui::Frame(this);
    ui::move(*Frame100, 60, 0, 10140, 735);
    Label3 = new ui::Label(QStringLiteral("ID"), Frame100);
    ui::move(*Label3, 120, 330, 300, 285);
    txtIDCooperado = new ui::TextBox(Frame100);
    ui::move(*txtIDCooperado, 480, 285, 1200, 315);
    txtNome = new ui::TextBox(Frame100);
    ui::move(*txtNome, 1800, 285, 8220, 315);

    Frame101 = new ui::Frame(this);
    ui::move(*Frame101, 60, 780, 10140, 3930);
    Picture1 = new ui::PictureBox(Frame101);
    Picture1->setBorderStyle(1);
    ui::move(*Picture1, 150, 210, LarguraCaixa, AlturaCaixa);
    lblDispositivo = new ui::Label(Picture1);
    lblDispositivo->setWordWrap(true);
    lblDispositivo->setAlignment(Qt::AlignCenter);
    ui::move(*lblDispositivo, 150, 1200, LarguraCaixa - 330, 1200);
    lblDispositivo->setVisible(false);
    Picture2 = new ui::PictureBox(Frame101);
    Picture2->setBorderStyle(1);
    ui::move(*Picture2, 5160, 210, LarguraCaixa, AlturaCaixa);

    Frame102 = new ui::Frame(this);
    ui::move(*Frame102, 60, 4755, 10140, 1125);
    // Left to right: Importar, Click, Salvar, Cancelar, Sair.
    const std::pair<int, const char*> botoes[] = {
        {Importar, "Importar"}, {Click, "Click"}, {Salvar, "Salvar"},
        {Cancelar, "Cancelar"}, {Sair, "Sair"},
    };
    QFont fonte(QStringLiteral("Tahoma"));
    fonte.setPointSizeF(9.75);
    for (int n = 0; n < 5; ++n) {
        auto* b = new ui::CommandButton(QString::fromUtf8(botoes[n].second), Frame102);
        b->setObjectName(QStringLiteral("cmdBotoes%1").arg(botoes[n].first));
        b->setFont(fonte);
        ui::move(*b, 150 + n * 1995, 300, 1845, 615);
        cmdBotoes.add(botoes[n].first, b);
        const int indice = botoes[n].first;
        connect(b, &QPushButton::clicked, this, [this, indice] { cmdBotoes_Click(indice); });
    }
    connect(this, &Form::queryUnload, this, [this](bool&, int) { FechaCaptura(); });
}

frmCapturaFoto::~frmCapturaFoto() { FechaCaptura(); }

frmCapturaFoto* frmCapturaFoto::Cria(FormularioPadrao& pai) { return new frmCapturaFoto(&pai); }

void frmCapturaFoto::Habilita(bool importar, bool click, bool salvar, bool membro) {
    cmdBotoes.at(Importar)->setEnabled(importar);
    cmdBotoes.at(Click)->setEnabled(click);
    cmdBotoes.at(Salvar)->setEnabled(salvar);
    Frame100->setEnabled(membro);
}

void frmCapturaFoto::Form_Load() {
    ui::HourglassGuard ampulheta;
    for (auto [i, b] : cmdBotoes.items()) b->setEnabled(true);
    Frame100->setEnabled(false);
    erroConexao_.clear();
    if (!core::AbreConexaoFoto(ConexaoFoto_, &erroConexao_)) {
        // No message here: "Importar" stays, and "Salvar" tells why it cannot store.
    }
    FechaCaptura();
    camera_ = capture::createCameraSource();
    const QStringList dispositivos = camera_->devices();
    dispositivo_ = !dispositivos.isEmpty() && camera_->start(0, *Picture1);
    // Without a preview there is no frame to take: "Click" stays off and the box says why.
    cmdBotoes.at(Click)->setEnabled(dispositivo_);
    lblDispositivo->setText(dispositivos.isEmpty() ? capture::noDeviceText()
                                                   : camera_->errorText());
    lblDispositivo->setVisible(!dispositivo_);
}

void frmCapturaFoto::FechaCaptura() {
    if (camera_) camera_->stop();
    camera_.reset();
    dispositivo_ = false;
}

void frmCapturaFoto::MostraFoto(const QImage& foto) {
    foto_ = foto;
    Picture2->setPicture(foto.isNull() ? QPixmap() : QPixmap::fromImage(foto));
}

void frmCapturaFoto::Exibir(qint32 mIdCooperado) {
    foto_ = QImage();
    Picture2->setPicture({});
    txtIDCooperado->setText({});
    txtNome->setText({});
    Form_Load();
    CarregaCooperado(mIdCooperado);
    IdCooperado_ = mIdCooperado;
    if (IdCooperado_ == 0) Habilita(false, false, false, true);
    cmdBotoes.at(Cancelar)->setEnabled(true);
    showModal();
    FechaCaptura();
    ConexaoFoto_ = platform::db::Connection();
}

bool frmCapturaFoto::CarregaCooperado(qint32 IdCooperado) {
    std::unique_ptr<platform::db::Resultset> rs;
    if (!core::AbreRS(rs,
                      QStringLiteral("Select Nome,Prefixo,Sufixo,IdCooperado From CadCooperado "
                                     "Where IdCooperado = ?"),
                      {IdCooperado}))
        return false;
    const bool achou = !rs->isEof();
    if (achou) {
        txtNome->setText(core::ParaStr(rs->value(QStringLiteral("Nome"))));
        txtIDCooperado->setText(core::ParaStr(rs->value(QStringLiteral("IdCooperado"))));
        IdCooperado_ = qint32(core::ParaDbl(rs->value(QStringLiteral("IdCooperado"))));
        Frame100->setEnabled(false);
        cmdBotoes.at(Importar)->setEnabled(true);
        cmdBotoes.at(Salvar)->setEnabled(true);
    }
    core::FechaRS(rs);
    if (achou)
        core::CarregaFotoCooperado(IdCooperado_, [this](const QPixmap& foto) {
            MostraFoto(foto.isNull() ? QImage() : foto.toImage());
        });
    return achou;
}

QString frmCapturaFoto::AbreArquivoImagem() {
    ui::FileRequest pedido;
    pedido.title = QStringLiteral("Abrir Arquivo");
    pedido.filter = QStringLiteral("(Arquivos de Imagens)|*.JPG;*.BMP");
    return ui::getOpenFileName(pedido).trimmed();
}

void frmCapturaFoto::cmdBotoes_Click(int Index) {
    switch (Index) {
        case Importar: {
            const QString caminho = AbreArquivoImagem();
            if (caminho.isEmpty()) {
                MostraFoto({});
                return;
            }
            QImageReader leitor(caminho);
            leitor.setAutoTransform(true);
            const QImage lida = leitor.read();
            if (lida.isNull()) return;  // not a picture: the one shown stays
            // The photo is the box's: a larger picture is brought down to it.
            MostraFoto(lida.width() > capture::FrameWidth || lida.height() > capture::FrameHeight
                           ? lida.scaled(capture::FrameWidth, capture::FrameHeight,
                                         Qt::KeepAspectRatio, Qt::SmoothTransformation)
                           : lida);
            return;
        }
        case Click: {
            if (!dispositivo_ || !camera_) return;
            const QImage quadro = camera_->grab();
            if (!quadro.isNull()) MostraFoto(quadro);
            return;
        }
        case Salvar:
            if (GravaFoto()) {
                Habilita(false, false, false, true);
                cmdBotoes.at(Cancelar)->setEnabled(false);
            }
            return;
        case Cancelar:
            Habilita(false, false, false, true);
            txtNome->setText({});
            txtIDCooperado->setText({});
            return;
        case Sair:
            FechaCaptura();
            unload(FormCode);
            return;
        default:
            return;
    }
}

bool frmCapturaFoto::GravaFoto() {
    ui::HourglassGuard ampulheta;
    QString erro;
    auto falha = [&](const QString& texto) {
        ui::setMousePointer(ui::Pointer::Default);
        ui::msgBox(texto, ui::MsgIcon::None, ui::MsgButtons::OkOnly);
        return false;
    };
    if (foto_.isNull()) return falha(QStringLiteral("Não há foto para salvar."));
    const QString pasta = core::PastaFotos(&erro);
    if (pasta.isEmpty()) return falha(erro);
    const QDateTime agora = QDateTime::currentDateTime();
    const QString datada =
        QDir(pasta).filePath(agora.toString(QStringLiteral("dd_MM_yyyy")) + QLatin1Char(' ') +
                             agora.toString(QStringLiteral("HHmmss")) + QStringLiteral(".bmp"));
    if (!foto_.save(datada, "BMP"))
        return falha(QStringLiteral("Não foi possível gravar o arquivo %1.")
                         .arg(QDir::toNativeSeparators(datada)));
    if (!GravaFotoCooperado(IdCooperado_, &erro)) return falha(erro);
    return true;
}

bool frmCapturaFoto::GravaFotoCooperado(qint32 IdCooperado, QString* erro) {
    if (!ConexaoFoto_.isOpen()) {
        *erro = erroConexao_.isEmpty() ? QStringLiteral("A conexão das fotos não está aberta.")
                                       : erroConexao_;
        return false;
    }
    ConexaoFoto_.clearErrors();
    auto rs = ConexaoFoto_.openResultset(
        QStringLiteral("Select IDCooperado,Prefixo,Sufixo,Situacao,Nome From CadCooperado "
                       "Where IdCooperado = ?"),
        platform::db::CursorType::ForwardOnly, platform::db::LockType::ReadOnly, 0, {IdCooperado});
    if (!rs) {
        *erro = core::PegaErroDe(ConexaoFoto_);
        return false;
    }
    if (rs->isEof()) {
        *erro = QStringLiteral("O cooperado %1 não está cadastrado.").arg(IdCooperado);
        return false;
    }
    Sufixo_ = qint16(qRound(core::ParaDbl(rs->value(QStringLiteral("Sufixo")))));
    const QString nome =
        core::NomeCopiaCooperado(IdCooperado, core::ParaStr(rs->value(QStringLiteral("Prefixo"))),
                                 core::ParaStr(rs->value(QStringLiteral("Sufixo"))),
                                 core::ParaStr(rs->value(QStringLiteral("Situacao"))),
                                 core::ParaStr(rs->value(QStringLiteral("Nome"))));
    rs.reset();
    const QString pasta = core::PastaFotos(erro);
    if (pasta.isEmpty()) return false;
    const QString copia = QDir(pasta).filePath(nome);
    if (!foto_.save(copia, "BMP")) {
        *erro = QStringLiteral("Não foi possível gravar o arquivo %1.")
                    .arg(QDir::toNativeSeparators(copia));
        return false;
    }
    return core::SaveImage(ConexaoFoto_, copia, IdCooperado, Sufixo_,
                           QSize(capture::FrameWidth, capture::FrameHeight), erro);
}

}  // namespace forms
