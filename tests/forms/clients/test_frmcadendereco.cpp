// A client's one address: include only while the client has none, the older edition's buttons
// shown per state, and the street, district, state and city filled from the postal code.
#include "ClientesFixture.h"

using namespace forms;
using namespace testsupport;
namespace MsgAnswer = platform::ui::MsgAnswer;

namespace {

enum : int { cCEP = 1, cTipo, cPatente, cLogradouro, cNumero, cComplemento, cBairro, cUF, cCidade };

class EnderecoTest : public ClientesTest {
protected:
    void SetUp() override {
        ClientesTest::SetUp();
        exec("INSERT INTO TABTipoLogradouro VALUES ('R', 'Rua'), ('AV', 'Avenida')");
        exec("INSERT INTO TABPatente VALUES ('DR', 'Doutor'), ('CEL', 'Coronel')");
        exec(
            "INSERT INTO CADEndereco (IDCliente, CEP, Tipo, Logradouro) VALUES "
            "(5, '01001-000', 'R', 'Direita')");
        exec(
            "INSERT INTO Siltrana2005 VALUES ('13010-050', 'Barão de Jaguara', 'AV', "
            "'DRXYZ de tal')");
        exec("INSERT INTO CEPBairro VALUES ('13010050', 'Centro')");
        exec("INSERT INTO CEPEndereco VALUES ('13010050', 'Av Barão de Jaguara', 'SP')");
        exec("INSERT INTO CEPCidade VALUES ('13010050', 'Campinas')");
    }
    frmCADEndereco& Abre(const QString& cliente) { return AbrePara<frmCADEndereco>({cliente}); }
    QStringList Endereco() {
        QStringList t;
        for (int i = cTipo; i <= cCidade; ++i) t << txt(i).text();
        return t;
    }
};

}  // namespace

// The buttons per state: Include only for a client without an address, Alter and Delete only
// for one with it, Confirm and Cancel while editing; the rest are not shown.
TEST_F(EnderecoTest, ButtonsPerState) {
    struct Caso {
        const char* cliente;
        int botao;  // pressed before looking; -1 none
        QList<int> oferecidos;
    };
    const QList<int> edita{BotaoConfirmar, BotaoCancelar};
    const Caso casos[] = {
        {"5", -1, {BotaoAlterar, BotaoExcluir, BotaoSair}},
        {"6", -1, {BotaoIncluir, BotaoSair}},
        {"", -1, {BotaoSair}},
        {"6", BotaoIncluir, edita},
        {"5", BotaoAlterar, edita},
        {"5", BotaoExcluir, edita},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.cliente).arg(c.botao).toStdString());
        auto& f = Abre(QString::fromLatin1(c.cliente));
        if (c.botao >= 0) Clica(c.botao);
        EXPECT_EQ(Oferecidos(*form), c.oferecidos);
        EXPECT_EQ(f.caption(), c.botao == BotaoIncluir   ? "CADEndereco (Incluir)"
                               : c.botao == BotaoAlterar ? "CADEndereco (Alterar)"
                               : c.botao == BotaoExcluir ? "CADEndereco (Excluir)"
                                                         : "CADEndereco");
    }
}

// The address added takes the client's key; a code its list lacks is refused; an empty code is
// stored as Null.
TEST_F(EnderecoTest, IncludeOnlyWithoutAnAddress) {
    auto& f = Abre("6");
    showActive(f);
    Clica(BotaoIncluir);
    EXPECT_TRUE(txt(cCEP).hasFocus());
    type(txt(cTipo), "X");
    type(txt(cLogradouro), "Sem saida");
    dialogs.answerMessage(MsgAnswer::Ok,
                          "A informação contida no campo Tipo não existe na lista !");
    Clica(BotaoConfirmar);
    EXPECT_EQ(f.Rotina(), Inclui);
    retype(txt(cTipo), "AV");
    Clica(BotaoConfirmar);
    ASSERT_EQ(f.Rotina(), Paginacao);
    EXPECT_EQ(Valor("SELECT Tipo FROM CADEndereco WHERE IDCliente = 6").toString(), "AV");
    EXPECT_TRUE(Valor("SELECT Patente FROM CADEndereco WHERE IDCliente = 6").isNull());
    EXPECT_EQ(Oferecidos(*form), (QList<int>{BotaoAlterar, BotaoExcluir, BotaoSair}));

    // Cleared again, the client may have an address added once more.
    Clica(BotaoExcluir);
    Clica(BotaoConfirmar);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM CADEndereco WHERE IDCliente = 6"), 0);
    EXPECT_EQ(Oferecidos(*form), (QList<int>{BotaoIncluir, BotaoSair}));
}

// Eight digits fill the address, with or without the dash; fewer, or a code the tables lack,
// leave what was typed.
TEST_F(EnderecoTest, PostalCodeFillsTheAddress) {
    const QStringList cheio{"AV",     "DRXYZ", "Barão de Jaguara", "12", "",
                            "Centro", "SP",    "Campinas"};
    const QStringList digitado{"", "", "Minha rua", "12", "", "", "", ""};
    struct Caso {
        const char* cep;
        QStringList esperado;
    };
    const Caso casos[] = {
        {"13010050", cheio},
        {"13010-050", cheio},
        {"1301005", digitado},
        {"99999-999", digitado},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.cep);
        auto& f = Abre("6");
        showActive(f);
        Clica(BotaoIncluir);
        type(txt(cLogradouro), "Minha rua");
        type(txt(cNumero), "12");
        type(txt(cCEP), QString::fromLatin1(c.cep));
        EXPECT_EQ(txt(cCEP).text(), QString::fromLatin1(c.cep));
        EXPECT_EQ(Endereco(), c.esperado);
        Clica(BotaoCancelar);
    }
}

// The street map out of reach: its message, and the rest of the address filled all the same;
// the form stays with what was typed.
TEST_F(EnderecoTest, UnreachableMapKeepsTheForm) {
    exec("DROP TABLE Siltrana2005");
    auto& f = Abre("6");
    showActive(f);
    Clica(BotaoIncluir);
    type(txt(cLogradouro), "Minha rua");
    dialogs.answerMessage(MsgAnswer::Ok, "Siltrana2005");
    type(txt(cCEP), "13010050");
    EXPECT_EQ(f.Rotina(), Inclui);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(Endereco(), (QStringList{"", "", "Minha rua", "", "", "Centro", "SP", "Campinas"}));
}
