#include "core/modDireitos.h"

#include <limits>
#include <memory>

#include "core/clsCaixaMensagem.h"
#include "core/modConexao.h"
#include "platform/db/SqlLiterals.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/MousePointer.h"

namespace core {

QList<Direito> Direitos = {Direito{}};
CacheDireito CacheDireitos;

namespace {

bool nivelFinal(qint32 nivel) { return nivel <= 2 || nivel > 254; }

// The level stored under a code, 0 when there is none (or the code does not fit).
qint32 nivelDoCodigo(const QList<Direito>& tabela, qint64 codigo) {
    if (codigo < std::numeric_limits<qint32>::min() || codigo > std::numeric_limits<qint32>::max())
        return 0;
    const qint32 pos = PesqVetor(tabela, qint32(codigo), 0, qint32(tabela.size()) - 1);
    return pos < 0 ? 0 : tabela.at(pos).TipoAcesso;
}

}  // namespace

QString SQLDireitos(qint32 IDUsuario, qint32 IDSistema) {
    return QStringLiteral("Select CodAcesso,TipoAcesso From LeDireitos Where CodUsuario=") +
           platform::db::sqlInteger(IDUsuario) + QStringLiteral(" And CodSistema=") +
           platform::db::sqlInteger(IDSistema) + QStringLiteral(" Order By CodAcesso");
}

QList<Direito> LeTabelaDireitos(platform::db::Resultset& rs) {
    // The table grows while it is read, so no count limits it.
    QList<Direito> lidos;
    lidos.reserve(qMax<qint64>(1, rs.rowCount()));
    for (rs.moveFirst(); !rs.isEof(); rs.moveNext())
        lidos.append({rs.value(0).toInt(), rs.value(1).toInt()});
    if (lidos.isEmpty()) lidos.append(Direito{});
    return lidos;
}

bool LoadDireitos(qint32 IDUsuario, qint32 IDSistema) {
    std::unique_ptr<platform::db::Resultset> rs;
    if (!AbreRS(rs, SQLDireitos(IDUsuario, IDSistema))) return false;
    QList<Direito> lidos = LeTabelaDireitos(*rs);
    FechaRS(rs);
    Direitos = lidos;
    CacheDireitos = CacheDireito{};
    return true;
}

qint32 LeDireitos(qint32 IDRotina, qint32 IDSubRotina, qint32 IDAtributo) {
    return LeDireitos(Direitos, CacheDireitos, IDRotina, IDSubRotina, IDAtributo);
}

bool PodeAbrirFormulario(qint32 IDRotina) {
    if (LeDireitos(IDRotina, 0, 0) > 1) return true;
    Msg().Mensagem(QStringLiteral("Usuário não têm direitos para acessar este formulário."),
                   platform::ui::MsgIcon::Exclamation);
    platform::ui::setMousePointer(platform::ui::Pointer::Default);
    return false;
}

qint32 LeDireitos(const QList<Direito>& Tabela, CacheDireito& Cache, qint32 IDRotina,
                  qint32 IDSubRotina, qint32 IDAtributo) {
    if (Tabela.isEmpty()) return 0;
    const qint32 nivelSistema = Tabela.first().TipoAcesso;
    if (IDRotina == 0 || nivelFinal(nivelSistema)) return nivelSistema;

    const qint64 codigoRotina = qint64(IDRotina) * 1000;
    qint32 nivelRotina = 0;
    if (IDRotina == Cache.IDRotina) {
        nivelRotina = Cache.Nivel;
    } else {
        nivelRotina = nivelDoCodigo(Tabela, codigoRotina);
        Cache = {IDRotina, nivelRotina};
    }
    if (nivelRotina < 3 || nivelRotina > 254) return nivelRotina;

    if (IDAtributo > 0) return nivelDoCodigo(Tabela, codigoRotina + 100 + IDAtributo);
    if (IDSubRotina > 0) return nivelDoCodigo(Tabela, codigoRotina + IDSubRotina);
    return nivelRotina;
}

qint32 PesqVetor(qint32 Chave, qint32 PosInicial, qint32 PosMaxima) {
    return PesqVetor(Direitos, Chave, PosInicial, PosMaxima);
}

qint32 PesqVetor(const QList<Direito>& Tabela, qint32 Chave, qint32 PosInicial, qint32 PosMaxima) {
    if (PosInicial < 0 || PosMaxima >= Tabela.size()) return -1;
    // Iterative form of the halving search; the codes are in ascending order.
    while (PosInicial <= PosMaxima) {
        const qint32 meio = PosInicial + (PosMaxima - PosInicial) / 2;
        const qint32 codigo = Tabela.at(meio).CodAcesso;
        if (codigo == Chave) return meio;
        if (Chave < codigo)
            PosMaxima = meio - 1;
        else
            PosInicial = meio + 1;
    }
    return -1;
}

}  // namespace core
