#include "controls/FormList.h"

#include <QEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <cmath>

#include "platform/ui/Containers.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Label.h"

namespace ferrant {

namespace ui = platform::ui;

FormList::FormList(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    picAreaDeDados_ = new ui::PictureBox(this);
    picAreaDeDados_->setBorderStyle(0);
    picAreaDeDados_->setAutoFillBackground(true);
    list_ = new QListWidget(picAreaDeDados_);
    QFont fonte(QStringLiteral("Tahoma"));
    fonte.setPointSizeF(6.75);
    list_->setFont(fonte);
    list_->installEventFilter(this);
    ui::setHeight(*list_, 1500);
    connect(list_, &QListWidget::itemDoubleClicked, this,
            [this] { escolhe(QStringLiteral("teste")); });
    image1_ = new ui::Image(this);
    image1_->setCursor(Qt::ArrowCursor);
    ui::move(*image1_, 0, -30, 12495, 255);
    connect(image1_, &ui::Image::clicked, this, &FormList::alternaMaximizado);
    // The strip lies under the list: where they overlap, the list takes the click.
    image1_->lower();
    hide();
}

FormList::~FormList() { emit unloading(); }

void FormList::setListColors(const QColor& fundo, const QColor& texto) {
    fundoLista_ = fundo;
    textoLista_ = texto;
}

void FormList::Exibir(QWidget* lWindow, const QString&, int lWidth) {
    if (!lWindow) return;
    // The list lies inside the top-level window that holds the control.
    QWidget* topo = lWindow->window();
    if (topo == lWindow) topo = nullptr;
    if (topo && parentWidget() != topo) setParent(topo);
    const QRect r1(lWindow->mapToGlobal(QPoint(0, 0)), lWindow->size());
    const QPoint r2 = topo ? topo->mapToGlobal(QPoint(0, 0)) : QPoint(0, 0);
    const int largura = static_cast<int>(std::nearbyint(lWidth / 14.0));  // halves to even
    const int x = static_cast<qint16>(r1.right() + 1 - r2.x() - largura - 4);
    const int y = static_cast<qint16>(r1.top() - r2.y() - 12);
    maximizado_ = false;
    setGeometry(x, y, largura, 93);

    QPalette cores = list_->palette();
    cores.setColor(QPalette::Base, fundoLista_);
    cores.setColor(QPalette::Text, textoLista_);
    list_->setPalette(cores);
    QPalette fundo = palette();
    fundo.setColor(QPalette::Window, borderColor_);
    setPalette(fundo);
    picAreaDeDados_->setPalette(fundo);

    show();
    raise();
    ajusta();
    list_->addItem(QStringLiteral("teste 1"));
    list_->addItem(QStringLiteral("teste 2"));
    list_->setFocus(Qt::OtherFocusReason);
}

void FormList::Fechar() {
    escondendo_ = true;
    hide();
    escondendo_ = false;
}

void FormList::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ajusta();
}

void FormList::ajusta() {
    ui::move(*picAreaDeDados_, -15, 80, ui::width(*this), ui::height(*this));
    ui::move(*list_, -20, ui::top(*picAreaDeDados_) - 20, ui::width(*picAreaDeDados_) - 50,
             ui::height(*picAreaDeDados_) - 100);
}

bool FormList::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list_) {
        if (event->type() == QEvent::KeyPress) {
            const auto* tecla = static_cast<QKeyEvent*>(event);
            if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
                escolhe(QStringLiteral("Teste"));
                return true;
            }
        } else if (event->type() == QEvent::FocusOut && isVisible() && !escondendo_) {
            hide();
            emit cancel();
        }
    }
    return QWidget::eventFilter(watched, event);
}

// A choice hides the window (the focus leaving then reports cancel) and reports fixed texts.
void FormList::escolhe(const QString& descricao) {
    const bool tinhaFoco = list_->hasFocus();
    Fechar();
    if (tinhaFoco) emit cancel();
    emit change(QStringLiteral("Teste"), descricao);
}

void FormList::alternaMaximizado() {
    if (!parentWidget()) return;
    if (maximizado_) {
        setGeometry(geometriaNormal_);
    } else {
        geometriaNormal_ = geometry();
        setGeometry(parentWidget()->rect());
    }
    maximizado_ = !maximizado_;
}

}  // namespace ferrant
