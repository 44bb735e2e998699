#pragma once

#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QSize>

class QWidget;
class QWindow;

// Centres a top-level window on the primary screen by its whole frame: title bar and
// borders included, as a window's position is that of its frame's top-left corner.
//
// The window manager tells the frame's size only once it has framed the window, after the
// window was asked to show, and may resize the window on the way. So the window is centred
// first by the frame as far as it is known, and again whenever its frame or size differs
// from what it was centred with, until it is first exposed with its frame (a window whose
// native window existed before it was shown is framed around where it stands and not
// moved, so only its exposure tells). From then on the window is never moved again, so that
// it does not move under the user's hands.
class FrameCentring : public QObject
{
    Q_OBJECT

public:
    // Watches `window`, a top-level widget, which owns the centring.
    explicit FrameCentring(QWidget *window);

    // Centres the window now; call it just before the window shows.
    void centre();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void moveToCentre();
    // Centres again when the frame or the size is no longer the one the window was centred
    // with; false while the frame is not known yet.
    bool recentreIfReframed();
    void watchNativeWindow();
    QMargins knownFrameMargins() const;

    QWidget *m_window;
    QPointer<QWindow> m_nativeWindow;
    QMargins m_centredWith;
    QSize m_centredSize;
    bool m_pending = false;
};
