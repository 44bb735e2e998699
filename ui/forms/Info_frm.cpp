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

namespace {

// Shown instead of text 5001, which the window never uses.
const QString productVersionText = QStringLiteral("Version: " THERMEXA_VERSION);

void showTableInfo(const Table *table, TLabel *versionLabel, TLabel *dateLabel)
{
    QString date;
    QString version;
    if (table)
        GetTableInfo(*table, date, version);
    dateLabel->setCaption(date);
    versionLabel->setCaption(version);
}

} // namespace

TfrmInfo::TfrmInfo(TablesSource tables, QWidget *parent) : TForm(parent), FTables(std::move(tables))
{
    // Shown modally over the main window: a dialog to assistive technology.
    setAccessibleKind(AccessibleKind::Dialog);
    requireBuilt(buildWindow(*this, QStringLiteral("TfrmInfo")), QStringLiteral("TfrmInfo"));

    lblProductName = findComponent<TLabel>(this, "lblProductName");
    lblProductVersion = findComponent<TLabel>(this, "lblProductVersion");
    lblProgrammer = findComponent<TLabel>(this, "lblProgrammer");
    lblLVersion = findComponent<TLabel>(this, "lblLVersion");
    lblLDate = findComponent<TLabel>(this, "lblLDate");
    lblKVersion = findComponent<TLabel>(this, "lblKVersion");
    lblKDate = findComponent<TLabel>(this, "lblKDate");
    lblPAVersion = findComponent<TLabel>(this, "lblPAVersion");
    lblPADate = findComponent<TLabel>(this, "lblPADate");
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
    showTableInfo(tables ? &tables->grdDeltaL : nullptr, lblLVersion, lblLDate);
    showTableInfo(tables ? &tables->grdDeltaK : nullptr, lblKVersion, lblKDate);
    showTableInfo(tables ? &tables->grdDeltaPA : nullptr, lblPAVersion, lblPADate);
}

void TfrmInfo::Image1Click(QObject * /*Sender*/) {}
