// SHOW's analysis first, so every text it accepts means what it means there; then every other
// notation. A refused text gets the message SHOW would show for it.
#include "cli/ColorArgument.h"

#include "colour/Notation.h"

namespace tintor {

ColorArgument ReadColorArgument(std::string_view bytes) {
    AnyColorResult result = ParseAnyColor(bytes);
    if (result.status == AnyColorResult::Ok) return {result.color, {}, result.gamutMapped};
    return {std::nullopt, std::move(result.message), false};
}

} // namespace tintor
