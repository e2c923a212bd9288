#include "base/Conexao.h"

#include <QDir>
#include <QFileInfo>
#include <climits>
#include <cmath>
#include <exception>

#include "base/frmConexao.h"
#include "base/frmMsgBox.h"
#include "base/modCFGBase.h"
#include "base/modFuncoes.h"
#include "controls/FieldBox.h"
#include "core/modChaves.h"
#include "core/modConexao.h"
#include "core/modConversao.h"
#include "core/modSenha.h"
#include "database/Bootstrap.h"
#include "platform/settings/Paths.h"
#include "platform/ui/TextBox.h"

namespace nelmara {

using platform::db::CursorType;
using platform::db::LockType;
using platform::db::Resultset;

namespace {

const QString ModeloConexao =
    QStringLiteral("DSN=%DSN%;SERVER=%SERVER%;UID=%UID%;PWD=%PWD%;DATABASE=%DATABASE%");

// The placeholders replaced one after another, as the values may themselves hold one.
QString montaConexao(const QString& dsn, const QString& servidor, const QString& usuario,
                     const QString& senha, const QString& banco) {
    QString texto = ModeloConexao;
    texto.replace(QStringLiteral("%DSN%"), dsn);
    texto.replace(QStringLiteral("%SERVER%"), servidor);
    texto.replace(QStringLiteral("%UID%"), usuario);
    texto.replace(QStringLiteral("%PWD%"), senha);
    texto.replace(QStringLiteral("%DATABASE%"), banco);
    return texto;
}

constexpr int MaximoTentativas = 3;

// The object whose connection the library's routines read pending errors from.
const Conexao* registrada = nullptr;

QString tentativasRestantes(int tentativas) {
    return QStringLiteral(" (mais ") + QString::number(MaximoTentativas - tentativas) +
           QStringLiteral(" tentativas)");
}

}  // namespace

Conexao::Conexao(QObject* parent) : QObject(parent), m_Login(std::make_unique<frmConexao>()) {
    connect(m_Login.get(), &frmConexao::LogOn, this, &Conexao::m_Login_LogOn, Qt::DirectConnection);
    connect(m_Login.get(), &frmConexao::Cancela, this, &Conexao::m_Login_Cancela,
            Qt::DirectConnection);
}

// The connection goes with the object without being closed: a host may hold a copy of it.
Conexao::~Conexao() { Desconecta(false); }

void Conexao::Desconecta(bool fecha) {
    if (registrada == this) {
        DefineConexaoErros(nullptr);
        registrada = nullptr;
    }
    if (cn_ && fecha) cn_->close();
    cn_.reset();
}

QString Conexao::Versao() const {
    if (!aplicacao_) return {};
    return QString::number(aplicacao_->Major) + QLatin1Char('.') +
           QString::number(aplicacao_->Minor) + QLatin1Char('.') +
           QString::number(aplicacao_->Revision);
}

QString Conexao::Titulo() const { return aplicacao_ ? aplicacao_->ProductName : QString(); }

void Conexao::Mostra(const QString& texto, int icone) {
    frmMsgBox::SMessageModal(texto, icone, Titulo());
}

std::optional<platform::db::Connection> Conexao::Conecta(const QString& CFG,
                                                         const Aplicacao& Aplicacao,
                                                         platform::ui::TextBox* txtSQLMessage) {
    Desconecta(true);
    operLike1_.clear();
    operLike2_.clear();

    QString falha;
    // The file in the host's folder, its name found without regard to case.
    QString arquivo = platform::settings::findFileNoCase(Aplicacao.Path, CFG);
    if (arquivo.isEmpty()) arquivo = QDir(Aplicacao.Path).filePath(CFG);
    if (!LerCFG(arquivo, dsn_, usuarioBanco_, senhaBanco_, banco_, servidor_, cliRazSoc_)) {
        // Nothing is tried with values that did not all come from the file.
        falha = QFileInfo::exists(arquivo)
                    ? QStringLiteral("Arquivo de configuração danificado.")
                    : QStringLiteral("Arquivo de configuração não encontrado.");
    } else {
        // What is handed out never carries the password; the connect string with it lives only
        // for the opening below.
        sqlBanco_ = montaConexao(dsn_, servidor_, usuarioBanco_, QString(), banco_);
        sqlSenhas_ = sqlBanco_;
        aplicacao_ = Aplicacao;
        if (txtSQLMessage) sqlMensagem_ = txtSQLMessage;

        database::registerProcedures();
        platform::db::Connection conexao;
        conexao.setQueryTimeout(TempoLimite);
        if (conexao.open(montaConexao(dsn_, servidor_, usuarioBanco_, senhaBanco_, banco_))) {
            conexao.clearErrors();
            cn_ = conexao;
            DefineConexaoErros(&*cn_);
            registrada = this;
            operLike1_ = QStringLiteral("%");
            operLike2_ = QStringLiteral("_");
            strConexao_ = sqlBanco_;
            return conexao;
        }
        falha = core::PegaErroDe(conexao);
    }
    if (txtSQLMessage) {
        txtSQLMessage->setText(falha);
    } else {
        frmMsgBox::SMessageModal(falha, Nada_i, Aplicacao.ProductName);
    }
    aplicacao_.reset();
    return std::nullopt;
}

void Conexao::setSQLMensagem(platform::ui::TextBox* txtSQLMessage) { sqlMensagem_ = txtSQLMessage; }

void Conexao::WillExecute(const QString& sql) {
    if (sqlMensagem_) sqlMensagem_->setText(sql);
}

bool Conexao::Abre(std::unique_ptr<Resultset>& rs, const QString& sql, CursorType cursor,
                   LockType lock, int maxLinhas, const QVariantList& params, int icone) {
    QString falha;
    if (!cn_ || !cn_->isOpen()) {
        falha = QStringLiteral("Não há conexão com o banco de dados.");
    } else {
        WillExecute(sql);
        try {
            cn_->setQueryTimeout(TempoLimite);
            auto aberto = cn_->openResultset(sql, cursor, lock, maxLinhas, params);
            if (aberto) {
                rs = std::move(aberto);
                cn_->clearErrors();
                return true;
            }
            falha = core::PegaErroDe(*cn_);
        } catch (const std::exception& e) {
            falha = core::PegaErroDe(*cn_, platform::db::kErrGeneral, QString::fromUtf8(e.what()));
        }
    }
    rs.reset();
    Mostra(falha, icone);
    return false;
}

bool Conexao::AbreRS(std::unique_ptr<Resultset>& ObjRs, const QString& sQuery,
                     const QVariantList& params) {
    return Abre(ObjRs, sQuery, CursorType::Keyset, LockType::OptimisticValues, 0, params,
                vbExclamacao);
}

bool Conexao::AbreSS(std::unique_ptr<Resultset>& objSS, const QString& sQuery,
                     const QVariantList& params) {
    return Abre(objSS, sQuery, CursorType::ForwardOnly, LockType::ReadOnly, 0, params, Nada_i);
}

bool Conexao::AbreSS2(std::unique_ptr<Resultset>& objSS, const QString& sQuery,
                      const QVariant& MaxLinhas, const QVariantList& params) {
    int limite = 0;  // none
    const bool vazio = !MaxLinhas.isValid() || MaxLinhas.isNull() ||
                       (MaxLinhas.typeId() == QMetaType::QString && MaxLinhas.toString().isEmpty());
    if (!vazio) {
        // Halves go to the even neighbour.
        const double valor = std::nearbyint(core::ParaDbl(MaxLinhas));
        if (valor > 0) limite = valor > double(INT_MAX) ? INT_MAX : int(valor);
    }
    return Abre(objSS, sQuery, CursorType::ForwardOnly, LockType::ReadOnly, limite, params, Nada_i);
}

QVariant Conexao::ExecQry(const QString& sQuery, const QVariantList& params) {
    const auto linha = ExecQryVet(sQuery, params);
    return linha && !linha->isEmpty() ? linha->first() : QVariant();
}

std::optional<QVariantList> Conexao::ExecQryVet(const QString& sQuery, const QVariantList& params) {
    std::unique_ptr<Resultset> rs;
    if (!AbreSS2(rs, sQuery, 1, params)) return std::nullopt;
    std::optional<QVariantList> linha;
    if (rs->columnCount() > 0 && !rs->isBof() && !rs->isEof()) {
        linha.emplace();
        for (int i = 0; i < rs->columnCount(); ++i) linha->append(rs->value(i));
    }
    FechaRS(rs);
    return linha;
}

bool Conexao::FechaRS(std::unique_ptr<Resultset>& ObjRs) {
    if (ObjRs) ObjRs->close();
    ObjRs.reset();
    return false;
}

bool Conexao::LoadDireitos(qint32 IDUsuario, qint32 IDSistema) {
    std::unique_ptr<Resultset> rs;
    if (!AbreRS(rs, core::SQLDireitos(IDUsuario, IDSistema))) return false;
    direitos_ = core::LeTabelaDireitos(*rs);
    FechaRS(rs);
    cache_ = {};
    return true;
}

qint32 Conexao::PesqVetor(qint32 Chave, qint32 PosInicial, qint32 PosMaxima) const {
    return core::PesqVetor(direitos_, Chave, PosInicial, PosMaxima);
}

qint32 Conexao::LeDireitos(qint32 IDRotina, qint32 IDSubRotina, qint32 IDAtributo) {
    return core::LeDireitos(direitos_, cache_, IDRotina, IDSubRotina, IDAtributo);
}

void Conexao::setDireitos(const QList<core::Direito>& Direitos) {
    direitos_ = Direitos;
    cache_ = {};
}

QString Conexao::ColunaCEP(const QString& myCEP, const QString& tabela, const QString& coluna) {
    const QString chave = myCEP.trimmed();
    if (chave.size() != 8) return {};
    return core::ColunaCEP(chave, tabela, coluna,
                           [this](std::unique_ptr<Resultset>& rs, const QString& sql,
                                  const QVariantList& params) { return AbreRS(rs, sql, params); });
}

QString Conexao::PegaEndereco(const QString& myCEP) {
    return ColunaCEP(myCEP, QStringLiteral("CEPEndereco"), QStringLiteral("Endereco"));
}

QString Conexao::PegaUF(const QString& myCEP) {
    return ColunaCEP(myCEP, QStringLiteral("CEPEndereco"), QStringLiteral("Estado"));
}

QString Conexao::PegaBairro(const QString& myCEP) {
    return ColunaCEP(myCEP, QStringLiteral("CEPBairro"), QStringLiteral("Bairro"));
}

QString Conexao::PegaCidade(const QString& myCEP) {
    return ColunaCEP(myCEP, QStringLiteral("CEPCidade"), QStringLiteral("Cidade"));
}

QString Conexao::ColunaContratado(const QVariant& estabelecimento, const QVariant& contratado,
                                  const QString& coluna) {
    std::unique_ptr<Resultset> rs;
    if (!AbreRS(rs,
                QStringLiteral("Select ") + coluna +
                    QStringLiteral(" From Contratado Where CodEstabelecimento = ? And "
                                   "CodContratado = ?"),
                {estabelecimento, contratado}))
        return QStringLiteral("-1");
    QString valor = QStringLiteral("-1");
    if (!rs->isEof() && !rs->value(0).isNull()) valor = rs->value(0).toString();
    FechaRS(rs);
    return valor;
}

QString Conexao::PegaCC(qint16 WEstabelecimento, qint16 WContratado) {
    return ColunaContratado(WEstabelecimento, WContratado, QStringLiteral("CodCentroCusto"));
}

QString Conexao::PegaFuncao(const QString& WEstabelecimento, const QString& WContratado) {
    // The codes come as text: only whole numbers reach the query.
    bool ok1 = false, ok2 = false;
    const qlonglong estabelecimento = WEstabelecimento.trimmed().toLongLong(&ok1);
    const qlonglong contratado = WContratado.trimmed().toLongLong(&ok2);
    if (!ok1 || !ok2) return QStringLiteral("-1");
    return ColunaContratado(estabelecimento, contratado, QStringLiteral("CodFuncao"));
}

bool Conexao::LogOn() {
    tentativas_ = 0;
    m_Login->FieldBox1->setFieldText(QString());
    m_Login->FieldBox2->setFieldText(QString());
    m_Login->Exibir();
    return false;
}

void Conexao::m_Login_Cancela() {
    m_Login->hide();
    emit Cancela();
}

void Conexao::Recusa() {
    // Nobody stays logged on: the user's code, name and rights go.
    idUsuario_ = 0;
    nomeUsuario_.clear();
    direitos_.clear();
    cache_ = {};
    tentativas_ = 0;
    m_Login->hide();
    emit Cancela();
}

void Conexao::m_Login_LogOn(QString& Usuario, QString& Password) {
    ++tentativas_;
    std::unique_ptr<Resultset> rs;
    if (!AbreRS(rs,
                QStringLiteral("Select CodUsuario, Usuario, Senha From Usuario Where Usuario = ?"),
                {Usuario.trimmed()})) {
        // The database cannot answer (its text was shown): another attempt would fail alike.
        Recusa();
        return;
    }
    QString mensagem;
    if (rs->isEof()) {
        mensagem = QStringLiteral("Usuário inexistente.") + tentativasRestantes(tentativas_);
    } else if (core::ConfereSenha(Password.trimmed().toUpper(),
                                  rs->value(QStringLiteral("Senha"))) ==
               core::ConferenciaSenha::Errada) {
        mensagem = QStringLiteral("Senha errada.") + tentativasRestantes(tentativas_);
    } else {
        idUsuario_ = rs->value(QStringLiteral("CodUsuario")).toInt();
        nomeUsuario_ = rs->value(QStringLiteral("Usuario")).toString().toUpper();
        FechaRS(rs);
        // As the main program: without at least read access to the system nobody logs on.
        if (!LoadDireitos(idUsuario_, idSistema_) || LeDireitos(0) < 2) {
            Mostra(QStringLiteral("Usuario não tem permissão para este sistema."));
            Recusa();
            return;
        }
        tentativas_ = 0;
        m_Login->hide();
        emit LogOn(Usuario, Password);
        return;
    }
    Mostra(mensagem);
    FechaRS(rs);
    if (tentativas_ >= MaximoTentativas) {
        m_Login->hide();
        emit Cancela();
    }
}

}  // namespace nelmara
