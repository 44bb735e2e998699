#include "support/started_program.h"

#include "support/program_folder.h"
#include "ui/controls/tmenus.h"

#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include <utility>

StartedProgram::StartedProgram(const ProgramFolder &folder)
{
    FMain = std::make_unique<TfrmMain>(
        folder.applicationFilePath(),
        [this](QWidget *, const QString &message) { FErrors.append(message); },
        folder.rememberedLanguageOpener(), FOpener);
    TfrmMain *mainWindow = FMain.get();
    FInfo = std::make_unique<TfrmInfo>([mainWindow] { return mainWindow->Tables(); });
    FMain->setInfoWindow([info = FInfo.get()] { return info; });
}

StartedProgram::~StartedProgram()
{
    FInfo.reset();
    if (FMain && FMain->isVisible())
        FMain->close();
    FMain.reset();
}

QStringList StartedProgram::takeErrors()
{
    return std::exchange(FErrors, {});
}

bool StartedProgram::showMain()
{
    FMain->show();
    return QTest::qWaitForWindowActive(FMain.get());
}

QList<TMenuItem *> StartedProgram::languageItems()
{
    auto *menu = FMain->findChild<TMenuItem *>(QStringLiteral("mniSprache"));
    return menu ? menu->items() : QList<TMenuItem *>();
}

void StartedProgram::openLanguageMenu()
{
    auto *menu = FMain->findChild<TMenuItem *>(QStringLiteral("mniSprache"));
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(menu->submenu(), nullptr) << "the language menu has no items";
    emit menu->submenu()->aboutToShow();
}

void StartedProgram::choose(qint32 lcid)
{
    openLanguageMenu();
    for (TMenuItem *item : languageItems()) {
        if (item->Tag() == lcid) {
            ASSERT_TRUE(item->Enabled()) << "the item of " << lcid << " is greyed out";
            item->qAction()->trigger();
            return;
        }
    }
    FAIL() << "no language item for " << lcid;
}
