#pragma once

// The member photo store: the photo connection, the folder the capture window writes its
// copies to, and SaveImage, which replaces a member's row of table images with a picture file.
#include <QSize>
#include <QString>

#include "platform/db/Connection.h"

namespace core {

// The largest picture file stored, in bytes.
inline constexpr qint64 TamanhoMaximoFoto = 3276799;

// Opens the photo connection from the configuration values (the same server and database as
// the main connection). On failure *erro says why; no text of it holds the password.
bool AbreConexaoFoto(platform::db::Connection& ConexaoFoto, QString* erro);

// Where the capture window writes its dated and member copies: "myPic" in the user's data
// folder, created when missing; empty with *erro set when it cannot be created.
QString PastaFotos(QString* erro = nullptr);

// The name of a path's file: what follows its last separator ('\' or '/'); the whole text
// when it has none.
QString NomeArquivo(const QString& caminho);
// The extension of 1 to 4 characters after the last point in the path's last five characters;
// "Unknown" when there is none.
QString ExtensaoArquivo(const QString& caminho);

// The member copy's file name: key "000000", the first four characters of the prefix, the first
// of suffix and state, and the trimmed name, parted by "-", with every character a file name
// cannot hold made a "_".
QString NomeCopiaCooperado(qint32 IdCooperado, const QString& Prefixo, const QString& Sufixo,
                           const QString& Situacao, const QString& Nome);

// Replaces the member's photo row with the file strImage, as one unit: a failed write keeps
// the earlier photo. The row's key is IdCooperado itself; Sufixo 1 stores the category
// "Barra 1", any other "Barra 2"; Tamanho is the photo box's size in pixels. False with *erro
// set when the file cannot be read, is empty or too large, or the database refuses.
bool SaveImage(platform::db::Connection& ConexaoFoto, const QString& strImage, qint32 IdCooperado,
               qint16 Sufixo, QSize Tamanho, QString* erro);

}  // namespace core
