// The reader against small test components: building a window, re-reading it as
// inherited, checking without applying, and every read error with its exact text.
#include "read_mode_printer.h"
#include "reader_test_components.h"

#include "core/text_ids.h"
#include "core/text_resources.h"
#include "support/case_name.h"
#include "support/qt_printers.h"
#include "support/read_result_text.h"
#include "ui/description/component_registry.h"
#include "ui/description/description_reader.h"
#include "ui/forms/error_texts.h"

#include <gtest/gtest.h>

#include <QSet>

namespace {

const char16_t kCreateDescription[] = uR"(object frmTest: TestWindow
  Caption = ' Thermexa'
  ClientWidth = 742
  Font.Name = 'Courier New'
  Font.Style = [fsBold, fsUnderline]
  ActiveControl = cmbB
  OnCreate = FormCreate
  object pnl: TestControl
    Left = 5
    Align = alLeft
    Color = clBlack
    Transparent = True
    object cmbA: TestControl
      Tag = 1000
      Items = ('1' '2' '3')
      ItemIndex = 2
      Caption = 'L-Maß'#13#10'x'
      OnChange = cmbChange
      FocusControl = cmbB
    end
  end
  object cmbB: TestControl
    ItemIndex = -1
    Color = 14609903
    Panels = <
      item
        Width = 50
        Text = 'a'
      end
      item
        Width = 70
        Alignment = taCenter
      end>
    Picture.Data = {504943FF}
    OnChange = cmbChange
  end
  object actExit: TestAction
    Caption = '&Beenden'
    OnExecute = actExecute
  end
end
)";

// A translated copy: a few components, listed flat under the window.
const char16_t kRereadDescription[] = uR"(object frmTest: TestWindow
  Caption = ' Thermexa EN'
  OnCreate = FormCreate
  object cmbA: TestControl
    Caption = 'L-dimension'
    ItemIndex = -1
    OnChange = cmbOtherChange
  end
  object cmbB: TestControl
    ItemIndex = 0
    Panels = <
      item
        Width = 99
      end>
    OnChange = cmbChange
  end
end
)";

class ReaderTest : public testing::Test
{
protected:
    ReaderTest()
    {
        ReaderLog::entries().clear();
        registry.add(QStringLiteral("TestControl"), [](QObject *parent) -> QObject * {
            return new TestControl(qobject_cast<QWidget *>(parent));
        });
        registry.add(QStringLiteral("TestAction"),
                     [](QObject *parent) -> QObject * { return new TestAction(parent); });
    }

    void create()
    {
        const DescriptionReadResult result =
            readDescription(&window, kCreateDescription, DescriptionReadMode::Create, &registry);
        ASSERT_TRUE(result.ok) << show(result);
        ReaderLog::entries().clear();
    }

    template <typename T = TestControl> T *component(const char *name)
    {
        T *found = window.findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << "component " << name << " missing";
        return found;
    }

    QList<QObject *> descendants() { return window.findChildren<QObject *>(); }

    ComponentRegistry registry;
    TestWindow window;
};

TEST_F(ReaderTest, CreateBuildsComponentsUnderTheirContainersWithTheirSettings)
{
    create();
    EXPECT_EQ(window.objectName(), "frmTest");
    EXPECT_EQ(window.Caption, " Thermexa");
    EXPECT_EQ(window.ClientWidth, 742);
    EXPECT_EQ(window.Font()->Name, "Courier New");
    EXPECT_EQ(window.Font()->Style, Vcl::TFontStyles(Vcl::fsBold | Vcl::fsUnderline));

    TestControl *pnl = component("pnl");
    TestControl *cmbA = component("cmbA");
    TestControl *cmbB = component("cmbB");
    auto *actExit = component<TestAction>("actExit");
    ASSERT_TRUE(pnl && cmbA && cmbB && actExit);
    EXPECT_EQ(pnl->parent(), &window);
    EXPECT_EQ(cmbA->parent(), pnl) << "a nested entry is created inside its enclosing component";
    EXPECT_EQ(cmbB->parent(), &window);

    EXPECT_EQ(pnl->Left(), 5);
    EXPECT_EQ(pnl->Align(), Vcl::alLeft);
    EXPECT_EQ(pnl->Color(), Colors::clBlack);
    EXPECT_TRUE(pnl->Transparent());
    EXPECT_EQ(cmbA->Tag(), 1000);
    EXPECT_EQ(cmbA->Items(), QStringList({"1", "2", "3"}));
    EXPECT_EQ(cmbA->ItemIndex(), 2);
    EXPECT_EQ(cmbA->Caption(), "L-Maß\r\nx");
    EXPECT_EQ(cmbB->Color(), TColor(14609903));
    EXPECT_EQ(cmbB->ItemIndex(), -1);
    EXPECT_EQ(cmbB->Picture()->Data(), QByteArray("PIC\xFF"));
    EXPECT_EQ(actExit->Caption, "&Beenden");

    ASSERT_EQ(cmbB->Panels()->count(), 2);
    auto *first = qobject_cast<TestPanelItem *>(cmbB->Panels()->item(0));
    auto *second = qobject_cast<TestPanelItem *>(cmbB->Panels()->item(1));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->Width, 50);
    EXPECT_EQ(first->Text, "a");
    EXPECT_EQ(second->Width, 70);
    EXPECT_EQ(second->Alignment, Vcl::taCenter);

    EXPECT_EQ(window.ActiveControl, cmbB) << "a forward reference is resolved after the read";
    EXPECT_EQ(cmbA->FocusControl(), cmbB);

    emit window.OnCreate(&window);
    emit cmbA->OnChange(cmbA);
    emit cmbB->OnChange(cmbB);
    emit actExit->OnExecute(actExit);
    EXPECT_EQ(window.calls, QStringList({"FormCreate:frmTest", "cmbChange:cmbA", "cmbChange:cmbB",
                                         "actExecute:actExit"}));
}

TEST_F(ReaderTest, CreateAppliesInStoredOrderThenReferencesThenHeldBackIndexThenLoaded)
{
    const DescriptionReadResult result =
        readDescription(&window, kCreateDescription, DescriptionReadMode::Create, &registry);
    ASSERT_TRUE(result.ok) << show(result);
    // cmbB's stored ItemIndex -1 is never written; cmbA's 2 only after every setting of
    // every component; loaded() goes to the window first, then to the components in read
    // order (the action has none).
    EXPECT_EQ(ReaderLog::entries(),
              QStringList({"pnl.Left", "pnl.Align", "pnl.Color", "pnl.Transparent", "cmbA.Tag",
                           "cmbA.Items", "cmbA.Caption", "cmbB.Color", "cmbB.Picture.Data",
                           "cmbA.FocusControl", "cmbA.ItemIndex=2", "frmTest.loaded", "pnl.loaded",
                           "cmbA.loaded", "cmbB.loaded"}));
}

TEST_F(ReaderTest, AsInheritedRereadChangesSettingsButNeverTheComponentTree)
{
    create();
    TestControl *pnl = component("pnl");
    TestControl *cmbA = component("cmbA");
    TestControl *cmbB = component("cmbB");
    ASSERT_TRUE(pnl && cmbA && cmbB);
    cmbA->setItemIndex(1); // the user's choice
    auto *runtime = new TestControl(pnl);
    runtime->setObjectName(QStringLiteral("mniRuntime"));
    runtime->setCaption(QStringLiteral("made by code"));
    // Collection items are replaced by design; the components must all stay.
    const auto components = [this] {
        QSet<QObject *> found;
        for (QObject *object : descendants())
            if (!qobject_cast<TestPanelItem *>(object))
                found.insert(object);
        return found;
    };
    const QSet<QObject *> componentsBefore = components();
    QHash<QObject *, QObject *> parents;
    for (QObject *object : componentsBefore)
        parents.insert(object, object->parent());
    ReaderLog::entries().clear();

    const DescriptionReadResult result =
        readDescription(&window, kRereadDescription, DescriptionReadMode::AsInherited);
    ASSERT_TRUE(result.ok) << show(result);

    const QSet<QObject *> componentsAfter = components();
    EXPECT_EQ(componentsAfter, componentsBefore) << "nothing created or deleted";
    for (QObject *object : componentsAfter)
        EXPECT_EQ(object->parent(), parents.value(object))
            << object->objectName().toStdString() << " moved";

    EXPECT_EQ(window.Caption, " Thermexa EN");
    EXPECT_EQ(cmbA->Caption(), "L-dimension");
    EXPECT_EQ(cmbA->ItemIndex(), 1) << "a stored -1 keeps the current choice";
    EXPECT_EQ(cmbB->ItemIndex(), 0);
    EXPECT_EQ(pnl->Left(), 5) << "settings the description leaves out stay";
    EXPECT_EQ(runtime->Caption(), "made by code");
    ASSERT_EQ(cmbB->Panels()->count(), 1) << "the collection is replaced whole";
    EXPECT_EQ(qobject_cast<TestPanelItem *>(cmbB->Panels()->item(0))->Width, 99);

    EXPECT_EQ(ReaderLog::entries(), QStringList({"cmbA.Caption", "cmbB.ItemIndex=0",
                                                 "frmTest.loaded", "cmbA.loaded", "cmbB.loaded"}));

    // Events rebound: cmbA now runs the other handler only, cmbB and the window keep one
    // binding each although the description bound them a second time.
    emit window.OnCreate(&window);
    emit cmbA->OnChange(cmbA);
    emit cmbB->OnChange(cmbB);
    EXPECT_EQ(window.calls,
              QStringList({"FormCreate:frmTest", "cmbOtherChange:cmbA", "cmbChange:cmbB"}));
}

TEST_F(ReaderTest, RereadingTheSameDescriptionTwiceLeavesOneBindingPerEvent)
{
    create();
    for (int i = 0; i < 2; ++i) {
        const DescriptionReadResult result =
            readDescription(&window, kCreateDescription, DescriptionReadMode::AsInherited);
        ASSERT_TRUE(result.ok) << show(result);
    }
    TestControl *cmbA = component("cmbA");
    ASSERT_TRUE(cmbA);
    emit cmbA->OnChange(cmbA);
    EXPECT_EQ(window.calls, QStringList({"cmbChange:cmbA"}));
}

TEST_F(ReaderTest, CheckValidatesAndAppliesNothing)
{
    create();
    TestControl *cmbA = component("cmbA");
    TestControl *cmbB = component("cmbB");
    ASSERT_TRUE(cmbA && cmbB);
    QObject *firstPanel = cmbB->Panels()->item(0);

    const DescriptionReadResult result =
        readDescription(&window, kRereadDescription, DescriptionReadMode::Check);
    ASSERT_TRUE(result.ok) << show(result);

    EXPECT_TRUE(ReaderLog::entries().isEmpty())
        << "written or notified: " << ReaderLog::entries().join(", ").toStdString();
    EXPECT_EQ(window.Caption, " Thermexa");
    EXPECT_EQ(cmbA->Caption(), "L-Maß\r\nx");
    ASSERT_EQ(cmbB->Panels()->count(), 2);
    EXPECT_EQ(cmbB->Panels()->item(0), firstPanel);
    emit cmbA->OnChange(cmbA);
    EXPECT_EQ(window.calls, QStringList({"cmbChange:cmbA"})) << "binding unchanged";
}

// Each named descendant as "name: class in enclosing component", in creation order.
QStringList componentTree(const QObject &root)
{
    QStringList tree;
    for (const QObject *object : root.findChildren<QObject *>()) {
        if (!object->objectName().isEmpty())
            tree.append(QStringLiteral("%1: %2 in %3")
                            .arg(object->objectName(),
                                 QString::fromLatin1(object->metaObject()->className()),
                                 object->parent()->objectName()));
    }
    return tree;
}

TEST_F(ReaderTest, ComponentsModeBuildsTheTreeOfCreateAndAppliesNothing)
{
    create();
    TestWindow components;
    const DescriptionReadResult result = readDescription(
        &components, kCreateDescription, DescriptionReadMode::Components, &registry);
    ASSERT_TRUE(result.ok) << show(result);

    EXPECT_TRUE(ReaderLog::entries().isEmpty())
        << "written or notified: " << ReaderLog::entries().join(", ").toStdString();
    EXPECT_EQ(components.objectName(), window.objectName());
    EXPECT_EQ(componentTree(components), componentTree(window));
    EXPECT_EQ(componentTree(components).size(), 4);
    EXPECT_EQ(components.Caption, QString());
    auto *cmbB = components.findChild<TestControl *>(QStringLiteral("cmbB"));
    ASSERT_NE(cmbB, nullptr);
    EXPECT_EQ(cmbB->Panels()->count(), 0);
    EXPECT_EQ(cmbB->Color(), TestControl().Color()) << "the description's colour was applied";
}

TEST_F(ReaderTest, CheckOfEmptyCollectionUsesTheItemClass)
{
    create();
    struct Case
    {
        const char *name;
        const char16_t *text;
        bool ok;
    };
    const Case cases[] = {
        {"typed, fitting",
         u"object f: TestWindow\n object cmbB: TestControl\n"
         u"  TypedPanels = <\n   item\n    Width = 1\n   end>\n end\nend\n",
         true},
        {"typed, wrong type",
         u"object f: TestWindow\n object cmbB: TestControl\n"
         u"  TypedPanels = <\n   item\n    Width = 'x'\n   end>\n end\nend\n",
         false},
        {"untyped and empty",
         u"object f: TestWindow\n object cmbA: TestControl\n"
         u"  Panels = <\n   item\n    Width = 1\n   end>\n end\nend\n",
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const DescriptionReadResult result =
            readDescription(&window, c.text, DescriptionReadMode::Check);
        EXPECT_EQ(result.ok, c.ok) << show(result);
    }
    EXPECT_EQ(component("cmbB")->TypedPanels()->count(), 0);
}

struct ErrorCase
{
    const char *name;
    int line;                 // of the faulty setting
    const char16_t *settings; // lines inside "object <component>: TestControl ... end"
    const char *component;
    const char16_t *message;
};

class ReaderErrors : public ReaderTest, public testing::WithParamInterface<ErrorCase>
{
};

// The settings start on line 3 of every description.
QString describe(const ErrorCase &c)
{
    return QStringLiteral("object frmTest: TestWindow\n  object %1: TestControl\n%2\n  end\nend\n")
        .arg(QString::fromLatin1(c.component), QString::fromUtf16(c.settings));
}

TEST_P(ReaderErrors, FailWithTheExactTextInAsInheritedAndCheckMode)
{
    create();
    const ErrorCase &c = GetParam();
    const QString text = describe(c);
    for (DescriptionReadMode mode :
         {DescriptionReadMode::AsInherited, DescriptionReadMode::Check}) {
        SCOPED_TRACE(testing::PrintToString(mode));
        const DescriptionReadResult result = readDescription(&window, text, mode);
        ASSERT_FALSE(result.ok) << "read succeeded:\n" << text.toStdString();
        EXPECT_EQ(descriptionReadErrorText(result), QString::fromUtf16(c.message)) << show(result);
        EXPECT_EQ(result.line, c.line) << show(result);
        EXPECT_FALSE(result.detail.isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ReaderErrors,
    testing::Values(
        ErrorCase{"MissingComponent", 4,
                  u"    Caption = 'x'\n    object lblGibtsNicht: TestControl\n    end", "cmbA",
                  u"Vorfahr für 'lblGibtsNicht' nicht gefunden"},
        ErrorCase{"UnknownSetting", 3, u"    Colour = clRed", "cmbA",
                  u"Fehler beim Lesen von cmbA.Colour: Eigenschaft Colour existiert nicht"},
        ErrorCase{"UnknownSubSetting", 3, u"    Font.Weight = 5", "cmbA",
                  u"Fehler beim Lesen von cmbA.Font.Weight: Eigenschaft Font.Weight existiert "
                  u"nicht"},
        ErrorCase{"DotThroughPlainSetting", 3, u"    Caption.Size = 1", "cmbA",
                  u"Fehler beim Lesen von cmbA.Caption.Size: Eigenschaft Caption.Size existiert "
                  u"nicht"},
        ErrorCase{"ReadOnlySetting", 3, u"    Text = 'x'", "cmbA",
                  u"Fehler beim Lesen von cmbA.Text: Eigenschaft Text existiert nicht"},
        ErrorCase{"IntegerGivenString", 3, u"    Left = 'x'", "cmbA",
                  u"Fehler beim Lesen von cmbA.Left: Ungültiger Eigenschaftswert"},
        ErrorCase{"IntegerOutOfRange", 3, u"    Left = 3000000000", "cmbA",
                  u"Fehler beim Lesen von cmbA.Left: Ungültiger Eigenschaftswert"},
        ErrorCase{"BooleanNotTrueOrFalse", 3, u"    Transparent = Yes", "pnl",
                  u"Fehler beim Lesen von pnl.Transparent: Ungültiger Eigenschaftswert"},
        ErrorCase{"UnknownEnumValue", 3, u"    Align = alMiddle", "pnl",
                  u"Fehler beim Lesen von pnl.Align: Ungültiger Eigenschaftswert"},
        ErrorCase{"EnumGivenNumber", 3, u"    Align = 3", "pnl",
                  u"Fehler beim Lesen von pnl.Align: Ungültiger Eigenschaftswert"},
        ErrorCase{"UnknownSetElement", 3, u"    Font.Style = [fsBold, fsShadow]", "cmbA",
                  u"Fehler beim Lesen von cmbA.Font.Style: Ungültiger Eigenschaftswert"},
        ErrorCase{"SetGivenIdentifier", 3, u"    Font.Style = fsBold", "cmbA",
                  u"Fehler beim Lesen von cmbA.Font.Style: Ungültiger Eigenschaftswert"},
        ErrorCase{"UnknownColourName", 3, u"    Color = clPink", "cmbA",
                  u"Fehler beim Lesen von cmbA.Color: Ungültiger Eigenschaftswert"},
        ErrorCase{"ColourOutOfRange", 3, u"    Color = 4294967296", "cmbA",
                  u"Fehler beim Lesen von cmbA.Color: Ungültiger Eigenschaftswert"},
        ErrorCase{"StringGivenNumber", 3, u"    Caption = 5", "cmbA",
                  u"Fehler beim Lesen von cmbA.Caption: Ungültiger Eigenschaftswert"},
        ErrorCase{"StringListGivenString", 3, u"    Items = 'a'", "cmbA",
                  u"Fehler beim Lesen von cmbA.Items: Ungültiger Eigenschaftswert"},
        ErrorCase{"BinaryGivenString", 3, u"    Picture.Data = 'PIC'", "cmbB",
                  u"Fehler beim Lesen von cmbB.Picture.Data: Ungültiger Eigenschaftswert"},
        ErrorCase{"PictureThatDoesNotDecode", 3, u"    Picture.Data = {0102}", "cmbB",
                  u"Fehler beim Lesen von cmbB.Picture.Data: Bild konnte nicht gelesen werden"},
        ErrorCase{"UnsupportedSettingType", 3, u"    Ratio = 1", "cmbA",
                  u"Fehler beim Lesen von cmbA.Ratio: Ungültiger Eigenschaftswert"},
        ErrorCase{"HeldBackIndexOfWrongType", 3, u"    ItemIndex = 'x'", "cmbA",
                  u"Fehler beim Lesen von cmbA.ItemIndex: Ungültiger Eigenschaftswert"},
        ErrorCase{"UnknownHandler", 3, u"    OnChange = cmbGibtsNicht", "cmbA",
                  u"Fehler beim Lesen von cmbA.OnChange: Methode 'cmbGibtsNicht' nicht gefunden"},
        ErrorCase{"HandlerGivenNumber", 3, u"    OnChange = 5", "cmbA",
                  u"Fehler beim Lesen von cmbA.OnChange: Ungültiger Eigenschaftswert"},
        ErrorCase{"HandlerTakesOtherArguments", 3, u"    OnMoved = cmbChange", "cmbA",
                  u"Fehler beim Lesen von cmbA.OnMoved: Ungültiger Eigenschaftswert"},
        ErrorCase{"ReferenceToMissingComponent", 3, u"    FocusControl = cmbGibtsNicht", "cmbA",
                  u"Fehler beim Lesen von cmbA.FocusControl: Ungültiger Eigenschaftswert"},
        ErrorCase{"ReferenceToComponentOfWrongClass", 3, u"    FocusControl = actExit", "cmbA",
                  u"Fehler beim Lesen von cmbA.FocusControl: Ungültiger Eigenschaftswert"},
        ErrorCase{"CollectionForSubObject", 3, u"    Font = <\n      item\n      end>", "cmbA",
                  u"Fehler beim Lesen von cmbA.Font: Ungültiger Eigenschaftswert"},
        ErrorCase{"UnknownSettingOfCollectionItem", 5,
                  u"    Panels = <\n      item\n        Colour = 1\n      end>", "cmbB",
                  u"Fehler beim Lesen von cmbB.Panels[0].Colour: Eigenschaft Colour existiert "
                  u"nicht"},
        ErrorCase{
            "WrongTypeInSecondCollectionItem", 7,
            u"    Panels = <\n      item\n      end\n      item\n        Width = 'x'\n      end>",
            "cmbB", u"Fehler beim Lesen von cmbB.Panels[1].Width: Ungültiger Eigenschaftswert"}),
    CaseName());

TEST_F(ReaderTest, FailedReadKeepsEarlierSettingsAndSkipsTheRest)
{
    create();
    const DescriptionReadResult result = readDescription(
        &window,
        u"object frmTest: TestWindow\n  object cmbA: TestControl\n    Caption = 'neu'\n"
        u"    ItemIndex = 0\n    Colour = 1\n    Tag = 7\n  end\nend\n",
        DescriptionReadMode::AsInherited);
    ASSERT_FALSE(result.ok);
    TestControl *cmbA = component("cmbA");
    ASSERT_TRUE(cmbA);
    EXPECT_EQ(cmbA->Caption(), "neu");
    EXPECT_EQ(cmbA->Tag(), 1000);
    EXPECT_EQ(cmbA->ItemIndex(), 2) << "held-back index is not applied after a failure";
    EXPECT_EQ(ReaderLog::entries(), QStringList({"cmbA.Caption"})) << "no loaded() after a failure";
}

TEST_F(ReaderTest, CreateReportsUnknownClassAndLooksUpInheritedEntries)
{
    struct Case
    {
        const char *name;
        const char16_t *text;
        bool withRegistry;
        const char16_t *message; // empty: the read succeeds
        int line;
    };
    const Case cases[] = {
        {"unknown class", u"object f: TestWindow\n  object x: TGibtsNicht\n  end\nend\n", true,
         u"Klasse TGibtsNicht nicht gefunden", 2},
        {"no registry", u"object f: TestWindow\n  object x: TestControl\n  end\nend\n", false,
         u"Klasse TestControl nicht gefunden", 2},
        {"inherited entry that exists",
         u"object f: TestWindow\n  inherited existing: TestControl\n    Tag = 3\n  end\nend\n",
         true, u"", 0},
        {"inherited entry that does not exist",
         u"object f: TestWindow\n  inherited other: TestControl\n  end\nend\n", true,
         u"Vorfahr für 'other' nicht gefunden", 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TestWindow target;
        auto *existing = new TestControl(&target);
        existing->setObjectName(QStringLiteral("existing"));
        const DescriptionReadResult result = readDescription(
            &target, c.text, DescriptionReadMode::Create, c.withRegistry ? &registry : nullptr);
        EXPECT_EQ(descriptionReadErrorText(result), QString::fromUtf16(c.message)) << show(result);
        EXPECT_EQ(result.line, c.line);
        if (result.ok) {
            EXPECT_EQ(existing->Tag(), 3);
            EXPECT_EQ(target.findChildren<TestControl *>().size(), 1) << "nothing created";
        }
    }
}

TEST_F(ReaderTest, ParseErrorIsAStreamFormatErrorWithPosition)
{
    create();
    const DescriptionReadResult result = readDescription(
        &window, u"object frmTest: TestWindow\n  Caption = 'x\nend\n", DescriptionReadMode::Check);
    ASSERT_FALSE(result.ok);
    EXPECT_EQ(descriptionReadErrorText(result), "Ungültiges Stream-Format (Zeile 2, Spalte 13)")
        << show(result);
    EXPECT_EQ(result.detail, "2:13: unterminated string: expected a closing quote before the "
                             "end of the line")
        << "the parser's English words are kept for translators, out of the message";
    EXPECT_EQ(result.line, 2);
}

TEST_F(ReaderTest, MessagesComeFromTheActiveResourceModule)
{
    create();
    StringTable english;
    english.insert(65200, QStringLiteral("Ancestor for '%s' not found"));
    english.insert(65203, QStringLiteral("Error reading %s.%s: %s"));
    english.insert(65206, QStringLiteral("Method '%s' not found"));
    ActiveResourceModule::set(std::make_shared<ResourceModule>(1033, english));
    const DescriptionReadResult missing =
        readDescription(&window, u"object f: TestWindow\n  object nix: TestControl\n  end\nend\n",
                        DescriptionReadMode::Check);
    const DescriptionReadResult handler = readDescription(
        &window,
        u"object f: TestWindow\n  object cmbA: TestControl\n    OnChange = nix\n  end\nend\n",
        DescriptionReadMode::Check);
    // The words are taken when the error is worded, while the module is still the active one.
    EXPECT_EQ(descriptionReadErrorText(missing), "Ancestor for 'nix' not found");
    EXPECT_EQ(descriptionReadErrorText(handler),
              "Error reading cmbA.OnChange: Method 'nix' not found");
    ActiveResourceModule::set(nullptr);
}

// The whole message is in the active language: the position of a broken description and a
// picture that does not decode are told in its words, with no English detail of the parser
// or the decoder in the message.
TEST_F(ReaderTest, ParseAndPictureErrorsAreWhollyInTheActiveLanguage)
{
    create();
    const struct
    {
        const char *language;
        const char *streamFormat;
        const char *position;
        const char *picture;
        const char *readError;
        const char *expectedStream;
        const char *expectedPicture;
    } cases[] = {
        {"English", "Invalid stream format", "line %s, column %s", "Picture could not be read",
         "Error reading %s.%s: %s", "Invalid stream format (line 2, column 13)",
         "Error reading cmbB.Picture.Data: Picture could not be read"},
        {"French", "Format de flux incorrect", "ligne %s, colonne %s", "Impossible de lire l'image",
         "Erreur lors de la lecture de %s.%s : %s",
         "Format de flux incorrect (ligne 2, colonne 13)",
         "Erreur lors de la lecture de cmbB.Picture.Data : Impossible de lire l'image"},
        {"Italian", "Formato del flusso non valido", "riga %s, colonna %s",
         "Impossibile leggere l'immagine", "Errore durante la lettura di %s.%s: %s",
         "Formato del flusso non valido (riga 2, colonna 13)",
         "Errore durante la lettura di cmbB.Picture.Data: Impossibile leggere l'immagine"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.language);
        StringTable texts;
        texts.insert(TextId::InvalidStreamFormat, QString::fromUtf8(c.streamFormat));
        texts.insert(TextId::StreamPosition, QString::fromUtf8(c.position));
        texts.insert(TextId::InvalidPicture, QString::fromUtf8(c.picture));
        texts.insert(TextId::ReadErrorAt, QString::fromUtf8(c.readError));
        ActiveResourceModule::set(std::make_shared<ResourceModule>(1033, texts));
        const DescriptionReadResult broken =
            readDescription(&window, u"object frmTest: TestWindow\n  Caption = 'x\nend\n",
                            DescriptionReadMode::Check);
        const DescriptionReadResult picture = readDescription(
            &window,
            u"object f: TestWindow\n  object cmbB: TestControl\n    Picture.Data = {0102}\n"
            u"  end\nend\n",
            DescriptionReadMode::Check);
        EXPECT_EQ(descriptionReadErrorText(broken).toStdString(), c.expectedStream);
        EXPECT_EQ(descriptionReadErrorText(picture).toStdString(), c.expectedPicture);
        ActiveResourceModule::set(nullptr);
    }
}

} // namespace
