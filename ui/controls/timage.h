#pragma once

#include "ui/foundation/control_settings.h"
#include "ui/foundation/tpicture.h"

#include <QWidget>

// A picture control. It paints its picture at its top-left corner, or centred (Center),
// or scaled to its size (Stretch), over whatever lies behind it. Transparent makes the
// colour of a bitmap's bottom-left pixel see-through; AutoSize gives the control the
// picture's size.
class TImage : public QWidget, public TControlSettings
{
    Q_OBJECT
    THERMEXA_CONTROL_PROPERTIES
    Q_PROPERTY(TPicture *Picture READ Picture CONSTANT)
    Q_PROPERTY(bool Center READ Center WRITE setCenter)
    Q_PROPERTY(bool Stretch READ Stretch WRITE setStretch)
    Q_PROPERTY(bool Transparent READ Transparent WRITE setTransparent)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE setAutoSize)

public:
    explicit TImage(QWidget *parent = nullptr);

    TPicture *Picture() const { return m_picture; }
    bool Center() const { return m_center; }
    void setCenter(bool center);
    bool Stretch() const { return m_stretch; }
    void setStretch(bool stretch);
    bool Transparent() const { return m_transparent; }
    void setTransparent(bool transparent);
    bool AutoSize() const { return m_autoSize; }
    void setAutoSize(bool autoSize);

    // The picture as painted: with the transparent colour removed where that applies.
    QImage displayedImage() const;

signals:
    void OnClick(QObject *Sender);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void pictureChanged();

    TPicture *m_picture;
    bool m_center = false;
    bool m_stretch = false;
    bool m_transparent = false;
    bool m_autoSize = false;
    ClickTracker m_click;
};

// The picture with every pixel of its bottom-left pixel's colour made transparent.
QImage withBottomLeftTransparent(const QImage &image);
