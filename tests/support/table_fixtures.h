#pragma once

#include "core/table.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// A Table named `name` filled from `lines` the way the loader fills it from a file's lines:
// the header's field count gives the columns, each line its row, ";" separates fields.
Table tableFromLines(const QString &name, const QStringList &lines);

// Writes `bytes` to `path` (replacing it); false when the file cannot be written.
bool writeFileBytes(const QString &path, const QByteArray &bytes);

// Windows-1252 bytes of a text written with Latin-1 characters (ØD, 100°C), for table
// files in tests.
QByteArray tableBytes(const QString &text);
