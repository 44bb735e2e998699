#include "ui/forms/Main_frm.h"

#include "core/expansion_calculation.h"
#include "core/main_tables.h"
#include "core/selection_lists.h"
#include "core/table_load_reporter.h"
#include "core/text_resources.h"
#include "ui/forms/Info_frm.h"
#include "ui/forms/combo_selection_list.h"
#include "ui/forms/find_component.h"
#include "ui/forms/form_loading.h"
#include "ui/kit/description_reader.h"
#include "ui/kit/tflat_combo_box.h"
#include "ui/kit/tlabel.h"
#include "ui/kit/tstatus_bar.h"

#include <QLocale>

namespace {

// Shows each table-file error as it happens, so the boxes appear in file order.
class PresentingReporter final : public TableLoadReporter
{
public:
    PresentingReporter(QWidget *parent, const ErrorPresenter &present)
        : FParent(parent), FPresent(present)
    {
    }
    void reportError(const QString &message) override { FPresent(FParent, message); }

private:
    QWidget *FParent;
    const ErrorPresenter &FPresent;
};

} // namespace

TfrmMain::TfrmMain(const QString &applicationFilePath, ErrorPresenter showError, QWidget *parent)
    : TForm(parent), FApplicationFilePath(applicationFilePath), FShowError(std::move(showError))
{
    const DescriptionReadResult built = BuildForm(*this, QStringLiteral("TfrmMain"));
    if (!built)
        qFatal("The main window cannot be built: %s", qPrintable(built.message));

    cmbDL = FindComponent<TFlatComboBox>(this, "cmbDL");
    cmbPA = FindComponent<TFlatComboBox>(this, "cmbPA");
    cmbAP = FindComponent<TFlatComboBox>(this, "cmbAP");
    cmbVH = FindComponent<TFlatComboBox>(this, "cmbVH");
    cmbTD = FindComponent<TFlatComboBox>(this, "cmbTD");
    lblDL = FindComponent<TLabel>(this, "lblDL");
    lblDiffL = FindComponent<TLabel>(this, "lblDiffL");
    lblResultK = FindComponent<TLabel>(this, "lblResultK");
    lblResultL = FindComponent<TLabel>(this, "lblResultL");
    stbMain = FindComponent<TStatusBar>(this, "stbMain");

    // The creation event runs once all components of the description exist.
    DoCreate();
}

TfrmMain::~TfrmMain() = default;

void TfrmMain::setInfoWindow(TfrmInfo *info)
{
    FInfo = info;
}

void TfrmMain::FormCreate(QObject * /*Sender*/)
{
    FExeDir = ExeDirFromApplicationPath(FApplicationFilePath);
    FSeparator = QStringLiteral(";");
    LoadTables();
    FillSelectionLists();
}

void TfrmMain::LoadTables()
{
    FTables = std::make_unique<MainTables>();
    PresentingReporter reporter(this, FShowError);
    LoadMainTables(*FTables, FExeDir, FSeparator.at(0), reporter);
}

void TfrmMain::FillSelectionLists()
{
    const QLocale locale;
    ComboSelectionList temperatures(*cmbTD);
    ComboSelectionList gateDiameters(*cmbAP);
    ComboSelectionList nozzleLengths(*cmbDL);
    ComboSelectionList tipAngles(*cmbPA);
    ComboSelectionList manifoldHeights(*cmbVH);
    FillTemperatures(temperatures, FTables->grdDeltaL);
    FillGateDiameters(gateDiameters, FTables->grdDeltaL, locale);
    FillNozzleLengths(nozzleLengths, FTables->grdDeltaL, locale);
    FillTipAngles(tipAngles, FTables->grdDeltaPA, locale);
    FillManifoldHeights(manifoldHeights, FTables->grdDeltaK, locale);
}

void TfrmMain::FormShow(QObject *Sender)
{
    cmbAuswahlChange(Sender);
}

void TfrmMain::FormClose(QObject * /*Sender*/)
{
    FTables.reset();
}

void TfrmMain::actExitExecute(QObject * /*Sender*/)
{
    close();
}

void TfrmMain::cmbAuswahlChange(QObject * /*Sender*/)
{
    if (!FTables)
        return;
    const ExpansionSelections selections{cmbDL->Text(), cmbAP->Text(), cmbTD->Text(),
                                         cmbVH->Text(), cmbPA->Text()};
    const ExpansionResults results =
        CalculateExpansion(selections, *FTables, QLocale().decimalPoint());
    lblDL->setCaption(results.nozzleLengthText);
    lblDiffL->setCaption(results.expansionText);
    lblResultK->setCaption(results.airGapText);
    lblResultL->setCaption(results.coldNozzleLengthText);
}

void TfrmMain::cmbAuswahlEnter(QObject *Sender)
{
    const auto *list = qobject_cast<TFlatComboBox *>(Sender);
    if (!list)
        return;
    if (TStatusPanel *panel = stbMain->panel(0))
        panel->setText(LoadText(list->Tag()));
}

void TfrmMain::actInfoExecute(QObject * /*Sender*/)
{
    if (FInfo)
        FInfo->ShowModal();
}

void TfrmMain::lblEmpfehlungenClick(QObject * /*Sender*/)
{
}

void TfrmMain::mniSpracheClick(QObject * /*Sender*/)
{
}
