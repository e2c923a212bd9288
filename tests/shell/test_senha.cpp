#include <gtest/gtest.h>

#include <QSet>

#include "core/Globals.h"
#include "platform/db/Resultset.h"
#include "shell/modSenha.h"
#include "support/CoreFixture.h"

using namespace shell;

namespace {

TEST(Encriptacao, OnlySixDigitsOrLettersCanBeScrambled) {
    for (const char* ruim : {"", "ABCDE", "ABCDEFG", "ABC DE", "ABCDÉ1", "ABC-12", "ABCDE "})
        EXPECT_EQ(Encriptacao(QString::fromUtf8(ruim)), "") << ruim;
    EXPECT_EQ(Encriptacao("abc123"), Encriptacao("ABC123"));
    const QString s = Encriptacao("ZZ09AB");
    ASSERT_EQ(s.size(), 6);
    for (QChar c : s) EXPECT_TRUE(c.isDigit() || (c >= 'A' && c <= 'Z'));
}

TEST(Encriptacao, DifferentPasswordsGiveDifferentScrambles) {
    // Each position alone, through every character: a one-to-one substitution and reordering.
    const QString chars = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    QSet<QString> vistos;
    for (int pos = 0; pos < 6; ++pos)
        for (QChar c : chars) {
            QString senha = "AAAAAA";
            senha[pos] = c;
            vistos.insert(Encriptacao(senha));
        }
    EXPECT_EQ(vistos.size(), 6 * 35 + 1);  // "AAAAAA" itself is made six times
}

TEST(RegraNovaSenha, SixDigitsOrLettersOnly) {
    const std::pair<const char*, bool> casos[] = {
        {"ABC123", true},  {"abc123", true},  {"ABC12", false},  {"ABC1234", false},
        {"ABC 12", false}, {"ABCÇ12", false}, {"-ABC12", false}, {"", false},
    };
    for (const auto& [senha, aceita] : casos)
        EXPECT_EQ(RegraNovaSenha(QString::fromUtf8(senha)).isEmpty(), aceita) << senha;
    EXPECT_EQ(RegraNovaSenha("ABC12"), "A Senha deve ter obrigatóriamente 6 posições.");
}

TEST(ConfereSenha, HashIsSaltedAndVerified) {
    const QString h1 = GeraHashSenha("ABC123");
    const QString h2 = GeraHashSenha("ABC123");
    ASSERT_TRUE(EhHashSenha(h1));
    EXPECT_NE(h1, h2);
    EXPECT_FALSE(h1.contains("ABC123"));
    EXPECT_EQ(ConfereSenha("ABC123", h1), ConferenciaSenha::Certa);
    EXPECT_EQ(ConfereSenha("abc123", h1), ConferenciaSenha::Certa);
    EXPECT_EQ(ConfereSenha("ABC124", h1), ConferenciaSenha::Errada);
    EXPECT_EQ(ConfereSenha("ABC12", h1), ConferenciaSenha::Errada);
}

TEST(ConfereSenha, OldScrambleIsRecognisedAndEmptyStoredValuesMatchNothing) {
    EXPECT_EQ(ConfereSenha("ABC123", Encriptacao("ABC123")), ConferenciaSenha::CertaAntiga);
    EXPECT_EQ(ConfereSenha("ABC123", Encriptacao("ABC123").toLower()),
              ConferenciaSenha::CertaAntiga);
    EXPECT_EQ(ConfereSenha("ABC124", Encriptacao("ABC123")), ConferenciaSenha::Errada);
    // The scramble of an unscramblable text is empty: never a match.
    EXPECT_EQ(ConfereSenha("ABC 12", QString()), ConferenciaSenha::Errada);
    for (const QVariant& guardada : {QVariant(), QVariant(QString()), QVariant(QString("  "))})
        EXPECT_EQ(ConfereSenha("ABC123", guardada), ConferenciaSenha::Errada);
}

class GravaSenhaTest : public testsupport::CoreTest {};

TEST_F(GravaSenhaTest, StoresAHashByCode) {
    exec(
        "INSERT INTO Usuario (CodUsuario, Usuario, NomeCompleto, Senha) VALUES (7, 'O''BRIEN', "
        "'x', NULL)");
    EXPECT_EQ(GravaSenhaUsuario(7, "xyz789"), 1);
    auto rs = con.openResultset("SELECT Senha FROM Usuario WHERE CodUsuario = 7");
    ASSERT_TRUE(rs && !rs->isEof());
    EXPECT_EQ(ConfereSenha("XYZ789", rs->value(0)), ConferenciaSenha::Certa);
    EXPECT_EQ(GravaSenhaUsuario(8, "XYZ789"), 0);
}

}  // namespace
