// User templates: a text with placeholders that a colour fills in.
//
//   {r} {g} {b}        a byte in decimal (0..255)
//   {r:x} {r:X}        a byte as two hex digits, lowercase or uppercase
//   {r:.N}             a byte as a fraction 0..1 with N decimals (N = 0..9), trailing zeros kept
//   {ID}               the colour in a built-in notation, by its id ({hex}, {oklch}, {qt}, ...)
//   {{ and }}          a literal "{" or "}"
// The same works for g and b. Names are case-sensitive.
#pragma once

#include "colour/ColorValue.h"

#include <string>
#include <string_view>

namespace tintor {

struct TemplateResult {
    bool ok = false;
    std::string text;  // the filled-in template, when ok
    std::string error; // what is wrong and at which byte (UTF-8), when not
};

TemplateResult ExpandTemplate(std::string_view pattern, TColor color);

} // namespace tintor
