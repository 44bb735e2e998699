// Every text of both windows shows whole on a real screen, at the screen scale this run has
// (1, 1.5 or 2, named by THERMEXA_TEST_SCALE; see tests/CMakeLists.txt), in each shipped
// language: on Linux on an X server, in the Windows build on the Windows platform under Wine.
//
// Each text a control draws is read from the control's own painting and drawn again without
// any clipping; every pixel it inks must show on the screen in the text's colour. A box
// sized for the unscaled text ("mm" cut to "mr" at 150 %), a clip at a box's edge that falls
// between device pixels, or a text wider than its fixed box, all leave pixels out.

#include "drawn_texts.h"
#include "window_fixture.h"

#include "i18n/shipped_languages.h"
#include "ui/controls/tform.h"
#include "ui/controls/tlabel.h"
#include "ui/foundation/control_settings.h"

#include "support/case_name.h"
#include "support/shipped_language_printer.h"

#include <QScreen>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

// The window as the X server shows it, in device pixels.
QImage onScreen(QWidget *window)
{
    // Painted now and handed to the server, which answers the grab after that.
    window->repaint();
    const QImage shot = window->screen()
                            ->grabWindow(window->winId())
                            .toImage()
                            .convertToFormat(QImage::Format_RGB32);
    const QSize device = window->size() * window->devicePixelRatioF();
    EXPECT_EQ(shot.size(), device) << "the grab of " << window->objectName().toStdString();
    return shot;
}

// Whether another control lies over the middle of `control` (as a label may lie under a
// panel on purpose): what it draws does not show there.
bool coveredByAnother(QWidget *control)
{
    QWidget *window = control->window();
    QWidget *top = window->childAt(control->mapTo(window, control->rect().center()));
    return top != control && !control->isAncestorOf(top);
}

struct WindowCheck
{
    QStringList cut;     // one line per text that does not show whole
    QStringList covered; // controls under other controls, not checked
    int texts = 0;       // texts checked
};

// Checks every text the window's controls draw against the window on the screen.
WindowCheck checkTexts(QWidget *window)
{
    WindowCheck check;
    const QImage screen = onScreen(window);
    for (QWidget *control : window->findChildren<QWidget *>()) {
        if (!dynamic_cast<TControlSettings *>(control) || !control->isVisible())
            continue;
        if (coveredByAnother(control)) {
            check.covered.append(control->objectName());
            continue;
        }
        const qreal ratio = window->devicePixelRatioF();
        const QRect box(control->mapTo(window, QPoint(0, 0)) * ratio, control->size() * ratio);
        for (const DrawnText &text : textsDrawnBy(control)) {
            ++check.texts;
            const MissingInk missing = missingInk(text, screen);
            if (missing.missing == 0)
                continue;
            check.cut.append(QStringLiteral("%1 \"%2\": %3 of %4 pixels do not show, at (%5, %6) "
                                            "%7 x %8; the control lies at (%9, %10) %11 x %12")
                                 .arg(control->objectName(), text.text)
                                 .arg(missing.missing)
                                 .arg(missing.inked)
                                 .arg(missing.where.x())
                                 .arg(missing.where.y())
                                 .arg(missing.where.width())
                                 .arg(missing.where.height())
                                 .arg(box.x())
                                 .arg(box.y())
                                 .arg(box.width())
                                 .arg(box.height()));
        }
    }
    return check;
}

class TextsWhole : public testing::TestWithParam<ShippedLanguage>
{
};

TEST_P(TextsWhole, EveryTextOfBothWindowsShowsWhole)
{
    ProgramFolder folder;
    folder.copyTables();
    folder.writeFile(QStringLiteral("Language.ini"),
                     readAll(QStringLiteral(THERMEXA_MODULE_DIR "/Language.ini")));
    for (const ShippedLanguage &language : shippedLanguages()) {
        const QString abbreviation = QString::fromLatin1(language.abbreviation);
        folder.writeFile(folder.moduleName(abbreviation),
                         readAll(QStringLiteral(THERMEXA_MODULE_DIR "/Thermexa.") + abbreviation));
    }
    StartedProgram program(folder);
    program.main().SetLanguage(GetParam().localeIdentifier);
    program.main().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&program.main()));
    ASSERT_EQ(program.main().devicePixelRatioF(),
              qEnvironmentVariable("THERMEXA_TEST_SCALE").toDouble())
        << "the screen is not at the scale this run is for";
    EXPECT_EQ(program.errors(), QStringList());
    EXPECT_EQ(program.main().CurrentLanguage(), GetParam().localeIdentifier);

    const WindowCheck main = checkTexts(&program.main());
    EXPECT_EQ(main.cut, QStringList()) << "in the main window";
    EXPECT_EQ(main.covered, QStringList{QStringLiteral("Label5")})
        << "only the unit label under the selection column lies under another control";
    EXPECT_GE(main.texts, 40) << "the main window's captions, labels and results were not read";

    program.info().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&program.info()));
    const WindowCheck info = checkTexts(&program.info());
    EXPECT_EQ(info.cut, QStringList()) << "in the information window";
    EXPECT_EQ(info.covered, QStringList());
    EXPECT_GE(info.texts, 15) << "the information window's texts were not read";
    program.info().hide();
}

INSTANTIATE_TEST_SUITE_P(Languages, TextsWhole, testing::ValuesIn(shippedLanguages()),
                         CaseNameBy<&ShippedLanguage::abbreviation>());

// The check itself: a label too narrow for its text ("mm" in 12 pixels) is found cut; the
// same label sized to its text shows it whole.
TEST(TextCheck, FindsALabelTooNarrowForItsTextAndPassesOneSizedToIt)
{
    TForm window;
    window.setClientWidth(120);
    window.setClientHeight(40);
    auto *narrow = new TLabel(window.clientArea());
    narrow->setObjectName(QStringLiteral("narrow"));
    narrow->setAutoSize(false);
    narrow->setBounds(10, 10, 12, 13);
    narrow->setCaption(QStringLiteral("mm"));
    auto *fitted = new TLabel(window.clientArea());
    fitted->setObjectName(QStringLiteral("fitted"));
    fitted->setBounds(60, 10, 12, 13);
    fitted->setCaption(QStringLiteral("mm"));
    window.loaded();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    const WindowCheck check = checkTexts(&window);
    ASSERT_EQ(check.cut.size(), 1) << check.cut.join(u'\n').toStdString();
    EXPECT_TRUE(check.cut.first().startsWith(QStringLiteral("narrow \"mm\"")))
        << check.cut.first().toStdString();
    EXPECT_EQ(check.texts, 2);
}

// Auto-sized labels hold the strokes that hinting at the scaled size puts beyond the scaled
// character cell (the tail of a "y" at 200 %, the acute of an "Á" at 150 %), wherever they
// stand: at every logical row, so that at 150 % both ways a box's top can round are met. And
// the strokes a last letter puts beyond its advance (the acute of an "í"), left-aligned and
// centred as the selection column's bold headers are.
TEST(TextCheck, AutoSizedLabelsHoldTheirTailsAndAccentsAtEveryPlace)
{
    TForm window;
    window.setClientWidth(660);
    window.setClientHeight(80);
    int column = 0;
    for (const Vcl::TAlignment alignment : {Vcl::taLeftJustify, Vcl::taCenter}) {
        for (const bool bold : {false, true}) {
            for (int row = 0; row < 4; ++row) {
                auto *label = new TLabel(window.clientArea());
                label->setObjectName(QStringLiteral("row%1%2%3")
                                         .arg(row)
                                         .arg(bold ? "bold" : "")
                                         .arg(alignment == Vcl::taCenter ? "centred" : ""));
                label->setParentFont(false);
                label->Font()->setName(QStringLiteral("Tahoma"));
                label->Font()->setHeight(-11);
                label->Font()->setStyle(bold ? Vcl::TFontStyles(Vcl::fsBold) : Vcl::TFontStyles());
                label->setAlignment(alignment);
                // Wide enough that a centred label, narrowed to its text, stays inside.
                label->setBounds(10 + 160 * column, 10 + 15 * row, 150, 13);
                label->setCaption(QStringLiteral("Ángulo, Długość dyszy, ústí"));
            }
            ++column;
        }
    }
    window.loaded();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    const WindowCheck check = checkTexts(&window);
    EXPECT_EQ(check.cut, QStringList());
    EXPECT_GE(check.texts, 16) << "every label draws its caption";
}

} // namespace
