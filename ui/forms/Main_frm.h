#pragma once

// The main window, and how the program's pieces meet.
//
// main() creates TfrmMain. Its constructor builds the window from the built-in description
// (ui/forms/window_building.h; a language module that is already active is applied on top) and
// then raises OnCreate, which runs FormCreate:
//   1. FExeDir from the executable's path;
//   2.-4. the language menu from "Language.ini", the remembered (or the system's) language,
//      activated through SetLanguage: the language module is found and read whole
//      (i18n/language_module.h), checked against the windows of ui/forms/program_windows.h
//      and made the active resource module (ui/forms/language_switch.h); every open window
//      is then re-read from the active module's descriptions. The active module answers
//      every text and description lookup (core/text_resources.h); the built-in module, which
//      holds the German texts and descriptions, is one like any other. CurrentLanguage is
//      the active module's language from then on (0 before), and the toolkit's own texts
//      (the print dialog, the key names beside menu items) follow it
//      (i18n/toolkit_translation.h). A module that is not taken is reported in an error box,
//      and why in the log category "thermexa.language". The recommendation link is then
//      shown or hidden (i18n/recommendation_document.h);
//   5. FSeparator ";";
//   6. the three Tables loaded from the table files beside the executable (core/main_tables.h),
//      each failure shown in an error box;
//   7. the five lists filled from the Tables (core/selection_lists.h).
// main() hands over how to build the information window (TfrmInfo), which is built the first
// time "Info" asks for it, and shows this window:
// FormShow runs the first calculation, so the result fields never show their placeholders.
// From then on every user change of a list runs cmbAuswahlChange, which hands the five list
// texts and the Tables to the pure calculation (core/expansion_calculation.h) and writes the
// four formatted results. "Drucken…" (Ctrl+P) prints those values on a result sheet
// (ui/forms/result_sheet.h) through the print dialog, which also writes PDF files;
// "Ergebnisse kopieren" (Ctrl+C) puts them on the clipboard as tab-separated lines
// (core/result_report.h). Closing the window by any path runs FormClose: the active language
// is remembered, the Tables are released, and the program ends.

#include "i18n/remembered_language.h"
#include "ui/controls/tform.h"
#include "ui/forms/error_box.h"

#include <QString>

#include <functional>
#include <memory>

struct MainTables;
struct ResultReport;
class DocumentOpener;
class QPagedPaintDevice;
class TFlatComboBox;
class TLabel;
class TMenuItem;
class TStatusBar;
class TfrmInfo;

class TfrmMain : public TForm
{
    Q_OBJECT

public:
    // Opens where the language is remembered (the user's own in the program; tests keep it
    // in a folder of their own).
    using RememberedLanguageOpener = std::function<std::unique_ptr<RememberedLanguage>()>;

    // `applicationFilePath` is the executable's full path; every file the window reads is
    // found beside it. `showError` presents error messages (the error box in the program),
    // `openRememberedLanguage` gives the remembered language, `documentOpener` opens the
    // recommendation document (the desktop's viewer in the program).
    explicit TfrmMain(const QString &applicationFilePath, ErrorPresenter showError = showErrorBox,
                      RememberedLanguageOpener openRememberedLanguage = openUserRememberedLanguage,
                      std::shared_ptr<DocumentOpener> documentOpener = desktopOpener(),
                      QWidget *parent = nullptr);
    ~TfrmMain() override;

    // The locale identifier of the active language: 0 until SetLanguage first ran, then the
    // language of the active resource module.
    qint32 CurrentLanguage() const;

    // Builds the items of the language submenu from "Language.ini" beside the executable.
    void BuildLanguageMenu();
    // Activates a language (when it is not the current one) and shows the recommendation
    // link exactly when the document of the resulting language exists.
    void SetLanguage(qint32 lcid);
    // The recommendation document of the current language, or empty when it does not exist.
    QString GetRecommendationFile() const;

    // The program's default for the constructor.
    static std::shared_ptr<DocumentOpener> desktopOpener();

    // The information window that actInfoExecute shows, asked for each time; the program
    // builds it on the first request, so that start-up does not wait for a window most
    // sessions never open.
    void setInfoWindow(std::function<TfrmInfo *()> infoWindow);

    // The five chosen values and the four results as the window shows them, named in the
    // active language.
    ResultReport currentReport() const;
    // Prints the result sheet of what the window shows onto a printer or PDF writer; an
    // error box tells when the device cannot be painted on.
    void printResultSheetTo(QPagedPaintDevice &device);

    // The Tables, from FormCreate to FormClose; null before and after.
    const MainTables *tables() const { return FTables.get(); }
    const QString &exeDir() const { return FExeDir; }
    const QString &separator() const { return FSeparator; }

public slots:
    // Handlers bound by the window description, in the order the window declares them.
    void FormCreate(QObject *Sender);
    void FormClose(QObject *Sender);
    void actExitExecute(QObject *Sender);
    void cmbAuswahlChange(QObject *Sender);
    void cmbAuswahlEnter(QObject *Sender);
    void FormShow(QObject *Sender);
    void actInfoExecute(QObject *Sender);
    void lblEmpfehlungenClick(QObject *Sender);
    void mniSpracheClick(QObject *Sender);
    void actPrintExecute(QObject *Sender);
    void actCopyExecute(QObject *Sender);
    // Bound by code to every item of the language submenu (the item's Tag is its language).
    void mniSprachenClick(QObject *Sender);

private:
    void keepExitMarkedInTheFileMenu();
    qint32 startLanguage() const;
    void storeLanguage();
    void loadTables();
    void fillSelectionLists();
    struct ShownValues;
    ShownValues currentValues() const;

    QString FApplicationFilePath;
    ErrorPresenter FShowError;
    RememberedLanguageOpener FOpenRememberedLanguage;
    std::shared_ptr<DocumentOpener> FDocumentOpener;
    // Whether SetLanguage has run; until then no language counts as activated.
    bool FLanguageActivated = false;
    QString FExeDir;
    QString FSeparator;
    std::unique_ptr<MainTables> FTables;
    std::function<TfrmInfo *()> FInfoWindow;
    // From the File menu's opening to the end of that turn of the event loop.
    bool FFileMenuOpening = false;

    TFlatComboBox *cmbDL = nullptr;
    TFlatComboBox *cmbPA = nullptr;
    TFlatComboBox *cmbAP = nullptr;
    TFlatComboBox *cmbVH = nullptr;
    TFlatComboBox *cmbTD = nullptr;
    TLabel *lblDL = nullptr;
    TLabel *lblDiffL = nullptr;
    TLabel *lblResultK = nullptr;
    TLabel *lblResultL = nullptr;
    TStatusBar *stbMain = nullptr;
    TMenuItem *mniSprache = nullptr;
    TLabel *lblEmpfehlungen = nullptr;
};
