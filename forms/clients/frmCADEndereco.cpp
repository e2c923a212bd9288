#include "forms/clients/frmCADEndereco.h"

#include "forms/pattern/Construtores.h"

namespace forms {

namespace {

// One row every 330 twips: caption at 120, marker at 1125, box at 1300.
constexpr double Esquerda = 1300;
double Linha(int n) { return 50 + (n - 1) * 330; }

Campo Endereco(const char* coluna, const char* rotulo, Familia familia, int tamanho, int linha,
               double largura) {
    Campo c = Em(CampoTexto(coluna, rotulo, familia, tamanho), {Esquerda, Linha(linha), largura},
                 {120, Linha(linha) + 60}, -1);
    c.indicador = Indicador::SetaHrzOpcional;
    return c;
}

// A code of a reference table read whole into its list; an empty code is left alone.
Consulta Tabela(const char* campo, const char* tabela, int linha) {
    Consulta q = Em(ConsultaTabela(campo, tabela, campo, "Descricao", false, 20),
                    {2110, Linha(linha), 3235});
    q.ListaInteira = true;
    return q;
}

}  // namespace

DefinicaoFormulario DefinicaoCADEndereco() {
    DefinicaoFormulario d = UmaLinhaDoChamador(
        DefinicaoRegistro("CADEndereco", "frmCADEndereco", "CADEndereco", 119, 11120, 3755),
        "IDCliente");
    d.Ajuda = 119;
    d.EdicaoAntiga = true;
    d.TeclasPagina = false;
    d.PainelCampos = {0, 0, 10600, 2725};

    Campo cliente = Faixa(ComMilhar(CampoInteiro("IDCliente", "ID Cliente", 9)), 1, 9999999);
    d.Campos << Em(CampoOculto(cliente), {-5640, Linha(1), 1215});

    // The code is read by its eight digits, so it may be typed with its dash.
    Campo cep = Endereco("CEP", "CEP", Familia::CaracMai, 9, 1, 1215);
    cep.EnderecoCEP = {QString(), QStringLiteral("Bairro"), QStringLiteral("Cidade"),
                       QStringLiteral("UF")};
    cep.MapaCEP = {QStringLiteral("Logradouro"), QStringLiteral("Tipo"), QStringLiteral("Patente")};
    d.Campos << cep;
    d.Campos << SoSePreenchido(Endereco("Tipo", "Tipo", Familia::Carac, 5, 2, 810))
             << SoSePreenchido(Endereco("Patente", "Patente", Familia::Carac, 5, 3, 810))
             << Endereco("Logradouro", "Logradouro", Familia::Carac, 50, 4, 6885);
    Campo numero = Endereco("Numero", "Numero", Familia::CaracMai, 10, 4, 1485);
    numero.PosCampo.Esquerda = 9020;
    numero.PosTitulo = {8245, Linha(4) + 60};
    d.Campos << numero << Endereco("Complemento", "Complemento", Familia::Carac, 40, 5, 5535)
             << Endereco("Bairro", "Bairro", Familia::Carac, 50, 6, 6885)
             << Endereco("UF", "UF", Familia::CaracMai, 2, 7, 405)
             << Endereco("Cidade", "Cidade", Familia::Carac, 50, 8, 6885);

    d.Consultas << Tabela("Tipo", "TABTipoLogradouro", 2) << Tabela("Patente", "TABPatente", 3);
    return d;
}

frmCADEndereco::frmCADEndereco(QMdiArea* area) : FormularioPadrao(DefinicaoCADEndereco(), area) {}

}  // namespace forms
