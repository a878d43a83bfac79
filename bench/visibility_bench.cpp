// The visibility page: one update for a new pair (ratio, Lc, levels, samples and the four
// simulations), on a page that is shown; the same for a group's test page with new colours; and
// the pure calculations behind them.
#include "colour/Apca.h"
#include "colour/VisionSimulation.h"
#include "notes/PageGroupView.h"
#include "notes/VisibilityPage.h"

#include <QApplication>
#include <array>
#include <benchmark/benchmark.h>
#include <cstdint>

namespace {

using namespace tintor;

TColor Spread(std::uint32_t& x) {
    x = x * 1664525u + 1013904223u;
    return static_cast<TColor>(x >> 8);
}

void BM_VisibilityPageNewPair(benchmark::State& state) {
    VisibilityPage page;
    page.resize(720, 760);
    page.show();
    QApplication::processEvents();
    std::uint32_t x = 0x9E3779B9u;
    for (auto _ : state) {
        page.SetPair(Spread(x), Spread(x));
        // Paint it too: what the user waits for is the page on screen.
        page.repaint();
    }
}
BENCHMARK(BM_VisibilityPageNewPair)
    ->Name("window/VisibilityPageNewPair")
    ->Unit(benchmark::kMicrosecond);

void BM_PageGroupViewNewColours(benchmark::State& state) {
    PageGroupView view;
    view.resize(460, 560);
    view.show();
    QApplication::processEvents();
    view.SetSeverityPercent(60); // graded: the slower path of the simulation
    std::uint32_t x = 0x2545F491u;
    const std::array<QString, 3> names = {"Group1", "Group2", "Group3"};
    for (auto _ : state) {
        std::array<PageGroupView::PageColors, 3> colors{};
        for (auto& group : colors)
            for (TColor& color : group)
                color = Spread(x);
        view.SetGroups(names, colors);
        view.repaint();
    }
}
BENCHMARK(BM_PageGroupViewNewColours)
    ->Name("window/PageGroupViewNewColours")
    ->Unit(benchmark::kMicrosecond);

void BM_ApcaContrast(benchmark::State& state) {
    std::uint32_t x = 0x12345678u;
    for (auto _ : state)
        benchmark::DoNotOptimize(ApcaContrast(Spread(x), Spread(x)));
}
BENCHMARK(BM_ApcaContrast)->Name("core/ApcaContrast");

void BM_SimulateDeficiency(benchmark::State& state) {
    std::uint32_t x = 0x87654321u;
    for (auto _ : state)
        benchmark::DoNotOptimize(SimulateDeficiency(Spread(x), Deficiency::Deutan, 0.55));
}
BENCHMARK(BM_SimulateDeficiency)->Name("core/SimulateDeficiency");

} // namespace
