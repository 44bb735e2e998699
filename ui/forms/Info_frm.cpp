#include "ui/forms/Info_frm.h"

#include "core/main_tables.h"
#include "core/table_queries.h"
#include "core/text_ids.h"
#include "core/text_resources.h"
#include "ui/forms/find_component.h"
#include "ui/forms/form_loading.h"
#include "ui/kit/description_reader.h"
#include "ui/kit/tlabel.h"

#include <thermexa_version.h>

namespace {

// Shown instead of text 5001, which the window never uses.
const QString productVersionText = QStringLiteral("Version: " THERMEXA_VERSION);

void ShowTableInfo(const Table *table, TLabel *versionLabel, TLabel *dateLabel)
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
    const DescriptionReadResult built = BuildForm(*this, QStringLiteral("TfrmInfo"));
    if (!built)
        qFatal("The information window cannot be built: %s", qPrintable(built.message));

    lblProductName = FindComponent<TLabel>(this, "lblProductName");
    lblProductVersion = FindComponent<TLabel>(this, "lblProductVersion");
    lblProgrammer = FindComponent<TLabel>(this, "lblProgrammer");
    lblLVersion = FindComponent<TLabel>(this, "lblLVersion");
    lblLDate = FindComponent<TLabel>(this, "lblLDate");
    lblKVersion = FindComponent<TLabel>(this, "lblKVersion");
    lblKDate = FindComponent<TLabel>(this, "lblKDate");
    lblPAVersion = FindComponent<TLabel>(this, "lblPAVersion");
    lblPADate = FindComponent<TLabel>(this, "lblPADate");
    DoCreate();
}

void TfrmInfo::FormShow(QObject * /*Sender*/)
{
    lblProductName->setCaption(LoadText(TextId::ProductName));
    lblProductVersion->setCaption(productVersionText);
    lblProgrammer->setCaption(LoadText(TextId::CreditLine));
    const MainTables *tables = FTables ? FTables() : nullptr;
    ShowTableInfo(tables ? &tables->grdDeltaL : nullptr, lblLVersion, lblLDate);
    ShowTableInfo(tables ? &tables->grdDeltaK : nullptr, lblKVersion, lblKDate);
    ShowTableInfo(tables ? &tables->grdDeltaPA : nullptr, lblPAVersion, lblPADate);
}

void TfrmInfo::Image1Click(QObject * /*Sender*/) {}
