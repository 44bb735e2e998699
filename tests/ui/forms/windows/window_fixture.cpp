#include "window_fixture.h"

#include "ui/controls/tstatus_bar.h"
#include "ui/forms/Main_frm.h"

QImage grabClient(TForm &window)
{
    return window.clientArea()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QString statusText(const TfrmMain &window)
{
    const auto *bar = component<TStatusBar>(&window, QStringLiteral("stbMain"));
    const TStatusPanel *panel = bar ? bar->panel(0) : nullptr;
    return panel ? panel->Text() : QStringLiteral("<no status panel>");
}
