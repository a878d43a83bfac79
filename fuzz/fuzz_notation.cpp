// Fuzz target: reading any text as a colour, and expanding any text as a template. Besides
// running clean: a colour read is one of sRGB's (high byte clear unless SHOW's own Delphi form
// gave it), every printed form of it reads back as the same colour, a refusal carries its
// message, and a template either expands or names its fault.
#include "FuzzCheck.h"

#include "colour/Notation.h"
#include "colour/NotationTemplate.h"

#include <cstdint>
#include <string>

using namespace tintor;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::AsText(data, size);

    const AnyColorResult result = ParseAnyColor(text);
    if (result.status == AnyColorResult::Ok) {
        FUZZ_CHECK(!result.gamutMapped || !result.message.empty());
        const TColor color = result.color & 0x00FFFFFF;
        for (const NotationInfo& info : Notations()) {
            if (info.id == "nearest") continue;
            const auto printed = FormatNotation(info.id, color);
            if (!printed) continue;
            const AnyColorResult back = ParseAnyColor(*printed);
            FUZZ_CHECK(back.status == AnyColorResult::Ok && back.color == color);
        }
    } else {
        FUZZ_CHECK(!result.message.empty());
    }
    const AnyColorResult css = ParseCssNotation(text);
    FUZZ_CHECK(css.status != AnyColorResult::Ok || (css.color & ~0x00FFFFFF) == 0);

    const TemplateResult expanded = ExpandTemplate(text, 0x0088FF);
    FUZZ_CHECK(expanded.ok == expanded.error.empty());
    return 0;
}
