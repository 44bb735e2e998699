// The wording of the main window's error boxes: each text comes from the active module's
// string table at the moment it is asked for, with the reported name inserted as it is.
#include "ui/forms/error_texts.h"

#include "core/text_ids.h"
#include "core/text_resources.h"
#include "ui/description/description_reader.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

class ErrorTextsTest : public testing::Test
{
protected:
    void TearDown() override { ActiveResourceModule::set(nullptr); }
};

struct ErrorTextCase
{
    const char *name;
    std::function<QString()> text;
    const char *german;
    int textId;
    const char *englishEntry;
    const char *english;
};

TEST_F(ErrorTextsTest, WordedInTheActiveLanguageWithTheNameInsertedAsItIs)
{
    const ErrorTextCase cases[] = {
        {"missing table",
         [] { return tableLoadErrorText(TableLoadFault::FileMissing, "DeltaL.tab"); },
         "Benötigte Datei 'DeltaL.tab' wurde nicht gefunden!", TextId::TableFileMissing,
         "Required file '%s' was not found!", "Required file 'DeltaL.tab' was not found!"},
        {"unreadable table",
         [] { return tableLoadErrorText(TableLoadFault::FileUnreadable, "DeltaK.tab"); },
         "Benötigte Datei 'DeltaK.tab' konnte nicht gelesen werden!", TextId::TableFileUnreadable,
         "File '%s' cannot be read!", "File 'DeltaK.tab' cannot be read!"},
        {"empty table", [] { return tableLoadErrorText(TableLoadFault::FileEmpty, "DeltaPA.tab"); },
         "Benötigte Datei 'DeltaPA.tab' ist leer!", TextId::TableFileEmpty, "File '%s' is empty!",
         "File 'DeltaPA.tab' is empty!"},
        {"table of its header alone",
         [] { return tableLoadErrorText(TableLoadFault::HeaderOnly, "DeltaK.tab"); },
         "Benötigte Datei 'DeltaK.tab' enthält nur die Kopfzeile und keine Werte!",
         TextId::TableFileHeaderOnly, "Only a header in '%s'", "Only a header in 'DeltaK.tab'"},
        {"table cut short, with the line",
         [] { return tableLoadErrorText(TableLoadFault::LastLineCut, "Delta%s.tab", 16); },
         "Benötigte Datei 'Delta%s.tab' ist unvollständig: Zeile 16 bricht ab!",
         TextId::TableFileCutShort, "'%s' ends in line %s", "'Delta%s.tab' ends in line 16"},
        {"key with placeholders", [] { return notAnIntegerText("%s %1 %%"); },
         "'%s %1 %%' ist kein gültiger Integerwert", TextId::NotAnInteger,
         "'%s' is not a valid integer value", "'%s %1 %%' is not a valid integer value"},
        {"language not stored", [] { return languageStoreFailedText(); },
         "Fehler beim Setzen der Daten für 'Language'", TextId::SettingWriteFailed,
         "Error setting data for '%s'", "Error setting data for 'Language'"},
        {"sheet not printed", [] { return sheetNotPrintedText(); },
         "Das Ergebnisblatt konnte nicht gedruckt werden.", TextId::SheetNotPrinted,
         "The result sheet could not be printed.", "The result sheet could not be printed."},
    };
    for (const ErrorTextCase &c : cases) {
        ActiveResourceModule::set(nullptr);
        EXPECT_EQ(c.text(), QString::fromUtf8(c.german)) << c.name;
        ActiveResourceModule::set(std::make_shared<ResourceModule>(
            1033, StringTable{{c.textId, QString::fromUtf8(c.englishEntry)}}));
        EXPECT_EQ(c.text(), QString::fromUtf8(c.english)) << c.name;
    }
}

// The one fixed text: the same English words whatever module is active, even one that has an
// entry for every id.
TEST_F(ErrorTextsTest, LanguageFileNotFoundIsFixedInEveryLanguage)
{
    EXPECT_EQ(languageFileNotFoundText(), "Language file not found!");
    StringTable everyId = builtInResourceModule()->strings();
    for (auto it = everyId.begin(); it != everyId.end(); ++it)
        it.value() = QStringLiteral("übersetzt");
    ActiveResourceModule::set(std::make_shared<ResourceModule>(1036, everyId));
    EXPECT_EQ(languageFileNotFoundText(), "Language file not found!");
}

// The report for developers and logs: the worded error, then the detail in brackets when there
// is one; nothing for a read that did not fail.
TEST_F(ErrorTextsTest, DescriptionReportAddsTheDetailToTheWordedError)
{
    DescriptionReadResult missing;
    missing.ok = false;
    missing.fault.kind = DescriptionFault::Kind::AncestorNotFound;
    missing.fault.name = QStringLiteral("lblNeu");
    missing.line = 3;
    EXPECT_EQ(descriptionReadReport(missing), "Vorfahr für 'lblNeu' nicht gefunden");

    missing.detail = QStringLiteral("no component lblNeu in TfrmMain");
    EXPECT_EQ(descriptionReadReport(missing),
              "Vorfahr für 'lblNeu' nicht gefunden (no component lblNeu in TfrmMain)");

    EXPECT_EQ(descriptionReadReport(DescriptionReadResult()), QString());
}

} // namespace
