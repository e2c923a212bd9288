// What the operator types into the bank registry is what is stored or refused, never changed
// behind the operator's back.
#include <QLineEdit>
#include <QStyle>
#include <QTest>

#include "forms/pattern/BancoFixture.h"
#include "platform/ui/Geometry.h"

using namespace forms;
using namespace testsupport;
namespace MsgAnswer = platform::ui::MsgAnswer;

namespace {

class BancoValoresTest : public BancoTest {};

// Agency codes have four digits: the code typed is stored as typed, and shown so again.
TEST_F(BancoValoresTest, AgencyCodeRoundTrip) {
    auto& f = Abre();
    showActive(f);
    Clica(BotaoIncluir);
    PreencheValidos();
    retype(txt(5), "1234");
    tabOut(txt(5));
    EXPECT_EQ(txt(5).text(), "1234");
    Clica(BotaoConfirmar);
    ASSERT_EQ(f.Rotina(), Paginacao);
    EXPECT_EQ(Valor("SELECT CodAgencia FROM CADBanco").toString(), "1234");
    Clica(BotaoPrimeiro);
    EXPECT_EQ(txt(5).text(), "1234");
}

// An account code that the look-up does not hold stays as typed, also after the operator passed
// through its lists, and is refused by the list check, not turned into 0 for the range check.
TEST_F(BancoValoresTest, UnknownAccountIsKeptAndRefusedByTheList) {
    auto& f = Abre();
    showActive(f);
    Clica(BotaoIncluir);
    PreencheValidos();
    retype(txt(16), "555");
    tabOut(txt(16));
    EsperaBusca();  // the look-up's search pause
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EsperaBusca();
    EXPECT_EQ(f.TiraFormato(16), "555");
    dialogs.answerMessage(MsgAnswer::Ok,
                          "A informação contida no campo Conta Contabil não existe na lista !");
    Clica(BotaoConfirmar);
    EXPECT_EQ(f.Rotina(), Inclui);
    EXPECT_EQ(f.TiraFormato(16), "555");
}

// The numbering series' caption takes the room up to its list (its text box is out of sight),
// and the ID box shows a five-digit key.
TEST_F(BancoValoresTest, CaptionsAndIdBoxFit) {
    auto& f = Abre();
    showActive(f);
    auto* rotulo = f.lblTitulos(14);
    EXPECT_EQ(rotulo->caption(), "Controle Numeração:");
    auto* lista = f.cmbTabelas(0);
    ASSERT_EQ(rotulo->parentWidget(), lista->parentWidget());
    // It ends at the marker beside the list.
    EXPECT_GE(rotulo->x() + rotulo->width(), lista->x() - platform::ui::toPixelsX(300));
    EXPECT_LE(rotulo->x() + rotulo->width(), lista->x());
    auto* id = qobject_cast<QLineEdit*>(txt(0).editor());
    ASSERT_NE(id, nullptr);
    const int moldura = id->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, id);
    const int livre = id->contentsRect().width() - id->textMargins().left() -
                      id->textMargins().right() - 2 * moldura - 4;
    EXPECT_GE(livre, QFontMetrics(id->font()).horizontalAdvance("32767"));
}

}  // namespace
