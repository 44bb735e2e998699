#pragma once

// What the language tests build on: a program folder of its own for each test, recorders
// for error boxes and opened documents, and the program started from that folder as the
// program starts itself (main window, then the information window).

#include "i18n/recommendation_document.h"
#include "ui/forms/Info_frm.h"
#include "ui/forms/Main_frm.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

#include <memory>
#include <ostream>

inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

// A temporary folder standing for the folder of the executable, with the executable's path
// inside it and the settings that hold the remembered language.
class ProgramFolder
{
public:
    // `executableName` is the executable's file name ("Thermexa", "Thermexa.exe"); it may
    // start with sub-folders ("my.tools/Thermexa"), which are created.
    explicit ProgramFolder(const QString &executableName = QStringLiteral("Thermexa"));

    QString applicationFilePath() const;
    // A file beside the executable.
    QString filePath(const QString &name) const;
    void writeFile(const QString &name, const QByteArray &content) const;
    void removeFile(const QString &name) const;

    // The three table files of the program.
    void copyTables() const;
    // The module built for `abbreviation` ("ENU"), beside the executable under `asName`
    // (by default the executable's name with the abbreviation as extension).
    void copyModule(const QString &abbreviation, const QString &asName = QString()) const;
    // The executable's name with `extension` in place of its own ("Thermexa.ENU").
    QString moduleName(const QString &extension) const;

    TfrmMain::SettingsOpener settingsOpener() const;
    // The stored value "Language" (invalid when nothing is stored), and storing one.
    QVariant rememberedValue() const;
    void remember(const QVariant &value) const;

private:
    QTemporaryDir FDir;
    QString FExecutableName;
};

// The content of the module file built for `abbreviation`.
QByteArray builtModule(const QString &abbreviation);
// A source file of a language's module ("ENU", "TfrmMain.form").
QString moduleSource(const QString &abbreviation, const QString &file);
// A module file put together from a string table and descriptions of (class, text).
QByteArray moduleFile(const QString &strings,
                      const QList<std::pair<QString, QString>> &descriptions);

class RecordingOpener final : public DocumentOpener
{
public:
    struct Request
    {
        QString path;
        QString workingFolder;
    };
    void openDocument(const QString &path, const QString &workingFolder) override
    {
        requests.append({path, workingFolder});
    }
    QList<Request> requests;
};

// The program started from a folder: the main window (whose creation step runs the start-up
// language switch) and then the information window. Error boxes are recorded, not shown.
class StartedProgram
{
public:
    explicit StartedProgram(const ProgramFolder &folder);
    ~StartedProgram();
    StartedProgram(const StartedProgram &) = delete;
    StartedProgram &operator=(const StartedProgram &) = delete;

    TfrmMain &main() { return *FMain; }
    TfrmInfo &info() { return *FInfo; }

    // Every error box shown so far, in order; takeErrors() also forgets them.
    const QStringList &errors() const { return FErrors; }
    QStringList takeErrors();
    RecordingOpener &opener() { return *FOpener; }

    // The language items of the submenu, in order.
    QList<class TMenuItem *> languageItems();
    // Chooses a language as the user does: opens the submenu, clicks the item of `lcid`.
    void choose(qint32 lcid);
    // Opens the language submenu (its check marks are set then).
    void openLanguageMenu();

private:
    QStringList FErrors;
    std::shared_ptr<RecordingOpener> FOpener = std::make_shared<RecordingOpener>();
    std::unique_ptr<TfrmMain> FMain;
    std::unique_ptr<TfrmInfo> FInfo;
};

// A component of a window by name; null when there is none.
QObject *componentOf(QObject *window, const QString &name);
// The setting `property` of the component `name` ("" for the window itself) as text.
QString settingOf(QObject *window, const QString &name, const char *property);

// Every test starts and ends with the built-in texts active and no window open.
class LanguageTest : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;
};
