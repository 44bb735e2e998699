#include "support/started_program.h"

#include "app/window_classes.h"
#include "support/program_folder.h"
#include "ui/controls/tmenus.h"

#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include <utility>

StartedProgram::StartedProgram(const ProgramFolder &folder)
{
    registerProgramWindowClasses();
    m_main = std::make_unique<TfrmMain>(
        folder.applicationFilePath(),
        [this](QWidget *, const QString &message) { m_errors.append(message); },
        folder.rememberedLanguageOpener(), m_opener);
    TfrmMain *mainWindow = m_main.get();
    m_info = std::make_unique<TfrmInfo>([mainWindow] { return mainWindow->tables(); });
    m_main->setInfoWindow([info = m_info.get()] { return info; });
    // The machine's printers do not decide what a test sees: a printer is there unless the
    // test says otherwise.
    m_main->setPrintTargets([] { return PrintTargets{true, true}; });
}

StartedProgram::~StartedProgram()
{
    m_info.reset();
    if (m_main && m_main->isVisible())
        m_main->close();
    m_main.reset();
}

QStringList StartedProgram::takeErrors()
{
    return std::exchange(m_errors, {});
}

bool StartedProgram::showMain()
{
    m_main->show();
    return QTest::qWaitForWindowActive(m_main.get());
}

QList<TMenuItem *> StartedProgram::languageItems()
{
    auto *menu = m_main->findChild<TMenuItem *>(QStringLiteral("mniSprache"));
    return menu ? menu->items() : QList<TMenuItem *>();
}

void StartedProgram::openLanguageMenu()
{
    auto *menu = m_main->findChild<TMenuItem *>(QStringLiteral("mniSprache"));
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
