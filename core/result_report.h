#pragma once

#include <QList>
#include <QString>

#include <functional>

struct ExpansionResults;
struct ExpansionSelections;

// One line of what the main window shows: a name, the value as text, and its unit.
struct ResultLine
{
    QString name;
    QString value;
    QString unit;

    friend bool operator==(const ResultLine &, const ResultLine &) = default;
};

// The five chosen values and the four results, named in the active language.
struct ResultReport
{
    // L, PA, ØD, H and T, top to bottom as the selection column shows them.
    QList<ResultLine> selections;
    // K, ΔL, L and L + ΔL, in the order of the result blocks.
    QList<ResultLine> results;
};

// Looks up a text by its id (LoadText in the program).
using TextLookup = std::function<QString(int id)>;

// Names and units from `text`; a chosen value is the list's text as it is, a result the
// number of formatMillimetres with `decimalSeparator` (the unit stands in its own column).
ResultReport buildResultReport(const ExpansionSelections &selections,
                               const ExpansionResults &results, const QString &decimalSeparator,
                               const TextLookup &text);

// The report as plain text for the clipboard: the chosen values, then the results, one line
// each, "name<TAB>value<TAB>unit", every line ended by a line feed. Every number is written in
// the regional form, so that a spreadsheet of the region reads them all as numbers: a value
// in the tables' form (a number TextToFloat reads, "1.2") takes `decimalSeparator` for its
// point ("1,2"); whole numbers, results formatted with the same separator and texts that are
// not numbers are copied as they are.
QString resultReportText(const ResultReport &report, const QString &decimalSeparator);
