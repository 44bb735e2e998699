// Reading a description of the main window's size: building the window (create) and
// re-reading it in place (as-inherited), as a language switch does; the check that precedes
// a switch is measured too.
#include "control_test_windows.h"
#include "generated_description.h"
#include "reader_test_components.h"

#include "core/window_description/description_parser.h"
#include "ui/description/component_registry.h"
#include "ui/description/control_classes.h"
#include "ui/description/description_reader.h"

#include <QApplication>
#include <QFile>
#include <benchmark/benchmark.h>

namespace {

ComponentRegistry testRegistry()
{
    ComponentRegistry registry;
    registry.add(QStringLiteral("TestControl"), [](QObject *parent) -> QObject * {
        return new TestControl(qobject_cast<QWidget *>(parent));
    });
    registry.add(QStringLiteral("TestAction"),
                 [](QObject *parent) -> QObject * { return new TestAction(parent); });
    return registry;
}

void reportSize(benchmark::State &state, const GeneratedDescription &description)
{
    state.counters["components"] = description.components;
    state.counters["settings"] = description.settings;
}

void BM_ParseMainWindowSizedDescription(benchmark::State &state)
{
    const GeneratedDescription description = mainWindowSizedDescription(false);
    for (auto _ : state) {
        WindowDescriptionParseResult parsed = parseWindowDescription(QStringView(description.text));
        benchmark::DoNotOptimize(parsed);
    }
    reportSize(state, description);
}
BENCHMARK(BM_ParseMainWindowSizedDescription)->Unit(benchmark::kMicrosecond);

void BM_CreateMainWindowSizedWindow(benchmark::State &state)
{
    const GeneratedDescription description = mainWindowSizedDescription(false);
    const ComponentRegistry registry = testRegistry();
    for (auto _ : state) {
        TestWindow window;
        const DescriptionReadResult result = readDescription(
            &window, QStringView(description.text), DescriptionReadMode::Create, &registry);
        if (!result.ok)
            state.SkipWithError(result.detail.toUtf8().constData());
    }
    reportSize(state, description);
}
BENCHMARK(BM_CreateMainWindowSizedWindow)->Unit(benchmark::kMicrosecond);

void rereadBenchmark(benchmark::State &state, DescriptionReadMode mode)
{
    const GeneratedDescription built = mainWindowSizedDescription(false);
    const GeneratedDescription translated = mainWindowSizedDescription(true);
    const ComponentRegistry registry = testRegistry();
    TestWindow window;
    const DescriptionReadResult created =
        readDescription(&window, QStringView(built.text), DescriptionReadMode::Create, &registry);
    if (!created.ok) {
        state.SkipWithError(created.detail.toUtf8().constData());
        return;
    }
    for (auto _ : state) {
        const DescriptionReadResult result =
            readDescription(&window, QStringView(translated.text), mode);
        if (!result.ok)
            state.SkipWithError(result.detail.toUtf8().constData());
    }
    reportSize(state, translated);
}

// Must stay well under 5 ms: it runs for both windows on every language switch.
void BM_RereadMainWindowSizedWindowAsInherited(benchmark::State &state)
{
    rereadBenchmark(state, DescriptionReadMode::AsInherited);
}
BENCHMARK(BM_RereadMainWindowSizedWindowAsInherited)->Unit(benchmark::kMicrosecond);

void BM_CheckMainWindowSizedDescription(benchmark::State &state)
{
    rereadBenchmark(state, DescriptionReadMode::Check);
}
BENCHMARK(BM_CheckMainWindowSizedDescription)->Unit(benchmark::kMicrosecond);

// A setting with a dotted name of `state.range(0)` parts: the time per part must stay flat
// as the name grows (parsing is linear in its input, messages are built only on a fault).
void BM_ParseLongDottedName(benchmark::State &state)
{
    QString text = QStringLiteral("object a: TA\n  Ab");
    for (int64_t i = 1; i < state.range(0); ++i)
        text += QStringLiteral(".Ab");
    text += QStringLiteral(" = 1\nend\n");
    for (auto _ : state) {
        WindowDescriptionParseResult parsed = parseWindowDescription(QStringView(text));
        benchmark::DoNotOptimize(parsed);
    }
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(state.iterations() * text.size() * qsizetype(sizeof(QChar)));
}
BENCHMARK(BM_ParseLongDottedName)
    ->RangeMultiplier(4)
    ->Range(1024, 256 * 1024)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

// The real main window with the program's controls: its pictures are decoded again on every
// read, as they are on a language switch.
QString builtInMainDescription()
{
    QFile file(QStringLiteral(":/forms/TfrmMain.form"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void BM_ParseMainWindowDescription(benchmark::State &state)
{
    const QString text = builtInMainDescription();
    for (auto _ : state) {
        WindowDescriptionParseResult parsed = parseWindowDescription(QStringView(text));
        benchmark::DoNotOptimize(parsed);
    }
}
BENCHMARK(BM_ParseMainWindowDescription)->Unit(benchmark::kMicrosecond);

void BM_CreateMainWindowWithControls(benchmark::State &state)
{
    const QString text = builtInMainDescription();
    ComponentRegistry registry;
    registerControlClasses(registry);
    for (auto _ : state) {
        ControlTestMainWindow window;
        const DescriptionReadResult result =
            readDescription(&window, text, DescriptionReadMode::Create, &registry);
        if (!result.ok)
            state.SkipWithError(result.detail.toUtf8().constData());
    }
}
BENCHMARK(BM_CreateMainWindowWithControls)->Unit(benchmark::kMicrosecond);

void controlsRereadBenchmark(benchmark::State &state, DescriptionReadMode mode)
{
    const QString text = builtInMainDescription();
    ComponentRegistry registry;
    registerControlClasses(registry);
    ControlTestMainWindow window;
    const DescriptionReadResult created =
        readDescription(&window, text, DescriptionReadMode::Create, &registry);
    if (!created.ok) {
        state.SkipWithError(created.detail.toUtf8().constData());
        return;
    }
    for (auto _ : state) {
        const DescriptionReadResult result = readDescription(&window, text, mode);
        if (!result.ok)
            state.SkipWithError(result.detail.toUtf8().constData());
    }
}

// Must stay under 5 ms.
void BM_RereadMainWindowWithControlsAsInherited(benchmark::State &state)
{
    controlsRereadBenchmark(state, DescriptionReadMode::AsInherited);
}
BENCHMARK(BM_RereadMainWindowWithControlsAsInherited)->Unit(benchmark::kMicrosecond);

void BM_CheckMainWindowWithControls(benchmark::State &state)
{
    controlsRereadBenchmark(state, DescriptionReadMode::Check);
}
BENCHMARK(BM_CheckMainWindowWithControls)->Unit(benchmark::kMicrosecond);

} // namespace

// Outside any namespace: the resource initialiser is declared where this runs.
static void initBuiltInForms()
{
    Q_INIT_RESOURCE(builtin_forms);
}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    initBuiltInForms();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
