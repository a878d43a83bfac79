// The visibility page: one update for a new pair (ratio, Lc, levels, samples and the four
// simulations), on a page that is shown, and the pure calculations behind it.
#include "colour/Apca.h"
#include "colour/VisionSimulation.h"
#include "notes/VisibilityPage.h"

#include <QApplication>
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
