// The numbers behind the notations printed with decimals, apart from their text: the values a
// colour prints as (already rounded to the printed decimals) and the colour a reader makes of
// such values. Printing writes these numbers and reading parses them back before calling
// ColorFromValues, so a check over these two covers what precision can break, at a cost low
// enough to walk every sRGB colour.
#pragma once

#include "colour/Notation.h"

#include <array>

namespace tintor {

enum class DecimalForm { Hsl, Hwb, Hsv, Lab, Lch, Oklab, Oklch, DisplayP3, Cmyk, SwiftUi, Glsl };
inline constexpr std::array<DecimalForm, 11> DecimalForms{
    DecimalForm::Hsl,  DecimalForm::Hwb,     DecimalForm::Hsv,   DecimalForm::Lab,
    DecimalForm::Lch,  DecimalForm::Oklab,   DecimalForm::Oklch, DecimalForm::DisplayP3,
    DecimalForm::Cmyk, DecimalForm::SwiftUi, DecimalForm::Glsl};

// Values in the units the text shows: degrees, percentages (0..100), Lab and Oklab numbers,
// display-p3 and fraction channels 0..1. Three values, four for CMYK.
using FormValues = std::array<double, 4>;

FormValues PrintedValues(DecimalForm form, TColor color);
AnyColorResult ColorFromValues(DecimalForm form, const FormValues& values);

} // namespace tintor
