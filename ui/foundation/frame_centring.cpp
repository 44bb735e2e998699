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
    const QSize outer = m_window->size().grownBy(m_centredWith);
    const QRect available = screen->availableGeometry();
    m_window->move(available.left() + (available.width() - outer.width()) / 2,
                   available.top() + (available.height() - outer.height()) / 2);
}

void FrameCentring::recentreIfReframed()
{
    if (knownFrameMargins() != m_centredWith) {
        moveToCentre();
        m_pending = false;
    }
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
        else if (type == QEvent::Move && m_pending && m_window->isVisible())
            recentreIfReframed();
    } else if (watched == m_nativeWindow && type == QEvent::Expose && m_pending &&
               m_nativeWindow->isExposed()) {
        recentreIfReframed();
        m_pending = false;
    }
    return QObject::eventFilter(watched, event);
}
