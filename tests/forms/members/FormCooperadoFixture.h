#pragma once

// The member form on a fresh database with two users, two ledger accounts and the key counter
// at 40; the neighbours it opens by name are test stand-ins that record what they were given.
#include "forms/members/frmCADCooperado.h"
#include "support/FormularioFixture.h"

namespace testsupport {

// A child the form opens by name: records the caller's key each time it is shown.
class FilhoGravador : public forms::FormularioFilho {
public:
    explicit FilhoGravador(QList<QString>& chaves, std::function<void()> aoExibir = {})
        : chaves_(chaves), aoExibir_(std::move(aoExibir)) {}
    void Exibir(forms::FormularioCadastro& chamador) override {
        chaves_ << chamador.PegaChave(0).value_or(QString());
        visivel_ = true;
        if (aoExibir_) aoExibir_();
    }
    void Esconder() override { visivel_ = false; }
    bool Visivel() const override { return visivel_; }
    void Foca() override {}

private:
    QList<QString>& chaves_;
    std::function<void()> aoExibir_;
    bool visivel_ = false;
};

class FormCooperadoTest : public FormularioTest<forms::frmCADCooperado> {
protected:
    void SetUp() override {
        FormularioTest::SetUp();
        exec(
            "INSERT INTO Usuario (CodUsuario, Usuario, NomeCompleto) "
            "VALUES (2, 'bia', 'Beatriz Lima')");
        exec("INSERT INTO ContaContabil VALUES (12, '2.1.01', 'Fornecedores')");
        exec("INSERT INTO ContaContabil VALUES (13, '1.1.05', 'Adiantamentos')");
        exec("INSERT INTO Contador (Tabela, Contador) VALUES ('Terceiro', 40)");
    }
    void TearDown() override {
        using forms::frmCADCooperado;
        for (const char* nome : {frmCADCooperado::Dependentes, frmCADCooperado::CapturaFoto,
                                 frmCADCooperado::FichaCadastral})
            forms::RegistraFilho(QString::fromLatin1(nome), nullptr);
        forms::RegistraEscolha(QString::fromLatin1(frmCADCooperado::EscolheRelatorio), nullptr);
        FormularioTest::TearDown();
    }

    forms::frmCADCooperado& Abre() { return FormularioTest::Abre<forms::frmCADCooperado>(); }

    // A stored member with what the checks ask for.
    void Membro(int id, const QString& matricula, const QString& nome, const QString& prefixo) {
        exec(
            "INSERT INTO CADCooperado (IdCooperado, Matricula, Situacao, Nome, CobTaxMan, "
            "Repasse, DtCadastro, CodUsuarioCadastro, DtAtualizacao, CodUsuarioAtualizacao, "
            "Prefixo) VALUES (?, ?, 'A', ?, 'S', 'N', '2020-01-02', 2, '2020-01-02', 2, ?)",
            {id, matricula, nome, prefixo});
    }

    // What an include must hold to be saved.
    void PreencheValidos(const QString& nome = QStringLiteral("JOAO DA SILVA")) {
        retype(txt(3), nome);
        form->AtribuiCampo(2, "A");
        form->AtribuiCampo(23, "S");
        form->AtribuiCampo(24, "N");
    }
};

}  // namespace testsupport
