#include "ui/foundation/vcl_types.h"

#include "core/integer_text.h"

#include <array>
#include <optional>

namespace {

// The classic system colour scheme. Fixed rather than taken from the desktop, so that
// every window paints the same pixels on every machine.
constexpr std::array<QRgb, 25> kSystemScheme = {
    0xD4D0C8, // clScrollBar
    0x3A6EA5, // clBackground
    0x0A246A, // clActiveCaption
    0x808080, // clInactiveCaption
    0xD4D0C8, // clMenu
    0xFFFFFF, // clWindow
    0x000000, // clWindowFrame
    0x000000, // clMenuText
    0x000000, // clWindowText
    0xFFFFFF, // clCaptionText
    0xD4D0C8, // clActiveBorder
    0xD4D0C8, // clInactiveBorder
    0x808080, // clAppWorkSpace
    0x0A246A, // clHighlight
    0xFFFFFF, // clHighlightText
    0xD4D0C8, // clBtnFace
    0x808080, // clBtnShadow
    0x808080, // clGrayText
    0x000000, // clBtnText
    0xD4D0C8, // clInactiveCaptionText
    0xFFFFFF, // clBtnHighlight
    0x404040, // cl3DDkShadow
    0xD4D0C8, // cl3DLight
    0x000000, // clInfoText
    0xFFFFE1, // clInfoBk
};

struct NamedColor
{
    const char *name;
    TColor color;
};

constexpr NamedColor kNamedColors[] = {
    {"clBlack", Colors::clBlack},
    {"clMaroon", Colors::clMaroon},
    {"clGreen", Colors::clGreen},
    {"clOlive", Colors::clOlive},
    {"clNavy", Colors::clNavy},
    {"clPurple", Colors::clPurple},
    {"clTeal", Colors::clTeal},
    {"clGray", Colors::clGray},
    {"clSilver", Colors::clSilver},
    {"clRed", Colors::clRed},
    {"clLime", Colors::clLime},
    {"clYellow", Colors::clYellow},
    {"clBlue", Colors::clBlue},
    {"clFuchsia", Colors::clFuchsia},
    {"clAqua", Colors::clAqua},
    {"clWhite", Colors::clWhite},
    {"clScrollBar", Colors::clScrollBar},
    {"clBackground", Colors::clBackground},
    {"clActiveCaption", Colors::clActiveCaption},
    {"clInactiveCaption", Colors::clInactiveCaption},
    {"clMenu", Colors::clMenu},
    {"clWindow", Colors::clWindow},
    {"clWindowFrame", Colors::clWindowFrame},
    {"clMenuText", Colors::clMenuText},
    {"clWindowText", Colors::clWindowText},
    {"clCaptionText", Colors::clCaptionText},
    {"clActiveBorder", Colors::clActiveBorder},
    {"clInactiveBorder", Colors::clInactiveBorder},
    {"clAppWorkSpace", Colors::clAppWorkSpace},
    {"clHighlight", Colors::clHighlight},
    {"clHighlightText", Colors::clHighlightText},
    {"clBtnFace", Colors::clBtnFace},
    {"clBtnShadow", Colors::clBtnShadow},
    {"clGrayText", Colors::clGrayText},
    {"clBtnText", Colors::clBtnText},
    {"clInactiveCaptionText", Colors::clInactiveCaptionText},
    {"clBtnHighlight", Colors::clBtnHighlight},
    {"cl3DDkShadow", Colors::cl3DDkShadow},
    {"cl3DLight", Colors::cl3DLight},
    {"clInfoText", Colors::clInfoText},
    {"clInfoBk", Colors::clInfoBk},
    {"clNone", Colors::clNone},
    {"clDefault", Colors::clDefault},
};

} // namespace

QColor TColor::toQColor() const
{
    if (isSystemColor()) {
        const quint32 index = quint32(value) & 0xFFu;
        return index < kSystemScheme.size() ? QColor::fromRgb(kSystemScheme[index])
                                            : QColor(Qt::black);
    }
    // $00BBGGRR: red in the lowest byte.
    const quint32 v = quint32(value);
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

QString TColor::toString() const
{
    for (const NamedColor &named : kNamedColors) {
        if (named.color == *this)
            return QString::fromLatin1(named.name);
    }
    return QString::number(value);
}

bool TColor::fromString(const QString &text, TColor *out)
{
    const QString trimmed = text.trimmed();
    for (const NamedColor &named : kNamedColors) {
        if (trimmed.compare(QLatin1String(named.name), Qt::CaseInsensitive) == 0) {
            *out = named.color;
            return true;
        }
    }
    const std::optional<qint32> number = colourNumberToInt32(trimmed);
    if (!number)
        return false;
    *out = TColor(*number);
    return true;
}

void registerVclTypes()
{
    static const bool registered = [] {
        QMetaType::registerConverter<int, TColor>([](int number) { return TColor(number); });
        QMetaType::registerConverter<TColor, QString>(&TColor::toString);
        QMetaType::registerConverter<TColor, int>([](TColor color) { return int(color.value); });
        return true;
    }();
    Q_UNUSED(registered);
}
