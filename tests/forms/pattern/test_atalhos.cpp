// The toolbar's Ctrl keys against the user's rights on the bank registry.
#include <QTest>

#include "forms/pattern/BancoFixture.h"

using namespace forms;
using namespace testsupport;
namespace MsgAnswer = platform::ui::MsgAnswer;

namespace {

const char* const SemDireito = "Usuário não têm direitos para acessar esta subrotina.";

class AtalhoTest : public BancoTest {
protected:
    void Tecla(Qt::Key tecla) {
        QWidget* alvo = QApplication::focusWidget() ? QApplication::focusWidget() : form.get();
        QTest::keyClick(alvo, tecla, Qt::ControlModifier);
    }
};

// A shortcut whose button the user has no right to answers with the rights message: the copy
// the form lacks at every level, include below level 3, the listing below level 2. With the
// right, the key does what the button does.
TEST_F(AtalhoTest, ShortcutWithoutRightShowsTheRightsMessage) {
    Banco(5, "Banco A");
    struct Caso {
        Qt::Key tecla;
        qint32 minimo;  // level the key's sub-routine needs; 0: never granted
    };
    const Caso casos[] = {{Qt::Key_C, 0}, {Qt::Key_I, 3}, {Qt::Key_L, 2}};
    for (int nivel : {1, 2, 3}) {
        exec("DELETE FROM GrupoxSubRotina");
        exec("DELETE FROM GrupoxRotina");
        Restringe(3, {{1, nivel}, {5, nivel}});
        auto& f = Abre();
        for (const Caso& c : casos) {
            SCOPED_TRACE(QStringLiteral("level %1 key %2").arg(nivel).arg(c.tecla).toStdString());
            const bool recusado = c.minimo == 0 || nivel < c.minimo;
            if (recusado) dialogs.answerMessage(MsgAnswer::Ok, SemDireito);
            const auto antes = dialogs.shown().size();
            Tecla(c.tecla);
            EXPECT_EQ(dialogs.shown().size() - antes, recusado ? 1u : 0u);
            if (recusado) {
                EXPECT_EQ(f.Rotina(), Paginacao);
            }
            if (!recusado && c.tecla == Qt::Key_I) {
                EXPECT_EQ(f.Rotina(), Inclui);
            }
            if (!recusado && c.tecla == Qt::Key_L) {
                ASSERT_NE(f.meufrmListagem(), nullptr);
                EXPECT_TRUE(f.meufrmListagem()->isVisible());
                f.meufrmListagem()->hideForm();
            }
            if (f.Rotina() != Paginacao) Clica(BotaoCancelar);
        }
    }
}

// A disabled button's key does nothing, even without the right: there is nothing to act on.
TEST_F(AtalhoTest, DisabledButtonKeyDoesNothing) {
    Restringe(3, {{3, 1}});
    auto& f = Abre();  // empty table: delete is disabled
    Tecla(Qt::Key_D);
    EXPECT_EQ(f.Rotina(), Paginacao);
    EXPECT_TRUE(dialogs.shown().empty());
}

}  // namespace
