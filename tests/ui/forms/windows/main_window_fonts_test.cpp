// The fonts F1 to F7 of the main window on the components that use them, the character
// cells the layout is built on, and title bars that are really drawn bold.

#include "window_fixture.h"

#include "ui/controls/qm_border_panel.h"
#include "ui/controls/tlabel.h"
#include "ui/foundation/draw_text.h"
#include "ui/foundation/font_cell.h"
#include "ui/foundation/tfont.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

struct WindowFont
{
    const char *id;
    const char *face; // the name the description gives
    int pixels;
    bool bold;
    bool underline;
    TColor color;
    int cellHeight; // the original desktop's line height for this font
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

TFont *fontOf(const QObject *control)
{
    return qobject_cast<TFont *>(control->property("Font").value<QObject *>());
}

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
    void SetUp() override { folder.copyTables(); }
    ProgramFolder folder;
};

TEST_F(MainWindowFonts, EveryComponentUsesItsFont)
{
    StartedProgram program(folder);
    for (const WindowFont &f : windowFonts) {
        for (const char *name : f.components) {
            SCOPED_TRACE(std::string(f.id) + " " + name);
            const auto *control = component<QObject>(&program.main(), QString::fromLatin1(name));
            ASSERT_NE(control, nullptr);
            const TFont *font = fontOf(control);
            ASSERT_NE(font, nullptr);
            EXPECT_EQ(font->Name(), QString::fromLatin1(f.face));
            EXPECT_EQ(font->Height(), -f.pixels);
            EXPECT_EQ(font->Style().testFlag(Vcl::fsBold), f.bold);
            EXPECT_EQ(font->Style().testFlag(Vcl::fsUnderline), f.underline);
            EXPECT_EQ(font->Color(), f.color);
            const QFont qfont = font->toQFont();
            EXPECT_EQ(qfont.pixelSize(), f.pixels);
            EXPECT_EQ(qfont.bold(), f.bold);
            EXPECT_EQ(qfont.underline(), f.underline);
            const QFontInfo drawn(qfont);
            if (QString::fromLatin1(f.face) == QStringLiteral("Tahoma"))
                EXPECT_EQ(drawn.family(), QStringLiteral("Tahoma"));
            else
                EXPECT_TRUE(drawn.fixedPitch()) << drawn.family().toStdString();
            EXPECT_EQ(fontCell(qfont).height(), f.cellHeight);
        }
    }
}

TEST_F(MainWindowFonts, SumLinesAdvanceEightPixelsPerCharacter)
{
    StartedProgram program(folder);
    for (const char *name : {"lblDL", "lblResultL"}) {
        SCOPED_TRACE(name);
        const QFont font =
            fontOf(component<QObject>(&program.main(), QString::fromLatin1(name)))->toQFont();
        const TRect needed = TextDraw::measure(font, {0, 0, 1000, 100}, "150,000 mm", 0);
        EXPECT_EQ(needed.width(), 80);
    }
}

TEST_F(MainWindowFonts, TitleBarsAreDrawnBold)
{
    StartedProgram program(folder);
    ASSERT_TRUE(program.showMain());
    auto *title = component<TQmBorderPanel>(&program.main(), QStringLiteral("pnlResultKTitel"));
    const QImage drawn = title->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int boldInk = inkOf(drawn, qRgb(255, 255, 255));

    // The same caption in the same place, drawn without bold.
    QFont regular = title->Font()->toQFont();
    regular.setBold(false);
    QImage reference(drawn.size(), QImage::Format_RGB32);
    reference.fill(qRgb(128, 128, 128));
    {
        QPainter painter(&reference);
        painter.setFont(regular);
        painter.setPen(Qt::white);
        const int h = fontCell(regular).height();
        const int top = (0 + title->height() - h) / 2;
        TextDraw::draw(painter, {0, top, title->width(), top + h}, title->Caption(),
                       TextDraw::Left | TextDraw::VCenter);
    }
    const int regularInk = inkOf(reference, qRgb(255, 255, 255));
    ASSERT_GT(regularInk, 100) << "the reference drew nothing";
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
        ASSERT_TRUE(font.bold());
        const TRect needed = TextDraw::measure(font, {0, 0, 1000, 100}, label->Caption(), 0);
        EXPECT_LE(needed.width(), label->width()) << qPrintable(label->Caption());
    }
}

// `text` drawn with TextDraw in black on white into `box`, at the given device pixel ratio.
QImage drawnText(const QFont &font, const QSize &box, const QString &text, qreal ratio,
                 unsigned flags)
{
    QImage image(box * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        TextDraw::draw(painter, {0, 0, box.width(), box.height()}, text, flags);
    }
    return image;
}

// Ink pixels of a caption drawn as its control draws it (left-aligned, centred vertically),
// in black on white, at the given device pixel ratio.
int captionInk(const QFont &font, const QSize &box, const QString &caption, qreal ratio)
{
    const QImage image = drawnText(font, box, caption, ratio,
                                   TextDraw::Left | TextDraw::VCenter | TextDraw::SingleLine);
    return inkOf(image, qRgb(0, 0, 0));
}

// The runs of columns holding ink in the rectangle: one per letter where letters keep a
// blank column between them.
int inkColumnRuns(const QImage &image, const QRect &area, QRgb ink)
{
    int runs = 0;
    bool inRun = false;
    for (int x = area.left(); x <= area.right(); ++x) {
        bool column = false;
        for (int y = area.top(); y <= area.bottom() && !column; ++y)
            column = (image.pixel(x, y) & 0xFFFFFF) == (ink & 0xFFFFFF);
        runs += column && !inRun;
        inRun = column;
    }
    return runs;
}

int rightmostInk(const QImage &image, QRgb ink)
{
    for (int x = image.width() - 1; x >= 0; --x)
        for (int y = 0; y < image.height(); ++y)
            if ((image.pixel(x, y) & 0xFFFFFF) == (ink & 0xFFFFFF))
                return x;
    return -1;
}

TEST_F(MainWindowFonts, BoldCaptionsStayBoldAtEveryScale)
{
    StartedProgram program(folder);
    struct Caption
    {
        const char *font;
        QObject *window;
        const char *name;
    };
    const Caption captions[] = {
        {"F2", &program.main(), "lblDuesenlaenge"},
        {"F4", &program.main(), "Label13"},
        {"F4", &program.main(), "Label12"},
        {"F4", &program.main(), "pnlResultKTitel"},
        {"product name", &program.info(), "lblProductName"},
    };
    for (const Caption &c : captions) {
        const auto *control = component<QWidget>(c.window, QString::fromLatin1(c.name));
        ASSERT_NE(control, nullptr) << c.name;
        const QFont bold = fontOf(control)->toQFont();
        ASSERT_TRUE(bold.bold()) << c.name;
        QFont regular = bold;
        regular.setBold(false);
        regular.setLetterSpacing(QFont::AbsoluteSpacing, 0);
        const QString caption = control->property("Caption").toString();
        for (const qreal ratio : {1.0, 1.5, 2.0}) {
            SCOPED_TRACE(std::string(c.font) + " " + c.name + " at scale " + std::to_string(ratio));
            const int boldInk = captionInk(bold, control->size(), caption, ratio);
            const int regularInk = captionInk(regular, control->size(), caption, ratio);
            ASSERT_GT(regularInk, 20) << "the regular reference drew nothing";
            // Bold at 96 dpi carries about 1.7 times the regular ink; nearly regular is 1.3.
            EXPECT_GE(boldInk * 10, regularInk * 14)
                << "bold " << boldInk << " ink pixels, regular " << regularInk;
        }
    }
}

TEST_F(MainWindowFonts, TitleBarLettersKeepABlankColumnBetweenThem)
{
    StartedProgram program(folder);
    ASSERT_TRUE(program.showMain());
    for (const char *name : {"Label13", "pnlResultKTitel"}) {
        SCOPED_TRACE(name);
        auto *title = component<QWidget>(&program.main(), QString::fromLatin1(name));
        const QString caption = title->property("Caption").toString();
        const QImage drawn = title->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The same caption drawn regular: letters stand apart but where the face itself
        // joins them (the crossbars of "ft").
        QFont regular = fontOf(title)->toQFont();
        regular.setBold(false);
        regular.setLetterSpacing(QFont::AbsoluteSpacing, 0);
        QImage reference(drawn.size(), QImage::Format_RGB32);
        reference.fill(qRgb(128, 128, 128));
        {
            QPainter painter(&reference);
            painter.setFont(regular);
            painter.setPen(Qt::white);
            TextDraw::draw(painter, {0, 0, title->width(), title->height()}, caption,
                           TextDraw::Left | TextDraw::VCenter | TextDraw::SingleLine);
        }
        const int regularLetters = inkColumnRuns(reference, reference.rect(), qRgb(255, 255, 255));
        ASSERT_GT(regularLetters, caption.size() / 2) << "the regular reference drew too little";
        EXPECT_EQ(inkColumnRuns(drawn, drawn.rect(), qRgb(255, 255, 255)), regularLetters)
            << "bold letters touching in " << qPrintable(caption);
    }
    // The caption uses the room of its box: it ends close to the ≤ sign beside it.
    auto *label13 = component<QWidget>(&program.main(), QStringLiteral("Label13"));
    const QImage drawn = label13->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_GE(rightmostInk(drawn, qRgb(255, 255, 255)), label13->width() - 6);
}

// The left edges of the ink runs (one per glyph) of a text drawn at the device pixel
// ratio, in device pixels.
QList<int> glyphLeftEdges(const QFont &font, const QString &text, qreal ratio)
{
    const QImage image = drawnText(font, QSize(200, 16), text, ratio, TextDraw::Left);
    QList<int> edges;
    bool inRun = false;
    for (int x = 0; x < image.width(); ++x) {
        bool column = false;
        for (int y = 0; y < image.height() && !column; ++y)
            column = qGray(image.pixel(x, y)) < 128;
        if (column && !inRun)
            edges.append(x);
        inRun = column;
    }
    return edges;
}

TEST_F(MainWindowFonts, TextAtDoubleScaleStandsWhereTheFacePlacesItsLetters)
{
    StartedProgram program(folder);
    struct Text
    {
        const char *name;
        const char *component; // whose font draws it
        const char *text;      // letters that are one run of columns each
    };
    const Text texts[] = {
        {"a table date in F1", "lblL", "15.12.2026"},
        {"a title word in F3", "lblDescDeltaK", "Angusspunkt"},
    };
    for (const Text &t : texts) {
        SCOPED_TRACE(t.name);
        const QFont font =
            fontOf(component<QObject>(&program.main(), QString::fromLatin1(t.component)))
                ->toQFont();
        const QString text = QString::fromUtf8(t.text);
        const QList<int> edges = glyphLeftEdges(font, text, 2.0);
        ASSERT_EQ(edges.size(), text.size()) << "one run of columns per letter";
        // Where the face's own (unhinted) advances and bearings put each letter, doubled.
        QFont design = font;
        design.setHintingPreference(QFont::PreferNoHinting);
        const QFontMetricsF metrics(design);
        QList<qreal> offsets;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const qreal designLeft =
                2 * (metrics.horizontalAdvance(text.left(i)) + metrics.leftBearing(text[i]));
            offsets.append(edges[i] - designLeft);
        }
        const auto [lowest, highest] = std::minmax_element(offsets.cbegin(), offsets.cend());
        EXPECT_LE(*highest - *lowest, 2.5) << "letters drift from their places by up to "
                                           << *highest - *lowest << " device pixels in " << t.text;
    }
}

TEST_F(MainWindowFonts, BoldResultZeroIsPlainAndUnlikeTheEight)
{
    StartedProgram program(folder);
    const QFont font =
        fontOf(component<QObject>(&program.main(), QStringLiteral("lblResultK")))->toQFont();
    const auto glyph = [&](const QString &digit) {
        QImage image(8, 16, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        TextDraw::draw(painter, {0, 0, 8, 16}, digit, TextDraw::Left);
        return image;
    };
    const QImage zero = glyph(QStringLiteral("0"));
    const QImage eight = glyph(QStringLiteral("8"));
    int differing = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 8; ++x)
            differing += zero.pixel(x, y) != eight.pixel(x, y);
    EXPECT_GE(differing, 6) << "a bold 0 and 8 should be told apart by their pixels";
    // A plain zero is hollow: across its middle row, ink only at its two sides.
    QRect zeroInk;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 8; ++x)
            if (qGray(zero.pixel(x, y)) < 128)
                zeroInk |= QRect(x, y, 1, 1);
    ASSERT_TRUE(zeroInk.isValid());
    const int middle = zeroInk.center().y();
    EXPECT_EQ(inkColumnRuns(zero, QRect(0, middle, 8, 1), qRgb(0, 0, 0)), 2)
        << "the zero's middle row should show its two sides and nothing between them";
}

} // namespace
