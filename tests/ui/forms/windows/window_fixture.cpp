#include "window_fixture.h"

#include "ui/controls/tflat_combo_box.h"
#include "ui/controls/tstatus_bar.h"
#include "ui/forms/Main_frm.h"

#include <QTest>

#include <gtest/gtest.h>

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

void chooseEntry(TfrmMain &window, const char *name, const char *text)
{
    auto *list = component<TFlatComboBox>(&window, QString::fromLatin1(name));
    ASSERT_NE(list, nullptr) << name;
    const int target = list->findText(QString::fromUtf8(text));
    ASSERT_GE(target, 0) << name << " has no entry " << text;
    list->setFocus(Qt::TabFocusReason);
    while (list->ItemIndex() < target)
        QTest::keyClick(list, Qt::Key_Down);
    while (list->ItemIndex() > target)
        QTest::keyClick(list, Qt::Key_Up);
}
