// The member form as an operator uses it: include with the counter's key and its Matrícula,
// the check chain, the repeated Matrícula question, copy, alter and the audit columns, the
// tab pages by the keyboard, the twin lists, the filter, printing, the photo and dependants.
#include <QApplication>
#include <QDate>
#include <QTest>

#include "core/frmCallRelat.h"
#include "core/modDireitos.h"
#include "forms/members/frmEscolheRelatorioCooperado.h"
#include "platform/ui/Control.h"
#include "shell/Formularios.h"
#include "shell/modMenu.h"
#include "support/Imagens.h"
#include "tests/forms/members/FormCooperadoFixture.h"

using namespace forms;
using testsupport::retype;
namespace MsgAnswer = platform::ui::MsgAnswer;

namespace {

class Cooperado : public testsupport::FormCooperadoTest {};

bool Focado(QWidget* w) {
    QWidget* foco = QApplication::focusWidget();
    return foco && (foco == w || w->isAncestorOf(foco));
}

TEST_F(Cooperado, IncludeTakesTheCounterKeyItsMatriculaAndTheAuditColumns) {
    auto& f = Abre();
    EXPECT_EQ(f.Definicao().Valida(&con), "");
    Clica(BotaoIncluir);
    EXPECT_EQ(f.caption(), "Cadastro de Associados (Incluir)");
    EXPECT_EQ(txt(0).text(), "41");
    EXPECT_EQ(txt(1).text(), "0041");
    EXPECT_FALSE(txt(0).isEnabled());  // never typed
    EXPECT_EQ(txt(40).text(), txt(42).text());
    EXPECT_EQ(f.TiraFormato(41), "1");
    EXPECT_TRUE(Focado(&txt(1)));
    PreencheValidos();
    Clica(BotaoConfirmar);
    ASSERT_EQ(f.Rotina(), Paginacao);
    EXPECT_EQ(Valor("SELECT Matricula FROM CADCooperado WHERE IdCooperado = 41").toString(),
              "0041");
    EXPECT_EQ(Valor("SELECT CodUsuarioCadastro FROM CADCooperado").toInt(), 1);
    // The update date is a date, not a text with a zero time.
    EXPECT_EQ(Valor("SELECT DtAtualizacao FROM CADCooperado").toDate(), QDate::currentDate());
    EXPECT_TRUE(Valor("SELECT Pagto FROM CADCooperado").isNull());
}

// The checks in the order of the fields, with the conditions on and off; the first failure
// stops, keeps what was typed and puts the focus on the field or its list.
TEST_F(Cooperado, ConfirmChecksInOrderWithConditionalFields) {
    auto& f = Abre();
    struct Caso {
        const char* descricao;
        std::function<void()> estraga;
        QString mensagem;  // empty: it saves
        std::function<QWidget*()> foco;
    };
    const Caso casos[] = {
        {"no name", [&] { retype(txt(3), ""); }, "A digitação do campo Nome é obrigatória !",
         [&] { return &txt(3); }},
        {"situation not in the list", [&] { f.AtribuiCampo(2, "X"); },
         "A informação contida no campo Situação não existe na lista !", [&] { return &txt(2); }},
        {"postal code", [&] { f.AtribuiCampo(5, "123"); },
         "O campo CEP está com a formatação errada !", [&] { return &txt(5); }},
        {"birth date", [&] { testsupport::type(txt(10), "31/02/1970"); },
         "A data contida no campo Data Nascimento está inválida !", [&] { return &txt(10); }},
        {"paid on without kind", [&] { f.AtribuiCampo(24, "S"); },
         "A digitação do campo Pagamentos é obrigatória !", [&] { return f.cmbTabelas(4); }},
        {"deposit without bank",
         [&] {
             f.AtribuiCampo(24, "S");
             f.AtribuiCampo(25, "D");
         },
         "A digitação do campo Banco (C/C) é obrigatória !", [&] { return &txt(26); }},
        {"INSS without amount",
         [&] {
             f.AtribuiCampo(28, "S");
             retype(txt(29), "123");
         },
         "O conteúdo do campo Vlr a Reduzir INSS deve ser maior ou igual a 0,01 !",
         [&] { return &txt(30); }},
        {"web user unknown", [&] { f.AtribuiCampo(34, 77); },
         "A informação contida no campo Usuário Web não existe na lista !",
         [&] { return f.cmbTabelas(6); }},
        {"not paid on, cheque, no INSS: nothing more asked",
         [&] {
             f.AtribuiCampo(25, "L");
             f.AtribuiCampo(28, "N");
         },
         QString(), nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.descricao);
        Clica(BotaoIncluir);
        PreencheValidos();
        c.estraga();
        if (c.mensagem.isEmpty()) {
            Clica(BotaoConfirmar);
            EXPECT_EQ(f.Rotina(), Paginacao);
            continue;
        }
        dialogs.answerMessage(MsgAnswer::Ok, c.mensagem);
        Clica(BotaoConfirmar);
        EXPECT_EQ(f.Rotina(), Inclui);
        EXPECT_TRUE(Focado(c.foco()));
        Clica(BotaoCancelar);
    }
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM CADCooperado").toInt(), 1);
}

TEST_F(Cooperado, RepeatedMatriculaIsAskedNotRefused) {
    Membro(7, "0045", "ANTIGO", "101");
    auto& f = Abre();
    for (int resposta : {MsgAnswer::No, MsgAnswer::Yes}) {
        SCOPED_TRACE(resposta);
        if (f.Rotina() == Paginacao) {
            Clica(BotaoIncluir);
            PreencheValidos();
        }
        f.AtribuiCampo(1, "0045");
        dialogs.answerMessage(resposta, "(Matrícula = '0045')\r\nVocê deseja prosseguir ?");
        Clica(BotaoConfirmar);
        EXPECT_EQ(f.Rotina(), resposta == MsgAnswer::No ? Inclui : Paginacao);
    }
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM CADCooperado WHERE Matricula = '0045'").toInt(), 2);
}

// A copy is a new member: a new key, its Matrícula, and its own registration.
TEST_F(Cooperado, CopySavesANewMemberWithANewKey) {
    Membro(7, "0007", "ORIGINAL", "101");
    exec("UPDATE CADCooperado SET PathFoto = 'x.jpg', Fone1 = '5555' WHERE IdCooperado = 7");
    auto& f = Abre();
    Clica(BotaoCopiar);
    EXPECT_EQ(f.Rotina(), Copia);
    EXPECT_EQ(txt(0).text(), "41");
    EXPECT_EQ(txt(1).text(), "0041");
    EXPECT_EQ(txt(31).text(), "5555");
    EXPECT_EQ(f.TiraFormato(41), "1");
    Clica(BotaoConfirmar);
    ASSERT_EQ(f.Rotina(), Paginacao);
    EXPECT_EQ(Valor("SELECT Nome || '/' || Matricula || '/' || Fone1 || '/' || CodUsuarioCadastro "
                    "FROM CADCooperado WHERE IdCooperado = 41")
                  .toString(),
              "ORIGINAL/0041/5555/1");
    EXPECT_EQ(Valor("SELECT CodUsuarioCadastro FROM CADCooperado WHERE IdCooperado = 7").toInt(),
              2);
}

TEST_F(Cooperado, AlterWritesTheChangeAndTheUpdatePairOnly) {
    Membro(7, "0007", "ORIGINAL", "101");
    auto& f = Abre();
    Clica(BotaoAlterar);
    EXPECT_FALSE(txt(1).isEnabled() && txt(0).isEnabled());
    retype(txt(3), "NOVO NOME");
    Clica(BotaoConfirmar);
    ASSERT_EQ(f.Rotina(), Paginacao);
    EXPECT_EQ(Valor("SELECT Nome || '/' || Matricula || '/' || CodUsuarioCadastro || '/' || "
                    "CodUsuarioAtualizacao FROM CADCooperado")
                  .toString(),
              "NOVO NOME/0007/2/1");
    EXPECT_EQ(Valor("SELECT DtCadastro FROM CADCooperado").toDate(), QDate(2020, 1, 2));
    EXPECT_EQ(Valor("SELECT DtAtualizacao FROM CADCooperado").toDate(), QDate::currentDate());
}

// Tab runs through the page in front; a field reached otherwise brings its page forward; the
// lists marked so and the photo controls are never Tab stops.
TEST_F(Cooperado, TabStaysOnThePageInFront) {
    auto& f = Abre();
    testsupport::showActive(f);
    Clica(BotaoIncluir);
    platform::ui::TabControl* guias = f.sstGuias();
    ASSERT_NE(guias, nullptr);
    EXPECT_EQ(guias->tab(), 0);
    EXPECT_EQ(guias->tabCaption(4), "Dados Associação");
    EXPECT_FALSE(platform::ui::tabStop(txt(5)));
    EXPECT_FALSE(platform::ui::tabStop(*f.cmdBotoesFotos()));

    guias->setTab(1);  // the operator clicks "Endereço"
    txt(3).setFocus();
    testsupport::tabOut(txt(3));
    EXPECT_TRUE(Focado(&txt(5)));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // Enter moves on as Tab
    EXPECT_TRUE(Focado(&txt(6)));
    EXPECT_FALSE(platform::ui::tabStop(txt(10)));

    txt(10).setFocus();  // a field of "Dados Pessoais" reached from code
    EXPECT_EQ(guias->tab(), 2);
    EXPECT_TRUE(platform::ui::tabStop(txt(10)));
    EXPECT_FALSE(platform::ui::tabStop(txt(5)));
    EXPECT_FALSE(platform::ui::tabStop(*f.cmbTabelas(1)));  // the sex list is skipped
    f.cmbTabelas(9)->setFocus();
    EXPECT_EQ(guias->tab(), 4);
    EXPECT_TRUE(platform::ui::tabStop(*f.cmbTabelas(6)));
    EXPECT_FALSE(platform::ui::tabStop(*f.cmbTabelas(7)));

    // The notes break the line on Enter.
    txt(39).setFocus();
    EXPECT_EQ(guias->tab(), 5);
    QTest::keyClicks(txt(39).editor(), "UM");
    QTest::keyClick(txt(39).editor(), Qt::Key_Return);
    QTest::keyClicks(txt(39).editor(), "DOIS");
    EXPECT_EQ(txt(39).text(), "UM\r\nDOIS");
}

// Choosing a user in one of the twin lists shows it in the other.
TEST_F(Cooperado, TwinListsFollowTheirField) {
    auto& f = Abre();
    Clica(BotaoIncluir);
    f.AtribuiCampo(34, 2);
    EXPECT_EQ(f.cmbTabelas(6)->text(), "bia");
    EXPECT_EQ(f.cmbTabelas(7)->text(), "Beatriz Lima");
    f.AtribuiCampo(35, 12);
    EXPECT_EQ(f.cmbTabelas(8)->text(), "2.1.01");
    EXPECT_EQ(f.cmbTabelas(9)->text(), "Fornecedores");
    f.AtribuiCampo(34, QVariant());
    EXPECT_EQ(f.cmbTabelas(6)->text(), "");
    EXPECT_EQ(f.cmbTabelas(7)->listCount(), 0);
    // Entering the empty list offers its rows but chooses none.
    testsupport::showActive(f);
    f.cmbTabelas(6)->setFocus();
    testsupport::EsperaBusca();
    EXPECT_EQ(f.cmbTabelas(6)->listCount(), 2);
    EXPECT_EQ(f.TiraFormato(34), "");
}

TEST_F(Cooperado, FilterBuildsTheStatementAndTheFormula) {
    Membro(7, "0007", "ANA", "101");
    Membro(8, "0008", "BETO", "102");
    exec(
        "UPDATE CADCooperado SET DataNascimento = '1975-05-05', VlrINSS = 10 WHERE "
        "IdCooperado = 7");
    auto& f = Abre();
    Clica(BotaoFiltrar);
    f.AtribuiCampo(10, "01/01/1970");
    f.txtCampos2(10)->setText("31/12/1979");
    f.AtribuiCampo(30, "5");
    f.AtribuiCampo(13, "-");
    Clica(BotaoConfirmar);
    EXPECT_EQ(f.caption(), "Cadastro de Associados (Filtro Ativado - 1 registro selecionado)");
    EXPECT_EQ(txt(3).text(), "ANA");
    EXPECT_TRUE(
        f.QueryDoCrystal().contains("{CADCooperado.DataNascimento} >= Date(1970,01,01) And "
                                    "{CADCooperado.DataNascimento} <= Date(1979,12,31)"));
    EXPECT_TRUE(f.QueryDoCrystal().contains("{CADCooperado.VlrINSS} >= 5"));
    EXPECT_TRUE(f.QueryDoCrystal().contains("IsNull({CADCooperado.Nacionalidade})"));
    EXPECT_EQ(f.OrdemEscolhida().trimmed(), "Order By Prefixo");

    // A date box holding no date is refused, the filter left as it was.
    Clica(BotaoFiltrar);
    testsupport::retype(*f.txtCampos2(10), "31/13/1979");
    dialogs.answerMessage(MsgAnswer::Ok, "A data contida no campo Data Nascimento está inválida !");
    Clica(BotaoConfirmar);
    EXPECT_EQ(f.Rotina(), Filtra);
    Clica(BotaoCancelar);
}

// Print asks the chooser first: the list report, the file card of the member shown, or nothing.
TEST_F(Cooperado, PrintGoesThroughTheChooser) {
    Membro(7, "0007", "ANA", "101");
    int escolha = 0;
    QList<QString> fichas;
    forms::RegistraEscolha(QString::fromLatin1(frmCADCooperado::EscolheRelatorio),
                           [&](FormularioPadrao&) { return escolha; });
    forms::RegistraFilho(QString::fromLatin1(frmCADCooperado::FichaCadastral),
                         [&](FormularioPadrao&) -> std::unique_ptr<FormularioFilho> {
                             return std::make_unique<testsupport::FilhoGravador>(fichas);
                         });
    auto& f = Abre();
    auto dialogo = [&]() -> core::frmCallRelat* {
        for (QWidget* w : QApplication::allWidgets())
            if (auto* d = qobject_cast<core::frmCallRelat*>(w); d && d->isVisible()) return d;
        return nullptr;
    };
    Clica(BotaoImprimir);  // closed without a choice
    EXPECT_EQ(dialogo(), nullptr);
    EXPECT_TRUE(fichas.isEmpty());
    escolha = 2;
    Clica(BotaoImprimir);
    EXPECT_EQ(fichas, QList<QString>{"7"});
    EXPECT_EQ(dialogo(), nullptr);
    escolha = 1;
    Clica(BotaoImprimir);
    ASSERT_NE(dialogo(), nullptr);
    dialogo()->Command2_Click();
    (void)f;
}

// The photo comes from the database for the row shown; the box and buttons follow the
// field's right; a photo taken while altering keeps what was typed.
TEST_F(Cooperado, PhotoFromTheDatabaseAndTakenWhileAltering) {
    Membro(7, "0007", "ANA", "101");
    Membro(8, "0008", "BETO", "102");
    exec("INSERT INTO images (ID, BinData) VALUES ('7', ?)", {testsupport::ImagemPng(30, 20)});
    QList<QString> capturas;
    forms::RegistraFilho(QString::fromLatin1(frmCADCooperado::CapturaFoto),
                         [&](FormularioPadrao&) -> std::unique_ptr<FormularioFilho> {
                             return std::make_unique<testsupport::FilhoGravador>(capturas, [&] {
                                 exec("INSERT INTO images (ID, BinData) VALUES ('8', ?)",
                                      {testsupport::ImagemPng(40, 40)});
                             });
                         });
    auto& f = Abre();
    EXPECT_FALSE(f.imgImagens()->picture().isNull());
    EXPECT_TRUE(f.imgImagens()->toolTip().endsWith("Imagens_CADCooperado/"));
    EXPECT_FALSE(f.cmdBotoesFotos()->isEnabled());
    Clica(BotaoProximo);
    EXPECT_TRUE(f.imgImagens()->picture().isNull());
    f.chkMostrarImagens()->setValue(platform::ui::CheckBox::Unchecked);
    Clica(BotaoPrimeiro);
    EXPECT_TRUE(f.imgImagens()->picture().isNull());
    f.chkMostrarImagens()->setValue(platform::ui::CheckBox::Checked);
    EXPECT_FALSE(f.imgImagens()->picture().isNull());

    Clica(BotaoIncluir);  // a member not stored yet has no photo to take
    EXPECT_FALSE(f.cmdBotoesFotos()->isEnabled());
    EXPECT_TRUE(f.cmdBotoesApagar()->isEnabled());
    Clica(BotaoCancelar);

    Clica(BotaoProximo);
    Clica(BotaoAlterar);
    retype(txt(3), "BETO ALTERADO");
    ASSERT_TRUE(f.cmdBotoesFotos()->isEnabled());
    f.cmdBotoesFotos()->click();
    EXPECT_EQ(capturas, QList<QString>{"8"});
    EXPECT_EQ(f.Rotina(), Altera);
    EXPECT_EQ(txt(3).text(), "BETO ALTERADO");
    EXPECT_FALSE(f.imgImagens()->picture().isNull());
    Clica(BotaoConfirmar);
    EXPECT_EQ(Valor("SELECT Nome FROM CADCooperado WHERE IdCooperado = 8").toString(),
              "BETO ALTERADO");
}

// The file name is only ever looked for inside the pictures folder.
TEST_F(Cooperado, PictureFileIsTheNamesLastPartOnly) {
    Membro(7, "0007", "ANA", "101");
    exec("UPDATE CADCooperado SET PathFoto = '..\\..\\segredo\\foto.bmp'");
    auto& f = Abre();
    EXPECT_TRUE(f.imgImagens()->toolTip().endsWith("Imagens_CADCooperado/foto.bmp"));
    exec("UPDATE CADCooperado SET PathFoto = '0'");
    f.RefrescaTela();
    EXPECT_EQ(f.imgImagens()->toolTip(), "");
}

TEST_F(Cooperado, ReadOnlyPhotoRightHidesThePhotoControls) {
    Restringe(20, 3, {}, {{4, 2}, {5, 1}});
    auto& f = Abre();
    EXPECT_FALSE(f.imgImagens()->isVisibleTo(&f));
    EXPECT_FALSE(f.chkMostrarImagens()->isVisibleTo(&f));
    EXPECT_FALSE(f.cmdBotoesFotos()->isVisibleTo(&f));
    EXPECT_TRUE(f.lblTitulos(4)->isVisibleTo(&f));
}

// "Dependentes" opens the dependants form registered under its name, for the member shown;
// until one is registered it opens nothing.
TEST_F(Cooperado, DependantsOpenTheRegisteredForm) {
    Membro(7, "0007", "ANA", "101");
    auto& f = Abre();
    f.cmdBotoesFixos_Click(0);
    EXPECT_EQ(f.Filho(0), nullptr);
    QList<QString> chaves;
    forms::RegistraFilho(QString::fromLatin1(frmCADCooperado::Dependentes),
                         [&](FormularioPadrao&) -> std::unique_ptr<FormularioFilho> {
                             return std::make_unique<testsupport::FilhoGravador>(chaves);
                         });
    f.cmdBotoesFixos_Click(0);
    EXPECT_EQ(chaves, QList<QString>{"7"});
    Clica(BotaoAlterar);  // an edit hides it
    EXPECT_FALSE(f.Filho(0)->Visivel());
    Clica(BotaoCancelar);
}

}  // namespace

// The menu entry "Cadastro de Associados" opens the form, browsing in the order of the prefix.
TEST_F(Cooperado, MenuEntryOpensTheForm) {
    Membro(7, "0007", "ZECA", "200");
    Membro(8, "0008", "ANA", "100");
    core::Direitos = {core::Direito{}};
    core::CacheDireitos = {};
    ASSERT_TRUE(core::LoadDireitos(1, Sistema));
    shell::RegistraFormularios();
    QWidget dono;
    shell::Despachante despachante{dono};
    despachante.AbreFormularioMenu(101);
    auto* f = qobject_cast<frmCADCooperado*>(despachante.Instancia("frmCADCooperado"));
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->caption(), "Cadastro de Associados");
    EXPECT_EQ(f->PegaCampo(3), "ANA");
    EXPECT_EQ(f->PegaNomeChave(0), "IdCooperado");
    EXPECT_EQ(f->PegaCampoNome("pathfoto"), f->PegaCampo(4));
    EXPECT_EQ(f->PegaCampoNome("Prefixo").value_or(QString()), "");
    EXPECT_TRUE(f->Definicao().EspecificacaoOrdem().startsWith(
        "ID;IdCooperado|Matrícula;Matricula|Situação;Situacao|Nome;Nome|Endereço/CEP;CEP|"));
    EXPECT_EQ(f->Definicao().EspecificacaoOrdem().count('|'), 43);
    // The program's chooser is the reports window, answering the card.
    const forms::Escolha escolha =
        forms::EscolhaRegistrada(QString::fromLatin1(frmCADCooperado::EscolheRelatorio));
    ASSERT_TRUE(escolha);
    dialogs.answerModal([](QWidget& janela) {
        auto* e = qobject_cast<frmEscolheRelatorioCooperado*>(&janela);
        EXPECT_NE(e, nullptr);
        if (e) {
            e->OpTipo[1]->click();
            testsupport::press(*e->cmdBotoes[0]);
        }
        return 0;
    });
    EXPECT_EQ(escolha(*f), frmEscolheRelatorioCooperado::Ficha);
    delete f;
}
