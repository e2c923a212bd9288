// A filter whose query fails on the systems, routines and subroutines forms: the driver's
// message, the form hidden with no rows of its own, nothing shown or failing meanwhile, and the
// next Exibir opens the table again.
#include "SistemaFixture.h"
#include "forms/system/frmRotina.h"
#include "forms/system/frmSistema.h"
#include "forms/system/frmSubRotina.h"

using namespace forms;
using namespace testsupport;
namespace MsgAnswer = platform::ui::MsgAnswer;

namespace {

template <class F>
class FiltroFalhoTest : public SistemaTest {};

struct Sistemas {
    using Form = frmSistema;
    static constexpr const char* Tabela = "Sistema";
};
struct Rotinas {
    using Form = frmRotina;
    static constexpr const char* Tabela = "Rotina";
};
struct SubRotinas {
    using Form = frmSubRotina;
    static constexpr const char* Tabela = "SubRotina";
};
using Formularios = ::testing::Types<Sistemas, Rotinas, SubRotinas>;
TYPED_TEST_SUITE(FiltroFalhoTest, Formularios);

TYPED_TEST(FiltroFalhoTest, HidesTheFormWithoutRows) {
    this->exec("INSERT INTO SubRotina VALUES (30, 102, 1, 'FILTRAR')");
    auto& f = this->template Abre<typename TypeParam::Form>();
    const QString tabela = TypeParam::Tabela;
    this->Clica(BotaoFiltrar);
    ASSERT_EQ(f.Rotina(), Filtra);
    this->exec(QStringLiteral("ALTER TABLE %1 RENAME TO Velha").arg(tabela));
    this->dialogs.answerMessage(MsgAnswer::Ok);
    this->Clica(BotaoConfirmar);
    EXPECT_EQ(this->dialogs.shown().size(), 1u);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.Rotina(), Paginacao);
    EXPECT_EQ(f.ResultadoPrincipal(), nullptr);
    for (int b : {BotaoPrimeiro, BotaoProximo, BotaoUltimo, BotaoCancelar, BotaoConfirmar})
        this->Clica(b);
    f.LerTela();
    f.RefrescaTela();
    EXPECT_EQ(this->dialogs.shown().size(), 1u);

    this->exec(QStringLiteral("ALTER TABLE Velha RENAME TO %1").arg(tabela));
    f.Exibir();
    EXPECT_TRUE(f.isVisible());
    ASSERT_NE(f.ResultadoPrincipal(), nullptr);
    EXPECT_GT(f.ResultadoPrincipal()->rowCount(), 0);
    EXPECT_EQ(f.caption(), f.Definicao().NomeForm);
}

}  // namespace
