#pragma once

// The rights chain on a fresh database: groups, a second system whose routine codes overlap the
// program's own, and the rights forms opened from the system rights form as an operator opens
// them, by user 1 of the administrators' group.
#include "forms/system/frmGrupoxAtributo.h"
#include "forms/system/frmGrupoxRotina.h"
#include "forms/system/frmGrupoxSistema.h"
#include "forms/system/frmGrupoxSubRotina.h"
#include "shell/Formularios.h"
#include "test_usuario_fixture.h"

namespace testsupport {

using forms::frmGrupoxRotina;
using forms::frmGrupoxSistema;

class DireitosTest : public UsuariosTest {
protected:
    static constexpr int Outro = 40;  // a system other than the program's

    void SetUp() override {
        UsuariosTest::SetUp();
        shell::RegistraFormularios();
        Grupo(2, "Caixa");
        Grupo(3, "Gerência");
        exec("INSERT INTO Sistema VALUES (40, 'Portaria')");
        // Routine 102 exists in both systems under different names; 7 only in the other.
        exec("INSERT INTO Rotina VALUES (40, 102, 'Cancela Portaria')");
        exec("INSERT INTO Rotina VALUES (40, 7, 'Abre Portaria')");
        exec("INSERT INTO SubRotina VALUES (30, 202, 7, 'ABRE ROTINAS')");
        exec("INSERT INTO SubRotina VALUES (30, 202, 8, 'FECHA ROTINAS')");
        exec("INSERT INTO SubRotina VALUES (40, 102, 7, 'ABRE CANCELA')");
        exec("INSERT INTO Atributo VALUES (30, 202, 1, 'Rotina')");
        exec("INSERT INTO Atributo VALUES (40, 102, 1, 'Placa')");
        exec("INSERT INTO Atributo VALUES (40, 102, 4, 'Motorista')");
        exec("INSERT INTO GrupoxSistema VALUES (2, 30, 3)");
        exec("INSERT INTO GrupoxSistema VALUES (2, 40, 3)");
        exec("INSERT INTO GrupoxSistema VALUES (3, 30, 2)");
        exec("INSERT INTO GrupoxRotina VALUES (2, 30, 202, 3)");
        exec("INSERT INTO GrupoxRotina VALUES (2, 30, 102, 2)");
        exec("INSERT INTO GrupoxRotina VALUES (2, 40, 102, 3)");
    }

    frmGrupoxSistema& Sistemas() { return static_cast<frmGrupoxSistema&>(*form); }

    // Makes current the row of the page with this key, as a click on it does (the grid's order
    // is the database's).
    template <class F>
    static void Escolhe(F& f, std::initializer_list<int> chave) {
        platform::db::Resultset& rs = *f.ResultadoPrincipal();
        const forms::DefinicaoFormulario& d = f.Definicao();
        for (int i = 0; i < f.Marcadores().size(); ++i) {
            rs.setBookmark(f.Marcadores()[i]);
            bool igual = true;
            int n = 0;
            for (int valor : chave) igual &= rs.value(d.Campos[d.CamposChave[n++]].Coluna) == valor;
            if (igual) return EscolheLinha(f, i + f.flxGrade()->fixedRows());
        }
        ADD_FAILURE() << "no row with the key";
    }

    // The system rights form on row (grupo, sistema) with its routines open.
    frmGrupoxRotina& AbreRotinas(int grupo, int sistema) {
        auto& s = Abre<frmGrupoxSistema>();
        Escolhe(s, {grupo, sistema});
        s.cmdBotoesFixos_Click(0);
        frmGrupoxRotina* r = s.Rotinas();
        EXPECT_NE(r, nullptr);
        r->DefinePausaBusca(10);
        Ativa(*r);
        return *r;
    }

    // A child of the routines form (0 subroutines, 1 attributes), once its button opened it.
    template <class F>
    static F* FilhoDe(frmGrupoxRotina& r, int botao) {
        auto* filho = dynamic_cast<forms::FilhoPadrao<F>*>(r.Filho(botao));
        return filho ? filho->Formulario() : nullptr;
    }
    template <class F>
    F& AbreFilho(frmGrupoxRotina& r, int botao, int rotina) {
        Escolhe(r, {r.PegaChave(0)->toInt(), r.PegaChave(1)->toInt(), rotina});
        r.cmdBotoesFixos_Click(botao);
        F* f = FilhoDe<F>(r, botao);
        EXPECT_NE(f, nullptr);
        f->DefinePausaBusca(10);
        Ativa(*f);
        return *f;
    }

    static bool BotaoVisivel(forms::FormularioPadrao& f, int i) {
        return f.cmdBotoesFixos(i)->isVisibleTo(&f);
    }
};

// A stand-in calling form answering the given keys.
class ChamadorFixo : public forms::FormularioCadastro {
public:
    QStringList chaves;
    platform::db::Resultset* ResultadoPrincipal() override { return nullptr; }
    std::optional<QString> PegaChave(int Index) override { return chaves.value(Index); }
};

}  // namespace testsupport
