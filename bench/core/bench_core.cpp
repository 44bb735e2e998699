// Loading a large table and the sample tables, scanning a table, and one full calculation on
// the sample tables.
// Targets: loading >= 100 MB/s with peak memory below four times the file size (about five
// for a file of empty lines, whose rows cost more than their bytes); a full
// calculation (three lookups and four formatted results) below 5 microseconds.
#include "core/expansion_calculation.h"
#include "core/functions_unt.h"
#include "core/main_tables.h"
#include "core/selection_list.h"
#include "core/selection_lists.h"
#include "core/table.h"
#include "core/table_file.h"
#include "core/table_load_reporter.h"
#include "core/table_queries.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fstream>
#include <random>
#include <string>

namespace {

class CollectingReporter : public TableLoadReporter
{
public:
    void reportError(TableLoadFault, const QString &fileName, int) override
    {
        messages.append(QStringLiteral("cannot load ") + fileName);
    }
    QStringList messages;
};

class PlainList : public SelectionList
{
public:
    QStringList Items() const override { return m_items; }
    int ItemIndex() const override { return m_index; }
    void setItemIndex(int index) override
    {
        m_index = index >= 0 && index < m_items.size() ? index : -1;
    }
    void clear() override { m_items.clear(), m_index = -1; }
    void setItems(const QStringList &items) override { m_items = items, m_index = -1; }
    void append(const QString &item) override { m_items.append(item); }

private:
    QStringList m_items;
    int m_index = -1;
};

// A table file in the shape of the nozzle-length table: L, ØD, nine temperature columns,
// version and date; `rows` data rows of random values.
QString writeGeneratedTable(const QTemporaryDir &dir, const QString &name, qint64 minimumBytes,
                            int maximumRows)
{
    const QString path = dir.filePath(name);
    std::ofstream out(QFile::encodeName(path).toStdString(), std::ios::binary);
    out << "L;\xD8"
           "D;100\xB0"
           "C;125\xB0"
           "C;150\xB0"
           "C;175\xB0"
           "C;200\xB0"
           "C;225\xB0"
           "C;250\xB0"
           "C;275\xB0"
           "C;300\xB0"
           "C;2.1-DL;15.12.2026-DL\r\n";
    std::mt19937 random(7);
    std::uniform_int_distribution<int> millis(0, 2000);
    qint64 written = 0;
    char line[256];
    for (int row = 0; written < minimumBytes && row < maximumRows; ++row) {
        int length = std::snprintf(line, sizeof line, "%d;%d.%d", 40 + row, row % 3, row % 10);
        for (int col = 0; col < 9; ++col)
            length += std::snprintf(line + length, sizeof line - length, ";%d.%03d",
                                    millis(random) / 1000, millis(random) % 1000);
        line[length++] = '\r';
        line[length++] = '\n';
        out.write(line, length);
        written += length;
    }
    return path;
}

// Resident memory now and its peak since the last reset, in bytes (Linux /proc).
qint64 statusValue(const char *key)
{
    // /proc files report no size, so they are read whole rather than tested for their end.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith(key))
            return line.mid(qstrlen(key)).trimmed().split(' ').first().toLongLong() * 1024;
    }
    return -1;
}

bool resetPeakResident()
{
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    return clearRefs.open(QIODevice::WriteOnly) && clearRefs.write("5") == 1;
}

// Loads `path` once per iteration and reports throughput and the peak resident memory the
// loading took, per file size. Returns the loaded table's row count (-1 after a load error).
int measureLoading(benchmark::State &state, const QString &path)
{
    const qint64 fileSize = QFile(path).size();
    CollectingReporter reporter;

    const bool peakReset = resetPeakResident();
    const qint64 residentBefore = statusValue("VmRSS:");
    int rows = 0;
    for (auto _ : state) {
        Table table(QStringLiteral("grdDeltaL"));
        LoadTable(path, table, u';', reporter);
        rows = table.RowCount();
        benchmark::DoNotOptimize(table);
    }
    const qint64 peakDelta = statusValue("VmHWM:") - residentBefore;
    state.SetBytesProcessed(state.iterations() * fileSize);
    state.counters["file_MB"] = double(fileSize) / (1024 * 1024);
    state.counters["rows"] = rows;
    if (peakReset) {
        state.counters["peak_rss_delta_MB"] = double(peakDelta) / (1024 * 1024);
        state.counters["peak_per_file_size"] = double(peakDelta) / double(fileSize);
    }
    if (!reporter.messages.isEmpty()) {
        state.SkipWithError(reporter.messages.first().toStdString().c_str());
        return -1;
    }
    return rows;
}

void BM_LoadTable50MB(benchmark::State &state)
{
    QTemporaryDir dir;
    measureLoading(
        state, writeGeneratedTable(dir, QStringLiteral("DeltaL.tab"), 50LL * 1024 * 1024, 1 << 30));
}
BENCHMARK(BM_LoadTable50MB)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// A file of nothing but empty LF-ended lines (a header line, then 100 MB of "\n"): every
// line is a row without cells, so this shows what a row costs beyond its bytes.
void BM_LoadEmptyLines100MB(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("EmptyLines.tab"));
    {
        std::ofstream out(QFile::encodeName(path).toStdString(), std::ios::binary);
        out << "L;D\n";
        const std::string block(1024 * 1024, '\n');
        for (int i = 0; i < 100; ++i)
            out.write(block.data(), static_cast<std::streamsize>(block.size()));
    }
    const int rows = measureLoading(state, path);
    if (rows >= 0 && rows != QFile(path).size() - 3)
        state.SkipWithError("the loaded table does not have one row per line");
}
BENCHMARK(BM_LoadEmptyLines100MB)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// A table of 100 000 data rows, loaded once for the query benchmarks.
const Table &hundredThousandRows()
{
    static const Table table = [] {
        QTemporaryDir dir;
        const QString path =
            writeGeneratedTable(dir, QStringLiteral("DeltaL.tab"), 1LL << 40, 100000);
        Table loaded(QStringLiteral("grdDeltaL"));
        CollectingReporter reporter;
        LoadTable(path, loaded, u';', reporter);
        return loaded;
    }();
    return table;
}

void BM_FindRowLastOf100k(benchmark::State &state)
{
    const Table &table = hundredThousandRows();
    const int last = table.RowCount() - 1;
    const QString a = table.Cells(0, last);
    const QString b = table.Cells(1, last);
    int found = -1;
    for (auto _ : state) {
        found = FindRow(a, b, table);
        benchmark::DoNotOptimize(found);
    }
    if (found != last)
        state.SkipWithError("FindRow did not find the last row");
    state.SetItemsProcessed(state.iterations() * table.RowCount());
    state.counters["rows"] = table.RowCount();
}
BENCHMARK(BM_FindRowLastOf100k)->Unit(benchmark::kMillisecond);

void BM_FindRowMissingIn100k(benchmark::State &state)
{
    const Table &table = hundredThousandRows();
    const QString a = QStringLiteral("no such length");
    const QString b = QStringLiteral("9.9");
    for (auto _ : state)
        benchmark::DoNotOptimize(FindRow(a, b, table));
    state.SetItemsProcessed(state.iterations() * table.RowCount());
}
BENCHMARK(BM_FindRowMissingIn100k)->Unit(benchmark::kMillisecond);

void BM_FindColumnIn100k(benchmark::State &state)
{
    const Table &table = hundredThousandRows();
    const QString header = QStringLiteral("300°C");
    int found = -1;
    for (auto _ : state) {
        found = FindColumn(header, table);
        benchmark::DoNotOptimize(found);
    }
    if (found != 10)
        state.SkipWithError("FindColumn did not find the last temperature column");
}
BENCHMARK(BM_FindColumnIn100k);

// The three sample tables loaded as at start-up: files of a few kilobytes, where what a
// load costs beyond reading the file is the fixed cost per line and per field.
void BM_LoadSampleTables(benchmark::State &state)
{
    CollectingReporter reporter;
    for (auto _ : state) {
        MainTables tables;
        loadMainTables(tables, QStringLiteral(THERMEXA_DATA_DIR "/"), u';', reporter);
        benchmark::DoNotOptimize(tables);
    }
    if (!reporter.messages.isEmpty())
        state.SkipWithError(reporter.messages.first().toStdString().c_str());
}
BENCHMARK(BM_LoadSampleTables)->Unit(benchmark::kMicrosecond);

// One run of the calculation on the sample tables with the lists' default selections.
void BM_FullCalculationOnSampleTables(benchmark::State &state)
{
    MainTables tables;
    CollectingReporter reporter;
    loadMainTables(tables, QStringLiteral(THERMEXA_DATA_DIR "/"), u';', reporter);
    if (!reporter.messages.isEmpty()) {
        state.SkipWithError(reporter.messages.first().toStdString().c_str());
        return;
    }
    const QLocale locale(QLocale::German, QLocale::Germany);
    PlainList temperature, gate, length, angle, height;
    FillTemperatures(temperature, tables.grdDeltaL);
    FillGateDiameters(gate, tables.grdDeltaL, locale);
    FillNozzleLengths(length, tables.grdDeltaL, locale);
    FillTipAngles(angle, tables.grdDeltaPA, locale);
    FillManifoldHeights(height, tables.grdDeltaK, locale);
    // The last items make every lookup scan its whole table.
    length.setItemIndex(length.Items().size() - 1);
    gate.setItemIndex(gate.Items().size() - 1);
    temperature.setItemIndex(temperature.Items().size() - 1);
    const ExpansionSelections selections{length.Text(), gate.Text(), temperature.Text(),
                                         height.Text(), angle.Text()};
    const QString separator = locale.decimalPoint();
    ExpansionResults results;
    for (auto _ : state) {
        results = calculateExpansion(selections, tables, separator);
        benchmark::DoNotOptimize(results);
    }
    state.SetLabel((selections.nozzleLength + u'/' + selections.gateDiameter + u'/' +
                    selections.temperature + QStringLiteral(" -> ") + results.coldNozzleLengthText)
                       .toStdString());
    state.counters["deltaL_rows"] = tables.grdDeltaL.RowCount();
}
BENCHMARK(BM_FullCalculationOnSampleTables)->Unit(benchmark::kMicrosecond);

} // namespace
