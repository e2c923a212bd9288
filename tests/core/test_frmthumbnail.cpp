#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "core/frmThumbnail.h"
#include "platform/settings/Paths.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Containers.h"
#include "platform/ui/Control.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/TextBox.h"
#include "support/CoreFixture.h"
#include "support/FormDriver.h"

namespace {

namespace MsgAnswer = platform::ui::MsgAnswer;

QByteArray Conteudo(const QString& arquivo) {
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class FrmThumbnailTest : public testsupport::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        ASSERT_TRUE(raiz.isValid());
        QDir(raiz.path()).mkpath("programa");
        QDir(raiz.path()).mkpath("dados");
        QDir(raiz.path()).mkpath("fotos");
        platform::settings::setProgramFolder(raiz.filePath("programa"));
        platform::settings::setDataFolder(raiz.filePath("dados"));
        fotos = raiz.filePath("fotos");
    }

    void TearDown() override {
        picker.reset();
        platform::settings::setProgramFolder({});
        platform::settings::setDataFolder({});
        CoreTest::TearDown();
    }

    // A small picture of its own colour, so that no two files hold the same bytes.
    void Foto(const QString& nome, int semente, const char* formato = "JPG") {
        QImage imagem(16, 12, QImage::Format_RGB32);
        imagem.fill(QColor::fromRgb((semente * 37) % 256, (semente * 91) % 256, semente % 256));
        imagem.setPixel(semente % 16, 0, qRgb(255, 255, 255));
        ASSERT_TRUE(imagem.save(QDir(fotos).filePath(nome), formato)) << nome.toStdString();
    }
    void Fotos(int quantas) {
        for (int i = 1; i <= quantas; ++i) Foto(QString("foto%1.jpg").arg(i, 3, 10, QChar('0')), i);
    }

    // The modal build, shown as its caller would, opened on the pictures' folder.
    void Abre(const QString& pNome = "Foto_", bool nNome = true, const QString& destino = {}) {
        picker = std::make_unique<core::frmThumbnailModal>();
        picker->Exibir(nullptr, pNome, nNome, &txtNome, &imgFoto, destino);
        ASSERT_TRUE(testsupport::showActive(*picker));
        ASSERT_TRUE(picker->Diretorio->setPath(fotos));
    }

    QString Mensagem() const { return picker->lblMensagem->caption(); }
    void Clica(int indice) { QTest::mouseClick(picker->imgThumbs[indice], Qt::LeftButton); }
    int Habilitados() const {
        int n = 0;
        for (int i = 0; i < core::frmThumbnail::FotosPorPagina; ++i)
            n += picker->imgThumbs[i]->isEnabled() ? 1 : 0;
        return n;
    }
    QStringList Dados(const QString& sub = {}) const {
        return QDir(QDir(raiz.filePath("dados")).filePath(sub)).entryList(QDir::Files);
    }

    QTemporaryDir raiz;
    QString fotos;
    platform::ui::TextBox txtNome;
    platform::ui::Image imgFoto;
    std::unique_ptr<core::frmThumbnail> picker;
};

struct CasoPaginas {
    int fotos;
    QString primeira;  // message after the folder is read
    bool barra;
    int paginaFinal;     // page after two arrow clicks of the scroll bar
    QString ultima;      // message there
    int habilitadosFim;  // thumbnails that can be clicked there
};

class PaginacaoTest : public FrmThumbnailTest, public ::testing::WithParamInterface<CasoPaginas> {};

TEST_P(PaginacaoTest, PagesOfFortyTwo) {
    const CasoPaginas caso = GetParam();
    Fotos(caso.fotos);
    Abre();

    EXPECT_EQ(picker->TotalFotos(), caso.fotos);
    EXPECT_EQ(Mensagem(), caso.primeira);
    EXPECT_EQ(Habilitados(), std::min(caso.fotos, 42));
    EXPECT_EQ(platform::ui::visibleFlag(*picker->hscThumbs), caso.barra);
    EXPECT_FALSE(picker->cmdOK->isEnabled());
    if (caso.barra) {
        EXPECT_EQ(picker->hscThumbs->min(), 42);
        EXPECT_EQ(picker->hscThumbs->max(), caso.fotos);
    }

    if (caso.barra) {
        picker->hscThumbs->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        picker->hscThumbs->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    }
    EXPECT_EQ(picker->PaginaAtual(), caso.paginaFinal);
    EXPECT_EQ(Mensagem(), caso.ultima);
    EXPECT_EQ(Habilitados(), caso.habilitadosFim);
    if (caso.fotos > 0) {
        const int primeiraDaPagina = (caso.paginaFinal - 1) * 42 + 1;
        EXPECT_EQ(picker->imgThumbs[0]->toolTip(),
                  QString("Clique nesta imagem para selecioná-la (Imagem %1: foto%2.jpg)")
                      .arg(primeiraDaPagina)
                      .arg(primeiraDaPagina, 3, 10, QChar('0')));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pastas, PaginacaoTest,
    ::testing::Values(CasoPaginas{0, "Não há Imagens neste Diretório.", false, 0,
                                  "Não há Imagens neste Diretório.", 0},
                      CasoPaginas{1, "Pág. 1/1 - Foto 1/1", false, 1, "Pág. 1/1 - Foto 1/1", 1},
                      CasoPaginas{42, "Pág. 1/1 - Foto 1/42", true, 1, "Pág. 1/1 - Foto 1/42", 42},
                      CasoPaginas{43, "Pág. 1/2 - Foto 1/43", true, 2, "Pág. 2/2 - Foto 43/43", 1},
                      // 42 -> 84 (page 2) -> 85 (page 3)
                      CasoPaginas{85, "Pág. 1/3 - Foto 1/85", true, 3, "Pág. 3/3 - Foto 85/85",
                                  1}));

TEST_F(FrmThumbnailTest, ListsPicturesByEndingInCaseInsensitiveOrder) {
    Foto("b.jpg", 1);
    Foto("A.GIF", 2, "PNG");  // decoded by its content
    Foto("c.JPG", 3);
    Foto("abcjpg", 4);  // the ending decides, without a dot
    Foto("d.png", 5, "PNG");
    QFile(QDir(fotos).filePath("notas.txt")).open(QIODevice::WriteOnly);
    Abre();
    EXPECT_EQ(picker->lstArquivos(), QStringList({"A.GIF", "abcjpg", "b.jpg", "c.JPG"}));
    EXPECT_EQ(Habilitados(), 4);

    // An ending in the base name filters from the next folder change on.
    picker->Exibir(nullptr, "Foto.jpg", false, &txtNome, &imgFoto, {});
    EXPECT_EQ(picker->ExtensaoFiltro(), ".JPG");
    EXPECT_EQ(picker->TotalFotos(), 4);
    QDir(fotos).mkdir("sub");
    dialogs.answerFolder(QDir(fotos).filePath("sub"));
    testsupport::press(*picker->cmdPasta);
    EXPECT_EQ(picker->TotalFotos(), 0);
    dialogs.answerFolder(fotos);
    testsupport::press(*picker->cmdPasta);
    EXPECT_EQ(picker->lstArquivos(), QStringList({"abcjpg", "b.jpg", "c.JPG"}));

    // A folder that cannot be opened says so and keeps the grid.
    dialogs.answerFolder(QDir(fotos).filePath("sumiu"))
        .answerMessage(MsgAnswer::Ok, "Não foi possível abrir a pasta");
    testsupport::press(*picker->cmdPasta);
    EXPECT_EQ(QDir::cleanPath(picker->CaminhoFotos()), QDir::cleanPath(fotos));
    EXPECT_EQ(picker->TotalFotos(), 3);
}

TEST_F(FrmThumbnailTest, ChoosingThenConfirmingCopiesIntoTheDataFolder) {
    Fotos(3);
    picker = std::make_unique<core::frmThumbnailModal>();
    EXPECT_EQ(picker->caption(), " Thumbnail");
    picker->Exibir(nullptr, "Foto_", true, &txtNome, &imgFoto, "Imagens_CADBanco");
    dialogs.answerModal([this](QWidget& janela) {
        EXPECT_TRUE(testsupport::showActive(janela));
        EXPECT_TRUE(picker->Diretorio->setPath(fotos));
        Clica(1);
        EXPECT_EQ(picker->NomeEscolhido(), "foto002.jpg");
        EXPECT_EQ(Mensagem(), "Pág. 1/1 - Foto 2/3");
        EXPECT_EQ(picker->imgThumbs[1]->frameShape(), QFrame::NoFrame);  // the mark
        EXPECT_EQ(picker->lblNomeFoto->caption(), "foto002.jpg");
        EXPECT_FALSE(picker->imgThumbs[42]->picture().isNull());
        EXPECT_TRUE(picker->cmdOK->isEnabled());
        testsupport::press(*picker->cmdOK);
        return 0;
    });
    picker->showModal();

    EXPECT_FALSE(picker->isVisible());
    EXPECT_TRUE(QRegularExpression("^Foto_\\d{10}\\.jpg$").match(txtNome.text()).hasMatch())
        << txtNome.text().toStdString();
    const QString copia = QDir(raiz.filePath("dados/Imagens_CADBanco")).filePath(txtNome.text());
    EXPECT_EQ(Conteudo(copia), Conteudo(QDir(fotos).filePath("foto002.jpg")));
    EXPECT_FALSE(imgFoto.picture().isNull());
    EXPECT_TRUE(QDir(raiz.filePath("programa"))
                    .entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)
                    .isEmpty());
}

TEST_F(FrmThumbnailTest, PagingKeepsTheChoiceAndDoubleClickDoesNotConfirm) {
    Fotos(50);
    Abre("FUNDO", false);
    // A double click: the click, then the double click.
    Clica(4);
    QTest::mouseDClick(picker->imgThumbs[4], Qt::LeftButton);
    EXPECT_TRUE(picker->isVisible());
    EXPECT_EQ(picker->NomeEscolhido(), "foto005.jpg");

    picker->hscThumbs->setValue(50);
    EXPECT_EQ(Mensagem(), "Pág. 2/2 - Foto 43/50");
    EXPECT_EQ(picker->imgThumbs[4]->frameShape(), QFrame::Box);
    EXPECT_TRUE(picker->cmdOK->isEnabled());

    testsupport::press(*picker->cmdOK);
    EXPECT_EQ(txtNome.text(), "FUNDO.jpg");
    EXPECT_EQ(Conteudo(QDir(raiz.filePath("dados")).filePath("FUNDO.jpg")),
              Conteudo(QDir(fotos).filePath("foto005.jpg")));
}

TEST_F(FrmThumbnailTest, CancelLeavesTheCallersControlsAlone) {
    Fotos(2);
    txtNome.setText("antiga.jpg");
    Abre();
    Clica(0);
    testsupport::press(*picker->cmdCancelar);
    EXPECT_FALSE(picker->isVisible());
    EXPECT_EQ(txtNome.text(), "antiga.jpg");
    EXPECT_TRUE(imgFoto.picture().isNull());
    EXPECT_TRUE(Dados().isEmpty());

    // Showing it again clears the choice.
    picker->Exibir(nullptr, "Foto_", true, &txtNome, &imgFoto, {});
    EXPECT_FALSE(picker->cmdOK->isEnabled());
    EXPECT_TRUE(picker->NomeEscolhido().isEmpty());
}

TEST_F(FrmThumbnailTest, NeverOverwritesAnotherPicture) {
    Fotos(2);
    // An older background under the same name, in another letter case.
    QFile::copy(QDir(fotos).filePath("foto002.jpg"), raiz.filePath("dados/fundo.JPG"));
    Abre("FUNDO", false);
    Clica(0);
    testsupport::press(*picker->cmdOK);

    EXPECT_EQ(txtNome.text(), "FUNDO_2.jpg");
    EXPECT_EQ(Conteudo(raiz.filePath("dados/fundo.JPG")),
              Conteudo(QDir(fotos).filePath("foto002.jpg")));
    EXPECT_EQ(Conteudo(raiz.filePath("dados/FUNDO_2.jpg")),
              Conteudo(QDir(fotos).filePath("foto001.jpg")));

    // The same picture chosen again is found where it is, not copied twice.
    picker->Exibir(nullptr, "FUNDO", false, &txtNome, &imgFoto, {});
    Clica(1);
    testsupport::press(*picker->cmdOK);
    EXPECT_EQ(txtNome.text(), "fundo.JPG");
    EXPECT_EQ(Dados().size(), 2);
}

struct CasoFalha {
    const char* nome;
    QString destino;
    bool apagaOrigem;
    bool pastaComoArquivo;
    QString fragmento;
};

class FalhaCopiaTest : public FrmThumbnailTest, public ::testing::WithParamInterface<CasoFalha> {};

TEST_P(FalhaCopiaTest, StopsAndSaysSoKeepingTheCallersControls) {
    const CasoFalha caso = GetParam();
    Fotos(2);
    if (caso.pastaComoArquivo)
        QFile(QDir(raiz.filePath("dados")).filePath(caso.destino)).open(QIODevice::WriteOnly);
    txtNome.setText("antiga.jpg");
    Abre("Foto_", true, caso.destino);
    Clica(0);
    if (caso.apagaOrigem) QFile::remove(QDir(fotos).filePath("foto001.jpg"));
    dialogs.answerMessage(MsgAnswer::Ok, "Não foi possível copiar a imagem");

    EXPECT_FALSE(picker->cmdOK_Click());

    EXPECT_TRUE(dialogs.last().text.contains(caso.fragmento)) << dialogs.last().text.toStdString();
    EXPECT_EQ(dialogs.last().icon, 48);
    EXPECT_TRUE(picker->isVisible());
    EXPECT_EQ(txtNome.text(), "antiga.jpg");
    EXPECT_TRUE(imgFoto.picture().isNull());
    EXPECT_FALSE(QFileInfo::exists(raiz.filePath("fora")));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, FalhaCopiaTest,
    ::testing::Values(CasoFalha{"vanished", "Imagens_X", true, false, "não existe mais"},
                      CasoFalha{"folder_blocked", "Imagens_X", false, true, "não pôde ser criada"},
                      CasoFalha{"outside_data", "../fora", false, false, "não é válida"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(FrmThumbnailTest, ChildBuildShowsItselfInTheMainWindow) {
    Fotos(1);
    QMainWindow principal;
    auto* area = new QMdiArea;
    principal.setCentralWidget(area);
    principal.resize(1000, 700);
    ASSERT_TRUE(testsupport::showActive(principal));
    auto* filho = new core::frmThumbnail(area);  // owned by the area's subwindow
    EXPECT_EQ(filho->caption(), " Thumbnai");
    filho->Exibir(nullptr, "Foto_", true, &txtNome, &imgFoto, {});
    ASSERT_NE(filho->subWindow(), nullptr);
    EXPECT_TRUE(filho->subWindow()->isVisible());
    ASSERT_TRUE(filho->Diretorio->setPath(fotos));
    EXPECT_EQ(filho->TotalFotos(), 1);
    filho->Esconder();
    EXPECT_FALSE(filho->subWindow()->isVisible());

    // Unloaded and shown again, it returns to the folder it was on.
    filho->unload();
    filho->Exibir(nullptr, "Foto_", true, &txtNome, &imgFoto, {});
    EXPECT_EQ(QDir::cleanPath(filho->CaminhoFotos()), QDir::cleanPath(fotos));
    EXPECT_EQ(filho->TotalFotos(), 1);
}

}  // namespace
