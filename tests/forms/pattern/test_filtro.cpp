// The filter structure: each field kind and value gives the query's condition and the report's
// selection formula.
#include <gtest/gtest.h>

#include "core/modRegional.h"
#include "forms/pattern/Filtro.h"

using forms::LadoFiltro;
using forms::MontadorFiltro;
using forms::TipoFiltro;

namespace {

struct Caso {
    TipoFiltro tipo;
    LadoFiltro lado;
    const char* valor;
    const char* sql;
    const char* formula;
};

}  // namespace

TEST(MontadorFiltro, ConditionsPerKindAndValue) {
    const Caso casos[] = {
        {TipoFiltro::Inteiro, LadoFiltro::Inicial, "10", "Col >= 10 ", "{T.Col} >= 10 "},
        {TipoFiltro::Inteiro, LadoFiltro::Final, "20", "Col <= 20 ", "{T.Col} <= 20 "},
        {TipoFiltro::Inteiro, LadoFiltro::Unico, "-3", "Col = -3 ", "{T.Col} = -3 "},
        {TipoFiltro::Inteiro, LadoFiltro::Inicial, "-", "(Col Is Null Or Col >= 0) ",
         "(IsNull({T.Col}) Or {T.Col} >= 0) "},
        {TipoFiltro::Inteiro, LadoFiltro::Final, "-", "(Col Is Null Or Col <= 0) ",
         "(IsNull({T.Col}) Or {T.Col} <= 0) "},
        {TipoFiltro::Inteiro, LadoFiltro::Unico, "-", "(Col Is Null Or Col >= 0) ",
         "(IsNull({T.Col}) Or {T.Col} >= 0) "},
        {TipoFiltro::Numero, LadoFiltro::Inicial, "12,5", "Col >= 12.5 ", "{T.Col} >= 12.5 "},
        {TipoFiltro::Texto, LadoFiltro::Unico, "BR*", "Col Like 'BR%' ", "{T.Col} Like \"BR*\" "},
        {TipoFiltro::Texto, LadoFiltro::Unico, " a?c ", "Col Like 'a_c' ", "{T.Col} Like \"a?c\" "},
        {TipoFiltro::Texto, LadoFiltro::Unico, "D'Ávila", "Col Like 'D''Ávila' ",
         "{T.Col} Like \"D'Ávila\" "},
        {TipoFiltro::Texto, LadoFiltro::Unico, "diz \"x\"", "Col Like 'diz \"x\"' ",
         "{T.Col} Like \"diz \"\"x\"\"\" "},
        {TipoFiltro::Texto, LadoFiltro::Unico, "-", "Col Is Null ", " IsNull({T.Col}) "},
        {TipoFiltro::Texto, LadoFiltro::Unico, " - ", "Col Like '-' ", "{T.Col} Like \"-\" "},
        {TipoFiltro::Data, LadoFiltro::Inicial, "05/03/2026", "Col >= {d '2026-03-05'} ",
         "{T.Col} >= Date(2026,03,05) "},
        {TipoFiltro::Data, LadoFiltro::Final, "-", "Col Is Null ", "IsNull({T.Col}) "},
    };
    core::RegionalForcado regional(QLocale(QLocale::Portuguese, QLocale::Brazil));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.valor);
        MontadorFiltro m(QStringLiteral("T"));
        EXPECT_TRUE(m.Adiciona(QStringLiteral("Col"), c.tipo, c.lado, QString::fromUtf8(c.valor)));
        EXPECT_TRUE(m.Ativo());
        EXPECT_EQ(m.Condicao().toStdString(), c.sql);
        EXPECT_EQ(m.Formula().toStdString(), c.formula);
    }
}

TEST(MontadorFiltro, JoinsWithAndAndRefusesWhatIsNoValue) {
    MontadorFiltro m(QStringLiteral("CADBanco"));
    EXPECT_TRUE(m.Adiciona("Nome", TipoFiltro::Texto, LadoFiltro::Unico, "   "));  // blanks only
    EXPECT_FALSE(m.Ativo());
    EXPECT_FALSE(m.Adiciona("IdBanco", TipoFiltro::Inteiro, LadoFiltro::Inicial, "1 or 1=1"));
    EXPECT_FALSE(m.Adiciona("Dia", TipoFiltro::Data, LadoFiltro::Inicial, "31/02/2026"));
    EXPECT_FALSE(m.Ativo());
    m.Adiciona("IdBanco", TipoFiltro::Inteiro, LadoFiltro::Inicial, "10");
    m.Adiciona("IdBanco", TipoFiltro::Inteiro, LadoFiltro::Final, "20");
    EXPECT_EQ(m.Condicao(), "IdBanco >= 10 And IdBanco <= 20 ");
    EXPECT_EQ(m.Formula(), "{CADBanco.IdBanco} >= 10 And {CADBanco.IdBanco} <= 20 ");
    EXPECT_EQ(MontadorFiltro::TextoFiltro("{T.Nome} Like \"BR*\" "), "\"{T.Nome} Like BR* \"");
    EXPECT_EQ(MontadorFiltro::TextoFiltro(""), "\"\"");
}
