#pragma once

// The bank registry on a fresh database, opened as the operator opens it, by a user of the
// administrators' group unless a test sets other rights first.
#include "forms/pattern/frmCADBanco.h"
#include "support/FormularioFixture.h"

namespace testsupport {

class BancoTest : public FormularioTest<forms::frmCADBanco> {
protected:
    static constexpr int Rotina = 29;

    void SetUp() override {
        FormularioTest::SetUp();
        exec(
            "INSERT INTO sysNumDocto (IDTipoDocto, TipoDocto, Legenda) VALUES "
            "(1, 'CHQ', 'Cheques'), (2, 'COB', 'Cobrança'), (3, 'NF', 'Notas Fiscais')");
        exec(
            "INSERT INTO ContaContabil (ContaID, ContaContabil, NomeConta) VALUES "
            "(101, '1.1.01', 'Caixa'), (102, '1.1.02', 'Bancos'), (201, '2.1.01', 'Fornecedores')");
    }

    // A restricted user of the bank registry's routine.
    void Restringe(int nivel, std::initializer_list<std::pair<int, int>> subRotinas,
                   std::initializer_list<std::pair<int, int>> atributos = {}) {
        FormularioTest::Restringe(Rotina, nivel, subRotinas, atributos);
    }

    forms::frmCADBanco& Abre(std::unique_ptr<forms::frmCADBanco> proprio = nullptr) {
        return FormularioTest::Abre<forms::frmCADBanco>(std::move(proprio));
    }

    void Banco(int id, const QString& nome, const QVariant& contaId = 101) {
        exec(
            "INSERT INTO CADBanco (IdBanco, Nome, CodConvenio, CodBanco, DIGBanco, CodAgencia, "
            "DIGAgencia, CodConta, DIGConta, CodCedente, DIGCedente, Carteira, Moeda, "
            "CodCompensacao, TipoDocto, TipoOperacao, ContaID, NossoNumero, NossoNumeroInicio, "
            "NossoNumeroFim) VALUES (?, ?, '1234567', '001', '9', '1:23', '4', '7654321', '0', "
            "'1111111', '2', '18', '9', '0000001', 'CHQ', 'C', ?, '1', '1', '999')",
            {id, nome, contaId});
    }

    // Fills every required field of the bank with valid values (the key left as proposed).
    void PreencheValidos() {
        retype(txt(1), "Banco Novo");
        const char* valores[] = {"",        "",  "7777777", "237", "2",  "1234", "5",
                                 "1234567", "8", "7654321", "3",   "09", "9",    "1234567"};
        for (int i = 2; i <= 13; ++i) retype(txt(i), QString::fromLatin1(valores[i]));
        form->AtribuiCampo(14, "COB");
        retype(txt(15), "P");
        retype(txt(16), "102");
        for (int i = 17; i <= 19; ++i) retype(txt(i), QStringLiteral("%1").arg(i));
    }
};

}  // namespace testsupport
