#pragma once

#include <QByteArrayView>
#include <QStringView>

// One line of a profile-style file, the layout Language.ini and the settings file share:
// "[Section]" headers, "key=value" entries, ";" comments. What both readers agree on is
// decided here once:
//  - a line whose first character is "[" is a section header; its name is what stands from
//    there to the first "]", without the blanks around it, and whatever follows the "]" is
//    no part of it; section names match in any letter case (sameSectionName);
//  - a line whose first character is ";" is a comment;
//  - any other line with a "=" is an entry: its key is what stands before the "=", its value
//    what follows, each without the blanks around it; a line without a "=" is none of these.
// Where the two files' readers must differ (their line ends, quotes, escapes, which blanks
// surround a name, a "[" without a "]"), each says so beside its own code and hands its
// rules in as a ProfileDialect. Both the decoded text (QStringView) and the file's raw bytes
// (QByteArrayView) can be classified; the parts are views into the line given.

enum class ProfileLineKind {
    SectionHeader,
    Comment,
    Entry,
    Other,
};

struct ProfileDialect
{
    // The characters left out around a section's name and a key. Values lose only blanks and
    // tabs (isProfileBlank) in both files.
    bool (*isNameBlank)(char16_t c);
    // Whether a "[" without a "]" still makes a header, its name running to the line's end.
    bool unclosedHeaderCounts;
};

template <typename View> struct ProfileLine
{
    ProfileLineKind kind = ProfileLineKind::Other;
    View sectionName; // of a header
    View key;         // of an entry
    View value;       // of an entry
};

// A blank or a tab, the blanks around a value in both files.
constexpr bool isProfileBlank(char16_t c)
{
    return c == u' ' || c == u'\t';
}

// White space as Qt's settings reader trims it: blanks, tabs, line ends, vertical tabs, form
// feeds.
constexpr bool isQtSettingsWhiteSpace(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f';
}

// The dialects of the program's two profile readers; each reader says beside its own code
// where else it differs from the other and why.
// Language.ini (profile_reader.cpp), by Windows's rules: blanks and tabs around names, and a
// "[" without a "]" makes no header.
inline constexpr ProfileDialect kWindowsProfileDialect{isProfileBlank, false};
// The settings file (settings_file_language.cpp), as Qt's own reader reads it: every kind of
// white space around names, and a "[" without a "]" still makes a header.
inline constexpr ProfileDialect kQtSettingsDialect{isQtSettingsWhiteSpace, true};

// `text` without the characters `isBlank` names at either end.
template <typename View>
View withoutBlanksAround(View text, bool (*isBlank)(char16_t) = isProfileBlank);

// What `line` is by the rules above. The line has been cut by its reader: it starts at its
// first character that is not blank and holds no line end of its own. The entry's "=" is at
// `equals` (the first "=" by default; a reader with quotes may name a later one), none
// when it is below 0.
template <typename View>
ProfileLine<View> classifyProfileLine(View line, const ProfileDialect &dialect, qsizetype equals);
template <typename View>
ProfileLine<View> classifyProfileLine(View line, const ProfileDialect &dialect)
{
    return classifyProfileLine(line, dialect, line.indexOf(typename View::value_type('=')));
}

// Whether a section's name is `wanted`, in any letter case.
template <typename View> bool sameSectionName(View name, View wanted)
{
    return name.compare(wanted, Qt::CaseInsensitive) == 0;
}
