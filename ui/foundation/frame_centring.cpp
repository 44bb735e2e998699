#include "ui/foundation/frame_centring.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

FrameCentring::FrameCentring(QWidget *window) : QObject(window), m_window(window)
{
    m_window->installEventFilter(this);
}

void FrameCentring::centre()
{
    moveToCentre();
    m_pending = true;
    watchNativeWindow();
}

QMargins FrameCentring::knownFrameMargins() const
{
    return m_window->windowHandle() ? m_window->windowHandle()->frameMargins() : QMargins();
}

void FrameCentring::moveToCentre()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    m_centredWith = knownFrameMargins();
    m_centredSize = m_window->size();
    const QSize outer = m_centredSize.grownBy(m_centredWith);
    const QRect available = screen->availableGeometry();
    const QPoint frame(available.left() + (available.width() - outer.width()) / 2,
                       available.top() + (available.height() - outer.height()) / 2);
    // Placed by its own area, inside the frame: whether a frame position is taken as the
    // frame's or as the window's own depends on when the native window was created, the
    // window's own area does not.
    m_window->setGeometry(
        QRect(frame + QPoint(m_centredWith.left(), m_centredWith.top()), m_centredSize));
}

bool FrameCentring::recentreIfReframed()
{
    // While the window manager is still framing the window, what is known of the frame is
    // no frame yet (a side of it negative).
    const QMargins frame = knownFrameMargins();
    if (frame.left() < 0 || frame.top() < 0 || frame.right() < 0 || frame.bottom() < 0)
        return false;
    if (frame != m_centredWith || m_window->size() != m_centredSize)
        moveToCentre();
    return true;
}

void FrameCentring::watchNativeWindow()
{
    QWindow *native = m_window->windowHandle();
    if (!native || native == m_nativeWindow)
        return;
    if (m_nativeWindow)
        m_nativeWindow->removeEventFilter(this);
    m_nativeWindow = native;
    m_nativeWindow->installEventFilter(this);
}

bool FrameCentring::eventFilter(QObject *watched, QEvent *event)
{
    // The event's type is asked first: the window's children send events before it is
    // whole, and most events are of no interest here.
    const QEvent::Type type = event->type();
    if (watched == m_window) {
        if (type == QEvent::WinIdChange || type == QEvent::Show)
            watchNativeWindow();
        else if (type == QEvent::Hide)
            m_pending = false;
        else if ((type == QEvent::Move || type == QEvent::Resize) && m_pending &&
                 m_window->isVisible())
            recentreIfReframed();
    } else if (watched == m_nativeWindow && type == QEvent::Expose && m_pending &&
               m_nativeWindow->isExposed()) {
        // Centred by the frame it shows with, the window stays where it is from now on.
        if (recentreIfReframed())
            m_pending = false;
    }
    return QObject::eventFilter(watched, event);
}
