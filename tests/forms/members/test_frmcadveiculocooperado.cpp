// A member's vehicles, opened by a calling form: the rows of its member, of none when it has no
// member (in every query, the filter's too), the key server's number and the caller's key on
// include, and the field calls handed up to the caller.
#include "VeiculosFixture.h"

using namespace forms;
using testsupport::retype;
using testsupport::VeiculosTest;

namespace {

// A calling form holding one member's key and answering the field calls handed up to it.
class Membro : public FormularioCadastro {
public:
    platform::db::Resultset* ResultadoPrincipal() override { return nullptr; }
    std::optional<QString> PegaChave(int Index) override { return Index == 0 ? chave : QString(); }
    std::optional<QString> PegaCampo(int Index, int Nivel) override {
        nivel = Nivel;
        return QStringLiteral("campo %1 do membro").arg(Index);
    }
    QString chave;
    int nivel = -1;
};

class VeiculoDoMembroTest : public VeiculosTest {
protected:
    void SetUp() override {
        VeiculosTest::SetUp();
        Veiculo(1, 1, "AAA0001");
        Veiculo(2, 1, "AAA0002");
        Veiculo(3, 3, "CCC0003");
        Veiculo(4, QVariant(), "SEM0004");
        Veiculo(5, QVariant(), "SEM0005");
        // Rights loaded at login, as Abre does; the form is shown by its caller.
        core::Direitos = {core::Direito{}};
        core::CacheDireitos = {};
        ASSERT_TRUE(core::LoadDireitos(core::IDUsuario, Sistema));
        form = std::make_unique<frmCADVeiculoCooperado>();
        form->DefinePausaBusca(10);
        form->setDeleteOnUnload(false);
    }
    void Exibe(const QString& chave) {
        membro.chave = chave;
        form->Exibir(&membro);
        testsupport::showActive(*form);
    }
    // The vehicles the form shows, first to last.
    QStringList Placas() {
        QStringList placas;
        Clica(BotaoPrimeiro);
        for (int n = 0; n < 10; ++n) {
            placas << form->PegaCampo(2).value_or(QString());
            const QString antes = form->PegaChave(1).value_or(QString());
            Clica(BotaoProximo);
            if (form->PegaChave(1) == antes) break;
        }
        return placas;
    }
    Membro membro;
};

}  // namespace

TEST_F(VeiculoDoMembroTest, ShowsTheCallersMemberOrNone) {
    struct Caso {
        const char* chave;
        QStringList placas;
    };
    const Caso casos[] = {
        {"1", {"AAA0001", "AAA0002"}},
        {"3", {"CCC0003"}},
        {"", {"SEM0004", "SEM0005"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.chave);
        Exibe(c.chave);
        EXPECT_EQ(form->caption(), "Cadastro de Veículos do Associado");
        EXPECT_EQ(Placas(), c.placas);
        // A filter keeps to the same member: with none, to the vehicles of none.
        Clica(BotaoFiltrar);
        retype(txt(3), "FIAT");
        Clica(BotaoConfirmar);
        EXPECT_EQ(Placas(), c.placas);
        EXPECT_TRUE(form->CriaQuery().contains(*c.chave ? QStringLiteral("IdCooperado = ") +
                                                              QString::fromLatin1(c.chave)
                                                        : QStringLiteral("IdCooperado Is Null")));
    }
}

// Include takes the caller's member and a number from the key server; with no rows it is offered
// only when the caller has a member.
TEST_F(VeiculoDoMembroTest, IncludeTakesTheCallersMember) {
    Exibe("4");  // a member without vehicles
    EXPECT_TRUE(Habilitado(BotaoIncluir));
    EXPECT_EQ(form->cmdBotoes(BotaoImprimir), nullptr);
    EXPECT_EQ(form->cmdBotoes(BotaoCopiar), nullptr);
    Clica(BotaoIncluir);
    const int id = form->PegaCampo(1).value_or(QString()).toInt();
    EXPECT_GT(id, 5);
    EXPECT_EQ(form->PegaCampo(0), "4");
    retype(txt(2), "nov0001");
    retype(txt(3), "vw");
    retype(txt(4), "gol");
    retype(txt(5), "2022");
    retype(txt(6), "flex");
    retype(txt(7), "n");
    retype(txt(8), "n");
    retype(txt(10), "10/10/2023");
    form->AtribuiCampo(14, "A");
    Clica(BotaoConfirmar);
    ASSERT_EQ(form->Rotina(), Paginacao);
    EXPECT_EQ(Gravado("IdCooperado", id).toInt(), 4);
    EXPECT_EQ(Gravado("CodUsuario", id).toInt(), 1);

    exec("DELETE FROM CADVeiculoCooperado WHERE IdCooperado Is Null");
    Exibe("");
    EXPECT_FALSE(Habilitado(BotaoIncluir));
}

// A field call with a level is handed up to the caller with one level less.
TEST_F(VeiculoDoMembroTest, FieldCallsGoUpByLevel) {
    Exibe("1");
    EXPECT_EQ(form->PegaCampo(3), "FIAT");
    EXPECT_EQ(form->PegaCampo(3, 1), "campo 3 do membro");
    EXPECT_EQ(membro.nivel, 0);
    EXPECT_EQ(form->PegaNomeChave(1), "IdVeiculo");
    EXPECT_EQ(form->PegaChave(2), "");
}
