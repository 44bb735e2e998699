#include "ui/forms/Info_frm.h"

#include "core/main_tables.h"
#include "core/table_queries.h"
#include "core/text_ids.h"
#include "core/text_resources.h"
#include "ui/controls/tlabel.h"
#include "ui/description/description_reader.h"
#include "ui/forms/find_component.h"
#include "ui/forms/window_building.h"

#include <thermexa_version.h>

#include <iterator>

namespace {

// Shown instead of text 5001, which the window never uses.
const QString productVersionText = QStringLiteral("Version: " THERMEXA_VERSION);

// Where the description puts each table file's name, version and date, in the order of
// kMainTableFiles.
struct TableFileLabelNames
{
    const char *name;
    const char *version;
    const char *date;
};
constexpr TableFileLabelNames kTableFileLabelNames[] = {
    {"Label6", "lblLVersion", "lblLDate"},
    {"Label7", "lblKVersion", "lblKDate"},
    {"Label8", "lblPAVersion", "lblPADate"},
};
static_assert(std::size(kTableFileLabelNames) == kMainTableFiles.size(),
              "every table file has its labels in the window");

} // namespace

TfrmInfo::TfrmInfo(TablesSource tables, QWidget *parent) : TForm(parent), FTables(std::move(tables))
{
    // Shown modally over the main window: a dialog to assistive technology.
    setAccessibleKind(AccessibleKind::Dialog);
    requireBuilt(buildWindow(*this, QStringLiteral("TfrmInfo")), QStringLiteral("TfrmInfo"));

    lblProductName = findComponent<TLabel>(this, "lblProductName");
    lblProductVersion = findComponent<TLabel>(this, "lblProductVersion");
    lblProgrammer = findComponent<TLabel>(this, "lblProgrammer");
    for (const TableFileLabelNames &names : kTableFileLabelNames)
        FTableFiles.append({findComponent<TLabel>(this, names.name),
                            findComponent<TLabel>(this, names.version),
                            findComponent<TLabel>(this, names.date)});
    doCreate();
}

TfrmInfo::TfrmInfo(ComponentsOnly) : TForm(nullptr)
{
    requireBuilt(buildWindowComponents(*this, QStringLiteral("TfrmInfo")),
                 QStringLiteral("TfrmInfo"));
}

std::unique_ptr<TfrmInfo> TfrmInfo::componentsForCheck()
{
    return std::unique_ptr<TfrmInfo>(new TfrmInfo(ComponentsOnly{}));
}

void TfrmInfo::FormShow(QObject * /*Sender*/)
{
    lblProductName->setCaption(LoadText(TextId::ProductName));
    lblProductVersion->setCaption(productVersionText);
    lblProgrammer->setCaption(LoadText(TextId::CreditLine));
    const MainTables *tables = FTables ? FTables() : nullptr;
    for (qsizetype i = 0; i < FTableFiles.size(); ++i) {
        const MainTableFile &file = kMainTableFiles[std::size_t(i)];
        QString date;
        QString version;
        if (tables)
            GetTableInfo(tables->*file.table, date, version);
        FTableFiles[i].name->setCaption(file.name());
        FTableFiles[i].version->setCaption(version);
        FTableFiles[i].date->setCaption(date);
    }
}

void TfrmInfo::Image1Click(QObject * /*Sender*/) {}
