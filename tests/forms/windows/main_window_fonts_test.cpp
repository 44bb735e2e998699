// The fonts F1 to F7 of the main window on the components that use them, the character
// cells the layout is built on, and title bars that are really drawn bold.

#include "window_fixture.h"

#include "ui/kit/draw_text.h"
#include "ui/kit/font_cell.h"
#include "ui/kit/qm_border_panel.h"
#include "ui/kit/tfont.h"
#include "ui/kit/tlabel.h"

#include <QFontInfo>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// One font of the main window together with the components that must use it.
struct WindowFont
{
    const char *id;
    const char *face; // the name the description gives
    // Positive here, while TFont::Height() is expected to hold the negative: 11 pixels is checked
    // as Height() -11 and as pixelSize() 11.
    int pixels;
    bool bold;
    bool underline;
    TColor color;
    int cellHeight; // the original desktop's line height for this font
    // Holds no copy of the names, just a reference to an array that lives as long as the table row
    // it was written in. Do not fill it from a temporary list.
    std::initializer_list<const char *> components;
};

const WindowFont windowFonts[] = {
    {"F1",
     "Tahoma",
     11,
     false,
     false,
     Colors::clWindowText,
     13,
     {"Label5", "lblL", "Label8", "Label9", "Label10", "Label11", "lblMM2", "lblGrad", "lblMM1",
      "Label6", "Label7", "FlatSpeedButton1", "FlatSpeedButton2"}},
    {"F2",
     "Tahoma",
     11,
     true,
     false,
     Colors::clWindowText,
     13,
     {"lblDuesenlaenge", "Label1", "Label2", "Label4", "Label3"}},
    {"F3", "Tahoma", 13, false, false, Colors::clWindowText, 16, {"lblDescDeltaK", "Label14"}},
    {"F4",
     "Tahoma",
     13,
     true,
     false,
     Colors::clWhite,
     16,
     {"pnlResultKTitel", "QmBorderPanel3", "Label13", "Label12"}},
    {"F5",
     "Courier New",
     13,
     false,
     false,
     Colors::clWindowText,
     16,
     {"Label15", "Label16", "lblDiffL", "Label18", "lblDL", "Label20"}},
    {"F6", "Courier New", 13, true, true, Colors::clWindowText, 16, {"lblResultK", "lblResultL"}},
    {"F7", "Tahoma", 11, false, true, Colors::clBlue, 13, {"lblEmpfehlungen"}},
};

// Reads the font through the Qt property "Font", so it works for labels, panels and buttons
// without knowing their class. A control without that property, or with something else in it,
// gives null; the control itself must not be null.
TFont *fontOf(const QObject *control)
{
    return qobject_cast<TFont *>(control->property("Font").value<QObject *>());
}

// Counts the pixels that have exactly the colour ink. The mask drops the alpha byte, and blended
// pixels at the edges of smoothed glyphs are not counted.
int inkOf(const QImage &image, QRgb ink)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += (image.pixel(x, y) & 0xFFFFFF) == (ink & 0xFFFFFF);
    }
    return count;
}

class MainWindowFonts : public testing::Test
{
protected:
    // The tables must be in place before a test constructs StartedProgram on this folder.
    void SetUp() override { folder.copyTables(); }
    // A member of the fixture, so it outlives the StartedProgram that each test creates as a
    // local.
    ProgramFolder folder;
};

TEST_F(MainWindowFonts, EveryComponentUsesItsFont)
{
    StartedProgram program(folder);
    for (const WindowFont &f : windowFonts) {
        for (const char *name : f.components) {
            SCOPED_TRACE(std::string(f.id) + " " + name);
            // Searched as a plain QObject because the table mixes component classes.
            const auto *control = component<QObject>(&program.main(), QString::fromLatin1(name));
            ASSERT_NE(control, nullptr);
            const TFont *font = fontOf(control);
            ASSERT_NE(font, nullptr);
            EXPECT_EQ(font->Name(), QString::fromLatin1(f.face));
            EXPECT_EQ(font->Height(), -f.pixels);
            EXPECT_EQ(font->Style().testFlag(Vcl::fsBold), f.bold);
            EXPECT_EQ(font->Style().testFlag(Vcl::fsUnderline), f.underline);
            EXPECT_EQ(font->Color(), f.color);
            // The checks above cover the settings stored in TFont; from here on they cover the
            // QFont made from them, so an error in the conversion shows up separately.
            const QFont qfont = font->toQFont();
            EXPECT_EQ(qfont.pixelSize(), f.pixels);
            EXPECT_EQ(qfont.bold(), f.bold);
            EXPECT_EQ(qfont.underline(), f.underline);
            // QFontInfo describes the font that Qt really picked, not the one requested. Tahoma
            // must resolve to a family of that name, whereas for Courier New any fixed-pitch
            // substitute will do.
            const QFontInfo drawn(qfont);
            if (QString::fromLatin1(f.face) == QStringLiteral("Tahoma"))
                EXPECT_EQ(drawn.family(), QStringLiteral("Tahoma"));
            else
                EXPECT_TRUE(drawn.fixedPitch()) << drawn.family().toStdString();
            // Line height, not glyph size: 11-pixel fonts need a cell of 13 and 13-pixel fonts one
            // of 16.
            EXPECT_EQ(fontCell(qfont).height(), f.cellHeight);
        }
    }
}

TEST_F(MainWindowFonts, SumLinesAdvanceEightPixelsPerCharacter)
{
    StartedProgram program(folder);
    // One label uses F5 and the other the bold F6, so this also shows that bold does not widen the
    // characters.
    for (const char *name : {"lblDL", "lblResultL"}) {
        SCOPED_TRACE(name);
        const QFont font =
            fontOf(component<QObject>(&program.main(), QString::fromLatin1(name)))->toQFont();
        const TRect needed = TextDraw::measure(font, {0, 0, 1000, 100}, "150,000 mm", 0);
        // "150,000 mm" has 10 characters including the comma and the space, and 10 x 8 pixels is
        // 80.
        EXPECT_EQ(needed.width(), 80);
    }
}

// Judges boldness by the pixels painted, since a font can report bold while its strokes come out
// no heavier. The title as drawn is compared with a reference image of its caption in regular
// weight.
TEST_F(MainWindowFonts, TitleBarsAreDrawnBold)
{
    StartedProgram program(folder);
    ASSERT_TRUE(program.showMain());
    auto *title = component<TQmBorderPanel>(&program.main(), QStringLiteral("pnlResultKTitel"));
    const QImage drawn = title->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The title font F4 is white, so white pixels stand for the caption.
    const int boldInk = inkOf(drawn, qRgb(255, 255, 255));

    // The same caption in the same place, drawn without bold.
    QFont regular = title->Font()->toQFont();
    // Weight is the one thing changed; family and size stay, which leaves stroke thickness as the
    // difference being measured.
    regular.setBold(false);
    QImage reference(drawn.size(), QImage::Format_RGB32);
    // Any background other than white would do, as inkOf() counts exact white.
    reference.fill(qRgb(128, 128, 128));
    {
        QPainter painter(&reference);
        painter.setFont(regular);
        painter.setPen(Qt::white);
        const int h = fontCell(regular).height();
        // Centres the text cell vertically, rounding down: a cell of 16 in a title 21 high starts
        // at 2.
        const int top = (0 + title->height() - h) / 2;
        TextDraw::draw(painter, {0, top, title->width(), top + h}, title->Caption(),
                       TextDraw::Left | TextDraw::VCenter);
    }
    const int regularInk = inkOf(reference, qRgb(255, 255, 255));
    // With an empty reference the comparison below would pass for almost any title.
    ASSERT_GT(regularInk, 100) << "the reference drew nothing";
    // Asks for over a quarter more white than the regular drawing. In whole numbers, 101 regular
    // pixels give 505 / 4 = 126, so the title needs at least 127.
    EXPECT_GT(boldInk, regularInk * 5 / 4)
        << "bold title " << boldInk << " white pixels, regular " << regularInk;
}

TEST_F(MainWindowFonts, TitleBarCaptionsFitTheirBoxes)
{
    // The bold captions of the L block's title bar stand in fixed boxes side by side; a
    // caption wider than its box would be cut off at its right end.
    StartedProgram program(folder);
    for (const char *name : {"Label13", "Label12"}) {
        SCOPED_TRACE(name);
        auto *label = component<TLabel>(&program.main(), QString::fromLatin1(name));
        const QFont font = label->Font()->toQFont();
        // Regular text is usually narrower, so a fit measured without bold would prove little.
        ASSERT_TRUE(font.bold());
        const TRect needed = TextDraw::measure(font, {0, 0, 1000, 100}, label->Caption(), 0);
        // A caption exactly as wide as its label still fits.
        EXPECT_LE(needed.width(), label->width()) << qPrintable(label->Caption());
    }
}

} // namespace
