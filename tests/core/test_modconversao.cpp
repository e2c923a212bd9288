#include <gtest/gtest.h>

#include <QDateTime>
#include <QVariant>

#include "core/Globals.h"
#include "core/modConversao.h"
#include "core/modRegional.h"
#include "platform/db/SqlLiterals.h"

using namespace core;

namespace {

const QLocale ptBR(QLocale::Portuguese, QLocale::Brazil);
const QLocale enUS(QLocale::English, QLocale::UnitedStates);

QVariant texto(const char* t) { return QVariant(QString::fromUtf8(t)); }

struct CasoDbl {
    QLocale locale;
    QVariant valor;
    double esperado;
};

}  // namespace

TEST(ParaDbl, TableOfValues) {
    const CasoDbl casos[] = {
        {ptBR, QVariant(), 0},
        {ptBR, texto("1.234,56"), 1234.56},
        {ptBR, texto("12abc"), 12},
        {ptBR, texto("abc"), 0},
        {ptBR, texto(""), 0},
        {ptBR, texto("-"), 0},
        {ptBR, texto(" 1 2,5x"), 12},  // leading number, blanks ignored, "." the only point
        {ptBR, texto("3.5abc"), 3.5},
        {ptBR, texto("1.5"), 15},
        {ptBR, QVariant(7), 7},
        {ptBR, QVariant(qlonglong(-9)), -9},
        {ptBR, QVariant(2.5), 2.5},
        {ptBR, QVariant(true), -1},
        {ptBR, QVariant(QDate(1900, 1, 1)), 2},
        {ptBR, QVariant(QDateTime(QDate(1899, 12, 30), QTime(18, 0))), 0.75},
        {enUS, texto("1.5"), 1.5},
        {enUS, texto("1,234.5"), 1234.5},
        {enUS, texto("1.234,56"), 1.234},
    };
    for (const CasoDbl& c : casos) {
        RegionalForcado forcado(c.locale);
        EXPECT_DOUBLE_EQ(ParaDbl(c.valor), c.esperado)
            << c.locale.name().toStdString() << " " << c.valor.toString().toStdString();
    }
}

TEST(ParaStr, TableOfValues) {
    struct Caso {
        QLocale locale;
        QVariant valor;
        QString esperado;
    };
    const Caso casos[] = {
        {ptBR, QVariant(), ""},
        {ptBR, texto("  abc  "), "abc"},
        {ptBR, texto("linha\r\n"), "linha\r\n"},  // only blanks are trimmed
        {ptBR, QVariant(1234.5), "1234,5"},
        {enUS, QVariant(1234.5), "1234.5"},
        {ptBR, QVariant(42), "42"},
        {ptBR, QVariant(true), "True"},
        {ptBR, QVariant(QDate(2026, 1, 31)), "31/01/2026"},
        {enUS, QVariant(QDate(2026, 1, 31)), "1/31/26"},
        {ptBR, QVariant(QDateTime(QDate(2026, 1, 31), QTime(10, 20, 30))), "31/01/2026 10:20:30"},
        {ptBR, QVariant(QDateTime(QDate(2026, 1, 31), QTime(0, 0))), "31/01/2026"},
    };
    for (const Caso& c : casos) {
        RegionalForcado forcado(c.locale);
        EXPECT_EQ(ParaStr(c.valor), c.esperado) << c.valor.toString().toStdString();
    }
}

TEST(ParaData, DatesAndNonDates) {
    RegionalForcado forcado(ptBR);
    EXPECT_EQ(ParaData(texto("31/01/2026")), QVariant(QDate(2026, 1, 31)));
    EXPECT_EQ(ParaData(texto("2026-01-31")), QVariant(QDate(2026, 1, 31)));
    EXPECT_EQ(ParaData(QVariant(QDate(2026, 1, 31))), QVariant(QDate(2026, 1, 31)));
    const QDateTime momento(QDate(2026, 1, 31), QTime(8, 15));
    EXPECT_EQ(ParaData(QVariant(momento)), QVariant(momento));
    for (const QVariant& nao :
         {texto("abc"), texto(""), texto("31/02/2026"), QVariant(), QVariant(5), QVariant(2.5)}) {
        const QVariant r = ParaData(nao);
        EXPECT_FALSE(r.isValid()) << nao.toString().toStdString() << " gave "
                                  << r.toString().toStdString();
    }
}

TEST(ParaSQLFmtData, EscapeOrEmptyLiteral) {
    struct Caso {
        QLocale locale;
        QVariant valor;
        QString esperado;
    };
    const Caso casos[] = {
        {ptBR, QVariant(QDate(2026, 1, 31)), "{d '2026-01-31'}"},
        {ptBR, texto("31/01/2026"), "{d '2026-01-31'}"},
        {enUS, texto("1/31/2026"), "{d '2026-01-31'}"},
        {ptBR, QVariant(QDateTime(QDate(2026, 1, 31), QTime(23, 59))), "{d '2026-01-31'}"},
        {ptBR, texto(""), "''"},
        {ptBR, QVariant(), "''"},
        {ptBR, texto("31/01/2026'); DROP TABLE x; --"), "''"},
    };
    for (const Caso& c : casos) {
        RegionalForcado forcado(c.locale);
        EXPECT_EQ(ParaSQLFmtData(c.valor), c.esperado) << c.valor.toString().toStdString();
    }
}

TEST(ParaRPTFmtData, FormulaDateOrEmpty) {
    RegionalForcado forcado(ptBR);
    EXPECT_EQ(ParaRPTFmtData(QVariant(QDate(2026, 1, 31))), "Date(2026,01,31)");
    EXPECT_EQ(ParaRPTFmtData(texto("5/3/2026")), "Date(2026,03,05)");
    EXPECT_EQ(ParaRPTFmtData(QVariant()), "");
    EXPECT_EQ(ParaRPTFmtData(texto("abc")), "");
}

TEST(VirgParaPonto, OnlyTheFirstComma) {
    EXPECT_EQ(VirgParaPonto("1234,5"), "1234.5");
    EXPECT_EQ(VirgParaPonto("1,2,3"), "1.2,3");
    EXPECT_EQ(VirgParaPonto("1234.5"), "1234.5");
    EXPECT_EQ(VirgParaPonto(""), "");
}

TEST(TrocaCoringas, OperatorWildcardsBecomeLikeWildcards) {
    EXPECT_EQ(TrocaCoringas("A*B?"), "A%B_");
    EXPECT_EQ(TrocaCoringas("sem coringas"), "sem coringas");
    EXPECT_EQ(TrocaCoringas("**"), "%%");
    const QString antes1 = OperLike1, antes2 = OperLike2;
    OperLike1 = "[any]";
    OperLike2 = "[one]";
    EXPECT_EQ(TrocaCoringas("a*b?"), "a[any]b[one]");
    OperLike1 = antes1;
    OperLike2 = antes2;
    // The pattern keeps what was typed; quoting it is the caller's step.
    EXPECT_EQ(platform::db::sqlText(TrocaCoringas("D'Ávila*")), "'D''Ávila%'");
}

TEST(FormataNumero, Pictures) {
    struct Caso {
        double valor;
        const char* figura;
        QString pt, en;
    };
    const Caso casos[] = {
        {1234.5, "###,###,###,##0.00", "1.234,50", "1,234.50"},
        {-1234567.891, "###,###,###,##0.00", "-1.234.567,89", "-1,234,567.89"},
        {0, "###,###,###,##0.00", "0,00", "0.00"},
        {1230, "00:00", "12:30", "12:30"},
        {5, "00:00", "00:05", "00:05"},
        {0.5, "#.00", ",50", ".50"},
        {0, "###", "", ""},
        {0, "##0", "0", "0"},
        {1234, "##0", "1234", "1234"},
        {5, "######0", "5", "5"},
        {5, "#,##0.##", "5,", "5."},
        {5.2, "#,##0.##", "5,2", "5.2"},
        {1234.25, "#,##0.##", "1.234,25", "1,234.25"},
        {12, "#.000", "12,000", "12.000"},
        {5, "#.", "5,", "5."},
        {3.14159, "00.00", "03,14", "03.14"},
        {1.005, "0.00", "1,01", "1.01"},  // halves away from zero, as written
        {2.675, "0.00", "2,68", "2.68"},
        {-2.5, "0", "-3", "-3"},
        {999.995, "##0.00", "1000,00", "1000.00"},
        {-0.001, "0.00", "0,00", "0.00"},  // no sign on a zero
        {-5, "###", "-5", "-5"},
        {1234.5, "", "1234,5", "1234.5"},
    };
    for (const Caso& c : casos) {
        {
            RegionalForcado forcado(ptBR);
            EXPECT_EQ(FormataNumero(c.valor, c.figura), c.pt) << c.valor << " " << c.figura;
        }
        {
            RegionalForcado forcado(enUS);
            EXPECT_EQ(FormataNumero(c.valor, c.figura), c.en) << c.valor << " " << c.figura;
        }
    }
}

TEST(FormataData, Pictures) {
    RegionalForcado forcado(ptBR);
    const QDateTime momento(QDate(2026, 1, 5), QTime(9, 7, 3));
    EXPECT_EQ(FormataData(momento, "yyyy-mm-dd"), "2026-01-05");
    EXPECT_EQ(FormataData(momento, "yyyy,mm,dd"), "2026,01,05");
    EXPECT_EQ(FormataData(momento, "YYYYMMDD"), "20260105");
    EXPECT_EQ(FormataData(momento, "dd/mm/yy hh:nn:ss"), "05/01/26 09:07:03");
    EXPECT_EQ(FormataData(momento, "d/m/yyyy"), "5/1/2026");
    EXPECT_EQ(FormataData(momento, "Short Date"), "05/01/2026");
    EXPECT_EQ(FormataData(QDate(2026, 1, 5), "dd.mm.yyyy"), "05.01.2026");
    EXPECT_EQ(FormataData(QDate(), "yyyy"), "");
    RegionalForcado en(enUS);
    EXPECT_EQ(FormataData(momento, "Short Date"), "1/5/26");
}

TEST(FormatNro, FieldNumberForm) {
    struct Caso {
        QLocale locale;
        QVariant numero;
        const char* figura;
        int tamanho;
        bool filtrando;
        QString esperado;
    };
    const Caso casos[] = {
        {ptBR, texto("1234,5"), "###,###,###,##0.00", 20, false, "1.234,50"},
        {enUS, texto("1234.5"), "###,###,###,##0.00", 20, false, "1,234.50"},
        {ptBR, texto("5"), "#,##0.##", 8, false, "5"},  // no bare separator at the end
        {ptBR, texto("-"), "##0", 3, true, "-0"},
        {ptBR, texto("-"), "##0", 3, false, "0"},
        {ptBR, QVariant(-5), "##0", 3, true, "-5"},
        {ptBR, texto("-5"), "##0", 3, true, "-5"},
        {ptBR, QVariant(), "##0", 3, false, "0"},
        // A number wider than the field is shown whole: cutting it would show (and store)
        // another number.
        {ptBR, QVariant(1234), "##0", 3, false, "1234"},
        {ptBR, texto("-123"), "##0", 3, false, "-123"},
    };
    for (const Caso& c : casos) {
        RegionalForcado forcado(c.locale);
        EXPECT_EQ(FormatNro(c.numero, c.figura, c.tamanho, c.filtrando), c.esperado)
            << c.numero.toString().toStdString() << " " << c.figura;
    }
}

TEST(MenorABSeMaior, Table) {
    struct Caso {
        qint16 a, b, menor, maior;
    };
    const Caso casos[] = {
        {32000, -3, -3, 32000}, {3, -3, 3, 3}, {-3, 3, -3, 3},
        {0, 5, 0, 5},           {2, 5, 2, 5},  {5, 2, 2, 5},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(MenorABS(c.a, c.b), c.menor) << c.a << "," << c.b;
        EXPECT_EQ(Maior(c.a, c.b), c.maior) << c.a << "," << c.b;
    }
}
