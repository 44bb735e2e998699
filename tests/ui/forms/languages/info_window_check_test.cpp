// While no information window exists, a module's description of it is checked against a
// window holding only the components of the built-in description. That window must give
// every verdict a whole information window gives: the same outcome, message and line, for
// a fitting description and for each kind of fault a check finds.
#include "language_fixture.h"

#include "ui/description/description_reader.h"
#include "ui/forms/Info_frm.h"
#include "ui/forms/error_texts.h"

#include "support/case_name.h"

#include <memory>

namespace {

struct DescriptionChange
{
    const char *name;
    QString from; // replaced once in the English module's description of the window
    QString to;
    bool fits;
};

class InfoWindowCheckTest : public LanguageTest,
                            public testing::WithParamInterface<DescriptionChange>
{
};

TEST_P(InfoWindowCheckTest, ComponentsAloneGiveTheVerdictOfAWholeWindow)
{
    QString description = builtDescription(QStringLiteral("ENU"), QStringLiteral("TfrmInfo"));
    ASSERT_TRUE(description.contains(GetParam().from)) << GetParam().from.toStdString();
    description.replace(description.indexOf(GetParam().from), GetParam().from.size(),
                        GetParam().to);

    TfrmInfo whole{TfrmInfo::TablesSource()};
    const std::unique_ptr<TfrmInfo> components = TfrmInfo::componentsForCheck();
    const DescriptionReadResult expected =
        readDescription(&whole, description, DescriptionReadMode::Check);
    const DescriptionReadResult checked =
        readDescription(components.get(), description, DescriptionReadMode::Check);

    const QString expectedText = descriptionReadErrorText(expected);
    EXPECT_EQ(bool(expected), GetParam().fits) << expectedText.toStdString();
    EXPECT_EQ(bool(checked), bool(expected));
    EXPECT_EQ(descriptionReadErrorText(checked), expectedText);
    EXPECT_EQ(checked.detail, expected.detail);
    EXPECT_EQ(checked.line, expected.line);
}

const QString dataFile = QStringLiteral("Caption = 'Data file:'");
const QString homepage = QStringLiteral("Hint = 'Visit our homepage ...'");

INSTANTIATE_TEST_SUITE_P(
    Descriptions, InfoWindowCheckTest,
    testing::Values(
        DescriptionChange{"Unchanged", dataFile, dataFile, true},
        DescriptionChange{"ComponentTheWindowLacks", QStringLiteral("Label1"),
                          QStringLiteral("Label99"), false},
        DescriptionChange{"UnknownSetting", dataFile, QStringLiteral("Captoin = 'Data file:'"),
                          false},
        DescriptionChange{"TextForANumber", dataFile, dataFile + QStringLiteral("\nWidth = 'wide'"),
                          false},
        DescriptionChange{"UnknownEnumerationValue", dataFile,
                          dataFile + QStringLiteral("\nCursor = crNoSuchCursor"), false},
        DescriptionChange{"UnknownFontStyle", dataFile,
                          dataFile + QStringLiteral("\nFont.Style = [fsBold, fsNoSuchStyle]"),
                          false},
        DescriptionChange{"HandlerTheWindowLacks", dataFile,
                          dataFile + QStringLiteral("\nOnClick = NoSuchHandler"), false},
        DescriptionChange{"ComponentReferenceNotFound", dataFile,
                          dataFile + QStringLiteral("\nFocusControl = NoSuchComponent"), false},
        DescriptionChange{"ComponentReferenceFound", dataFile,
                          dataFile + QStringLiteral("\nFocusControl = Label2"), true},
        DescriptionChange{"DamagedPicture", homepage,
                          homepage + QStringLiteral("\nPicture.Data = {474946383961}"), false},
        DescriptionChange{"FittingSettingsTheModuleDidNotHave", dataFile,
                          dataFile + QStringLiteral("\nWidth = 80\nFont.Style = [fsBold]"), true}),
    CaseName());

} // namespace
