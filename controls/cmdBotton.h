#pragma once

#include <QColor>
#include <QWidget>

#include "controls/Enums.h"
#include "controls/FerrantExport.h"
#include "controls/PropertyBag.h"

namespace platform::ui {
class Image;
class Label;
}  // namespace platform::ui

namespace ferrant {

class Retangulo;

// A command button drawn from parts: a border, the picture of its style (a tick for btOK, a
// cross for btCancel) and a caption beside it. Raises clicked when clicked, or once for a press
// of Space; no other key activates it. A new button is disabled until Enabled is set.
// Qt properties carry the stored names; every assignment raises propertyChanged(name).
class FERRANT_EXPORT cmdBotton : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor BackColor READ backColor WRITE setBackColor)
    Q_PROPERTY(QColor ForeColor READ foreColor WRITE setForeColor)
    Q_PROPERTY(bool Enabled READ isEnabled WRITE setEnabled)
    Q_PROPERTY(int BottonStyle READ bottonStyle WRITE setBottonStyle)
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)
    Q_PROPERTY(QColor BorderColor READ borderColor WRITE setBorderColor)
    Q_PROPERTY(QColor BorderColorInFoco READ borderColorInFoco WRITE setBorderColorInFoco)
public:
    explicit cmdBotton(QWidget* parent = nullptr);

    void readProperties(const PropertyBag& bag);
    void writeProperties(PropertyBag& bag) const;

    QColor backColor() const { return backColor_; }
    void setBackColor(const QColor& value);
    QColor foreColor() const { return foreColor_; }
    void setForeColor(const QColor& value);
    int bottonStyle() const { return bottonStyle_; }
    // Only btOK and btCancel have a picture; any other value is refused.
    void setBottonStyle(int value);
    QString caption() const { return caption_; }
    void setCaption(const QString& value);
    QColor borderColor() const { return borderColor_; }
    void setBorderColor(const QColor& value);
    QColor borderColorInFoco() const { return borderColorInFoco_; }
    void setBorderColorInFoco(const QColor& value);

    void Refresh() {}
    // Lays the parts out.
    void Draw();

    Retangulo* SBotao() const { return sBotao_; }
    platform::ui::Image* PBotao(int index) const { return pBotao_[index == 1 ? 1 : 0]; }
    platform::ui::Label* LCaption() const { return lCaption_; }

signals:
    void clicked();
    void propertyChanged(const QString& name);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QColor corDeFundoDoHost() const;
    QColor corDeTextoDoHost() const;
    QFont fonteDoHost() const;

    Retangulo* sBotao_ = nullptr;
    platform::ui::Image* pBotao_[2] = {nullptr, nullptr};
    platform::ui::Label* lCaption_ = nullptr;
    platform::ui::Image* image2_ = nullptr;

    QColor backColor_, foreColor_, borderColor_, borderColorInFoco_;
    QString caption_;
    int bottonStyle_ = EnumBottonStyle::btOK;
};

}  // namespace ferrant
