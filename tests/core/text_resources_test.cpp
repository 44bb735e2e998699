/*
 * Checks the texts and window descriptions that a ResourceModule holds, and the lookup of texts by
 * id through whichever module is active. Tests first make a module active and then call LoadText,
 * which reads that module alone. The active module is state shared by the whole process, so each
 * lookup test sets it before reading. Window descriptions are read from a module directly, without
 * making it active.
 */
#include "core/text_format.h"
#include "core/text_ids.h"
#include "core/text_resources.h"

#include "support/case_name.h"
#include "support/scoped_resource_module.h"

#include <gtest/gtest.h>

namespace {

// Builds a module holding just the given texts, so a test controls exactly which ids exist. The
// shared pointer is to a const module, the form in which modules are made active.
std::shared_ptr<const ResourceModule> moduleWith(int languageId, const StringTable &strings)
{
    return std::make_shared<const ResourceModule>(languageId, strings);
}

struct BuiltInCase
{
    int id;
    QString expected;
};

TEST(BuiltInTexts, HoldTheProgramsGermanTexts)
{
    ScopedActiveResourceModule builtIn(builtInResourceModule());
    // Texts with %s are patterns for formatMessage. The number and order of their places belong to
    // the expected value, since arguments are filled in by position.
    const BuiltInCase cases[] = {
        {1000, QStringLiteral("Bitte wählen Sie die Düsenlänge aus ...")},
        {1001, QStringLiteral("Bitte wählen Sie den Angusspunktdurchmesser aus ...")},
        {1002, QStringLiteral("Bitte wählen Sie die Temperaturänderung aus ...")},
        {1003, QStringLiteral("Bitte wählen Sie die Verteilerhöhe aus ...")},
        {1004, QStringLiteral("Bitte wählen Sie den Spitzenwinkel der Düse aus ...")},
        {2000, QStringLiteral("Benötigte Datei '%s' wurde nicht gefunden!")},
        {2001, QStringLiteral("Benötigte Datei '%s' konnte nicht gelesen werden!")},
        {5000, QStringLiteral("Thermexa")},
        {5001, QStringLiteral("Version 3.1.0.0")},
        {TextId::ErrorTitle, QStringLiteral("Fehler")},
        {TextId::OkButton, QStringLiteral("OK")},
        {TextId::AncestorNotFound, QStringLiteral("Vorfahr für '%s' nicht gefunden")},
        {TextId::PropertyNotFound, QStringLiteral("Eigenschaft %s existiert nicht")},
        {TextId::InvalidPropertyValue, QStringLiteral("Ungültiger Eigenschaftswert")},
        {TextId::ReadErrorAt, QStringLiteral("Fehler beim Lesen von %s.%s: %s")},
        {TextId::InvalidStreamFormat, QStringLiteral("Ungültiges Stream-Format")},
        {TextId::ClassNotFound, QStringLiteral("Klasse %s nicht gefunden")},
        {TextId::MethodNotFound, QStringLiteral("Methode '%s' nicht gefunden")},
        {TextId::InvalidPicture, QStringLiteral("Bild konnte nicht gelesen werden")},
        {TextId::ResourceNotFound, QStringLiteral("Ressource %s wurde nicht gefunden")},
        {TextId::StreamPosition, QStringLiteral("Zeile %s, Spalte %s")},
        {TextId::NotAnInteger, QStringLiteral("'%s' ist kein gültiger Integerwert")},
        {TextId::SettingWriteFailed, QStringLiteral("Fehler beim Setzen der Daten für '%s'")},
        {TextId::SettingWrongType, QStringLiteral("Ungültiger Datentyp für '%s'")},
        {TextId::SettingReadFailed, QStringLiteral("Fehler beim Holen der Daten für '%s'")},
    };
    for (const BuiltInCase &c : cases) {
        // Names the id in a failure, because the loop reports every mismatch from the same line.
        SCOPED_TRACE(testing::Message() << "text id " << c.id);
        EXPECT_EQ(LoadText(c.id), c.expected);
    }
    EXPECT_EQ(builtInResourceModule()->languageId(), 1031);
}

TEST(BuiltInTexts, HintsEndInABlankAndThreeFullStopsAndCreditLineIsSet)
{
    ScopedActiveResourceModule builtIn(builtInResourceModule());
    // Covers the ids 1000 to 1004, the same five hints whose full wording is compared in the test
    // above.
    for (int id = 1000; id <= 1004; ++id) {
        SCOPED_TRACE(testing::Message() << "hint " << id);
        EXPECT_TRUE(LoadText(id).endsWith(QStringLiteral(" ..."))) << LoadText(id).toStdString();
    }
    // Only the start of the credit line is compared, so the rest may change without failing this
    // test.
    EXPECT_TRUE(LoadText(TextId::CreditLine).startsWith(QStringLiteral("Programmierung: ")))
        << LoadText(TextId::CreditLine).toStdString();
}

TEST(LoadTextLookup, MissingTableMessageNamesTheFile)
{
    ScopedActiveResourceModule builtIn(builtInResourceModule());
    // Follows the path of a real message: the pattern is looked up by id and its %s is then
    // replaced by the file name.
    EXPECT_EQ(formatMessage(LoadText(TextId::TableFileMissing), {QStringLiteral("DeltaK.tab")}),
              QStringLiteral("Benötigte Datei 'DeltaK.tab' wurde nicht gefunden!"));
}

TEST(LoadTextLookup, AnIdTheActiveModuleLacksGivesEmptyText)
{
    ScopedActiveResourceModule builtIn(builtInResourceModule());
    // 1005 is the first id after the hints. An unknown id gives empty text rather than an error,
    // so a caller can't tell it from a text stored empty.
    EXPECT_TRUE(LoadText(1005).isEmpty());
    EXPECT_TRUE(LoadText(-1).isEmpty());
    EXPECT_TRUE(LoadText(0).isEmpty());
}

TEST(LoadTextLookup, AnswersFromTheActiveModuleOnlyWithoutFallBack)
{
    ScopedActiveResourceModule builtIn(builtInResourceModule());
    // Holds two texts only. Any other id must come back empty while this module is active, even
    // though the built-in module has it.
    const auto english =
        moduleWith(1033, {{1002, QStringLiteral("Please select the temperature difference ...")},
                          {TextId::ErrorTitle, QStringLiteral("Error")}});

    ActiveResourceModule::set(english);
    EXPECT_EQ(ActiveResourceModule::get(), english);
    EXPECT_EQ(LoadText(1002), QStringLiteral("Please select the temperature difference ..."));
    EXPECT_EQ(LoadText(TextId::ErrorTitle), QStringLiteral("Error"));
    EXPECT_TRUE(LoadText(TextId::TableFileMissing).isEmpty())
        << "the built-in text of 2000 must not show through a module that lacks it";

    // A separate module with a copy of the built-in texts, so this step shows a switch between two
    // supplied modules before the built-in one is chosen again.
    const auto german = moduleWith(1031, builtInResourceModule()->strings());
    ActiveResourceModule::set(german);
    EXPECT_EQ(LoadText(1002), QStringLiteral("Bitte wählen Sie die Temperaturänderung aus ..."));

    // A null module stands for the built-in one: get() then returns that module and not null, and
    // the text that was empty under the English module is there again.
    ActiveResourceModule::set(nullptr);
    EXPECT_EQ(ActiveResourceModule::get(), builtInResourceModule());
    EXPECT_EQ(LoadText(TextId::TableFileMissing),
              QStringLiteral("Benötigte Datei '%s' wurde nicht gefunden!"));
}

TEST(LoadTextLookup, ChangingTheUnusedVersionTextChangesNoOtherText)
{
    // This is a copy, so replacing a text in it leaves the built-in module as it was for other
    // tests.
    StringTable strings = builtInResourceModule()->strings();
    strings.insert(TextId::ProductVersionUnused, QStringLiteral("Version 9.9"));
    ScopedActiveResourceModule changed(moduleWith(1031, strings));
    // The loop also meets the replaced text and expects its new value. It compares whole texts, so
    // a built-in text of more than 4095 characters would fail here, because LoadText cuts it.
    for (auto it = strings.cbegin(); it != strings.cend(); ++it) {
        SCOPED_TRACE(testing::Message() << "text id " << it.key());
        EXPECT_EQ(LoadText(it.key()), it.value());
    }
}

struct CutCase
{
    const char *name;
    QString stored;
    QString expected;
};

class LoadTextCut : public testing::TestWithParam<CutCase>
{
};

TEST_P(LoadTextCut, LongTextsAreCutAfter4095Characters)
{
    const CutCase &c = GetParam();
    // The module holds a single text, and the id 42 only has to match the one loaded below.
    ScopedActiveResourceModule module(moduleWith(1033, {{42, c.stored}}));
    const QString loaded = LoadText(42);
    // A wrong cut shows here as two numbers, which are easier to read than the two long texts
    // compared next.
    EXPECT_EQ(loaded.size(), c.expected.size());
    EXPECT_EQ(loaded, c.expected);
}

QString repeated(QChar c, qsizetype n)
{
    return QString(n, c);
}

// Lengths count UTF-16 units. In the last case 4094 letters are followed by a character of two
// units, so a cut after 4095 would keep only its first half. That half is dropped as well, which
// leaves 4094 units.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoadTextCut,
    testing::Values(CutCase{"shorter", repeated(u'a', 4094), repeated(u'a', 4094)},
                    CutCase{"exactly_4095", repeated(u'b', 4095), repeated(u'b', 4095)},
                    CutCase{"one_more", repeated(u'c', 4095) + u'X', repeated(u'c', 4095)},
                    CutCase{"much_longer", repeated(u'd', 10000), repeated(u'd', 4095)},
                    CutCase{"surrogate_pair_at_the_cut",
                            repeated(u'e', 4094) + QString::fromUtf8("\xF0\x9F\x94\xA5") + u'f',
                            repeated(u'e', 4094)}),
    CaseName());

TEST(ResourceModules, DescriptionsAreFoundIgnoringCase)
{
    ResourceModule module(1033, {});
    module.setDescription(QStringLiteral("TfrmMain"), QStringLiteral("object frmMain: TfrmMain"));
    // An assertion that ends the test, because the next statement reads the optional without
    // checking it.
    ASSERT_TRUE(module.description(QStringLiteral("TFRMMAIN")).has_value());
    EXPECT_EQ(*module.description(QStringLiteral("tfrmmain")),
              QStringLiteral("object frmMain: TfrmMain"));
    EXPECT_FALSE(module.description(QStringLiteral("TFRMINFO")).has_value());
}

// A description given as UTF-8 bytes (as the built-in ones come from the program's data) is
// handed out decoded, every time it is asked for, and a later setting of either kind
// replaces an earlier one of the other.
TEST(ResourceModules, EncodedDescriptionsAreDecodedWhenAskedFor)
{
    const QString text = QStringLiteral("object frmMain: TfrmMain\n  Caption = 'Düsenlänge Ø'");
    // fromRawData refers to these bytes without copying them, so they must outlive the module.
    // Static storage ensures that; a temporary would leave the module with a dangling pointer.
    static const QByteArray bytes = text.toUtf8();
    ResourceModule module(1031, {});
    module.setEncodedDescription(QStringLiteral("TfrmMain"),
                                 QByteArray::fromRawData(bytes.constData(), bytes.size()));
    // Asked twice with different letter case, to show that the first decoding neither uses up nor
    // changes the stored bytes.
    EXPECT_EQ(module.description(QStringLiteral("tfrmmain")), std::optional<QString>(text));
    EXPECT_EQ(module.description(QStringLiteral("TFRMMAIN")), std::optional<QString>(text));

    // The name differs in case from the one used before, yet it must replace that entry and not
    // add a second one. Setting the encoded form again then has to win over this text.
    module.setDescription(QStringLiteral("TFRMMAIN"), QStringLiteral("object frmMain: TfrmMain"));
    EXPECT_EQ(module.description(QStringLiteral("TfrmMain")),
              std::optional<QString>(QStringLiteral("object frmMain: TfrmMain")));
    module.setEncodedDescription(QStringLiteral("TfrmMain"), bytes);
    EXPECT_EQ(module.description(QStringLiteral("TfrmMain")), std::optional<QString>(text));
}

} // namespace
