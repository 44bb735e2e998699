#include "ui/forms/result_sheet.h"

#include "core/main_tables.h"
#include "core/table_queries.h"
#include "core/text_format.h"
#include "core/text_ids.h"
#include "core/text_resources.h"

#include <thermexa_version.h>

#include <QDateTime>
#include <QFont>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>
#include <QStringList>

namespace {

// The drawing rendered from the same source as the window's, four times its size: about
// 360 dpi at the width it is printed, so every dimension name stays sharp.
const QString printDrawing = QStringLiteral(":/sheet/assembly_print.png");

// The sheet's frame in millimetres: 20 mm from the paper's edges on A4 and Letter alike.
constexpr double sheetLeft = 20.0;
constexpr double sheetRight = 190.0;
// The foot of A4 and Letter alike, 20 mm above the shorter one's edge (279.4 mm).
constexpr double sheetBottom = 259.0;
constexpr double drawingLeft = 102.0;
constexpr double drawingTop = 52.0;
constexpr double drawingWidth = 88.0;

constexpr double millimetresPerPoint = 25.4 / 72.0;

// The sheet's face: one with a real bold and the Greek capitals, so that headings, result
// names and values print in a bold face and "Δ" comes from the same face as the "L" beside
// it. Nimbus Sans comes with Debian's fonts-urw-base35 (packaging/font-packages.txt), Arial
// with Windows. The windows' Tahoma will not do on paper: the Tahoma-metric face registered
// on Linux has no bold of its own (left out on purpose, ui/foundation/application_fonts.cpp)
// and no "Δ", so its bold prints as the regular face drawn twice and "Δ" comes from another
// face.
const QStringList sheetFamilies = {QStringLiteral("Nimbus Sans"), QStringLiteral("Arial")};

TableVersionLine tableLine(const QString &file, const Table *table)
{
    TableVersionLine line{file, {}, {}};
    if (table)
        GetTableInfo(*table, line.date, line.version);
    return line;
}

// Draws texts and lines in millimetres onto a painter counting device pixels.
class SheetPen
{
public:
    SheetPen(QPainter &painter, double dotsPerMillimetre)
        : m_painter(painter), m_scale(dotsPerMillimetre)
    {
    }

    QRectF box(double left, double top, double width, double height) const
    {
        return {left * m_scale, top * m_scale, width * m_scale, height * m_scale};
    }

    // One text in a box; `points` is the type size, `flags` Qt's alignment and wrap flags.
    void text(double left, double top, double width, double height, const QString &text,
              double points, bool bold = false, int flags = Qt::AlignLeft | Qt::AlignVCenter)
    {
        setFont(points, bold);
        m_painter.drawText(box(left, top, width, height), flags, text);
    }

    // A text from `top` down, wrapped at `width`; the height it takes, in millimetres.
    double paragraph(double left, double top, double width, const QString &text, double points)
    {
        setFont(points, false);
        QRectF used;
        m_painter.drawText(box(left, top, width, sheetBottom - top),
                           Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text, &used);
        return used.height() / m_scale;
    }

    void rule(double top)
    {
        m_painter.setPen(QPen(Qt::black, 0.3 * m_scale));
        m_painter.drawLine(QPointF(sheetLeft * m_scale, top * m_scale),
                           QPointF(sheetRight * m_scale, top * m_scale));
    }

private:
    void setFont(double points, bool bold)
    {
        QFont font(sheetFamilies);
        font.setPixelSize(qMax(1, qRound(points * millimetresPerPoint * m_scale)));
        font.setBold(bold);
        // Any letter spacing keeps the shaper from joining letters into ligatures ("fi"),
        // so the texts of a PDF read back and copy letter by letter; 1/64 pixel is the
        // least the font engine keeps.
        font.setLetterSpacing(QFont::AbsoluteSpacing, 1.0 / 64);
        m_painter.setFont(font);
        m_painter.setPen(Qt::black);
    }

    QPainter &m_painter;
    double m_scale;
};

} // namespace

ResultSheet collectResultSheet(const ResultReport &report, const MainTables *tables,
                               const QDateTime &printedAt, const QLocale &regional)
{
    ResultSheet sheet;
    sheet.productName = LoadText(TextId::ProductName);
    sheet.productVersion =
        formatMessage(LoadText(TextId::SheetProductVersion), {QStringLiteral(THERMEXA_VERSION)});
    sheet.title = LoadText(TextId::SheetTitle);
    sheet.printedAt = formatMessage(LoadText(TextId::SheetPrintedAt),
                                    {regional.toString(printedAt, QLocale::ShortFormat)});
    sheet.selectionsHeading = LoadText(TextId::SheetSelections);
    sheet.resultsHeading = LoadText(TextId::SheetResults);
    sheet.tablesHeading = LoadText(TextId::SheetTables);
    sheet.report = report;
    sheet.resultDescriptions = {LoadText(TextId::AboutAirGap), LoadText(TextId::AboutExpansion),
                                LoadText(TextId::AboutNozzleLength),
                                LoadText(TextId::AboutColdLength)};
    sheet.gateDiameterNote = LoadText(TextId::GateDiameterNote);
    sheet.fileHead = LoadText(TextId::TableFileHead);
    sheet.versionHead = LoadText(TextId::TableVersionHead);
    sheet.dateHead = LoadText(TextId::TableDateHead);
    for (const MainTableFile &file : kMainTableFiles)
        sheet.tables.append(tableLine(file.name(), tables ? &(tables->*file.table) : nullptr));
    sheet.drawing = QImage(printDrawing);
    return sheet;
}

QRectF resultSheetDrawingRect(const QSizeF &drawingSize)
{
    const double height =
        drawingSize.isEmpty() ? 0.0 : drawingWidth * drawingSize.height() / drawingSize.width();
    return {drawingLeft, drawingTop, drawingWidth, height};
}

void paintResultSheet(QPainter &painter, double dotsPerMillimetre, const ResultSheet &sheet)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    SheetPen pen(painter, dotsPerMillimetre);
    const double width = sheetRight - sheetLeft;

    // Head: product and version, what the sheet is, when it was printed.
    pen.text(sheetLeft, 20, width, 8, sheet.productName, 16, true);
    pen.text(sheetLeft, 20, width, 8, sheet.productVersion, 10, false,
             Qt::AlignRight | Qt::AlignVCenter);
    pen.text(sheetLeft, 29, width, 6, sheet.title, 13, true);
    pen.text(sheetLeft, 36, width, 5, sheet.printedAt, 9);
    pen.rule(44);

    // The five chosen values: name, value (right-aligned), unit, as the selection column.
    pen.text(sheetLeft, 52, 80, 6, sheet.selectionsHeading, 11, true);
    double top = 60;
    for (const ResultLine &line : sheet.report.selections) {
        pen.text(sheetLeft, top, 52, 6, line.name, 10);
        pen.text(72, top, 16, 6, line.value, 10, false, Qt::AlignRight | Qt::AlignVCenter);
        pen.text(90, top, 10, 6, line.unit, 10);
        top += 6.5;
    }

    // The four results, each with what it is below it.
    pen.text(sheetLeft, 100, 80, 6, sheet.resultsHeading, 11, true);
    top = 108;
    for (qsizetype i = 0; i < sheet.report.results.size(); ++i) {
        const ResultLine &line = sheet.report.results[i];
        pen.text(sheetLeft, top, 24, 6, line.name, 11, true);
        pen.text(44, top, 22, 6, line.value, 11, true, Qt::AlignRight | Qt::AlignVCenter);
        pen.text(68, top, 12, 6, line.unit, 11);
        if (i < sheet.resultDescriptions.size())
            pen.text(sheetLeft, top + 5.2, 80, 4.5, sheet.resultDescriptions[i], 8.5);
        top += 10;
    }

    // The drawing, scaled once into its place; the printer or PDF keeps its resolution.
    if (!sheet.drawing.isNull()) {
        const QRectF place = resultSheetDrawingRect(sheet.drawing.size());
        painter.drawImage(pen.box(place.x(), place.y(), place.width(), place.height()),
                          sheet.drawing);
    }

    // The note of the gate-diameter block, across the page below the drawing.
    pen.text(sheetLeft, 158, width, 20, sheet.gateDiameterNote, 10, false,
             Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);

    // The tables' versions and dates, under the heads of the information window.
    pen.rule(182);
    pen.text(sheetLeft, 186, width, 6, sheet.tablesHeading, 11, true);
    const double columns[] = {sheetLeft, 64, 108};
    pen.text(columns[0], 193, 44, 6, sheet.fileHead, 9, true);
    pen.text(columns[1], 193, 44, 6, sheet.versionHead, 9, true);
    pen.text(columns[2], 193, 44, 6, sheet.dateHead, 9, true);
    top = 199;
    for (const TableVersionLine &line : sheet.tables) {
        pen.text(columns[0], top, 44, 6, line.file, 9);
        pen.text(columns[1], top, 44, 6, line.version, 9);
        pen.text(columns[2], top, 44, 6, line.date, 9);
        top += 6;
    }

    // What the tables do not give, in the free room below, so that everything else keeps its
    // place: the sentences that say why a result shows the mark and no number.
    top += 6;
    for (const QString &sentence : sheet.report.missing)
        top += pen.paragraph(sheetLeft, top, width, sentence, 10) + 1.5;
    painter.restore();
}

bool printResultSheet(QPagedPaintDevice &device, const ResultSheet &sheet)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // The painter starts at the corner of the printable area; the sheet counts from the
    // paper's corner, so the margins the device was given are stepped back over.
    const int resolution = device.logicalDpiX();
    painter.translate(-device.pageLayout().paintRectPixels(resolution).topLeft());
    paintResultSheet(painter, resolution / 25.4, sheet);
    return painter.end();
}
