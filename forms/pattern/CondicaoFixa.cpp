#include "forms/pattern/CondicaoFixa.h"

#include <QStringList>

namespace forms {

namespace {

bool InicioNome(QChar c) { return c.isLetter() || c == u'_'; }
bool ParteNome(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

bool Palavra(const QString& t, const char* palavra) {
    return t.compare(QLatin1String(palavra), Qt::CaseInsensitive) == 0;
}

struct Peca {
    enum Tipo { Nome, Numero, Texto, Operador, Abre, Fecha } tipo;
    QString texto;
};

std::optional<QList<Peca>> Pecas(const QString& s) {
    QList<Peca> pecas;
    for (int i = 0; i < s.size();) {
        const QChar c = s[i];
        if (c.isSpace()) {
            ++i;
        } else if (InicioNome(c)) {
            int j = i;
            while (j < s.size() && (ParteNome(s[j]) || s[j] == u'.')) ++j;
            // A qualified column keeps its column: the report names the table itself.
            pecas.append({Peca::Nome, s.mid(i, j - i).section(u'.', -1)});
            i = j;
        } else if (c.isDigit()) {
            int j = i;
            while (j < s.size() && (s[j].isDigit() || s[j] == u'.')) ++j;
            pecas.append({Peca::Numero, s.mid(i, j - i)});
            i = j;
        } else if (c == u'\'') {
            QString valor;
            int j = i + 1;
            for (;; ++j) {
                if (j >= s.size()) return std::nullopt;
                if (s[j] == u'\'') {
                    if (j + 1 < s.size() && s[j + 1] == u'\'') {
                        valor += u'\'';
                        ++j;
                        continue;
                    }
                    break;
                }
                valor += s[j];
            }
            pecas.append({Peca::Texto, valor});
            i = j + 1;
        } else if (c == u'(' || c == u')') {
            pecas.append({c == u'(' ? Peca::Abre : Peca::Fecha, QString(c)});
            ++i;
        } else if (c == u'=' || c == u'<' || c == u'>' || c == u'!') {
            QString op(c);
            if (i + 1 < s.size() && (s[i + 1] == u'=' || (c == u'<' && s[i + 1] == u'>')))
                op += s[i + 1];
            if (op == QLatin1String("!")) return std::nullopt;
            pecas.append({Peca::Operador, op == QLatin1String("!=") ? QStringLiteral("<>") : op});
            i += op.size();
        } else {
            return std::nullopt;
        }
    }
    return pecas;
}

}  // namespace

std::optional<QString> FormulaDaCondicao(const QString& condicao, const QString& tabelaRelatorio) {
    const auto pecas = Pecas(condicao);
    if (!pecas) return std::nullopt;
    auto campo = [&](const QString& coluna) {
        return QStringLiteral("{%1.%2}").arg(tabelaRelatorio, coluna);
    };
    QStringList saida;
    int nivel = 0;
    const QList<Peca>& p = *pecas;
    for (int i = 0; i < p.size(); ++i) {
        const Peca& x = p[i];
        switch (x.tipo) {
            case Peca::Nome:
                if (Palavra(x.texto, "And") || Palavra(x.texto, "Or") || Palavra(x.texto, "Not")) {
                    saida << x.texto;
                } else if (Palavra(x.texto, "Is") || Palavra(x.texto, "Null") ||
                           Palavra(x.texto, "Like") || Palavra(x.texto, "In") ||
                           (i + 1 < p.size() && p[i + 1].tipo == Peca::Abre)) {
                    return std::nullopt;  // a function, or a test this form does not know
                } else if (i + 2 < p.size() && Palavra(p[i + 1].texto, "Is")) {
                    const bool nao = Palavra(p[i + 2].texto, "Not");
                    const int nulo = i + (nao ? 3 : 2);
                    if (nulo >= p.size() || !Palavra(p[nulo].texto, "Null")) return std::nullopt;
                    saida << (nao ? QStringLiteral("Not IsNull(%1)") : QStringLiteral("IsNull(%1)"))
                                 .arg(campo(x.texto));
                    i = nulo;
                } else {
                    saida << campo(x.texto);
                }
                break;
            case Peca::Numero:
            case Peca::Operador:
                saida << x.texto;
                break;
            case Peca::Texto: {
                QString t = x.texto;
                saida << QLatin1Char('"') + t.replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
                             QLatin1Char('"');
                break;
            }
            case Peca::Abre:
                ++nivel;
                saida << x.texto;
                break;
            case Peca::Fecha:
                if (--nivel < 0) return std::nullopt;
                saida << x.texto;
                break;
        }
    }
    if (nivel != 0 || saida.isEmpty()) return std::nullopt;
    // One blank between the pieces, none inside parentheses.
    QString formula;
    for (const QString& s : saida) {
        if (!formula.isEmpty() && !formula.endsWith(u'(') && s != QLatin1String(")"))
            formula += u' ';
        formula += s;
    }
    return formula;
}

}  // namespace forms
