#include "ui/controls/accessible_announcement.h"

#include <QPointer>
#include <QWidget>

namespace {

// A notification without a widget of its own: named by the last message, a child of the
// announcing window for assistive technology and drawn nowhere.
class NotificationAccessible final : public QAccessibleInterface
{
public:
    void show(QWidget *source, const QString &message)
    {
        m_window = source->window();
        m_message = message;
    }

    bool isValid() const override { return m_window; }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_window ? m_window->windowHandle() : nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(m_window.data());
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? m_message : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

private:
    QPointer<QWidget> m_window;
    QString m_message;
};

} // namespace

AccessibleAnnouncer::~AccessibleAnnouncer()
{
    if (m_notification)
        QAccessible::deleteAccessibleInterface(m_notification);
}

void AccessibleAnnouncer::announce(QWidget *source, const QString &message)
{
    if (!source || message.isEmpty() || !QAccessible::isActive())
        return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent announcement(source, message);
    announcement.setPoliteness(QAccessible::AnnouncementPoliteness::Polite);
    QAccessible::updateAccessibility(&announcement);
#else
    if (!m_notification)
        m_notification = QAccessible::registerAccessibleInterface(new NotificationAccessible);
    auto *notification =
        static_cast<NotificationAccessible *>(QAccessible::accessibleInterface(m_notification));
    notification->show(source, message);
    QAccessibleEvent shown(notification, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
#endif
}
