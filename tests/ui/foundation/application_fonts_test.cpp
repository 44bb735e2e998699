// Which faces the windows' font names reach: Courier New's stand-in through its OpenType copy
// where the system holds the stand-in in several formats, other names as themselves.

#include "ui/foundation/application_fonts.h"
#include "ui/foundation/font_foundries.h"
#include "ui/foundation/tfont.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QRawFont>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

QFont windowFont(const QString &name, bool bold)
{
    TFont font;
    font.setName(name);
    font.setHeight(-13);
    font.setStyle(bold ? Vcl::TFontStyles(Vcl::fsBold) : Vcl::TFontStyles());
    return font.toQFont();
}

TEST(ApplicationFonts, CourierNewIsDrawnFromOpenTypeOutlinesOfAMonospacedFace)
{
    ASSERT_TRUE(registerApplicationFonts());
    for (const bool bold : {false, true}) {
        SCOPED_TRACE(bold ? "bold" : "regular");
        const QFont font = windowFont(QStringLiteral("Courier New"), bold);
        EXPECT_TRUE(QFontInfo(font).fixedPitch()) << QFontInfo(font).family().toStdString();
        // Every OpenType or TrueType file has a 'head' table; a Type 1 face has no tables.
        const QRawFont raw = QRawFont::fromFont(font);
        ASSERT_TRUE(raw.isValid());
        EXPECT_FALSE(raw.fontTable("head").isEmpty())
            << "Courier New drawn from a face without OpenType tables: "
            << raw.familyName().toStdString();
    }
}

TEST(ApplicationFonts, NamesOfInstalledFacesStandAsTheyAre)
{
    ASSERT_TRUE(registerApplicationFonts());
    EXPECT_EQ(installedFamily(QStringLiteral("Tahoma")).toStdString(), "Tahoma");
    EXPECT_EQ(installedFamily(QStringLiteral("No Such Face")).toStdString(), "No Such Face");
}

#if !defined(Q_OS_WIN)
TEST(FontFoundries, NamesTheOpenTypeFoundryOnlyOfAFamilyHeldBySeveral)
{
    const QStringList families = QFontDatabase::families();
    const QString family = QStringLiteral("Nimbus Mono PS");
    // Debian's fonts-urw-base35 holds it under two foundries, one of them OpenType.
    const bool heldBySeveral =
        std::any_of(families.begin(), families.end(), [&family](const QString &entry) {
            return entry.startsWith(family + QStringLiteral(" ["));
        });
    const std::optional<QString> foundry = openTypeFoundry(family);
    if (heldBySeveral) {
        ASSERT_TRUE(foundry.has_value());
        const QString listed = QStringLiteral("%1 [%2]").arg(family, *foundry);
        EXPECT_TRUE(families.contains(listed)) << listed.toStdString();
        QFont font(listed);
        font.setPixelSize(13);
        EXPECT_FALSE(QRawFont::fromFont(font).fontTable("head").isEmpty());
    } else {
        EXPECT_FALSE(foundry.has_value());
    }
    // Tahoma (one file, registered by the program) and a family nobody has: nothing.
    EXPECT_FALSE(openTypeFoundry(QStringLiteral("Tahoma")).has_value());
    EXPECT_FALSE(openTypeFoundry(QStringLiteral("No Such Face")).has_value());
}
#endif

} // namespace
