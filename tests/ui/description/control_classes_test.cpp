// The built-in descriptions of both windows read with the program's real controls:
// every component of every class is built with its settings, and a translated copy is
// re-read in place and checked the way a language switch does.
#include "control_test_windows.h"
#include "read_mode_printer.h"

#include "core/window_description/description_parser.h"
#include "support/qt_printers.h"
#include "support/read_result_text.h"
#include "ui/description/component_registry.h"
#include "ui/description/control_classes.h"
#include "ui/description/description_reader.h"
#include "ui/forms/error_texts.h"
#include "ui/foundation/tcollection.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSet>

#include <functional>
#include <memory>

// Outside any namespace: the resource initialiser is declared where this runs.
static void initBuiltInForms()
{
    Q_INIT_RESOURCE(builtin_forms);
}

namespace {

QString builtInDescription(const QString &windowClass)
{
    initBuiltInForms();
    QFile file(QStringLiteral(":/forms/%1.form").arg(windowClass));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

void forEachEntry(const DescriptionObject &entry,
                  const std::function<void(const DescriptionObject &)> &visit)
{
    visit(entry);
    for (const DescriptionObject &child : entry.children)
        forEachEntry(child, visit);
}

QObject *subObject(QObject *object, const char *name)
{
    return object ? object->property(name).value<QObject *>() : nullptr;
}

// The named components of a window, excluding collection items and sub-objects.
QSet<QObject *> namedComponents(QObject *window)
{
    QSet<QObject *> found;
    for (QObject *object : window->findChildren<QObject *>())
        if (!object->objectName().isEmpty())
            found.insert(object);
    return found;
}

class ControlClasses : public testing::Test
{
protected:
    ControlClasses() { registerControlClasses(registry); }

    template <typename Window> std::unique_ptr<Window> build(const QString &windowClass)
    {
        auto window = std::make_unique<Window>();
        const QString text = builtInDescription(windowClass);
        EXPECT_FALSE(text.isEmpty()) << "no built-in description " << windowClass.toStdString();
        const DescriptionReadResult result =
            readDescription(window.get(), text, DescriptionReadMode::Create, &registry);
        EXPECT_TRUE(result.ok) << windowClass.toStdString() << ": " << show(result);
        return window;
    }

    QObject *find(QObject *window, const char *name)
    {
        QObject *found = window->findChild<QObject *>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << "component " << name << " missing";
        return found;
    }

    ComponentRegistry registry;
};

TEST_F(ControlClasses, EveryEntryOfBothWindowsIsBuiltWithItsClass)
{
    const std::pair<const char *, std::function<std::unique_ptr<TForm>()>> windows[] = {
        {"TfrmMain", [this] { return build<ControlTestMainWindow>(QStringLiteral("TfrmMain")); }},
        {"TfrmInfo", [this] { return build<ControlTestInfoWindow>(QStringLiteral("TfrmInfo")); }},
    };
    for (const auto &[windowClass, make] : windows) {
        SCOPED_TRACE(windowClass);
        const std::unique_ptr<TForm> window = make();
        const WindowDescriptionParseResult parsed = parseWindowDescription(
            QStringView(builtInDescription(QString::fromLatin1(windowClass))));
        ASSERT_TRUE(parsed.ok()) << parsed.error.toString().toStdString();
        int entries = 0;
        forEachEntry(*parsed.root, [&](const DescriptionObject &entry) {
            if (&entry == &*parsed.root)
                return;
            ++entries;
            QObject *component = window->findChild<QObject *>(entry.name);
            ASSERT_NE(component, nullptr) << entry.name.toStdString() << " not built";
            EXPECT_EQ(QString::fromLatin1(component->metaObject()->className()), entry.className)
                << entry.name.toStdString();
        });
        EXPECT_GT(entries, 10);
    }
}

TEST_F(ControlClasses, MainWindowSettingsReachTheControls)
{
    const auto window = build<ControlTestMainWindow>(QStringLiteral("TfrmMain"));
    EXPECT_EQ(window->Caption(), " Thermexa");
    EXPECT_EQ(window->ClientWidth(), 742);
    EXPECT_EQ(window->ClientHeight(), 449);
    EXPECT_EQ(window->Font()->property("Name").toString(), "Tahoma");
    EXPECT_EQ(window->Menu(), find(window.get(), "mmnMain")) << "reference resolved";
    EXPECT_FALSE(window->Icon()->property("Data").toByteArray().isEmpty());

    QObject *pnlSelections = find(window.get(), "pnlSelections");
    QObject *borders = subObject(pnlSelections, "BorderWidth");
    QObject *bevels = subObject(pnlSelections, "EnhBevelAdjustments");
    ASSERT_TRUE(borders && bevels);
    EXPECT_EQ(borders->property("Left").toInt(), 4);
    EXPECT_EQ(borders->property("Bottom").toInt(), 0);
    EXPECT_EQ(borders->property("Unique").toInt(), -1);
    EXPECT_EQ(bevels->property("ColorArea").value<TColor>(), TColor(14609903));
    EXPECT_EQ(bevels->property("ColorBottom").value<TColor>(), Colors::clBlack);

    QObject *cmbDL = find(window.get(), "cmbDL");
    EXPECT_EQ(cmbDL->property("Tag").toInt(), 1000);
    EXPECT_EQ(cmbDL->property("ItemIndex").toInt(), -1);
    EXPECT_EQ(find(window.get(), "lblL")->property("FocusControl").value<QObject *>(), cmbDL);
    EXPECT_EQ(find(window.get(), "lblEmpfehlungen")->property("Caption").toString(),
              "L-Maß in Abhängigkeit des\r\nAnspritzpunktdurchmessers und Materials.");
    EXPECT_EQ(find(window.get(), "Beenden1")->property("Action").value<QObject *>(),
              find(window.get(), "actExit"));

    auto *panels = qobject_cast<TCollection *>(subObject(find(window.get(), "stbMain"), "Panels"));
    ASSERT_NE(panels, nullptr);
    ASSERT_EQ(panels->count(), 1);
    EXPECT_EQ(panels->item(0)->property("Width").toInt(), 50);

    QObject *drawing = subObject(find(window.get(), "imgAssembly"), "Picture");
    ASSERT_NE(drawing, nullptr);
    EXPECT_TRUE(drawing->property("Data").toByteArray().startsWith("\xFF\xD8"));
    QString decodeError;
    QMetaObject::invokeMethod(drawing, "errorString", Q_RETURN_ARG(QString, decodeError));
    EXPECT_TRUE(decodeError.isEmpty()) << decodeError.toStdString();

    QMetaObject::invokeMethod(cmbDL, "OnChange", Q_ARG(QObject *, cmbDL));
    QMetaObject::invokeMethod(cmbDL, "OnEnter", Q_ARG(QObject *, cmbDL));
    QObject *actExit = find(window.get(), "actExit");
    QMetaObject::invokeMethod(actExit, "OnExecute", Q_ARG(QObject *, actExit));
    EXPECT_EQ(window->calls, QStringList({"cmbAuswahlChange:cmbDL", "cmbAuswahlEnter:cmbDL",
                                          "actExitExecute:actExit"}));
}

// What a language module carries: the same description with other texts.
QString translatedMainDescription()
{
    QString text = builtInDescription(QStringLiteral("TfrmMain"));
    text.replace(QStringLiteral("Caption = ' Thermexa'"),
                 QStringLiteral("Caption = ' Thermexa EN'"));
    text.replace(QStringLiteral("'Düsenlänge'"), QStringLiteral("'Nozzle length'"));
    text.replace(QStringLiteral("'&Datei'"), QStringLiteral("'&File'"));
    text.replace(QStringLiteral("'&Beenden'"), QStringLiteral("'E&xit'"));
    return text;
}

// Every setting a real description names must exist on its class with that name: the reader
// refuses unknown settings, so reading both built-in descriptions with the program's controls in
// every mode proves each of them, and the next test shows that a name missing from a class is
// refused for every entry of both windows.
TEST_F(ControlClasses, BothRealDescriptionsReadInEveryMode)
{
    const std::pair<const char *, std::function<std::unique_ptr<TForm>()>> windows[] = {
        {"TfrmMain", [this] { return build<ControlTestMainWindow>(QStringLiteral("TfrmMain")); }},
        {"TfrmInfo", [this] { return build<ControlTestInfoWindow>(QStringLiteral("TfrmInfo")); }},
    };
    for (const auto &[windowClass, make] : windows) {
        SCOPED_TRACE(windowClass);
        const std::unique_ptr<TForm> window = make();
        const QString text = builtInDescription(QString::fromLatin1(windowClass));
        for (DescriptionReadMode mode :
             {DescriptionReadMode::Check, DescriptionReadMode::AsInherited}) {
            SCOPED_TRACE(testing::PrintToString(mode));
            const DescriptionReadResult result = readDescription(window.get(), text, mode);
            EXPECT_TRUE(result.ok) << show(result);
        }
    }
}

TEST_F(ControlClasses, AnUnknownSettingIsRefusedOnEveryEntryOfBothRealDescriptions)
{
    const std::pair<const char *, std::function<std::unique_ptr<TForm>()>> windows[] = {
        {"TfrmMain", [this] { return build<ControlTestMainWindow>(QStringLiteral("TfrmMain")); }},
        {"TfrmInfo", [this] { return build<ControlTestInfoWindow>(QStringLiteral("TfrmInfo")); }},
    };
    for (const auto &[windowClass, make] : windows) {
        SCOPED_TRACE(windowClass);
        const std::unique_ptr<TForm> window = make();
        const QString text = builtInDescription(QString::fromLatin1(windowClass));
        const WindowDescriptionParseResult parsed = parseWindowDescription(QStringView(text));
        ASSERT_TRUE(parsed.ok()) << parsed.error.toString().toStdString();
        forEachEntry(*parsed.root, [&](const DescriptionObject &entry) {
            SCOPED_TRACE(entry.name.toStdString());
            // The unknown setting goes first into the entry, right after its opening line.
            const QString opening =
                QStringLiteral("object %1: %2\n").arg(entry.name, entry.className);
            const qsizetype at = text.indexOf(opening);
            ASSERT_GE(at, 0);
            const QString faulty =
                QString(text).insert(at + opening.size(), QStringLiteral("Gibtsnicht = 1\n"));
            for (DescriptionReadMode mode :
                 {DescriptionReadMode::Check, DescriptionReadMode::AsInherited}) {
                const DescriptionReadResult result = readDescription(window.get(), faulty, mode);
                EXPECT_FALSE(result.ok);
                EXPECT_EQ(descriptionReadErrorText(result),
                          QStringLiteral("Fehler beim Lesen von %1.Gibtsnicht: Eigenschaft "
                                         "Gibtsnicht existiert nicht")
                              .arg(entry.name))
                    << show(result);
            }
        });
    }
}

TEST_F(ControlClasses, TranslatedCopyIsCheckedThenReadInPlace)
{
    const auto window = build<ControlTestMainWindow>(QStringLiteral("TfrmMain"));
    QObject *cmbDL = find(window.get(), "cmbDL");
    cmbDL->setProperty("Items", QStringList({"150", "175", "200"}));
    cmbDL->setProperty("ItemIndex", 1);
    auto *panels = qobject_cast<TCollection *>(subObject(find(window.get(), "stbMain"), "Panels"));
    ASSERT_TRUE(panels && panels->count() == 1);
    panels->item(0)->setProperty("Text", QStringLiteral("Bitte wählen Sie die Düsenlänge aus ..."));
    const QSet<QObject *> before = namedComponents(window.get());
    QHash<QObject *, QObject *> parents;
    for (QObject *object : before)
        parents.insert(object, object->parent());
    const QString translated = translatedMainDescription();

    const DescriptionReadResult checked =
        readDescription(window.get(), translated, DescriptionReadMode::Check);
    ASSERT_TRUE(checked.ok) << show(checked);
    EXPECT_EQ(window->Caption(), " Thermexa") << "check applies nothing";

    const DescriptionReadResult reread =
        readDescription(window.get(), translated, DescriptionReadMode::AsInherited);
    ASSERT_TRUE(reread.ok) << show(reread);

    EXPECT_EQ(window->Caption(), " Thermexa EN");
    EXPECT_EQ(find(window.get(), "lblDuesenlaenge")->property("Caption").toString(),
              "Nozzle length");
    EXPECT_EQ(find(window.get(), "Datei1")->property("Caption").toString(), "&File");
    EXPECT_EQ(find(window.get(), "actExit")->property("Caption").toString(), "E&xit");
    EXPECT_EQ(cmbDL->property("Items").toStringList(), QStringList({"150", "175", "200"}));
    EXPECT_EQ(cmbDL->property("ItemIndex").toInt(), 1) << "stored -1 keeps the choice";
    ASSERT_EQ(panels->count(), 1);
    EXPECT_TRUE(panels->item(0)->property("Text").toString().isEmpty())
        << "the status bar's panel is built anew, so its text is gone";

    const QSet<QObject *> after = namedComponents(window.get());
    EXPECT_EQ(after, before) << "nothing created or deleted";
    for (QObject *object : after)
        EXPECT_EQ(object->parent(), parents.value(object))
            << object->objectName().toStdString() << " moved";

    window->calls.clear();
    QMetaObject::invokeMethod(cmbDL, "OnChange", Q_ARG(QObject *, cmbDL));
    EXPECT_EQ(window->calls, QStringList({"cmbAuswahlChange:cmbDL"})) << "bound once";
}

TEST_F(ControlClasses, StatusBarPanelsAreCheckedAlsoWhileTheBarHasNone)
{
    // A description may leave the status bar without panels; the next description's panel
    // settings must still be checked against the panel class, not refused for lack of one.
    const auto window = build<ControlTestMainWindow>(QStringLiteral("TfrmMain"));
    const QString emptied = QStringLiteral("object frmMain: TfrmMain\n"
                                           "  object stbMain: TStatusBar\n"
                                           "    Panels = <>\n"
                                           "  end\n"
                                           "end\n");
    const DescriptionReadResult cleared =
        readDescription(window.get(), emptied, DescriptionReadMode::AsInherited);
    ASSERT_TRUE(cleared.ok) << show(cleared);
    auto *panels = qobject_cast<TCollection *>(subObject(find(window.get(), "stbMain"), "Panels"));
    ASSERT_TRUE(panels && panels->count() == 0);

    const QString onePanel = QStringLiteral("object frmMain: TfrmMain\n"
                                            "  object stbMain: TStatusBar\n"
                                            "    Panels = <\n"
                                            "      item\n"
                                            "        Bevel = pbNone\n"
                                            "        Width = 50\n"
                                            "      end>\n"
                                            "  end\n"
                                            "end\n");
    const DescriptionReadResult checked =
        readDescription(window.get(), onePanel, DescriptionReadMode::Check);
    EXPECT_TRUE(checked.ok) << show(checked);
    EXPECT_EQ(panels->count(), 0) << "check applies nothing";
}

TEST_F(ControlClasses, FaultyCopiesFailTheCheckWithTheirReadError)
{
    const auto window = build<ControlTestMainWindow>(QStringLiteral("TfrmMain"));
    const QString good = translatedMainDescription();
    struct Case
    {
        const char *name;
        QString text;
        QString message;
    };
    QString damagedPicture = good;
    // The drawing's JPEG bytes begin with the start-of-image marker; break that marker.
    const qsizetype jpeg = damagedPicture.indexOf(QStringLiteral("FFD8FF"));
    ASSERT_GE(jpeg, 0);
    damagedPicture.replace(jpeg, 6, QStringLiteral("FFD800"));
    const Case cases[] = {
        {"unknown component",
         QString(good).replace(QStringLiteral("object lblL: TLabel"),
                               QStringLiteral("object lblGibtsNicht: TLabel")),
         QStringLiteral("Vorfahr für 'lblGibtsNicht' nicht gefunden")},
        {"unknown handler",
         QString(good).replace(QStringLiteral("OnShow = FormShow"),
                               QStringLiteral("OnShow = FormZeigen")),
         QStringLiteral(
             "Fehler beim Lesen von frmMain.OnShow: Methode 'FormZeigen' nicht gefunden")},
        {"bevel side that does not exist",
         QString(good).replace(QStringLiteral("[bsLeft, bsTop, bsBottom, bsRight]"),
                               QStringLiteral("[bsLeft, bsMiddle]")),
         QStringLiteral("Fehler beim Lesen von pnlSelections.EnhBevelAdjustments."
                        "DrawInnerBevelSides: Ungültiger Eigenschaftswert")},
        {"damaged drawing", damagedPicture, QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const DescriptionReadResult result =
            readDescription(window.get(), c.text, DescriptionReadMode::Check);
        ASSERT_FALSE(result.ok);
        if (c.message.isEmpty())
            EXPECT_EQ(descriptionReadErrorText(result),
                      QStringLiteral("Fehler beim Lesen von imgAssembly.Picture.Data: Bild konnte "
                                     "nicht gelesen werden"))
                << show(result);
        else
            EXPECT_EQ(descriptionReadErrorText(result), c.message) << show(result);
    }
    EXPECT_EQ(window->Caption(), " Thermexa") << "no check applied anything";

    // Reading the damaged copy in place reports the same picture error.
    const DescriptionReadResult reread =
        readDescription(window.get(), damagedPicture, DescriptionReadMode::AsInherited);
    ASSERT_FALSE(reread.ok);
    EXPECT_EQ(
        descriptionReadErrorText(reread),
        QStringLiteral(
            "Fehler beim Lesen von imgAssembly.Picture.Data: Bild konnte nicht gelesen werden"))
        << show(reread);
}

} // namespace
