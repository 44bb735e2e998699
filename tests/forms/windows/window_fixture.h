#pragma once

// What the window tests build on: a program folder of its own per test (the executable's
// path, copies of the sample tables, the settings file), the program started from it as
// main() starts it (main window, then the information window) with error boxes recorded
// instead of shown, and small helpers to read the windows.

#include "ui/forms/Info_frm.h"
#include "ui/forms/Main_frm.h"

#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <ostream>

class TLabel;
class TFlatComboBox;

inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QRect &rect, std::ostream *out)
{
    *out << '(' << rect.x() << ", " << rect.y() << ") " << rect.width() << " x " << rect.height();
}

// A temporary folder standing for the executable's folder.
class ProgramFolder
{
public:
    ProgramFolder();

    QString applicationFilePath() const;
    QString filePath(const QString &name) const;
    // Copies the sample tables DeltaL.tab, DeltaK.tab and DeltaPA.tab into the folder.
    void copyTables() const;
    // Settings of the remembered language, in a file of this folder.
    TfrmMain::SettingsOpener settingsOpener() const;

private:
    QTemporaryDir FDir;
};

// The program started from a folder. Error boxes are recorded in order, not shown.
class StartedProgram
{
public:
    explicit StartedProgram(const ProgramFolder &folder);
    ~StartedProgram();
    StartedProgram(const StartedProgram &) = delete;
    StartedProgram &operator=(const StartedProgram &) = delete;

    TfrmMain &main() { return *FMain; }
    TfrmInfo &info() { return *FInfo; }
    const QStringList &errors() const { return FErrors; }

    // Shows the main window as the event loop does and waits until it is active.
    bool showMain();

private:
    QStringList FErrors;
    std::unique_ptr<TfrmMain> FMain;
    std::unique_ptr<TfrmInfo> FInfo;
};

// A component of a window by name, of class T; null when there is none.
template <class T> T *component(const QObject *window, const QString &name)
{
    return window->findChild<T *>(name);
}

// Where a control of a window lies in the window's client area (below the menu bar).
QRect clientRect(const TForm &window, const QWidget *control);

// The client area of a window as painted.
QImage grabClient(TForm &window);

// The text of the status bar's first panel.
QString statusText(const TfrmMain &window);
