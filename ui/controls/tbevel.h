#pragma once

#include "ui/foundation/control_settings.h"

#include <QWidget>

// An etched line or frame. Lowered lines are a clBtnShadow line followed by a
// clBtnHighlight line; a bottom line lies at y = Height - 2 and Height - 1 over the whole
// width, a right line at x = Width - 2 and Width - 1 over the whole height.
class TBevel : public QWidget, public TControlSettings
{
    Q_OBJECT
    THERMEXA_CONTROL_PROPERTIES
    Q_PROPERTY(Vcl::TBevelShape Shape READ Shape WRITE setShape)
    Q_PROPERTY(Vcl::TBevelStyle Style READ Style WRITE setStyle)

public:
    explicit TBevel(QWidget *parent = nullptr);

    Vcl::TBevelShape Shape() const { return m_shape; }
    void setShape(Vcl::TBevelShape shape);
    Vcl::TBevelStyle Style() const { return m_style; }
    // The described Style setting (lowered or raised). It hides QWidget::setStyle(QStyle *) on
    // purpose: a bevel paints itself and never takes a Qt style; QWidget::setStyle reaches that
    // one.
    void setStyle(Vcl::TBevelStyle style);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Vcl::TBevelShape m_shape = Vcl::bsBox;
    Vcl::TBevelStyle m_style = Vcl::bsLowered;
};
