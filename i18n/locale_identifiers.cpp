#include "i18n/locale_identifiers.h"

#include <array>

#if defined(Q_OS_WIN)
#include <windows.h>
#endif

namespace {

struct LocaleIdentifierRow
{
    qint32 identifier;
    const char *abbreviation;
    QLocale::Language language;
    QLocale::Territory territory;
};

using L = QLocale;

// Where two identifiers share a language and territory, the one listed first is the one a
// locale maps to (Spanish (Spain) with modern sort, 3082, before the traditional 1034).
constexpr std::array localeIdentifierTable{
    LocaleIdentifierRow{1031, "DEU", L::German, L::Germany},
    LocaleIdentifierRow{2055, "DES", L::German, L::Switzerland},
    LocaleIdentifierRow{3079, "DEA", L::German, L::Austria},
    LocaleIdentifierRow{4103, "DEL", L::German, L::Luxembourg},
    LocaleIdentifierRow{5127, "DEC", L::German, L::Liechtenstein},
    LocaleIdentifierRow{1033, "ENU", L::English, L::UnitedStates},
    LocaleIdentifierRow{2057, "ENG", L::English, L::UnitedKingdom},
    LocaleIdentifierRow{3081, "ENA", L::English, L::Australia},
    LocaleIdentifierRow{4105, "ENC", L::English, L::Canada},
    LocaleIdentifierRow{5129, "ENZ", L::English, L::NewZealand},
    LocaleIdentifierRow{6153, "ENI", L::English, L::Ireland},
    LocaleIdentifierRow{7177, "ENS", L::English, L::SouthAfrica},
    LocaleIdentifierRow{1036, "FRA", L::French, L::France},
    LocaleIdentifierRow{2060, "FRB", L::French, L::Belgium},
    LocaleIdentifierRow{3084, "FRC", L::French, L::Canada},
    LocaleIdentifierRow{4108, "FRS", L::French, L::Switzerland},
    LocaleIdentifierRow{5132, "FRL", L::French, L::Luxembourg},
    LocaleIdentifierRow{1040, "ITA", L::Italian, L::Italy},
    LocaleIdentifierRow{2064, "ITS", L::Italian, L::Switzerland},
    LocaleIdentifierRow{3082, "ESN", L::Spanish, L::Spain},
    LocaleIdentifierRow{1034, "ESP", L::Spanish, L::Spain},
    LocaleIdentifierRow{2058, "ESM", L::Spanish, L::Mexico},
    LocaleIdentifierRow{11274, "ESS", L::Spanish, L::Argentina},
    LocaleIdentifierRow{1043, "NLD", L::Dutch, L::Netherlands},
    LocaleIdentifierRow{2067, "NLB", L::Dutch, L::Belgium},
    LocaleIdentifierRow{1046, "PTB", L::Portuguese, L::Brazil},
    LocaleIdentifierRow{2070, "PTG", L::Portuguese, L::Portugal},
    LocaleIdentifierRow{1053, "SVE", L::Swedish, L::Sweden},
    LocaleIdentifierRow{2077, "SVF", L::Swedish, L::Finland},
    LocaleIdentifierRow{1030, "DAN", L::Danish, L::Denmark},
    LocaleIdentifierRow{1044, "NOR", L::NorwegianBokmal, L::Norway},
    LocaleIdentifierRow{2068, "NON", L::NorwegianNynorsk, L::Norway},
    LocaleIdentifierRow{1035, "FIN", L::Finnish, L::Finland},
    LocaleIdentifierRow{1039, "ISL", L::Icelandic, L::Iceland},
    LocaleIdentifierRow{1045, "PLK", L::Polish, L::Poland},
    LocaleIdentifierRow{1029, "CSY", L::Czech, L::CzechRepublic},
    LocaleIdentifierRow{1051, "SKY", L::Slovak, L::Slovakia},
    LocaleIdentifierRow{1038, "HUN", L::Hungarian, L::Hungary},
    LocaleIdentifierRow{1060, "SLV", L::Slovenian, L::Slovenia},
    LocaleIdentifierRow{1050, "HRV", L::Croatian, L::Croatia},
    LocaleIdentifierRow{1048, "ROM", L::Romanian, L::Romania},
    LocaleIdentifierRow{1026, "BGR", L::Bulgarian, L::Bulgaria},
    LocaleIdentifierRow{1032, "ELL", L::Greek, L::Greece},
    LocaleIdentifierRow{1049, "RUS", L::Russian, L::Russia},
    LocaleIdentifierRow{1058, "UKR", L::Ukrainian, L::Ukraine},
    LocaleIdentifierRow{1061, "ETI", L::Estonian, L::Estonia},
    LocaleIdentifierRow{1062, "LVI", L::Latvian, L::Latvia},
    LocaleIdentifierRow{1063, "LTH", L::Lithuanian, L::Lithuania},
    LocaleIdentifierRow{1055, "TRK", L::Turkish, L::Turkey},
    LocaleIdentifierRow{1037, "HEB", L::Hebrew, L::Israel},
    LocaleIdentifierRow{1025, "ARA", L::Arabic, L::SaudiArabia},
    LocaleIdentifierRow{1054, "THA", L::Thai, L::Thailand},
    LocaleIdentifierRow{1066, "VIT", L::Vietnamese, L::Vietnam},
    LocaleIdentifierRow{1057, "IND", L::Indonesian, L::Indonesia},
    LocaleIdentifierRow{1041, "JPN", L::Japanese, L::Japan},
    LocaleIdentifierRow{1042, "KOR", L::Korean, L::SouthKorea},
    LocaleIdentifierRow{2052, "CHS", L::Chinese, L::China},
    LocaleIdentifierRow{1028, "CHT", L::Chinese, L::Taiwan},
    LocaleIdentifierRow{3076, "ZHH", L::Chinese, L::HongKong},
    LocaleIdentifierRow{4100, "ZHI", L::Chinese, L::Singapore},
};

const LocaleIdentifierRow *findRow(qint32 localeIdentifier)
{
    for (const LocaleIdentifierRow &row : localeIdentifierTable) {
        if (row.identifier == localeIdentifier)
            return &row;
    }
    return nullptr;
}

} // namespace

QString fixedAbbreviatedLanguageName(qint32 localeIdentifier)
{
    const LocaleIdentifierRow *row = findRow(localeIdentifier);
    return row ? QString::fromLatin1(row->abbreviation) : QString();
}

QString abbreviatedLanguageName(qint32 localeIdentifier)
{
#if defined(Q_OS_WIN)
    // Room for four characters and the terminating zero: a longer name gives none.
    wchar_t name[5] = {};
    const int length = GetLocaleInfoW(static_cast<LCID>(localeIdentifier), LOCALE_SABBREVLANGNAME,
                                      name, int(std::size(name)));
    return length > 1 ? QString::fromWCharArray(name, length - 1) : QString();
#else
    return fixedAbbreviatedLanguageName(localeIdentifier);
#endif
}

std::optional<QLocale> localeOfIdentifier(qint32 localeIdentifier)
{
    const LocaleIdentifierRow *row = findRow(localeIdentifier);
    if (!row)
        return std::nullopt;
    return QLocale(row->language, row->territory);
}

std::optional<qint32> identifierOfLocale(const QLocale &locale)
{
    for (const LocaleIdentifierRow &row : localeIdentifierTable) {
        if (row.language == locale.language() && row.territory == locale.territory())
            return row.identifier;
    }
    return std::nullopt;
}

qint32 systemDefaultLocaleIdentifier()
{
#if defined(Q_OS_WIN)
    // The main thread's locale as it was at start; the program never changes it.
    static const LCID threadLocale = GetThreadLocale();
    return threadLocale != 0 ? static_cast<qint32>(threadLocale) : EnglishUnitedStates;
#else
    return identifierOfLocale(QLocale::system()).value_or(EnglishUnitedStates);
#endif
}
