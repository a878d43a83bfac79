// The colour spaces behind the notations: sRGB and its linear light, CIE Lab (D50) and LCH,
// Oklab and Oklch, Display P3, HSL, HWB and HSV; and the chroma-reducing gamut mapping that
// brings a colour from outside sRGB to the nearest one a byte triple can show.
#pragma once

#include "colour/ColorValue.h"

namespace tintor {

// Three coordinates of one space; which ones depends on the function that makes them.
struct Coords {
    double x = 0, y = 0, z = 0;
};

// sRGB channels from 0 to 1, red first, from the bytes of a colour (the high byte is ignored),
// and the same in linear light.
Coords ColorToSrgb(TColor color);
Coords ColorToLinearSrgb(TColor color);

// The sRGB transfer function both ways, extended to negative values by symmetry.
double SrgbToLinear(double encoded);
double LinearToSrgb(double linear);
Coords SrgbToLinear(Coords encoded);
Coords LinearToSrgb(Coords linear);

// Linear sRGB to and from Oklab (L 0..1, a, b) and CIE Lab (L 0..100, a, b; D50 white through
// Bradford adaptation), and linear Display P3 to and from linear sRGB.
Coords LinearSrgbToOklab(Coords rgb);
Coords OklabToLinearSrgb(Coords lab);
Coords LinearSrgbToLab(Coords rgb);
Coords LabToLinearSrgb(Coords lab);
Coords LinearP3ToLinearSrgb(Coords p3);
Coords LinearSrgbToLinearP3(Coords rgb);

// Lab-like rectangular (L, a, b) to polar (L, C, H in degrees 0..360) and back.
Coords ToPolar(Coords lab);
Coords FromPolar(Coords lch);

// The cylindrical forms of sRGB: hue in degrees 0..360, the other two 0..1.
Coords SrgbToHsl(Coords rgb);
Coords HslToSrgb(Coords hsl);
Coords SrgbToHwb(Coords rgb);
Coords HwbToSrgb(Coords hwb);
Coords SrgbToHsv(Coords rgb);
Coords HsvToSrgb(Coords hsv);

// Each encoded channel rounded to the nearest byte, halves upwards; clamped to 0..255.
TColor SrgbToColor(Coords encoded);

struct MappedColor {
    TColor color = 0;
    bool gamutMapped = false; // the colour lay outside sRGB and was brought inside
};

// A colour given in linear sRGB (any values). A colour whose channels all round to bytes is
// taken as it is; any other is first mapped into sRGB by reducing its Oklch chroma at constant
// lightness and hue until clipping it changes it by less than a just noticeable difference
// (0.02 in Oklab), as CSS Color 4 maps colours onto a screen's gamut.
MappedColor LinearSrgbToColor(Coords linear);

// The mapping itself: encoded sRGB channels, each within 0..1, for an Oklch colour.
Coords GamutMapOklchToSrgb(Coords oklch);

// Euclidean distance in Oklab.
double DeltaEOk(Coords oklab1, Coords oklab2);

} // namespace tintor
