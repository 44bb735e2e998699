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
inline constexpr qint32 systemColor(int index)
{
    return qint32(0xFF000000u | quint32(index));
}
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
// "No colour" and "the control's default colour" as descriptions may store them.
inline constexpr TColor clNone{0x1FFFFFFF};
inline constexpr TColor clDefault{0x20000000};
} // namespace Colors

// Registers TColor's conversions to and from int and to text, so QVariant and the
// property system turn a number such as 14609903 into a TColor. Text goes through
// TColor::fromString, which reports a name it does not know.
void registerVclTypes();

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

// Character sets of a font; only recorded, text is Unicode throughout.
enum TFontCharset {
    ANSI_CHARSET = 0,
    DEFAULT_CHARSET = 1,
    SYMBOL_CHARSET = 2,
    SHIFTJIS_CHARSET = 128,
    HANGEUL_CHARSET = 129,
    GB2312_CHARSET = 134,
    CHINESEBIG5_CHARSET = 136,
    GREEK_CHARSET = 161,
    TURKISH_CHARSET = 162,
    HEBREW_CHARSET = 177,
    ARABIC_CHARSET = 178,
    BALTIC_CHARSET = 186,
    RUSSIAN_CHARSET = 204,
    THAI_CHARSET = 222,
    EASTEUROPE_CHARSET = 238,
    OEM_CHARSET = 255
};
Q_ENUM_NS(TFontCharset)

// Where a bordered panel draws its bevels and area: at its edge or inset by its border widths.
enum TBevelAreas { baBasic, baClientRect };
Q_ENUM_NS(TBevelAreas)

// Sides on which a bordered panel draws a bevel.
enum TBevelSide { bsLeft = 1, bsTop = 2, bsBottom = 4, bsRight = 8 };
Q_DECLARE_FLAGS(TBevelSides, TBevelSide)
Q_FLAG_NS(TBevelSides)

// Vertical placement of a label's text.
enum TTextLayout { tlTop, tlCenter, tlBottom };
Q_ENUM_NS(TTextLayout)

// Mouse pointer shapes, with the platform's numbers.
enum TCursor {
    crDefault = 0,
    crNone = -1,
    crArrow = -2,
    crCross = -3,
    crIBeam = -4,
    crSizeNESW = -6,
    crSizeNS = -7,
    crSizeNWSE = -8,
    crSizeWE = -9,
    crUpArrow = -10,
    crHourGlass = -11,
    crDrag = -12,
    crNoDrop = -13,
    crHSplit = -14,
    crVSplit = -15,
    crMultiDrag = -16,
    crSQLWait = -17,
    crNo = -18,
    crAppStart = -19,
    crHelp = -20,
    crHandPoint = -21,
    crSizeAll = -22
};
Q_ENUM_NS(TCursor)

// Shape and style of a bevel control.
enum TBevelShape { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer };
Q_ENUM_NS(TBevelShape)
enum TBevelStyle { bsLowered, bsRaised };
Q_ENUM_NS(TBevelStyle)

// Bevel of one status-bar panel.
enum TStatusPanelBevel { pbNone, pbLowered, pbRaised };
Q_ENUM_NS(TStatusPanelBevel)

// Drop-down list styles; the flat list supports only the list-only style.
enum TComboBoxStyle { csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable };
Q_ENUM_NS(TComboBoxStyle)

// Where a button's glyph stands relative to its caption.
enum TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };
Q_ENUM_NS(TButtonLayout)

// Window frame kinds.
enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
Q_ENUM_NS(TFormBorderStyle)

// Title-bar buttons of a window.
enum TBorderIcon { biSystemMenu = 1, biMinimize = 2, biMaximize = 4, biHelp = 8 };
Q_DECLARE_FLAGS(TBorderIcons, TBorderIcon)
Q_FLAG_NS(TBorderIcons)

// Where a window appears when it is first shown.
enum TPosition {
    poDesigned,
    poDefault,
    poDefaultPosOnly,
    poDefaultSizeOnly,
    poScreenCenter,
    poDesktopCenter,
    poMainFormCenter,
    poOwnerFormCenter
};
Q_ENUM_NS(TPosition)

// Modal results that buttons hand to their window.
enum TModalResultValue {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7
};

} // namespace Vcl
Q_DECLARE_OPERATORS_FOR_FLAGS(Vcl::TFontStyles)
Q_DECLARE_OPERATORS_FOR_FLAGS(Vcl::TBevelSides)
Q_DECLARE_OPERATORS_FOR_FLAGS(Vcl::TBorderIcons)
