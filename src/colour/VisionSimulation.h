// How a colour looks with a colour-vision deficiency: the model of Machado, Oliveira and
// Fernandes (2009) for the three dichromacies and their milder forms, and full colour blindness
// as the grey of the same luminance. Computed in linear sRGB.
#pragma once

#include "colour/ColorValue.h"

namespace tintor {

enum class Deficiency {
    Protan,  // no (or weak) long-wavelength cones: protanopia, protanomaly
    Deutan,  // no (or weak) medium-wavelength cones: deuteranopia, deuteranomaly
    Tritan,  // no (or weak) short-wavelength cones: tritanopia, tritanomaly
    Achroma, // no colour vision: achromatopsia
};

// The colour as seen with the deficiency. severity runs from 0 (normal vision, the colour
// itself) to 1 (the full dichromacy); values outside are clamped, and one that is no number is
// taken as 1. Between the published steps of 0.1 the model's matrices are interpolated. For
// Achroma the severity mixes the colour with its grey. The high byte is ignored and the result
// has none.
TColor SimulateDeficiency(TColor color, Deficiency kind, double severity = 1.0);

} // namespace tintor
