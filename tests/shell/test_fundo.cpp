// The main window's background: picture or gradient, chosen in "Papel de Parede" and kept per
// user across starts.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "core/Globals.h"
#include "core/frmThumbnail.h"
#include "core/modIni.h"
#include "platform/settings/Paths.h"
#include "platform/settings/UserSettings.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Control.h"
#include "shell/frmPrincipal.h"
#include "support/CoreFixture.h"
#include "support/FormDriver.h"

namespace {

using platform::settings::UserSettings;
using shell::frmPrincipal;

TEST(PintaDegrade, BandsRunBetweenTheBrightestShadeAndBlack) {
    const QColor branco(255, 255, 255), preto(0, 0, 0);
    const struct {
        int cor, sentido;
        QColor inicio, fim;  // top/left and bottom/right
    } casos[] = {
        {shell::Preto, shell::ClaroEscuroHorizontal, branco, preto},
        {shell::Preto, shell::EscuroClaroHorizontal, preto, branco},
        {shell::Azul, shell::ClaroEscuroVertical, QColor(0, 0, 255), preto},
        {shell::Azul, shell::EscuroClaroVertical, preto, QColor(0, 0, 255)},
        {shell::Vermelho, shell::ClaroEscuroHorizontal, QColor(255, 0, 0), preto},
        {shell::Amarelo, shell::ClaroEscuroHorizontal, QColor(255, 255, 0), preto},
        {shell::Verde, shell::EscuroClaroHorizontal, preto, QColor(0, 255, 0)},
    };
    for (const auto& caso : casos) {
        QImage s(300, 300, QImage::Format_RGB32);
        s.fill(Qt::magenta);
        ASSERT_TRUE(shell::PintaDegrade(s, caso.cor, caso.sentido));
        const bool horizontal = caso.sentido <= shell::EscuroClaroHorizontal;
        const QPoint inicio = horizontal ? QPoint(150, 0) : QPoint(0, 150);
        const QPoint fim = horizontal ? QPoint(150, 299) : QPoint(299, 150);
        EXPECT_EQ(s.pixelColor(inicio), caso.inicio) << caso.cor << "/" << caso.sentido;
        EXPECT_EQ(s.pixelColor(fim), caso.fim) << caso.cor << "/" << caso.sentido;
        // Along a band the colour does not change.
        const QPoint outraPonta = horizontal ? QPoint(299, 10) : QPoint(10, 299);
        EXPECT_EQ(s.pixelColor(outraPonta), horizontal ? s.pixelColor(0, 10) : s.pixelColor(10, 0));
    }
    for (auto [cor, sentido] : {std::pair{5, 1}, {-1, 1}, {0, 0}, {0, 5}}) {
        QImage s(10, 10, QImage::Format_RGB32);
        s.fill(Qt::magenta);
        EXPECT_FALSE(shell::PintaDegrade(s, cor, sentido));
        EXPECT_EQ(s.pixelColor(5, 5), QColor(Qt::magenta));
    }
}

class FundoTest : public testsupport::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        ASSERT_TRUE(pastas.isValid());
        UserSettings::setStorageRoot(pastas.filePath("usuario"));
        platform::settings::setProgramFolder(pastas.filePath("programa"));
        platform::settings::setDataFolder(pastas.filePath("dados"));
        QDir().mkpath(pastas.filePath("programa"));
        QDir().mkpath(pastas.filePath("fotos"));
    }

    void TearDown() override {
        janela.reset();
        UserSettings::setStorageRoot({});
        platform::settings::setProgramFolder({});
        platform::settings::setDataFolder({});
        CoreTest::TearDown();
    }

    shell::FundoPrincipal& abre() {
        janela.reset();
        janela = std::make_unique<frmPrincipal>();
        janela->resize(800, 600);
        EXPECT_TRUE(testsupport::showActive(*janela));
        janela->ReescalaFundo();
        return janela->Fundo();
    }

    // A picture of one colour, written in the format its name says.
    QString imagem(const QString& caminho, const QColor& cor) {
        QImage i(40, 30, QImage::Format_RGB32);
        i.fill(cor);
        EXPECT_TRUE(i.save(caminho));
        return caminho;
    }

    // JPEG keeps colours only nearly.
    static bool parecida(const QColor& a, const QColor& b) {
        return qAbs(a.red() - b.red()) < 8 && qAbs(a.green() - b.green()) < 8 &&
               qAbs(a.blue() - b.blue()) < 8;
    }

    QColor cantoSuperiorEsquerdo(const shell::FundoPrincipal& f) {
        return f.ImagemExibida().pixelColor(0, 0);
    }

    QString exibir(const QString& chave) {
        return UserSettings::get("Quendra", "Exibir", chave, "<ausente>");
    }

    QTemporaryDir pastas;
    std::unique_ptr<frmPrincipal> janela;
};

TEST_F(FundoTest, FirstStartLooksForFundoJpgAndStaysQuietWhenMissing) {
    shell::FundoPrincipal& f = abre();
    EXPECT_TRUE(f.mnuImagem->isChecked());
    EXPECT_TRUE(f.mnuMudarFundo->isEnabled());
    EXPECT_FALSE(f.mnuDegrade->isChecked());
    EXPECT_FALSE(f.mnuCor->isEnabled());
    EXPECT_EQ(f.txtFundo(), "Fundo.jpg");
    EXPECT_TRUE(f.ImagemExibida().isNull());
    EXPECT_TRUE(dialogs.shown().isEmpty());

    // The installed picture, found whatever its letter case, stretched over the client area.
    imagem(pastas.filePath("programa/FUNDO.JPG"), Qt::darkCyan);
    f.LoadFundo();
    ASSERT_FALSE(f.ImagemExibida().isNull());
    EXPECT_EQ(f.ImagemExibida().size(), janela->AreaMDI().viewport()->size());
    janela->resize(900, 700);
    QCoreApplication::processEvents();
    EXPECT_EQ(f.ImagemExibida().size(), janela->AreaMDI().viewport()->size());
}

TEST_F(FundoTest, IniNamesTheDefaultPicture) {
    core::GravaIni("BACKIMAGE", "Praia.png");
    imagem(pastas.filePath("programa/praia.png"), Qt::yellow);
    shell::FundoPrincipal& f = abre();
    EXPECT_EQ(f.txtFundo(), "Praia.png");
    EXPECT_EQ(cantoSuperiorEsquerdo(f), QColor(Qt::yellow));
}

TEST_F(FundoTest, GradientChoicesAreKeptAcrossStarts) {
    {
        shell::FundoPrincipal& f = abre();
        f.mnuDegrade->trigger();
        EXPECT_TRUE(f.mnuPreto->isChecked());
        EXPECT_TRUE(f.mnuClaroEscuro->isChecked());
        EXPECT_FALSE(f.mnuImagem->isChecked());
        EXPECT_FALSE(f.mnuMudarFundo->isEnabled());
        EXPECT_TRUE(f.mnuCor->isEnabled());
        EXPECT_TRUE(f.mnuSentido->isEnabled());
        const QImage& g = f.ImagemExibida();
        ASSERT_FALSE(g.isNull());
        EXPECT_EQ(g.pixelColor(5, 0), QColor(255, 255, 255));
        EXPECT_EQ(g.pixelColor(5, g.height() - 1), QColor(0, 0, 0));
        EXPECT_EQ(exibir("FundoDegrade"), "True");
        EXPECT_EQ(exibir("DegradePreto"), "True");

        f.mnuAzul->trigger();
        f.mnuEscuroClaroV->trigger();
        EXPECT_FALSE(f.mnuPreto->isChecked());
        EXPECT_FALSE(f.mnuClaroEscuro->isChecked());
        const QImage& azul = f.ImagemExibida();
        EXPECT_EQ(azul.pixelColor(0, 5), QColor(0, 0, 0));
        EXPECT_EQ(azul.pixelColor(azul.width() - 1, 5), QColor(0, 0, 255));
    }
    shell::FundoPrincipal& f = abre();
    EXPECT_TRUE(f.mnuDegrade->isChecked());
    EXPECT_TRUE(f.mnuAzul->isChecked());
    EXPECT_TRUE(f.mnuEscuroClaroV->isChecked());
    EXPECT_EQ(f.ImagemExibida().pixelColor(f.ImagemExibida().width() - 1, 5), QColor(0, 0, 255));

    // "Degradê" again: the horizontal light-to-dark direction comes first in the search.
    f.mnuDegrade->trigger();
    EXPECT_TRUE(f.mnuClaroEscuro->isChecked());
    EXPECT_TRUE(f.mnuEscuroClaroV->isChecked());
    const QImage& g = f.ImagemExibida();
    EXPECT_EQ(g.pixelColor(5, 0), QColor(255, 255, 255));
    EXPECT_EQ(g.pixelColor(g.width() - 1, 0), QColor(255, 255, 255));
}

TEST_F(FundoTest, SwitchedOffUntilTheNextStart) {
    {
        shell::FundoPrincipal& f = abre();
        f.mnuDegrade->trigger();
        f.mnuVerde->trigger();
        f.mnuFundo->trigger();
        EXPECT_FALSE(f.mnuFundo->isChecked());
        EXPECT_TRUE(f.ImagemExibida().isNull());
        EXPECT_FALSE(f.mnuDegrade->isChecked());
        EXPECT_FALSE(f.mnuDegrade->isEnabled());
        EXPECT_FALSE(f.mnuImagem->isEnabled());
        EXPECT_FALSE(f.mnuVerde->isChecked());
        EXPECT_EQ(exibir("Fundo"), "True");
        EXPECT_TRUE(janela->close());
    }
    shell::FundoPrincipal& f = abre();
    EXPECT_TRUE(f.mnuFundo->isChecked());
    EXPECT_TRUE(f.mnuDegrade->isChecked());
    EXPECT_TRUE(f.mnuVerde->isChecked());
    EXPECT_EQ(cantoSuperiorEsquerdo(f), QColor(0, 255, 0));

    // Switching on again restores the saved mode at once.
    f.mnuFundo->trigger();
    f.mnuFundo->trigger();
    EXPECT_TRUE(f.mnuVerde->isChecked());
    EXPECT_EQ(cantoSuperiorEsquerdo(f), QColor(0, 255, 0));
}

// "Mudar Imagem..." chooses in the picture picker, shown modally; the picker copies the picture
// into the data folder under the default picture's name and the background shows it at once and
// after a restart.
TEST_F(FundoTest, PictureChosenInThePickerBecomesTheBackground) {
    imagem(pastas.filePath("programa/Fundo.jpg"), Qt::red);
    const QString mar = imagem(pastas.filePath("fotos/mar.jpg"), Qt::blue);
    imagem(pastas.filePath("fotos/campo.jpg"), Qt::green);
    shell::FundoPrincipal& f = abre();
    EXPECT_TRUE(parecida(cantoSuperiorEsquerdo(f), Qt::red));
    EXPECT_EQ(f.frmImagemFundo(), nullptr);

    // Each answer opens the picker on the pictures' folder and chooses a picture or cancels.
    const auto escolhe = [&](const QString& nome) {
        dialogs.answerModal(
            [&, nome](QWidget& janela) {
                core::frmThumbnailMDI* picker = f.frmImagemFundo();
                EXPECT_EQ(&janela, picker);
                EXPECT_TRUE(testsupport::showActive(janela));
                EXPECT_TRUE(picker->Diretorio->setPath(pastas.filePath("fotos")));
                if (nome.isEmpty()) {
                    testsupport::press(*picker->cmdCancelar);
                    return 0;
                }
                QTest::mouseClick(picker->imgThumbs[picker->lstArquivos().indexOf(nome)],
                                  Qt::LeftButton);
                testsupport::press(*picker->cmdOK);
                return 0;
            },
            "Thumbnail");
        f.mnuMudarFundo->trigger();
    };
    struct Caso {
        QString escolhida;
        QString nome;  // the copy's name, in the data folder
        QColor cor;
    };
    for (const Caso& caso : {Caso{"mar.jpg", "FUNDO.jpg", Qt::blue},
                             Caso{"campo.jpg", "FUNDO_2.jpg", Qt::green},  // FUNDO.jpg stays
                             Caso{"", "FUNDO_2.jpg", Qt::green}}) {        // cancelled
        SCOPED_TRACE(caso.escolhida.toStdString());
        escolhe(caso.escolhida);
        EXPECT_EQ(f.txtFundo(), caso.nome);
        EXPECT_TRUE(QFile::exists(pastas.filePath("dados/" + caso.nome)));
        EXPECT_TRUE(parecida(cantoSuperiorEsquerdo(f), caso.cor));
        EXPECT_EQ(UserSettings::get("Quendra", "Configuracao", "Fundo"), caso.nome);
    }
    EXPECT_TRUE(QFile::exists(mar));  // the originals stay where they were
    EXPECT_TRUE(QDir(pastas.filePath("programa")).entryList(QDir::Files).contains("Fundo.jpg"));

    // The picker is kept for the next choice and released when the background is switched off.
    EXPECT_NE(f.frmImagemFundo(), nullptr);
    f.mnuFundo->trigger();
    EXPECT_EQ(f.frmImagemFundo(), nullptr);

    shell::FundoPrincipal& depois = abre();
    EXPECT_EQ(depois.txtFundo(), "FUNDO_2.jpg");
    EXPECT_TRUE(parecida(cantoSuperiorEsquerdo(depois), Qt::green));
}

}  // namespace
