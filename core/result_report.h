#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

struct ExpansionResults;
struct ExpansionSelections;
struct MissingValue;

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
    // One sentence for each value the tables do not give (see missingValueTexts); empty when
    // they give every result.
    QStringList missing;
};

// Looks up a text by its id (LoadText in the program).
using TextLookup = std::function<QString(int id)>;

// What the status bar, the copied lines and the result sheet say of the values the tables do
// not give, one sentence each, in their order, worded by `text` with the table file's name:
// "DeltaL.tab: kein Wert für L 63, ØD 2.0, T 300 °C" in the built-in language. A cell's text
// that is not a number is quoted up to its 40th character.
QStringList missingValueTexts(const QList<MissingValue> &missing, const TextLookup &text);

// Names and units from `text`; a chosen value is the list's text as it is, a result the
// number of formatMillimetres with `decimalSeparator`, or noValueMark() where the tables do
// not give it (the unit stands in its own column); `missing` from missingValueTexts.
ResultReport buildResultReport(const ExpansionSelections &selections,
                               const ExpansionResults &results, const QString &decimalSeparator,
                               const TextLookup &text);

// The report as plain text for the clipboard: the chosen values, then the results, one line
// each, "name<TAB>value<TAB>unit", then each sentence of `missing` on a line of its own, every
// line ended by a line feed. Every number is written in
// the regional form, so that a spreadsheet of the region reads them all as numbers: a value
// in the tables' form (a number TextToFloat reads, "1.2") takes `decimalSeparator` for its
// point ("1,2"); whole numbers, results formatted with the same separator and texts that are
// not numbers are copied as they are.
QString resultReportText(const ResultReport &report, const QString &decimalSeparator);
