#pragma once

// The client register on a fresh database, opened as the operator opens it, with accounts,
// users and a known postal code.
#include "forms/clients/frmCADCliente.h"
#include "support/FormularioFixture.h"

namespace testsupport {

class ClienteTest : public FormularioTest<forms::frmCADCliente> {
protected:
    enum Campos : int {
        cId,
        cEspecie,
        cContrato,
        cSituacao,
        cNome,
        cRazao,
        cCNPJ,
        cCPF,
        cCCM,
        cDigCCM,
        cIsento,
        cInscricao,
        cCEP,
        cCaixa,
        cEndereco,
        cBairro,
        cMunicipio,
        cUF,
        cContato,
        cFone,
        cFax,
        cURL,
        cEMail,
        cWeb,
        cDesconto,
        cConta,
        cDtCad,
        cOpCad,
        cDtAtu,
        cOpAtu
    };

    void SetUp() override {
        FormularioTest::SetUp();
        exec(
            "INSERT INTO ContaContabil (ContaID, ContaContabil, NomeConta) VALUES "
            "(101, '1.1.01', 'Caixa'), (102, '1.1.02', 'Bancos')");
        exec("INSERT INTO Contador (Tabela, Contador) VALUES ('Terceiro', 40)");
        exec("INSERT INTO CEPEndereco VALUES ('01310100', 'Avenida Paulista', 'SP')");
        exec("INSERT INTO CEPBairro VALUES ('01310100', 'Bela Vista')");
        exec("INSERT INTO CEPCidade VALUES ('01310100', 'São Paulo')");
    }

    forms::frmCADCliente& Abre() { return FormularioTest::Abre<forms::frmCADCliente>(); }

    void Cliente(int id, const QString& nome, const QString& especie, const QString& contrato) {
        exec(
            "INSERT INTO CADCliente (IdCliente, EspecieCliente, NroContrato, Situacao, Nome, "
            "RazaoSocial, CNPJ, CPF, Endereco, Bairro, Municipio, UF, ContaID, DataCadastro, "
            "CodUsuarioCadastro, UltimaAtualizacao, CodUsuarioAtualizacao) VALUES "
            "(?, ?, ?, 'A', ?, ?, ?, ?, 'Rua A', 'Centro', 'Santos', 'SP', 101, '2020-01-02', 1, "
            "'2020-01-02', 1)",
            {id, especie, contrato, nome, nome + " Ltda",
             especie == "PJ" ? QVariant("11.222.333/0001-81") : QVariant(),
             especie == "PF" ? QVariant("111.444.777-35") : QVariant()});
    }

    // Picks the entry of a list, as the operator does with the mouse.
    void Escolhe(int lista, const QString& texto) {
        auto* c = form->cmbTabelas(lista);
        c->setListIndex(c->findText(texto));
    }

    // A new company whose every checked field holds a valid value.
    void NovaEmpresa(const QString& contrato = "C-100") {
        Clica(forms::BotaoIncluir);
        Escolhe(0, "Jurídica");
        retype(txt(cContrato), contrato);
        retype(txt(cNome), "Expresso");
        retype(txt(cRazao), "Expresso Ltda");
        retype(txt(cCNPJ), "11222333000181");
        retype(txt(cCCM), "123");
        retype(txt(cDigCCM), "4");
        Escolhe(2, "Sim");
        retype(txt(cEndereco), "Rua B");
        retype(txt(cBairro), "Centro");
        retype(txt(cMunicipio), "Santos");
        retype(txt(cUF), "sp");
        retype(txt(cConta), "101");
        tabOut(txt(cConta));
    }

    bool Requerido(int campo) {
        return form->picIndicadores(campo)->toolTip() == form->Definicao().Indicacao;
    }
};

}  // namespace testsupport
