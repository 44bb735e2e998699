// The results beyond the window: the result sheet printed to a PDF file and read back with
// the poppler tools (its texts with pdftotext, its page as pixels with pdftoppm, its drawing's
// resolution with pdfimages), the print dialog behind Ctrl+P, and the results on the
// clipboard behind Ctrl+C, in German and in English.

#include "window_fixture.h"

#include "core/text_resources.h"
#include "ui/controls/tflat_combo_box.h"
#include "ui/controls/tlabel.h"
#include "ui/controls/tmenus.h"

#include "support/case_name.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QDir>
#include <QImage>
#include <QMenu>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <thermexa_version.h>

namespace {

// Where the sheet promises its drawing, in millimetres from the paper's top-left corner.
constexpr double drawingLeftMm = 102.0;
constexpr double drawingTopMm = 52.0;
constexpr double drawingWidthMm = 88.0;
// The window's drawing is 310 x 348 pixels; the sheet keeps its proportions.
constexpr double drawingHeightMm = drawingWidthMm * 348.0 / 310.0;
// Nothing of the sheet comes nearer to the paper's edges, so it fits A4 and Letter alike.
constexpr double marginMm = 20.0;

struct Language
{
    const char *name;
    qint32 lcid;
    const char *module; // beside the executable; nullptr for the built-in German texts
    // The texts the sheet must hold besides the values, in the language.
    QStringList labels;
    QString copiedNames; // the names of the nine copied lines, separated by "|"
};

Language german()
{
    return {"German",
            1031,
            nullptr,
            {"Thermexa",
             "Version " THERMEXA_VERSION,
             "Ergebnisblatt",
             "Gedruckt am",
             "Auswahl",
             "Düsenlänge L",
             "Spitzenwinkel PA",
             "Angusspunkt ØD",
             "Verteilerhöhe H",
             "Temperaturdifferenz T",
             "Ergebnisse",
             "ΔL",
             "L + ΔL",
             "Luftspalt im kalten Werkzeug",
             "Längenausdehnung der Düse",
             "Düsenlänge im kalten Werkzeug",
             "°C",
             "Für kleinere Angusspunktdurchmesser als ØD=1.2mm, muss die Düse in zurückliegender "
             "Position eingebaut werden.",
             "Tabellen",
             "Datendatei:",
             "Datenversion:",
             "Datum:",
             "DeltaL.tab",
             "DeltaK.tab",
             "DeltaPA.tab"},
            "Düsenlänge L|Spitzenwinkel PA|Angusspunkt ØD|Verteilerhöhe H|Temperaturdifferenz "
            "T|K|ΔL|L|L + ΔL"};
}

Language english()
{
    return {"English",
            1033,
            "ENU",
            {"Thermexa",
             "Version " THERMEXA_VERSION,
             "Result sheet",
             "Printed on",
             "Selection",
             "Nozzle length L",
             "Tip angle PA",
             "Gate diameter ØD",
             "Manifold height H",
             "Temperature difference T",
             "Results",
             "ΔL",
             "L + ΔL",
             "Air gap in the cold mould",
             "Thermal elongation of the nozzle",
             "Nozzle length in the cold mould",
             "°C",
             "For gate diameters smaller than ØD=1.2mm, the nozzle must be installed in the "
             "retracted position.",
             "Tables",
             "Data file:",
             "Data version:",
             "Date:",
             "DeltaL.tab",
             "DeltaK.tab",
             "DeltaPA.tab"},
            "Nozzle length L|Tip angle PA|Gate diameter ØD|Manifold height H|Temperature "
            "difference T|K|ΔL|L|L + ΔL"};
}

void PrintTo(const Language &language, std::ostream *out)
{
    *out << language.name;
}

// The module built for `abbreviation` ("DEU") beside the executable, where the program looks
// for its language modules.
void copyModule(const ProgramFolder &folder, const QString &abbreviation)
{
    folder.writeFile(folder.moduleName(abbreviation),
                     readAll(QStringLiteral(THERMEXA_MODULE_DIR "/Thermexa.") + abbreviation));
}

#if !defined(Q_OS_WIN)
// The poppler tools are Linux programs: a Windows test under Wine can start them but not read
// their output, so the Windows build checks the PDF's structure itself (below).
// Runs a poppler tool; its standard output, or a test failure when it cannot run.
QByteArray runTool(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        ADD_FAILURE() << tool.toStdString()
                      << " failed: " << process.readAllStandardError().toStdString()
                      << " (Debian package poppler-utils)";
        return {};
    }
    return process.readAllStandardOutput();
}

// Blanks and line breaks folded to single blanks, so wrapped lines read as one text.
QString folded(const QString &text)
{
    return text.simplified();
}
#endif

QString caption(const QObject *window, const char *name)
{
    const auto *label = component<TLabel>(window, QString::fromLatin1(name));
    return label ? label->Caption() : QStringLiteral("<no %1>").arg(QLatin1String(name));
}

QString listText(const QObject *window, const char *name)
{
    const auto *list = component<TFlatComboBox>(window, QString::fromLatin1(name));
    return list ? list->Text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
}

// A result field's text without its unit ("150,527 mm" gives "150,527").
QString shownNumber(const QObject *window, const char *name)
{
    QString text = caption(window, name);
    EXPECT_TRUE(text.endsWith(QStringLiteral(" mm"))) << name << " shows " << text.toStdString();
    text.chop(3);
    return text;
}

#if !defined(Q_OS_WIN)
bool isWhite(QRgb pixel)
{
    return qRed(pixel) > 245 && qGreen(pixel) > 245 && qBlue(pixel) > 245;
}
#endif

class ResultsBeyondTheWindow : public testing::TestWithParam<Language>
{
protected:
    void SetUp() override
    {
        ActiveResourceModule::set(nullptr);
        folder.copyTables();
        copyModule(folder, QStringLiteral("DEU"));
        if (const char *module = GetParam().module)
            copyModule(folder, QString::fromLatin1(module));
        program = std::make_unique<StartedProgram>(folder);
        ASSERT_TRUE(program->showMain());
        program->main().SetLanguage(GetParam().lcid);
        ASSERT_EQ(program->takeErrors(), QStringList());
        ASSERT_EQ(program->main().CurrentLanguage(), GetParam().lcid);
        // Not the first entries, so the copied values are the chosen ones.
        for (const char *name : {"cmbDL", "cmbVH"}) {
            auto *list = component<TFlatComboBox>(&program->main(), QString::fromLatin1(name));
            ASSERT_NE(list, nullptr);
            list->setFocus();
            QTest::keyClick(list, Qt::Key_Down);
        }
    }
    void TearDown() override
    {
        program.reset();
        ActiveResourceModule::set(nullptr);
    }

    // The sheet printed by the window to a PDF file on `pageSize` paper.
    QString printToPdf(QPageSize::PageSizeId pageSize)
    {
        const QString path = output.filePath(QStringLiteral("sheet.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setPageSize(QPageSize(pageSize));
        program->main().printResultSheetTo(printer);
        EXPECT_EQ(program->takeErrors(), QStringList());
        return path;
    }

    // The values as the window shows them: the five lists, then the four results.
    QStringList shownValues()
    {
        const TfrmMain &window = program->main();
        return {listText(&window, "cmbDL"),        listText(&window, "cmbPA"),
                listText(&window, "cmbAP"),        listText(&window, "cmbVH"),
                listText(&window, "cmbTD"),        shownNumber(&window, "lblResultK"),
                shownNumber(&window, "lblDiffL"),  shownNumber(&window, "lblDL"),
                shownNumber(&window, "lblResultL")};
    }

    // The tables' versions and dates as the information window shows them.
    QStringList tableInfo()
    {
        program->info().FormShow(&program->info());
        QStringList texts;
        for (const char *name :
             {"lblLVersion", "lblLDate", "lblKVersion", "lblKDate", "lblPAVersion", "lblPADate"})
            texts.append(caption(&program->info(), name));
        return texts;
    }

    ProgramFolder folder;
    QTemporaryDir output;
    std::unique_ptr<StartedProgram> program;
};

#if !defined(Q_OS_WIN)
TEST_P(ResultsBeyondTheWindow, PrintedSheetHoldsEveryLabelValueAndTableVersion)
{
    const QDate before = QDate::currentDate();
    const QString pdf = printToPdf(QPageSize::A4);
    const QDate after = QDate::currentDate();
    const QString text = folded(QString::fromUtf8(
        runTool(QStringLiteral("pdftotext"),
                {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")})));
    ASSERT_FALSE(text.isEmpty()) << "the PDF holds no text";

    for (const QString &label : GetParam().labels)
        EXPECT_TRUE(text.contains(folded(label)))
            << "label " << label.toStdString() << " not in: " << text.toStdString();
    for (const QString &value : shownValues())
        EXPECT_TRUE(text.contains(value)) << "value " << value.toStdString();
    const QStringList tables = tableInfo();
    for (const QString &info : tables) {
        EXPECT_FALSE(info.isEmpty());
        EXPECT_TRUE(text.contains(info)) << "table version or date " << info.toStdString();
    }
    const QLocale regional;
    EXPECT_TRUE(text.contains(regional.toString(before, QLocale::ShortFormat)) ||
                text.contains(regional.toString(after, QLocale::ShortFormat)))
        << "the date of printing is missing: " << text.toStdString();
    // The regional decimal separator, whatever the language.
    EXPECT_TRUE(shownValues().last().contains(regional.decimalPoint()));
}
#endif

#if !defined(Q_OS_WIN)
// One run of text in a PDF as pdftohtml reads it: the face's full name ("NimbusSans-Bold")
// and the text.
struct PdfText
{
    QString face;
    QString text;
};

// The texts of the PDF's first page, each with its face.
QList<PdfText> pdfTexts(const QString &pdf)
{
    const QByteArray xml =
        runTool(QStringLiteral("pdftohtml"),
                {QStringLiteral("-xml"), QStringLiteral("-i"), QStringLiteral("-fontfullname"),
                 QStringLiteral("-stdout"), QStringLiteral("-q"), pdf});
    QHash<QString, QString> faces;
    QList<PdfText> texts;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (reader.name() == QLatin1String("fontspec")) {
            faces.insert(reader.attributes().value(QLatin1String("id")).toString(),
                         reader.attributes().value(QLatin1String("family")).toString());
        } else if (reader.name() == QLatin1String("text")) {
            const QString face =
                faces.value(reader.attributes().value(QLatin1String("font")).toString());
            texts.append({face, reader.readElementText(QXmlStreamReader::IncludeChildElements)});
        }
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return texts;
}

// The family part of a face's name: "NimbusSans" of "NimbusSans-Bold".
QString familyOf(const QString &face)
{
    return face.section(u'-', 0, 0);
}

bool isBoldFace(const QString &face)
{
    return face.contains(QLatin1String("Bold"), Qt::CaseInsensitive);
}

TEST_P(ResultsBeyondTheWindow, BoldTextsPrintInABoldFaceAndDeltaInTheFaceOfItsLetter)
{
    const QString pdf = printToPdf(QPageSize::A4);

    // Every embedded face is of one family (a "Δ" from another face would add one), with a
    // regular and a bold face among them.
    const QStringList rows = QString::fromUtf8(runTool(QStringLiteral("pdffonts"), {pdf}))
                                 .split(u'\n', Qt::SkipEmptyParts)
                                 .mid(2);
    QStringList faces;
    for (const QString &row : rows)
        faces.append(row.section(u' ', 0, 0, QString::SectionSkipEmpty).section(u'+', -1));
    ASSERT_FALSE(faces.isEmpty()) << "the PDF embeds no face";
    for (const QString &face : faces)
        EXPECT_EQ(familyOf(face), familyOf(faces.first()))
            << "faces: " << faces.join(u' ').toStdString();
    EXPECT_TRUE(std::any_of(faces.begin(), faces.end(), isBoldFace))
        << "no bold face embedded: " << faces.join(u' ').toStdString();
    EXPECT_FALSE(std::all_of(faces.begin(), faces.end(), isBoldFace))
        << "no regular face embedded: " << faces.join(u' ').toStdString();

    const QList<PdfText> texts = pdfTexts(pdf);
    ASSERT_FALSE(texts.isEmpty());
    const auto runsHolding = [&](const QString &text) {
        QList<PdfText> found;
        for (const PdfText &run : texts) {
            if (run.text.contains(text))
                found.append(run);
        }
        EXPECT_FALSE(found.isEmpty()) << "no text " << text.toStdString() << " on the sheet";
        return found;
    };
    // The sheet draws these bold: its name, title, headings, the table heads and the four
    // results with their names; the chosen values' names, the date of printing and what a
    // result is regular.
    const QStringList labels = GetParam().labels;
    const QStringList values = shownValues();
    const QStringList bold = {
        labels[0],  labels[2],  labels[4],  labels[10], // name, title, selection, results
        labels[18], labels[19], labels[20], labels[21], // tables and their heads
        values[5],  values[6],  values[7],  values[8],  // K, ΔL, L, L + ΔL
    };
    const QStringList regular = {
        labels[3],                        // printed on
        labels[5],  labels[6], labels[7], // names of chosen values
        labels[13],                       // what K is
    };
    for (const QString &text : bold) {
        for (const PdfText &run : runsHolding(text))
            EXPECT_TRUE(isBoldFace(run.face))
                << text.toStdString() << " in " << run.face.toStdString();
    }
    for (const QString &text : regular) {
        for (const PdfText &run : runsHolding(text))
            EXPECT_FALSE(isBoldFace(run.face))
                << text.toStdString() << " in " << run.face.toStdString();
    }
    // "ΔL" and "L + ΔL": the Δ in the same run, so the same face, as the L beside it.
    for (const PdfText &run : runsHolding(QStringLiteral("Δ"))) {
        EXPECT_TRUE(run.text.contains(QStringLiteral("ΔL")))
            << "Δ apart from its L: " << run.text.toStdString() << " in " << run.face.toStdString();
        EXPECT_TRUE(isBoldFace(run.face))
            << run.text.toStdString() << " in " << run.face.toStdString();
    }
}

TEST_P(ResultsBeyondTheWindow, DrawingStandsInItsPlaceAtPrintResolutionOnA4AndLetter)
{
    for (const QPageSize::PageSizeId paper : {QPageSize::A4, QPageSize::Letter}) {
        SCOPED_TRACE(QPageSize::name(paper).toStdString());
        const QString pdf = printToPdf(paper);

        // The drawing is embedded at its full resolution, well above 300 dpi at its size.
        const QString images =
            QString::fromUtf8(runTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}));
        const QStringList rows = images.split(u'\n', Qt::SkipEmptyParts);
        ASSERT_GE(rows.size(), 3) << images.toStdString();
        const QStringList fields = rows[2].split(u' ', Qt::SkipEmptyParts);
        ASSERT_GE(fields.size(), 14) << rows[2].toStdString();
        EXPECT_EQ(rows.size(), 3) << "one picture on the sheet: " << images.toStdString();
        EXPECT_GE(fields[3].toInt(), 1200) << "drawing width in pixels";
        EXPECT_GE(fields[12].toInt(), 300) << "drawing resolution (ppi) across";

        const double dpi = 100.0;
        const QString base = output.filePath(QStringLiteral("page"));
        runTool(QStringLiteral("pdftoppm"),
                {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
                 QStringLiteral("-singlefile"), pdf, base});
        const QImage page =
            QImage(base + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(page.isNull());
        const double px = dpi / 25.4;
        EXPECT_NEAR(page.width(), QPageSize(paper).size(QPageSize::Millimeter).width() * px, 2);

        // The page's content in the drawing's place matches the drawing, scaled to its size.
        const QRect place(qRound(drawingLeftMm * px), qRound(drawingTopMm * px),
                          qRound(drawingWidthMm * px), qRound(drawingHeightMm * px));
        const QImage expected =
            QImage(QStringLiteral(":/sheet/assembly_print.png"))
                .convertToFormat(QImage::Format_RGB32)
                .scaled(place.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        ASSERT_FALSE(expected.isNull());
        double difference = 0;
        for (int y = 0; y < place.height(); ++y) {
            for (int x = 0; x < place.width(); ++x) {
                const QRgb a = page.pixel(place.x() + x, place.y() + y);
                const QRgb b = expected.pixel(x, y);
                difference += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                              std::abs(qBlue(a) - qBlue(b));
            }
        }
        difference /= 3.0 * place.width() * place.height();
        EXPECT_LT(difference, 12.0) << "mean difference per channel in the drawing's place";

        // Nothing of the sheet comes within 20 mm of the paper's edges (less a pixel of
        // rounding), and the drawing is not painted beyond its place to the right or below.
        const int margin = int(marginMm * px) - 1;
        int outside = 0;
        for (int y = 0; y < page.height(); ++y) {
            for (int x = 0; x < page.width(); ++x) {
                const bool inMargin = x < margin || y < margin || x >= page.width() - margin ||
                                      y >= page.height() - margin;
                const bool besideDrawing =
                    (x >= place.right() + 3 && y >= place.top() && y <= place.bottom()) ||
                    (y >= place.bottom() + 3 && y < place.bottom() + 6 && x >= place.left() &&
                     x <= place.right());
                if ((inMargin || besideDrawing) && !isWhite(page.pixel(x, y)))
                    ++outside;
            }
        }
        EXPECT_EQ(outside, 0) << "pixels painted in the margins or beside the drawing";
    }
}
#endif

#if defined(Q_OS_WIN)
// The sheet through the same writer as on Linux: one page of the paper's size (in points)
// holding the drawing at its full resolution, read from the PDF's own objects.
TEST_P(ResultsBeyondTheWindow, SheetIsOnePageOfThePaperWithTheDrawingAtFullResolution)
{
    for (const QPageSize::PageSizeId paper : {QPageSize::A4, QPageSize::Letter}) {
        SCOPED_TRACE(QPageSize::name(paper).toStdString());
        const QString pdf = QString::fromLatin1(readAll(printToPdf(paper)));
        ASSERT_TRUE(pdf.startsWith(QStringLiteral("%PDF-"))) << pdf.left(16).toStdString();
        EXPECT_EQ(pdf.count(QStringLiteral("/Type /Page\n")), 1) << "one page";
        const QRegularExpressionMatch box =
            QRegularExpression(QStringLiteral("/MediaBox \\[0 0 (\\S+) (\\S+)\\]")).match(pdf);
        ASSERT_TRUE(box.hasMatch()) << "no page size";
        const QSizeF points = QPageSize(paper).size(QPageSize::Point);
        EXPECT_NEAR(box.captured(1).toDouble(), points.width(), 1);
        EXPECT_NEAR(box.captured(2).toDouble(), points.height(), 1);
        const QRegularExpressionMatch image =
            QRegularExpression(QStringLiteral("/Subtype /Image\\s*/Width (\\d+)")).match(pdf);
        ASSERT_TRUE(image.hasMatch()) << "no picture on the sheet";
        EXPECT_GE(image.captured(1).toInt(), 1200) << "drawing width in pixels";
    }
}
#endif

TEST_P(ResultsBeyondTheWindow, CtrlCCopiesTheShownValuesAsTabSeparatedLines)
{
    const QStringList names = GetParam().copiedNames.split(u'|');
    const QStringList values = shownValues();
    // The window shows the lists' texts as the tables write them; the copy writes every number
    // with the regional (German) decimal comma, so the gate diameter 0.8 is copied as 0,8.
    const QStringList listed = {"50", "55", "0.8", "46", "100"};
    ASSERT_EQ(values.mid(0, 5), listed);
    const QStringList copied = QStringList{"50", "55", "0,8", "46", "100"} + values.mid(5);
    const QStringList units = {"mm", "°", "mm", "mm", "°C", "mm", "mm", "mm", "mm"};
    QString expected;
    for (int i = 0; i < 9; ++i)
        expected += names[i] + u'\t' + copied[i] + u'\t' + units[i] + u'\n';

    // From wherever the focus stands in the window; the focus stays there.
    for (const char *focused : {"cmbDL", "cmbTD"}) {
        SCOPED_TRACE(focused);
        QApplication::clipboard()->setText(QStringLiteral("before"));
        auto *list = component<TFlatComboBox>(&program->main(), QString::fromLatin1(focused));
        list->setFocus();
        QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QApplication::clipboard()->text().toStdString(), expected.toStdString());
        EXPECT_EQ(QApplication::focusWidget(), list);
    }
}

TEST_P(ResultsBeyondTheWindow, FileMenuOffersPrintAndCopyAboveExitWithTheirKeys)
{
    auto *file = component<TMenuItem>(&program->main(), QStringLiteral("Datei1"));
    ASSERT_NE(file, nullptr);
    const QList<TMenuItem *> items = file->items();
    ASSERT_EQ(items.size(), 4);
    const bool german = GetParam().lcid == 1031;
    EXPECT_EQ(items[0]->Caption(),
              german ? QStringLiteral("&Drucken…") : QStringLiteral("&Print…"));
    EXPECT_EQ(items[1]->Caption(),
              german ? QStringLiteral("Ergebnisse &kopieren") : QStringLiteral("&Copy results"));
    EXPECT_TRUE(items[2]->qAction()->isSeparator());
    EXPECT_EQ(items[3]->Caption(), german ? QStringLiteral("&Beenden") : QStringLiteral("E&xit"));
    EXPECT_EQ(items[0]->qAction()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    EXPECT_EQ(items[1]->qAction()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
    EXPECT_TRUE(items[3]->qAction()->shortcut().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Languages, ResultsBeyondTheWindow, testing::Values(german(), english()),
                         CaseName());

class ResultSheetPrinting : public testing::Test
{
protected:
    void SetUp() override
    {
        ActiveResourceModule::set(nullptr);
        folder.copyTables();
        copyModule(folder, QStringLiteral("DEU"));
    }
    ProgramFolder folder;
};

#if !defined(Q_OS_WIN)
TEST_F(ResultSheetPrinting, CtrlPOpensThePrintDialogAndCancelWritesNothing)
{
    StartedProgram program(folder);
    ASSERT_TRUE(program.showMain());
    const QStringList filesBefore = QDir(QFileInfo(folder.applicationFilePath()).path())
                                        .entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    QString modalClass;
    QTimer poll;
    int tries = 0;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            modalClass = QString::fromLatin1(modal->metaObject()->className());
            if (auto *dialog = qobject_cast<QDialog *>(modal))
                dialog->reject();
            poll.stop();
        } else if (++tries > 200) {
            poll.stop();
        }
    });
    poll.start(20);
    QTest::keyClick(component<TFlatComboBox>(&program.main(), QStringLiteral("cmbDL")), Qt::Key_P,
                    Qt::ControlModifier);
    EXPECT_FALSE(poll.isActive());
    EXPECT_TRUE(modalClass.contains(QStringLiteral("PrintDialog"))) << modalClass.toStdString();
    EXPECT_EQ(program.takeErrors(), QStringList());
    EXPECT_EQ(QDir(QFileInfo(folder.applicationFilePath()).path())
                  .entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              filesBefore);
}
#endif

#if !defined(Q_OS_WIN)
TEST_F(ResultSheetPrinting, AResultTheTablesDoNotGivePrintsAsTheMarkWithItsSentenceNoNumber)
{
    // The nozzle-length table cut in the row of L 63 and ØD 2.0, before the cell of 300 °C.
    folder.writeFile(QStringLiteral("DeltaL.tab"),
                     sampleData(QStringLiteral("DeltaL.tab")).first(1000));
    StartedProgram program(folder);
    program.takeErrors(); // the box of the cut file
    ASSERT_TRUE(program.showMain());
    chooseEntry(program.main(), "cmbDL", "63");
    chooseEntry(program.main(), "cmbAP", "2.0");
    chooseEntry(program.main(), "cmbTD", "300");

    QTemporaryDir output;
    const QString pdf = output.filePath(QStringLiteral("sheet.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    program.main().printResultSheetTo(printer);
    ASSERT_EQ(program.takeErrors(), QStringList());
    const QStringList lines =
        QString::fromUtf8(runTool(QStringLiteral("pdftotext"),
                                  {QStringLiteral("-layout"), QStringLiteral("-enc"),
                                   QStringLiteral("UTF-8"), pdf, QStringLiteral("-")}))
            .split(u'\n');
    const auto line = [&lines](const QString &start) {
        for (const QString &l : lines) {
            if (l.simplified().startsWith(start))
                return l.simplified();
        }
        return QStringLiteral("<no line starting with %1>").arg(start);
    };
    // The result lines: K and L as the tables give them, ΔL and L + ΔL marked.
    EXPECT_EQ(line(QStringLiteral("K ")), QStringLiteral("K 0,069 mm"));
    EXPECT_EQ(line(QStringLiteral("ΔL ")), QStringLiteral("ΔL – – – mm"));
    EXPECT_EQ(line(QStringLiteral("L 63")), QStringLiteral("L 63,000 mm"));
    EXPECT_EQ(line(QStringLiteral("L + ΔL ")), QStringLiteral("L + ΔL – – – mm"));
    // The sentence, and no invented number: 63,000 is L alone, never L + ΔL.
    const QString text = lines.join(u'\n');
    EXPECT_TRUE(text.contains(QStringLiteral("DeltaL.tab: kein Wert für L 63, ØD 2.0, T 300 °C")))
        << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("63,000")), 1) << text.toStdString();
    EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("(^|[^0-9])0,000"))))
        << text.toStdString();
}
#endif

TEST_F(ResultSheetPrinting, FileMenuOpenedByKeyboardStillMarksExitSoEnterCloses)
{
    StartedProgram program(folder);
    ASSERT_TRUE(program.showMain());
    auto *file = component<TMenuItem>(&program.main(), QStringLiteral("Datei1"));
    auto *exit = component<TMenuItem>(&program.main(), QStringLiteral("Beenden1"));
    ASSERT_TRUE(file && exit && file->submenu());
    QMenu *menu = file->submenu();

    // Opened with the mouse, nothing is marked.
    menu->popup(program.main().mapToGlobal(QPoint(0, 0)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    EXPECT_EQ(menu->activeAction(), nullptr);
    menu->hide();
    QTest::qWait(20);

    QTest::keyClick(&program.main(), Qt::Key_D, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu)) << "Alt+D opens the File menu";
    // Stop here otherwise: Enter on another item would open its dialog.
    ASSERT_EQ(menu->activeAction(), exit->qAction());
    // Enter runs the marked item: the window closes.
    QTest::keyClick(menu, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !program.main().isVisible(); }));
}

TEST_F(ResultSheetPrinting, ADeviceThatCannotBeOpenedIsReported)
{
    StartedProgram program(folder);
    QTemporaryDir output;
    QPdfWriter writer(output.filePath(QStringLiteral("missing-folder/sheet.pdf")));
    program.main().printResultSheetTo(writer);
    EXPECT_EQ(program.takeErrors(),
              QStringList{QStringLiteral("Das Ergebnisblatt konnte nicht gedruckt werden.")});
}

} // namespace
