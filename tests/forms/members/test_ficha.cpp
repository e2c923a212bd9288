// Printing a member: the chooser between the list and the card, and the card of one member with
// the photo, or the NO IMAGE placeholder, in its slot.
#include <QBuffer>
#include <QTemporaryDir>

#include "CooperadoFixture.h"
#include "forms/members/FilhoCooperado.h"
#include "forms/members/frmCADDependente.h"
#include "forms/members/frmEscolheRelatorioCooperado.h"
#include "forms/members/frmRelFichaCooperado.h"
#include "platform/report/PreviewWindow.h"
#include "platform/report/Report.h"
#include "support/PastasPrograma.h"

using forms::frmEscolheRelatorioCooperado;
using forms::frmRelFichaCooperado;
using platform::report::PageItem;
using platform::ui::MsgAnswer::Ok;

namespace {

class FichaTest : public testsupport::CooperadoTest {
protected:
    void SetUp() override {
        CooperadoTest::SetUp();
        ASSERT_TRUE(pastas.valida());
        // The report folder beside the program's is the templates' own.
        platform::settings::setProgramFolder(QStringLiteral(QUENDRA_SOURCE_DIR "/programa"));
        empresa_ = core::gEmpresa;
        core::gEmpresa = "Plinvale";
        Membro(12, "ANA SOUZA");
        Membro(13, "BETO LIMA");
    }
    void TearDown() override {
        core::gEmpresa = empresa_;
        CooperadoTest::TearDown();
    }

    const PageItem* Slot(const frmRelFichaCooperado& f) {
        if (!f.Documento() || f.Documento()->pages.isEmpty()) return nullptr;
        for (const PageItem& i : f.Documento()->pages[0].items)
            if (i.kind == PageItem::Picture) return &i;
        return nullptr;
    }
    bool TemTexto(const frmRelFichaCooperado& f, const QString& texto) {
        for (const PageItem& i : f.Documento()->pages[0].items)
            if (i.text == texto) return true;
        return false;
    }

    testsupport::PastasPrograma pastas;
    QString empresa_;
};

}  // namespace

TEST_F(FichaTest, ChooserAsksUntilAReportIsChosenAndCancelChoosesNothing) {
    frmEscolheRelatorioCooperado escolha;
    dialogs.answerModal([&](QWidget&) {
        dialogs.answerMessage(Ok, "Defina o modelo para impressão.");
        testsupport::press(*escolha.cmdBotoes[0]);
        escolha.OpTipo[1]->click();
        testsupport::press(*escolha.cmdBotoes[0]);
        return 0;
    });
    EXPECT_EQ(escolha.Exibir(), frmEscolheRelatorioCooperado::Ficha);

    dialogs.answerModal([&](QWidget&) {
        EXPECT_FALSE(escolha.OpTipo[0]->value() || escolha.OpTipo[1]->value());
        escolha.OpTipo[0]->click();
        testsupport::press(*escolha.cmdBotoes[1]);
        return 0;
    });
    EXPECT_EQ(escolha.Exibir(), frmEscolheRelatorioCooperado::Nenhum);
}

TEST_F(FichaTest, CardShowsTheMembersPhotoOrThePlaceholderAndWritesAPdf) {
    QImage vermelha(64, 72, QImage::Format_RGB32);
    vermelha.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    vermelha.save(&buffer, "PNG");
    exec("INSERT INTO images (ID, title, BinData) VALUES ('12', 'foto', ?)", {png});

    struct Caso {
        int id;
        const char* nome;
        QColor canto;
    };
    for (const Caso& c : {Caso{12, "ANA SOUZA", Qt::red}, Caso{13, "BETO LIMA", Qt::black}}) {
        SCOPED_TRACE(c.nome);
        auto* f = new frmRelFichaCooperado();
        f->Exibir(c.id);
        ASSERT_NE(f->Documento(), nullptr);
        EXPECT_TRUE(f->isVisible());
        ASSERT_EQ(f->Documento()->pages.size(), 1) << "one member, one card";
        EXPECT_TRUE(TemTexto(*f, c.nome));
        const PageItem* slot = Slot(*f);
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(slot->image.pixelColor(2, 2), c.canto);
        QString erro;
        const QString pdf = pastas.caminho(QString("ficha%1.pdf").arg(c.id));
        EXPECT_TRUE(platform::report::writePdf(*f->Documento(), pdf, erro)) << erro.toStdString();
        testsupport::press(*f->cmdBotoes[2]);
        EXPECT_FALSE(f->isVisible());
        testsupport::flushDeferredDeletes();
    }
}

TEST_F(FichaTest, NoCardWithoutTheRightOrWithoutTheCustomersTemplate) {
    core::gEmpresa = "Sem Modelo";
    auto* f = new frmRelFichaCooperado();
    dialogs.answerMessage(Ok, "FICHA DE MATRÍCULA-Sem Modelo.RPT");
    f->Exibir(12);
    EXPECT_FALSE(f->isVisible());
    testsupport::flushDeferredDeletes();

    core::gEmpresa = "Plinvale";
    NegaRotina(frmRelFichaCooperado::IDRotina);
    f = new frmRelFichaCooperado();
    dialogs.answerMessage(Ok, "Usuário não têm direitos para acessar este formulário.");
    f->Exibir(12);
    EXPECT_FALSE(f->isVisible());
    testsupport::flushDeferredDeletes();
}

// The member form opens the card as its registered child, for the member on its screen.
TEST_F(FichaTest, OpenedAsTheMemberFormsChildForItsMember) {
    testsupport::ChamadorCooperado chamador;
    chamador.chave = "13";
    forms::frmCADDependente pai;
    pai.setDeleteOnUnload(false);
    auto filho = forms::FilhoDoCooperado<frmRelFichaCooperado>()(pai);
    filho->Exibir(chamador);
    EXPECT_TRUE(filho->Visivel());
    filho->Esconder();
    EXPECT_FALSE(filho->Visivel());
}
