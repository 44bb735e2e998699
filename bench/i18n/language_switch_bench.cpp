// One language switch as the menu runs it (SetLanguage, then the calculation), with both
// windows open over a program folder holding the tables and the German and English modules.
// Each iteration switches once, German and English in turn.
#include "core/text_resources.h"
#include "i18n/recommendation_document.h"
#include "i18n/settings_file_language.h"
#include "ui/forms/Info_frm.h"
#include "ui/forms/Main_frm.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

namespace {

class NoViewer final : public DocumentOpener
{
public:
    void openDocument(const QString &, const QString &) override {}
};

bool copyInto(const QTemporaryDir &folder, const QString &from, const QString &name)
{
    return QFile::copy(from, folder.filePath(name));
}

void BM_LanguageSwitchBothWindows(benchmark::State &state)
{
    QTemporaryDir folder;
    bool ready = folder.isValid();
    for (const char *table : {"DeltaL.tab", "DeltaK.tab", "DeltaPA.tab"})
        ready = ready && copyInto(folder, QStringLiteral(THERMEXA_DATA_DIR "/") + table,
                                  QString::fromLatin1(table));
    for (const char *module : {"Thermexa.DEU", "Thermexa.ENU"})
        ready = ready && copyInto(folder, QStringLiteral(THERMEXA_MODULE_DIR "/") + module,
                                  QString::fromLatin1(module));
    if (!ready) {
        state.SkipWithError("the program folder could not be prepared");
        return;
    }
    const QString settingsPath = folder.filePath(QStringLiteral("settings.conf"));
    QStringList errors;
    TfrmMain frmMain(
        folder.filePath(QStringLiteral("Thermexa")),
        [&errors](QWidget *, const QString &message) { errors.append(message); },
        [settingsPath] { return std::make_unique<SettingsFileLanguage>(settingsPath); },
        std::make_shared<NoViewer>());
    TfrmInfo frmInfo([&frmMain] { return frmMain.tables(); });
    frmMain.setInfoWindow([&frmInfo] { return &frmInfo; });
    frmMain.FormShow(&frmMain);

    qint32 next = 1033;
    for (auto _ : state) {
        frmMain.SetLanguage(next);
        frmMain.cmbAuswahlChange(&frmMain);
        next = next == 1033 ? 1031 : 1033;
    }
    if (!errors.isEmpty() || ActiveResourceModule::get()->languageId() != frmMain.CurrentLanguage())
        state.SkipWithError(qPrintable(QStringLiteral("a switch failed: ") + errors.join(u'|')));
    ActiveResourceModule::set(nullptr);
}
BENCHMARK(BM_LanguageSwitchBothWindows)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
