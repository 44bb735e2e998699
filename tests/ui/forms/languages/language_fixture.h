#pragma once

// What the language tests add to the shared program folder and started program: the built
// language modules and their sources, module files put together in a test, and a test base
// that leaves the built-in texts active.

#include "support/program_folder.h"
#include "support/qt_printers.h"
#include "support/started_program.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QList>
#include <QString>

#include <utility>

// The content of the module file built for `abbreviation`.
QByteArray builtModule(const QString &abbreviation);
// The module built for `abbreviation` ("ENU"), beside the executable under `asName` (by
// default the executable's name with the abbreviation as extension).
void copyModule(const ProgramFolder &folder, const QString &abbreviation,
                const QString &asName = QString());
// A source file of a language's module ("ENU", "strings.strings").
QString moduleSource(const QString &abbreviation, const QString &file);
// The description of `windowClass` ("TfrmMain") in the module built for `abbreviation`, as
// the module builder generated it from the language's texts.
QString builtDescription(const QString &abbreviation, const QString &windowClass);
// A whole module file put together from a string table and descriptions of (class, text);
// the built-in texts whose ids `strings` does not set are added, so that the module is
// complete.
QByteArray moduleFile(const QString &strings,
                      const QList<std::pair<QString, QString>> &descriptions);

// A component of a window by name; null when there is none.
QObject *componentOf(QObject *window, const QString &name);
// The setting `property` of the component `name` ("" for the window itself) as text.
QString settingOf(QObject *window, const QString &name, const char *property);

// Every test starts and ends with the built-in texts active, the toolkit's texts in English and
// no window open.
class LanguageTest : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;
};
