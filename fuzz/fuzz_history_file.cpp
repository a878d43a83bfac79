// Fuzz target: the history file reader on arbitrary bytes. A file it accepts holds at most the
// limit of colours, each once, templates that can be stored, and writing it out and reading it
// back gives the same history.
#include "FuzzCheck.h"

#include "settings/HistoryFile.h"

#include <cstdint>
#include <string>
#include <unordered_set>

using namespace tintor;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const HistoryReadResult read = ReadHistory(fuzz::AsText(data, size));
    if (!read.data) {
        FUZZ_CHECK(read.badLine >= 1);
        return 0;
    }
    const HistoryData& history = *read.data;
    FUZZ_CHECK(history.entries.size() <= HistoryLimit);
    FUZZ_CHECK(history.templates.size() <= TemplateLimit);
    std::unordered_set<TColor> seen;
    for (const HistoryEntry& entry : history.entries) {
        FUZZ_CHECK((static_cast<std::uint32_t>(entry.color) & 0xFF000000u) == 0);
        FUZZ_CHECK(seen.insert(entry.color).second);
        FUZZ_CHECK(ParseIsoUtc(IsoUtcText(entry.addedAt)) == entry.addedAt);
    }
    for (const UserTemplate& t : history.templates)
        FUZZ_CHECK(IsStorableTemplateName(t.name) && IsStorableTemplatePattern(t.pattern));
    const HistoryReadResult again = ReadHistory(WriteHistory(history));
    FUZZ_CHECK(again.data && *again.data == history);
    return 0;
}
