#pragma once

#include "ui/foundation/align_host.h"
#include "ui/foundation/control_settings.h"

#include <QWidget>

class QPainter;

// The base panel: a container with a caption, a colour, bevels and the alignment of its
// children inside the rectangle AdjustClientRect gives. Subclasses replace the inner
// rectangle and the painting through the two virtual functions.
class TCustomPanel : public QWidget, public TControlSettings, public TAlignHost
{
    Q_OBJECT
    THERMEXA_CONTROL_PROPERTIES
    THERMEXA_TAB_ORDER_PROPERTY
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(Vcl::TAlignment Alignment READ Alignment WRITE setAlignment)
    Q_PROPERTY(Vcl::TBevelCut BevelOuter READ BevelOuter WRITE setBevelOuter)
    Q_PROPERTY(Vcl::TBevelCut BevelInner READ BevelInner WRITE setBevelInner)
    Q_PROPERTY(int BevelWidth READ BevelWidth WRITE setBevelWidth)
    Q_PROPERTY(bool FullRepaint READ FullRepaint WRITE setFullRepaint)

public:
    // A new panel is 185 x 41, clBtnFace, centred empty caption, raised outer bevel of
    // width 1 and no inner bevel.
    explicit TCustomPanel(QWidget *parent = nullptr);

    QString Caption() const { return m_caption; }
    void setCaption(const QString &caption);
    Vcl::TAlignment Alignment() const { return m_alignment; }
    void setAlignment(Vcl::TAlignment alignment);
    Vcl::TBevelCut BevelOuter() const { return m_bevelOuter; }
    void setBevelOuter(Vcl::TBevelCut bevel);
    Vcl::TBevelCut BevelInner() const { return m_bevelInner; }
    void setBevelInner(Vcl::TBevelCut bevel);
    int BevelWidth() const { return m_bevelWidth; }
    void setBevelWidth(int width);
    bool FullRepaint() const { return m_fullRepaint; }
    void setFullRepaint(bool full) { m_fullRepaint = full; }

    // The rectangle (client coordinates, right/bottom exclusive) in which aligned
    // children are placed. The base insets the client rectangle by the bevels.
    virtual void AdjustClientRect(TRect &rect) const;
    Q_INVOKABLE void loaded();

    // TAlignHost
    QWidget *hostWidget() const override { return const_cast<TCustomPanel *>(this); }
    TRect alignRect() const override;
    TColor hostColor() const override { return Color(); }
    TFont *hostFont() const override { return Font(); }
    bool hostShowHint() const override { return effectiveShowHint(); }
    bool canAlign() const override { return !isLoading(); }

signals:
    void OnClick(QObject *Sender);

protected:
    // Draws the whole panel; the base paints Color, a two-colour frame per bevel and the
    // caption centred vertically.
    virtual void Paint(QPainter &painter);
    // Draws the caption into box with the panel's alignment, like the platform's text
    // drawing with tab expansion and clipping to the box.
    void drawCaption(QPainter &painter, const TRect &box) const;

    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QString m_caption;
    Vcl::TAlignment m_alignment = Vcl::taCenter;
    Vcl::TBevelCut m_bevelOuter = Vcl::bvRaised;
    Vcl::TBevelCut m_bevelInner = Vcl::bvNone;
    int m_bevelWidth = 1;
    bool m_fullRepaint = true;
};
