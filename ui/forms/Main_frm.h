#pragma once

// The main window: the five lists, the four results, the drawing, the menus and the
// recommendation link. How it meets the other pieces at start-up, on a change of a list, on a
// language switch, when printing and at the end is told once, in README.md ("How the pieces
// meet").
//
// Its contract: the constructor builds the window from its description (a built-in
// description that cannot be read ends the program) and runs FormCreate before it returns (the
// language menu, the remembered or the system's language, FSeparator, the three Tables, the five
// lists), reporting every failure through `showError` and going on; FormShow runs the first
// calculation; every change of a list computes and shows the results again; closing the window by
// any path runs FormClose, which remembers the active language and releases the Tables.
//
// A result the tables do not give shows the mark noValueText() instead of a number, in the
// window as in the copied lines and on the printed sheet, and the status bar says which table
// lacks which entry. That sentence shares the status bar's one panel with the list hints
// (cmbAuswahlEnter) and comes first: while it applies, a list receiving the focus leaves it
// standing, so the user never loses it unseen; once the tables give every result again, the
// hint of the list last entered takes its place.

#include "i18n/remembered_language.h"
#include "ui/controls/accessible_announcement.h"
#include "ui/controls/tform.h"
#include "ui/forms/error_box.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

struct MainTables;
struct ResultReport;
class DocumentOpener;
class QPagedPaintDevice;
class TFlatComboBox;
class TLabel;
class TMenuItem;
class TStatusBar;
class TStatusPanel;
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
    // The lists' names for assistive technology, in the active language.
    void nameListsForAssistiveTechnology();
    // The result fields' whole lines for assistive technology, and after a user's change of a
    // list the new results told from that list.
    void tellResultsToAssistiveTechnology(QObject *Sender);
    qint32 startLanguage() const;
    void storeLanguage();
    void loadTables();
    void fillSelectionLists();
    struct ShownValues;
    ShownValues currentValues() const;
    // The sentences of the values the tables do not give into the status bar (see above).
    void showMissingValues(const QString &sentences);
    bool showsMissingValues(const TStatusPanel &panel) const;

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
    // The hint of the list that last received the focus, and the sentences of the values the
    // tables do not give as the status bar last received them (empty when there are none).
    std::optional<int> FHintId;
    QString FMissingValues;
    AccessibleAnnouncer FAnnouncer;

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
