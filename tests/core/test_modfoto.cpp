// The photo store: a member's one photo row replaced as one unit, keyed by the member's key
// itself, over the photo connection.
#include <QDir>
#include <QFile>

#include "core/Globals.h"
#include "core/clsCRC.h"
#include "core/modFoto.h"
#include "support/CoreFixture.h"

using testsupport::CoreTest;

namespace {

class SaveImageTest : public CoreTest {
protected:
    // A file of the given bytes in the test's folder.
    QString Arquivo(const QString& nome, const QByteArray& dados) {
        const QString caminho = dir.filePath(nome);
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(dados);
        return caminho;
    }

    bool Salva(const QString& caminho, qint32 id, qint16 sufixo = 1) {
        erro.clear();
        return core::SaveImage(con, caminho, id, sufixo, QSize(320, 240), &erro);
    }

    QVariantList Linha(const QString& id) {
        auto rs = con.openResultset(
            "SELECT title, crc, size, width, height, type, category, BinData FROM images "
            "WHERE ID = ?",
            platform::db::CursorType::ForwardOnly, platform::db::LockType::ReadOnly, 0, {id});
        QVariantList v;
        if (rs && !rs->isEof())
            for (int c = 0; c < 8; ++c) v << rs->value(c);
        return v;
    }

    int Linhas() {
        auto rs = con.openResultset("SELECT COUNT(*) FROM images");
        return rs ? rs->value(0).toInt() : -1;
    }

    QString erro;
};

}  // namespace

TEST_F(SaveImageTest, RowAsWrittenForNewReplacedAndLongKeys) {
    const QByteArray primeira(250, 'a'), segunda(100, 'b'), longa(7, 'c');
    struct Caso {
        const char* arquivo;
        QByteArray dados;
        qint32 id;
        qint16 sufixo;
        const char* tipo;
        const char* categoria;
    };
    const Caso casos[] = {
        {"000012-ABCD-1-A-ANA", primeira, 12, 1, "unknown", "Barra 1"},
        // A second save replaces the member's row.
        {"foto d'ela.JPG", segunda, 12, 2, "jpg", "Barra 2"},
        // A key of seven digits is the member's own, not 123456's.
        {"1234567-ABCD-2-A-BIA", longa, 1234567, 2, "unknown", "Barra 2"},
    };
    exec("INSERT INTO images (ID, title, BinData) VALUES ('123456', 'outro', ?)",
         {QByteArray("x")});
    for (const Caso& c : casos) {
        ASSERT_TRUE(Salva(Arquivo(c.arquivo, c.dados), c.id, c.sufixo)) << erro.toStdString();
        const QVariantList v = Linha(QString::number(c.id));
        ASSERT_EQ(v.size(), 8) << c.arquivo;
        EXPECT_EQ(v[0].toString(), QString::fromUtf8(c.arquivo).remove('\''));
        core::clsCRC crc;
        EXPECT_EQ(v[1].toString(), core::HexaCRC(crc.CalculateBytes(c.dados)));
        EXPECT_EQ(v[2].toLongLong(), c.dados.size());
        EXPECT_EQ(v[7].toByteArray(), c.dados);
        EXPECT_EQ(v[3].toDouble(), 320);
        EXPECT_EQ(v[4].toDouble(), 240);
        EXPECT_EQ(v[5].toString(), c.tipo);
        EXPECT_EQ(v[6].toString(), c.categoria);
    }
    EXPECT_EQ(Linhas(), 3);
    EXPECT_EQ(Linha("123456").value(0).toString(), "outro");
}

TEST_F(SaveImageTest, AFailedWriteKeepsTheEarlierPhoto) {
    ASSERT_TRUE(Salva(Arquivo("000012-A-1-A-ANA", "antes"), 12)) << erro.toStdString();
    refuseWrites("trava_images", "images", "INSERT", "sem espaco");
    EXPECT_FALSE(Salva(Arquivo("000012-A-1-A-ANA", "depois"), 12));
    EXPECT_TRUE(erro.contains("sem espaco")) << erro.toStdString();
    allowWrites("trava_images", "images");
    EXPECT_EQ(Linha("12").value(7).toByteArray(), QByteArray("antes"));

    // Too large, empty and missing files are refused before anything is touched.
    EXPECT_FALSE(Salva(Arquivo("grande", QByteArray(core::TamanhoMaximoFoto + 1, 'g')), 12));
    EXPECT_FALSE(Salva(Arquivo("vazio", {}), 12));
    EXPECT_FALSE(Salva(dir.filePath("nao-existe"), 12));
    EXPECT_EQ(Linha("12").value(7).toByteArray(), QByteArray("antes"));
}

TEST_F(SaveImageTest, PhotoConnectionReachesTheMainDatabaseAndHidesThePassword) {
    const QString antes = core::SQLDataBase, senhaAntes = core::SQLPassWord;
    core::SQLDataBase = path;
    platform::db::Connection foto;
    QString erroConexao;
    ASSERT_TRUE(core::AbreConexaoFoto(foto, &erroConexao)) << erroConexao.toStdString();
    ASSERT_TRUE(
        core::SaveImage(foto, Arquivo("000005-A-1-A-X", "pixels"), 5, 1, QSize(320, 240), &erro))
        << erro.toStdString();
    EXPECT_EQ(Linha("5").value(7).toByteArray(), QByteArray("pixels"));

    core::SQLDataBase = dir.path();  // a folder: no database opens there
    core::SQLPassWord = "segredo-123";
    EXPECT_FALSE(core::AbreConexaoFoto(foto, &erroConexao));
    EXPECT_FALSE(erroConexao.isEmpty());
    EXPECT_FALSE(erroConexao.contains("segredo-123"));
    core::SQLDataBase = antes;
    core::SQLPassWord = senhaAntes;
}

TEST(NomesDeFoto, FileNamePartsAndTheMemberCopysCleanedName) {
    EXPECT_EQ(core::NomeArquivo("C:\\fotos\\a.jpg"), "a.jpg");
    EXPECT_EQ(core::NomeArquivo("/tmp/myPic/000001-X"), "000001-X");
    struct Caso {
        const char* caminho;
        const char* extensao;
    };
    for (const Caso& c : {Caso{"a.JPG", "JPG"}, Caso{"a.jpeg", "jpeg"}, Caso{"a.b", "b"},
                          Caso{"000012-ABCD-1-A-SILVA", "Unknown"}, Caso{"a.fotos", "Unknown"}})
        EXPECT_EQ(core::ExtensaoArquivo(c.caminho), c.extensao) << c.caminho;
    EXPECT_EQ(core::NomeCopiaCooperado(12, "ABCDEF", "1", "Ativo", "  JOSE DA SILVA "),
              "000012-ABCD-1-A-JOSE DA SILVA");
    EXPECT_EQ(core::NomeCopiaCooperado(1234567, "", "", "", "A/B:C*D?\"E<F>G|H"),
              "1234567----A_B_C_D__E_F_G_H");
}
