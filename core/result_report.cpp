#include "core/result_report.h"

#include "core/expansion_calculation.h"
#include "core/functions_unt.h"
#include "core/millimetre_format.h"
#include "core/text_format.h"
#include "core/text_ids.h"

namespace {

// A cell's text as a sentence quotes it: a cell can hold a whole line of a damaged file.
QString quotedCell(const QString &cell)
{
    constexpr qsizetype kLongestQuote = 40;
    return cell.size() <= kLongestQuote ? cell : cell.first(kLongestQuote) + u'\u2026';
}

QString missingValueText(const MissingValue &missing, const TextLookup &text)
{
    switch (missing.reason) {
    case MissingReason::NoChoice:
        return text(TextId::NoNozzleLengthChosen);
    case MissingReason::RowNotFound:
        return formatMessage(text(TextId::NoRowFor), {missing.fileName, missing.rowEntry});
    case MissingReason::ColumnNotFound:
        return formatMessage(text(TextId::NoColumn), {missing.fileName, missing.columnHeader});
    case MissingReason::CellEmpty:
        return formatMessage(text(TextId::NoValueFor), {missing.fileName, missing.entry()});
    case MissingReason::CellCut:
        return formatMessage(text(TextId::CutValueFor),
                             {missing.fileName, missing.entry(), quotedCell(missing.text)});
    case MissingReason::NotANumber:
        return formatMessage(text(TextId::NoNumberFor),
                             {missing.fileName, missing.entry(), quotedCell(missing.text)});
    }
    return QString();
}

} // namespace

QStringList missingValueTexts(const QList<MissingValue> &missing, const TextLookup &text)
{
    QStringList sentences;
    for (const MissingValue &value : missing)
        sentences.append(missingValueText(value, text));
    return sentences;
}

ResultReport buildResultReport(const ExpansionSelections &selections,
                               const ExpansionResults &results, const QString &decimalSeparator,
                               const TextLookup &text)
{
    const QString millimetre = text(TextId::UnitMillimetre);
    const auto length = [&](bool given, double value) {
        return given ? formatMillimetreValue(value, decimalSeparator) : noValueMark();
    };
    ResultReport report;
    report.selections = {
        {text(TextId::NameNozzleLength), selections.nozzleLength, millimetre},
        {text(TextId::NameTipAngle), selections.tipAngle, text(TextId::UnitDegree)},
        {text(TextId::NameGateDiameter), selections.gateDiameter, millimetre},
        {text(TextId::NameManifoldHeight), selections.manifoldHeight, millimetre},
        {text(TextId::NameTemperature), selections.temperature, text(TextId::UnitDegreeCelsius)},
    };
    report.results = {
        {text(TextId::ResultAirGap), length(results.airGapGiven(), results.airGap), millimetre},
        {text(TextId::ResultExpansion), length(results.expansionGiven(), results.expansion),
         millimetre},
        {text(TextId::ResultNozzleLength),
         length(results.nozzleLengthGiven(), results.nozzleLength), millimetre},
        {text(TextId::ResultColdLength),
         length(results.coldNozzleLengthGiven(), results.coldNozzleLength), millimetre},
    };
    report.missing = missingValueTexts(results.missing, text);
    return report;
}

namespace {

// A number in the tables' form with `decimalSeparator` for its point; any other text as it is.
QString regionalValue(const QString &value, const QString &decimalSeparator)
{
    if (!isNumberText(value))
        return value;
    QString regional = value;
    // A number has at most one point.
    return regional.replace(u'.', decimalSeparator);
}

} // namespace

QString resultReportText(const ResultReport &report, const QString &decimalSeparator)
{
    QString text;
    for (const QList<ResultLine> *lines : {&report.selections, &report.results}) {
        for (const ResultLine &line : *lines)
            text += line.name + u'\t' + regionalValue(line.value, decimalSeparator) + u'\t' +
                    line.unit + u'\n';
    }
    for (const QString &sentence : report.missing)
        text += sentence + u'\n';
    return text;
}
