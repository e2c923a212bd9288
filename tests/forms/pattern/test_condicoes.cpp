// The engine's fields that depend on others, on a contract form of its own: fields opened and
// required only while another holds a value, a value written when one closes, the audit columns,
// the question on a repeated contract number, the address of a postal code, a box of several
// lines, the filter's dates, an order of two columns and the row-gone message.
#include "core/modCampos.h"
#include "forms/pattern/Construtores.h"
#include "support/FormularioFixture.h"

using namespace forms;
using namespace testsupport;
namespace MsgAnswer = platform::ui::MsgAnswer;

namespace {

enum : int {
    cId,
    cEspecie,
    cCNPJ,
    cFone,
    cRamal,
    cContrato,
    cCEP,
    cEndereco,
    cBairro,
    cMunicipio,
    cUF,
    cObs,
    cNome,
    cDtCad,
    cOpCad,
    cDtAtu,
    cOpAtu
};

DefinicaoFormulario DefinicaoContratos() {
    DefinicaoFormulario d =
        DefinicaoRegistro("Contratos", "frmContratos", "Contrato", 29, 9000, 7000);
    d.ColunasChave = {"Id"};
    d.estrategia = EstrategiaChave::MaiorMaisUm;
    d.OrdemPadrao = "Nome, Id";
    d.PainelCampos = {0, 0, 8500, 6200};
    double topo = 50;
    auto em = [&](Campo c, double largura = 2000) {
        c = Em(std::move(c), {1800, topo, largura});
        topo += 330;
        return c;
    };
    d.Campos << em(Faixa(CampoInteiro("Id", "ID", 5), 1, 99999), 800)
             << em(Obrigatorio(CampoTexto("Especie", "Espécie", Familia::CaracMai, 2)), 400)
             << em(AbertoSe(Obrigatorio(CampoTexto("CNPJ", "CNPJ", Familia::CGC, 18)), "Especie",
                            {"PJ"}))
             << em(CampoTexto("Fone", "Fone", Familia::CaracMai, 11))
             << em(FechadoCom(AbertoSe(CampoTexto("Ramal", "Ramal", Familia::Carac, 10), "Fone"),
                              "0"))
             << em(PerguntaSeRepetido(Obrigatorio(
                    CampoTexto("NroContrato", "Nro. Contrato", Familia::CaracMai, 10))));
    d.Campos.last().NaMensagemLinha = true;
    Campo cep = em(CampoTexto("CEP", "CEP", Familia::CEP, 9));
    cep.EnderecoCEP = QStringList{"Endereco", "Bairro", "Municipio", "UF"};
    d.Campos << cep << em(CampoTexto("Endereco", "Endereço", Familia::Carac, 50))
             << em(CampoTexto("Bairro", "Bairro", Familia::Carac, 30))
             << em(CampoTexto("Municipio", "Município", Familia::Carac, 30))
             << em(CampoTexto("UF", "UF", Familia::CaracMai, 2), 400);
    Campo obs = em(CampoTexto("Obs", "Observações"), 4000);
    obs.MultiLinha = true;
    obs.PosCampo.Altura = 630;
    topo += 330;
    d.Campos << obs << em(CampoTexto("Nome", "Nome", Familia::Carac, 30));
    Campo dt = em(DeAuditoria(CampoTexto("DataCadastro", "Cadastro", Familia::Data, 10),
                              Auditoria::DataCadastro),
                  1000);
    dt.Intervalo = true;
    d.Campos << dt
             << em(DeAuditoria(Obrigatorio(CampoInteiro("CodUsuarioCadastro", "Op.Cadastro", 5)),
                               Auditoria::UsuarioCadastro))
             << em(DeAuditoria(CampoTexto("DataAtualizacao", "Atualização", Familia::Data, 10),
                               Auditoria::DataAtualizacao),
                   1000)
             << em(DeAuditoria(CampoInteiro("CodUsuarioAtualizacao", "Op.Atualização", 5),
                               Auditoria::UsuarioAtualizacao));
    d.Consultas << Em(ConsultaFixa("Especie", "PJ=Jurídica;PF=Física", 8), {2300, 380, 1500});
    return d;
}

class Contratos : public FormularioPadrao {
public:
    Contratos() : FormularioPadrao(DefinicaoContratos()) {}
};

class CondicoesTest : public FormularioTest<Contratos> {
protected:
    void SetUp() override {
        FormularioTest::SetUp();
        exec(
            "CREATE TABLE Contrato (Id INTEGER NOT NULL PRIMARY KEY, Especie VARCHAR(2), "
            "CNPJ VARCHAR(18), Fone VARCHAR(11), Ramal VARCHAR(10), NroContrato VARCHAR(10), "
            "CEP VARCHAR(9), Endereco VARCHAR(50), Bairro VARCHAR(30), Municipio VARCHAR(30), "
            "UF VARCHAR(2), Obs VARCHAR(200), Nome VARCHAR(30), DataCadastro DATE, "
            "CodUsuarioCadastro INTEGER, DataAtualizacao DATE, CodUsuarioAtualizacao INTEGER)");
        exec(
            "INSERT INTO Contrato (Id, Especie, CNPJ, Fone, Ramal, NroContrato, Endereco, Nome, "
            "DataCadastro, CodUsuarioCadastro, DataAtualizacao, CodUsuarioAtualizacao) VALUES "
            "(1, 'PJ', '11.222.333/0001-81', '5551', '12', 'A-7', 'Rua Um', 'Beta', "
            "'2020-01-02', 1, '2020-01-02', 1), "
            "(2, 'PF', NULL, NULL, '0', 'B-1', 'Rua Dois', 'Alfa', NULL, NULL, NULL, NULL), "
            "(3, 'PJ', NULL, NULL, '0', 'C-3', 'Rua Tres', 'Alfa', NULL, NULL, NULL, NULL)");
        exec("INSERT INTO CEPEndereco VALUES ('01310100', 'Avenida Paulista', 'SP')");
        exec("INSERT INTO CEPBairro VALUES ('01310100', 'Bela Vista')");
        exec("INSERT INTO CEPCidade VALUES ('01310100', 'São Paulo')");
    }

    Contratos& Abre() { return FormularioTest::Abre<Contratos>(); }
    void VaiPara(int id) {
        Clica(BotaoPrimeiro);
        for (int i = 0; i < 5 && form->PegaCampo(cId) != QString::number(id); ++i)
            Clica(BotaoProximo);
        ASSERT_EQ(form->PegaCampo(cId), QString::number(id));
    }
    bool Requerido(int campo) {
        return form->picIndicadores(campo)->toolTip() == form->Definicao().Indicacao;
    }
    // A new contract whose required fields hold values.
    void Novo(const QString& contrato) {
        Clica(BotaoIncluir);
        form->AtribuiCampo(cEspecie, "PF");
        retype(txt(cContrato), contrato);
        retype(txt(cNome), "Novo");
    }
};

}  // namespace

// Rows are shown by name, then key, and the report sorts by both.
TEST_F(CondicoesTest, DefaultOrderOfTwoColumns) {
    Abre();
    EXPECT_EQ(form->PegaCampo(cId), "2");
    Clica(BotaoProximo);
    EXPECT_EQ(form->PegaCampo(cId), "3");
    EXPECT_EQ(form->OrdemEscCrystal()[0][0].toString(), "{Contrato.Nome}");
    EXPECT_EQ(form->OrdemEscCrystal()[1][0].toString(), "{Contrato.Id}");
    EXPECT_EQ(form->OrdemEscCrystal()[1][1].toString(), "ASC");
}

// The marker of a conditioned field follows the row in browse; include and alter open the field
// only while its condition holds, and a change of kind closes it without clearing it.
TEST_F(CondicoesTest, ConditionedFieldFollowsItsDecidingField) {
    Abre();
    VaiPara(2);
    EXPECT_FALSE(Requerido(cCNPJ));
    VaiPara(1);
    EXPECT_TRUE(Requerido(cCNPJ));
    EXPECT_FALSE(txt(cCNPJ).isEnabled());  // browse opens nothing

    Clica(BotaoAlterar);
    EXPECT_TRUE(txt(cCNPJ).isEnabled());
    EXPECT_TRUE(txt(cRamal).isEnabled());
    form->cmbTabelas(0)->setListIndex(form->cmbTabelas(0)->findText("Física"));
    EXPECT_EQ(txt(cEspecie).text(), "PF");
    EXPECT_FALSE(txt(cCNPJ).isEnabled());
    EXPECT_FALSE(Requerido(cCNPJ));
    EXPECT_EQ(txt(cCNPJ).text(), "11.222.333/0001-81");
    Clica(BotaoCancelar);

    Clica(BotaoIncluir);
    EXPECT_FALSE(txt(cCNPJ).isEnabled());
    EXPECT_FALSE(txt(cRamal).isEnabled());
    form->AtribuiCampo(cEspecie, "PJ");
    EXPECT_TRUE(txt(cCNPJ).isEnabled());
    EXPECT_TRUE(Requerido(cCNPJ));
}

// A field the user may only read stays closed while its marker says it is required.
TEST_F(CondicoesTest, ReadOnlyLevelKeepsTheConditionedFieldClosed) {
    Restringe(29, 3, {{1, 3}, {2, 3}});
    for (int i = 0; i <= cOpAtu; ++i)
        exec("INSERT INTO GrupoxAtributo VALUES (1, 30, 29, ?, ?)", {i + 1, i == cCNPJ ? 2 : 3});
    Abre();
    Clica(BotaoIncluir);
    form->AtribuiCampo(cEspecie, "PJ");
    EXPECT_FALSE(txt(cCNPJ).isEnabled());
    EXPECT_TRUE(Requerido(cCNPJ));
}

// Emptying the telephone closes the extension and writes "0" into it; reading rows writes
// nothing.
TEST_F(CondicoesTest, ClosingWritesItsValueOnlyWhileEditing) {
    Abre();
    VaiPara(1);
    EXPECT_EQ(txt(cRamal).text(), "12");
    Clica(BotaoAlterar);
    retype(txt(cRamal), "34");
    retype(txt(cFone), "");
    EXPECT_FALSE(txt(cRamal).isEnabled());
    EXPECT_EQ(txt(cRamal).text(), "0");
    type(txt(cFone), "9");
    EXPECT_TRUE(txt(cRamal).isEnabled());
    EXPECT_EQ(txt(cRamal).text(), "0");
    Clica(BotaoCancelar);
    VaiPara(2);
    VaiPara(1);
    EXPECT_EQ(txt(cRamal).text(), "12");
}

// Confirm holds a field to its condition: required and list-checked only while it holds, its
// family's form checked whenever it has a value.
TEST_F(CondicoesTest, ConfirmChecksFollowTheCondition) {
    struct Caso {
        const char* especie;
        const char* cnpj;
        const char* mensagem;  // "" saves
    } casos[] = {
        {"PJ", "", "A digitação do campo CNPJ é obrigatória !"},
        {"PF", "", ""},
        {"PF", "00.000.000/0000-00", "O campo CNPJ está com a formatação errada !"},
        {"PJ", "11.222.333/0001-81", ""},
    };
    Abre();
    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.especie) + " " + c.cnpj);
        Novo(QStringLiteral("N-%1").arg(++n));
        form->AtribuiCampo(cEspecie, c.especie);
        form->AtribuiCampo(cCNPJ, c.cnpj);
        if (*c.mensagem) dialogs.answerMessage(MsgAnswer::Ok, QString::fromUtf8(c.mensagem));
        Clica(BotaoConfirmar);
        EXPECT_EQ(form->Rotina(), *c.mensagem ? Inclui : Paginacao);
        if (*c.mensagem) {
            EXPECT_TRUE(txt(cCNPJ).editor()->hasFocus() || !txt(cCNPJ).isEnabled());
            Clica(BotaoCancelar);
        }
    }
}

// A contract number another row holds asks; No keeps the include, Yes saves it. An alter asks
// only when it changes the number.
TEST_F(CondicoesTest, RepeatedContractNumberAsks) {
    Abre();
    const QString pergunta =
        "Já existe um outro registro no banco de dados com esta chave ! (Nro. Contrato = "
        "'A-7')\r\nVocê deseja prosseguir ?";
    Novo("A-7");
    dialogs.answerMessage(MsgAnswer::No, pergunta);
    Clica(BotaoConfirmar);
    EXPECT_EQ(form->Rotina(), Inclui);
    EXPECT_EQ(dialogs.shown().last().icon, platform::ui::MsgIcon::Question);
    dialogs.answerMessage(MsgAnswer::Yes, pergunta);
    Clica(BotaoConfirmar);
    EXPECT_EQ(form->Rotina(), Paginacao);
    EXPECT_EQ(Valor("SELECT Count(*) FROM Contrato WHERE NroContrato = 'A-7'").toInt(), 2);

    VaiPara(1);
    Clica(BotaoAlterar);
    retype(txt(cNome), "Outro nome");
    Clica(BotaoConfirmar);  // the number is its own: no question
    EXPECT_EQ(form->Rotina(), Paginacao);
    VaiPara(2);
    Clica(BotaoAlterar);
    retype(txt(cContrato), "C-3");
    dialogs.answerMessage(MsgAnswer::No,
                          "Já existe um outro registro no banco de dados com esta chave ! "
                          "(Nro. Contrato = 'C-3')\r\nVocê deseja prosseguir ?");
    Clica(BotaoConfirmar);
    EXPECT_EQ(form->Rotina(), Altera);
    EXPECT_EQ(Valor("SELECT NroContrato FROM Contrato WHERE Id = 2").toString(), "B-1");
}

// The creation pair is written by include; the update pair by include and by every alter, and a
// row stored without them is altered all the same.
TEST_F(CondicoesTest, AuditColumnsAreFilledByTheEngine) {
    Abre();
    core::IDUsuario = 1;
    {
        core::DataAtualForcada hoje(QDate(2024, 3, 5));
        Novo("Z-1");
        EXPECT_FALSE(txt(cDtCad).isEnabled());
        EXPECT_FALSE(txt(cOpAtu).isEnabled());
        Clica(BotaoConfirmar);
    }
    const QString linha =
        "SELECT CONCAT(DataCadastro, '|', CodUsuarioCadastro, '|', DataAtualizacao, '|', "
        "CodUsuarioAtualizacao) FROM Contrato WHERE Id = ?";
    EXPECT_EQ(Valor(linha, {4}).toString(), "2024-03-05|1|2024-03-05|1");

    exec("INSERT INTO Usuario (CodUsuario, Usuario, NomeCompleto) VALUES (2, 'bia', 'Bia')");
    core::IDUsuario = 2;
    core::DataAtualForcada hoje(QDate(2024, 4, 9));
    Clica(BotaoAlterar);
    retype(txt(cNome), "Novo nome");
    Clica(BotaoConfirmar);
    EXPECT_EQ(Valor(linha, {4}).toString(), "2024-03-05|1|2024-04-09|2");

    VaiPara(2);  // stored without audit values
    Clica(BotaoAlterar);
    retype(txt(cFone), "777");
    Clica(BotaoConfirmar);
    EXPECT_EQ(form->Rotina(), Paginacao);
    EXPECT_EQ(Valor(linha, {2}).toString(), "||2024-04-09|2");
}

// Only a complete postal code that is found fills the address; anything else leaves it alone.
TEST_F(CondicoesTest, PostalCodeFillsOnlyFromAFoundCode) {
    Abre();
    VaiPara(1);
    Clica(BotaoAlterar);
    type(txt(cCEP), "0131010");
    EXPECT_EQ(txt(cEndereco).text(), "Rua Um");
    type(txt(cCEP), "0");
    EXPECT_EQ(txt(cEndereco).text(), "Rua Um");
    tabOut(txt(cCEP));  // shown as 00000-000 on leaving, which fills
    EXPECT_EQ(txt(cCEP).text(), "01310-100");
    EXPECT_EQ(txt(cEndereco).text(), "Avenida Paulista");
    EXPECT_EQ(txt(cBairro).text(), "Bela Vista");
    EXPECT_EQ(txt(cMunicipio).text(), "São Paulo");
    EXPECT_EQ(txt(cUF).text(), "SP");
    retype(txt(cEndereco), "Avenida Paulista, 900");
    retype(txt(cCEP), "99999999");
    tabOut(txt(cCEP));  // complete, but no table knows it
    EXPECT_EQ(txt(cCEP).text(), "99999-999");
    EXPECT_EQ(txt(cEndereco).text(), "Avenida Paulista, 900");
    Clica(BotaoCancelar);

    Clica(BotaoFiltrar);
    type(txt(cCEP), "01310100");
    EXPECT_EQ(txt(cEndereco).text(), "");
}

// Enter breaks the line in a box of several lines, and the text is saved with it.
TEST_F(CondicoesTest, EnterBreaksTheLineOfAMultiLineField) {
    Abre();
    Novo("M-1");
    type(txt(cObs), "linha um");
    QTest::keyClick(txt(cObs).editor(), Qt::Key_Return);
    QTest::keyClicks(txt(cObs).editor(), "linha dois");
    EXPECT_TRUE(txt(cObs).editor()->hasFocus());
    EXPECT_EQ(txt(cObs).text(), "linha um\r\nlinha dois");
    Clica(BotaoConfirmar);
    EXPECT_TRUE(Valor("SELECT Obs FROM Contrato WHERE NroContrato = 'M-1'")
                    .toString()
                    .contains("linha um"));
}

// A date box of the filter that holds no date refuses the filter, the focus on that box.
TEST_F(CondicoesTest, FilterRefusesADateBoxWithoutADate) {
    Abre();
    for (bool faixa : {false, true}) {
        SCOPED_TRACE(faixa ? "range box" : "field");
        Clica(BotaoFiltrar);
        platform::ui::TextBox& caixa = faixa ? *form->txtCampos2(cDtCad) : txt(cDtCad);
        type(caixa, "31/02/2020");  // still in the box: Confirm from the keyboard
        dialogs.answerMessage(MsgAnswer::Ok, "A data contida no campo Cadastro está inválida !");
        Clica(BotaoConfirmar);
        EXPECT_EQ(form->Rotina(), Filtra);
        EXPECT_TRUE(caixa.editor()->hasFocus());
        retype(caixa, "-");
        Clica(BotaoConfirmar);
        EXPECT_EQ(form->Rotina(), Paginacao);
        EXPECT_TRUE(form->caption().contains("Filtro Ativado - 2 registros"));
        Clica(BotaoFiltrar);
        form->Limpar();
        Clica(BotaoConfirmar);
    }
}

// A row another workstation deleted is named by its key and its contract number.
TEST_F(CondicoesTest, RowGoneMessageNamesTheExtraField) {
    Abre();
    VaiPara(1);
    otherConnection().execute("DELETE FROM Contrato WHERE Id = 1");
    dialogs.answerMessage(MsgAnswer::Ok,
                          "Este registro não pode ser alterado porque o mesmo não existe mais no "
                          "banco de dados ! (ID = 1, Nro. Contrato = 'A-7')");
    Clica(BotaoAlterar);
    EXPECT_EQ(form->Rotina(), Paginacao);
}
