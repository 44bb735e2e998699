#pragma once

// The value types that window descriptions speak: colours, alignments, bevel kinds,
// font styles and the like. Enumerations and sets are registered with Qt's meta-object
// system, so the description reader converts identifiers and "[a, b]" sets by name.

#include <QColor>
#include <QMetaType>
#include <QObject>

// A colour as descriptions store it: either an RGB value packed as $00BBGGRR, or a
// system colour (0xFF000000 | index) that is resolved against the fixed system scheme
// of systemColor().
struct TColor
{
    qint32 value = 0;

    constexpr TColor() = default;
    constexpr explicit TColor(qint32 v) : value(v) {}
    friend constexpr bool operator==(TColor a, TColor b) { return a.value == b.value; }
    friend constexpr bool operator!=(TColor a, TColor b) { return a.value != b.value; }

    constexpr bool isSystemColor() const { return (quint32(value) & 0xFF000000u) == 0xFF000000u; }
    // The colour on screen.
    QColor toQColor() const;
    // "clBtnFace", "clBlack", ... or the decimal value when the colour has no name.
    QString toString() const;
    // Accepts a colour name or a (decimal, or "$" hexadecimal) number.
    static bool fromString(const QString &text, TColor *out);
};
Q_DECLARE_METATYPE(TColor)

namespace Colors {
inline constexpr qint32 systemColor(int index) { return qint32(0xFF000000u | quint32(index)); }
inline constexpr TColor clScrollBar{systemColor(0)};
inline constexpr TColor clBackground{systemColor(1)};
inline constexpr TColor clActiveCaption{systemColor(2)};
inline constexpr TColor clInactiveCaption{systemColor(3)};
inline constexpr TColor clMenu{systemColor(4)};
inline constexpr TColor clWindow{systemColor(5)};
inline constexpr TColor clWindowFrame{systemColor(6)};
inline constexpr TColor clMenuText{systemColor(7)};
inline constexpr TColor clWindowText{systemColor(8)};
inline constexpr TColor clCaptionText{systemColor(9)};
inline constexpr TColor clActiveBorder{systemColor(10)};
inline constexpr TColor clInactiveBorder{systemColor(11)};
inline constexpr TColor clAppWorkSpace{systemColor(12)};
inline constexpr TColor clHighlight{systemColor(13)};
inline constexpr TColor clHighlightText{systemColor(14)};
inline constexpr TColor clBtnFace{systemColor(15)};
inline constexpr TColor clBtnShadow{systemColor(16)};
inline constexpr TColor clGrayText{systemColor(17)};
inline constexpr TColor clBtnText{systemColor(18)};
inline constexpr TColor clInactiveCaptionText{systemColor(19)};
inline constexpr TColor clBtnHighlight{systemColor(20)};
inline constexpr TColor cl3DDkShadow{systemColor(21)};
inline constexpr TColor cl3DLight{systemColor(22)};
inline constexpr TColor clInfoText{systemColor(23)};
inline constexpr TColor clInfoBk{systemColor(24)};

inline constexpr TColor clBlack{0x000000};
inline constexpr TColor clMaroon{0x000080};
inline constexpr TColor clGreen{0x008000};
inline constexpr TColor clOlive{0x008080};
inline constexpr TColor clNavy{0x800000};
inline constexpr TColor clPurple{0x800080};
inline constexpr TColor clTeal{0x808000};
inline constexpr TColor clGray{0x808080};
inline constexpr TColor clSilver{0xC0C0C0};
inline constexpr TColor clRed{0x0000FF};
inline constexpr TColor clLime{0x00FF00};
inline constexpr TColor clYellow{0x00FFFF};
inline constexpr TColor clBlue{0xFF0000};
inline constexpr TColor clFuchsia{0xFF00FF};
inline constexpr TColor clAqua{0xFFFF00};
inline constexpr TColor clWhite{0xFFFFFF};
} // namespace Colors

namespace Vcl {
Q_NAMESPACE

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
Q_ENUM_NS(TAlign)

enum TAlignment { taLeftJustify, taRightJustify, taCenter };
Q_ENUM_NS(TAlignment)

enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };
Q_ENUM_NS(TBevelCut)

enum TFontStyle { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
Q_DECLARE_FLAGS(TFontStyles, TFontStyle)
Q_FLAG_NS(TFontStyles)

} // namespace Vcl
Q_DECLARE_OPERATORS_FOR_FLAGS(Vcl::TFontStyles)
