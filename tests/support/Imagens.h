#pragma once

// A small picture's bytes, as a photo row stores them.
#include <QBuffer>
#include <QByteArray>
#include <QImage>

namespace testsupport {

inline QByteArray ImagemPng(int largura, int altura) {
    QImage imagem(largura, altura, QImage::Format_RGB32);
    imagem.fill(Qt::darkBlue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    imagem.save(&buffer, "PNG");
    return bytes;
}

}  // namespace testsupport
