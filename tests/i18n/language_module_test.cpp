#include "i18n/language_module.h"

#include "core/text_resources.h"

#include "support/case_name.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>

#if defined(Q_OS_UNIX)
#include <sys/stat.h>
#endif

namespace {

// `body` with the built-in texts whose ids it does not set appended (its last section is the
// string table).
QByteArray withEveryText(const QByteArray &body)
{
    static const QRegularExpression entry(QStringLiteral("^(-?\\d+)="),
                                          QRegularExpression::MultilineOption);
    QSet<int> given;
    for (auto it = entry.globalMatch(QString::fromUtf8(body)); it.hasNext();)
        given.insert(it.next().captured(1).toInt());
    QByteArray content = body;
    const StringTable &builtIn = builtInResourceModule()->strings();
    for (auto it = builtIn.cbegin(); it != builtIn.cend(); ++it) {
        if (!given.contains(it.key()))
            content += QByteArray::number(it.key()) + '=' + it.value().toUtf8() + '\n';
    }
    return content;
}

// `body` made a whole module: every text, and the end marker as the builder writes it.
QByteArray complete(const QByteArray &body)
{
    return sealLanguageModule(withEveryText(body));
}

const QByteArray validBody = "THERMEXA-LANGUAGE-MODULE 2\n"
                             "@DESCRIPTION TFRMMAIN\n"
                             "object frmMain: TfrmMain\n"
                             "  Caption = ' Thermexa'\n"
                             "  object lblEmpfehlungen: TLabel\n"
                             "    Caption = 'Nozzle length L'\n"
                             "  end\n"
                             "end\n"
                             "\n"
                             "@DESCRIPTION TfrmInfo\n"
                             "object frmInfo: TfrmInfo\n"
                             "  Caption = 'Info'\n"
                             "end\n"
                             "@STRINGTABLE\n"
                             "# hints\n"
                             "1000=Please select the nozzle length ...\n"
                             "2000=Required file '%s' not found!\\nPlease reinstall.\n"
                             "\n";
const QByteArray validModule = complete(validBody);

TEST(LanguageModuleParseTest, ReadsStringTableAndDescriptions)
{
    const LanguageModuleRead read =
        parseLanguageModule(validModule, QStringLiteral("Thermexa.ENU"));
    ASSERT_TRUE(read.module.has_value()) << read.error.toStdString();
    EXPECT_TRUE(read.error.isEmpty());

    const StringTable &strings = read.module->strings();
    EXPECT_EQ(strings.size(), builtInResourceModule()->strings().size());
    EXPECT_EQ(strings.value(1000), QStringLiteral("Please select the nozzle length ..."));
    EXPECT_EQ(strings.value(2000),
              QStringLiteral("Required file '%s' not found!\nPlease reinstall."));

    ASSERT_EQ(read.module->descriptions().size(), 2);
    const ModuleDescription *main = read.module->description(QStringLiteral("TfrmMain"));
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->name, QStringLiteral("TFRMMAIN"));
    EXPECT_EQ(main->firstLine, 3);
    EXPECT_EQ(main->text, QStringLiteral("object frmMain: TfrmMain\n"
                                         "  Caption = ' Thermexa'\n"
                                         "  object lblEmpfehlungen: TLabel\n"
                                         "    Caption = 'Nozzle length L'\n"
                                         "  end\n"
                                         "end"));
    const ModuleDescription *info = read.module->description(QStringLiteral("TFRMINFO"));
    ASSERT_NE(info, nullptr) << "description names are compared ignoring case";
    EXPECT_EQ(info->firstLine, 11);
    EXPECT_EQ(info->text, QStringLiteral("object frmInfo: TfrmInfo\n  Caption = 'Info'\nend"));
    EXPECT_EQ(read.module->description(QStringLiteral("TFRMOTHER")), nullptr);
}

TEST(LanguageModuleParseTest, AcceptsByteOrderMarkAndCrLf)
{
    QByteArray body = "\xEF\xBB\xBF" + validBody;
    body.replace("\n", "\r\n");
    const LanguageModuleRead read = parseLanguageModule(complete(body), QStringLiteral("m"));
    ASSERT_TRUE(read.module.has_value()) << read.error.toStdString();
    EXPECT_EQ(read.module->strings().value(1000),
              QStringLiteral("Please select the nozzle length ..."));
    const ModuleDescription *info = read.module->description(QStringLiteral("TFRMINFO"));
    ASSERT_NE(info, nullptr);
    EXPECT_FALSE(info->text.contains(u'\r')) << "line ends are not part of the description";
}

TEST(LanguageModuleParseTest, ModuleWithoutDescriptionsIsValid)
{
    const LanguageModuleRead read =
        parseLanguageModule(complete("THERMEXA-LANGUAGE-MODULE 2\n\n@STRINGTABLE\n5000=Thermexa\n"),
                            QStringLiteral("m"));
    ASSERT_TRUE(read.module.has_value()) << read.error.toStdString();
    EXPECT_TRUE(read.module->descriptions().isEmpty());
    EXPECT_EQ(read.module->strings().value(5000), QStringLiteral("Thermexa"));
}

TEST(LanguageModuleParseTest, BecomesAResourceModule)
{
    const LanguageModuleRead read = parseLanguageModule(validModule, QStringLiteral("m"));
    ASSERT_TRUE(read.module.has_value()) << read.error.toStdString();
    const std::shared_ptr<const ResourceModule> resources = read.module->toResourceModule(1033);
    ASSERT_NE(resources, nullptr);
    EXPECT_EQ(resources->languageId(), 1033);
    EXPECT_EQ(resources->text(1000), QStringLiteral("Please select the nozzle length ..."));
    EXPECT_EQ(resources->text(1001), builtInResourceModule()->text(1001));
    EXPECT_FALSE(resources->text(999).has_value());
    EXPECT_EQ(resources->description(QStringLiteral("TfrmMain")),
              read.module->description(QStringLiteral("TFRMMAIN"))->text);
    EXPECT_EQ(resources->description(QStringLiteral("tfrminfo")),
              read.module->description(QStringLiteral("TFRMINFO"))->text);
}

struct InvalidCase
{
    const char *name;
    QByteArray content;
    const char *expectedReason;
    bool sealed = true; // the end marker is added to `content` as the builder adds it
};

class LanguageModuleInvalidTest : public testing::TestWithParam<InvalidCase>
{
};

TEST_P(LanguageModuleInvalidTest, RejectsWithAPreciseReason)
{
    const InvalidCase &c = GetParam();
    const LanguageModuleRead read = parseLanguageModule(
        c.sealed ? sealLanguageModule(c.content) : c.content, QStringLiteral("/x/Thermexa.DEU"));
    EXPECT_FALSE(read.module.has_value()) << "content was accepted";
    const std::string error = read.error.toStdString();
    EXPECT_NE(error.find("/x/Thermexa.DEU: not a valid language module: "), std::string::npos)
        << "error does not name the file: " << error;
    EXPECT_NE(error.find(c.expectedReason), std::string::npos)
        << "expected reason \"" << c.expectedReason << "\"\n came " << error;
}

const InvalidCase invalidCases[] = {
    {"EmptyFile", "", "the file is empty", false},
    {"WrongSignature", "THERMEXA-STRINGS 1\n@STRINGTABLE\n", "line 1: the signature"},
    {"SignatureNotOnFirstLine", "\nTHERMEXA-LANGUAGE-MODULE 1\n@STRINGTABLE\n",
     "line 1: the signature"},
    {"SignatureWithTrailingText", "THERMEXA-LANGUAGE-MODULE 2 beta\n@STRINGTABLE\n",
     "line 1: unsupported format version \"2 beta\""},
    {"UnsupportedVersion", "THERMEXA-LANGUAGE-MODULE 3\n@STRINGTABLE\n",
     "line 1: unsupported format version \"3\""},
    {"ModuleOfTheFormerFormat", "THERMEXA-LANGUAGE-MODULE 1\n@STRINGTABLE\n",
     "line 1: unsupported format version \"1\"", false},
    {"BinaryLibrary", QByteArray("MZ\x90\x00\x03\x00\x00\x00", 8), "the file is not UTF-8 text"},
    {"NulCharacter", QByteArray("THERMEXA-LANGUAGE-MODULE 2\n@STRINGTABLE\n1000=a\0b\n", 49),
     "the file holds a NUL character"},
    {"NotUtf8",
     "THERMEXA-LANGUAGE-MODULE 2\n@STRINGTABLE\n1000=Fran\xE7"
     "ais\n",
     "not UTF-8"},
    {"TextBeforeFirstMarker", "THERMEXA-LANGUAGE-MODULE 2\n\n1000=x\n@STRINGTABLE\n",
     "line 3: text before the first section marker"},
    {"FormFeedBeforeFirstMarkerIsText", "THERMEXA-LANGUAGE-MODULE 2\n \t\n\f\n@STRINGTABLE\n",
     "line 3: text before the first section marker"},
    {"UnknownMarker", "THERMEXA-LANGUAGE-MODULE 2\n@STRINGTABLE\n@PICTURES\n",
     "line 3: unknown section marker \"@PICTURES\""},
    {"IndentedMarkerIsNotAMarker",
     "THERMEXA-LANGUAGE-MODULE 2\n@STRINGTABLE\n  @DESCRIPTION TFRMMAIN\n",
     "line 3: string table: "},
    {"MissingStringTable", "THERMEXA-LANGUAGE-MODULE 2\n@DESCRIPTION TFRMMAIN\nobject a: TA\nend\n",
     "the string table is missing"},
    {"OnlySignature", "THERMEXA-LANGUAGE-MODULE 2\n", "the string table is missing"},
    {"SecondStringTable",
     "THERMEXA-LANGUAGE-MODULE 2\n@STRINGTABLE\n1000=a\n@STRINGTABLE\n1001=b\n",
     "line 4: a second string table (the first is on line 2)"},
    {"SecondDescriptionDifferentCase",
     "THERMEXA-LANGUAGE-MODULE 2\n@STRINGTABLE\n@DESCRIPTION TFRMMAIN\nobject a: TA\nend\n"
     "@DESCRIPTION TfrmMain\nobject b: TB\nend\n",
     "line 6: a second description of TfrmMain (the first is on line 3)"},
    {"DescriptionWithoutName", "THERMEXA-LANGUAGE-MODULE 2\n@STRINGTABLE\n@DESCRIPTION\n",
     "line 3: unknown section marker \"@DESCRIPTION\""},
    {"DescriptionNameWithBlank",
     "THERMEXA-LANGUAGE-MODULE 2\n@STRINGTABLE\n@DESCRIPTION TFRM MAIN\nobject a: TA\nend\n",
     "line 3: \"TFRM MAIN\" is not a window class name"},
    {"EmptyDescription", "THERMEXA-LANGUAGE-MODULE 2\n@STRINGTABLE\n@DESCRIPTION TFRMINFO\n  \n\n",
     "line 3: the description of TFRMINFO is empty"},
    {"MalformedStringTableLine",
     "THERMEXA-LANGUAGE-MODULE 2\n@STRINGTABLE\n1000=ok\nno equals here\n",
     "line 4: string table: "},
    {"StringTableBadEscape", "THERMEXA-LANGUAGE-MODULE 2\n\n@STRINGTABLE\n\n1000=a\\qb\n",
     "line 5: string table: "},
    {"StringTableDuplicateId",
     "THERMEXA-LANGUAGE-MODULE 2\n@STRINGTABLE\n1000=a\n1000=b\n@DESCRIPTION TFRMMAIN\nobject a: "
     "TA\nend\n",
     "line 4: string table: "},
    {"StringTableAfterDescriptionStillChecked",
     "THERMEXA-LANGUAGE-MODULE 2\n@DESCRIPTION TFRMMAIN\nobject a: TA\nend\n@STRINGTABLE\n"
     "x=1\n",
     "line 6: string table: "},
    {"WithoutEndMarker", "THERMEXA-LANGUAGE-MODULE 2\n@STRINGTABLE\n1000=a\n",
     "the end marker is missing", false},
    {"EndMarkerNotLast", "THERMEXA-LANGUAGE-MODULE 2\n@STRINGTABLE\n@END 28 x\n1000=a\n",
     "the end marker is missing", false},
    {"EndMarkerWithoutChecksum", "THERMEXA-LANGUAGE-MODULE 2\n@STRINGTABLE\n@END 40\n",
     "the end marker is malformed", false},
    {"EndMarkerLengthNotANumber", "THERMEXA-LANGUAGE-MODULE 2\n@STRINGTABLE\n@END x y\n",
     "the end marker is malformed", false},
    {"EndMarkerLengthWithSign", "THERMEXA-LANGUAGE-MODULE 2\n@STRINGTABLE\n@END +40 00\n",
     "the end marker is malformed", false},
    {"EndMarkerOfAnotherLength", "THERMEXA-LANGUAGE-MODULE 2\n@STRINGTABLE\n@END 39 00\n",
     "the content is 40 bytes long, the end marker says 39", false},
    {"ChecksumOfOtherContent", "THERMEXA-LANGUAGE-MODULE 2\n@STRINGTABLE\n@END 40 00\n",
     "the checksum does not match the content", false},
};

INSTANTIATE_TEST_SUITE_P(Cases, LanguageModuleInvalidTest, testing::ValuesIn(invalidCases),
                         CaseName());

// A module that lacks texts is refused, naming every id of the built-in table it lacks in
// ascending order and none it has; the ids come from the built-in table, so a new text
// changes no case here.
TEST(LanguageModuleParseTest, NamesEveryBuiltInTextItLacks)
{
    QList<int> builtIn = builtInResourceModule()->strings().keys();
    std::sort(builtIn.begin(), builtIn.end());
    const struct
    {
        const char *name;
        QList<int> given;
    } cases[] = {
        {"an empty string table", {}},
        {"only the first text", {builtIn.first()}},
        {"only the last text", {builtIn.last()}},
        {"all but the first and the last", builtIn.mid(1, builtIn.size() - 2)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray content = "THERMEXA-LANGUAGE-MODULE 2\n@STRINGTABLE\n";
        QStringList missing;
        for (const int id : builtIn) {
            if (c.given.contains(id))
                content += QByteArray::number(id) + "=a\n";
            else
                missing.append(QString::number(id));
        }
        const LanguageModuleRead read =
            parseLanguageModule(sealLanguageModule(content), QStringLiteral("/x/Thermexa.DEU"));
        EXPECT_FALSE(read.module.has_value()) << "content was accepted";
        EXPECT_EQ(read.error.toStdString(),
                  "/x/Thermexa.DEU: not a valid language module: line 2: string table: texts "
                  "missing: " +
                      missing.join(QStringLiteral(", ")).toStdString());
    }
}

TEST(LanguageModuleParseTest, RejectsOversizedContent)
{
    QByteArray content = "THERMEXA-LANGUAGE-MODULE 2\n@STRINGTABLE\n";
    content.append(QByteArray(LanguageModuleMaxSize + 1 - content.size(), '#'));
    const LanguageModuleRead read = parseLanguageModule(content, QStringLiteral("big"));
    EXPECT_FALSE(read.module.has_value());
    EXPECT_NE(read.error.toStdString().find("larger than 16777216 bytes"), std::string::npos)
        << read.error.toStdString();
}

class LanguageModuleFileTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    QString path(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }

    static void write(const QString &filePath, const QByteArray &content)
    {
        QFile file(filePath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << filePath.toStdString();
        ASSERT_EQ(file.write(content), content.size());
    }

    static QByteArray moduleWithHint(const char *hint)
    {
        return complete(QByteArray("THERMEXA-LANGUAGE-MODULE 2\n@STRINGTABLE\n1000=") + hint +
                        "\n");
    }

    static void expectError(const LanguageModuleRead &read, const char *reason)
    {
        EXPECT_FALSE(read.module.has_value()) << "file was accepted";
        EXPECT_NE(read.error.toStdString().find(reason), std::string::npos)
            << "expected reason \"" << reason << "\"\n came " << read.error.toStdString();
    }

    QTemporaryDir dir;
};

TEST_F(LanguageModuleFileTest, ReadsAValidFile)
{
    write(path("Thermexa.ENU"), moduleWithHint("Select"));
    const LanguageModuleRead read = readLanguageModuleFile(path("Thermexa.ENU"));
    ASSERT_TRUE(read.module.has_value()) << read.error.toStdString();
    EXPECT_EQ(read.module->strings().value(1000), QStringLiteral("Select"));
}

TEST_F(LanguageModuleFileTest, MissingFile)
{
    expectError(readLanguageModuleFile(path("Thermexa.ENU")), "the file does not exist");
}

TEST_F(LanguageModuleFileTest, FolderNamedLikeTheModule)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Thermexa.ENU")));
    expectError(readLanguageModuleFile(path("Thermexa.ENU")), "not a regular file");
}

#if defined(Q_OS_UNIX)
TEST_F(LanguageModuleFileTest, FifoIsNotReadAndDoesNotBlock)
{
    ASSERT_EQ(::mkfifo(path("Thermexa.ENU").toLocal8Bit().constData(), 0600), 0);
    expectError(readLanguageModuleFile(path("Thermexa.ENU")), "not a regular file");
}
#endif

TEST_F(LanguageModuleFileTest, OversizedFileIsRejected)
{
    QFile file(path("Thermexa.ENU"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("THERMEXA-LANGUAGE-MODULE 2\n@STRINGTABLE\n");
    ASSERT_TRUE(file.resize(LanguageModuleMaxSize + 1));
    file.close();
    expectError(readLanguageModuleFile(path("Thermexa.ENU")), "larger than 16777216 bytes");
}

TEST_F(LanguageModuleFileTest, FileOfExactlyTheLimitIsAccepted)
{
    QByteArray body = withEveryText("THERMEXA-LANGUAGE-MODULE 2\n@STRINGTABLE\n1000=x\n");
    // The end marker takes "@END ", eight digits, a blank, 64 hex digits and a line break.
    const qsizetype endMarkerSize = 5 + 8 + 1 + 64 + 1;
    body.append(QByteArray(LanguageModuleMaxSize - endMarkerSize - body.size() - 1, '#'));
    body.append('\n');
    const QByteArray content = sealLanguageModule(body);
    ASSERT_EQ(content.size(), LanguageModuleMaxSize);
    write(path("Thermexa.ENU"), content);
    const LanguageModuleRead read = readLanguageModuleFile(path("Thermexa.ENU"));
    ASSERT_TRUE(read.module.has_value()) << read.error.toStdString();
}

// The loader: three-letter name first, then two-letter name.
struct LoaderCase
{
    const char *name;
    const char *threeLetter;  // content of Thermexa.ENU, made whole when it starts with the
                              // signature; nullptr: absent; "<dir>": a folder
    const char *twoLetter;    // content of Thermexa.EN, same conventions
    const char *expectedHint; // 1000 of the loaded module; nullptr: nothing loads
    const char *expectedFile; // file the module came from
    int expectedFailures;
};

class LanguageModuleLoaderTest : public testing::TestWithParam<LoaderCase>
{
};

void place(const QString &filePath, const char *content)
{
    if (!content)
        return;
    if (QByteArray(content) == "<dir>") {
        ASSERT_TRUE(QDir().mkpath(filePath));
        return;
    }
    QFile file(filePath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const QByteArray bytes(content);
    file.write(bytes.startsWith("THERMEXA-LANGUAGE-MODULE") ? complete(bytes) : bytes);
}

TEST_P(LanguageModuleLoaderTest, TriesThreeLettersThenTwo)
{
    const LoaderCase &c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("my.app"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString applicationFilePath = folder + QStringLiteral("/Thermexa");
    place(folder + QStringLiteral("/Thermexa.ENU"), c.threeLetter);
    place(folder + QStringLiteral("/Thermexa.EN"), c.twoLetter);

    const LanguageModuleLoad load = findLanguageModule(1033, applicationFilePath);
    EXPECT_EQ(load.failures.size(), c.expectedFailures) << load.failures.join(u'\n').toStdString();
    if (!c.expectedHint) {
        EXPECT_FALSE(load.module.has_value()) << "loaded " << load.filePath.toStdString();
        EXPECT_TRUE(load.filePath.isEmpty());
        return;
    }
    ASSERT_TRUE(load.module.has_value()) << load.failures.join(u'\n').toStdString();
    EXPECT_EQ(load.module->strings().value(1000).toStdString(), c.expectedHint);
    EXPECT_EQ(load.filePath, folder + u'/' + QString::fromLatin1(c.expectedFile));
}

#define MODULE(hint) "THERMEXA-LANGUAGE-MODULE 2\n@STRINGTABLE\n1000=" hint "\n"

const LoaderCase loaderCases[] = {
    {"BothPresentThreeLettersWins", MODULE("from ENU"), MODULE("from EN"), "from ENU",
     "Thermexa.ENU", 0},
    {"OnlyThreeLetters", MODULE("from ENU"), nullptr, "from ENU", "Thermexa.ENU", 0},
    {"FirstMissingTwoLettersLoaded", nullptr, MODULE("from EN"), "from EN", "Thermexa.EN", 1},
    {"FirstInvalidTwoLettersLoaded", "MZ garbage", MODULE("from EN"), "from EN", "Thermexa.EN", 1},
    {"FirstIsFolderTwoLettersLoaded", "<dir>", MODULE("from EN"), "from EN", "Thermexa.EN", 1},
    {"FirstValidSecondInvalid", MODULE("from ENU"), "garbage", "from ENU", "Thermexa.ENU", 0},
    {"NeitherPresent", nullptr, nullptr, nullptr, nullptr, 2},
    {"BothInvalid", "garbage", "THERMEXA-LANGUAGE-MODULE 2\n", nullptr, nullptr, 2},
};

#undef MODULE

INSTANTIATE_TEST_SUITE_P(Cases, LanguageModuleLoaderTest, testing::ValuesIn(loaderCases),
                         CaseName());

TEST(LanguageModuleLoaderSingleTest, UnknownIdentifierTriesNothing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const LanguageModuleLoad load =
        findLanguageModule(9999, dir.filePath(QStringLiteral("Thermexa")));
    EXPECT_FALSE(load.module.has_value());
    EXPECT_TRUE(load.failures.isEmpty());
}

TEST(LanguageModuleLoaderSingleTest, DottedFolderIsNotCut)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("my.app"))));
    // A module named by cutting the folder name at its dot must not be taken.
    QFile wrong(dir.filePath(QStringLiteral("my.DEU")));
    ASSERT_TRUE(wrong.open(QIODevice::WriteOnly));
    wrong.write(complete("THERMEXA-LANGUAGE-MODULE 2\n@STRINGTABLE\n1000=wrong\n"));
    wrong.close();
    const LanguageModuleLoad load =
        findLanguageModule(1031, dir.filePath(QStringLiteral("my.app/Thermexa")));
    EXPECT_FALSE(load.module.has_value()) << "loaded " << load.filePath.toStdString();
}

} // namespace
