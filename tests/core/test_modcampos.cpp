#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <functional>
#include <memory>

#include "core/modCampos.h"
#include "core/modRegional.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Focus.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/UiTestSupport.h"

using namespace core;
using platform::ui::TextBox;

namespace {

const QLocale ptBR(QLocale::Portuguese, QLocale::Brazil);
const QLocale enUS(QLocale::English, QLocale::UnitedStates);
const QDate hoje(2026, 3, 16);

// A window with three fields in tab order; the middle one is wired to a family.
struct Janela {
    QWidget janela;
    TextBox* anterior;
    TextBox* campo;
    TextBox* proximo;
    bool filtrando = false;

    Janela() {
        auto* layout = new QVBoxLayout(&janela);
        anterior = new TextBox(&janela);
        campo = new TextBox(&janela);
        proximo = new TextBox(&janela);
        layout->addWidget(anterior);
        layout->addWidget(campo);
        layout->addWidget(proximo);
        platform::ui::setTabOrder({anterior, campo, proximo});
    }

    bool mostra() { return uitest::showActive(janela); }

    void liga(FamiliaCampo familia, const QString& mascara = {}, int tamanho = 0) {
        LigaCampo(*campo, familia, mascara, tamanho, [this] { return filtrando; });
    }

    void entra() {
        anterior->setFocus();
        QTest::keyClick(anterior->editor(), Qt::Key_Tab);
    }
    void digita(const QString& texto) {
        for (QChar c : texto) {
            // QTest knows keys for ASCII only; a Latin-1 letter is sent with its key and text.
            if (c.unicode() < 128)
                QTest::keyClick(campo->editor(), c.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, campo->editor(), Qt::Key(c.toUpper().unicode()),
                                    QString(c), Qt::NoModifier);
        }
    }
    void sai() { QTest::keyClick(campo->editor(), Qt::Key_Tab); }
    bool noCampo() const { return campo->editor()->hasFocus(); }
};

struct CasoDigitacao {
    const char* nome;
    FamiliaCampo familia;
    const char* mascara;
    int tamanho;
    bool filtrando;
    QLocale locale;
    const char* digitado;
    const char* aoDigitar;  // the text while the field has the focus
    const char* aoSair;     // the text once it has lost it
    const char* mascaraTexto = "";
};

void PrintTo(const CasoDigitacao& c, std::ostream* os) { *os << c.nome; }

}  // namespace

class Digitacao : public testing::TestWithParam<CasoDigitacao> {};

// Typed as a person types: the key filter and the focus format while typing, the display
// format on leaving with Tab.
TEST_P(Digitacao, TypingThenLeaving) {
    const CasoDigitacao& c = GetParam();
    RegionalForcado regional(c.locale);
    DataAtualForcada data(hoje);
    Janela j;
    j.filtrando = c.filtrando;
    DefineMascara(*j.campo, QString::fromUtf8(c.mascaraTexto));
    j.liga(c.familia, c.mascara, c.tamanho);
    ASSERT_TRUE(j.mostra());
    j.entra();
    ASSERT_TRUE(j.noCampo());
    j.digita(QString::fromUtf8(c.digitado));
    EXPECT_EQ(j.campo->text().toStdString(), c.aoDigitar);
    j.sai();
    EXPECT_TRUE(j.proximo->editor()->hasFocus());
    EXPECT_EQ(j.campo->text().toStdString(), c.aoSair);
}

using F = FamiliaCampo;

INSTANTIATE_TEST_SUITE_P(
    Data, Digitacao,
    testing::Values(
        CasoDigitacao{"dia", F::Data, "", 10, false, ptBR, "15", "15", "15/03/2026"},
        CasoDigitacao{"dia_mes", F::Data, "", 10, false, ptBR, "1505", "1505", "15/05/2026"},
        CasoDigitacao{"ano_curto", F::Data, "", 10, false, ptBR, "150526", "150526", "15/05/2026"},
        CasoDigitacao{"oito_digitos", F::Data, "", 10, false, ptBR, "15052026", "15052026",
                      "15/05/2026"},
        CasoDigitacao{"partes_curtas", F::Data, "", 10, false, ptBR, "1/5", "1/5", "01/05/2026"},
        CasoDigitacao{"barra_final", F::Data, "", 10, false, ptBR, "15/5/", "15/5/", "15/05/2026"},
        CasoDigitacao{"so_dia_barra", F::Data, "", 10, false, ptBR, "3/", "3/", "03/03/2026"},
        CasoDigitacao{"nao_e_data", F::Data, "", 10, false, ptBR, "123456789", "123456789", ""},
        CasoDigitacao{"31_de_fevereiro", F::Data, "", 10, false, ptBR, "31/02/2026", "31/02/2026",
                      ""},
        CasoDigitacao{"barra_no_inicio", F::Data, "", 10, false, ptBR, "//1", "1", "01/03/2026"},
        CasoDigitacao{"barra_dupla", F::Data, "", 10, false, ptBR, "1//2", "1/2", "01/02/2026"},
        CasoDigitacao{"terceira_barra", F::Data, "", 10, false, ptBR, "1/2/3/4", "1/2/34",
                      "01/02/1934"},
        CasoDigitacao{"letras", F::Data, "", 10, false, ptBR, "ab12", "12", "12/03/2026"},
        CasoDigitacao{"traco_fora_do_filtro", F::Data, "", 10, false, ptBR, "-1", "1",
                      "01/03/2026"},
        CasoDigitacao{"traco_no_filtro", F::Data, "", 10, true, ptBR, "-", "-", "-"},
        CasoDigitacao{"traco_depois_de_digito", F::Data, "", 10, true, ptBR, "1-", "1",
                      "01/03/2026"},
        CasoDigitacao{"en_mes_dia", F::Data, "", 10, false, enUS, "1231", "1231", "12/31/26"},
        CasoDigitacao{"en_so_mes", F::Data, "", 10, false, enUS, "3/", "3/", "3/16/26"}),
    [](const auto& info) { return std::string(info.param.nome); });

INSTANTIATE_TEST_SUITE_P(
    Numeros, Digitacao,
    testing::Values(
        CasoDigitacao{"inteiro", F::Inteiro, "##0", 3, false, ptBR, "123", "123", "123"},
        CasoDigitacao{"inteiro_letras", F::Inteiro, "##0", 3, false, ptBR, "12a3", "123", "123"},
        CasoDigitacao{"inteiro_negativo", F::Inteiro, "##0", 3, false, ptBR, "-5", "-5", "-5"},
        CasoDigitacao{"inteiro_traco_depois", F::Inteiro, "##0", 3, false, ptBR, "5-", "5", "5"},
        CasoDigitacao{"inteiro_agrupado", F::Inteiro, "#,###,##0", 9, false, ptBR, "1234567",
                      "1234567", "1.234.567"},
        CasoDigitacao{"inteiro_agrupado_en", F::Inteiro, "#,###,##0", 9, false, enUS, "1234567",
                      "1234567", "1,234,567"},
        CasoDigitacao{"inteiro_vazio", F::Inteiro, "##0", 3, false, ptBR, "", "", "0"},
        CasoDigitacao{"inteiro_traco_filtro", F::Inteiro, "##0", 3, true, ptBR, "-", "-", "-0"},
        CasoDigitacao{"inteiro_traco_sem_filtro", F::Inteiro, "##0", 3, false, ptBR, "-", "-", "0"},
        CasoDigitacao{"numero", F::Numero, "###,###,##0.00", 14, false, ptBR, "1234,5", "1234,5",
                      "1.234,50"},
        CasoDigitacao{"numero_ponto_vira_virgula", F::Numero, "###,###,##0.00", 14, false, ptBR,
                      "1234.5", "1234,5", "1.234,50"},
        CasoDigitacao{"numero_terceira_decimal", F::Numero, "###,###,##0.00", 14, false, ptBR,
                      "12,345", "12,34", "12,34"},
        CasoDigitacao{"numero_segunda_virgula", F::Numero, "###,###,##0.00", 14, false, ptBR,
                      "1,2,3", "1,23", "1,23"},
        CasoDigitacao{"numero_traco_depois", F::Numero, "###,###,##0.00", 14, false, ptBR, "5-",
                      "5", "5,00"},
        CasoDigitacao{"numero_decimais_opcionais", F::Numero, "#,##0.##", 8, false, ptBR, "5", "5",
                      "5"},
        CasoDigitacao{"numero_en_virgula_vira_ponto", F::Numero, "###,###,##0.00", 14, false, enUS,
                      "1234,5", "1234.5", "1,234.50"}),
    [](const auto& info) { return std::string(info.param.nome); });

INSTANTIATE_TEST_SUITE_P(
    Textos, Digitacao,
    testing::Values(
        CasoDigitacao{"texto", F::Carac, "", 0, false, ptBR, "Abc-1", "Abc-1", "Abc-1"},
        CasoDigitacao{"texto_traco_filtro", F::Carac, "", 0, true, ptBR, "-abc", "-", "-"},
        CasoDigitacao{"texto_coringas_filtro", F::Carac, "", 0, true, ptBR, "a*b?", "a*b?", "a*b?"},
        CasoDigitacao{"maiusculas", F::CaracMai, "", 0, false, ptBR, "abç", "ABÇ", "ABÇ"},
        CasoDigitacao{"maiusculas_traco_filtro", F::CaracMai, "", 0, true, ptBR, "-x", "-", "-"},
        CasoDigitacao{"maiusculas_traco_sem_filtro", F::CaracMai, "", 0, false, ptBR, "-x", "-X",
                      "-X"},
        CasoDigitacao{"mascara_digitos", F::Carac, "", 0, false, ptBR, "12", "12", "12 -   ",
                      "999-999"},
        CasoDigitacao{"mascara_letras", F::CaracMai, "", 0, false, ptBR, "ab1234", "AB1234",
                      "AB-1234", "UU-9999"},
        CasoDigitacao{"mascara_traco_filtro", F::Carac, "", 0, true, ptBR, "-", "-", "-",
                      "999-999"}),
    [](const auto& info) { return std::string(info.param.nome); });

INSTANTIATE_TEST_SUITE_P(
    Documentos, Digitacao,
    testing::Values(
        CasoDigitacao{"cep", F::CEP, "", 9, false, ptBR, "01310100", "01310100", "01310-100"},
        CasoDigitacao{"cep_cinco", F::CEP, "", 9, false, ptBR, "01310", "01310", "01310-000"},
        CasoDigitacao{"cep_quatro", F::CEP, "", 9, false, ptBR, "0131", "0131", "0131"},
        CasoDigitacao{"cep_nove", F::CEP, "", 9, false, ptBR, "123456789", "123456789", "12345678"},
        CasoDigitacao{"cep_letras", F::CEP, "", 9, false, ptBR, "a1b2", "12", "12"},
        CasoDigitacao{"cep_coringa_filtro", F::CEP, "", 9, true, ptBR, "0131?", "0131?",
                      "0131?-000"},
        CasoDigitacao{"cep_coringa_sem_filtro", F::CEP, "", 9, false, ptBR, "0131?", "0131",
                      "0131"},
        CasoDigitacao{"cep_traco_recusa_o_resto", F::CEP, "", 9, true, ptBR, "-12", "-", "-"},
        CasoDigitacao{"cgc", F::CGC, "", 18, false, ptBR, "11222333000181", "11222333000181",
                      "11.222.333/0001-81"},
        CasoDigitacao{"cgc_um_digito", F::CGC, "", 18, false, ptBR, "1", "1", "00.000.000/0000-01"},
        CasoDigitacao{"cgc_ja_formatado", F::CGC, "", 18, false, ptBR, "11.222.333/0001-81",
                      "11.222.333/0001-81", "11.222.333/0001-81"},
        CasoDigitacao{"cgc_coringa_filtro", F::CGC, "", 18, true, ptBR, "?", "?",
                      "00.000.000/0000-0?"},
        CasoDigitacao{"cgc_traco_sem_filtro", F::CGC, "", 18, false, ptBR, "-5", "-", ""},
        CasoDigitacao{"cgc_traco_filtro", F::CGC, "", 18, true, ptBR, "-5", "-", "-"},
        CasoDigitacao{"cpf", F::CPF, "", 14, false, ptBR, "12345678909", "12345678909",
                      "123.456.789-09"},
        CasoDigitacao{"cpf_curto", F::CPF, "", 14, false, ptBR, "191", "191", "000.000.001-91"},
        CasoDigitacao{"cpf_barra_recusada", F::CPF, "", 14, false, ptBR, "1/2", "12",
                      "000.000.000-12"}),
    [](const auto& info) { return std::string(info.param.nome); });

// ---- Key filters called directly: selection, position and Backspace rules ----

namespace {

using Filtro = std::function<int(TextBox&, int, bool)>;

struct CasoTecla {
    const char* nome;
    Filtro filtro;
    const char* texto;
    int inicio;
    int comprimento;
    int tecla;
    bool filtrando;
    int esperado;
};

}  // namespace

TEST(FiltrosDeTecla, PositionAndSelectionRules) {
    RegionalForcado regional(ptBR);
    const CasoTecla casos[] = {
        {"data: barra no inicio", DataKey, "12", 0, 0, '/', false, 0},
        {"data: barra depois de barra", DataKey, "12/", 3, 0, '/', false, 0},
        {"data: terceira barra", DataKey, "1/2/3", 5, 0, '/', false, 0},
        {"data: barra que substitui uma barra", DataKey, "1/2/3", 3, 1, '/', false, '/'},
        {"data: traco em campo vazio no filtro", DataKey, "", 0, 0, '-', true, '-'},
        {"data: traco que substitui tudo", DataKey, "12", 0, 2, '-', true, '-'},
        {"data: traco fora do filtro", DataKey, "", 0, 0, '-', false, 0},
        {"inteiro: nada antes do sinal", InteiroKey, "-5", 0, 0, '1', false, 0},
        {"inteiro: sinal so no inicio", InteiroKey, "5", 1, 0, '-', false, 0},
        {"inteiro: sinal no inicio", InteiroKey, "5", 0, 0, '-', false, '-'},
        {"numero: ponto vira virgula", NumeroKey, "1", 1, 0, '.', false, ','},
        {"numero: segunda virgula", NumeroKey, "1,5", 3, 0, ',', false, 0},
        {"numero: virgula que substitui a virgula", NumeroKey, "1,5", 1, 1, ',', false, ','},
        {"numero: letra", NumeroKey, "1", 1, 0, 'a', false, 0},
        {"texto: tudo passa", CaracKey, "-", 1, 0, 'x', false, 'x'},
        {"texto: traco no filtro", CaracKey, "-", 1, 0, 'x', true, 0},
        {"texto: traco selecionado no filtro", CaracKey, "-", 0, 1, 'x', true, 'x'},
        {"maiusculas: a", CaracMaiKey, "", 0, 0, 'a', false, 'A'},
        {"maiusculas: cedilha", CaracMaiKey, "", 0, 0, 0xE7, false, 0xC7},
        {"maiusculas: digito", CaracMaiKey, "", 0, 0, '1', false, '1'},
        {"cep: campo so com traco", CEPKey, "-", 1, 0, '1', false, 0},
        {"cgc: ponto e barra", CGCKey, "11", 2, 0, '/', false, '/'},
        {"cpf: barra", CPFKey, "11", 2, 0, '/', false, 0},
        {"cpf: coringa no filtro", CPFKey, "", 0, 0, '?', true, '?'},
    };
    for (const CasoTecla& c : casos) {
        TextBox campo;
        campo.setText(QString::fromUtf8(c.texto));
        campo.setSelStart(c.inicio);
        campo.setSelLength(c.comprimento);
        EXPECT_EQ(c.filtro(campo, c.tecla, c.filtrando), c.esperado) << c.nome;
    }
}

TEST(FiltrosDeTecla, BackspaceAlwaysPasses) {
    const Filtro filtros[] = {DataKey,     InteiroKey, NumeroKey, CaracKey,
                              CaracMaiKey, CEPKey,     CGCKey,    CPFKey};
    for (const Filtro& filtro : filtros) {
        for (bool filtrando : {false, true}) {
            TextBox campo;
            campo.setText("-");
            campo.setSelStart(1);
            EXPECT_EQ(filtro(campo, 8, filtrando), 8);
        }
    }
}

// ---- Formats applied by code, as forms do when they load a value ----

TEST(Formatos, DisplayFormatsOfTheirOwnOutputWriteNothing) {
    RegionalForcado regional(ptBR);
    DataAtualForcada data(hoje);
    struct Caso {
        const char* nome;
        std::function<void(TextBox&)> formato;
        const char* texto;
    };
    const Caso casos[] = {
        {"data", [](TextBox& t) { DataFmt(t, false); }, "1505"},
        {"numero", [](TextBox& t) { NumeroFmt(t, "###,###,##0.00", 14, false); }, "1234,5"},
        {"inteiro", [](TextBox& t) { InteiroFmt(t, "#,##0", 5, false); }, "1234"},
        {"cgc", [](TextBox& t) { CGCFmt(t, false); }, "1"},
        {"cpf", [](TextBox& t) { CPFFmt(t, false); }, "191"},
        {"cep", [](TextBox& t) { CEPFmt(t, false); }, "01310"},
        {"mascara",
         [](TextBox& t) {
             DefineMascara(t, "999-999");
             AplicaMascara(t, false);
         },
         "12"},
    };
    for (const Caso& c : casos) {
        TextBox campo;
        campo.setText(c.texto);
        c.formato(campo);
        const QString primeira = campo.text();
        QSignalSpy mudancas(&campo, &TextBox::changed);
        c.formato(campo);
        EXPECT_EQ(campo.text(), primeira) << c.nome;
        EXPECT_EQ(mudancas.count(), 0) << c.nome;
    }
}

TEST(Formatos, PostalCodeOfNineDigitsTakesTwoPasses) {
    TextBox campo;
    campo.setText("123456789");
    CEPFmt(campo, false);
    EXPECT_EQ(campo.text(), "12345678");
    CEPFmt(campo, false);
    EXPECT_EQ(campo.text(), "12345-678");
}

TEST(Formatos, DateFormatLeavesBlankAndUnchangedTexts) {
    RegionalForcado regional(ptBR);
    TextBox campo;
    QSignalSpy mudancas(&campo, &TextBox::changed);
    for (const char* texto : {"", "   "}) {
        campo.setText(texto);
        mudancas.clear();
        DataFmt(campo, false);
        EXPECT_EQ(campo.text(), texto);
        EXPECT_EQ(mudancas.count(), 0);
    }
}

TEST(Formatos, FocusFormatPutsTheCaretAtTheEnd) {
    TextBox campo;
    campo.setText("12a34");
    campo.setSelStart(1);
    DataFoco(campo, false);
    EXPECT_EQ(campo.text(), "1234");
    EXPECT_EQ(campo.selStart(), 4);
    EXPECT_EQ(campo.selLength(), 0);
}

TEST(Formatos, NumberFocusFormatTable) {
    RegionalForcado regional(ptBR);
    struct Caso {
        const char* texto;
        const char* mascara;
        const char* esperado;
    };
    const Caso casos[] = {
        {"12,345", "##0.00", "12,34"}, {"1a2", "##0.00", "1"}, {"-1,5", "##0.00", "-1,5"},
        {"1,5", "##0", "1,"},          {"1-2", "##0.00", "1"}, {"1,2,3", "##0.00", "1,2"},
    };
    for (const Caso& c : casos) {
        TextBox campo;
        campo.setText(c.texto);
        NumeroFoco(campo, c.mascara, 0, false);
        EXPECT_EQ(campo.text(), c.esperado) << c.texto;
    }
}

TEST(Formatos, ValueForms) {
    RegionalForcado regional(ptBR);
    EXPECT_EQ(DataFmt2(QVariant(QDate(2026, 1, 5))), "05/01/2026");
    EXPECT_EQ(DataFmt2(QVariant(QString("2026-01-05"))), "05/01/2026");
    EXPECT_EQ(DataFmt2(QVariant()), "");
    EXPECT_EQ(DataFmt2(QVariant(QString("abc"))), "");
    EXPECT_EQ(NumeroFmt2(QVariant(1234.5), "###,##0.00"), "1.234,50");
    EXPECT_EQ(NumeroFmt2(QVariant(), "##0"), "0");
    EXPECT_EQ(NumeroFmt2(QVariant(5), "#,##0.##"), "5,");  // nothing cut or trimmed
    EXPECT_EQ(MascaraEdicao("###,###,##0.00"), "#########.##");
    EXPECT_EQ(MascaraEdicao("##0"), "###");
}

// ---- Focus in and out, and keyboard navigation ----

TEST(Navegacao, NumberFieldIsEditedPlainAndSelectedWhenEntered) {
    RegionalForcado regional(ptBR);
    Janela j;
    j.liga(FamiliaCampo::Numero, "###,###,##0.00", 14);
    j.campo->setText("1.234,50");
    ASSERT_TRUE(j.mostra());
    j.entra();
    EXPECT_EQ(j.campo->text(), "1234,5");
    EXPECT_EQ(j.campo->selLength(), 6);
    j.digita("7");  // replaces the selected number
    EXPECT_EQ(j.campo->text(), "7");
    j.sai();
    EXPECT_EQ(j.campo->text(), "7,00");
}

TEST(Navegacao, ZeroIsNotShownWhileEditing) {
    RegionalForcado regional(ptBR);
    Janela j;
    j.liga(FamiliaCampo::Inteiro, "##0", 3);
    j.campo->setText("0");
    ASSERT_TRUE(j.mostra());
    j.entra();
    EXPECT_EQ(j.campo->text(), "");
}

TEST(Navegacao, EnterMovesToTheNextFieldAndTypesNothing) {
    Janela j;
    j.liga(FamiliaCampo::Carac);
    ASSERT_TRUE(j.mostra());
    j.entra();
    j.digita("ab");
    QTest::keyClick(j.campo->editor(), Qt::Key_Return);
    EXPECT_TRUE(j.proximo->editor()->hasFocus());
    EXPECT_EQ(j.campo->text(), "ab");
}

TEST(Navegacao, ArrowsMoveBetweenFields) {
    Janela j;
    j.liga(FamiliaCampo::Carac);
    ASSERT_TRUE(j.mostra());
    j.entra();
    QTest::keyClick(j.campo->editor(), Qt::Key_Down);
    EXPECT_TRUE(j.proximo->editor()->hasFocus());
    j.entra();
    QTest::keyClick(j.campo->editor(), Qt::Key_Up);
    EXPECT_TRUE(j.anterior->editor()->hasFocus());
}

TEST(Navegacao, MultiLineBoxWithAVerticalScrollBarKeepsArrowsAndEnter) {
    QWidget janela;
    auto* layout = new QVBoxLayout(&janela);
    auto* memo = new TextBox(&janela, true);
    auto* proximo = new TextBox(&janela);
    layout->addWidget(memo);
    layout->addWidget(proximo);
    memo->setScrollBars(TextBox::ScrollVertical);
    LigaCampo(*memo, FamiliaCampo::Carac, {}, 0, {});
    ASSERT_TRUE(uitest::showActive(janela));
    memo->setFocus();
    QTest::keyClick(memo->editor(), Qt::Key_Down);
    EXPECT_TRUE(memo->editor()->hasFocus());
    // Enter breaks the line there instead of moving on.
    QTest::keyClicks(memo->editor(), "a");
    QTest::keyClick(memo->editor(), Qt::Key_Return);
    QTest::keyClicks(memo->editor(), "b");
    EXPECT_TRUE(memo->editor()->hasFocus());
    EXPECT_EQ(memo->text().toStdString(), "a\r\nb");
}

TEST(Navegacao, ControlKeysStillEdit) {
    Janela j;
    j.liga(FamiliaCampo::Data);
    ASSERT_TRUE(j.mostra());
    j.entra();
    j.digita("1505");
    QTest::keyClick(j.campo->editor(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(j.campo->selLength(), 4);
}

TEST(Navegacao, TypingIntoADashFieldIsRefusedUntilTheDashIsDeleted) {
    Janela j;
    j.liga(FamiliaCampo::CGC);
    ASSERT_TRUE(j.mostra());
    j.entra();
    j.digita("-5");
    EXPECT_EQ(j.campo->text(), "-");
    QTest::keyClick(j.campo->editor(), Qt::Key_Backspace);
    j.digita("5");
    EXPECT_EQ(j.campo->text(), "5");
}

TEST(Navegacao, EnterInAListMovesToTheNextField) {
    QWidget janela;
    auto* layout = new QVBoxLayout(&janela);
    auto* lista = new platform::ui::ComboBox(&janela);
    auto* proximo = new TextBox(&janela);
    layout->addWidget(lista);
    layout->addWidget(proximo);
    LigaNavegacao(*lista);
    ASSERT_TRUE(uitest::showActive(janela));
    lista->setFocus();
    QTest::keyClick(lista, Qt::Key_Return);
    EXPECT_TRUE(proximo->editor()->hasFocus());
}
