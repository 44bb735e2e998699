// The application-wide style: the overflow buttons' icons are read when first drawn, look as
// the platform style draws them, and a menu bar built under it loads none of Qt's image
// plugins; every other icon is the platform style's own. The deferred icon it uses: loaded
// once, on first use, never before.

#include "ui/pixel_support.h"

#include "support/loaded_libraries.h"
#include "ui/foundation/application_style.h"

#include <QApplication>
#include <QMenuBar>
#include <QPainter>
#include <QStyle>
#include <QStyleFactory>
#include <QToolButton>

#include <memory>

namespace {

QIcon solidIcon(QColor color)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(color);
    return QIcon(pixmap);
}

// Whether two icons draw the same pixels at the given size.
bool drawSame(const QIcon &a, const QIcon &b, QSize size)
{
    return a.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32) ==
           b.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

TEST(DeferredIcon, LoadsOnceOnFirstUseAndNeverBefore)
{
    int loads = 0;
    const QIcon icon = deferredIcon([&loads] {
        ++loads;
        return solidIcon(QColor(0, 128, 0));
    });
    QIcon copy = icon;
    EXPECT_FALSE(icon.isNull()) << "an icon is there before it is read";
    EXPECT_FALSE(copy.isNull());
    EXPECT_EQ(loads, 0) << "creating, copying and asking whether it is null read nothing";

    const QImage drawn = copy.pixmap(QSize(16, 16)).toImage();
    EXPECT_EQ(loads, 1);
    ASSERT_EQ(drawn.size(), QSize(16, 16));
    EXPECT_EQ(colorName(drawn.pixel(8, 8)), "#008000");

    QImage painted(16, 16, QImage::Format_RGB32);
    painted.fill(Qt::white);
    {
        QPainter painter(&painted);
        icon.paint(&painter, painted.rect());
    }
    EXPECT_EQ(colorName(painted.pixel(8, 8)), "#008000");
    EXPECT_EQ(icon.availableSizes(), QList<QSize>{QSize(16, 16)});
    EXPECT_EQ(loads, 1) << "the original and its copy share the one loaded icon";
}

TEST(ApplicationStyle, OverflowIconsAreThePlatformStylesReadWhenDrawn)
{
    std::unique_ptr<QStyle> platform(QStyleFactory::create(QStringLiteral("Fusion")));
    ASSERT_TRUE(platform);
    std::unique_ptr<QStyle> style(
        createApplicationStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
    for (const QStyle::StandardPixmap overflow :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        SCOPED_TRACE(int(overflow));
        const QIcon deferred = style->standardIcon(overflow);
        EXPECT_TRUE(drawSame(deferred, platform->standardIcon(overflow), QSize(16, 16)))
            << "drawn as the platform style draws it";
    }
    for (const QStyle::StandardPixmap other :
         {QStyle::SP_MessageBoxWarning, QStyle::SP_ArrowDown}) {
        SCOPED_TRACE(int(other));
        EXPECT_TRUE(
            drawSame(style->standardIcon(other), platform->standardIcon(other), QSize(32, 32)));
    }
}

TEST(ApplicationStyle, AMenuBarBuiltUnderItLoadsNoImagePlugin)
{
    if (!canListLoadedLibraries())
        GTEST_SKIP() << "no list of loaded libraries here";
    ASSERT_EQ(loadedImagePlugins(), "") << "loaded before";
    QApplication::setStyle(createApplicationStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
    QWidget window;
    auto *bar = new QMenuBar(&window);
    bar->addMenu(QStringLiteral("&Datei"));
    window.resize(300, 100);
    showAndWait(&window);
    EXPECT_EQ(loadedImagePlugins(), "");

    // The overflow button still gets the platform's icon once it is drawn.
    const auto *overflow = bar->findChild<QToolButton *>(QStringLiteral("qt_menubar_ext_button"));
    ASSERT_TRUE(overflow) << "the menu bar has its overflow button";
    std::unique_ptr<QStyle> platform(QStyleFactory::create(QStringLiteral("Fusion")));
    EXPECT_TRUE(drawSame(overflow->icon(),
                         platform->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton),
                         QSize(16, 16)));
}
