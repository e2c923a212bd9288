#include "controls/Desenhos.h"

#include <QPainter>
#include <QPainterPath>

namespace ferrant {

Retangulo::Retangulo(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Retangulo::setBorderColor(const QColor& cor) {
    borda_ = cor;
    update();
}

void Retangulo::setFillColor(const QColor& cor) {
    preenchimento_ = cor;
    update();
}

void Retangulo::setOpaque(bool opaco) {
    opaco_ = opaco;
    update();
}

void Retangulo::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (opaco_) p.fillRect(rect(), preenchimento_);
    p.setPen(borda_);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

namespace desenhos {

namespace {

QPixmap transparente(int largura, int altura) {
    QPixmap pixmap(largura, altura);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

QPixmap seta(bool paraBaixo) {
    QPixmap pixmap = transparente(13, 14);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(64, 64, 64), 2));
    if (paraBaixo)
        p.drawPolyline(QPolygonF({QPointF(2, 5), QPointF(6.5, 9.5), QPointF(11, 5)}));
    else
        p.drawPolyline(QPolygonF({QPointF(2, 9), QPointF(6.5, 4.5), QPointF(11, 9)}));
    return pixmap;
}

}  // namespace

QPixmap marcaObrigatorio() {
    QPixmap pixmap(2, 16);
    pixmap.fill(Qt::red);
    return pixmap;
}

QPixmap setaBaixo() { return seta(true); }
QPixmap setaCima() { return seta(false); }

QPixmap visto() {
    QPixmap pixmap = transparente(32, 32);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 150, 0), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(6, 17), QPointF(13, 24), QPointF(26, 8)}));
    return pixmap;
}

QPixmap cruz() {
    QPixmap pixmap = transparente(32, 32);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(200, 0, 0), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8, 8), QPointF(24, 24));
    p.drawLine(QPointF(24, 8), QPointF(8, 24));
    return pixmap;
}

}  // namespace desenhos

}  // namespace ferrant
