#pragma once

// The base library's connection class: a host program's gateway to its database. Conecta reads
// the host's configuration file and opens the connection; LogOn shows the login dialog and tells
// the outcome through the notifications LogOn and Cancela; the result sets, one-row queries,
// rights and look-ups run over the connection opened. Every failure is shown in the library's
// message box (or written into the host's SQL message box, where Conecta says so) and returned
// as a value.
//
// The database password never leaves the object: SQLPassWord reads empty, and the connection
// strings handed out (SQLBanco, SQLSenhas, strConexao) carry "PWD=" without it.
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <memory>
#include <optional>

#include "base/NelmaraExport.h"
#include "core/modDireitos.h"
#include "platform/db/Connection.h"
#include "platform/db/Resultset.h"

namespace platform::ui {
class TextBox;
}

namespace nelmara {

class frmConexao;

// What the host tells about itself: its folder (where the configuration file lies), its product
// name (the title of the library's messages) and its version.
struct Aplicacao {
    QString Path;
    QString ProductName;
    int Major = 0;
    int Minor = 0;
    int Revision = 0;
};

class NELMARA_EXPORT Conexao : public QObject {
    Q_OBJECT
public:
    // Every query of the class gives up after this many seconds.
    static constexpr int TempoLimite = 120;

    explicit Conexao(QObject* parent = nullptr);
    ~Conexao() override;

    // ---- Connecting ----
    // Reads the six values of the configuration file CFG in Aplicacao.Path (DSN, user,
    // password, database, server, customer company name) and opens the database they name.
    // The open connection, or nullopt: then the object holds no connection and no application
    // object, and the reason was shown (title: the product name), or written into
    // txtSQLMessage when one is given. A given text box also becomes the SQL message box, where
    // every statement the class runs is written before it runs.
    std::optional<platform::db::Connection> Conecta(const QString& CFG, const Aplicacao& Aplicacao,
                                                    platform::ui::TextBox* txtSQLMessage = nullptr);
    Conexao& ConexaoAtual() { return *this; }
    bool Conectado() const { return cn_.has_value(); }
    void setSQLMensagem(platform::ui::TextBox* txtSQLMessage);

    // ---- Log-on ----
    // Empties the dialog's fields, gives three attempts and shows the dialog modally; returns
    // when it is hidden, always false: the outcome comes through the notifications, raised
    // while the dialog is still open. A user whose rights for IDSistema cannot be loaded, or
    // whose level for the system is below read (2), is refused with Cancela.
    bool LogOn();
    frmConexao& Login() { return *m_Login; }
    int Tentativas() const { return tentativas_; }

    // ---- Properties ----
    QString SQLDSN() const { return dsn_; }
    QString SQLUserName() const { return usuarioBanco_; }
    // Always empty: the password is kept for connecting only.
    QString SQLPassWord() const { return {}; }
    QString SQLServerName() const { return servidor_; }
    QString SQLDataBase() const { return banco_; }
    QString SQLBanco() const { return sqlBanco_; }
    QString SQLSenhas() const { return sqlSenhas_; }
    // Major.Minor.Revision of the host; empty without an application object.
    QString Versao() const;
    // The host's product name; empty without an application object.
    QString Titulo() const;
    QString AppTitulo() const { return Titulo(); }
    bool TemAplicacao() const { return aplicacao_.has_value(); }
    QString AppVersao() const { return appVersao_; }
    void setAppVersao(const QString& valor) { appVersao_ = valor; }
    QString CliRazSoc() const { return cliRazSoc_; }
    void setCliRazSoc(const QString& valor) { cliRazSoc_ = valor; }
    QString NomeUsuario() const { return nomeUsuario_; }
    void setNomeUsuario(const QString& valor) { nomeUsuario_ = valor; }
    qint32 IDUsuario() const { return idUsuario_; }
    void setIDUsuario(qint32 valor) { idUsuario_ = valor; }
    qint32 IDSistema() const { return idSistema_; }
    void setIDSistema(qint32 valor) { idSistema_ = valor; }
    QString strConexao() const { return strConexao_; }
    void setStrConexao(const QString& valor) { strConexao_ = valor; }
    // LIKE wildcards, "%" and "_" once connected.
    QString OperLike1() const { return operLike1_; }
    QString OperLike2() const { return operLike2_; }

    // ---- Result sets and queries ----
    // Updatable keyset result set; values are bound to the '?' markers in order. A failure shows
    // the driver's text (warning icon), empties ObjRs and answers false.
    bool AbreRS(std::unique_ptr<platform::db::Resultset>& ObjRs, const QString& sQuery,
                const QVariantList& params = {});
    // Forward-only read-only; failures as AbreRS, without icon.
    bool AbreSS(std::unique_ptr<platform::db::Resultset>& objSS, const QString& sQuery,
                const QVariantList& params = {});
    // As AbreSS, with at most MaxLinhas rows (rounded, halves to even); no limit when it is left
    // out or empty.
    bool AbreSS2(std::unique_ptr<platform::db::Resultset>& objSS, const QString& sQuery,
                 const QVariant& MaxLinhas = {}, const QVariantList& params = {});
    // The first column of the first row; a null QVariant for no row, a NULL or a failure.
    QVariant ExecQry(const QString& sQuery, const QVariantList& params = {});
    // Every column of the first row (index 0 up); nullopt for no row or a failure.
    std::optional<QVariantList> ExecQryVet(const QString& sQuery, const QVariantList& params = {});
    // Closes the result set and empties the variable; always false.
    bool FechaRS(std::unique_ptr<platform::db::Resultset>& ObjRs);

    // ---- Rights ----
    // Loads the user's rights for the system; false (rights unchanged) when the query fails.
    bool LoadDireitos(qint32 IDUsuario, qint32 IDSistema);
    qint32 PesqVetor(qint32 Chave, qint32 PosInicial, qint32 PosMaxima) const;
    // The user's level on a routine, one of its buttons or one of its fields; 0 on any failure.
    qint32 LeDireitos(qint32 IDRotina, qint32 IDSubRotina = 0, qint32 IDAtributo = 0);
    QList<core::Direito> Direitos() const { return direitos_; }
    void setDireitos(const QList<core::Direito>& Direitos);

    // ---- Look-ups ----
    // Street, state, district and city of a postal code of eight characters (blanks around it
    // are ignored); empty otherwise, and without asking the database.
    QString PegaEndereco(const QString& myCEP);
    QString PegaUF(const QString& myCEP);
    QString PegaBairro(const QString& myCEP);
    QString PegaCidade(const QString& myCEP);
    // Cost centre and job function of an employee; "-1" when there is none or on any failure.
    QString PegaCC(qint16 WEstabelecimento, qint16 WContratado);
    QString PegaFuncao(const QString& WEstabelecimento, const QString& WContratado);

signals:
    // A user logged on: the texts as typed in the dialog. Connect directly only.
    void LogOn(QString& Usuario, QString& Password);
    // The log-on was given up: Esc, the third failed attempt, or a user without rights.
    void Cancela();

private:
    bool Abre(std::unique_ptr<platform::db::Resultset>& rs, const QString& sql,
              platform::db::CursorType cursor, platform::db::LockType lock, int maxLinhas,
              const QVariantList& params, int icone);
    void Desconecta(bool fecha);
    void WillExecute(const QString& sql);
    void Mostra(const QString& texto, int icone = 0);
    QString ColunaCEP(const QString& myCEP, const QString& tabela, const QString& coluna);
    QString ColunaContratado(const QVariant& estabelecimento, const QVariant& contratado,
                             const QString& coluna);
    void m_Login_LogOn(QString& Usuario, QString& Password);
    void m_Login_Cancela();
    void Recusa();

    std::optional<platform::db::Connection> cn_;
    std::unique_ptr<frmConexao> m_Login;
    std::optional<Aplicacao> aplicacao_;
    QPointer<platform::ui::TextBox> sqlMensagem_;
    QString dsn_, usuarioBanco_, senhaBanco_, banco_, servidor_, cliRazSoc_;
    QString sqlBanco_, sqlSenhas_, strConexao_;
    QString operLike1_, operLike2_;
    qint32 idUsuario_ = 0;
    qint32 idSistema_ = 0;
    QString nomeUsuario_, appVersao_;
    QList<core::Direito> direitos_;
    core::CacheDireito cache_;
    qint16 tentativas_ = 0;
};

}  // namespace nelmara
