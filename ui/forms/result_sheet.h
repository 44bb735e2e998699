#pragma once

// The result sheet: what a designer prints (or saves as PDF) for the mould's documentation.
// The sheet's texts are collected in the active language first; painting then needs nothing
// but a painter, so the same code serves the printer, a PDF writer and an image.

#include "core/result_report.h"

#include <QImage>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

class QDateTime;
class QLocale;
class QPagedPaintDevice;
class QPainter;
struct MainTables;

// One table's line as the information window shows it.
struct TableVersionLine
{
    QString file;
    QString version;
    QString date;
};

// Everything one sheet shows, its texts already in the active language.
struct ResultSheet
{
    QString productName;
    QString productVersion;
    QString title;
    QString printedAt;
    QString selectionsHeading;
    QString resultsHeading;
    QString tablesHeading;
    ResultReport report;
    // What each of the four results is, in the order of report.results.
    QStringList resultDescriptions;
    QString gateDiameterNote;
    QString fileHead;
    QString versionHead;
    QString dateHead;
    // One for each table file, in the order of kMainTableFiles (core/main_tables.h).
    QList<TableVersionLine> tables;
    // The assembly drawing at print resolution.
    QImage drawing;
};

// The sheet of `report` in the active language: texts from the active string table, the
// tables' versions and dates (empty without tables), `printedAt` in the short date and time
// format of `regional`, and the assembly drawing.
ResultSheet collectResultSheet(const ResultReport &report, const MainTables *tables,
                               const QDateTime &printedAt, const QLocale &regional);

// Where the drawing stands, in millimetres from the paper's top-left corner: right of the
// value columns, 88 mm wide and as high as its aspect ratio makes it, its left edge 102 mm
// and its top 52 mm from the paper's edges. The whole sheet stays within 20 mm of the edges
// of A4 and of US Letter paper.
QRectF resultSheetDrawingRect(const QSizeF &drawingSize);

// Paints the sheet with `painter`, whose coordinates are device pixels counted from the
// paper's top-left corner, `dotsPerMillimetre` of them to the millimetre. A result the tables
// do not give shows the report's mark, and the sentences of report.missing stand below the
// tables' versions, one paragraph each.
void paintResultSheet(QPainter &painter, double dotsPerMillimetre, const ResultSheet &sheet);

// Prints the sheet as one page on a printer or PDF writer, whatever margins it is set to;
// false when the device cannot be painted on.
bool printResultSheet(QPagedPaintDevice &device, const ResultSheet &sheet);
