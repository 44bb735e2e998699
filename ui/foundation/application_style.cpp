#include "ui/foundation/application_style.h"

#include <QApplication>
#include <QIconEngine>
#include <QPointer>
#include <QProxyStyle>
#include <QWidget>

#include <memory>
#include <optional>

namespace {

class DeferredIconEngine : public QIconEngine
{
public:
    explicit DeferredIconEngine(std::function<QIcon()> load)
        : m_shared(std::make_shared<Shared>(Shared{std::move(load), std::nullopt}))
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }

    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }

    // Answered without loading: asking whether there is an icon must not read it.
    bool isNull() override { return false; }

    QString key() const override { return QStringLiteral("thermexa-deferred"); }

    QIconEngine *clone() const override { return new DeferredIconEngine(m_shared); }

private:
    struct Shared
    {
        std::function<QIcon()> load;
        std::optional<QIcon> icon;
    };

    explicit DeferredIconEngine(std::shared_ptr<Shared> shared) : m_shared(std::move(shared)) {}

    const QIcon &icon()
    {
        if (!m_shared->icon) {
            m_shared->icon = m_shared->load();
            m_shared->load = nullptr;
        }
        return *m_shared->icon;
    }

    std::shared_ptr<Shared> m_shared;
};

class ApplicationStyle : public QProxyStyle
{
public:
    explicit ApplicationStyle(QStyle *platformStyle) : QProxyStyle(platformStyle) {}

    QIcon standardIcon(StandardPixmap standardPixmap, const QStyleOption *option,
                       const QWidget *widget) const override
    {
        if (standardPixmap != SP_ToolBarHorizontalExtensionButton &&
            standardPixmap != SP_ToolBarVerticalExtensionButton)
            return QProxyStyle::standardIcon(standardPixmap, option, widget);
        // The option lives only for this call; the platform style reads the overflow icons
        // from files and does not need it.
        return deferredIcon([platformStyle = QPointer<QStyle>(baseStyle()), standardPixmap,
                             target = QPointer<QWidget>(const_cast<QWidget *>(widget))] {
            return platformStyle ? platformStyle->standardIcon(standardPixmap, nullptr, target)
                                 : QIcon();
        });
    }
};

} // namespace

QIcon deferredIcon(std::function<QIcon()> load)
{
    return QIcon(new DeferredIconEngine(std::move(load)));
}

QStyle *createApplicationStyle(QStyle *platformStyle)
{
    return new ApplicationStyle(platformStyle);
}

void installApplicationStyle()
{
#if !defined(Q_OS_WIN)
    QApplication::setStyle(createApplicationStyle());
#endif
}
