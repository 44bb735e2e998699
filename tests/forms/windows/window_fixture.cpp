#include "window_fixture.h"

#include "i18n/recommendation_document.h"
#include "ui/kit/tstatus_bar.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The language tests cover the recommendation link; here it only must not open anything.
class IgnoringOpener final : public DocumentOpener
{
public:
    void openDocument(const QString &, const QString &) override {}
};

} // namespace

ProgramFolder::ProgramFolder()
{
    if (!FDir.isValid())
        ADD_FAILURE() << "no temporary folder";
}

QString ProgramFolder::applicationFilePath() const
{
    return FDir.filePath(QStringLiteral("Thermexa"));
}

QString ProgramFolder::filePath(const QString &name) const
{
    return FDir.filePath(name);
}

void ProgramFolder::copyTables() const
{
    for (const char *name : {"DeltaL.tab", "DeltaK.tab", "DeltaPA.tab"}) {
        const QString file = QString::fromLatin1(name);
        const QString source = QStringLiteral(THERMEXA_DATA_DIR "/") + file;
        if (!QFile::copy(source, filePath(file)))
            ADD_FAILURE() << "cannot copy " << source.toStdString();
    }
}

TfrmMain::SettingsOpener ProgramFolder::settingsOpener() const
{
    const QString file = filePath(QStringLiteral("settings.ini"));
    return [file] { return std::make_unique<QSettings>(file, QSettings::IniFormat); };
}

StartedProgram::StartedProgram(const ProgramFolder &folder)
{
    const ErrorPresenter record = [this](QWidget *, const QString &message) {
        FErrors.append(message);
    };
    FMain = std::make_unique<TfrmMain>(folder.applicationFilePath(), record,
                                       folder.settingsOpener(), std::make_shared<IgnoringOpener>());
    FInfo = std::make_unique<TfrmInfo>([this] { return FMain->Tables(); });
    FMain->setInfoWindow(FInfo.get());
}

StartedProgram::~StartedProgram()
{
    FInfo.reset();
    if (FMain && FMain->isVisible())
        FMain->close();
    FMain.reset();
}

bool StartedProgram::showMain()
{
    FMain->show();
    return QTest::qWaitForWindowActive(FMain.get());
}

QRect clientRect(const TForm &window, const QWidget *control)
{
    return QRect(control->mapTo(window.clientArea(), QPoint(0, 0)), control->size());
}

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
