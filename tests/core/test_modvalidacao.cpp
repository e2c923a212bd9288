#include <gtest/gtest.h>

#include <QVBoxLayout>
#include <QWidget>
#include <vector>

#include "core/modCombos.h"
#include "core/modRegional.h"
#include "core/modValidacao.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/UiTestSupport.h"
#include "support/CoreFixture.h"

using namespace core;
namespace MsgAnswer = platform::ui::MsgAnswer;
namespace MsgIcon = platform::ui::MsgIcon;
namespace MsgButtons = platform::ui::MsgButtons;
using platform::ui::TextBox;

namespace {

const QLocale ptBR(QLocale::Portuguese, QLocale::Brazil);
const QLocale enUS(QLocale::English, QLocale::UnitedStates);

class Checagem : public testsupport::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        auto* layout = new QVBoxLayout(&janela);
        outro = new TextBox(&janela);
        campo = new TextBox(&janela);
        lista = new platform::ui::ComboBox(&janela);
        layout->addWidget(outro);
        layout->addWidget(campo);
        layout->addWidget(lista);
    }

    // The failure message of a check: exclamation, one button.
    void esperaFalha(const QString& texto) {
        ASSERT_EQ(dialogs.shown().size(), 1) << texto.toStdString();
        EXPECT_EQ(dialogs.last().text.toStdString(), texto.toStdString());
        EXPECT_EQ(dialogs.last().icon, MsgIcon::Exclamation);
        EXPECT_EQ(dialogs.last().buttons, MsgButtons::OkOnly);
    }

public:
    QWidget janela;
    TextBox* outro;
    TextBox* campo;
    platform::ui::ComboBox* lista;
};

}  // namespace

TEST_F(Checagem, PreenchidoNeedsSomethingBesidesBlanks) {
    struct Caso {
        const char* conteudo;
        bool passa;
    };
    for (const Caso& c :
         {Caso{"   ", false}, Caso{"", false}, Caso{"0", true}, Caso{" x ", true}}) {
        dialogs.clear();
        if (!c.passa) dialogs.answerMessage(MsgAnswer::Ok, "obrigatória");
        EXPECT_EQ(Preenchido(*campo, c.conteudo, "Nome"), c.passa) << c.conteudo;
        if (c.passa)
            EXPECT_TRUE(dialogs.shown().isEmpty());
        else
            esperaFalha("A digitação do campo Nome é obrigatória !");
    }
}

TEST_F(Checagem, NumeroMinMaxBoundsAreInclusiveAndNamedRegionally) {
    struct Caso {
        QLocale locale;
        const char* texto;
        double minimo, maximo;
        const char* mensagem;  // "" = passes
    };
    const Caso casos[] = {
        {ptBR, "0", 1, 99, "O conteúdo do campo Parcelas deve ser maior ou igual a 1 !"},
        {ptBR, "1", 1, 99, ""},
        {ptBR, "99", 1, 99, ""},
        {ptBR, "100", 1, 99, "O conteúdo do campo Parcelas deve ser menor ou igual a 99 !"},
        {ptBR, "", 1, 99, "O conteúdo do campo Parcelas deve ser maior ou igual a 1 !"},
        {ptBR, "abc", 1, 99, "O conteúdo do campo Parcelas deve ser maior ou igual a 1 !"},
        {ptBR, "50abc", 1, 99, ""},
        {ptBR, "1.234,5", 0, 2000, ""},
        {ptBR, "0,4", 0.5, 10.25, "O conteúdo do campo Parcelas deve ser maior ou igual a 0,5 !"},
        {ptBR, "10,26", 0.5, 10.25,
         "O conteúdo do campo Parcelas deve ser menor ou igual a 10,25 !"},
        {enUS, "0.4", 0.5, 10.25, "O conteúdo do campo Parcelas deve ser maior ou igual a 0.5 !"},
    };
    for (const Caso& c : casos) {
        RegionalForcado regional(c.locale);
        dialogs.clear();
        const bool passa = QString(c.mensagem).isEmpty();
        if (!passa) dialogs.answerMessage(MsgAnswer::Ok, "Parcelas");
        campo->setText(c.texto);
        EXPECT_EQ(NumeroMinMax(*campo, "Parcelas", c.minimo, c.maximo), passa) << c.texto;
        if (passa)
            EXPECT_TRUE(dialogs.shown().isEmpty()) << c.texto;
        else
            esperaFalha(QString::fromUtf8(c.mensagem));
    }
}

TEST_F(Checagem, DataTesteTable) {
    struct Caso {
        QLocale locale;
        const char* texto;
        bool passa;
    };
    const Caso casos[] = {
        {ptBR, "31/02/2026", false}, {ptBR, "29/02/2024", true}, {ptBR, "29/02/2023", false},
        {ptBR, "", false},           {ptBR, "15/05/26", true},   {ptBR, "2/29/2024", false},
        {enUS, "2/29/2024", true},
    };
    for (const Caso& c : casos) {
        RegionalForcado regional(c.locale);
        dialogs.clear();
        if (!c.passa) dialogs.answerMessage(MsgAnswer::Ok, "Vencimento");
        campo->setText(c.texto);
        EXPECT_EQ(DataTeste(*campo, "Vencimento"), c.passa) << c.texto;
        if (!c.passa) esperaFalha("A data contida no campo Vencimento está inválida !");
    }
}

TEST_F(Checagem, PesqListaComparesTheCodeWithItsLetterCase) {
    ColecaoChaves colecao;
    LoadTabStr(*lista, colecao, "A=Ativo;I=Inativo");
    struct Caso {
        const char* codigo;
        bool passa;
    };
    for (const Caso& c : {Caso{"A", true}, Caso{" I ", true}, Caso{"a", false}, Caso{"X", false},
                          Caso{"", false}}) {
        dialogs.clear();
        if (!c.passa) dialogs.answerMessage(MsgAnswer::Ok, "lista");
        EXPECT_EQ(PesqLista(*campo, colecao, c.codigo, "Situação"), c.passa) << c.codigo;
        if (!c.passa) esperaFalha("A informação contida no campo Situação não existe na lista !");
    }
}

namespace {

struct CasoDocumento {
    const char* nome;
    bool (*teste)(TextBox&, const QString&, const QString&, QWidget*);
    const char* texto;
    std::vector<int> respostas;          // answers to the questions, in order
    std::vector<const char*> perguntas;  // fragments of the questions asked
    bool formatoErrado;
    bool esperado;
};

}  // namespace

TEST_F(Checagem, TaxNumbersAndPostalCodes) {
    const int Sim = MsgAnswer::Yes, Nao = MsgAnswer::No;
    const CasoDocumento casos[] = {
        {"cgc valido", CGCTeste, "11.222.333/0001-81", {}, {}, false, true},
        {"cgc zeros", CGCTeste, "00.000.000/0000-00", {}, {}, true, false},
        {"cgc sem separadores", CGCTeste, "11222333000181", {}, {}, true, false},
        {"cgc curto", CGCTeste, "11.222.333/0001-8", {}, {}, true, false},
        {"cgc letra", CGCTeste, "11.222.333/0001-8a", {}, {}, true, false},
        {"cgc separador trocado", CGCTeste, "11-222.333/0001-81", {}, {}, true, false},
        // The second digit is computed from the correct first one, so it passes here.
        {"cgc primeiro errado aceito",
         CGCTeste,
         "11.222.333/0001-91",
         {Sim},
         {"primeiro"},
         false,
         true},
        {"cgc primeiro errado recusado",
         CGCTeste,
         "11.222.333/0001-91",
         {Nao},
         {"primeiro"},
         false,
         false},
        {"cgc segundo errado recusado",
         CGCTeste,
         "11.222.333/0001-82",
         {Nao},
         {"segundo"},
         false,
         false},
        {"cgc segundo errado aceito",
         CGCTeste,
         "11.222.333/0001-82",
         {Sim},
         {"segundo"},
         false,
         true},
        {"cgc os dois errados",
         CGCTeste,
         "11.222.333/0001-92",
         {Sim, Sim},
         {"primeiro", "segundo"},
         false,
         true},
        {"cpf valido", CPFTeste, "123.456.789-09", {}, {}, false, true},
        {"cpf valido 2", CPFTeste, "529.982.247-25", {}, {}, false, true},
        {"cpf zeros", CPFTeste, "000.000.000-00", {}, {}, true, false},
        {"cpf sem separadores", CPFTeste, "12345678909", {}, {}, true, false},
        {"cpf primeiro errado aceito",
         CPFTeste,
         "123.456.789-19",
         {Sim},
         {"primeiro"},
         false,
         true},
        {"cpf segundo errado recusado",
         CPFTeste,
         "123.456.789-00",
         {Nao},
         {"segundo"},
         false,
         false},
        {"cep zeros", CEPTeste, "00000-000", {}, {}, false, true},
        {"cep", CEPTeste, "01310-100", {}, {}, false, true},
        {"cep sem traco", CEPTeste, "01310100", {}, {}, true, false},
        {"cep traco fora do lugar", CEPTeste, "0131-0100", {}, {}, true, false},
        {"cep curto", CEPTeste, "01310-10", {}, {}, true, false},
    };
    for (const CasoDocumento& c : casos) {
        dialogs.clear();
        for (size_t i = 0; i < c.respostas.size(); ++i)
            dialogs.answerMessage(c.respostas[i], c.perguntas[i]);
        if (c.formatoErrado) dialogs.answerMessage(MsgAnswer::Ok, "formatação");
        campo->setText(c.texto);
        EXPECT_EQ(c.teste(*campo, QString(), "Documento", nullptr), c.esperado) << c.nome;
        if (c.formatoErrado) {
            esperaFalha("O campo Documento está com a formatação errada !");
            continue;
        }
        ASSERT_EQ(dialogs.shown().size(), static_cast<qsizetype>(c.perguntas.size())) << c.nome;
        for (const auto& pergunta : dialogs.shown()) {
            EXPECT_EQ(pergunta.icon, MsgIcon::Question) << c.nome;
            EXPECT_EQ(pergunta.buttons, MsgButtons::YesNo) << c.nome;
            EXPECT_EQ(pergunta.defaultButton, 0) << c.nome;
        }
    }
}

TEST_F(Checagem, CheckDigitQuestionsAreWordedExactly) {
    dialogs.answerMessage(MsgAnswer::Yes, "primeiro").answerMessage(MsgAnswer::No, "segundo");
    campo->setText("11.222.333/0001-92");
    EXPECT_FALSE(CGCTeste(*campo, QString(), "CNPJ"));
    ASSERT_EQ(dialogs.shown().size(), 2);
    EXPECT_EQ(dialogs.shown().at(0).text.toStdString(),
              "O campo CNPJ está com o primeiro dígito de controle errado!\r\nDeseja prosseguir?");
    EXPECT_EQ(dialogs.shown().at(1).text.toStdString(),
              "O campo CNPJ está com o segundo dígito de controle errado!\r\nDeseja prosseguir?");
}

TEST(DigitosControle, PublishedModulo11Rules) {
    struct Caso {
        QString base;
        bool cgc;
        int primeiro, segundo;
    };
    const Caso casos[] = {
        {"112223330001", true, 8, 1}, {"114447770001", true, 6, 1}, {"000000000001", true, 9, 1},
        {"123456789", false, 0, 9},   {"529982247", false, 2, 5},   {"111444777", false, 3, 5},
        {"000000001", false, 9, 1},
    };
    for (const Caso& c : casos) {
        const DigitosControle d = c.cgc ? DigitosCGC(c.base) : DigitosCPF(c.base);
        EXPECT_EQ(d.primeiro, c.primeiro) << c.base.toStdString();
        EXPECT_EQ(d.segundo, c.segundo) << c.base.toStdString();
    }
}

TEST_F(Checagem, FocusGoesToTheFieldOrItsListOrStays) {
    ASSERT_TRUE(uitest::showActive(janela));
    struct Caso {
        const char* nome;
        bool campoHabilitado, listaHabilitada, passaLista;
        QWidget* (*foco)(Checagem&);
    };
    const Caso casos[] = {
        {"o campo", true, true, true, [](Checagem& t) -> QWidget* { return t.campo->editor(); }},
        {"a lista", false, true, true, [](Checagem& t) -> QWidget* { return t.lista; }},
        {"sem lista", false, true, false,
         [](Checagem& t) -> QWidget* { return t.outro->editor(); }},
        {"lista desabilitada", false, false, true,
         [](Checagem& t) -> QWidget* { return t.outro->editor(); }},
    };
    for (const Caso& c : casos) {
        campo->setEnabled(c.campoHabilitado);
        lista->setEnabled(c.listaHabilitada);
        outro->setFocus();
        dialogs.clear();
        dialogs.answerMessage(MsgAnswer::Ok, "Nome");
        EXPECT_FALSE(Preenchido(*campo, "", "Nome", c.passaLista ? lista : nullptr));
        EXPECT_EQ(QApplication::focusWidget(), c.foco(*this)) << c.nome;
    }
}

TEST_F(Checagem, MsgConsistenciaShowsTheTextAndFocusesTheField) {
    ASSERT_TRUE(uitest::showActive(janela));
    outro->setFocus();
    dialogs.answerMessage(MsgAnswer::Ok, "vencimento");
    MsgConsistencia(*campo, "O vencimento deve ser posterior à emissão !");
    esperaFalha("O vencimento deve ser posterior à emissão !");
    EXPECT_EQ(QApplication::focusWidget(), campo->editor());
}
