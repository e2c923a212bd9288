#pragma once

#include <QColor>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include "controls/Enums.h"
#include "controls/FerrantExport.h"
#include "controls/FormList.h"
#include "controls/PropertyBag.h"

namespace platform::ui {
class Image;
class Label;
class PictureBox;
class TextBox;
}  // namespace platform::ui

namespace ferrant {

class CampoTexto;
class Retangulo;

// An input control for host forms: a caption, a required-field marker, a text field and, when
// ComboSelect is not empty, a description box with a drop-down arrow that opens FormList.
// Geometry is in twips; the control sets its own width (from its parts) and height (from its
// font) whatever the host asks for.
//
// Qt properties carry the stored names; every assignment raises propertyChanged(name) so that a
// host's designer saves it. The events follow the kit (platform/ui/Kit.h): clicked (the
// caption), keyDown/keyPress/keyUp (keys in the text field, after the mask filter) and changed
// (the field's text). Key signals take references: connect them directly only.
class FERRANT_EXPORT FieldBox : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool NotNull READ notNull WRITE setNotNull)
    Q_PROPERTY(bool Enabled READ controlEnabled WRITE setControlEnabled)
    Q_PROPERTY(int BorderStyle READ borderStyle WRITE setBorderStyle)
    Q_PROPERTY(QString FieldText READ fieldText WRITE setFieldText)
    Q_PROPERTY(int FieldWidth READ fieldWidth WRITE setFieldWidth)
    Q_PROPERTY(QString FieldName READ fieldName WRITE setFieldName)
    Q_PROPERTY(int LabelWidth READ labelWidth WRITE setLabelWidth)
    Q_PROPERTY(QString LabelText READ labelText WRITE setLabelText)
    Q_PROPERTY(QString ComboKey READ comboKey WRITE setComboKey)
    Q_PROPERTY(QString ComboSelect READ comboSelect WRITE setComboSelect)
    Q_PROPERTY(QString ComboText READ comboText WRITE setComboText)
    Q_PROPERTY(QString Formato READ formato WRITE setFormato)
    Q_PROPERTY(QString Mask READ mask WRITE setMask)
    Q_PROPERTY(QString PassWordChar READ passWordChar WRITE setPassWordChar)
    Q_PROPERTY(int DataType READ dataType WRITE setDataType)
    Q_PROPERTY(int Justify READ justify WRITE setJustify)
    Q_PROPERTY(int ComboWidth READ comboWidth WRITE setComboWidth)
    Q_PROPERTY(QVariant Conection READ conection WRITE setConection)
    Q_PROPERTY(int Viewer READ viewer WRITE setViewer)
    Q_PROPERTY(QColor BorderColor READ borderColor WRITE setBorderColor)
    Q_PROPERTY(QColor BorderColorInFoco READ borderColorInFoco WRITE setBorderColorInFoco)
    Q_PROPERTY(QColor BackColor READ backColor WRITE setBackColor)
    Q_PROPERTY(QColor FieldForeColor READ fieldForeColor WRITE setFieldForeColor)
    Q_PROPERTY(QColor LabelForeColor READ labelForeColor WRITE setLabelForeColor)
    Q_PROPERTY(QColor ComboForeColor READ comboForeColor WRITE setComboForeColor)
public:
    // A control just placed on its host: the new-instance values.
    explicit FieldBox(QWidget* parent = nullptr);
    ~FieldBox() override;

    // A stored control: the entries of the bag, each with its read default.
    void readProperties(const PropertyBag& bag);
    // Writes every property, in the stored order, leaving out the values equal to the defaults.
    void writeProperties(PropertyBag& bag) const;

    bool notNull() const { return notNull_; }
    void setNotNull(bool value);
    // The Enabled property: enables the text field and the description box, not the control.
    bool controlEnabled() const { return enabled_; }
    void setControlEnabled(bool value);
    int borderStyle() const { return borderStyle_; }
    void setBorderStyle(int value);
    QString fieldText() const { return fieldText_; }
    void setFieldText(const QString& value);
    int fieldWidth() const { return fieldWidth_; }
    void setFieldWidth(int value);
    QString fieldName() const { return fieldName_; }
    void setFieldName(const QString& value);
    int labelWidth() const { return labelWidth_; }
    void setLabelWidth(int value);
    QString labelText() const { return labelText_; }
    void setLabelText(const QString& value);
    QString comboKey() const { return comboKey_; }
    void setComboKey(const QString& value);
    QString comboSelect() const { return comboSelect_; }
    void setComboSelect(const QString& value);
    QString comboText() const { return comboText_; }
    void setComboText(const QString& value);
    QString formato() const { return formato_; }
    void setFormato(const QString& value);
    QString mask() const { return mask_; }
    void setMask(const QString& value);
    QString passWordChar() const { return passWordChar_; }
    void setPassWordChar(const QString& value);
    int dataType() const { return dataType_; }
    void setDataType(int value);
    int justify() const { return justify_; }
    void setJustify(int value);
    int comboWidth() const { return comboWidth_; }
    void setComboWidth(int value);
    QVariant conection() const { return conection_; }
    void setConection(const QVariant& value);
    int viewer() const { return viewer_; }
    void setViewer(int value);
    QColor borderColor() const { return borderColor_; }
    void setBorderColor(const QColor& value);
    QColor borderColorInFoco() const { return borderColorInFoco_; }
    void setBorderColorInFoco(const QColor& value);
    QColor backColor() const { return backColor_; }
    void setBackColor(const QColor& value);
    QColor fieldForeColor() const { return fieldForeColor_; }
    void setFieldForeColor(const QColor& value);
    QColor labelForeColor() const { return labelForeColor_; }
    void setLabelForeColor(const QColor& value);
    QColor comboForeColor() const { return comboForeColor_; }
    void setComboForeColor(const QColor& value);

    void Refresh() {}

    // The parts, for hosts and tests that look inside.
    CampoTexto* TField() const { return tField_; }
    platform::ui::TextBox* CText() const { return cText_; }
    platform::ui::Label* lLabel() const { return lLabel_; }
    platform::ui::Image* iNotNull() const { return iNotNull_; }
    platform::ui::Image* iDown() const { return iDown_; }
    platform::ui::Image* iUp() const { return iUp_; }
    Retangulo* MField() const { return mField_; }
    FormList* m_List() const { return list_.data(); }
    bool listaAberta() const { return listaAberta_; }
    bool comboAtivo() const { return comboAtivo_; }

signals:
    void clicked();
    void keyDown(int& KeyCode, int Shift);
    void keyPress(int& KeyAscii);
    void keyUp(int& KeyCode, int Shift);
    void changed();
    void propertyChanged(const QString& name);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void AjustaControles();
    void ajustaAltura();
    void aplicaPropriedades();
    void aplicaFonte();
    void aplicaFundo();
    void abreLista(bool aberta);
    void focoMudou(QWidget* antes, QWidget* agora);
    void campoPerdeuFoco();
    QColor corDeFundoDoHost() const;
    QColor corDeTextoDoHost() const;
    QFont fonteDoHost() const;

    Retangulo* mField_ = nullptr;
    platform::ui::PictureBox* mPic_ = nullptr;
    platform::ui::Label* lLabel_ = nullptr;
    platform::ui::Image* iNotNull_ = nullptr;
    CampoTexto* tField_ = nullptr;
    platform::ui::TextBox* cText_ = nullptr;
    platform::ui::Image* iDown_ = nullptr;
    platform::ui::Image* iUp_ = nullptr;
    QPointer<FormList> list_;

    QColor backColor_, fieldForeColor_, labelForeColor_, comboForeColor_, borderColor_,
        borderColorInFoco_;
    bool enabled_ = false;
    bool notNull_ = false;
    int borderStyle_ = EnumBorderStyle::None;
    QString fieldText_;
    int justify_ = EnumJustify::JustifyLeft;
    int fieldWidth_ = 1400;
    QString fieldName_;
    int labelWidth_ = 1400;
    QString labelText_, comboKey_, comboSelect_, comboText_;
    int comboWidth_ = 1400;
    bool comboAtivo_ = false;
    bool listaAberta_ = false;
    QVariant conection_;
    QString formato_, mask_;
    int dataType_ = EnumDataType::Numeric;
    int viewer_ = EnumViewer::Field;
    QString passWordChar_;

    bool ajustando_ = false;
    bool ajustandoAltura_ = false;
    bool fonteDefinida_ = false;
};

}  // namespace ferrant
