// A colour given on the command line: every text SHOW accepts, and every other notation.
#pragma once

#include "colour/ColorValue.h"

#include <QString>
#include <optional>
#include <string>
#include <string_view>

namespace tintor {

struct ColorArgument {
    std::optional<TColor> color;
    std::string message;      // when there is no colour: SHOW's message for the text (UTF-8)
    bool gamutMapped = false; // the text named a colour outside sRGB, brought inside
};

// bytes: the text in code page 932, as SHOW would see it in the text box.
ColorArgument ReadColorArgument(std::string_view bytes);

// A command-line text: turned into the code page 932 bytes SHOW would see, then read as above.
// A text with characters code page 932 lacks reads as no colour.
ColorArgument ReadColorText(const QString& text);

} // namespace tintor
