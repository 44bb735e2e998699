#pragma once

#include "core/table_load_reporter.h"

#include <QString>
#include <QStringList>

// Collects the messages LoadTable reports, in order, instead of showing them.
class RecordingReporter : public TableLoadReporter
{
public:
    void reportError(const QString &message) override { messages.append(message); }

    QStringList messages;
};
