// How palette import grows with the palette: reading a GIMP palette of 12 to 100,000 colours
// from memory and taking its first twelve as slot entries, as both imports do. The cost per
// colour should stay flat (linear growth or better). Palette files are limited to 1 MiB, so
// the colours carry no names and components below 100: 100,000 such lines are about 870 KB.
#include "exchange/GimpPalette.h"
#include "exchange/SlotPalette.h"
#include "platform/Cp932.h"
#include "platform/Utf8.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <string>

namespace {

using namespace tintor;

// A palette file of count colours spread over the lower part of the cube.
std::string PaletteText(std::int64_t count) {
    std::string text = "GIMP Palette\nName: Bench\nColumns: 16\n#\n";
    std::uint32_t x = 0x9E3779B9u;
    for (std::int64_t i = 0; i < count; ++i) {
        x = x * 1664525u + 1013904223u;
        text += std::to_string((x >> 8) % 100) + ' ' + std::to_string((x >> 16) % 100) + ' ' +
                std::to_string((x >> 24) % 100) + '\n';
    }
    return text;
}

void BM_PaletteImport(benchmark::State& state) {
    const std::string text = PaletteText(state.range(0));
    for (auto _ : state) {
        const Palette palette = ParseGimpPalette(text);
        benchmark::DoNotOptimize(PaletteSlotEntries(
            palette, 1, [](std::string_view utf8) { return ToCp932Replacing(U(utf8)); }));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_PaletteImport)
    ->Name("scale/PaletteImport")
    ->Arg(12)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Complexity(benchmark::oN);

} // namespace
