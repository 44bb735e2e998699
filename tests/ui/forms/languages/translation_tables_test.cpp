// A translation's tables of texts are what a switch shows. Translators keep flat
// "component.setting = text" tables; the module builder lays them over the windows' tree.
// After switching to a shipped language, every text of its tables stands in its window, and
// every other text of both windows is exactly what it was before the switch.
#include "language_fixture.h"

#include "core/window_description/description_parser.h"
#include "i18n/shipped_languages.h"

#include "support/case_name.h"
#include "support/shipped_language_printer.h"

#include <QMetaProperty>

#include <map>

namespace {

struct TableText
{
    QString text;
    int line;
};

// component -> setting -> text, read line by line from one table of a language: only the
// entries whose value is a text (the shared table holds none).
using TableTexts = std::map<QString, std::map<QString, TableText>>;

TableTexts readTableTexts(const QString &abbreviation, const QString &file)
{
    TableTexts texts;
    const QStringList lines = moduleSource(abbreviation, file).split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(QStringLiteral("//")))
            continue;
        const qsizetype equals = line.indexOf(u'=');
        const QString key = line.first(qMax<qsizetype>(equals, 0)).trimmed();
        const qsizetype dot = key.indexOf(u'.');
        if (equals < 0 || dot <= 0) {
            ADD_FAILURE() << file.toStdString() << ", line " << i + 1 << ": not an entry";
            continue;
        }
        // The value is written as in a window description; the description parser reads it.
        const WindowDescriptionParseResult parsed =
            parseWindowDescription(QStringLiteral("object x: TX\n  %1\nend")
                                       .arg(key.sliced(dot + 1) + QStringLiteral(" = ") +
                                            line.sliced(equals + 1).trimmed()));
        if (!parsed.ok() || parsed.root->properties.size() != 1) {
            ADD_FAILURE() << file.toStdString() << ", line " << i + 1 << ": value does not parse";
            continue;
        }
        const DescriptionProperty &property = parsed.root->properties.first();
        if (property.value.kind() == DescriptionValue::Kind::String)
            texts[key.first(dot)][property.name] = {property.value.text(), int(i) + 1};
    }
    return texts;
}

// Every text setting of the window and of its named components, by component and setting:
// the controls' own properties (Caption, Hint, AccessibleDescription...), not the ones of Qt's
// classes beneath them, which mirror those (a label's "text", a window's "windowTitle").
TableTexts shownTexts(QObject *window)
{
    TableTexts shown;
    QList<QObject *> components = window->findChildren<QObject *>();
    components.prepend(window);
    for (QObject *component : components) {
        if (component->objectName().isEmpty())
            continue;
        for (const QMetaObject *meta = component->metaObject();
             meta && !QByteArrayView(meta->className()).startsWith("Q");
             meta = meta->superClass()) {
            for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
                const QMetaProperty property = meta->property(i);
                if (property.metaType().id() != QMetaType::QString)
                    continue;
                shown[component->objectName()][QString::fromLatin1(property.name())] = {
                    property.read(component).toString(), 0};
            }
        }
    }
    return shown;
}

const TableText *entryOf(const TableTexts &table, const QString &component, const QString &setting)
{
    const auto settings = table.find(component);
    if (settings == table.end())
        return nullptr;
    const auto entry = settings->second.find(setting);
    return entry == settings->second.end() ? nullptr : &entry->second;
}

class TranslationTablesTest : public LanguageTest,
                              public testing::WithParamInterface<ShippedLanguage>
{
};

TEST_P(TranslationTablesTest, SwitchShowsExactlyTheTablesTexts)
{
    const QString abbreviation = QString::fromLatin1(GetParam().abbreviation);
    ProgramFolder folder;
    folder.copyTables();
    copyModule(folder, QStringLiteral("DEU"));
    copyModule(folder, abbreviation);
    StartedProgram program(folder);
    ASSERT_EQ(program.takeErrors(), QStringList());

    struct Window
    {
        QObject *window;
        QString table;
    };
    for (const Window &w : {Window{&program.main(), QStringLiteral("TfrmMain.texts")},
                            Window{&program.info(), QStringLiteral("TfrmInfo.texts")}}) {
        SCOPED_TRACE(w.table.toStdString());
        const TableTexts before = shownTexts(w.window);
        program.main().SetLanguage(GetParam().localeIdentifier);
        ASSERT_EQ(program.takeErrors(), QStringList());
        const TableTexts after = shownTexts(w.window);
        const TableTexts table = readTableTexts(abbreviation, w.table);
        ASSERT_FALSE(table.empty());

        for (const auto &[component, settings] : table) {
            for (const auto &[setting, entry] : settings) {
                const auto shown = after.find(component);
                ASSERT_NE(shown, after.end())
                    << "line " << entry.line << ": no component " << component.toStdString();
                const auto value = shown->second.find(setting);
                ASSERT_NE(value, shown->second.end())
                    << "line " << entry.line << ": " << component.toStdString()
                    << " has no text setting " << setting.toStdString();
                EXPECT_EQ(value->second.text.toStdString(), entry.text.toStdString())
                    << "line " << entry.line << ": " << component.toStdString() << "."
                    << setting.toStdString();
            }
        }
        for (const auto &[component, settings] : before) {
            for (const auto &[setting, shownBefore] : settings) {
                if (entryOf(table, component, setting))
                    continue; // checked above
                // A menu item with an action shows the action's texts.
                QObject *object = componentOf(w.window, component);
                const auto *action =
                    object ? object->property("Action").value<QObject *>() : nullptr;
                const TableText *followed =
                    action ? entryOf(table, action->objectName(), setting) : nullptr;
                EXPECT_EQ(after.at(component).at(setting).text.toStdString(),
                          (followed ? followed->text : shownBefore.text).toStdString())
                    << component.toStdString() << "." << setting.toStdString()
                    << (followed ? " does not follow its action"
                                 : " changed though the table does not name it");
            }
        }
        // Back to German for the other window, so it starts from the built-in texts too.
        program.main().SetLanguage(1031);
        ASSERT_EQ(program.takeErrors(), QStringList());
    }
}

INSTANTIATE_TEST_SUITE_P(ShippedLanguages, TranslationTablesTest,
                         testing::ValuesIn(translatedLanguages()),
                         CaseNameBy<&ShippedLanguage::abbreviation>());

} // namespace
