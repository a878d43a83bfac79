// Fuzz target: System.tri read from memory, as fast as the reader itself allows. The entries
// must be the first lines SplitTextLines gives, the rest left empty; what a save writes reads
// back as the same entries.
#include "FuzzCheck.h"

#include "settings/SettingsFile.h"
#include "settings/TextLines.h"

#include <cstdint>
#include <string>
#include <vector>

using namespace tintor;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::AsText(data, size);
    SettingsArray settings;
    // The reader without its error, so that short texts cost no exception.
    const std::size_t filled = FillSettingsFromBytes(text, settings);
    FUZZ_CHECK(filled <= SettingsCount);
    for (std::size_t k = filled; k < SettingsCount; ++k)
        FUZZ_CHECK(settings[k].empty());

    // The entries are the text's first lines: rejoined and read again they stay the same.
    const std::vector<std::string_view> lines = SettingsLines(settings, {});
    std::string saved;
    for (std::string_view line : lines) {
        saved.append(line);
        saved.append("\r\n");
    }
    SettingsArray again;
    FUZZ_CHECK(FillSettingsFromBytes(saved, again) == SettingsCount);
    FUZZ_CHECK(again == settings);
    return 0;
}
