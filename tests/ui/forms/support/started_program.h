#pragma once

// The program started from a program folder as main() starts it: its windows registered with
// the language switch, the main window (whose creation step loads the tables and runs the
// start-up language switch) and then the information window. Error boxes are recorded in
// order instead of shown, and documents the program asks to open are recorded instead of
// opened. The print action finds a printer installed (main().setPrintTargets says otherwise).

#include "i18n/recommendation_document.h"
#include "ui/forms/Info_frm.h"
#include "ui/forms/Main_frm.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class ProgramFolder;
class TMenuItem;

class RecordingOpener final : public DocumentOpener
{
public:
    struct Request
    {
        QString path;
        QString workingFolder;
    };
    void openDocument(const QString &path, const QString &workingFolder) override
    {
        requests.append({path, workingFolder});
    }
    QList<Request> requests;
};

class StartedProgram
{
public:
    explicit StartedProgram(const ProgramFolder &folder);
    // Closes the main window if it is still shown (its closing step runs), then ends both.
    ~StartedProgram();
    StartedProgram(const StartedProgram &) = delete;
    StartedProgram &operator=(const StartedProgram &) = delete;

    TfrmMain &main() { return *m_main; }
    TfrmInfo &info() { return *m_info; }

    // Every error box shown so far, in order; takeErrors() also forgets them.
    const QStringList &errors() const { return m_errors; }
    QStringList takeErrors();
    RecordingOpener &opener() { return *m_opener; }

    // Shows the main window as the event loop does and waits until it is active.
    bool showMain();

    // The language items of the submenu, in order.
    QList<TMenuItem *> languageItems();
    // Chooses a language as the user does: opens the submenu, clicks the item of `lcid`.
    void choose(qint32 lcid);
    // Opens the language submenu (its check marks are set then).
    void openLanguageMenu();

private:
    QStringList m_errors;
    std::shared_ptr<RecordingOpener> m_opener = std::make_shared<RecordingOpener>();
    std::unique_ptr<TfrmMain> m_main;
    std::unique_ptr<TfrmInfo> m_info;
};
