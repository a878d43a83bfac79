// The colour history file beside System.tri ("History.txt"): a header line with the format
// version, then the user notation templates, then the colours newest first, one a line.
//
//   TINTOR history 1
//   template<TAB>NAME<TAB>PATTERN
//   #RRGGBB<TAB>YYYY-MM-DDThh:mm:ssZ
//
// Lines end in CR LF when written; any line break is read. Reading is strict: a line that is
// none of these makes the whole file unreadable, so the caller can keep it aside untouched.
#pragma once

#include "colour/ColorValue.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tintor {

inline constexpr const char* HistoryFileName = "History.txt";
inline constexpr const char* HistoryHeader = "TINTOR history 1";
// Colours kept at most; a longer file keeps its newest.
inline constexpr std::size_t HistoryLimit = 500;
// Templates kept at most, and the longest name and pattern in bytes.
inline constexpr std::size_t TemplateLimit = 100;
inline constexpr std::size_t TemplateNameLimit = 40;
inline constexpr std::size_t TemplatePatternLimit = 400;
// A larger file is no history this program wrote: it is not read at all.
inline constexpr std::size_t HistoryFileByteLimit = 256 * 1024;

struct HistoryEntry {
    TColor color = 0;         // 0x00BBGGRR, high byte zero
    std::int64_t addedAt = 0; // seconds since 1970-01-01 00:00 UTC
    bool operator==(const HistoryEntry&) const = default;
};

struct UserTemplate {
    std::string name;    // UTF-8, no tab or line break
    std::string pattern; // UTF-8, no tab or line break
    bool operator==(const UserTemplate&) const = default;
};

struct HistoryData {
    std::vector<HistoryEntry> entries; // newest first, each colour once
    std::vector<UserTemplate> templates;
    bool operator==(const HistoryData&) const = default;
};

struct HistoryReadResult {
    std::optional<HistoryData> data; // nothing: the file is damaged
    std::size_t badLine = 0;         // the first unreadable line (1 = the header)
};

// Reads file bytes. A colour listed twice keeps its first (newest) line; colours past
// HistoryLimit are dropped. Hex digits may be lower case.
HistoryReadResult ReadHistory(std::string_view bytes);

// The file bytes for the data (the reader gives the same data back).
std::string WriteHistory(const HistoryData& data);

// Whether a template name or pattern can be stored: not empty (name), within its length
// limit, no tab, line break or other control character, valid UTF-8.
bool IsStorableTemplateName(std::string_view name);
bool IsStorableTemplatePattern(std::string_view pattern);

// "2026-03-04T05:06:07Z" and back; nothing for another form or an impossible date.
std::string IsoUtcText(std::int64_t secondsSinceEpoch);
std::optional<std::int64_t> ParseIsoUtc(std::string_view text);

// History.txt in the directory of the settings file at settingsPath.
std::string HistoryPathBeside(const std::string& settingsPath);

// Puts a colour at the front (moving it there when present) and trims to HistoryLimit.
void AddToHistory(std::vector<HistoryEntry>& entries, TColor color, std::int64_t now);

} // namespace tintor
