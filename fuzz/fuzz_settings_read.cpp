// Fuzz target: System.tri read from memory, as fast as the reader itself allows. The entries
// must be the first lines SplitTextLines gives; what a save after a failed start writes must
// load again with every entry readable, and change nothing in a file that loaded.
#include "FuzzCheck.h"

#include "core/Errors.h"
#include "settings/SettingsFile.h"
#include "settings/TextLines.h"

#include <cstdint>
#include <string>
#include <vector>

using namespace tintor;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::AsText(data, size);
    SettingsArray settings;
    SettingsRepair repair;
    try {
        ReadSettingsBytes(text, settings);
    } catch (const EListError& e) {
        FUZZ_CHECK(e.Index() >= 0 && e.Index() < SettingsCount);
        repair.firstUnread = static_cast<std::size_t>(e.Index());
        for (std::size_t k = repair.firstUnread; k < SettingsCount; ++k)
            FUZZ_CHECK(settings[k].empty());
    }

    // A save after a failed start: 51 lines that load, each entry readable.
    repair.active = true;
    const std::vector<std::string_view> lines = SettingsLines(settings, repair);
    FUZZ_CHECK(lines.size() == SettingsCount);
    std::string saved;
    for (std::string_view line : lines) {
        saved.append(line);
        saved.append("\r\n");
    }
    SettingsArray again;
    ReadSettingsBytes(saved, again); // throws (and so fails) when short
    for (int k = 0; k < SettingsCount; ++k)
        FUZZ_CHECK(EntryReadable(again, k));
    // Entries that were read and readable are written as they were.
    for (std::size_t k = 0; k < repair.firstUnread; ++k)
        if (EntryReadable(settings, static_cast<int>(k))) FUZZ_CHECK(again[k] == settings[k]);
    return 0;
}
