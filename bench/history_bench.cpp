// The colour history: adding a colour with its save, the history window's first paint and its
// filter, for histories of 50 and 500 colours and a file of 5,000 lines (of which the newest
// 500 are kept).
#include "notes/HistoryWindow.h"
#include "settings/HistoryFile.h"
#include "settings/TextFile.h"
#include "state/SlotsModel.h"
#include "support/ScriptedPlatform.h"

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

namespace {

using namespace tintor;

class NoMainWindow : public HistoryWindowLink {
public:
    TColor CurrentColor() const override { return 0x0000A5FF; }
    int TickedDisplayFormat() const override { return FormatHtml; }
    void SetColor(TColor) override {}
    void SaveToSlot(int, TColor) override {}
    QString SlotLabel(int n) const override { return QString::number(n); }
    const SlotsModel& SavedSlots() const override { return slotsModel; }
    int PageGroup() const override { return 1; }
    std::optional<TColor> PickColor() override { return std::nullopt; }

private:
    SettingsArray settings{};
    SlotsModel slotsModel{settings};
};

// A history file of `lines` colours spread over the cube, written beside a settings path.
struct HistoryDir {
    QTemporaryDir dir;
    ScriptedPlatform platform;
    explicit HistoryDir(int lines) {
        if (!dir.isValid()) std::abort();
        platform.settingsPath = dir.path().toStdString() + "/System.tri";
        std::string bytes = std::string(HistoryHeader) + "\r\n";
        for (int i = 0; i < lines; ++i)
            bytes += ColorToHtmlText(i * 2654435 & 0xFFFFFF) + "\t2026-03-04T05:06:07Z\r\n";
        SaveFileBytes(HistoryPathBeside(platform.settingsPath), bytes);
    }
};

void Settle() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// One colour added at the front of a full history and the file saved (CPU; the disk's own
// wait is not counted).
void BM_HistoryAdd(benchmark::State& state) {
    HistoryDir files(static_cast<int>(HistoryLimit));
    HistoryModel model(files.platform);
    model.EnsureLoaded();
    TColor color = 0x123456;
    for (auto _ : state) {
        model.Add(color);
        color = (color + 0x010203) & 0xFFFFFF;
    }
}
BENCHMARK(BM_HistoryAdd)->Name("history/AddWithSave");

// The window made, shown and painted once, its history read from the file.
void BM_HistoryFirstPaint(benchmark::State& state) {
    HistoryDir files(static_cast<int>(state.range(0)));
    NoMainWindow link;
    for (auto _ : state) {
        HistoryModel model(files.platform);
        HistoryWindow window(model, files.platform, link);
        window.show();
        benchmark::DoNotOptimize(window.grab());
        state.PauseTiming();
        window.hide();
        Settle();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_HistoryFirstPaint)
    ->Name("history/WindowFirstPaint")
    ->Arg(50)
    ->Arg(500)
    ->Arg(5000)
    ->Unit(benchmark::kMillisecond);

// A filter text typed and the list repainted.
void BM_HistoryFilter(benchmark::State& state) {
    HistoryDir files(static_cast<int>(state.range(0)));
    NoMainWindow link;
    HistoryModel model(files.platform);
    HistoryWindow window(model, files.platform, link);
    window.show();
    Settle();
    auto* filter = window.findChild<QLineEdit*>("HistoryFilterEdit");
    const char* texts[] = {"blue", "#FF", "", "gr", "8"};
    std::size_t i = 0;
    for (auto _ : state) {
        filter->setText(QString::fromLatin1(texts[i++ % 5]));
        benchmark::DoNotOptimize(window.grab());
    }
}
BENCHMARK(BM_HistoryFilter)
    ->Name("history/Filter")
    ->Arg(50)
    ->Arg(500)
    ->Arg(5000)
    ->Unit(benchmark::kMillisecond);

} // namespace
