#pragma once

#include "core/table_load_reporter.h"

#include <QList>
#include <QString>

#include <ostream>

// One failure LoadTable reported: what went wrong with which file.
struct TableLoadReport
{
    TableLoadFault fault;
    QString fileName;

    bool operator==(const TableLoadReport &) const = default;
};

inline void PrintTo(const TableLoadReport &report, std::ostream *out)
{
    *out << (report.fault == TableLoadFault::FileMissing ? "missing " : "unreadable ")
         << report.fileName.toStdString();
}

// Collects the failures LoadTable reports, in order, instead of showing them.
class RecordingReporter : public TableLoadReporter
{
public:
    void reportError(TableLoadFault fault, const QString &fileName) override
    {
        reports.append({fault, fileName});
    }

    QList<TableLoadReport> reports;
};
