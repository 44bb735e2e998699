#pragma once

#include "ui/foundation/control_settings.h"
#include "ui/foundation/tpicture.h"

#include <QAbstractButton>

// What the flat buttons share: a face in Color that turns ColorFocused under the mouse
// and ColorDown while pressed, a one-pixel frame (ColorBorder at rest; ColorHighLight on
// the top and left and ColorShadow on the bottom and right under the mouse, swapped while
// pressed), and a caption whose "&" letter is underlined and pressed with Alt.
class TFlatButtonBase : public QAbstractButton, public TControlSettings
{
    Q_OBJECT
    THERMEXA_CONTROL_PROPERTIES
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(TColor ColorFocused READ ColorFocused WRITE setColorFocused)
    Q_PROPERTY(TColor ColorDown READ ColorDown WRITE setColorDown)
    Q_PROPERTY(TColor ColorBorder READ ColorBorder WRITE setColorBorder)
    Q_PROPERTY(TColor ColorHighLight READ ColorHighLight WRITE setColorHighLight)
    Q_PROPERTY(TColor ColorShadow READ ColorShadow WRITE setColorShadow)

public:
    explicit TFlatButtonBase(QWidget *parent = nullptr);

    QString Caption() const { return text(); }
    void setCaption(const QString &caption);
    TColor ColorFocused() const { return m_colorFocused; }
    void setColorFocused(TColor color);
    TColor ColorDown() const { return m_colorDown; }
    void setColorDown(TColor color);
    TColor ColorBorder() const { return m_colorBorder; }
    void setColorBorder(TColor color);
    TColor ColorHighLight() const { return m_colorHighLight; }
    void setColorHighLight(TColor color);
    TColor ColorShadow() const { return m_colorShadow; }
    void setColorShadow(TColor color);

    bool isHovered() const { return m_hovered; }

signals:
    void OnClick(QObject *Sender);

protected:
    // The face and frame for the current state; returns the content offset (1 px right and
    // down while pressed).
    QPoint paintFace(QPainter &painter) const;
    void paintCaption(QPainter &painter, const QRect &box) const;
    QSize captionSize() const;

    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    virtual void clickedByUser();

private:
    void setColorField(TColor &field, TColor color);

    TColor m_colorFocused{14805739};
    TColor m_colorDown{12965593};
    TColor m_colorBorder{0x008396A0};
    TColor m_colorHighLight = Colors::clWhite;
    TColor m_colorShadow = Colors::clBlack;
    bool m_hovered = false;
};

// A flat button with a glyph above (or beside) its caption; it never takes the keyboard
// focus. The glyph's bottom-left pixel colour is transparent.
class TFlatSpeedButton : public TFlatButtonBase
{
    Q_OBJECT
    Q_PROPERTY(TPicture *Glyph READ Glyph CONSTANT)
    Q_PROPERTY(int NumGlyphs READ NumGlyphs WRITE setNumGlyphs)
    Q_PROPERTY(Vcl::TButtonLayout Layout READ Layout WRITE setLayout)
    Q_PROPERTY(int Spacing READ Spacing WRITE setSpacing)

public:
    explicit TFlatSpeedButton(QWidget *parent = nullptr);

    TPicture *Glyph() const { return m_glyph; }
    int NumGlyphs() const { return m_numGlyphs; }
    void setNumGlyphs(int count);
    Vcl::TButtonLayout Layout() const { return m_layout; }
    // The described Layout setting (where the glyph stands); it hides QWidget::setLayout(QLayout *)
    // on purpose: the button paints glyph and caption itself and holds no Qt layout.
    void setLayout(Vcl::TButtonLayout layout);
    int Spacing() const { return m_spacing; }
    void setSpacing(int spacing);

    // Where the glyph and the caption go when the button is not pressed.
    QRect glyphRect() const;
    QRect captionRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage glyphImage() const;
    void layoutContent(QRect *glyph, QRect *caption) const;

    TPicture *m_glyph;
    int m_numGlyphs = 1;
    Vcl::TButtonLayout m_layout = Vcl::blGlyphTop;
    int m_spacing = 4;
};

// A flat push button that takes the keyboard focus. A click with a ModalResult other than
// 0 hands it to the button's window, which ends its modal display.
class TFlatButton : public TFlatButtonBase
{
    Q_OBJECT
    THERMEXA_TAB_ORDER_PROPERTY
    Q_PROPERTY(int ModalResult READ ModalResult WRITE setModalResult)

public:
    explicit TFlatButton(QWidget *parent = nullptr);

    int ModalResult() const { return m_modalResult; }
    void setModalResult(int result) { m_modalResult = result; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void clickedByUser() override;

private:
    int m_modalResult = 0;
};
