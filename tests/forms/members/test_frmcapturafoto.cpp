// The photo capture as the operator uses it: a frame taken from the camera's preview, or a
// picture imported from a file, saved as the member's photo.
#include <QDir>
#include <QImage>

#include "CooperadoFixture.h"
#include "forms/members/FilhoCooperado.h"
#include "forms/members/frmCADDependente.h"
#include "forms/members/frmCapturaFoto.h"
#include "support/PastasPrograma.h"

using forms::frmCapturaFoto;
using platform::ui::MsgAnswer::Ok;
namespace capture = platform::capture;

namespace {

// A camera whose every frame is the same blue picture; with no device when `semDispositivo`.
class CameraFalsa : public capture::CameraSource {
public:
    explicit CameraFalsa(bool semDispositivo) : semDispositivo_(semDispositivo) {}
    QStringList devices() const override {
        return semDispositivo_ ? QStringList() : QStringList{"Camera de teste"};
    }
    bool start(int, QWidget&) override { return ativa_ = !semDispositivo_; }
    void stop() override { ativa_ = false; }
    bool isActive() const override { return ativa_; }
    QImage grab() override {
        QImage quadro(capture::FrameWidth, capture::FrameHeight, QImage::Format_RGB32);
        quadro.fill(Qt::blue);
        return quadro;
    }
    QString errorText() const override { return {}; }

private:
    bool semDispositivo_;
    bool ativa_ = false;
};

class CapturaFotoTest : public testsupport::CooperadoTest {
protected:
    void SetUp() override {
        CooperadoTest::SetUp();
        ASSERT_TRUE(pastas.valida());
        banco_ = core::SQLDataBase;
        core::SQLDataBase = path;  // the photo connection opens the test's database
        Camera(false);
        Membro(12, "ANA");
    }
    void TearDown() override {
        capture::setCameraSourceFactory({});
        core::SQLDataBase = banco_;
        CooperadoTest::TearDown();
    }

    void Camera(bool semDispositivo) {
        capture::setCameraSourceFactory(
            [semDispositivo] { return std::make_unique<CameraFalsa>(semDispositivo); });
    }

    bool Ligado(int botao) { return form.cmdBotoes.at(botao)->isEnabled(); }
    void Pressiona(int botao) { testsupport::press(*form.cmdBotoes.at(botao)); }

    // The stored photo of the member, as a picture.
    QImage FotoGuardada(int id) {
        QImage foto;
        foto.loadFromData(
            Valor("SELECT BinData FROM vw_fotoCooperado WHERE ID = ?", {QString::number(id)})
                .toByteArray());
        return foto;
    }
    QStringList Arquivos() {
        return QDir(pastas.caminho("dados/myPic")).entryList(QDir::Files, QDir::Name);
    }

    testsupport::PastasPrograma pastas;
    QString banco_;
    frmCapturaFoto form;
};

}  // namespace

TEST_F(CapturaFotoTest, FrameTakenFromThePreviewIsStoredForTheMember) {
    dialogs.answerModal([&](QWidget&) {
        EXPECT_EQ(form.txtNome->text(), "ANA");
        EXPECT_TRUE(Ligado(frmCapturaFoto::Click));
        EXPECT_FALSE(form.Frame100->isEnabled());
        Pressiona(frmCapturaFoto::Click);
        Pressiona(frmCapturaFoto::Salvar);
        // Saved: only leaving remains.
        for (int b : {frmCapturaFoto::Importar, frmCapturaFoto::Click, frmCapturaFoto::Salvar,
                      frmCapturaFoto::Cancelar})
            EXPECT_FALSE(Ligado(b)) << b;
        Pressiona(frmCapturaFoto::Sair);
        return 0;
    });
    form.Exibir(12);
    const QImage foto = FotoGuardada(12);
    ASSERT_FALSE(foto.isNull());
    EXPECT_EQ(foto.size(), QSize(320, 240));
    EXPECT_EQ(foto.pixelColor(160, 120), QColor(Qt::blue));
    EXPECT_EQ(Valor("SELECT type FROM images WHERE ID = '12'").toString(), "unknown");
    EXPECT_EQ(Valor("SELECT category FROM images WHERE ID = '12'").toString(), "Barra 1");
    // The dated copy and the member copy, in the user's data folder.
    const QStringList arquivos = Arquivos();
    ASSERT_EQ(arquivos.size(), 2) << arquivos.join(", ").toStdString();
    EXPECT_TRUE(arquivos.contains("000012-PX12-1-A-ANA"));
    EXPECT_TRUE(arquivos.filter(QRegularExpression("^\\d\\d_\\d\\d_\\d{4} \\d{6}\\.bmp$")).size() ==
                1);
}

TEST_F(CapturaFotoTest, WithoutACameraClickIsOffAndAnImportedPictureIsStored) {
    Camera(true);
    QImage grande(640, 480, QImage::Format_RGB32);
    grande.fill(Qt::green);
    const QString arquivo = pastas.caminho("verde.bmp");
    ASSERT_TRUE(grande.save(arquivo, "BMP"));
    dialogs.answerModal([&](QWidget&) {
        EXPECT_FALSE(Ligado(frmCapturaFoto::Click));
        EXPECT_FALSE(form.lblDispositivo->isHidden());
        EXPECT_EQ(form.lblDispositivo->text(), capture::noDeviceText());
        EXPECT_TRUE(Ligado(frmCapturaFoto::Importar));
        dialogs.answerOpenFile(arquivo, "Abrir Arquivo");
        Pressiona(frmCapturaFoto::Importar);
        Pressiona(frmCapturaFoto::Salvar);
        return 0;
    });
    form.Exibir(12);
    const QImage foto = FotoGuardada(12);
    EXPECT_EQ(foto.size(), QSize(320, 240)) << "brought down to the photo box";
    EXPECT_EQ(foto.pixelColor(10, 10), QColor(Qt::green));
}

TEST_F(CapturaFotoTest, FromTheMenuNothingCanBeTakenOrSaved) {
    dialogs.answerModal([&](QWidget&) {
        for (int b : {frmCapturaFoto::Importar, frmCapturaFoto::Click, frmCapturaFoto::Salvar})
            EXPECT_FALSE(Ligado(b)) << b;
        EXPECT_TRUE(Ligado(frmCapturaFoto::Cancelar));
        EXPECT_TRUE(form.Frame100->isEnabled());
        return 0;
    });
    form.Exibir(0);
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM images").toInt(), 0);
}

TEST_F(CapturaFotoTest, SavingWithoutAPictureOrAMemberFailsWithAMessageAndCanBeRepeated) {
    dialogs.answerModal([&](QWidget&) {
        // The file dialog cancelled: the picture box is emptied, and there is nothing to save.
        dialogs.answerOpenFile("", "Abrir Arquivo");
        Pressiona(frmCapturaFoto::Importar);
        dialogs.answerMessage(Ok, "Não há foto para salvar.");
        Pressiona(frmCapturaFoto::Salvar);
        EXPECT_TRUE(Ligado(frmCapturaFoto::Salvar));
        return 0;
    });
    form.Exibir(12);

    // A key whose member is gone by the time of the save.
    dialogs.answerModal([&](QWidget&) {
        Pressiona(frmCapturaFoto::Click);
        exec("DELETE FROM CADCooperado WHERE IdCooperado = 12");
        dialogs.answerMessage(Ok, "O cooperado 12 não está cadastrado.");
        Pressiona(frmCapturaFoto::Salvar);
        EXPECT_TRUE(Ligado(frmCapturaFoto::Salvar));
        return 0;
    });
    form.Exibir(12);
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM images").toInt(), 0);
}

// The member form opens the window as its registered child, for the member on its screen.
TEST_F(CapturaFotoTest, OpenedAsTheMemberFormsChildForItsMember) {
    testsupport::ChamadorCooperado chamador;
    chamador.chave = "12";
    forms::frmCADDependente pai;
    pai.setDeleteOnUnload(false);
    auto filho = forms::FilhoDoCooperado<frmCapturaFoto>()(pai);
    QString nome;
    dialogs.answerModal([&](QWidget& janela) {
        nome = static_cast<frmCapturaFoto&>(janela).txtNome->text();
        return 0;
    });
    filho->Exibir(chamador);
    EXPECT_EQ(nome, "ANA");
}
