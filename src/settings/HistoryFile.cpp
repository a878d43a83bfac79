// Reading and writing the colour history file.
#include "settings/HistoryFile.h"

#include "settings/TextLines.h"

#include <algorithm>
#include <cstdio>
#include <unordered_set>

namespace tintor {

namespace {

// A line that begins with this prefix holds a template name, a tab and its pattern; every other
// non-blank line after the header holds a colour code, a tab and a time.
constexpr std::string_view TemplatePrefix = "template\t";

// Accepts digits of either case; -1 marks any other byte, so callers reject the whole text.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// "#RRGGBB" as 0x00BBGGRR.
std::optional<TColor> ParseHexCode(std::string_view text) {
    // The six digits are read into 0xRRGGBB and red and blue are swapped: "#102030" gives r 0x10,
    // g 0x20, b 0x30 and returns 0x00302010. Only exactly seven bytes pass, so "#FFF" or a
    // trailing space fails.
    if (text.size() != 7 || text[0] != '#') return std::nullopt;
    std::uint32_t rgb = 0;
    for (std::size_t i = 1; i < 7; ++i) {
        const int d = HexDigit(text[i]);
        if (d < 0) return std::nullopt;
        rgb = rgb << 4 | static_cast<std::uint32_t>(d);
    }
    const std::uint32_t r = rgb >> 16, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
    return static_cast<TColor>(b << 16 | g << 8 | r);
}

// Lead bytes 0x80–0xC1 and above 0xF4 fail at once, which rules out stray continuation bytes and
// two-byte overlong forms; the check after the loop catches the three- and four-byte cases.
bool IsValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::size_t extra = 0;
        std::uint32_t code = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if (c >= 0xC2 && c <= 0xDF) {
            extra = 1, code = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2, code = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3, code = c & 0x07;
        } else {
            return false;
        }
        // The sequence needs bytes i to i + extra, so one cut off by the end of the text fails.
        if (i + extra >= text.size()) return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto cc = static_cast<unsigned char>(text[i + k]);
            if ((cc & 0xC0) != 0x80) return false;
            code = code << 6 | (cc & 0x3F);
        }
        // Overlong forms, surrogates and code points past U+10FFFF.
        if ((extra == 2 && code < 0x800) || (extra == 3 && (code < 0x10000 || code > 0x10FFFF)) ||
            (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += extra + 1;
    }
    return true;
}

// The limit counts bytes, not characters. Tabs and line breaks are control bytes too, so a stored
// name or pattern can never split the tab-separated line it is written on.
bool IsStorableText(std::string_view text, std::size_t limit) {
    if (text.size() > limit) return false;
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) return false;
    }
    return IsValidUtf8(text);
}

// Days since 1970-01-01 of a civil date, and back (proleptic Gregorian calendar).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // The year is shifted to begin in March so the leap day ends it; 400-year eras of 146097 days
    // keep the arithmetic exact. Tracing 1970-01-01: y 1969, era 4, yoe 369, doy 306, doe 135080,
    // and 584388 + 135080 - 719468 gives 0.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// The inverse of DaysFromCivil on the same March-based years: z 0 comes back as 1970, month 1, day
// 1.
void CivilFromDays(std::int64_t z, std::int64_t& y, unsigned& m, unsigned& d) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    y += m <= 2;
}

// m must be 1 to 12 because it indexes the table; ParseIsoUtc checks the month before calling.
unsigned DaysInMonth(std::int64_t y, unsigned m) {
    static constexpr unsigned days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return m == 2 && leap ? 29 : days[m - 1];
}

} // namespace

// An empty name fails, as does one past TemplateNameLimit bytes.
bool IsStorableTemplateName(std::string_view name) {
    return !name.empty() && IsStorableText(name, TemplateNameLimit);
}

bool IsStorableTemplatePattern(std::string_view pattern) {
    return !pattern.empty() && IsStorableText(pattern, TemplatePatternLimit);
}

// Division truncates toward zero, so a negative time leaves a negative remainder; moving one day
// back fixes it: -1 gives days -1, rest 86399, "1969-12-31T23:59:59Z".
std::string IsoUtcText(std::int64_t seconds) {
    std::int64_t days = seconds / 86400;
    std::int64_t rest = seconds % 86400;
    if (rest < 0) rest += 86400, --days;
    std::int64_t y = 0;
    unsigned m = 0, d = 0;
    CivilFromDays(days, y, m, d);
    char text[40];
    std::snprintf(text, sizeof text, "%04lld-%02u-%02uT%02lld:%02lld:%02lldZ",
                  static_cast<long long>(y), m, d, static_cast<long long>(rest / 3600),
                  static_cast<long long>(rest / 60 % 60), static_cast<long long>(rest % 60));
    return text;
}

std::optional<std::int64_t> ParseIsoUtc(std::string_view text) {
    // Exactly "YYYY-MM-DDThh:mm:ssZ".
    if (text.size() != 20 || text[4] != '-' || text[7] != '-' || text[10] != 'T' ||
        text[13] != ':' || text[16] != ':' || text[19] != 'Z')
        return std::nullopt;
    // Returns -1 on any non-digit so the range checks below reject the field.
    const auto number = [&](std::size_t at, std::size_t length) -> int {
        int value = 0;
        for (std::size_t i = at; i < at + length; ++i) {
            if (text[i] < '0' || text[i] > '9') return -1;
            value = value * 10 + (text[i] - '0');
        }
        return value;
    };
    const int y = number(0, 4), mo = number(5, 2), d = number(8, 2);
    const int h = number(11, 2), mi = number(14, 2), s = number(17, 2);
    if (y < 0 || mo < 1 || mo > 12 || d < 1 || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 ||
        s > 59)
        return std::nullopt;
    // Checks the day against the real month length: 2023-02-29 fails, 2024-02-29 passes.
    if (static_cast<unsigned>(d) > DaysInMonth(y, static_cast<unsigned>(mo))) return std::nullopt;
    return DaysFromCivil(y, static_cast<unsigned>(mo), static_cast<unsigned>(d)) * 86400 +
           h * 3600 + mi * 60 + s;
}

HistoryReadResult ReadHistory(std::string_view bytes) {
    HistoryReadResult result;
    if (bytes.size() > HistoryFileByteLimit || bytes.find('\0') != std::string_view::npos) {
        result.badLine = 1;
        return result;
    }
    const std::vector<std::string> lines = SplitTextLines(bytes);
    if (lines.empty() || lines[0] != HistoryHeader) {
        result.badLine = 1;
        return result;
    }
    HistoryData data;
    std::unordered_set<TColor> seen;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        if (line.empty()) continue; // a blank line a person left
        const std::size_t lineNumber = i + 1;
        // The pattern is everything after the first tab after the name; since a tab is a control
        // byte, a second tab makes the line bad. The template limit counts kept templates, so
        // repeated names do not use it up.
        if (line.substr(0, TemplatePrefix.size()) == TemplatePrefix) {
            const std::string_view rest = line.substr(TemplatePrefix.size());
            const std::size_t tab = rest.find('\t');
            if (tab == std::string_view::npos || !IsStorableTemplateName(rest.substr(0, tab)) ||
                !IsStorableTemplatePattern(rest.substr(tab + 1)) ||
                data.templates.size() >= TemplateLimit) {
                result.badLine = lineNumber;
                return result;
            }
            const std::string name(rest.substr(0, tab));
            // A second template of one name would make it ambiguous: the first counts.
            if (std::none_of(data.templates.begin(), data.templates.end(),
                             [&](const UserTemplate& t) { return t.name == name; }))
                data.templates.push_back({name, std::string(rest.substr(tab + 1))});
            continue;
        }
        // A line with no tab has no time and fails; substr with npos takes the whole line as the
        // colour.
        const std::size_t tab = line.find('\t');
        const auto color = ParseHexCode(line.substr(0, tab));
        const auto when =
            tab == std::string_view::npos ? std::nullopt : ParseIsoUtc(line.substr(tab + 1));
        if (!color || !when) {
            result.badLine = lineNumber;
            return result;
        }
        // Entries past HistoryLimit and later repeats of a colour are dropped without failing the
        // file; the earliest line of a colour is the one kept.
        if (data.entries.size() < HistoryLimit && seen.insert(*color).second)
            data.entries.push_back({*color, *when});
    }
    result.data = std::move(data);
    return result;
}

// Writes the header, all templates, then the entries in their list order, the layout ReadHistory
// reads back.
std::string WriteHistory(const HistoryData& data) {
    std::vector<std::string> lines;
    lines.reserve(1 + data.templates.size() + data.entries.size());
    lines.emplace_back(HistoryHeader);
    for (const UserTemplate& t : data.templates)
        lines.push_back(std::string(TemplatePrefix) + t.name + '\t' + t.pattern);
    for (const HistoryEntry& e : data.entries)
        lines.push_back(ColorToHtmlText(e.color) + '\t' + IsoUtcText(e.addedAt));
    return JoinTextLines(lines);
}

// Keeps the path up to and including its last '/': "dir/System.tri" gives "dir/" followed by
// HistoryFileName; a path without a slash gives the bare name.
std::string HistoryPathBeside(const std::string& settingsPath) {
    const std::size_t slash = settingsPath.find_last_of('/');
    return (slash == std::string::npos ? std::string() : settingsPath.substr(0, slash + 1)) +
           HistoryFileName;
}

// The top byte is cleared first, so only the low three bytes are compared and stored. A known
// colour moves to the front, [A, B, C] with C becoming [C, A, B], and the list does not grow; a
// new one is put in front and the oldest past HistoryLimit fall off the end.
void AddToHistory(std::vector<HistoryEntry>& entries, TColor color, std::int64_t now) {
    color &= 0x00FFFFFF;
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [color](const HistoryEntry& e) { return e.color == color; });
    if (found != entries.end()) {
        // Moves it to the front with the new time; the others keep their order.
        std::rotate(entries.begin(), found, found + 1);
        entries.front().addedAt = now;
    } else {
        entries.insert(entries.begin(), HistoryEntry{color, now});
        if (entries.size() > HistoryLimit) entries.resize(HistoryLimit);
    }
}

} // namespace tintor
