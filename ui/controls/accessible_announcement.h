#pragma once

#include <QAccessible>
#include <QString>

class QWidget;

// Tells a screen reader, once, what a change made elsewhere in the window, without moving the
// focus. Where the toolkit has announcements (Qt 6.8 and later) it is a polite announcement
// from the source, so that it follows what the reader says of the source itself. Before that
// (Qt 6.4) the nearest a reader speaks is a notification that appears: an accessible object
// of the source's window, role notification, named by the message, shown to assistive
// technology each time (nothing shows on the screen).
class AccessibleAnnouncer
{
public:
    AccessibleAnnouncer() = default;
    AccessibleAnnouncer(const AccessibleAnnouncer &) = delete;
    AccessibleAnnouncer &operator=(const AccessibleAnnouncer &) = delete;
    ~AccessibleAnnouncer();

    void announce(QWidget *source, const QString &message);

private:
    // The notification object, made on the first announcement where it is used.
    QAccessible::Id m_notification = 0;
};
