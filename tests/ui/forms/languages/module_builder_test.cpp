// The module builder: the modules it built for the program hold what a switch needs, and a
// module whose sources do not fit the windows is refused with the reader's message.
#include "language_fixture.h"

#include "core/text_resources.h"
#include "core/window_description/description_parser.h"
#include "i18n/language_module.h"
#include "i18n/shipped_languages.h"

#include "support/case_name.h"
#include "support/shipped_language_printer.h"

#include <QDir>
#include <QProcess>

namespace {

void forEachEntry(const DescriptionObject &entry,
                  const std::function<void(const DescriptionObject &)> &visit)
{
    visit(entry);
    for (const DescriptionObject &child : entry.children)
        forEachEntry(child, visit);
}

class BuiltModuleTest : public LanguageTest, public testing::WithParamInterface<ShippedLanguage>
{
};

TEST_P(BuiltModuleTest, HoldsEveryTextAndBothDescriptionsWithoutPicturesOrWindowPosition)
{
    const QString abbreviation = QString::fromLatin1(GetParam().abbreviation);
    const LanguageModuleRead read = parseLanguageModule(builtModule(abbreviation), abbreviation);
    ASSERT_TRUE(read.module) << read.error.toStdString();
    for (auto it = builtInResourceModule()->strings().cbegin();
         it != builtInResourceModule()->strings().cend(); ++it)
        EXPECT_TRUE(read.module->strings().contains(it.key())) << "text " << it.key();

    for (const char *window : {"TFRMMAIN", "TFRMINFO"}) {
        SCOPED_TRACE(window);
        const ModuleDescription *description =
            read.module->description(QString::fromLatin1(window));
        ASSERT_NE(description, nullptr);
        const WindowDescriptionParseResult parsed = parseWindowDescription(description->text);
        ASSERT_TRUE(parsed.ok()) << parsed.error.toString().toStdString();
        for (const DescriptionProperty &property : parsed.root->properties)
            EXPECT_TRUE(property.name != u"Left" && property.name != u"Top")
                << "the window's position is stored, line " << property.line;
        forEachEntry(*parsed.root, [](const DescriptionObject &entry) {
            for (const DescriptionProperty &property : entry.properties)
                EXPECT_NE(property.value.kind(), DescriptionValue::Kind::Binary)
                    << entry.name.toStdString() << "." << property.name.toStdString();
        });
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, BuiltModuleTest, testing::ValuesIn(shippedLanguages()),
                         CaseNameBy<&ShippedLanguage::abbreviation>());

struct BuilderFault
{
    const char *name;
    QString file; // the source changed
    QString from;
    QString to;
    QString expectedMessage;
};

class ModuleBuilderTest : public LanguageTest, public testing::WithParamInterface<BuilderFault>
{
};

// The English sources as the build passes them to the builder.
const std::pair<const char *, const char *> englishSources[] = {
    {"--strings", "strings.strings"},
    {"--main-texts", "shared/TfrmMain.texts"},
    {"--main-texts", "TfrmMain.texts"},
    {"--info-texts", "TfrmInfo.texts"},
};

QString englishSource(const QString &file)
{
    return file.startsWith(u"shared/")
               ? moduleSource(QStringLiteral("shared"), file.sliced(file.indexOf(u'/') + 1))
               : moduleSource(QStringLiteral("ENU"), file);
}

TEST_P(ModuleBuilderTest, RefusesSourcesThatDoNotFit)
{
    const BuilderFault &fault = GetParam();
    ProgramFolder sources;
    ASSERT_TRUE(QDir().mkpath(sources.filePath(QStringLiteral("shared"))));
    QStringList arguments;
    QString faultLocation; // where a fault in a table of texts is to be reported
    for (const auto &[option, file] : englishSources) {
        const QString name = QString::fromLatin1(file);
        QString text = englishSource(name);
        if (name == fault.file) {
            const qsizetype at = text.indexOf(fault.from);
            ASSERT_GE(at, 0) << fault.from.toStdString();
            text.replace(at, fault.from.size(), fault.to);
            if (name.endsWith(u".texts")) {
                faultLocation = QStringLiteral("%1, line %2: ")
                                    .arg(sources.filePath(name))
                                    .arg(text.first(at).count(u'\n') + 1);
            }
        }
        sources.writeFile(name, text.toUtf8());
        arguments << QString::fromLatin1(option) << sources.filePath(name);
    }
    const QString output = sources.filePath(QStringLiteral("Thermexa.ENU"));
    arguments << QStringLiteral("--output") << output;

    QProcess builder;
    builder.start(QStringLiteral(THERMEXA_MODULE_BUILDER), arguments);
    ASSERT_TRUE(builder.waitForFinished(60000));
    const QString errors = QString::fromUtf8(builder.readAllStandardError());
    EXPECT_EQ(builder.exitCode(), 1);
    EXPECT_TRUE(errors.contains(faultLocation + fault.expectedMessage)) << errors.toStdString();
    EXPECT_FALSE(QFile::exists(output)) << "a faulty module was written";
}

INSTANTIATE_TEST_SUITE_P(
    Faults, ModuleBuilderTest,
    testing::Values(
        BuilderFault{"MisspeltComponent", "TfrmMain.texts", "Label15.Caption", "Label51.Caption",
                     "the window has no component 'Label51'"},
        BuilderFault{"SettingTheControlLacks", "TfrmInfo.texts", "Label3.Caption = 'Date:'",
                     "Label3.Text = 'Date:'",
                     "Fehler beim Lesen von Label3.Text: Eigenschaft Text existiert nicht"},
        BuilderFault{
            "SettingOfTheSharedTable", "shared/TfrmMain.texts", "cmbTD.ItemIndex",
            "cmbTD.ItemIndexes",
            "Fehler beim Lesen von cmbTD.ItemIndexes: Eigenschaft ItemIndexes existiert nicht"},
        BuilderFault{"BrokenValue", "TfrmInfo.texts", "Label1.Caption = 'Data file:'",
                     "Label1.Caption = 'Data file:", "Ungültiges Stream-Format"},
        BuilderFault{"NotAnEntry", "TfrmInfo.texts", "Label1.Caption = 'Data file:'",
                     "Label1 Caption 'Data file:'", "not a \"component.setting = text\" entry"},
        BuilderFault{"EntryGivenTwice", "TfrmInfo.texts", "Label2.Caption", "Label1.Caption",
                     "Label1.Caption is given twice"},
        BuilderFault{"MissingText", "strings.strings", "65101=OK", "", "texts missing: 65101"},
        BuilderFault{"LineStartingWithAtSign", "strings.strings", "# Hints", "@Hints",
                     "may not start with \"@\""}),
    CaseName());

TEST_F(LanguageTest, ModuleBuilderWritesACheckedModule)
{
    ProgramFolder sources;
    const QString output = sources.filePath(QStringLiteral("Thermexa.ENU"));
    const QString folder = QStringLiteral(THERMEXA_LANGUAGE_SOURCES "/");
    QStringList arguments;
    for (const auto &[option, file] : englishSources) {
        const QString name = QString::fromLatin1(file);
        arguments << QString::fromLatin1(option)
                  << folder + (name.startsWith(u"shared/") ? name : QStringLiteral("ENU/") + name);
    }
    arguments << QStringLiteral("--output") << output;
    QProcess builder;
    builder.start(QStringLiteral(THERMEXA_MODULE_BUILDER), arguments);
    ASSERT_TRUE(builder.waitForFinished(60000));
    EXPECT_EQ(builder.exitCode(), 0) << builder.readAllStandardError().toStdString();
    QFile written(output);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), builtModule(QStringLiteral("ENU")));
}

} // namespace
