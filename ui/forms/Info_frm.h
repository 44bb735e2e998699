#pragma once

#include "ui/controls/tform.h"

#include <QList>

#include <functional>
#include <memory>

struct MainTables;
class TLabel;

// The information window: product name and version, credit line, the maker's lines, and the
// version and date of each loaded table. Built the first time the main window asks for it,
// shown modally by the main window, closed by its OK button (modal result 1).
class TfrmInfo : public TForm
{
    Q_OBJECT

public:
    // `tables` gives the main window's Tables when the window opens (null when none exist).
    using TablesSource = std::function<const MainTables *()>;
    explicit TfrmInfo(TablesSource tables, QWidget *parent = nullptr);
    // A hidden window with only the components of the built-in description, none of their
    // settings: what a language module's description of this window is checked against
    // while no information window exists (see ui/forms/program_windows.h).
    static std::unique_ptr<TfrmInfo> componentsForCheck();

public slots:
    void FormShow(QObject *Sender);
    // The logo shows a hand cursor and a hint but does nothing when clicked.
    void Image1Click(QObject *Sender);

private:
    struct ComponentsOnly
    {
    };
    explicit TfrmInfo(ComponentsOnly);

    TablesSource FTables;
    TLabel *lblProductName = nullptr;
    TLabel *lblProductVersion = nullptr;
    TLabel *lblProgrammer = nullptr;
    // The labels of each table file, in the order of kMainTableFiles (core/main_tables.h).
    struct TableFileLabels
    {
        TLabel *name = nullptr;
        TLabel *version = nullptr;
        TLabel *date = nullptr;
    };
    QList<TableFileLabels> FTableFiles;
};
