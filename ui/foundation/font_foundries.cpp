#include "ui/foundation/font_foundries.h"

#include <QByteArray>
#include <QSet>
#include <QString>

#if !defined(Q_OS_WIN)
#include <fontconfig/fontconfig.h>

#include <memory>
#endif

#if defined(Q_OS_WIN)

std::optional<QString> openTypeFoundry(const QString &)
{
    return std::nullopt;
}

#else

namespace {

struct PatternDeleter
{
    void operator()(FcPattern *pattern) const { FcPatternDestroy(pattern); }
};
struct ObjectSetDeleter
{
    void operator()(FcObjectSet *objects) const { FcObjectSetDestroy(objects); }
};
struct FontSetDeleter
{
    void operator()(FcFontSet *fonts) const { FcFontSetDestroy(fonts); }
};

QString stringOf(FcPattern *font, const char *object)
{
    FcChar8 *value = nullptr;
    if (FcPatternGetString(font, object, 0, &value) != FcResultMatch || value == nullptr)
        return {};
    return QString::fromUtf8(reinterpret_cast<const char *>(value));
}

bool isOpenTypeFormat(const QString &format)
{
    // fontconfig's names of the formats FreeType reads from an sfnt file: TrueType outlines,
    // and the CFF outlines of an OpenType file.
    return format == QLatin1String("TrueType") || format == QLatin1String("CFF");
}

} // namespace

std::optional<QString> openTypeFoundry(const QString &family)
{
    const std::unique_ptr<FcPattern, PatternDeleter> pattern(FcPatternCreate());
    const QByteArray name = family.toUtf8();
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8 *>(name.data()));
    const std::unique_ptr<FcObjectSet, ObjectSetDeleter> objects(
        FcObjectSetBuild(FC_FOUNDRY, FC_FONTFORMAT, nullptr));
    const std::unique_ptr<FcFontSet, FontSetDeleter> fonts(
        FcFontList(nullptr, pattern.get(), objects.get()));
    if (!fonts)
        return std::nullopt;

    QSet<QString> foundries;
    QString openType;
    for (int i = 0; i < fonts->nfont; ++i) {
        const QString foundry = stringOf(fonts->fonts[i], FC_FOUNDRY);
        foundries.insert(foundry);
        if (openType.isEmpty() && !foundry.isEmpty() &&
            isOpenTypeFormat(stringOf(fonts->fonts[i], FC_FONTFORMAT)))
            openType = foundry;
    }
    if (foundries.size() < 2 || openType.isEmpty())
        return std::nullopt;
    return openType;
}

#endif
