#pragma once

// A temporary folder standing for the folder of the executable: the executable's path inside
// it, files beside the executable (the sample tables among them) and the settings that hold
// the remembered language.

#include "ui/forms/Main_frm.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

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

    // Copies the sample tables, every file of kMainTableFiles, beside the executable.
    void copyTables() const;
    // The executable's name with `extension` in place of its own ("Thermexa.ENU").
    QString moduleName(const QString &extension) const;

    // The remembered language, in a settings file of this folder, never the user's.
    TfrmMain::RememberedLanguageOpener rememberedLanguageOpener() const;
    QString settingsPath() const;
    // The language the settings file remembers (0 for nothing), and a text stored there as
    // the value "Language", as another program might have written it.
    qint32 rememberedLanguage() const;
    void remember(const QByteArray &valueText) const;

private:
    QTemporaryDir m_dir;
    QString m_executableName;
};

// The content of a file; a file that cannot be read is a test failure (and yields nothing).
QByteArray readAll(const QString &path);

// The content of a file of the sample data staged beside the program (data/: the tables,
// "Language.ini").
QByteArray sampleData(const QString &name);
