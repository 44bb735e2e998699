// The module builder: the modules it built for the program hold what a switch needs, and a
// module whose sources do not fit the windows is refused with the reader's message.
#include "language_fixture.h"

#include "core/formtext/form_parser.h"
#include "core/text_resources.h"
#include "i18n/language_module.h"

#include <QProcess>

namespace {

// Visits the entry itself before its children and recurses into each child, so a component nested
// at any depth is reached.
void forEachEntry(const FormObject &entry, const std::function<void(const FormObject &)> &visit)
{
    visit(entry);
    for (const FormObject &child : entry.children)
        forEachEntry(child, visit);
}

// The parameter is the abbreviation of one language, such as "ENU", so each test body runs once
// per built module.
class BuiltModuleTest : public LanguageTest, public testing::WithParamInterface<const char *>
{
};

TEST_P(BuiltModuleTest, HoldsEveryTextAndBothDescriptionsWithoutPicturesOrWindowPosition)
{
    const QString abbreviation = QString::fromLatin1(GetParam());
    const LanguageModuleRead read = parseLanguageModule(builtModule(abbreviation), abbreviation);
    // Ends the test with the reader's own message when parsing gave no module, because everything
    // below dereferences read.module.
    ASSERT_TRUE(read.module) << read.error.toStdString();
    // Walks the built-in table rather than the module's, so a missing key is reported, while an
    // additional key in the module passes. The texts themselves are not compared here.
    for (auto it = BuiltInResourceModule()->strings().cbegin();
         it != BuiltInResourceModule()->strings().cend(); ++it)
        EXPECT_TRUE(read.module->strings().contains(it.key())) << "text " << it.key();

    for (const char *window : {"TFRMMAIN", "TFRMINFO"}) {
        SCOPED_TRACE(window);
        const ModuleDescription *description =
            read.module->description(QString::fromLatin1(window));
        // Must stop here on null, since the description's text is read next.
        ASSERT_NE(description, nullptr);
        const FormParseResult parsed = parseFormText(description->text);
        ASSERT_TRUE(parsed.ok()) << parsed.error.toString().toStdString();
        // Looks at the root's own properties alone: Left and Top are rejected for the window,
        // while the components inside it may keep theirs.
        for (const FormProperty &property : parsed.root->properties)
            EXPECT_TRUE(property.name != u"Left" && property.name != u"Top")
                << "the window's position is stored, line " << property.line;
        // Unlike the position check, this covers the root and its nested components, because a
        // binary value could sit at any level.
        forEachEntry(*parsed.root, [](const FormObject &entry) {
            for (const FormProperty &property : entry.properties)
                EXPECT_NE(property.value.kind(), FormValue::Kind::Binary)
                    << entry.name.toStdString() << "." << property.name.toStdString();
        });
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, BuiltModuleTest, testing::Values("DEU", "ENU", "FRA", "ITA"));

// One deliberate error: in the source named by file, the text from is replaced by to, and the
// builder must then report expectedMessage.
struct BuilderFault
{
    // Becomes part of the test's name through the generator lambda below, so it must be unique and
    // made of characters GoogleTest accepts there.
    const char *name;
    QString file; // the source changed
    QString from;
    QString to;
    // Searched for within the error output, so part of the message is enough.
    QString expectedMessage;
};

class ModuleBuilderTest : public LanguageTest, public testing::WithParamInterface<BuilderFault>
{
};

TEST_P(ModuleBuilderTest, RefusesSourcesThatDoNotFit)
{
    const BuilderFault &fault = GetParam();
    ProgramFolder sources;
    QStringList arguments;
    // Pairs each command-line option with its source file. The three sources are copied to the
    // temporary folder and just the one matching fault.file is altered, so a refusal can be traced
    // to that change.
    for (const auto &[option, file] :
         {std::pair{"--strings", "strings.strings"}, std::pair{"--main-form", "TfrmMain.form"},
          std::pair{"--info-form", "TfrmInfo.form"}}) {
        const QString name = QString::fromLatin1(file);
        QString text = moduleSource(QStringLiteral("ENU"), name);
        if (name == fault.file) {
            // Without this check, a source that no longer contains the text would be copied
            // unaltered, and the test would fail further down with no hint of the cause.
            ASSERT_TRUE(text.contains(fault.from)) << fault.from.toStdString();
            // Replaces each occurrence. The colon in a pattern such as "object Label1: TLabel"
            // keeps it from also matching "object Label15: TLabel".
            text.replace(fault.from, fault.to);
        }
        sources.writeFile(name, text.toUtf8());
        arguments << QString::fromLatin1(option) << sources.filePath(name);
    }
    // The folder is new for this test, so a file found at this path after the run can come only
    // from the builder.
    const QString output = sources.filePath(QStringLiteral("Thermexa.ENU"));
    arguments << QStringLiteral("--output") << output;

    QProcess builder;
    builder.start(QStringLiteral(THERMEXA_MODULE_BUILDER), arguments);
    // Also returns false when the builder could not be started, and the exit code means something
    // only once the process has finished.
    ASSERT_TRUE(builder.waitForFinished(60000));
    const QString errors = QString::fromUtf8(builder.readAllStandardError());
    EXPECT_EQ(builder.exitCode(), 1);
    EXPECT_TRUE(errors.contains(fault.expectedMessage)) << errors.toStdString();
    EXPECT_FALSE(QFile::exists(output)) << "a faulty module was written";
}

// MisspeltComponent shows the pattern: "Label15" in the main form becomes "Label51", and the
// message has to name 'Label51', the component that was not found.
INSTANTIATE_TEST_SUITE_P(
    Faults, ModuleBuilderTest,
    testing::Values(
        BuilderFault{"MisspeltComponent", "TfrmMain.form", "object Label15: TLabel",
                     "object Label51: TLabel", "Vorfahr für 'Label51' nicht gefunden"},
        BuilderFault{"SettingTheKitLacks", "TfrmInfo.form", "Caption = 'Date:'", "Text = 'Date:'",
                     "Fehler beim Lesen von Label3.Text: Eigenschaft Text existiert nicht"},
        BuilderFault{"BrokenDescription", "TfrmInfo.form", "object Label1: TLabel",
                     "object Label1 TLabel", "Ungültiges Stream-Format"},
        BuilderFault{"MissingText", "strings.strings", "65101=OK", "", "texts missing: 65101"},
        BuilderFault{"LineStartingWithAtSign", "strings.strings", "# Hints", "@Hints",
                     "may not start with \"@\""}),
    [](const testing::TestParamInfo<BuilderFault> &info) { return info.param.name; });

// The counterpart of the refusals: the unaltered English sources must give exit code 0 and a
// module file.
TEST_F(LanguageTest, ModuleBuilderWritesACheckedModule)
{
    ProgramFolder sources;
    const QString output = sources.filePath(QStringLiteral("Thermexa.ENU"));
    const QString folder = QStringLiteral(THERMEXA_LANGUAGE_SOURCES "/ENU/");
    QProcess builder;
    builder.start(QStringLiteral(THERMEXA_MODULE_BUILDER),
                  {"--strings", folder + "strings.strings", "--main-form", folder + "TfrmMain.form",
                   "--info-form", folder + "TfrmInfo.form", "--output", output});
    ASSERT_TRUE(builder.waitForFinished(60000));
    EXPECT_EQ(builder.exitCode(), 0) << builder.readAllStandardError().toStdString();
    QFile written(output);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // Compares byte for byte with the module built for the program, so output that varied from run
    // to run would fail here.
    EXPECT_EQ(written.readAll(), builtModule(QStringLiteral("ENU")));
}

} // namespace
