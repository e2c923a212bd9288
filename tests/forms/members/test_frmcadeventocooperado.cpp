// The members' events as an operator uses them: active members only, events by description or
// by value, the checks, a pair taken meanwhile, copy, the filter, the print with the member's
// word, and both event forms opened from the menu.
#include <QTest>
#include <functional>

#include "EventosFixture.h"
#include "shell/Formularios.h"
#include "shell/modMenu.h"

using namespace forms;
using testsupport::EventosTest;
using testsupport::retype;
namespace MsgAnswer = platform::ui::MsgAnswer;

namespace {

class CadEventoTest : public EventosTest {
protected:
    void SetUp() override {
        EventosTest::SetUp();
        Cooperado(1, "P001");
        Cooperado(2, "P002", "I");
        Cooperado(1234567, "P999");
        Evento(1, "MENSALIDADE", "V", 80);
        Evento(2, "TAXA", "V", 12.5);
        Evento(3, "MULTA", "D", 30);
    }
    QString Chave(const QString& pares) {
        return QStringLiteral("Já existe um outro registro no banco de dados com esta chave ! (") +
               pares + u')';
    }
};

}  // namespace

// Active members in the list; a row of a member no longer active shows no prefix and cannot
// be altered; the event's description and value as stored.
TEST_F(CadEventoTest, MembersListAndCells) {
    EventoDe(1, 2, 3);
    EventoDe(2, 1, 1);
    auto& f = AbreEventos();
    testsupport::showActive(f);
    EXPECT_EQ(f.caption(), "Cadastro de Eventos dos Associados");
    EXPECT_EQ(Lista(0), (QStringList{"P001", "P999"}));
    EXPECT_EQ(LinhaGrade(0),
              (QStringList{"   Associado", "   Associado", "   Evento", "   Evento", "   Evento",
                           "   Referência", "   Situação", "   Situação"}));
    EXPECT_EQ(LinhaGrade(1), (QStringList{"1", "P001", "2", "TAXA", "12,5", "3,00", "A", "Ativo"}));
    EXPECT_EQ(LinhaGrade(2),
              (QStringList{"2", "", "1", "MENSALIDADE", "80", "1,00", "A", "Ativo"}));
    EXPECT_NE(f.cmdBotoes(BotaoCopiar), nullptr);
    EXPECT_EQ(f.cmdBotoes(BotaoListar), nullptr);

    ClicaLinha(2);
    Clica(BotaoAlterar);
    EXPECT_FALSE(txt(0).isEnabled());
    retype(txt(2), "2");
    dialogs.answerMessage(MsgAnswer::Ok,
                          "A informação contida no campo Associado não existe na lista !");
    Clica(BotaoConfirmar);
    EXPECT_EQ(f.Rotina(), Altera);
    Clica(BotaoCancelar);
    EXPECT_DOUBLE_EQ(
        Valor("SELECT RefEvento FROM CadEventoCooperado WHERE IdCooperado = 2").toDouble(), 1);
}

// Each check in order with its message and focus; a seven-digit member is saved whole.
TEST_F(CadEventoTest, MemberEventChecksInOrderWithTheirFocus) {
    auto& f = AbreEventos();
    testsupport::showActive(f);
    ConfereChecagens(
        [&] {
            EXPECT_EQ(txt(2).text(), "0,00");
            retype(txt(0), "1234567");
            retype(txt(1), "3");
            retype(txt(2), "2,5");
            retype(txt(3), "a");
        },
        {
            {0, "0", "O conteúdo do campo Associado deve ser maior ou igual a 1 !"},
            {0, "2", "A informação contida no campo Associado não existe na lista !"},
            {1, "", "O conteúdo do campo Evento deve ser maior ou igual a 1 !"},
            {1, "99", "A informação contida no campo Evento não existe na lista !"},
            {2, "0", "O conteúdo do campo Referência deve ser maior ou igual a 0,01 !"},
            {3, "", "A digitação do campo Situação é obrigatória !"},
            {3, "x", "A informação contida no campo Situação não existe na lista !"},
        });
    Clica(BotaoIncluir);
    retype(txt(0), "1234567");
    EXPECT_EQ(f.cmbTabelas(0)->text(), "P999");
    retype(txt(1), "3");
    EXPECT_EQ(f.cmbTabelas(1)->text(), "MULTA");
    retype(txt(2), "2,5");
    retype(txt(3), "a");
    Clica(BotaoConfirmar);
    EXPECT_EQ(f.Rotina(), Paginacao);
    EXPECT_DOUBLE_EQ(Valor("SELECT RefEvento FROM CadEventoCooperado WHERE IdCooperado = "
                           "1234567 AND IdEvento = 3")
                         .toDouble(),
                     2.5);
}

// A pair another workstation saved after the include began, and a copy left unchanged, are
// refused with the pair; a copy with another event is saved with the copied values.
TEST_F(CadEventoTest, PairTakenAndCopy) {
    EventoDe(1, 1, 4, "I");
    auto& f = AbreEventos();
    testsupport::showActive(f);
    Clica(BotaoIncluir);
    f.AtribuiCampo(0, 1);
    f.AtribuiCampo(1, 2);
    retype(txt(2), "1");
    f.AtribuiCampo(3, "A");
    EventoDe(1, 2, 9);
    dialogs.answerMessage(MsgAnswer::Ok, Chave("Associado = 1, Evento = 2"));
    Clica(BotaoConfirmar);
    EXPECT_EQ(f.Rotina(), Inclui);
    Clica(BotaoCancelar);

    ClicaLinha(1);  // member 1, event 1
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &f, Qt::Key_C,
                    Qt::ControlModifier);
    ASSERT_EQ(f.Rotina(), Copia);
    EXPECT_EQ(f.caption(), "Cadastro de Eventos dos Associados (Copiar)");
    EXPECT_EQ(f.PegaCampo(2), "4");
    dialogs.answerMessage(MsgAnswer::Ok, Chave("Associado = 1, Evento = 1"));
    Clica(BotaoConfirmar);
    EXPECT_EQ(f.Rotina(), Copia);
    f.AtribuiCampo(1, 3);
    Clica(BotaoConfirmar);
    EXPECT_EQ(f.Rotina(), Paginacao);
    const QString copiada = "FROM CadEventoCooperado WHERE IdCooperado = 1 AND IdEvento = 3";
    EXPECT_DOUBLE_EQ(Valor("SELECT RefEvento " + copiada).toDouble(), 4);
    EXPECT_EQ(Valor("SELECT Situacao " + copiada).toString(), "I");
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM CadEventoCooperado").toInt(), 3);
}

// The event by its description, or by a value: the events whose value is at least the number
// typed, from 0 up for what is no number.
TEST_F(CadEventoTest, EventSearchedByNameAndByValue) {
    auto& f = AbreEventos();
    testsupport::showActive(f);
    Clica(BotaoIncluir);
    EXPECT_EQ(Busca(1, "mu"), QStringList{"MULTA"});
    EXPECT_EQ(f.PegaCampo(1), "3");
    EXPECT_EQ(f.cmbTabelas(2)->text(), "30");  // the other list follows the code
    EXPECT_EQ(Busca(2, "12,5"), (QStringList{"12,5", "30", "80"}));
    EXPECT_EQ(f.PegaCampo(1), "2");
    EXPECT_EQ(f.cmbTabelas(1)->text(), "TAXA");
    EXPECT_EQ(Busca(2, "valor"), (QStringList{"12,5", "30", "80"}));
    EXPECT_EQ(f.PegaCampo(1), "");
    EXPECT_TRUE(dialogs.shown().empty());
    Clica(BotaoCancelar);
}

TEST_F(CadEventoTest, MemberEventFilterQueryAndFormula) {
    auto& f = AbreEventos();
    const QString lista =
        "Select IdCooperado, IdEvento, RefEvento, Situacao From CadEventoCooperado";
    const QString ordem = " Order By IdCooperado, IdEvento";
    ConfereFiltros({
        {"member and event",
         [&] {
             retype(txt(0), "1234567");
             retype(txt(1), "3");
         },
         lista + " Where IdCooperado = 1234567 And IdEvento = 3 " + ordem,
         "{CadEventoCooperado.IdCooperado} = 1234567 And {CadEventoCooperado.IdEvento} = 3 "},
        {"reference range and a status pattern",
         [&] {
             retype(txt(2), "1,5");
             retype(*f.txtCampos2(2), "10");
             retype(txt(3), "'");
         },
         lista + " Where RefEvento >= 1.5 And RefEvento <= 10 And Situacao Like '''' " + ordem,
         "{CadEventoCooperado.RefEvento} >= 1.5 And {CadEventoCooperado.RefEvento} <= 10 And "
         "{CadEventoCooperado.Situacao} Like \"'\" "},
        {"no status", [&] { retype(txt(3), "-"); }, lista + " Where Situacao Is Null " + ordem,
         " IsNull({CadEventoCooperado.Situacao}) "},
    });
}

TEST_F(CadEventoTest, MemberEventPrintAddsTheMembersWord) {
    EventoDe(1, 1, 2);
    core::gCooperado = QStringLiteral("Associado");
    auto& f = AbreEventos();
    const core::ChamadaRelatorio c = Imprime(f);
    core::gCooperado = QStringLiteral("Cooperado");
    EXPECT_EQ(c.NomeRelatorio, "CadEventoCooperado_P.RPT");
    ASSERT_TRUE(c.TextoFormulas);
    ASSERT_EQ(c.TextoFormulas->size(), 6);
    EXPECT_EQ(
        c.TextoFormulas->at(3),
        (std::pair<QString, QString>{"NOMERELATORIO", "\"Cadastro de Eventos dos Associados\""}));
    EXPECT_EQ(c.TextoFormulas->at(4), (std::pair<QString, QString>{"COOPERADO", "\"Associado\""}));
    QString erro;
    auto documento = testsupport::Relatorio(con, "CadEventoCooperado_P.RPT", c.Selecao, erro);
    ASSERT_TRUE(documento) << erro.toStdString();
    EXPECT_EQ(documento->rows.size(), 1);
}

// The menu's two entries open the event forms, each on its rows.
TEST_F(CadEventoTest, BothFormsOpenFromTheMenu) {
    EventoDe(1, 1, 2);
    shell::RegistraFormularios();
    QWidget dono;
    shell::Despachante despachante(dono);
    core::Direitos = {core::Direito{}};
    ASSERT_TRUE(core::LoadDireitos(core::IDUsuario, Sistema));
    const std::pair<double, const char*> entradas[] = {{104, "frmTABEvento"},
                                                       {103, "frmCadEventoCooperado"}};
    for (auto [menu, nome] : entradas) {
        SCOPED_TRACE(nome);
        despachante.AbreFormularioMenu(menu);
        auto* f = qobject_cast<FormularioPadrao*>(despachante.Instancia(nome));
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(f->PegaChave(0), "1");
        f->cmdBotoes_Click(BotaoSair);
    }
}

// The member list cannot be read when the window loads: the database's message, and a form
// that holds nothing half-loaded; once the list reads again the next display shows it whole.
TEST_F(CadEventoTest, MemberListThatFailsAtLoad) {
    EventoDe(1, 1, 2);
    otherConnection().execute("ALTER TABLE CADCooperado RENAME TO CADCooperadoVelho");
    dialogs.answerMessage(MsgAnswer::Ok);
    auto& f = AbreEventos();
    EXPECT_EQ(dialogs.shown().size(), 1u);
    EXPECT_FALSE(f.isVisible());
    otherConnection().execute("ALTER TABLE CADCooperadoVelho RENAME TO CADCooperado");
    form.reset();
    auto& g = AbreEventos();
    EXPECT_TRUE(g.isVisible());
    EXPECT_EQ(Lista(0), (QStringList{"P001", "P999"}));
}
