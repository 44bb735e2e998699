#include "core/result_report.h"

#include "core/expansion_calculation.h"
#include "core/functions_unt.h"
#include "core/millimetre_format.h"
#include "core/text_ids.h"

ResultReport buildResultReport(const ExpansionSelections &selections,
                               const ExpansionResults &results, const QString &decimalSeparator,
                               const TextLookup &text)
{
    const QString millimetre = text(TextId::UnitMillimetre);
    const auto length = [&](double value) {
        return formatMillimetreValue(value, decimalSeparator);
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
        {text(TextId::ResultAirGap), length(results.airGap), millimetre},
        {text(TextId::ResultExpansion), length(results.expansion), millimetre},
        {text(TextId::ResultNozzleLength), length(results.nozzleLength), millimetre},
        {text(TextId::ResultColdLength), length(results.coldNozzleLength), millimetre},
    };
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
    return text;
}
