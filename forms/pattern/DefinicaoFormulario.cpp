#include "forms/pattern/DefinicaoFormulario.h"

#include "forms/pattern/CondicaoFixa.h"
#include "platform/db/Connection.h"
#include "platform/db/Resultset.h"

namespace forms {

namespace {

// What the operations open, the copy resets and the computed values name: where and the fault,
// or nothing.
using Falha = std::optional<std::pair<QString, QString>>;
Falha ValidaCalculos(const DefinicaoFormulario& d) {
    auto campo = [&](int i) {
        return QStringLiteral("campo %1 (%2)").arg(i).arg(d.Campos[i].Coluna);
    };
    auto chave = [&](int i) { return d.CamposChave.contains(i) || d.CamposLigacao.contains(i); };
    QList<int> alvos;
    for (int n = 0; n < d.Calculados.size(); ++n) {
        const ValorCalculado& v = d.Calculados[n];
        const QString onde = QStringLiteral("valor calculado %1").arg(n);
        for (auto [nome, pos] : {std::pair{v.Campo, v.Gatilho}, std::pair{v.Destino, v.Alvo},
                                 std::pair{v.Fonte.isEmpty() ? v.Campo : v.Fonte, v.Origem}})
            if (pos < 0 || pos >= d.Campos.size())
                return std::pair{onde, QStringLiteral("não há campo na coluna %1").arg(nome)};
        if (v.Alvo == v.Gatilho)
            return std::pair{onde, QStringLiteral("o campo escreve a si mesmo")};
        if (!v.Mascara.isEmpty() && !Numerica(d.Campos[v.Origem].familia))
            return std::pair{onde, QStringLiteral("máscara de um campo que não é número")};
        if (chave(v.Alvo)) return std::pair{onde, QStringLiteral("escreve na chave")};
        alvos << v.Alvo;
    }
    for (int i = 0; i < d.Campos.size(); ++i) {
        const Campo& c = d.Campos[i];
        if (c.CopiaReinicia && chave(i))
            return std::pair{campo(i), QStringLiteral("a cópia não reinicia a chave")};
        // A required field no include opens must get its value some other way.
        const bool semValor = c.Padrao.isEmpty() && !c.PadraoHoje && !Numerica(c.familia);
        if (!(c.AbreEm & AbreInclusao) && c.Obrigatorio && semValor && !chave(i) &&
            !alvos.contains(i) && c.auditoria == Auditoria::Nenhuma)
            return std::pair{
                campo(i), QStringLiteral("obrigatório, fechado na inclusão e sem valor inicial")};
    }
    return {};
}

int PosicaoDaColuna(const DefinicaoFormulario& d, const QString& coluna) {
    return coluna.isEmpty() ? -1 : d.CampoDaColuna(coluna);
}

QList<int> Posicoes(const DefinicaoFormulario& d, const QStringList& colunas) {
    QList<int> lista;
    for (const QString& c : colunas) lista << PosicaoDaColuna(d, c);
    return lista;
}

bool NoIntervalo(const DefinicaoFormulario& d, int campo) {
    return campo >= 0 && campo < d.Campos.size();
}

// Whether the database has the columns in the table (or view), and the condition reads there.
bool TemColunas(platform::db::Connection& con, const QString& tabela, const QStringList& colunas,
                const QString& condicao = {}) {
    auto rs = con.openResultset(
        QStringLiteral("Select ") + colunas.join(QStringLiteral(", ")) + QStringLiteral(" From ") +
            tabela + QStringLiteral(" Where 1 = 0") +
            (condicao.isEmpty() ? QString() : QStringLiteral(" And (") + condicao + u')'),
        platform::db::CursorType::ForwardOnly, platform::db::LockType::ReadOnly, 0, {});
    con.clearErrors();
    return rs != nullptr;
}

bool AceitaCondicao(platform::db::Connection& con, const QString& tabela, const QString& condicao) {
    auto rs = con.openResultset(
        QStringLiteral("Select 1 From ") + tabela + QStringLiteral(" Where (") + condicao +
            QStringLiteral(") And 1 = 0"),
        platform::db::CursorType::ForwardOnly, platform::db::LockType::ReadOnly, 0, {});
    con.clearErrors();
    return rs != nullptr;
}

}  // namespace

QString DefinicaoFormulario::ListaSelecao() const {
    QStringList colunas;
    for (const Campo& c : Campos) colunas << c.Coluna;
    return QStringLiteral("Select ") + colunas.join(QStringLiteral(", "));
}

QString DefinicaoFormulario::EspecificacaoOrdem() const {
    if (!OrdemDisponivel.isEmpty()) return OrdemDisponivel;
    QString texto;
    for (const Campo& c : Campos) {
        if (c.Oculto || !c.Listado) continue;
        const QString legenda = c.DescricaoRelatorio.isEmpty() ? c.Rotulo : c.DescricaoRelatorio;
        texto += legenda + QLatin1Char(';') + c.Coluna + QLatin1Char('|');
    }
    return texto;
}

int DefinicaoFormulario::CampoDaColuna(const QString& coluna) const {
    for (int i = 0; i < Campos.size(); ++i)
        if (Campos[i].Coluna.compare(coluna, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

QList<int> DefinicaoFormulario::ConsultasDoCampo(int campo) const {
    QList<int> lista;
    for (int k = 0; k < Consultas.size(); ++k)
        if (Consultas[k].Campo == campo) lista << k;
    return lista;
}

QStringList DefinicaoFormulario::ColunasOrdemPadrao() const {
    QStringList colunas;
    for (const QString& c : OrdemPadrao.split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (!c.trimmed().isEmpty()) colunas << c.trimmed();
    return colunas;
}

int DefinicaoFormulario::CampoAuditoria(Auditoria a) const {
    for (int i = 0; i < Campos.size(); ++i)
        if (Campos[i].auditoria == a) return i;
    return -1;
}

void DefinicaoFormulario::Resolve() {
    if (!ColunasChave.isEmpty()) CamposChave = Posicoes(*this, ColunasChave);
    if (!ColunasLigacao.isEmpty()) CamposLigacao = Posicoes(*this, ColunasLigacao);
    CamposChavePrimaria =
        ColunasChavePrimaria.isEmpty() ? CamposChave : Posicoes(*this, ColunasChavePrimaria);
    for (Consulta& q : Consultas) {
        if (!q.ColunaCampo.isEmpty()) q.Campo = PosicaoDaColuna(*this, q.ColunaCampo);
        for (CondicaoConsulta& c : q.Condicoes)
            if (!c.CampoForm.isEmpty()) c.Campo = PosicaoDaColuna(*this, c.CampoForm);
    }
    for (BotaoFixo& b : BotoesFixos)
        if (!b.ColunaCondicao.isEmpty()) b.CampoCondicao = PosicaoDaColuna(*this, b.ColunaCondicao);
    for (ValorCalculado& v : Calculados) {
        v.Gatilho = PosicaoDaColuna(*this, v.Campo);
        v.Alvo = PosicaoDaColuna(*this, v.Destino);
        v.Origem = v.Fonte.isEmpty() ? v.Gatilho : PosicaoDaColuna(*this, v.Fonte);
    }
    Foto.Campo = PosicaoDaColuna(*this, Foto.Coluna);
    for (int i = 0; i < Campos.size(); ++i) {
        Campo& c = Campos[i];
        for (CondicaoCampo& k : c.Condicoes) k.Campo = PosicaoDaColuna(*this, k.Coluna);
        const QList<int> consultas = ConsultasDoCampo(i);
        c.ListaVerificada = c.VerificaLista && !consultas.isEmpty() ? consultas[0] : -1;
        c.PrimeiroCombo = consultas.size() > 0 ? consultas[0] : -1;
        c.SegundoCombo = consultas.size() > 1 ? consultas[1] : -1;
    }
}

QString DefinicaoFormulario::Valida(platform::db::Connection* con) const {
    DefinicaoFormulario d = *this;
    d.Resolve();
    const QString forma = NomeObjeto.isEmpty() ? NomeForm : NomeObjeto;
    auto erro = [&](const QString& onde, const QString& falta) {
        return QStringLiteral("Formulário %1, %2: %3").arg(forma, onde, falta);
    };
    auto campo = [&](int i) {
        return QStringLiteral("campo %1 (%2)").arg(i).arg(d.Campos[i].Coluna);
    };
    if (d.Tabela.isEmpty()) return erro(QStringLiteral("tabela"), QStringLiteral("sem nome"));
    for (int i = 0; i < d.Campos.size(); ++i) {
        if (d.Campos[i].Coluna.trimmed().isEmpty())
            return erro(QStringLiteral("campo %1").arg(i), QStringLiteral("sem coluna"));
        if (const int outro = d.CampoDaColuna(d.Campos[i].Coluna); outro != i)
            return erro(campo(i), QStringLiteral("a coluna já é do campo %1").arg(outro));
    }
    auto confere = [&](const QString& onde, const QStringList& nomes, const QList<int>& lista) {
        for (int n = 0; n < lista.size(); ++n)
            if (!NoIntervalo(d, lista[n]))
                return erro(onde,
                            QStringLiteral("não há campo na coluna %1")
                                .arg(n < nomes.size() ? nomes[n] : QString::number(lista[n])));
        return QString();
    };
    if (auto e = confere(QStringLiteral("chave"), ColunasChave, d.CamposChave); !e.isEmpty())
        return e;
    if (auto e =
            confere(QStringLiteral("chave primária"), ColunasChavePrimaria, d.CamposChavePrimaria);
        !e.isEmpty())
        return e;
    if (auto e = confere(QStringLiteral("ligação"), ColunasLigacao, d.CamposLigacao); !e.isEmpty())
        return e;
    if (!d.TeclasPagina && !d.EdicaoAntiga)
        return erro(QStringLiteral("teclado"),
                    QStringLiteral("só a edição antiga dispensa as teclas de página"));
    if (d.UmaLinhaPorChamador) {
        const QString onde = QStringLiteral("uma linha por chamador");
        if (d.CamposLigacao.isEmpty()) return erro(onde, QStringLiteral("sem ligação ao chamador"));
        for (int f : d.CamposChavePrimaria)
            if (!d.CamposLigacao.contains(f))
                return erro(onde, QStringLiteral("a chave tem o %1 além da ligação").arg(campo(f)));
    }
    for (const QString& c : d.ColunasLinha)
        if (d.CampoDaColuna(c) < 0)
            return erro(QStringLiteral("linha"),
                        QStringLiteral("não há campo na coluna %1").arg(c));
    if (!d.QueryExtra.trimmed().isEmpty() && !FormulaDaCondicao(d.QueryExtra, d.TabelaRelatorio()))
        return erro(QStringLiteral("condição fixa"),
                    QStringLiteral("sem fórmula de relatório para %1").arg(d.QueryExtra));
    for (int i = 0; i < d.Campos.size(); ++i) {
        const Campo& c = d.Campos[i];
        for (const CondicaoCampo& k : c.Condicoes) {
            if (!NoIntervalo(d, k.Campo))
                return erro(campo(i),
                            QStringLiteral("a condição não tem campo na coluna %1").arg(k.Coluna));
            if (k.Campo == i) return erro(campo(i), QStringLiteral("condição sobre si mesmo"));
        }
        if (c.ValorAoFechar && c.Condicoes.isEmpty())
            return erro(campo(i), QStringLiteral("valor ao fechar sem condição"));
        for (const QString& coluna : c.EnderecoCEP + c.MapaCEP)
            if (!coluna.isEmpty() && d.CampoDaColuna(coluna) < 0)
                return erro(campo(i),
                            QStringLiteral("o CEP preenche a coluna %1, sem campo").arg(coluna));
        if (c.auditoria != Auditoria::Nenhuma && d.CampoAuditoria(c.auditoria) != i)
            return erro(campo(i), QStringLiteral("coluna de auditoria repetida"));
    }
    if (auto e = d.ValidaExtras(); !e.first.isEmpty()) return erro(e.first, e.second);
    for (int k = 0; k < d.Consultas.size(); ++k) {
        const Consulta& q = d.Consultas[k];
        const QString onde = QStringLiteral("consulta %1").arg(k);
        if (!NoIntervalo(d, q.Campo))
            return erro(onde, QStringLiteral("não há campo na coluna %1").arg(q.ColunaCampo));
        for (const CondicaoConsulta& c : q.Condicoes) {
            if (!NoIntervalo(d, c.Campo))
                return erro(onde, QStringLiteral("não há campo na coluna %1").arg(c.CampoForm));
            if (c.Coluna.isEmpty()) return erro(onde, QStringLiteral("condição sem coluna"));
            if (c.Campo == q.Campo)
                return erro(onde,
                            QStringLiteral("a condição é o próprio campo %1").arg(c.CampoForm));
        }
        if (q.ListaFixa.isEmpty() &&
            (q.Tabela.isEmpty() || q.ColunaCodigo.isEmpty() || q.ColunaDescricao.isEmpty()))
            return erro(onde, QStringLiteral("sem tabela, código ou descrição"));
        if (!q.ListaFixa.isEmpty() && !q.CondicaoFixa.isEmpty())
            return erro(onde, QStringLiteral("condição fixa numa lista de valores"));
        if (q.BuscaNumerica && q.EmMemoria())
            return erro(onde, QStringLiteral("busca por número numa lista sem busca"));
        if (q.BuscaData && q.EmMemoria())
            return erro(onde, QStringLiteral("busca por data numa lista sem busca"));
        if (q.BuscaData && q.BuscaNumerica)
            return erro(onde, QStringLiteral("busca por data e por número"));
    }
    for (int b = 0; b < d.BotoesFixos.size(); ++b) {
        const BotaoFixo& f = d.BotoesFixos[b];
        const QString onde = QStringLiteral("botão fixo %1").arg(f.Legenda);
        if (!f.ColunaCondicao.isEmpty() && !NoIntervalo(d, f.CampoCondicao))
            return erro(onde, QStringLiteral("não há campo na coluna %1").arg(f.ColunaCondicao));
        if (f.CampoCondicao >= 0 && f.ValorCondicao.trimmed().isEmpty())
            return erro(onde, QStringLiteral("condição sem valor"));
        bool numero = false;
        f.ValorCondicao.toDouble(&numero);
        if (f.CampoCondicao >= 0 && Numerica(d.Campos[f.CampoCondicao].familia) && !numero)
            return erro(onde, QStringLiteral("o valor %1 não é um número").arg(f.ValorCondicao));
    }
    if (repeteInclusao != InclusaoRepetida::Nao && !Botoes.contains(BotaoIncluir))
        return erro(QStringLiteral("inclusão repetida"), QStringLiteral("sem o botão Incluir"));
    if (const Falha f = ValidaCalculos(d)) return erro(f->first, f->second);
    if (!con) return {};
    if (!d.QueryExtra.trimmed().isEmpty() && !AceitaCondicao(*con, d.Tabela, d.QueryExtra))
        return erro(QStringLiteral("condição fixa"),
                    QStringLiteral("a tabela %1 não aceita %2").arg(d.Tabela, d.QueryExtra));
    // The default order may name columns of the table that no field shows.
    for (const QString& coluna : d.ColunasOrdemPadrao())
        if (d.CampoDaColuna(coluna) < 0 && !TemColunas(*con, d.Tabela, {coluna}))
            return erro(QStringLiteral("ordem"),
                        QStringLiteral("a tabela %1 não tem a coluna %2").arg(d.Tabela, coluna));
    for (int i = 0; i < d.Campos.size(); ++i)
        if (!TemColunas(*con, d.Tabela, {d.Campos[i].Coluna}))
            return erro(campo(i), QStringLiteral("a tabela %1 não tem a coluna").arg(d.Tabela));
    for (int k = 0; k < d.Consultas.size(); ++k) {
        const Consulta& q = d.Consultas[k];
        if (!q.ListaFixa.isEmpty()) continue;
        QStringList colunas{q.ColunaCodigo, q.ColunaDescricao};
        for (const CondicaoConsulta& c : q.Condicoes) colunas << c.Coluna;
        if (!TemColunas(*con, q.Tabela, colunas))
            return erro(QStringLiteral("consulta %1 do %2").arg(k).arg(campo(q.Campo)),
                        QStringLiteral("%1 não tem as colunas %2")
                            .arg(q.Tabela, colunas.join(QStringLiteral(", "))));
        if (!q.CondicaoFixa.isEmpty() && !TemColunas(*con, q.Tabela, colunas, q.CondicaoFixa))
            return erro(
                QStringLiteral("consulta %1 do %2").arg(k).arg(campo(q.Campo)),
                QStringLiteral("a condição %1 não vale em %2").arg(q.CondicaoFixa, q.Tabela));
    }
    return {};
}

}  // namespace forms
