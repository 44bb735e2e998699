/*
 * Checks the mapping between numeric language identifiers, three-letter abbreviations and QLocale
 * values in both directions. One table of rows feeds two parameterised tests, the first going from
 * the identifier to abbreviation and locale, the second from the locale back to an identifier.
 * Separate tests cover values outside the table and, on Windows, the names the system gives.
 * Elsewhere the default identifier is read from the output of a probe program run under each
 * chosen locale.
 */
#include "i18n/locale_identifiers.h"

#include "support/case_name.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>

namespace {

// One row of the table. Identifiers may share a language and territory, so the way back has its
// own field: 1034 and 3082 both give Spanish in Spain, and that locale maps to 3082.
struct IdentifierCase
{
    qint32 identifier;
    const char *abbreviation;
    QLocale::Language language;
    QLocale::Territory territory;
    qint32 mapsBackTo; // the identifier the language and territory map to
};

class LocaleIdentifierTableTest : public testing::TestWithParam<IdentifierCase>
{
};

TEST_P(LocaleIdentifierTableTest, GivesAbbreviationAndLocale)
{
    const IdentifierCase &c = GetParam();
    EXPECT_EQ(fixedAbbreviatedLanguageName(c.identifier).toStdString(), c.abbreviation)
        << "abbreviation of " << c.identifier;

    const std::optional<QLocale> locale = localeOfIdentifier(c.identifier);
    // Fatal, because the lines after it dereference the optional, which is undefined when it is
    // empty.
    ASSERT_TRUE(locale.has_value()) << "locale of " << c.identifier;
    EXPECT_EQ(locale->language(), c.language)
        << "language of " << c.identifier << " came "
        << QLocale::languageToString(locale->language()).toStdString();
    EXPECT_EQ(locale->territory(), c.territory)
        << "territory of " << c.identifier << " came "
        << QLocale::territoryToString(locale->territory()).toStdString();
}

TEST_P(LocaleIdentifierTableTest, LocaleMapsBackToTheIdentifier)
{
    const IdentifierCase &c = GetParam();
    // The result is an optional; compared with a plain number, an empty one counts as unequal, so
    // a locale without an identifier fails here without a separate check.
    EXPECT_EQ(identifierOfLocale(QLocale(c.language, c.territory)), c.mapsBackTo)
        << QLocale::languageToString(c.language).toStdString() << " / "
        << QLocale::territoryToString(c.territory).toStdString();
}

using L = QLocale;
// Every row but 1034 maps back to its own identifier. A new row that repeats a language and
// territory must name the one identifier that this locale gives.
const IdentifierCase identifierCases[] = {
    {1031, "DEU", L::German, L::Germany, 1031},
    {1033, "ENU", L::English, L::UnitedStates, 1033},
    {2057, "ENG", L::English, L::UnitedKingdom, 2057},
    {2055, "DES", L::German, L::Switzerland, 2055},
    {3079, "DEA", L::German, L::Austria, 3079},
    {1036, "FRA", L::French, L::France, 1036},
    {2060, "FRB", L::French, L::Belgium, 2060},
    {4108, "FRS", L::French, L::Switzerland, 4108},
    {3084, "FRC", L::French, L::Canada, 3084},
    {1040, "ITA", L::Italian, L::Italy, 1040},
    {2064, "ITS", L::Italian, L::Switzerland, 2064},
    {3082, "ESN", L::Spanish, L::Spain, 3082},
    {1034, "ESP", L::Spanish, L::Spain, 3082},
    {2058, "ESM", L::Spanish, L::Mexico, 2058},
    {1043, "NLD", L::Dutch, L::Netherlands, 1043},
    {2067, "NLB", L::Dutch, L::Belgium, 2067},
    {1046, "PTB", L::Portuguese, L::Brazil, 1046},
    {2070, "PTG", L::Portuguese, L::Portugal, 2070},
    {1053, "SVE", L::Swedish, L::Sweden, 1053},
    {1030, "DAN", L::Danish, L::Denmark, 1030},
    {1044, "NOR", L::NorwegianBokmal, L::Norway, 1044},
    {1035, "FIN", L::Finnish, L::Finland, 1035},
    {1045, "PLK", L::Polish, L::Poland, 1045},
    {1029, "CSY", L::Czech, L::CzechRepublic, 1029},
    {1038, "HUN", L::Hungarian, L::Hungary, 1038},
    {1049, "RUS", L::Russian, L::Russia, 1049},
    {1055, "TRK", L::Turkish, L::Turkey, 1055},
    {1041, "JPN", L::Japanese, L::Japan, 1041},
    {2052, "CHS", L::Chinese, L::China, 2052},
    {1028, "CHT", L::Chinese, L::Taiwan, 1028},
    {1042, "KOR", L::Korean, L::SouthKorea, 1042},
    {1032, "ELL", L::Greek, L::Greece, 1032},
};

// The abbreviation names each instance, as gtest needs names that are unique within a suite;
// language and territory would not do, since ESN and ESP share both.
INSTANTIATE_TEST_SUITE_P(Table, LocaleIdentifierTableTest, testing::ValuesIn(identifierCases),
                         CaseNameBy<&IdentifierCase::abbreviation>());

TEST(LocaleIdentifierTest, UnknownIdentifiersHaveNoAbbreviationOrLocale)
{
    // Zero, a negative number and the largest qint32 stand beside values such as 1047, so the
    // lookup has to reject what lies below, between and above the listed identifiers.
    for (const qint32 unknown : {0, -1, 1, 1024, 1047, 9999, 65535, 2147483647}) {
        SCOPED_TRACE(testing::Message() << "identifier " << unknown);
        EXPECT_TRUE(fixedAbbreviatedLanguageName(unknown).isEmpty())
            << "came " << fixedAbbreviatedLanguageName(unknown).toStdString();
        EXPECT_FALSE(localeOfIdentifier(unknown).has_value());
    }
}

#if defined(Q_OS_WIN)
// Windows names the languages itself; its names agree with the fixed table for every
// language of the shipped list and for regional variants of them.
TEST(LocaleIdentifierTest, WindowsNamesAgreeWithTheFixedTable)
{
    for (const qint32 identifier : {1031, 1033, 1036, 1040, 2055, 3079, 2057, 2060, 2064}) {
        EXPECT_EQ(abbreviatedLanguageName(identifier), fixedAbbreviatedLanguageName(identifier))
            << "identifier " << identifier;
        // Two empty strings would be equal as well, so the length check makes sure that Windows
        // really gave a name.
        EXPECT_EQ(abbreviatedLanguageName(identifier).size(), 3) << "identifier " << identifier;
    }
    // Identifiers Windows does not know have no name.
    EXPECT_TRUE(abbreviatedLanguageName(0x7FFF0000).isEmpty());
}
#endif

TEST(LocaleIdentifierTest, LocalesWithoutIdentifierMapToNone)
{
    EXPECT_FALSE(identifierOfLocale(QLocale::c()).has_value());
    // German and Belgium each occur in the table, but in different rows (1031 and 2060, for
    // example), so a match on one half alone is not enough.
    EXPECT_FALSE(identifierOfLocale(QLocale(QLocale::German, QLocale::Belgium)).has_value());
    EXPECT_FALSE(identifierOfLocale(QLocale(QLocale::Esperanto, QLocale::World)).has_value());
}

#if !defined(Q_OS_WIN)
// (On Windows the default is the main thread's locale, which a child process started from a
// test does not take from the environment under Wine; the Windows end-to-end tests start the
// program under chosen locales instead.)
// The system locale is fixed when a process starts, so each case runs a small probe program
// with the locale environment of that case.
struct SystemLocaleCase
{
    const char *name;
    const char *localeVariable;
    qint32 expected;
};

class SystemDefaultLocaleTest : public testing::TestWithParam<SystemLocaleCase>
{
};

TEST_P(SystemDefaultLocaleTest, MapsTheSystemLocale)
{
    const SystemLocaleCase &c = GetParam();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The probe gets a copy of the test's own environment, so its locale variables are dropped
    // first; a leftover LANGUAGE or LC_MESSAGES could otherwise influence the system locale.
    for (const char *variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LC_NUMERIC", "LANG"})
        environment.remove(QString::fromLatin1(variable));
    environment.insert(QStringLiteral("LC_ALL"), QString::fromLatin1(c.localeVariable));
    environment.insert(QStringLiteral("LANG"), QString::fromLatin1(c.localeVariable));

    QProcess probe;
    probe.setProcessEnvironment(environment);
    probe.start(QStringLiteral(THERMEXA_LOCALE_PROBE), {});
    // waitForFinished also returns false when the probe could not be started, so a missing program
    // fails here and not at the comparison of the output. The limit is 30000 milliseconds.
    ASSERT_TRUE(probe.waitForFinished(30000)) << "probe did not finish";
    ASSERT_EQ(probe.exitCode(), 0);
    const QByteArray output = probe.readAllStandardOutput().trimmed();
    EXPECT_EQ(output.toStdString(), std::to_string(c.expected))
        << "system locale " << c.localeVariable;
}

// de_BE is the pair of German and Belgium for which identifierOfLocale finds nothing; the default
// then becomes 1033, not the 1031 of German in Germany.
const SystemLocaleCase systemLocaleCases[] = {
    {"GermanGermany", "de_DE.UTF-8", 1031},
    {"GermanSwitzerland", "de_CH.UTF-8", 2055},
    {"EnglishUnitedKingdom", "en_GB.UTF-8", 2057},
    {"FrenchFrance", "fr_FR.UTF-8", 1036},
    {"ItalianItaly", "it_IT.UTF-8", 1040},
    {"JapaneseJapan", "ja_JP.UTF-8", 1041},
    {"CLocaleFallsBackToEnglishUS", "C", 1033},
    {"UnlistedTerritoryFallsBackToEnglishUS", "de_BE.UTF-8", 1033},
};

INSTANTIATE_TEST_SUITE_P(Cases, SystemDefaultLocaleTest, testing::ValuesIn(systemLocaleCases),
                         CaseName());
#endif

} // namespace
