#include "ui/foundation/font_engine.h"

#include <QList>
#include <QtGlobal>

QByteArray windowsPlatformWithFontEngine(const QByteArray &given)
{
    static const QByteArray windows = QByteArrayLiteral("windows");
    static const QByteArray freeType = QByteArrayLiteral("fontengine=freetype");
    if (given.isEmpty())
        return windows + ':' + freeType;
    // "name:option:option...", and several candidates may stand one after the other (";").
    if (given.contains(';'))
        return given;
    const QList<QByteArray> parts = given.split(':');
    if (parts.first() != windows)
        return given;
    for (const QByteArray &option : parts) {
        if (option.startsWith("fontengine="))
            return given;
    }
    return given + ':' + freeType;
}

void choosePlatformFontEngine()
{
#if defined(Q_OS_WIN)
    qputenv("QT_QPA_PLATFORM", windowsPlatformWithFontEngine(qgetenv("QT_QPA_PLATFORM")));
#endif
}
