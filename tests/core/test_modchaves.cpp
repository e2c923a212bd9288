#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPixmap>

#include "core/modChaves.h"
#include "database/procedures/Procedures.h"
#include "platform/db/Procedures.h"
#include "platform/settings/Paths.h"
#include "platform/ui/Containers.h"
#include "platform/ui/MousePointer.h"
#include "support/CoreFixture.h"
#include "support/Imagens.h"

using namespace platform::db;
namespace MsgAnswer = platform::ui::MsgAnswer;
namespace MsgButtons = platform::ui::MsgButtons;
namespace MsgIcon = platform::ui::MsgIcon;

namespace {

// Puts a stand-in key server in place of AddIdTabela for its lifetime.
class ServidorDeChaves {
public:
    explicit ServidorDeChaves(Procedure p) { registerProcedure("AddIdTabela", std::move(p)); }
    ~ServidorDeChaves() { registerProcedure("AddIdTabela", database::procedures::AddIdTabela); }
};

class ModChavesTest : public testsupport::CoreTest {};

// --- PegaNovoId -------------------------------------------------------------------------------

TEST_F(ModChavesTest, PegaNovoIdTakesConsecutiveKeys) {
    const qint32 primeiro = core::PegaNovoId("Terceiro", 1);
    EXPECT_GT(primeiro, 0);
    EXPECT_EQ(core::PegaNovoId("Terceiro", 1), primeiro + 1);
    EXPECT_EQ(core::PegaNovoId("CadVeiculoCooperado", 1), 1);
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(ModChavesTest, PegaNovoIdPassesCounterAndCount) {
    QVariantList recebidos;
    ServidorDeChaves servidor([&](Connection&, const QVariantList& args, ProcedureResult& r) {
        recebidos = args;
        r.columns = {"NovoId"};
        r.rows.append({QVariant(41.6)});
        return true;
    });
    EXPECT_EQ(core::PegaNovoId("Terceiro", 1), 42);  // rounded to a whole key
    EXPECT_EQ(recebidos, (QVariantList{QString("Terceiro"), qlonglong(1)}));
    core::PegaNovoId("D'Ávila", "1");  // a quote in the name stays inside its literal
    EXPECT_EQ(recebidos, (QVariantList{QString("D'Ávila"), qlonglong(1)}));
}

// Answering 0 must never be silent: the form stops its include on it, and the operator needs
// to know why.
TEST_F(ModChavesTest, PegaNovoIdWithoutKeyTellsTheOperatorAndAnswersZero) {
    const std::pair<const char*, QList<QVariantList>> respostas[] = {
        {"no row", {}},
        {"null", {{QVariant()}}},
        {"zero", {{QVariant(0)}}},
        {"too large", {{QVariant(1e12)}}},
    };
    for (const auto& [caso, linhas] : respostas) {
        SCOPED_TRACE(caso);
        dialogs.clear();
        ServidorDeChaves servidor(
            [&linhas = linhas](Connection&, const QVariantList&, ProcedureResult& r) {
                r.columns = {"NovoId"};
                r.rows = linhas;
                return true;
            });
        dialogs.answerMessage(MsgAnswer::Ok, "Erro ao tentar incluir em Terceiro");
        EXPECT_EQ(core::PegaNovoId("Terceiro", 1), 0);
        ASSERT_EQ(dialogs.shown().size(), 1);
        EXPECT_EQ(dialogs.last().text, "Erro ao tentar incluir em Terceiro. Tente novamente.");
    }
}

TEST_F(ModChavesTest, PegaNovoIdFailureShowsDriverTextThenAllocationMessage) {
    ServidorDeChaves servidor([](Connection& con, const QVariantList&, ProcedureResult&) {
        con.addError({kErrGeneral, "[Microsoft][SQL Server]Contador bloqueado.", 0});
        return false;
    });
    dialogs.answerMessage(MsgAnswer::Ok, "Contador bloqueado.")
        .answerMessage(MsgAnswer::Ok, "Erro ao tentar incluir em Terceiro");
    EXPECT_EQ(core::PegaNovoId("Terceiro", 1), 0);
    ASSERT_EQ(dialogs.shown().size(), 2);
    EXPECT_EQ(dialogs.shown()[0].text, "Contador bloqueado.");
    EXPECT_EQ(dialogs.shown()[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(dialogs.shown()[1].text, "Erro ao tentar incluir em Terceiro. Tente novamente.");
    EXPECT_EQ(dialogs.shown()[1].icon, MsgIcon::None);
    EXPECT_EQ(dialogs.shown()[1].buttons, MsgButtons::OkOnly);
}

// --- Postal codes -----------------------------------------------------------------------------

class CEPTest : public ModChavesTest {
protected:
    void SetUp() override {
        ModChavesTest::SetUp();
        exec("INSERT INTO CEPEndereco VALUES ('01310100', ' Avenida Paulista ', 'SP')");
        exec("INSERT INTO CEPEndereco VALUES ('01310200', NULL, 'SP')");
        exec("INSERT INTO CEPEndereco VALUES ('013101000', 'Nove dígitos', 'RJ')");
        exec("INSERT INTO CEPCidade VALUES ('01310100', 'São Paulo')");
        exec("INSERT INTO CEPBairro VALUES ('01310100', 'Bela Vista')");
    }
};

TEST_F(CEPTest, LooksUpTheEightDigits) {
    struct Caso {
        const char* cep;
        const char *endereco, *uf, *cidade, *bairro;
    };
    const Caso casos[] = {
        {"01310-100", " Avenida Paulista ", "SP", "São Paulo", "Bela Vista"},  // untrimmed
        {"01310-200", "", "SP", "", ""},                                       // Null street
        {"013101000", "Nove dígitos", "RJ", "", ""},  // 9 characters: looked up as they are
        {"01310100", "", "", "", ""},                 // 8 characters: no query
        {"", "", "", "", ""},
        {"99999-999", "", "", "", ""},
        {"0131'-100", "", "", "", ""},  // a quote is only a character
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.cep);
        EXPECT_EQ(core::PegaEnderecoCEP(c.cep), QString::fromUtf8(c.endereco));
        EXPECT_EQ(core::PegaUFCEP(c.cep), QString::fromUtf8(c.uf));
        EXPECT_EQ(core::PegaCidadeCEP(c.cep), QString::fromUtf8(c.cidade));
        EXPECT_EQ(core::PegaBairroCEP(c.cep), QString::fromUtf8(c.bairro));
    }
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(CEPTest, FailedQueryGivesEmptyText) {
    exec("DROP TABLE CEPBairro");
    EXPECT_EQ(core::PegaBairroCEP("0131010"), "");  // wrong length: no query, no message
    dialogs.answerMessage(MsgAnswer::Ok, "CEPBairro");
    EXPECT_EQ(core::PegaBairroCEP("01310-100"), "");
    EXPECT_EQ(dialogs.last().icon, MsgIcon::Exclamation);
}

// --- Member photo -----------------------------------------------------------------------------

using testsupport::ImagemPng;

class FotoTest : public ModChavesTest {
protected:
    void SetUp() override {
        ModChavesTest::SetUp();
        ASSERT_TRUE(pastaPrograma.isValid());
        platform::settings::setProgramFolder(pastaPrograma.path());
        anterior = QPixmap(2, 2);
        anterior.fill(Qt::red);
    }
    void TearDown() override {
        platform::settings::setProgramFolder(QString());
        ModChavesTest::TearDown();
    }

    void criaTabelas() {
        for (int id : {1, 2, 3, 4, 5, 6})
            exec("INSERT INTO CADCooperado (IdCooperado, Nome) VALUES (?, 'x')", {id});
        exec("INSERT INTO images (ID, BinData) VALUES ('1', ?)", {ImagemPng(7, 5)});
        exec("INSERT INTO images (ID, BinData) VALUES ('2', ?)", {QByteArray("")});
        exec("INSERT INTO images (ID, BinData) VALUES ('3', NULL)");
        exec("INSERT INTO images (ID, BinData) VALUES ('4', ?)",
             {QByteArray("isto não é uma imagem")});
        exec("INSERT INTO images (ID, BinData) VALUES ('6', ?)", {ImagemPng(3, 9)});
        // member 5 has no photo row
    }

    // Loads into a picture that starts as `anterior`; returns the answer and what is shown.
    bool carrega(qint32 id, QPixmap& mostrada) {
        mostrada = anterior;
        bool ampulhetaAoMostrar = true;
        const bool ok = core::CarregaFotoCooperado(id, [&](const QPixmap& p) {
            ampulhetaAoMostrar = platform::ui::mousePointer() == platform::ui::Pointer::Hourglass;
            mostrada = p;
        });
        EXPECT_TRUE(ampulhetaAoMostrar);
        EXPECT_EQ(platform::ui::mousePointer(), platform::ui::Pointer::Default);
        return ok;
    }

    QTemporaryDir pastaPrograma;
    QPixmap anterior;
};

TEST_F(FotoTest, OutcomesByStoredPhoto) {
    criaTabelas();
    enum Resultado { Mostra, Limpa, Mantem };
    struct Caso {
        qint32 id;
        bool esperado;
        Resultado imagem;
        QSize tamanho;
    };
    const Caso casos[] = {
        {1, true, Mostra, {7, 5}}, {6, true, Mostra, {3, 9}},
        {5, false, Limpa, {}},    // no photo row
        {2, false, Mantem, {}},   // empty photo
        {3, false, Mantem, {}},   // Null photo
        {4, false, Mantem, {}},   // bytes that are no picture
        {99, false, Mantem, {}},  // no such member
        {0, false, Mantem, {}},    {-3, false, Mantem, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.id);
        QPixmap mostrada;
        EXPECT_EQ(carrega(c.id, mostrada), c.esperado);
        switch (c.imagem) {
            case Mostra:
                EXPECT_EQ(mostrada.size(), c.tamanho);
                break;
            case Limpa:
                EXPECT_TRUE(mostrada.isNull());
                break;
            case Mantem:
                EXPECT_EQ(mostrada.toImage(), anterior.toImage());
                break;
        }
    }
    EXPECT_TRUE(QDir(pastaPrograma.path()).isEmpty()) << "nothing written beside the program";
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(FotoTest, MissingTablesFailWithDriverText) {
    exec("DROP VIEW vw_fotoCooperado");
    exec("DROP VIEW vw_CadCoooperado");
    exec("DROP TABLE CADCooperado");
    QPixmap mostrada;
    EXPECT_FALSE(carrega(0, mostrada));  // id 0 runs no query, so no message
    dialogs.answerMessage(MsgAnswer::Ok, "CADCooperado");
    EXPECT_FALSE(carrega(1, mostrada));
    EXPECT_EQ(mostrada.toImage(), anterior.toImage());
    exec("CREATE TABLE CADCooperado (IdCooperado INTEGER PRIMARY KEY)");
    exec("INSERT INTO CADCooperado VALUES (1)");
    dialogs.answerMessage(MsgAnswer::Ok, "vw_fotoCooperado");
    EXPECT_FALSE(carrega(1, mostrada));
    EXPECT_EQ(mostrada.toImage(), anterior.toImage());
}

TEST_F(FotoTest, LoadsIntoPictureBoxAndLabel) {
    criaTabelas();
    platform::ui::PictureBox caixa;
    QLabel rotulo;
    EXPECT_TRUE(core::CarregaFotoCooperado(1, caixa));
    EXPECT_TRUE(core::CarregaFotoCooperado(1, rotulo));
    EXPECT_EQ(caixa.picture().size(), QSize(7, 5));
    EXPECT_EQ(rotulo.pixmap().size(), QSize(7, 5));
    EXPECT_FALSE(core::CarregaFotoCooperado(5, caixa));
    EXPECT_FALSE(core::CarregaFotoCooperado(5, rotulo));
    EXPECT_TRUE(caixa.picture().isNull());
    EXPECT_TRUE(rotulo.pixmap().isNull());
}

// --- Voucher number and billing kind ----------------------------------------------------------

TEST_F(ModChavesTest, NumDoctoDisponivelOnlyChecksWhenIncluding) {
    exec("INSERT INTO CadOperacao (IdOperacao, NumDocto) VALUES (1, '1234')");
    struct Caso {
        const char* numero;
        qint16 rotina;
        bool esperado;
    };
    const Caso casos[] = {
        {"1234", 3, true}, {"1234", 0, true},         {"1234", 1, false},
        {"999", 1, true},  {"x' OR '1'='1", 1, true},
    };
    for (const auto& c : casos)
        EXPECT_EQ(core::NumDoctoDisponivel(c.numero, c.rotina), c.esperado)
            << c.numero << " rotina " << c.rotina;
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(ModChavesTest, NumDoctoDisponivelRefusesWhenItCannotCheck) {
    exec("ALTER TABLE CadOperacao RENAME TO CadOperacaoVelha");
    EXPECT_TRUE(core::NumDoctoDisponivel("1234", 3));  // no query outside include
    dialogs.answerMessage(MsgAnswer::Ok, "Operacao");  // the table as each engine spells it
    EXPECT_FALSE(core::NumDoctoDisponivel("1234", 1));
}

TEST_F(ModChavesTest, VerificaEspecieCliente) {
    exec("DROP TABLE CadClienteFaturamento");  // the schema's, made again below
    dialogs.answerMessage(MsgAnswer::Ok, "CadClienteFaturamento");
    EXPECT_TRUE(core::VerificaEspecieCliente(1));  // the query cannot run
    exec(
        "CREATE TABLE CadClienteFaturamento (IdCliente INTEGER PRIMARY KEY, "
        "IdEspecieFaturamento INTEGER)");
    exec("INSERT INTO CadClienteFaturamento VALUES (1, NULL), (2, 1), (3, 2)");
    const std::pair<qint32, bool> casos[] = {{1, false}, {2, true}, {3, false}, {4, false}};
    for (const auto& [cliente, esperado] : casos)
        EXPECT_EQ(core::VerificaEspecieCliente(cliente), esperado) << cliente;
}

}  // namespace
