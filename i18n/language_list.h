#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One language of the language list file: a menu item's caption, its locale identifier, and
// whether a module for it is installed (the item is enabled exactly then).
struct LanguageListItem
{
    QString caption;
    qint32 localeIdentifier = 0;
    bool moduleInstalled = false;

    friend bool operator==(const LanguageListItem &, const LanguageListItem &) = default;
};

// The languages of "Language.ini" in file order, and the keys that are no integers; those
// entries are skipped and the caller reports each once
// (the main window words it with notAnIntegerText()).
struct LanguageList
{
    QList<LanguageListItem> items;
    QStringList invalidKeys;
};

// The name of the language list file beside the executable.
QString languageListFileName();

// Reads section "SPRACHEN" of `exeDir` + "Language.ini" (`exeDir` ends in a delimiter) and
// checks for each language whether the loader would find its module beside the executable.
// A missing file or section gives an empty list.
LanguageList readLanguageList(const QString &exeDir, const QString &applicationFilePath);
