// The maintenance form's photo field: the row's picture from the database, the "Exibir" box that
// also shows the picture file the field names, and the buttons that take a photo and empty the
// field, all under the field's right.
#include <QDir>
#include <QFileInfo>

#include "core/RecursosPrincipal.h"
#include "core/modConversao.h"
#include "forms/pattern/FormularioPadrao.h"
#include "platform/db/Resultset.h"
#include "platform/settings/Paths.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/MousePointer.h"

namespace forms {

namespace ui = platform::ui;

void FormularioPadrao::MontaFoto() {
    const int campo = def_.Foto.Campo;
    if (campo < 0 || !txtCampos_.at(campo)) return;
    txtCampos_.at(campo)->setFocusPolicy(Qt::NoFocus);  // seen through the picture only
    QWidget* dono = txtCampos_.at(campo)->parentWidget();
    const Posicao& p = def_.Foto.Imagem;
    imgImagens_ = new ui::PictureBox(dono);
    imgImagens_->setObjectName(QStringLiteral("imgImagens0"));
    ui::move(*imgImagens_, p.Esquerda, p.Topo, p.Largura, p.Altura);
    const double abaixo = p.Topo + p.Altura + 45;
    chkMostrarImagens_ = new ui::CheckBox(QStringLiteral("Exibir"), dono);
    chkMostrarImagens_->setObjectName(QStringLiteral("chkMostrarImagens0"));
    ui::move(*chkMostrarImagens_, p.Esquerda, abaixo, 900, 315);
    chkMostrarImagens_->setValue(ui::CheckBox::Checked);
    auto botao = [&](const char* nome, const char* legenda, const char* dica, double esquerda) {
        auto* b = new ui::CommandButton(QString::fromUtf8(legenda), dono);
        b->setObjectName(QString::fromLatin1(nome));
        b->setToolTip(QString::fromUtf8(dica));
        ui::move(*b, esquerda, abaixo, 375, 345);
        return b;
    };
    cmdBotoesFotos_ =
        botao("cmdBotoesFotos0", "...", "Associar imagem.", p.Esquerda + p.Largura - 765);
    cmdBotoesApagar_ =
        botao("cmdBotoesApagar0", " X ", "Apagar imagem.", p.Esquerda + p.Largura - 375);
    // Reached by a click only, never by Tab.
    for (QWidget* w :
         std::initializer_list<QWidget*>{chkMostrarImagens_, cmdBotoesFotos_, cmdBotoesApagar_})
        w->setFocusPolicy(Qt::ClickFocus);
    connect(chkMostrarImagens_, &ui::CheckBox::clicked, this,
            [this] { chkMostrarImagens_Click(); });
    connect(cmdBotoesFotos_, &ui::CommandButton::clicked, this, [this] { cmdBotoesFotos_Click(); });
    connect(cmdBotoesApagar_, &ui::CommandButton::clicked, this,
            [this] { cmdBotoesApagar_Click(); });
}

bool FormularioPadrao::TesteFoto() const {
    const QString texto = txtCampos_.at(def_.Foto.Campo)->text().trimmed();
    bool numero = false;
    const double valor = texto.toDouble(&numero);
    // A number names no file unless it is above 0 (0 and -2 mark "no photo").
    return !numero || valor > 0;
}

QString FormularioPadrao::CaminhoFoto() const {
    // Only the name's last part: the path never leaves the pictures folder.
    QString nome = txtCampos_.at(def_.Foto.Campo)->text().trimmed();
    nome = QFileInfo(nome.replace(QLatin1Char('\\'), QLatin1Char('/'))).fileName();
    return QDir(platform::settings::programFolder())
               .filePath(QStringLiteral("Imagens_") + def_.Tabela) +
           QLatin1Char('/') + nome;
}

void FormularioPadrao::MostraFoto(bool arquivo) {
    if (!imgImagens_) return;
    imgImagens_->setPicture(QPixmap());
    if (!TesteFoto()) {
        imgImagens_->setToolTip(QString());
        return;
    }
    if (chkMostrarImagens_->value() == ui::CheckBox::Checked && !Vazio() && !rsPrincipal->isBof() &&
        !rsPrincipal->isEof()) {
        const int chave = def_.CamposChave.first();
        const auto id = qint32(core::ParaDbl(rsPrincipal->value(def_.Campos[chave].Coluna)));
        auto mostra = [this](const QPixmap& foto) {
            imgImagens_->setPicture(foto.isNull()
                                        ? foto
                                        : foto.scaled(imgImagens_->size(), Qt::KeepAspectRatio,
                                                      Qt::SmoothTransformation));
        };
        def_.Foto.Carrega(id, mostra);
        if (arquivo) {
            const QFileInfo caminho(CaminhoFoto());
            const QString achado =
                platform::settings::findFileNoCase(caminho.path(), caminho.fileName());
            QPixmap foto;
            if (!caminho.fileName().isEmpty() && !achado.isEmpty() && foto.load(achado))
                mostra(foto);
        }
    }
    imgImagens_->setToolTip(CaminhoFoto());
}

void FormularioPadrao::LeFoto() { MostraFoto(false); }

void FormularioPadrao::HabilitaFoto(bool habilitar) {
    if (!cmdBotoesFotos_) return;
    const bool edita = Rotina_ == Inclui || Rotina_ == Copia || Rotina_ == Altera;
    cmdBotoesApagar_->setEnabled(habilitar && edita);
    // A photo is stored under the row's key: the row must be stored first.
    cmdBotoesFotos_->setEnabled(habilitar && Rotina_ == Altera);
}

void FormularioPadrao::chkMostrarImagens_Click() {
    QVariantList a{0};
    if (Antes(Evento::AnteschkMostrarImagensClick, a)) return;
    if (chkMostrarImagens_->value() == ui::CheckBox::Checked)
        MostraFoto(true);
    else
        imgImagens_->setPicture(QPixmap());
    Pos(Evento::PoschkMostrarImagensClick, a);
}

void FormularioPadrao::cmdBotoesFotos_Click() {
    QVariantList a{0};
    if (Antes(Evento::AntescmdBotoesFotosClick, a)) return;
    ui::setMousePointer(ui::Pointer::Hourglass);
    if (!TemDireito(DireitoCampo(def_.Foto.Campo), AcessoParaLeitura)) {
        ui::setMousePointer(ui::Pointer::Default);
        return;
    }
    ui::setMousePointer(ui::Pointer::Default);
    if (Rotina_ == Paginacao || Rotina_ == Altera) {
        if (!captura_ && !def_.Foto.Captura.isEmpty())
            captura_ = FilhoRegistrado(def_.Foto.Captura)(*this);
        if (captura_) {
            captura_->Exibir(*this);  // modal: back once the photo is taken
            // The edit under way stays as typed: only the picture is read again.
            if (Rotina_ == Paginacao)
                LerTela();
            else
                LeFoto();
        }
    }
    Pos(Evento::PoscmdBotoesFotosClick, a);
}

void FormularioPadrao::cmdBotoesApagar_Click() {
    QVariantList a{0};
    if (Antes(Evento::AntescmdBotoesApagarClick, a)) return;
    ui::setMousePointer(ui::Pointer::Hourglass);
    if (!TemDireito(DireitoCampo(def_.Foto.Campo), AcessoParaLeitura)) {
        ui::setMousePointer(ui::Pointer::Default);
        return;
    }
    ui::setMousePointer(ui::Pointer::Default);
    if (Rotina_ == Inclui || Rotina_ == Copia || Rotina_ == Altera) {
        DefineTexto(def_.Foto.Campo, QString());
        imgImagens_->setPicture(QPixmap());
    }
    Pos(Evento::PoscmdBotoesApagarClick, a);
}

}  // namespace forms
