// The main window as a person uses it: view settings kept across starts, broadcasts to the loaded
// forms, the menu panel, window tiling, the status bar, the printer set-up and shut-down.
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <memory>
#include <stdexcept>

#include "core/Globals.h"
#include "core/modDireitos.h"
#include "forms/pattern/frmCADBanco.h"
#include "platform/settings/Paths.h"
#include "platform/settings/UserSettings.h"
#include "platform/ui/Form.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/Toolbar.h"
#include "shell/frmPrincipal.h"
#include "shell/frmSplash.h"
#include "support/CoreFixture.h"
#include "support/FormDriver.h"

namespace {

using platform::settings::UserSettings;
using shell::frmPrincipal;

// A form with some of the broadcast members; counts the calls.
class FormComMembros : public platform::ui::Form, public shell::IFormularioMDI {
public:
    using Form::Form;
    bool RefrescaCombo() override {
        ++refrescaCombo;
        return true;
    }
    bool Esconder() override {
        ++esconder;
        hideForm();
        return true;
    }
    bool MostraIndicadores() override {
        indicadores = true;
        return true;
    }
    bool EscondeIndicadores() override {
        indicadores = false;
        return true;
    }
    int refrescaCombo = 0;
    int esconder = 0;
    bool indicadores = true;
};

class FormQueFalha : public platform::ui::Form, public shell::IFormularioMDI {
public:
    using Form::Form;
    bool RefrescaCombo() override { throw std::runtime_error("falha no combo"); }
};

// Records the web addresses the program asks the desktop to open.
class Navegador : public QObject {
    Q_OBJECT
public:
    QList<QUrl> abertos;
public slots:
    void abre(const QUrl& url) { abertos << url; }
};

class PrincipalTest : public testsupport::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        ASSERT_TRUE(pastas.isValid());
        UserSettings::setStorageRoot(pastas.filePath("usuario"));
        platform::settings::setProgramFolder(pastas.filePath("programa"));
        platform::settings::setDataFolder(pastas.filePath("dados"));
        QDir().mkpath(pastas.filePath("programa"));
    }

    void TearDown() override {
        janela.reset();
        UserSettings::setStorageRoot({});
        platform::settings::setProgramFolder({});
        platform::settings::setDataFolder({});
        CoreTest::TearDown();
    }

    frmPrincipal& abre() {
        janela = std::make_unique<frmPrincipal>();
        return *janela;
    }

    // Ends the window as the program does when it ends (the main connection goes with it).
    void termina() { janela.reset(); }

    QString exibir(const QString& chave) {
        return UserSettings::get("Quendra", "Exibir", chave, "<ausente>");
    }

    FormComMembros* filho(frmPrincipal& w, const QString& titulo) {
        auto* form = new FormComMembros;
        form->setCaption(titulo);
        platform::ui::addToMdiArea(w.AreaMDI(), *form);
        form->showForm();
        return form;
    }

    QTemporaryDir pastas;
    std::unique_ptr<frmPrincipal> janela;
};

TEST_F(PrincipalTest, FirstStartShowsEverything) {
    frmPrincipal& w = abre();
    EXPECT_EQ(shell::mdiSeletor(), &w);
    EXPECT_TRUE(w.mnuBarraFerramentas->isChecked());
    EXPECT_TRUE(w.picBarra->isVisibleTo(&w));
    EXPECT_TRUE(w.mnuBarraStatus->isChecked());
    EXPECT_TRUE(w.staPrincipal->isVisibleTo(&w));
    EXPECT_TRUE(w.IndicadoresLigados());
    EXPECT_TRUE(w.Fundo().mnuFundo->isChecked());
    EXPECT_TRUE(w.MenuAberto());
    // The pictures other windows look up by key or position are all there.
    for (const auto* lista : {&w.imgIcones(), &w.imgIcones2(), &w.imgIcones3(), &w.SmallImages()})
        for (const QString& chave : lista->Chaves())
            EXPECT_FALSE(lista->Imagem(chave).isNull()) << chave.toStdString();
    EXPECT_EQ(w.imgIcones().Quantidade(), 47);
    EXPECT_EQ(w.imgIcones3().Quantidade(), 28);
    EXPECT_FALSE(w.imgIcones3().Imagem("msgsim").isNull());
    EXPECT_EQ(w.SmallImages().Quantidade(), 38);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(w.imgIndicadores(i).isNull());
    EXPECT_TRUE(w.imgIndicadores(4).isNull());
    termina();
    EXPECT_EQ(shell::mdiSeletor(), nullptr);
}

TEST_F(PrincipalTest, ViewSettingsAreSavedWhenTheWindowClosesNotOnExit) {
    {
        frmPrincipal& w = abre();
        ASSERT_TRUE(testsupport::showActive(w));
        w.mnuBarraStatus->trigger();
        EXPECT_FALSE(w.staPrincipal->isVisibleTo(&w));
        w.mnuIndicadores->trigger();
        EXPECT_EQ(exibir("BarraStatus"), "<ausente>");  // nothing written yet
        EXPECT_TRUE(w.close());
        EXPECT_EQ(exibir("BarraStatus"), "False");
        EXPECT_EQ(exibir("BarraFerramentas"), "True");
        EXPECT_EQ(exibir("Indicadores"), "False");
        termina();
    }
    {
        frmPrincipal& w = abre();
        EXPECT_FALSE(w.mnuBarraStatus->isChecked());
        EXPECT_FALSE(w.staPrincipal->isVisibleTo(&w));
        EXPECT_FALSE(w.IndicadoresLigados());
        // "&Sair" ends at once: the toolbar hidden now is not remembered.
        w.mnuBarraFerramentas->trigger();
        EXPECT_FALSE(w.picBarra->isVisibleTo(&w));
        w.mnuArquivoSair->trigger();
        termina();
    }
    frmPrincipal& w = abre();
    EXPECT_TRUE(w.picBarra->isVisibleTo(&w));
    EXPECT_EQ(exibir("BarraFerramentas"), "True");
}

TEST_F(PrincipalTest, ChildThatRefusesToCloseKeepsTheProgramOpen) {
    frmPrincipal& w = abre();
    ASSERT_TRUE(testsupport::showActive(w));
    FormComMembros* recusa = filho(w, "Recusa");
    FormComMembros* aceita = filho(w, "Aceita");
    QObject::connect(recusa, &platform::ui::Form::queryUnload, recusa, [](bool& cancel, int modo) {
        cancel = modo == platform::ui::Form::FormMdiForm;
    });
    w.mnuBarraStatus->trigger();
    EXPECT_FALSE(w.close());
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(exibir("BarraStatus"), "<ausente>");

    QObject::disconnect(recusa, &platform::ui::Form::queryUnload, nullptr, nullptr);
    auto* solta = new FormComMembros;  // a loaded form outside the MDI area
    solta->showForm();
    EXPECT_TRUE(w.close());
    EXPECT_FALSE(recusa->isLoaded());
    EXPECT_FALSE(aceita->isLoaded());
    EXPECT_FALSE(solta->isLoaded());
    EXPECT_EQ(exibir("BarraStatus"), "False");
    delete solta;
}

TEST_F(PrincipalTest, BroadcastReachesTheFormsThatHaveTheMember) {
    frmPrincipal& w = abre();
    ASSERT_TRUE(testsupport::showActive(w));
    FormComMembros* a = filho(w, "A");
    FormComMembros* b = filho(w, "B");
    b->hideForm();  // hidden forms are loaded forms too
    auto* semMembro = new platform::ui::Form;
    semMembro->setCaption("Sem membro");
    platform::ui::addToMdiArea(w.AreaMDI(), *semMembro);
    semMembro->showForm();
    auto* falha = new FormQueFalha;
    platform::ui::addToMdiArea(w.AreaMDI(), *falha);
    falha->showForm();
    auto* descarregado = new FormComMembros(&w);  // never loaded: not counted

    w.mnuExibirAtualizar->trigger();
    EXPECT_EQ(a->refrescaCombo, 1);
    EXPECT_EQ(b->refrescaCombo, 1);
    EXPECT_EQ(descarregado->refrescaCombo, 0);
    EXPECT_EQ(platform::ui::mousePointer(), platform::ui::Pointer::Default);

    w.cmdBotoes_Click(1);  // the toolbar's button does the same
    EXPECT_EQ(a->refrescaCombo, 2);

    w.mnuIndicadores->trigger();
    EXPECT_FALSE(w.IndicadoresLigados());
    EXPECT_FALSE(a->indicadores);
    w.mnuIndicadores->trigger();
    EXPECT_TRUE(a->indicadores);

    w.mnuFecharTudo->trigger();
    EXPECT_EQ(a->esconder, 1);
    EXPECT_FALSE(a->subWindow()->isVisible());
    EXPECT_TRUE(a->isLoaded());  // hidden, still loaded
    EXPECT_TRUE(semMembro->subWindow()->isVisible());
}

TEST_F(PrincipalTest, MenuPanelClosesToItsBarAndOpensTo4515Twips) {
    frmPrincipal& w = abre();
    ASSERT_TRUE(testsupport::showActive(w));
    EXPECT_NEAR(platform::ui::width(*w.picMenu), 4515, 15);
    QTest::mouseClick(w.cmdmenu, Qt::LeftButton);
    EXPECT_FALSE(w.MenuAberto());
    EXPECT_EQ(w.picMenu->width(), w.cmdmenu->width());
    EXPECT_FALSE(w.trwMenu->isVisible());
    QTest::mouseClick(w.cmdmenu, Qt::LeftButton);
    EXPECT_TRUE(w.MenuAberto());
    EXPECT_NEAR(platform::ui::width(*w.picMenu), 4515, 15);
    EXPECT_EQ(w.cmdmenu->geometry().right(), w.picMenu->width() - 1);
}

TEST_F(PrincipalTest, HorizontalTilingSharesTheClientHeight) {
    frmPrincipal& w = abre();
    ASSERT_TRUE(testsupport::showActive(w));
    w.mnuJanelaHor->trigger();  // nothing to tile: nothing happens

    FormComMembros* a = filho(w, "A");
    FormComMembros* b = filho(w, "B");
    FormComMembros* c = filho(w, "C");
    c->setFormState(platform::ui::Form::Minimized);
    w.mnuJanelaHor->trigger();

    const QSize cliente = w.AreaMDI().viewport()->size();
    const QRect ga = a->subWindow()->geometry();
    const QRect gb = b->subWindow()->geometry();
    EXPECT_EQ(ga.top(), 0);
    EXPECT_EQ(ga.width(), cliente.width());
    EXPECT_EQ(gb.top(), ga.height());
    EXPECT_EQ(ga.height(), gb.height());
    EXPECT_LT(ga.height() * 2, cliente.height());  // a row is kept for the minimised one
    EXPECT_GT(ga.height() * 2, cliente.height() - 100);
}

TEST_F(PrincipalTest, StatusBarShowsServerDatabaseAndUser) {
    core::SQLServerName = "local";
    core::SQLDataBase = "quendra.db";
    core::NomeUsuario = "ANA";
    frmPrincipal& w = abre();
    ASSERT_TRUE(testsupport::showActive(w));
    EXPECT_EQ(w.staPrincipal->panelText("Server"), " SRV: local ");
    EXPECT_EQ(w.staPrincipal->panelText("DataBase"), " DB: quendra.db ");
    EXPECT_EQ(w.staPrincipal->panelText("User"), " USR: ANA ");
    core::SQLServerName.clear();
    core::SQLDataBase.clear();
}

TEST_F(PrincipalTest, PrinterSetUpRefreshesTheReportOnlyWhenConfirmed) {
    frmPrincipal& w = abre();
    int atualizacoes = 0;
    w.AtualizaRelatorio = [&] { ++atualizacoes; };
    dialogs.answerPrinter(false);
    w.mnuArquivoImpressora->trigger();
    EXPECT_EQ(atualizacoes, 0);
    dialogs.answerPrinter(true);
    w.cmdBotoes_Click(0);
    EXPECT_EQ(atualizacoes, 1);
    EXPECT_EQ(platform::ui::mousePointer(), platform::ui::Pointer::Default);
}

TEST_F(PrincipalTest, HelpOpensOnlyTheWebAddressOfItsShortcut) {
    Navegador navegador;
    QDesktopServices::setUrlHandler("https", &navegador, "abre");
    QDesktopServices::setUrlHandler("file", &navegador, "abre");
    frmPrincipal& w = abre();
    auto escreve = [&](const QString& nome, const QByteArray& conteudo) {
        QFile f(QDir(platform::settings::programFolder()).filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
    };
    escreve("HELP.URL", "[InternetShortcut]\r\nURL=https://ajuda.example/quendra\r\n");
    w.mnuAjudaAjuda->trigger();
    ASSERT_EQ(navegador.abertos.size(), 1);
    EXPECT_EQ(navegador.abertos[0], QUrl("https://ajuda.example/quendra"));

    escreve("delvaron.url", "[InternetShortcut]\r\nURL=file:///bin/sh\r\n");
    dialogs.answerMessage(platform::ui::MsgAnswer::Ok, "delvaron.url");
    w.mnuhomevekta->trigger();
    EXPECT_EQ(navegador.abertos.size(), 1);
    QDesktopServices::unsetUrlHandler("https");
    QDesktopServices::unsetUrlHandler("file");
}

TEST_F(PrincipalTest, ClickingAMenuNodeOpensItsForm) {
    exec("INSERT INTO Usuario (CodUsuario, Usuario, NomeCompleto) VALUES (7, 'adm', 'Adm')");
    exec("INSERT INTO GrupoxUsuario VALUES (1, 7, '2099-12-31')");
    ASSERT_TRUE(core::LoadDireitos(7, 30));
    frmPrincipal& w = abre();
    // A stand-in over the real form the main window registered.
    int exibicoes = 0;
    shell::RegistraFormulario("frmContador",
                              {[](QWidget& dono) -> QWidget* { return new FormComMembros(&dono); },
                               [&](QWidget&, const QVariantList&) { ++exibicoes; }});
    w.LoadMenu(30);
    ASSERT_TRUE(testsupport::showActive(w));
    QTreeWidgetItem* no = shell::NoDoMenu(*w.trwMenu, "K_802");
    ASSERT_NE(no, nullptr);
    w.trwMenu->scrollToItem(no);
    QTest::mouseClick(w.trwMenu->viewport(), Qt::LeftButton, {},
                      w.trwMenu->visualItemRect(no).center());
    EXPECT_EQ(exibicoes, 1);
    EXPECT_NE(w.Formularios().Instancia("frmContador"), nullptr);
    shell::RemoveFormulario("frmContador");
}

// A keyboard operator: Enter on an entry opens it as a click does, and the form opened takes
// the keyboard at once, so that its keys work without a click into it.
TEST_F(PrincipalTest, EnterOnAMenuEntryOpensItsFormWithTheKeyboard) {
    exec("INSERT INTO Usuario (CodUsuario, Usuario, NomeCompleto) VALUES (7, 'adm', 'Adm')");
    exec("INSERT INTO GrupoxUsuario VALUES (1, 7, '2099-12-31')");
    exec("INSERT INTO CADBanco (IdBanco, Nome) VALUES (1, 'Primeiro'), (2, 'Segundo')");
    ASSERT_TRUE(core::LoadDireitos(7, 30));
    frmPrincipal& w = abre();
    w.LoadMenu(30);
    ASSERT_TRUE(testsupport::showActive(w));
    QTreeWidgetItem* no = shell::NoDoMenu(*w.trwMenu, "K_601");
    ASSERT_NE(no, nullptr);
    w.trwMenu->setFocus();
    w.trwMenu->setCurrentItem(no);
    QTest::keyClick(w.trwMenu, Qt::Key_Return);

    auto* banco = qobject_cast<forms::frmCADBanco*>(w.Formularios().Instancia("frmCADBanco"));
    ASSERT_NE(banco, nullptr);
    EXPECT_TRUE(banco->isVisible());
    QWidget* foco = QApplication::focusWidget();
    ASSERT_NE(foco, nullptr);
    EXPECT_TRUE(banco->isAncestorOf(foco)) << foco->metaObject()->className();
    EXPECT_EQ(banco->PegaCampo(1), "Primeiro");
    QTest::keyClick(foco, Qt::Key_PageDown);  // the form's own key: next record
    EXPECT_EQ(banco->PegaCampo(1), "Segundo");

    // Back to the tree and to the form again: activating it gives it the keyboard back.
    w.trwMenu->setFocus();
    shell::ChamaMembro(banco, shell::MembroMDI::Esconder);
    QTest::keyClick(w.trwMenu, Qt::Key_Enter);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_TRUE(banco->isAncestorOf(QApplication::focusWidget()));
}

TEST_F(PrincipalTest, OpensMaximisedWithinTheScreen) {
    frmPrincipal& w = abre();
    EXPECT_TRUE(w.windowState() & Qt::WindowMaximized);
}

// The About window closes with a click or Esc; the splash at start-up (not enabled) does not.
TEST(Sobre, ClosesWithAClickOrEsc) {
    for (bool clique : {true, false}) {
        shell::frmAberturaEspecifico sobre;
        sobre.load();
        sobre.setEnabled(true);
        ASSERT_TRUE(testsupport::showActive(sobre));
        if (clique)
            QTest::mouseClick(&sobre, Qt::LeftButton, {}, QPoint(100, 100));
        else
            QTest::keyClick(&sobre, Qt::Key_Escape);
        EXPECT_FALSE(sobre.isVisible()) << clique;
    }
    shell::frmAberturaEspecifico abertura;
    abertura.load();
    ASSERT_TRUE(testsupport::showActive(abertura));
    QTest::mouseClick(&abertura, Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_TRUE(abertura.isVisible());
}

}  // namespace

#include "test_principal.moc"
