#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>

#include "controls/FerrantExport.h"

class QListWidget;

namespace platform::ui {
class Image;
class PictureBox;
}  // namespace platform::ui

namespace ferrant {

// FieldBox's drop-down list: a small window laid into the top-level window that holds the
// control, at the control's right edge. It lists two fixed entries (no data source is read)
// and adds them again at every opening.
class FERRANT_EXPORT FormList : public QWidget {
    Q_OBJECT
public:
    explicit FormList(QWidget* parent = nullptr);
    ~FormList() override;

    // Background painted around the list while it is shown.
    void setBorderColor(const QColor& cor) { borderColor_ = cor; }
    // Colours the list takes at the next opening.
    void setListColors(const QColor& fundo, const QColor& texto);

    // Shows the window under the control, lWidth twips wide. tLabel is not used.
    void Exibir(QWidget* lWindow, const QString& tLabel, int lWidth);
    void Fechar();

    QListWidget* List() const { return list_; }
    platform::ui::Image* Image1() const { return image1_; }
    bool maximizado() const { return maximizado_; }

signals:
    void unloading();
    void change(const QString& Key, const QString& Description);
    void cancel();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ajusta();
    void escolhe(const QString& descricao);
    void alternaMaximizado();

    platform::ui::PictureBox* picAreaDeDados_ = nullptr;
    QListWidget* list_ = nullptr;
    platform::ui::Image* image1_ = nullptr;
    QColor borderColor_;
    QColor fundoLista_ = Qt::white;
    QColor textoLista_ = Qt::black;
    QRect geometriaNormal_;
    bool maximizado_ = false;
    bool escondendo_ = false;
};

}  // namespace ferrant
