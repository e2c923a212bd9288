#include "controls/FieldBox.h"

#include <QApplication>
#include <QLineEdit>
#include <QShowEvent>
#include <cmath>

#include "controls/Desenhos.h"
#include "controls/FormList.h"
#include "controls/modGlobal.h"
#include "platform/ui/Containers.h"
#include "platform/ui/Control.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Label.h"

namespace ferrant {

namespace ui = platform::ui;

namespace {

QFont fonteDeDesenho(bool negrito) {
    QFont fonte(QStringLiteral("Tahoma"));
    fonte.setPointSizeF(8.25);
    fonte.setBold(negrito);
    return fonte;
}

// A width as the part takes it: whole pixels.
double emPixels(double twips) { return ui::toTwipsX(ui::toPixelsX(twips)); }

double tamanhoEmPontos(const QFont& fonte) {
    if (fonte.pointSizeF() > 0) return fonte.pointSizeF();
    return fonte.pixelSize() * 0.75;
}

ui::Image* figura(QWidget* pai, const QPixmap& pixmap, double largura, double altura,
                  Qt::CursorShape cursor) {
    auto* imagem = new ui::Image(pai);
    imagem->setPicture(pixmap);
    imagem->setCursor(cursor);
    ui::setWidth(*imagem, largura);
    ui::setHeight(*imagem, altura);
    return imagem;
}

void semBorda(ui::TextBox& caixa) {
    if (auto* linha = qobject_cast<QLineEdit*>(caixa.editor())) linha->setFrame(false);
    caixa.setCursor(Qt::IBeamCursor);
}

void selecionaTudo(ui::TextBox& caixa) {
    caixa.setSelStart(0);
    caixa.setSelLength(static_cast<int>(caixa.text().size()));
}

}  // namespace

FieldBox::FieldBox(QWidget* parent) : QWidget(parent) {
    mField_ = new Retangulo(this);
    mField_->setOpaque(true);
    mPic_ = new ui::PictureBox(this);
    mPic_->setBorderStyle(0);
    lLabel_ = new ui::Label(mPic_);
    lLabel_->setFont(fonteDeDesenho(true));
    iNotNull_ = figura(mPic_, desenhos::marcaObrigatorio(), 30, 240, Qt::ArrowCursor);
    tField_ = new CampoTexto(mPic_);
    tField_->setFont(fonteDeDesenho(false));
    semBorda(*tField_);
    cText_ = new ui::TextBox(mPic_);
    cText_->setFont(fonteDeDesenho(false));
    semBorda(*cText_);
    iDown_ = figura(mPic_, desenhos::setaBaixo(), 195, 210, Qt::PointingHandCursor);
    iUp_ = figura(mPic_, desenhos::setaCima(), 195, 210, Qt::PointingHandCursor);
    iUp_->hide();
    list_ = new FormList(this);

    // New instance: the host's colours, except black captions.
    backColor_ = corDeFundoDoHost();
    borderColor_ = backColor_;
    borderColorInFoco_ = backColor_;
    fieldForeColor_ = corDeTextoDoHost();
    labelForeColor_ = Qt::black;
    comboForeColor_ = Qt::black;

    connect(lLabel_, &ui::Label::clicked, this, &FieldBox::clicked);
    connect(iDown_, &ui::Image::clicked, this, [this] { abreLista(true); });
    connect(iUp_, &ui::Image::clicked, this, [this] { abreLista(false); });

    // Key preview: the Down key opens the list from either box before the box sees it.
    connect(tField_, &ui::TextBox::keyDown, this, [this](int& tecla, int shift) {
        if (tecla == EnumKeyCode::KDown && comboAtivo_) abreLista(true);
        emit keyDown(tecla, shift);
    });
    connect(cText_, &ui::TextBox::keyDown, this, [this](int& tecla, int) {
        if (tecla == EnumKeyCode::KDown && comboAtivo_) abreLista(true);
    });
    connect(tField_, &ui::TextBox::keyPress, this, [this](int& keyAscii) {
        const bool tratado = MascaraKey(*tField_, keyAscii);
        emit keyPress(keyAscii);
        if (tratado) keyAscii = 0;
    });
    connect(tField_, &ui::TextBox::keyUp, this,
            [this](int& tecla, int shift) { emit keyUp(tecla, shift); });

    connect(tField_, &ui::TextBox::changed, this, [this] {
        fieldText_ = tField_->text();
        emit propertyChanged(QStringLiteral("FieldText"));
        emit changed();
    });
    connect(cText_, &ui::TextBox::changed, this, [this] {
        comboText_ = cText_->text();
        emit propertyChanged(QStringLiteral("ComboText"));
    });
    connect(tField_, &ui::TextBox::gotFocus, this, [this] { selecionaTudo(*tField_); });
    connect(cText_, &ui::TextBox::gotFocus, this, [this] { selecionaTudo(*cText_); });
    connect(tField_, &ui::TextBox::lostFocus, this, &FieldBox::campoPerdeuFoco);

    connect(list_, &FormList::change, this, [this](const QString& chave, const QString& descr) {
        cText_->setText(descr);
        tField_->setText(chave);
    });
    connect(list_, &FormList::cancel, this, [this] {
        listaAberta_ = false;
        AjustaControles();
    });
    connect(qApp, &QApplication::focusChanged, this, &FieldBox::focoMudou);
}

FieldBox::~FieldBox() {
    // The parts go away after this body, when the control is no longer whole: neither a focus
    // move nor any part's event may reach its handlers then.
    disconnect(qApp, nullptr, this, nullptr);
    for (QObject* parte : findChildren<QObject*>()) disconnect(parte, nullptr, this, nullptr);
    // The list may live in the host's window; it goes with the control.
    if (list_) {
        list_->disconnect(this);
        delete list_.data();
    }
}

// ---- Host's ambient values ----

QColor FieldBox::corDeFundoDoHost() const {
    const QWidget* host = parentWidget() ? parentWidget() : this;
    return host->palette().color(QPalette::Window);
}

QColor FieldBox::corDeTextoDoHost() const {
    const QWidget* host = parentWidget() ? parentWidget() : this;
    return host->palette().color(QPalette::WindowText);
}

QFont FieldBox::fonteDoHost() const {
    return parentWidget() ? parentWidget()->font() : QApplication::font();
}

// ---- Persistence ----

void FieldBox::readProperties(const PropertyBag& bag) {
    const QColor fundo = corDeFundoDoHost();
    const QColor texto = corDeTextoDoHost();
    enabled_ = bag.readProperty(QStringLiteral("Enabled"), true).toBool();
    notNull_ = bag.readProperty(QStringLiteral("NotNull"), false).toBool();
    setFont(bag.readProperty(QStringLiteral("Font"), fonteDoHost()).value<QFont>());
    borderStyle_ = bag.readProperty(QStringLiteral("BorderStyle"), EnumBorderStyle::Line).toInt();
    fieldText_ = bag.readProperty(QStringLiteral("FieldText"), QString()).toString();
    justify_ = bag.readProperty(QStringLiteral("Justify"), EnumJustify::JustifyLeft).toInt();
    fieldWidth_ = bag.readProperty(QStringLiteral("FieldWidth"), 1400).toInt();
    fieldName_ = bag.readProperty(QStringLiteral("FieldName"), QString()).toString();
    labelWidth_ = bag.readProperty(QStringLiteral("LabelWidth"), 1400).toInt();
    labelText_ = bag.readProperty(QStringLiteral("LabelText"), QString()).toString();
    comboKey_ = bag.readProperty(QStringLiteral("ComboKey"), QString()).toString();
    comboSelect_ = bag.readProperty(QStringLiteral("ComboSelect"), QString()).toString();
    comboText_ = bag.readProperty(QStringLiteral("ComboText"), QString()).toString();
    comboWidth_ = bag.readProperty(QStringLiteral("ComboWidth"), 1400).toInt();
    conection_ = bag.readProperty(QStringLiteral("Conection"), QVariant());
    fieldForeColor_ = bag.readProperty(QStringLiteral("FieldForeColor"), texto).value<QColor>();
    labelForeColor_ = bag.readProperty(QStringLiteral("LabelForeColor"), texto).value<QColor>();
    comboForeColor_ = bag.readProperty(QStringLiteral("ComboForeColor"), texto).value<QColor>();
    backColor_ = bag.readProperty(QStringLiteral("BackColor"), fundo).value<QColor>();
    borderColor_ = bag.readProperty(QStringLiteral("BorderColor"), fundo).value<QColor>();
    borderColorInFoco_ =
        bag.readProperty(QStringLiteral("BorderColorInFoco"), fundo).value<QColor>();
    formato_ = bag.readProperty(QStringLiteral("Formato"), QString()).toString();
    mask_ = bag.readProperty(QStringLiteral("Mask"), QString()).toString();
    dataType_ = bag.readProperty(QStringLiteral("DataType"), EnumDataType::Character).toInt();
    viewer_ = bag.readProperty(QStringLiteral("Viewer"), EnumViewer::Field).toInt();
    passWordChar_ = bag.readProperty(QStringLiteral("PassWordChar"), QString()).toString();
}

void FieldBox::writeProperties(PropertyBag& bag) const {
    const QColor fundo = corDeFundoDoHost();
    const QColor texto = corDeTextoDoHost();
    bag.writeProperty(QStringLiteral("Enabled"), enabled_, true);
    bag.writeProperty(QStringLiteral("NotNull"), notNull_, false);
    bag.writeProperty(QStringLiteral("Font"), font(), fonteDoHost());
    bag.writeProperty(QStringLiteral("BorderStyle"), borderStyle_, int(EnumBorderStyle::Line));
    bag.writeProperty(QStringLiteral("FieldText"), fieldText_, QString());
    bag.writeProperty(QStringLiteral("Justify"), justify_, int(EnumJustify::JustifyLeft));
    bag.writeProperty(QStringLiteral("FieldWidth"), fieldWidth_, 1400);
    bag.writeProperty(QStringLiteral("FieldName"), fieldName_, QString());
    bag.writeProperty(QStringLiteral("LabelWidth"), labelWidth_, 1400);
    bag.writeProperty(QStringLiteral("LabelText"), labelText_, QString());
    bag.writeProperty(QStringLiteral("ComboKey"), comboKey_, QString());
    bag.writeProperty(QStringLiteral("ComboSelect"), comboSelect_, QString());
    bag.writeProperty(QStringLiteral("ComboText"), comboText_, QString());
    bag.writeProperty(QStringLiteral("ComboWidth"), comboWidth_, 1400);
    bag.writeProperty(QStringLiteral("Conection"), conection_, QVariant());
    bag.writeProperty(QStringLiteral("FieldForeColor"), fieldForeColor_, texto);
    bag.writeProperty(QStringLiteral("LabelForeColor"), labelForeColor_, texto);
    bag.writeProperty(QStringLiteral("ComboForeColor"), comboForeColor_, texto);
    bag.writeProperty(QStringLiteral("BackColor"), backColor_, fundo);
    bag.writeProperty(QStringLiteral("BorderColor"), borderColor_, fundo);
    bag.writeProperty(QStringLiteral("BorderColorInFoco"), borderColorInFoco_, fundo);
    bag.writeProperty(QStringLiteral("Formato"), formato_, QString());
    bag.writeProperty(QStringLiteral("Mask"), mask_, QString());
    bag.writeProperty(QStringLiteral("DataType"), dataType_, int(EnumDataType::Character));
    bag.writeProperty(QStringLiteral("Viewer"), viewer_, int(EnumViewer::Field));
    bag.writeProperty(QStringLiteral("PassWordChar"), passWordChar_, QString());
}

// ---- Properties ----

void FieldBox::setNotNull(bool value) {
    notNull_ = value;
    AjustaControles();
    emit propertyChanged(QStringLiteral("NotNull"));
}

void FieldBox::setControlEnabled(bool value) {
    enabled_ = value;
    tField_->setEnabled(value);
    cText_->setEnabled(value);
    emit propertyChanged(QStringLiteral("Enabled"));
}

void FieldBox::setBorderStyle(int value) {
    borderStyle_ = value;
    AjustaControles();
    emit propertyChanged(QStringLiteral("BorderStyle"));
}

void FieldBox::setFieldText(const QString& value) {
    tField_->setText(value);
    fieldText_ = tField_->text();
    emit propertyChanged(QStringLiteral("FieldText"));
}

void FieldBox::setFieldWidth(int value) {
    fieldWidth_ = value;
    AjustaControles();
    emit propertyChanged(QStringLiteral("FieldWidth"));
}

void FieldBox::setFieldName(const QString& value) {
    fieldName_ = value;
    emit propertyChanged(QStringLiteral("FieldName"));
}

void FieldBox::setLabelWidth(int value) {
    labelWidth_ = value;
    AjustaControles();
    emit propertyChanged(QStringLiteral("LabelWidth"));
}

void FieldBox::setLabelText(const QString& value) {
    labelText_ = value;
    lLabel_->setCaption(value);
    emit propertyChanged(QStringLiteral("LabelText"));
}

void FieldBox::setComboKey(const QString& value) {
    comboKey_ = value;
    emit propertyChanged(QStringLiteral("ComboKey"));
}

void FieldBox::setComboSelect(const QString& value) {
    comboSelect_ = value;
    comboAtivo_ = !value.isEmpty();
    AjustaControles();
    emit propertyChanged(QStringLiteral("ComboSelect"));
}

void FieldBox::setComboText(const QString& value) {
    cText_->setText(value);
    comboText_ = cText_->text();
    emit propertyChanged(QStringLiteral("ComboText"));
}

void FieldBox::setFormato(const QString& value) {
    formato_ = value;
    emit propertyChanged(QStringLiteral("Formato"));
}

void FieldBox::setMask(const QString& value) {
    mask_ = value;
    tField_->setTag(value.isEmpty() ? QString() : QStringLiteral("FORMAT=") + value);
    emit propertyChanged(QStringLiteral("Mask"));
}

void FieldBox::setPassWordChar(const QString& value) {
    passWordChar_ = value;
    tField_->setPasswordChar(value);
    emit propertyChanged(QStringLiteral("PassWordChar"));
}

void FieldBox::setDataType(int value) {
    dataType_ = value;
    emit propertyChanged(QStringLiteral("DataType"));
}

void FieldBox::setJustify(int value) {
    justify_ = value;
    tField_->setAlignment(value);
    emit propertyChanged(QStringLiteral("Justify"));
}

void FieldBox::setComboWidth(int value) {
    comboWidth_ = value;
    AjustaControles();
    emit propertyChanged(QStringLiteral("ComboWidth"));
}

void FieldBox::setConection(const QVariant& value) {
    conection_ = value;
    emit propertyChanged(QStringLiteral("Conection"));
}

void FieldBox::setViewer(int value) {
    // The description alone needs a drop-down to fill it.
    viewer_ = comboSelect_.trimmed().isEmpty() ? int(EnumViewer::Field) : value;
    AjustaControles();
    emit propertyChanged(QStringLiteral("Viewer"));
}

void FieldBox::setBorderColor(const QColor& value) {
    borderColor_ = value;
    mField_->setBorderColor(value);
    emit propertyChanged(QStringLiteral("BorderColor"));
}

void FieldBox::setBorderColorInFoco(const QColor& value) {
    borderColorInFoco_ = value;
    emit propertyChanged(QStringLiteral("BorderColorInFoco"));
}

void FieldBox::setBackColor(const QColor& value) {
    backColor_ = value;
    aplicaFundo();
    emit propertyChanged(QStringLiteral("BackColor"));
}

void FieldBox::setFieldForeColor(const QColor& value) {
    fieldForeColor_ = value;
    ui::setForeColor(*tField_, value);
    emit propertyChanged(QStringLiteral("FieldForeColor"));
}

void FieldBox::setLabelForeColor(const QColor& value) {
    labelForeColor_ = value;
    ui::setForeColor(*lLabel_, value);
    emit propertyChanged(QStringLiteral("LabelForeColor"));
}

void FieldBox::setComboForeColor(const QColor& value) {
    comboForeColor_ = value;
    ui::setForeColor(*cText_, value);
    emit propertyChanged(QStringLiteral("ComboForeColor"));
}

// ---- Applying and laying out ----

void FieldBox::aplicaFundo() {
    mField_->setFillColor(backColor_);
    for (QWidget* parte : {static_cast<QWidget*>(mPic_), static_cast<QWidget*>(cText_),
                           static_cast<QWidget*>(tField_), static_cast<QWidget*>(lLabel_)})
        ui::setBackColor(*parte, backColor_);
}

void FieldBox::aplicaFonte() {
    for (QWidget* parte : {static_cast<QWidget*>(lLabel_), static_cast<QWidget*>(tField_),
                           static_cast<QWidget*>(cText_)})
        parte->setFont(font());
}

// The stored values reach the parts when the host shows the control.
void FieldBox::aplicaPropriedades() {
    mField_->setBorderColor(borderColor_);
    aplicaFundo();
    ui::setForeColor(*tField_, fieldForeColor_);
    ui::setForeColor(*lLabel_, labelForeColor_);
    ui::setForeColor(*cText_, comboForeColor_);
    aplicaFonte();
    lLabel_->setCaption(labelText_);
    tField_->setText(fieldText_);
    cText_->setText(comboText_);
    tField_->setTag(mask_.isEmpty() ? QString() : QStringLiteral("FORMAT=") + mask_);
    tField_->setAlignment(justify_);
    tField_->setPasswordChar(passWordChar_);
}

void FieldBox::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (event->spontaneous()) return;
    aplicaPropriedades();
    ajustaAltura();
    AjustaControles();
}

void FieldBox::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ajustaAltura();
    AjustaControles();
}

void FieldBox::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::FontChange) return;
    aplicaFonte();
    ajustandoAltura_ = true;
    ui::setHeight(*this, std::floor(tamanhoEmPontos(font()) * 30.9));
    ajustandoAltura_ = false;
    AjustaControles();
    emit propertyChanged(QStringLiteral("Font"));
}

void FieldBox::ajustaAltura() {
    if (ajustandoAltura_) return;
    ajustandoAltura_ = true;
    ui::setHeight(*this, tamanhoEmPontos(font()) * 30.9);
    ajustandoAltura_ = false;
}

void FieldBox::AjustaControles() {
    if (ajustando_) return;
    ajustando_ = true;

    ui::setTop(*mField_, 0);
    ui::setLeft(*mField_, 0);
    ui::setTop(*mPic_, 15);
    ui::setLeft(*mPic_, 15);
    // A label of width 0 still takes one pixel.
    ui::setWidth(*lLabel_, qMax(emPixels(labelWidth_), ui::twipsPerPixelX()));
    ui::setWidth(*tField_, emPixels(fieldWidth_));
    ui::setWidth(*cText_, emPixels(comboWidth_));
    const double L = ui::width(*lLabel_);
    const double N = ui::width(*iNotNull_);

    double largura = 0;
    if (!comboSelect_.isEmpty()) {
        if (viewer_ == EnumViewer::Combo) {
            largura = L + 30 + N + ui::width(*cText_) + 15 + ui::width(*iDown_) + 30;
            tField_->setEnabled(false);
            tField_->hide();
            ui::setTabStop(*tField_, false);
            ui::setTabStop(*cText_, true);
        } else {
            largura = L + 30 + N + ui::width(*tField_) + ui::width(*cText_) + 15 +
                      ui::width(*iDown_) + 30;
            tField_->setEnabled(true);
            tField_->show();
            ui::setTabStop(*tField_, true);
            ui::setTabStop(*cText_, false);
        }
        iDown_->show();
        comboAtivo_ = true;
    } else {
        largura = L + 30 + N + ui::width(*tField_) + 30;
        iDown_->hide();
        comboAtivo_ = false;
    }
    ui::setWidth(*this, largura);

    const double W = ui::width(*this);
    const double H = ui::height(*this);
    ui::setWidth(*mField_, W);
    ui::setHeight(*mField_, H);
    ui::setWidth(*mPic_, W - 30);
    ui::setHeight(*mPic_, H - 30);
    const double alturaDasPartes = ui::height(*mPic_) - 30;
    ui::setHeight(*cText_, alturaDasPartes);
    ui::setHeight(*tField_, alturaDasPartes);
    ui::setHeight(*lLabel_, alturaDasPartes);

    ui::setLeft(*lLabel_, 15);
    ui::setLeft(*iNotNull_, ui::left(*lLabel_) + ui::width(*lLabel_));
    if (viewer_ == EnumViewer::Combo) {
        ui::setLeft(*cText_, ui::left(*iNotNull_) + ui::width(*iNotNull_) + 30);
    } else {
        ui::setLeft(*tField_, ui::left(*iNotNull_) + ui::width(*iNotNull_) + 30);
        ui::setLeft(*cText_, ui::left(*tField_) + ui::width(*tField_));
    }
    ui::setLeft(*iDown_, ui::left(*cText_) + ui::width(*cText_) + 15);

    ui::setTop(*lLabel_, ui::top(*mField_) + 15);
    for (QWidget* parte : {static_cast<QWidget*>(iDown_), static_cast<QWidget*>(iNotNull_),
                           static_cast<QWidget*>(cText_), static_cast<QWidget*>(tField_)})
        ui::setTop(*parte, ui::top(*lLabel_));

    mField_->setVisible(borderStyle_ == EnumBorderStyle::Line);

    if (listaAberta_) {
        ui::move(*iUp_, ui::left(*iDown_), ui::top(*iDown_));
        iDown_->hide();
        iUp_->show();
        if (list_) {
            list_->setBorderColor(borderColor_);
            list_->setListColors(backColor_, fieldForeColor_);
            list_->Exibir(this, lLabel_->caption(), comboWidth_);
        }
    } else {
        iUp_->hide();
        iDown_->show();
        if (list_) list_->Fechar();
    }

    const double meio = ui::height(*mPic_) / 2;
    for (QWidget* parte : {static_cast<QWidget*>(iNotNull_), static_cast<QWidget*>(iDown_),
                           static_cast<QWidget*>(iUp_)})
        ui::setTop(*parte, meio - ui::height(*parte) / 2);
    iNotNull_->setVisible(notNull_);

    ajustando_ = false;
}

void FieldBox::abreLista(bool aberta) {
    listaAberta_ = aberta;
    AjustaControles();
}

// ---- Focus ----

void FieldBox::focoMudou(QWidget* antes, QWidget* agora) {
    const bool estava = antes && isAncestorOf(antes);
    const bool esta = agora && isAncestorOf(agora);
    if (esta && !estava) {
        mField_->setBorderColor(borderColorInFoco_);
        mField_->show();
    } else if (estava && !esta) {
        mField_->setBorderColor(borderColor_);
        if (borderStyle_ == EnumBorderStyle::None) mField_->hide();
    }
}

void FieldBox::campoPerdeuFoco() {
    switch (dataType_) {
        case EnumDataType::Date:
            DataFmt(*tField_, false);
            break;
        case EnumDataType::Numeric:
            // A blank field stays blank: writing 0 there would make up a value nobody typed.
            if (!formato_.trimmed().isEmpty() && !tField_->text().trimmed().isEmpty()) {
                const QString numero = FormataNumero(ParaDbl(tField_->text()), formato_);
                if (numero != tField_->text()) tField_->setText(numero);
            }
            break;
        default:
            break;
    }
    fieldText_ = tField_->text();
    emit propertyChanged(QStringLiteral("FieldText"));
}

}  // namespace ferrant
