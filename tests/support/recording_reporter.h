#pragma once

#include "core/table_load_reporter.h"

#include <QList>
#include <QString>

#include <ostream>

// One failure LoadTable reported: what went wrong with which file, and on which line.
struct TableLoadReport
{
    TableLoadFault fault;
    QString fileName;
    int line = 0;

    bool operator==(const TableLoadReport &) const = default;
};

inline const char *faultName(TableLoadFault fault)
{
    switch (fault) {
    case TableLoadFault::FileMissing:
        return "missing";
    case TableLoadFault::FileUnreadable:
        return "unreadable";
    case TableLoadFault::FileEmpty:
        return "empty";
    case TableLoadFault::HeaderOnly:
        return "header only";
    case TableLoadFault::LastLineCut:
        return "last line cut";
    }
    return "unknown fault";
}

inline void PrintTo(const TableLoadReport &report, std::ostream *out)
{
    *out << faultName(report.fault) << ' ' << report.fileName.toStdString();
    if (report.line != 0)
        *out << " line " << report.line;
}

// Collects the failures LoadTable reports, in order, instead of showing them.
class RecordingReporter : public TableLoadReporter
{
public:
    void reportError(TableLoadFault fault, const QString &fileName, int line) override
    {
        reports.append({fault, fileName, line});
    }

    QList<TableLoadReport> reports;
};
