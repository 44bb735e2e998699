#include "i18n/language_list.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sstream>

namespace {

std::string describe(const QList<LanguageListItem> &items)
{
    std::ostringstream out;
    for (const LanguageListItem &item : items) {
        out << " {" << item.caption.toStdString() << ", " << item.localeIdentifier << ", "
            << (item.moduleInstalled ? "enabled" : "greyed") << "}";
    }
    return out.str();
}

class LanguageListTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        exeDir = dir.path() + u'/';
        applicationFilePath = exeDir + QStringLiteral("Thermexa");
    }

    void write(const char *name, const QByteArray &content)
    {
        QFile file(exeDir + QString::fromLatin1(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name;
        file.write(content);
    }

    QTemporaryDir dir;
    QString exeDir;
    QString applicationFilePath;
};

TEST_F(LanguageListTest, ListsLanguagesInFileOrderAndEnablesInstalledOnes)
{
    write("Language.ini", "[SPRACHEN]\n1031=Deutsch\n1033=English\n");
    write("Thermexa.DEU", "");
    const LanguageList list = readLanguageList(exeDir, applicationFilePath);
    const QList<LanguageListItem> expected{{"Deutsch", 1031, true}, {"English", 1033, false}};
    EXPECT_EQ(list.items, expected) << "came" << describe(list.items);
    EXPECT_TRUE(list.invalidKeys.isEmpty());
}

TEST_F(LanguageListTest, TwoLetterModuleEnablesTheItem)
{
    write("Language.ini", "[SPRACHEN]\n1033=English\n2057=English (UK)\n");
    write("Thermexa.EN", "");
    const LanguageList list = readLanguageList(exeDir, applicationFilePath);
    const QList<LanguageListItem> expected{{"English", 1033, true}, {"English (UK)", 2057, true}};
    EXPECT_EQ(list.items, expected) << "came" << describe(list.items);
}

TEST_F(LanguageListTest, SkipsKeysThatAreNoIntegersAndKeepsTheRest)
{
    write("Language.ini", "[Sprachen]\n"
                          "Deutsch=1031\n"
                          "$40C = \"Français\"\n"
                          "99999999999=Zu groß\n"
                          "0x410=Italiano\n"
                          "=leer\n"
                          "9999=Unbekannt\n"
                          "1031=Deutsch\n"
                          "1031=Deutsch (2)\n");
    const LanguageList list = readLanguageList(exeDir, applicationFilePath);
    const QList<LanguageListItem> expected{{QString::fromUtf8("Français"), 1036, false},
                                           {"Italiano", 1040, false},
                                           {"Unbekannt", 9999, false},
                                           {"Deutsch", 1031, false},
                                           {"Deutsch (2)", 1031, false}};
    EXPECT_EQ(list.items, expected) << "came" << describe(list.items);
    const QStringList expectedInvalid{"Deutsch", "99999999999", ""};
    EXPECT_EQ(list.invalidKeys, expectedInvalid) << list.invalidKeys.join(u'|').toStdString();
}

TEST_F(LanguageListTest, MissingFileOrSectionGivesAnEmptyList)
{
    LanguageList list = readLanguageList(exeDir, applicationFilePath);
    EXPECT_TRUE(list.items.isEmpty());
    EXPECT_TRUE(list.invalidKeys.isEmpty());

    write("Language.ini", "[LANGUAGES]\n1031=Deutsch\n");
    list = readLanguageList(exeDir, applicationFilePath);
    EXPECT_TRUE(list.items.isEmpty()) << describe(list.items);
    EXPECT_TRUE(list.invalidKeys.isEmpty());
}

} // namespace
