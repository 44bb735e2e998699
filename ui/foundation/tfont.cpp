#include "ui/foundation/tfont.h"

#include "ui/foundation/application_fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>

#include <algorithm>
#include <cmath>

namespace {

// Integer multiply-then-divide rounding half away from zero, as the platform's font
// size conversions do.
int mulDiv(int number, int numerator, int denominator)
{
    const double exact = double(number) * numerator / denominator;
    return int(exact < 0 ? std::ceil(exact - 0.5) : std::floor(exact + 0.5));
}

constexpr int kPixelsPerInch = 96;

} // namespace

void ensureControlFonts()
{
    static bool done = false;
    if (done || !qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return;
    done = true;
    registerApplicationFonts();
}

TFont::TFont(QObject *parent) : QObject(parent) {}

void TFont::setName(const QString &name)
{
    if (name == m_name)
        return;
    m_name = name;
    changed();
}

void TFont::setHeight(int height)
{
    if (height == m_height)
        return;
    m_height = height;
    changed();
}

int TFont::Size() const
{
    return -mulDiv(m_height, 72, kPixelsPerInch);
}

void TFont::setSize(int points)
{
    setHeight(-mulDiv(points, kPixelsPerInch, 72));
}

void TFont::setStyle(Vcl::TFontStyles style)
{
    if (style == m_style)
        return;
    m_style = style;
    changed();
}

void TFont::setColor(TColor color)
{
    if (color == m_color)
        return;
    m_color = color;
    changed();
}

void TFont::setCharset(Vcl::TFontCharset charset)
{
    if (charset == m_charset)
        return;
    m_charset = charset;
    changed();
}

void TFont::assign(const TFont &other)
{
    if (sameAs(other))
        return;
    m_name = other.m_name;
    m_height = other.m_height;
    m_style = other.m_style;
    m_color = other.m_color;
    m_charset = other.m_charset;
    changed();
}

bool TFont::sameAs(const TFont &other) const
{
    return m_name == other.m_name && m_height == other.m_height && m_style == other.m_style &&
           m_color == other.m_color && m_charset == other.m_charset;
}

namespace {

// Whether the family has a bold face of its own; asked once per family.
bool familyHasBoldFace(const QString &family)
{
    static QHash<QString, bool> known;
    const auto found = known.constFind(family);
    if (found != known.cend())
        return *found;
    const QStringList styles = QFontDatabase::styles(family);
    const bool bold = std::any_of(styles.cbegin(), styles.cend(), [&family](const QString &style) {
        return QFontDatabase::bold(family, style);
    });
    known.insert(family, bold);
    return bold;
}

// Qt draws bold for a family without a bold face by emboldening the regular one, which
// widens every advance by a whole pixel. Up to 12 pixels that is what the face's own bold
// strikes do (the widths of the selection column's bold headers); from 13 pixels on a real
// bold face is only about half a pixel per character wider than its regular one, so the
// emboldened captions would overflow the boxes they were laid out for (" 1.2mm" in the L
// block's title bar). Advances are whole pixels here, so the nearest width is the regular
// face's: take the added pixel back. Text drawing gives it back where the box has room
// (see widenedBold), so that letters keep their gaps.
constexpr int largestSizeWithBoldStrikes = 12;

void narrowSynthesisedBold(QFont &font)
{
    if (font.pixelSize() <= largestSizeWithBoldStrikes || !isSynthesisedBold(font))
        return;
    font.setLetterSpacing(QFont::AbsoluteSpacing, -1);
}

} // namespace

QFont TFont::toQFont() const
{
    ensureControlFonts();
    QFont font(installedFamily(m_name));
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setBold(m_style.testFlag(Vcl::fsBold));
    font.setItalic(m_style.testFlag(Vcl::fsItalic));
    font.setUnderline(m_style.testFlag(Vcl::fsUnderline));
    font.setStrikeOut(m_style.testFlag(Vcl::fsStrikeOut));
    if (m_height < 0) {
        font.setPixelSize(-m_height);
    } else if (m_height > 0) {
        // A positive height is the whole cell (ascent + descent): scale the em size to it.
        QFont probe = font;
        probe.setPixelSize(100);
        const QFontMetricsF metrics(probe);
        const qreal cell = metrics.ascent() + metrics.descent();
        font.setPixelSize(qMax(1, int(std::lround(m_height * 100.0 / (cell > 0 ? cell : 100)))));
    } else {
        font.setPixelSize(11);
    }
    if (font.bold())
        narrowSynthesisedBold(font);
    return font;
}

bool isSynthesisedBold(const QFont &font)
{
    return font.bold() && !familyHasBoldFace(QFontInfo(font).family());
}

std::optional<QFont> widenedBold(const QFont &font)
{
    if (!font.bold() || font.letterSpacingType() != QFont::AbsoluteSpacing ||
        font.letterSpacing() >= 0)
        return std::nullopt;
    QFont widened = font;
    widened.setLetterSpacing(QFont::AbsoluteSpacing, 0);
    return widened;
}

void TFont::changed()
{
    emit OnChange(this);
}
