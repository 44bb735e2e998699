#pragma once

#include "ui/foundation/control_settings.h"

#include <QLabel>
#include <QPointer>

// A text label. It paints its text like the platform's text drawing (alignment per line,
// "&" accelerators, tab expansion, optional word wrap, clipping to the label) and, unless
// transparent, its background in Color (which follows the parent's colour by default).
// An auto-sized label fits itself to its text as drawn on its screen, so that it shows
// whole at every scale: a right-aligned one keeps its right edge, a centred one its
// centre, a left-aligned one its left edge. FocusControl names the
// control the label describes; its accelerator focuses that control, and assistive
// technology names that control by the label's text. To assistive technology the label is
// a static text whose name is its caption without the accelerator marks; an
// AccessibleDescription tells what the text holds (a result field's meaning) without
// hiding the text itself, as an explicit accessible name would.
class TLabel : public QLabel, public TControlSettings
{
    Q_OBJECT
    THERMEXA_CONTROL_PROPERTIES
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(Vcl::TAlignment Alignment READ Alignment WRITE setAlignment)
    Q_PROPERTY(Vcl::TTextLayout Layout READ Layout WRITE setLayout)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE setAutoSize)
    Q_PROPERTY(bool WordWrap READ WordWrap WRITE setWordWrap)
    Q_PROPERTY(bool Transparent READ Transparent WRITE setTransparent)
    Q_PROPERTY(bool ShowAccelChar READ ShowAccelChar WRITE setShowAccelChar)
    Q_PROPERTY(QObject *FocusControl READ FocusControl WRITE setFocusControl)
    Q_PROPERTY(
        QString AccessibleDescription READ accessibleDescription WRITE setAccessibleDescription)

public:
    explicit TLabel(QWidget *parent = nullptr);

    QString Caption() const { return m_caption; }
    void setCaption(const QString &caption);
    Vcl::TAlignment Alignment() const { return m_alignment; }
    // The described settings Alignment, Layout and WordWrap hide QLabel::setAlignment,
    // QWidget::setLayout and QLabel::setWordWrap on purpose: the label paints its caption itself
    // with its own alignment and wrapping and holds no Qt layout; QLabel keeps only the text
    // that assistive technology reads.
    void setAlignment(Vcl::TAlignment alignment);
    Vcl::TTextLayout Layout() const { return m_layout; }
    void setLayout(Vcl::TTextLayout layout);
    bool AutoSize() const { return m_autoSize; }
    void setAutoSize(bool autoSize);
    bool WordWrap() const { return m_wordWrap; }
    void setWordWrap(bool wordWrap);
    bool Transparent() const { return m_transparent; }
    void setTransparent(bool transparent);
    bool ShowAccelChar() const { return m_showAccelChar; }
    void setShowAccelChar(bool show);
    QObject *FocusControl() const { return m_focusControl; }
    void setFocusControl(QObject *control);

    Q_INVOKABLE void loaded();

signals:
    void OnClick(QObject *Sender);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void fontChanged() override { adjustBounds(); }

private:
    unsigned textFlags() const;
    // Hands the caption to QLabel for accessibility and the buddy's shortcut.
    void updateQtText();
    // Fits the label to its text when auto-sized (not while loading).
    void adjustBounds();

    QString m_caption;
    Vcl::TAlignment m_alignment = Vcl::taLeftJustify;
    Vcl::TTextLayout m_layout = Vcl::tlTop;
    bool m_autoSize = true;
    bool m_wordWrap = false;
    bool m_transparent = false;
    bool m_showAccelChar = true;
    QPointer<QObject> m_focusControl;
    ClickTracker m_click;
};
