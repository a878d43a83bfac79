// SHOW's analysis first, so every text it accepts means what it means there; then every other
// notation. A refused text gets the message SHOW would show for it.
#include "cli/ColorArgument.h"

#include "colour/Notation.h"
#include "platform/Cp932.h"

namespace tintor {

ColorArgument ReadColorArgument(std::string_view bytes) {
    AnyColorResult result = ParseAnyColor(bytes);
    if (result.status == AnyColorResult::Ok) return {result.color, {}, result.gamutMapped};
    return {std::nullopt, std::move(result.message), false};
}

ColorArgument ReadColorText(const QString& text) {
    // Plain ASCII is the same in code page 932; the codec (and its data) is not even loaded.
    bool ascii = true;
    for (QChar c : text)
        ascii = ascii && c.unicode() < 0x80;
    if (ascii) return ReadColorArgument(text.toLatin1().toStdString());
    bool encodable = false;
    const std::string bytes = ToCp932(text, &encodable);
    if (!encodable) return ReadColorArgument(std::string_view());
    return ReadColorArgument(bytes);
}

} // namespace tintor
