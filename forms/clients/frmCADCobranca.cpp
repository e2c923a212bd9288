#include "forms/clients/frmCADCobranca.h"

#include "forms/pattern/Construtores.h"

namespace forms {

namespace {

constexpr double ForaDoPainel = -5640;

// A field of the panel or of a frame: its caption at the left of the row, its box at 1440.
Campo Linha(Campo c, double topo, double largura, int moldura) {
    return Em(std::move(c), {1440, topo, largura}, {60, topo + 60, 0}, moldura);
}

Campo Opcional(Campo c) {
    c.indicador = Indicador::SetaHrzOpcional;
    return c;
}

Campo Data(const char* coluna, const char* rotulo, Auditoria a, double topo) {
    Campo c = DeAuditoria(CampoTexto(coluna, rotulo, Familia::Data, 10), a);
    c.Intervalo = true;
    c.LarguraIntervalo = 960;
    c.FormatoLista = QStringLiteral("<dd/mm/yyyy");
    return Em(std::move(c), {1440, topo, 960}, {120, topo + 60, 0}, -1);
}

// The operator of an audit pair, chosen by name in its list; the caption beside the list.
Campo Operador(const char* coluna, Auditoria a, double topo) {
    Campo c = DeAuditoria(NaLista(CampoInteiro(coluna, "Operador", 5)), a);
    return Em(std::move(c), {ForaDoPainel, topo, 3375}, {3440, topo + 60, 900}, -1);
}

Consulta Operadores(const char* campo, double topo) {
    return Em(ConsultaUsuarios(campo), {4440, topo, 1800});
}

}  // namespace

DefinicaoFormulario DefinicaoCADCobranca() {
    DefinicaoFormulario d =
        DefinicaoRegistro("Endereços de Cobrança", "frmCADCobranca", "CADCobranca", 17, 6680, 5895);
    d.ColunasChave = {QStringLiteral("IdCliente"), QStringLiteral("IdEndereco")};
    d.ColunasLigacao = {QStringLiteral("IdCliente")};
    d.estrategia = EstrategiaChave::MaiorMaisUm;
    d.AvisaChaveRetomada = true;
    // The rows shown are always the client's: that is a selection in itself.
    d.LigacaoFiltra = true;
    d.PainelCampos = {0, 0, 6290, 4500};
    d.Botoes.removeAll(BotaoImprimir);
    d.SubRotinas[BotaoImprimir] = -1;
    d.Molduras = {{QString(), -1, {60, 400, 6170, 1920}},
                  {QStringLiteral("Contato"), -1, {60, 2390, 6170, 1290}}};
    d.OrdemDisponivel = QStringLiteral(
        "ID;IdEndereco|CEP;CEP|Endereço;Endereco|Bairro;Bairro|Municipio;Municipio|"
        "Estado;Estado|Contato/Contato;Contato|Contato/Fone;Fone|Contato/Fax;Fax|"
        "Dt. Cadastro;DtCadastro|Operador;CodUsuarioCadastro|Dt. Atualização;DtAtualizacao|"
        "Operador;CodUsuarioAtualizacao|");

    Campo cliente = CampoOculto(Faixa(CampoInteiro("IdCliente", "IDCliente", 7), 1, 9999999));
    cliente.PosCampo = {ForaDoPainel, 50, 720};
    cliente.Titulo.clear();  // out of sight, like its box
    d.Campos << cliente;
    // The number is the client's highest + 1, never typed; it opens only to filter.
    Campo id = Faixa(CampoInteiro("IdEndereco", "ID", 3), 1, 255);
    id.SomenteFiltro = true;
    id.Intervalo = true;
    id.LarguraIntervalo = 360;
    d.Campos << Em(id, {1440, 50, 360}, {120, 110, 0}, -1);

    auto texto = [](const char* coluna, const char* rotulo, int tamanho, Familia f) {
        return CampoTexto(coluna, rotulo, f, tamanho);
    };
    d.Campos << Linha(Obrigatorio(texto("CEP", "CEP", 10, Familia::CaracMai)), 195, 1485, 0)
             << Linha(Obrigatorio(texto("Endereco", "Endereço", 50, Familia::Carac)), 525, 4050, 0)
             << Linha(Obrigatorio(texto("Bairro", "Bairro", 50, Familia::Carac)), 855, 4050, 0)
             << Linha(Obrigatorio(texto("Municipio", "Municipio", 40, Familia::Carac)), 1185, 4050,
                      0)
             << Linha(Obrigatorio(texto("Estado", "Estado", 2, Familia::CaracMai)), 1515, 405, 0);
    for (auto [coluna, rotulo, tamanho, familia, topo, largura] :
         {std::tuple{"Contato", "Contato", 40, Familia::Carac, 195.0, 4050.0},
          std::tuple{"Fone", "Fone", 11, Familia::CaracMai, 525.0, 1620.0},
          std::tuple{"Fax", "Fax", 11, Familia::CaracMai, 855.0, 1620.0}}) {
        Campo c = Linha(Opcional(texto(coluna, rotulo, tamanho, familia)), topo, largura, 1);
        c.DescricaoLista = QStringLiteral("|Contato|") + c.Rotulo;
        d.Campos << c;
    }
    d.Campos << Data("DtCadastro", "Dt. Cadastro", Auditoria::DataCadastro, 3790)
             << Operador("CodUsuarioCadastro", Auditoria::UsuarioCadastro, 3790)
             << Data("DtAtualizacao", "Dt. Atualização", Auditoria::DataAtualizacao, 4120)
             << Operador("CodUsuarioAtualizacao", Auditoria::UsuarioAtualizacao, 4120);
    d.Consultas << Operadores("CodUsuarioCadastro", 3790)
                << Operadores("CodUsuarioAtualizacao", 4120);
    return d;
}

frmCADCobranca::frmCADCobranca(QMdiArea* area) : FormularioPadrao(DefinicaoCADCobranca(), area) {}

}  // namespace forms
