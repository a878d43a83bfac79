// Colour space conversions and the Oklch gamut mapping. The matrices are those of the sRGB,
// Display P3, Oklab and CIE Lab definitions (D65 white; Lab on D50 through Bradford).
#include "colour/ColorSpaces.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace tintor {

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// Applies m to v as a column vector, row by row; each matrix below is used this way, and the
// chains apply the innermost Multiply first.
Coords Multiply(const Matrix& m, Coords v) {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z,
            m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

constexpr Matrix LinearSrgbToXyz{{{0.41239079926595934, 0.357584339383878, 0.1804807884018343},
                                  {0.21263900587151027, 0.715168678767756, 0.07219231536073371},
                                  {0.01933081871559182, 0.11919477979462598, 0.9505321522496607}}};
constexpr Matrix XyzToLinearSrgb{{{3.2409699419045226, -1.537383177570094, -0.4986107602930034},
                                  {-0.9692436362808796, 1.8759675015077202, 0.04155505740717559},
                                  {0.05563007969699366, -0.20397695888897652, 1.0569715142428786}}};
constexpr Matrix LinearP3ToXyz{{{0.4865709486482162, 0.26566769316909306, 0.1982172852343625},
                                {0.2289745640697488, 0.6917385218365064, 0.079286914093745},
                                {0.0, 0.04511338185890264, 1.043944368900976}}};
constexpr Matrix XyzToLinearP3{{{2.493496911941425, -0.9313836179191239, -0.40271078445071684},
                                {-0.8294889695615747, 1.7626640603183463, 0.023624685841943577},
                                {0.03584583024378447, -0.07617238926804182, 0.9568845240076872}}};
constexpr Matrix D65ToD50{{{1.0479297925449969, 0.022946870601609652, -0.05019226628920524},
                           {0.02962780877005599, 0.9904344267538799, -0.017073799063418826},
                           {-0.009243040646204504, 0.015055191490298152, 0.7518742814281371}}};
constexpr Matrix D50ToD65{{{0.955473421488075, -0.02309845494876471, 0.06325924320057072},
                           {-0.0283697093338637, 1.0099953980813041, 0.021041441191917323},
                           {0.012314014864481998, -0.020507649298898964, 1.330365926242124}}};
constexpr Matrix XyzToLms{{{0.8190224379967030, 0.3619062600528904, -0.1288737815209879},
                           {0.0329836539323885, 0.9292868615863434, 0.0361446663506424},
                           {0.0481771893596242, 0.2642395317527308, 0.6335478284694309}}};
constexpr Matrix LmsToXyz{{{1.2268798758459243, -0.5578149944602171, 0.2813910456659647},
                           {-0.0405757452148008, 1.1122868032803170, -0.0717110580655164},
                           {-0.0763729366746601, -0.4214933324022432, 1.5869240198367816}}};
constexpr Matrix LmsToOklab{{{0.2104542683093140, 0.7936177747023054, -0.0040720430116193},
                             {1.9779985324311684, -2.4285922420485799, 0.4505937096173115},
                             {0.0259040424655478, 0.7827717124575296, -0.8086757549230774}}};
constexpr Matrix OklabToLms{{{1.0, 0.3963377773761749, 0.2158037573099136},
                             {1.0, -0.1055613458156586, -0.0638541728258133},
                             {1.0, -0.0894841775298119, -1.2914855480194092}}};

// The D50 white point from its chromaticity x 0.3457, y 0.3585, scaled to Y = 1: X = x / y ≈
// 0.9643 and Z = (1 - x - y) / y ≈ 0.8251. Lab divides XYZ by it, so white comes out as L 100, a
// 0, b 0.
constexpr Coords D50White{0.3457 / 0.3585, 1.0, (1.0 - 0.3457 - 0.3585) / 0.3585};
// The Lab cube-root branch applies above this ratio; LabKappa * LabEpsilon is exactly 8, the L at
// which the two branches of the inverse meet.
constexpr double LabEpsilon = 216.0 / 24389.0;
constexpr double LabKappa = 24389.0 / 27.0;

// Linear light of each byte, and the linear values halfway between two bytes: rounding a
// linear value to a byte is then a search instead of a power.
// A coarse index (the linear value in 4096 steps) gives the search a start a byte or two away.
struct ByteTables {
    // Resolution of the coarse index: start has Steps + 1 entries so that a clamped value of
    // exactly 1.0 (step 4096) is still a valid index.
    static constexpr int Steps = 4096;
    std::array<double, 256> linear{};
    // midpoints[i] is the linear value of byte i + 0.5, the boundary at which a linear channel
    // stops rounding to byte i and starts rounding to i + 1.
    std::array<double, 255> midpoints{};
    // start[s] counts the midpoints at or below s / 4096 (upper_bound finds the first one
    // greater); at most 255, so it fits an unsigned char.
    std::array<unsigned char, Steps + 1> start{};
    ByteTables() {
        for (int i = 0; i < 256; ++i)
            linear[static_cast<std::size_t>(i)] = SrgbToLinear(i / 255.0);
        for (int i = 0; i < 255; ++i)
            midpoints[static_cast<std::size_t>(i)] = SrgbToLinear((i + 0.5) / 255.0);
        for (int i = 0; i <= Steps; ++i)
            start[static_cast<std::size_t>(i)] = static_cast<unsigned char>(
                std::upper_bound(midpoints.begin(), midpoints.end(), double(i) / Steps) -
                midpoints.begin());
    }
};

// A function-local static: the tables are built on the first call, in a thread-safe way since
// C++11, and shared by every later call.
const ByteTables& Tables() {
    static const ByteTables tables;
    return tables;
}

// Clamps to 0..1 and rounds halves upwards: 0.5 gives floor(127.5 + 0.5) = 128.
unsigned EncodedByte(double encoded) {
    return static_cast<unsigned>(std::floor(std::clamp(encoded, 0.0, 1.0) * 255.0 + 0.5));
}

// The byte a linear channel rounds to (in encoded space): the number of midpoints below it.
unsigned LinearByte(double linear) {
    const ByteTables& t = Tables();
    const double step = std::clamp(linear, 0.0, 1.0) * ByteTables::Steps;
    unsigned byte = t.start[static_cast<std::size_t>(step)];
    // The two walks leave byte equal to the number of midpoints at or below linear, so a value
    // exactly on a midpoint goes to the upper byte; an unclamped value above 1 walks up to 255 and
    // a negative one stays at 0.
    while (byte < 255 && linear >= t.midpoints[byte])
        ++byte;
    while (byte > 0 && linear < t.midpoints[byte - 1])
        --byte;
    return byte;
}

// Red goes in the low byte and blue in bits 16 to 23, with the high byte zero; each argument must
// be at most 255 or its bits spill into the next channel.
TColor MakeColor(unsigned r, unsigned g, unsigned b) {
    return static_cast<TColor>(r | (g << 8) | (b << 16));
}

// fmod keeps the sign of its dividend, hence the correction: -30 gives 330 and 720 gives 0.
double NormalHue(double degrees) {
    double h = std::fmod(degrees, 360.0);
    if (h < 0) h += 360.0;
    return h;
}

// Hue (degrees), with the largest and smallest channel.
double RgbHue(Coords c, double max, double min) {
    // A grey (max equal to min) has no hue and gets 0, which also avoids dividing by zero.
    const double d = max - min;
    if (d <= 0) return 0;
    double h;
    if (max == c.x)
        h = (c.y - c.z) / d + (c.y < c.z ? 6 : 0);
    else if (max == c.y)
        h = (c.z - c.x) / d + 2;
    else
        h = (c.x - c.y) / d + 4;
    return NormalHue(h * 60);
}

bool InUnitCube(Coords c) {
    // A NaN channel fails every comparison, so such a colour counts as outside the cube.
    return c.x >= 0 && c.x <= 1 && c.y >= 0 && c.y <= 1 && c.z >= 0 && c.z <= 1;
}

Coords Clip(Coords c) {
    return {std::clamp(c.x, 0.0, 1.0), std::clamp(c.y, 0.0, 1.0), std::clamp(c.z, 0.0, 1.0)};
}

// Oklch to Oklab to linear to encoded sRGB; the result may lie outside 0..1, which is what the
// gamut mapping tests.
Coords OklchToSrgb(Coords oklch) {
    return LinearToSrgb(OklabToLinearSrgb(FromPolar(oklch)));
}

Coords SrgbToOklab(Coords encoded) {
    return LinearSrgbToOklab(SrgbToLinear(encoded));
}

} // namespace

Coords ColorToSrgb(TColor color) {
    const auto bits = static_cast<std::uint32_t>(color);
    return {(bits & 0xFF) / 255.0, ((bits >> 8) & 0xFF) / 255.0, ((bits >> 16) & 0xFF) / 255.0};
}

// Same result as SrgbToLinear on ColorToSrgb per channel, but read from the table built once
// instead of calling pow.
Coords ColorToLinearSrgb(TColor color) {
    const auto bits = static_cast<std::uint32_t>(color);
    const auto& linear = Tables().linear;
    return {linear[bits & 0xFF], linear[(bits >> 8) & 0xFF], linear[(bits >> 16) & 0xFF]};
}

double SrgbToLinear(double encoded) {
    const double a = std::fabs(encoded);
    // Below 0.04045 the curve is linear, above it a 2.4 power: 0.5 gives ((0.5 + 0.055) /
    // 1.055)^2.4 ≈ 0.214, and by copysign -0.5 gives -0.214.
    const double v = a <= 0.04045 ? a / 12.92 : std::pow((a + 0.055) / 1.055, 2.4);
    return std::copysign(v, encoded);
}

double LinearToSrgb(double linear) {
    const double a = std::fabs(linear);
    const double v = a <= 0.0031308 ? a * 12.92 : 1.055 * std::pow(a, 1 / 2.4) - 0.055;
    return std::copysign(v, linear);
}

Coords SrgbToLinear(Coords c) {
    return {SrgbToLinear(c.x), SrgbToLinear(c.y), SrgbToLinear(c.z)};
}

Coords LinearToSrgb(Coords c) {
    return {LinearToSrgb(c.x), LinearToSrgb(c.y), LinearToSrgb(c.z)};
}

Coords LinearSrgbToOklab(Coords rgb) {
    const Coords lms = Multiply(XyzToLms, Multiply(LinearSrgbToXyz, rgb));
    // Oklab takes the cube root of LMS before its last matrix; std::cbrt keeps the sign, so
    // negative LMS from out-of-gamut colours still convert.
    return Multiply(LmsToOklab, {std::cbrt(lms.x), std::cbrt(lms.y), std::cbrt(lms.z)});
}

Coords OklabToLinearSrgb(Coords lab) {
    const Coords c = Multiply(OklabToLms, lab);
    // The inverse order: OklabToLms, cube each component, then LMS to XYZ and XYZ to linear sRGB.
    return Multiply(XyzToLinearSrgb,
                    Multiply(LmsToXyz, {c.x * c.x * c.x, c.y * c.y * c.y, c.z * c.z * c.z}));
}

Coords LinearSrgbToLab(Coords rgb) {
    // XYZ is computed on the D65 white of sRGB and adapted to D50 before the Lab formulas, which
    // use D50White.
    const Coords xyz = Multiply(D65ToD50, Multiply(LinearSrgbToXyz, rgb));
    auto f = [](double v) { return v > LabEpsilon ? std::cbrt(v) : (LabKappa * v + 16) / 116; };
    const double fx = f(xyz.x / D50White.x), fy = f(xyz.y / D50White.y), fz = f(xyz.z / D50White.z);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

Coords LabToLinearSrgb(Coords lab) {
    const double fy = (lab.x + 16) / 116;
    const double fx = lab.y / 500 + fy;
    const double fz = fy - lab.z / 200;
    auto inverse = [](double f) {
        const double cube = f * f * f;
        return cube > LabEpsilon ? cube : (116 * f - 16) / LabKappa;
    };
    // Y is taken from L directly: above L 8 as fy cubed, below it as L / LabKappa, the linear
    // branch.
    const double y = lab.x > LabKappa * LabEpsilon ? fy * fy * fy : lab.x / LabKappa;
    const Coords xyz{inverse(fx) * D50White.x, y * D50White.y, inverse(fz) * D50White.z};
    return Multiply(XyzToLinearSrgb, Multiply(D50ToD65, xyz));
}

Coords LinearP3ToLinearSrgb(Coords p3) {
    return Multiply(XyzToLinearSrgb, Multiply(LinearP3ToXyz, p3));
}

Coords LinearSrgbToLinearP3(Coords rgb) {
    return Multiply(XyzToLinearP3, Multiply(LinearSrgbToXyz, rgb));
}

Coords ToPolar(Coords lab) {
    const double c = std::hypot(lab.y, lab.z);
    // atan2 gives -180..180 degrees, brought to 0..360; a grey (a = b = 0) gets hue 0 since
    // atan2(0, 0) is 0.
    const double h = NormalHue(std::atan2(lab.z, lab.y) * 180 / M_PI);
    return {lab.x, c, h};
}

Coords FromPolar(Coords lch) {
    const double radians = lch.z * M_PI / 180;
    return {lch.x, lch.y * std::cos(radians), lch.y * std::sin(radians)};
}

Coords SrgbToHsl(Coords c) {
    const double max = std::max({c.x, c.y, c.z});
    const double min = std::min({c.x, c.y, c.z});
    const double l = (max + min) / 2;
    const double d = max - min;
    // Saturation is 0 for a grey and at lightness 0 or 1, where the divisor 1 - |2l - 1| would be
    // 0.
    const double s = d <= 0 || l <= 0 || l >= 1 ? 0 : d / (1 - std::fabs(2 * l - 1));
    return {RgbHue(c, max, min), s, l};
}

Coords HslToSrgb(Coords hsl) {
    const double hue = NormalHue(hsl.x);
    const double a = hsl.y * std::min(hsl.z, 1 - hsl.z);
    auto channel = [&](double n) {
        const double k = std::fmod(n + hue / 30, 12.0);
        // Offsets 0, 8 and 4 place red, green and blue in twelfths of the circle; hue 0, s 1, l
        // 0.5 gives a = 0.5, red k = 0 → 0.5 + 0.5 = 1, green k = 8 → 0, blue k = 4 → 0.
        return hsl.z - a * std::max(-1.0, std::min({k - 3, 9 - k, 1.0}));
    };
    return {channel(0), channel(8), channel(4)};
}

Coords SrgbToHwb(Coords c) {
    const double max = std::max({c.x, c.y, c.z});
    const double min = std::min({c.x, c.y, c.z});
    return {RgbHue(c, max, min), min, 1 - max};
}

Coords HwbToSrgb(Coords hwb) {
    const double white = hwb.y, black = hwb.z;
    // When whiteness and blackness sum to 1 or more they are scaled to a grey: w 0.6 and b 0.6
    // give 0.5; the sum is then at least 1, so the division is never by zero.
    if (white + black >= 1) {
        const double grey = white / (white + black);
        return {grey, grey, grey};
    }
    const Coords pure = HslToSrgb({hwb.x, 1, 0.5});
    const double scale = 1 - white - black;
    return {pure.x * scale + white, pure.y * scale + white, pure.z * scale + white};
}

Coords SrgbToHsv(Coords c) {
    const double max = std::max({c.x, c.y, c.z});
    const double min = std::min({c.x, c.y, c.z});
    return {RgbHue(c, max, min), max <= 0 ? 0 : (max - min) / max, max};
}

Coords HsvToSrgb(Coords hsv) {
    const double hue = NormalHue(hsv.x);
    auto channel = [&](double n) {
        const double k = std::fmod(n + hue / 60, 6.0);
        // Offsets 5, 3 and 1 in sixths place red, green and blue: hue 0, s 1, v 1 gives red k = 5
        // → min(5, -1, 1) = -1, raised to 0, so red is 1.
        return hsv.z - hsv.z * hsv.y * std::max(0.0, std::min({k, 4 - k, 1.0}));
    };
    return {channel(5), channel(3), channel(1)};
}

TColor SrgbToColor(Coords c) {
    return MakeColor(EncodedByte(c.x), EncodedByte(c.y), EncodedByte(c.z));
}

double DeltaEOk(Coords a, Coords b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) +
                     (a.z - b.z) * (a.z - b.z));
}

MappedColor LinearSrgbToColor(Coords linear) {
    // A channel within half a byte of the cube still rounds to a byte: such a colour is in sRGB
    // as far as eight bits can tell, and a printed colour read back lands here.
    const auto& mid = Tables().midpoints;
    // The half-byte margins in linear light: mid[0] is how far above 0 byte 0 still rounds, and 1
    // - mid[254] how far below 1 byte 255 begins, so the same distances are allowed outside each
    // end.
    const double low = -mid[0], high = 1 + (1 - mid[254]);
    // The comparisons are strict and false for NaN, so a NaN channel takes the gamut-mapping path.
    auto fits = [&](double v) { return v > low && v < high; };
    if (fits(linear.x) && fits(linear.y) && fits(linear.z))
        return {MakeColor(LinearByte(linear.x), LinearByte(linear.y), LinearByte(linear.z)), false};
    // Any colour outside the margins is marked gamutMapped, even when the mapped byte triple
    // equals what clipping would have given.
    const Coords oklch = ToPolar(LinearSrgbToOklab(linear));
    return {SrgbToColor(GamutMapOklchToSrgb(oklch)), true};
}

Coords GamutMapOklchToSrgb(Coords origin) {
    // Lightness at or above 1 is white and at or below 0 black; written negated, so a NaN
    // lightness also gives white.
    if (!(origin.x < 1)) return {1, 1, 1};
    if (!(origin.x > 0)) return {0, 0, 0};
    if (const Coords rgb = OklchToSrgb(origin); InUnitCube(rgb)) return rgb;

    // Jnd is the largest Oklab distance a clipped colour may have from the unclipped one; Epsilon
    // is the chroma resolution at which the search stops.
    constexpr double Jnd = 0.02;
    constexpr double Epsilon = 0.0001;
    Coords current = origin;
    Coords clipped = Clip(OklchToSrgb(current));
    // If clipping the original chroma already changes it by less than Jnd, that clipped colour is
    // returned without searching.
    if (DeltaEOk(SrgbToOklab(clipped), FromPolar(current)) < Jnd) return clipped;

    // Bisection on chroma between 0 and the original, with lightness and hue held fixed.
    double min = 0;
    double max = origin.y;
    bool minInGamut = true;
    while (max - min > Epsilon) {
        current.y = (min + max) / 2;
        const Coords rgb = OklchToSrgb(current);
        // While minInGamut holds, an in-gamut midpoint only raises min; after the first
        // out-of-gamut point found within Jnd it is cleared, and every later midpoint is clipped
        // and measured instead.
        if (minInGamut && InUnitCube(rgb)) {
            min = current.y;
            continue;
        }
        clipped = Clip(rgb);
        const double e = DeltaEOk(SrgbToOklab(clipped), FromPolar(current));
        if (e < Jnd) {
            // A distance within Epsilon below Jnd is close enough to the boundary to stop early.
            if (Jnd - e < Epsilon) return clipped;
            minInGamut = false;
            min = current.y;
        } else {
            max = current.y;
        }
    }
    // The last clip taken, from before the loop or from its latest out-of-gamut step; Clip keeps
    // every channel within 0..1.
    return clipped;
}

} // namespace tintor
