#pragma once

// The client forms on a fresh database, opened for a stand-in of their calling form: a caller
// whose current keys the test chooses and whose own fields answer the calls that climb to it.
#include "forms/clients/frmCADEndereco.h"
#include "forms/clients/frmCadClienteCentroCusto.h"
#include "forms/clients/frmCentroCustoPassageiro.h"
#include "support/FormularioFixture.h"

namespace testsupport {

class Chamador : public forms::FormularioCadastro {
public:
    std::optional<QString> PegaChave(int Index) override { return chaves.value(Index); }
    std::optional<QString> PegaCampo(int Index, int Nivel = 0) override {
        return QStringLiteral("chamador %1 nível %2").arg(Index).arg(Nivel);
    }
    QStringList chaves;
};

class ClientesTest : public FormularioTest<> {
protected:
    // Opens the form as its calling form does, for the caller's current keys.
    template <class F>
    F& AbrePara(const QStringList& chaves) {
        chamador.chaves = chaves;
        auto& f = Abre<F>();
        f.Exibir(&chamador);
        return f;
    }
    int Conta(const QString& sql) { return Valor(sql).toInt(); }
    void CentroCusto(int cliente, int id, const char* nome) {
        exec("INSERT INTO CadClienteCentroCusto VALUES (?, ?, ?)", {cliente, id, nome});
    }
    void Passageiro(int id, int cliente, int centro, const QVariant& fone, const char* nome) {
        exec(
            "INSERT INTO Passageiro (IdPassageiro, IdSolicitacao, Fone, Nome, IdCliente, "
            "IdCentroCusto, DataCadastro, CodUsuarioCadastro, DataAtualizacao, "
            "CodUsuarioAtualizacao) VALUES (?, 0, ?, ?, ?, ?, '2020-01-02', 1, '2020-01-02', 1)",
            {id, fone, nome, cliente, centro});
    }
    // The texts of a grid column, top to bottom.
    static QStringList Coluna(const forms::FormularioPadrao& f, int coluna) {
        QStringList textos;
        auto* g = f.flxGrade();
        for (int r = g->fixedRows(); r < g->rows(); ++r) textos << g->textMatrix(r, coluna);
        return textos;
    }

    // Clicks grid row r of the form, as the operator chooses a row.
    static void ClicaLinha(forms::FormularioPadrao& f, int r) {
        auto* g = f.flxGrade();
        const QRect celula = g->cellRect(r, 0);
        ASSERT_FALSE(celula.isEmpty()) << "row " << r << " is not shown";
        QWidget* alvo = g->childAt(celula.center());
        QTest::mouseClick(alvo, Qt::LeftButton, {}, alvo->mapFrom(g, celula.center()));
    }

    Chamador chamador;
};

}  // namespace testsupport
