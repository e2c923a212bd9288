// The routines only the base library has: the letter and digit field kinds, ages, and the error
// text of the library's own connection.
#include <gtest/gtest.h>

#include <QLocale>

#include "base/Funcoes.h"
#include "base/modFuncoes.h"
#include "core/modCampos.h"
#include "core/modRegional.h"
#include "platform/db/Connection.h"
#include "platform/db/Types.h"
#include "platform/ui/TextBox.h"

namespace {

namespace ui = platform::ui;
using nelmara::Funcoes;

using Filtro = int (*)(ui::TextBox&, int, bool);

struct CasoTecla {
    const char* filtro;
    Filtro rotina;
    QString texto;
    int selStart;
    int selLength;
    char16_t tecla;
    bool filtrando;
    int esperado;
};

TEST(Funcoes, LetterAndDigitKeyFilters) {
    const Filtro letra = Funcoes::LetraKey;
    const Filtro letraAlg = Funcoes::LetraAlgKey;
    const Filtro letraMai = Funcoes::LetraMaiKey;
    const Filtro letraMaiAlg = Funcoes::LetraMaiAlgKey;
    const Filtro algarismo = Funcoes::AlgarismoKey;
    const CasoTecla casos[] = {
        // Only the 26 letters of the alphabet are letters.
        {"Letra", letra, "", 0, 0, u'a', false, 'a'},
        {"Letra", letra, "", 0, 0, u'Z', false, 'Z'},
        {"Letra", letra, "", 0, 0, u'ç', false, 0},
        {"Letra", letra, "", 0, 0, u'é', false, 0},
        {"Letra", letra, "", 0, 0, u'ı', false, 0},
        {"Letra", letra, "", 0, 0, u' ', false, 0},
        {"Letra", letra, "", 0, 0, u'1', false, 0},
        {"Letra", letra, "", 0, 0, u'.', false, 0},
        {"LetraMai", letraMai, "ab", 2, 0, u'a', false, 'A'},
        {"LetraMaiAlg", letraMaiAlg, "", 0, 0, u'q', false, 'Q'},
        {"LetraMaiAlg", letraMaiAlg, "", 0, 0, u'4', false, '4'},
        {"LetraAlg", letraAlg, "", 0, 0, u'7', false, '7'},
        {"LetraAlg", letraAlg, "", 0, 0, u'b', false, 'b'},
        {"Algarismo", algarismo, "", 0, 0, u'5', false, '5'},
        {"Algarismo", algarismo, "", 0, 0, u'a', false, 0},
        {"Algarismo", algarismo, "", 0, 0, u'-', false, 0},
        {"Algarismo", algarismo, "", 0, 0, u',', false, 0},
        // Wildcards only while filtering, anywhere in the field.
        {"Letra", letra, "ab", 1, 0, u'*', false, 0},
        {"Letra", letra, "ab", 1, 0, u'?', false, 0},
        {"Letra", letra, "ab", 1, 0, u'*', true, '*'},
        {"Algarismo", algarismo, "12", 2, 0, u'?', true, '?'},
        // "-" only into an empty field, or over the whole text.
        {"Letra", letra, "", 0, 0, u'-', false, 0},
        {"Letra", letra, "", 0, 0, u'-', true, '-'},
        {"Letra", letra, "ab", 2, 0, u'-', true, 0},
        {"Letra", letra, "ab", 0, 2, u'-', true, '-'},
        {"LetraMai", letraMai, "ab", 0, 1, u'-', true, 0},
        // A field holding the lone "-" takes only backspace, unless the "-" is selected.
        {"Letra", letra, "-", 1, 0, u'a', true, 0},
        {"Letra", letra, "-", 1, 0, 8, true, 8},
        {"Algarismo", algarismo, "-", 0, 1, u'3', true, '3'},
        {"LetraMai", letraMai, "-", 0, 1, u'x', true, 'X'},
        {"Letra", letra, "", 0, 0, 8, false, 8},
    };
    for (const CasoTecla& c : casos) {
        ui::TextBox caixa;
        caixa.setText(c.texto);
        caixa.setSelStart(c.selStart);
        caixa.setSelLength(c.selLength);
        EXPECT_EQ(c.rotina(caixa, c.tecla, c.filtrando), c.esperado)
            << c.filtro << " '" << QString(QChar(c.tecla)).toStdString() << "' into \""
            << c.texto.toStdString() << "\" at " << c.selStart << "+" << c.selLength
            << (c.filtrando ? " filtering" : "");
        EXPECT_EQ(caixa.text(), c.texto) << "a key filter leaves the text alone";
    }
}

using Formato = void (*)(ui::TextBox&, bool);

TEST(Funcoes, LetterAndDigitFormats) {
    struct Caso {
        const char* nome;
        Formato rotina;
        QString texto;
        bool filtrando;
        QString esperado;
    };
    const Caso casos[] = {
        {"LetraFoco", Funcoes::LetraFoco, "Ab1-c?", false, "Abc"},
        {"LetraFoco", Funcoes::LetraFoco, "Ab1-c?", true, "Abc?"},
        {"LetraFmt", Funcoes::LetraFmt, "Ab1-c?", false, "Ab1c"},
        {"LetraFmt", Funcoes::LetraFmt, "Ab1-c*", true, "Ab1c*"},
        {"LetraAlgFoco", Funcoes::LetraAlgFoco, "a ç1.B", false, "a1B"},
        {"LetraMaiFoco", Funcoes::LetraMaiFoco, "ab-1c", false, "ABC"},
        {"LetraMaiFmt", Funcoes::LetraMaiFmt, "xÿz", false, "XZ"},
        {"LetraMaiAlgFoco", Funcoes::LetraMaiAlgFoco, "ab-12", false, "AB12"},
        {"LetraMaiAlgFmt", Funcoes::LetraMaiAlgFmt, "ab-12", false, "AB12"},
        {"AlgarismoFoco", Funcoes::AlgarismoFoco, "12a3", false, "123"},
        {"AlgarismoFmt", Funcoes::AlgarismoFmt, "1?2*", true, "1?2*"},
        {"AlgarismoFmt", Funcoes::AlgarismoFmt, "1?2*", false, "12"},
        // While filtering, a text that begins with "-" stands for no value.
        {"LetraFoco", Funcoes::LetraFoco, "-abc", true, "-"},
        {"LetraMaiAlgFmt", Funcoes::LetraMaiAlgFmt, "-abc", true, "-"},
        {"AlgarismoFoco", Funcoes::AlgarismoFoco, "-12", true, "-"},
        {"AlgarismoFoco", Funcoes::AlgarismoFoco, "-12", false, "12"},
        {"LetraFoco", Funcoes::LetraFoco, "", false, ""},
    };
    for (const Caso& c : casos) {
        ui::TextBox caixa;
        caixa.setText(c.texto);
        c.rotina(caixa, c.filtrando);
        EXPECT_EQ(caixa.text(), c.esperado) << c.nome << " of \"" << c.texto.toStdString() << "\""
                                            << (c.filtrando ? " filtering" : "");
    }
}

TEST(Funcoes, FocusFormatPutsTheCaretAtTheEndOnlyWhenItWrites) {
    ui::TextBox caixa;
    caixa.setText("a1b2");
    caixa.setSelStart(1);
    Funcoes::LetraFoco(caixa, false);
    EXPECT_EQ(caixa.text(), "ab");
    EXPECT_EQ(caixa.selStart(), 2);

    caixa.setSelStart(1);
    Funcoes::LetraFoco(caixa, false);  // nothing to change: nothing written
    EXPECT_EQ(caixa.selStart(), 1);

    caixa.setText("a1b2");
    caixa.setSelStart(1);
    Funcoes::LetraMaiFmt(caixa, false);  // a display format leaves the caret to the box
    EXPECT_EQ(caixa.text(), "AB");
    EXPECT_NE(caixa.selStart(), 2);
}

TEST(Funcoes, VerIdadeCountsFromTheBirthdayItself) {
    core::RegionalForcado brasil(QLocale(QLocale::Portuguese, QLocale::Brazil));
    struct Caso {
        QDate hoje;
        QString nascimento;
        qint32 idade;
    };
    const QDate hoje(2024, 6, 15);
    const Caso casos[] = {
        {hoje, "15/06/1990", 34},  // the birthday
        {hoje, "16/06/1990", 33},  // the day before it
        {hoje, "14/06/1990", 34},
        {hoje, "31/12/1990", 33},  // later in the year than today
        {hoje, "01/01/2024", 0},
        {hoje, "15/06/2024", 0},
        {hoje, "16/06/2024", -1},  // after today: not refused
        {hoje, "15/06/2030", -6},
        {hoje, "", -1},
        {hoje, "abc", -1},
        {hoje, "31/02/1990", -1},
        // Born on 29 February: in a common year the birthday falls on 1 March.
        {QDate(2023, 2, 28), "29/02/2000", 22},
        {QDate(2023, 3, 1), "29/02/2000", 23},
        {QDate(2024, 2, 28), "29/02/2000", 23},
        {QDate(2024, 2, 29), "29/02/2000", 24},
    };
    for (const Caso& c : casos) {
        core::DataAtualForcada hojeForcado(c.hoje);
        EXPECT_EQ(Funcoes::VerIdade(c.nascimento), c.idade)
            << c.nascimento.toStdString() << " on " << c.hoje.toString().toStdString();
    }
}

TEST(Funcoes, PegaErroReadsTheLibrarysConnection) {
    platform::db::Connection conexao;
    conexao.addError({platform::db::kErrGeneral, "[Microsoft][ODBC SQL Server Driver]Falhou", 0});
    conexao.addError({platform::db::kErrGeneral, "[SQL Server]De novo", 0});

    // Without a registered connection only the run-time error given is told.
    EXPECT_EQ(nelmara::PegaErro(91, "Variável de objeto não definida"),
              "(91) Variável de objeto não definida\r\n\r\n");

    nelmara::DefineConexaoErros(&conexao);
    EXPECT_EQ(Funcoes::PegaErro(), "Falhou\r\n\r\nDe novo");
    EXPECT_TRUE(conexao.errors().isEmpty());
    EXPECT_EQ(Funcoes::PegaErro(), "(0) \r\n\r\n");
    nelmara::DefineConexaoErros(nullptr);
}

}  // namespace
