#include <gtest/gtest.h>

#include "platform/report/SelectionFormula.h"

using platform::report::FieldStyle;
using platform::report::joinSelections;
using platform::report::translateSelection;

namespace {

struct Case {
    const char* formula;
    const char* condition;
};

TEST(SelectionFormula, TranslatesTheEngineSyntax) {
    const Case cases[] = {
        {"", ""},
        {"{CADBanco.Codigo} = 1", "CADBanco.Codigo = 1"},
        {"{CADBanco.Codigo} >= 10 and {CADBanco.Codigo} < 20.5",
         "CADBanco.Codigo >= 10 AND CADBanco.Codigo < 20.5"},
        {"{A.x} <> -3 or not ({A.y} <= 2)", "A.x <> -3 OR NOT ((A.y <= 2))"},
        {"{CADBanco.Nome} = \"Banco d'Oeste\"", "CADBanco.Nome = 'Banco d''Oeste'"},
        {"{CADBanco.Nome} = 'diz ''oi'''", "CADBanco.Nome = 'diz ''oi'''"},
        {"{CADBanco.Nome} = \"a \"\"b\"\"\"", "CADBanco.Nome = 'a \"b\"'"},
        {"{M.Data} >= Date(2024,1,31)", "M.Data >= {d '2024-01-31'}"},
        {"{M.Hora} < DateTime(2024, 2, 1, 13, 5, 0)", "M.Hora < {ts '2024-02-01 13:05:00'}"},
        {"{CADBanco.Nome} like \"BAN*CO?\"", "CADBanco.Nome LIKE 'BAN%CO_' ESCAPE '\\'"},
        {"{T.Nome} LIKE '50%_off*'", "T.Nome LIKE '50\\%\\_off%' ESCAPE '\\'"},
        {"IsNull({T.Baixa})", "T.Baixa IS NULL"},
        {"NOT IsNull({T.Baixa}) AND {T.Ativo}", "NOT (T.Baixa IS NULL) AND T.Ativo <> 0"},
        {"{T.Cod} in [1, 2, 3]", "T.Cod IN (1, 2, 3)"},
        {"{T.Uf} in [\"SP\",'RJ']", "T.Uf IN ('SP', 'RJ')"},
        {"{T.Ativo} = true", "T.Ativo = 1"},
        {"(({A.b} = 1))", "((A.b = 1))"},
        {"{Cliente.Ação} = 'ÇÃO'", "Cliente.Ação = 'ÇÃO'"},
    };
    for (const Case& c : cases) {
        const auto r = translateSelection(QString::fromUtf8(c.formula));
        EXPECT_TRUE(r.ok) << c.formula << ": " << r.error.toStdString();
        EXPECT_EQ(r.condition.toStdString(), c.condition) << c.formula;
    }
}

TEST(SelectionFormula, ColumnOnlyStyleDropsTheTable) {
    const auto r =
        translateSelection("{V.Nome} like 'A*' and {Codigo} = 2", FieldStyle::ColumnOnly);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(r.condition, "Nome LIKE 'A%' ESCAPE '\\' AND Codigo = 2");
}

TEST(SelectionFormula, RefusesWhatItCannotTranslate) {
    const char* refused[] = {
        "{T.a} = 1 and",             // incomplete
        "{T.a} = 1 garbage",         // trailing word
        "{T.a} + 1 = 2",             // arithmetic
        "{@Formula} = 1",            // formula field
        "{?Param} = 1",              // parameter field
        "{T.a; DROP TABLE x} = 1",   // not a field name
        "{T.a} = 'open",             // unterminated text
        "{T.a = 1",                  // unterminated field
        "{T.a} = Date(2024,2,30)",   // impossible date
        "{T.a} in 1 to 5",           // ranges
        "Year({T.d}) = 2024",        // unknown function
        "{T.a} like {T.b}",          // like needs a pattern
        "{T.a} = 1; DELETE FROM T",  // statement separator
        "{T.a} startswith 'x'",      // unknown operator
        "({T.a} = 1",                // unbalanced
    };
    for (const char* f : refused) {
        const auto r = translateSelection(f);
        EXPECT_FALSE(r.ok) << f << " gave " << r.condition.toStdString();
        EXPECT_TRUE(r.condition.isEmpty()) << f;
        EXPECT_TRUE(r.error.contains(QString::fromUtf8(f))) << r.error.toStdString();
    }
}

// Brackets and "not" are read by recursion: a depth no form builds is refused with its reason
// instead of running the stack out.
TEST(SelectionFormula, DeepNestingIsRefusedNotOverflowed) {
    const QString field = QStringLiteral("{T.a} = 1");
    const auto shallow = translateSelection(QString("(").repeated(100) + "not " + field +
                                            QString(")").repeated(100));
    EXPECT_TRUE(shallow.ok) << shallow.error.toStdString();
    const QString deep[] = {
        QString("(").repeated(20000) + field + QString(")").repeated(20000),
        QString("not ").repeated(1000000) + field,
        QString("not (").repeated(20000) + field + QString(")").repeated(20000),
    };
    for (const QString& f : deep) {
        const auto r = translateSelection(f);
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.error.contains(QStringLiteral("aninhada demais")))
            << r.error.left(200).toStdString();
    }
}

TEST(SelectionFormula, JoinNeverLeavesADanglingAnd) {
    EXPECT_EQ(joinSelections("{T.a} = 1", ""), "{T.a} = 1");
    EXPECT_EQ(joinSelections("  ", "{T.b} = 2"), "{T.b} = 2");
    EXPECT_EQ(joinSelections("", " "), "");
    EXPECT_EQ(joinSelections("{T.a} = 1 or {T.a} = 3", "{T.b} = 2"),
              "({T.a} = 1 or {T.a} = 3) and ({T.b} = 2)");
    // The joined formula keeps the or inside its own group.
    const auto r = translateSelection(joinSelections("{T.a} = 1 or {T.a} = 3", "{T.b} = 2"));
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.condition, "(T.a = 1 OR T.a = 3) AND (T.b = 2)");
}

}  // namespace
