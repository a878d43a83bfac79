// Expanding user templates: one pass over the pattern, each placeholder checked as it comes, so a
// bad template is refused with the position of its first fault.
#include "colour/NotationTemplate.h"

#include "colour/Notation.h"

#include <cstdint>
#include <cstdio>

namespace tintor {

namespace {

// The message counts from 1 and counts bytes of the pattern, not characters: an error at index 2
// of "ab{z}" reads as position 3. The result keeps ok false and an empty text, so nothing expanded
// before the fault is returned.
TemplateResult Error(std::size_t offset, std::string_view what) {
    TemplateResult result;
    result.error = "テンプレートの " + std::to_string(offset + 1) + " 文字目: ";
    result.error.append(what);
    return result;
}

// One placeholder's content (between the braces); false when it is not one.
bool Expand(std::string_view field, TColor color, std::string& out, std::string& why) {
    const auto bits = static_cast<std::uint32_t>(color);
    const std::size_t colon = field.find(':');
    const std::string_view name = field.substr(0, colon);
    if (name == "r" || name == "g" || name == "b") {
        // Red is the low byte: for colour 0x00336699, {r} is 153, {g} 102 and {b} 51, and the high
        // byte is never read.
        const unsigned shift = name == "r" ? 0 : name == "g" ? 8 : 16;
        const unsigned byte = (bits >> shift) & 0xFF;
        char buffer[32];
        int n;
        const std::string_view modifier =
            colon == std::string_view::npos ? std::string_view() : field.substr(colon + 1);
        // A bare name prints decimal; a colon with nothing after it, as in "r:", is refused rather
        // than treated as a bare name.
        if (modifier.empty()) {
            if (colon != std::string_view::npos) {
                why = "「:」の後に x、X、.桁数 のどれかを書いて下さい";
                return false;
            }
            n = std::snprintf(buffer, sizeof buffer, "%u", byte);
        } else if (modifier == "x") {
            n = std::snprintf(buffer, sizeof buffer, "%02x", byte);
        } else if (modifier == "X") {
            n = std::snprintf(buffer, sizeof buffer, "%02X", byte);
        } else if (modifier.size() == 2 && modifier[0] == '.' && modifier[1] >= '0' &&
                   modifier[1] <= '9') {
            n = std::snprintf(buffer, sizeof buffer, "%.*f", modifier[1] - '0', byte / 255.0);
        } else {
            why = "書式「" + std::string(modifier) + "」は使えません (x、X、.0 から .9 まで)";
            return false;
        }
        out.append(buffer, static_cast<std::size_t>(n));
        return true;
    }
    // A field that is not r, g or b must equal a notation id as a whole, so a colon after an id,
    // as in "hex:x", matches nothing and is reported as unknown.
    for (const NotationInfo& info : Notations()) {
        if (info.id != field) continue;
        const auto text = FormatNotation(info.id, color);
        if (!text) {
            why = "この色には「" + std::string(field) + "」の表記がありません";
            return false;
        }
        out += *text;
        return true;
    }
    why = "「" + std::string(field) + "」という置き換えはありません";
    return false;
}

} // namespace

TemplateResult ExpandTemplate(std::string_view pattern, TColor color) {
    TemplateResult result;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // Braces are paired as they are met: "}}" gives one "}", while a lone "}" ends the
        // expansion with an error at its position.
        if (c == '}') {
            if (i + 1 < pattern.size() && pattern[i + 1] == '}') {
                result.text += '}';
                ++i;
                continue;
            }
            return Error(i, "対応する「{」のない「}」があります (文字の「}」は「}}」と書きます)");
        }
        if (c != '{') {
            result.text += c;
            continue;
        }
        if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
            result.text += '{';
            ++i;
            continue;
        }
        // The field ends at the next brace of either kind, so a "{" before any "}" (as in "{r{g}")
        // counts as an unclosed placeholder, reported at the opening brace.
        const std::size_t close = pattern.find_first_of("{}", i + 1);
        if (close == std::string_view::npos || pattern[close] != '}')
            return Error(i, "「{」が「}」で閉じられていません");
        std::string why;
        if (!Expand(pattern.substr(i + 1, close - i - 1), color, result.text, why))
            return Error(i, why);
        // Jumps to the closing brace; the loop's increment then moves past it.
        i = close;
    }
    result.ok = true;
    return result;
}

} // namespace tintor
