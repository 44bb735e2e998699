#include "ui/forms/Main_frm.h"

#include "core/expansion_calculation.h"
#include "core/functions_unt.h"
#include "core/main_tables.h"
#include "core/millimetre_format.h"
#include "core/program_location.h"
#include "core/result_report.h"
#include "core/selection_lists.h"
#include "core/table_load_reporter.h"
#include "core/text_format.h"
#include "core/text_ids.h"
#include "core/text_resources.h"
#include "i18n/language_list.h"
#include "i18n/locale_identifiers.h"
#include "i18n/recommendation_document.h"
#include "i18n/remembered_language.h"
#include "i18n/toolkit_translation.h"
#include "ui/controls/tflat_combo_box.h"
#include "ui/controls/tlabel.h"
#include "ui/controls/tmenus.h"
#include "ui/controls/tstatus_bar.h"
#include "ui/description/description_reader.h"
#include "ui/forms/Info_frm.h"
#include "ui/forms/combo_selection_list.h"
#include "ui/forms/desktop_document_opener.h"
#include "ui/forms/error_texts.h"
#include "ui/forms/find_component.h"
#include "ui/forms/language_switch.h"
#include "ui/forms/result_sheet.h"
#include "ui/forms/window_building.h"

#include <QAccessible>
#include <QClipboard>
#include <QDateTime>
#include <QDialog>
#include <QGuiApplication>
#include <QLocale>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>

#include <utility>

namespace {

// Shows each table-file error as it happens, so the boxes appear in file order; the text is
// looked up in the active language as the box is shown.
class PresentingReporter final : public TableLoadReporter
{
public:
    PresentingReporter(QWidget *parent, const ErrorPresenter &present)
        : m_parent(parent), m_present(present)
    {
    }
    void reportError(TableLoadFault fault, const QString &fileName, int line) override
    {
        m_present(m_parent, tableLoadErrorText(fault, fileName, line));
    }

private:
    QWidget *m_parent;
    const ErrorPresenter &m_present;
};

// Tells assistive technology which item of the menu is marked.
void announceMarkedItem(QMenu *menu)
{
    if (!QAccessible::isActive() || !menu->isVisible() || !menu->activeAction())
        return;
    QAccessibleEvent focus(menu, QAccessible::Focus);
    focus.setChild(int(menu->actions().indexOf(menu->activeAction())));
    QAccessible::updateAccessibility(&focus);
}

} // namespace

TfrmMain::TfrmMain(const QString &applicationFilePath, ErrorPresenter showError,
                   RememberedLanguageOpener openRememberedLanguage,
                   std::shared_ptr<DocumentOpener> documentOpener, QWidget *parent)
    : TForm(parent), FApplicationFilePath(applicationFilePath), FShowError(std::move(showError)),
      FOpenRememberedLanguage(std::move(openRememberedLanguage)),
      FDocumentOpener(std::move(documentOpener))
{
    requireBuilt(buildWindow(*this, QStringLiteral("TfrmMain")), QStringLiteral("TfrmMain"));

    cmbDL = findComponent<TFlatComboBox>(this, "cmbDL");
    cmbPA = findComponent<TFlatComboBox>(this, "cmbPA");
    cmbAP = findComponent<TFlatComboBox>(this, "cmbAP");
    cmbVH = findComponent<TFlatComboBox>(this, "cmbVH");
    cmbTD = findComponent<TFlatComboBox>(this, "cmbTD");
    lblDL = findComponent<TLabel>(this, "lblDL");
    lblDiffL = findComponent<TLabel>(this, "lblDiffL");
    lblResultK = findComponent<TLabel>(this, "lblResultK");
    lblResultL = findComponent<TLabel>(this, "lblResultL");
    stbMain = findComponent<TStatusBar>(this, "stbMain");
    mniSprache = findComponent<TMenuItem>(this, "mniSprache");
    lblEmpfehlungen = findComponent<TLabel>(this, "lblEmpfehlungen");
    keepExitMarkedInTheFileMenu();

    // The creation event runs once all components of the description exist.
    doCreate();
}

TfrmMain::~TfrmMain() = default;

void TfrmMain::keepExitMarkedInTheFileMenu()
{
    // Opened from the keyboard, a menu marks its first item. "Beenden" was the File menu's
    // only item before printing and copying joined it above, and Alt+D, Enter closed the
    // window; the mark moves on to "Beenden" so that it still does. Opened with the mouse,
    // the menu marks nothing, and neither does this.
    const auto *file = findComponent<TMenuItem>(this, "Datei1");
    const auto *print = findComponent<TMenuItem>(this, "Drucken1");
    const auto *exit = findComponent<TMenuItem>(this, "Beenden1");
    QMenu *menu = file->submenu();
    connect(menu, &QMenu::aboutToShow, this, [this] {
        // Still opening until the events of this turn are done.
        FFileMenuOpening = true;
        QTimer::singleShot(0, this, [this] { FFileMenuOpening = false; });
    });
    connect(menu, &QMenu::hovered, this, [this, menu, print, exit](QAction *action) {
        if (std::exchange(FFileMenuOpening, false) && action == print->qAction()) {
            menu->setActiveAction(exit->qAction());
            // The menu tells assistive technology of the item it marked first only after this
            // handler, so that a screen reader would speak "Drucken…" while "Beenden" is
            // marked: once the menu is done, it is told again of the item it marks.
            QTimer::singleShot(0, menu, [menu] { announceMarkedItem(menu); });
        }
    });
}

std::shared_ptr<DocumentOpener> TfrmMain::desktopOpener()
{
    return std::make_shared<DesktopDocumentOpener>();
}

void TfrmMain::setInfoWindow(std::function<TfrmInfo *()> infoWindow)
{
    FInfoWindow = std::move(infoWindow);
}

void TfrmMain::FormCreate(QObject * /*Sender*/)
{
    FExeDir = exeDirFromApplicationPath(FApplicationFilePath);
    BuildLanguageMenu();
    SetLanguage(startLanguage());
    FSeparator = QStringLiteral(";");
    loadTables();
    fillSelectionLists();
}

void TfrmMain::BuildLanguageMenu()
{
    const LanguageList languages = readLanguageList(FExeDir, FApplicationFilePath);
    for (const QString &key : languages.invalidKeys)
        FShowError(this, notAnIntegerText(key));
    for (const LanguageListItem &language : languages.items) {
        auto *item = new TMenuItem(mniSprache);
        item->setCaption(language.caption);
        item->setTag(language.localeIdentifier);
        connect(item, &TMenuItem::OnClick, this, &TfrmMain::mniSprachenClick);
        item->setGroupIndex(1);
        item->setRadioItem(true);
        item->setEnabled(language.moduleInstalled);
    }
}

qint32 TfrmMain::startLanguage() const
{
    const qint32 remembered = FOpenRememberedLanguage()->read();
    return remembered != 0 ? remembered : systemDefaultLocaleIdentifier();
}

void TfrmMain::SetLanguage(qint32 lcid)
{
    if (lcid != CurrentLanguage()) {
        const LanguageSwitch::ModuleLoad load =
            LanguageSwitch::LoadLanguageModule(lcid, FApplicationFilePath);
        switch (load.outcome) {
        case LanguageSwitch::LoadOutcome::Activated:
            // The module passed its check against every window, so the re-read cannot fail
            // for a fault of the module; should it fail all the same, the user is told and
            // the texts by id are those of the new language already.
            if (const DescriptionReadResult reread = LanguageSwitch::ReloadAllForms(); !reread)
                FShowError(this, descriptionReadErrorText(reread));
            break;
        case LanguageSwitch::LoadOutcome::NotFound:
            LanguageSwitch::logReasons(lcid, load);
            FShowError(this, languageFileNotFoundText());
            break;
        case LanguageSwitch::LoadOutcome::Rejected:
            LanguageSwitch::logReasons(lcid, load);
            FShowError(this, load.message);
            break;
        }
        // From here on the current language is the active module's: the new one after a
        // switch; after a failed one the module that stayed active, the built-in one (1031)
        // at start-up.
        FLanguageActivated = true;
        // The toolkit's own texts (the print dialog and its boxes, the key names beside the
        // menu items) follow the language whose texts are active now, switched or not.
        setToolkitLanguage(CurrentLanguage(), toolkitTranslationsFolder(FApplicationFilePath));
        nameListsForAssistiveTechnology();
    }
    lblEmpfehlungen->setShown(!GetRecommendationFile().isEmpty());
}

void TfrmMain::nameListsForAssistiveTechnology()
{
    // The names the result sheet gives the chosen values, heading and symbol together
    // ("Düsenlänge L"), where the window shows the heading above the list and the symbol
    // beside it.
    const std::pair<TFlatComboBox *, int> names[] = {
        {cmbDL, TextId::NameNozzleLength}, {cmbPA, TextId::NameTipAngle},
        {cmbAP, TextId::NameGateDiameter}, {cmbVH, TextId::NameManifoldHeight},
        {cmbTD, TextId::NameTemperature},
    };
    for (const auto &[list, id] : names)
        list->setAccessibleName(LoadText(id));
}

qint32 TfrmMain::CurrentLanguage() const
{
    return FLanguageActivated ? ActiveResourceModule::get()->languageId() : 0;
}

QString TfrmMain::GetRecommendationFile() const
{
    return ::GetRecommendationFile(FApplicationFilePath, CurrentLanguage());
}

void TfrmMain::storeLanguage()
{
    if (!FOpenRememberedLanguage()->store(CurrentLanguage()))
        FShowError(this, languageStoreFailedText());
}

void TfrmMain::loadTables()
{
    FTables = std::make_unique<MainTables>();
    PresentingReporter reporter(this, FShowError);
    loadMainTables(*FTables, FExeDir, FSeparator.at(0), reporter);
}

void TfrmMain::fillSelectionLists()
{
    const QLocale locale = listCollationLocale();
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
    storeLanguage();
    FTables.reset();
}

void TfrmMain::actExitExecute(QObject * /*Sender*/)
{
    close();
}

struct TfrmMain::ShownValues
{
    ExpansionSelections selections;
    ExpansionResults results;
};

// The lists' texts and what the calculation makes of them with the regional decimal
// separator; without Tables (before FormCreate, after FormClose) no table gives a value.
TfrmMain::ShownValues TfrmMain::currentValues() const
{
    static const MainTables noTables;
    ShownValues values{{cmbDL->Text(), cmbAP->Text(), cmbTD->Text(), cmbVH->Text(), cmbPA->Text()},
                       {}};
    values.results = calculateExpansion(values.selections, FTables ? *FTables : noTables,
                                        QLocale().decimalPoint());
    return values;
}

ResultReport TfrmMain::currentReport() const
{
    const ShownValues values = currentValues();
    return buildResultReport(values.selections, values.results, QLocale().decimalPoint(), LoadText);
}

void TfrmMain::printResultSheetTo(QPagedPaintDevice &device)
{
    const ResultSheet sheet =
        collectResultSheet(currentReport(), FTables.get(), QDateTime::currentDateTime(), QLocale());
    if (!printResultSheet(device, sheet))
        FShowError(this, sheetNotPrintedText());
}

void TfrmMain::actPrintExecute(QObject * /*Sender*/)
{
    // The dialog offers the printers and printing to a PDF file; nothing is written unless
    // the user chooses so there.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Portrait);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted)
        printResultSheetTo(printer);
}

void TfrmMain::actCopyExecute(QObject * /*Sender*/)
{
    QGuiApplication::clipboard()->setText(
        resultReportText(currentReport(), QLocale().decimalPoint()));
}

void TfrmMain::cmbAuswahlChange(QObject *Sender)
{
    if (!FTables)
        return;
    const ExpansionResults results = currentValues().results;
    lblDL->setCaption(results.nozzleLengthText);
    lblDiffL->setCaption(results.expansionText);
    lblResultK->setCaption(results.airGapText);
    lblResultL->setCaption(results.coldNozzleLengthText);
    showMissingValues(missingValueTexts(results.missing, LoadText).join(QStringLiteral("; ")));
    tellResultsToAssistiveTechnology(Sender);
}

void TfrmMain::tellResultsToAssistiveTechnology(QObject *Sender)
{
    // The mark of a value the tables do not give would be read out as three dashes; a
    // screen reader says that there is no value instead.
    const auto line = [](int id, const TLabel *field) {
        const QString value =
            field->Caption() == noValueText() ? LoadText(TextId::SpokenNoValue) : field->Caption();
        return formatMessage(LoadText(id), {value});
    };
    lblResultK->setAccessibleName(line(TextId::SpokenAirGap, lblResultK));
    lblDiffL->setAccessibleName(line(TextId::SpokenExpansion, lblDiffL));
    lblDL->setAccessibleName(line(TextId::SpokenNozzleLength, lblDL));
    lblResultL->setAccessibleName(line(TextId::SpokenColdLength, lblResultL));
    // Only a choice of the user is news; the first calculation and a change of language
    // leave the results as they were.
    auto *list = qobject_cast<TFlatComboBox *>(Sender);
    if (!list)
        return;
    QString results = formatMessage(
        LoadText(TextId::SpokenResults),
        {lblResultK->accessibleName(), lblDiffL->accessibleName(), lblResultL->accessibleName()});
    // Which table lacks which entry is told with the results, as the status bar shows it.
    if (!FMissingValues.isEmpty())
        results += QStringLiteral("; ") + FMissingValues;
    FAnnouncer.announce(list, results);
}

void TfrmMain::cmbAuswahlEnter(QObject *Sender)
{
    const auto *list = qobject_cast<TFlatComboBox *>(Sender);
    if (!list)
        return;
    FHintId = list->Tag();
    TStatusPanel *panel = stbMain->panel(0);
    if (panel && !showsMissingValues(*panel))
        panel->setText(LoadText(*FHintId));
}

bool TfrmMain::showsMissingValues(const TStatusPanel &panel) const
{
    return !FMissingValues.isEmpty() && panel.Text() == FMissingValues;
}

void TfrmMain::showMissingValues(const QString &sentences)
{
    TStatusPanel *panel = stbMain->panel(0);
    if (!panel)
        return;
    if (!sentences.isEmpty())
        panel->setText(sentences);
    else if (showsMissingValues(*panel))
        panel->setText(FHintId ? LoadText(*FHintId) : QString());
    // A panel made anew by a language switch shows neither; it stays empty then.
    FMissingValues = sentences;
}

void TfrmMain::actInfoExecute(QObject * /*Sender*/)
{
    if (TfrmInfo *info = FInfoWindow ? FInfoWindow() : nullptr)
        info->showModal();
}

void TfrmMain::lblEmpfehlungenClick(QObject * /*Sender*/)
{
    if (FDocumentOpener)
        openRecommendationDocument(*FDocumentOpener, FApplicationFilePath, CurrentLanguage());
}

void TfrmMain::mniSpracheClick(QObject * /*Sender*/)
{
    // Checking a radio item clears the earlier ones of its group, so with two items of the
    // same language the later one keeps the mark.
    for (TMenuItem *item : mniSprache->items())
        item->setChecked(item->Tag() == CurrentLanguage());
}

void TfrmMain::mniSprachenClick(QObject *Sender)
{
    const auto *item = qobject_cast<TMenuItem *>(Sender);
    if (!item)
        return;
    SetLanguage(item->Tag());
    cmbAuswahlChange(Sender);
}
