// Colour-vision simulation: each colour is decoded to linear sRGB, multiplied by the matrix of
// the deficiency and severity, clipped to the sRGB gamut and encoded again.
#include "colour/VisionSimulation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace tintor {

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// Severity step 0 of every table: normal vision leaves linear RGB unchanged.
constexpr Matrix Identity = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

// Machado, Oliveira & Fernandes (2009), "A Physiologically-based Model for Simulation of Color
// Vision Deficiency", IEEE TVCG 15(6): the authors' matrices for severities 0.0, 0.1, ... 1.0,
// applied to linear RGB.
constexpr std::array<Matrix, 11> Protan = {{
    Identity,
    {{{0.856167, 0.182038, -0.038205},
      {0.029342, 0.955115, 0.015544},
      {-0.002880, -0.001563, 1.004443}}},
    {{{0.734766, 0.334872, -0.069637},
      {0.051840, 0.919198, 0.028963},
      {-0.004928, -0.004209, 1.009137}}},
    {{{0.630323, 0.465641, -0.095964},
      {0.069181, 0.890046, 0.040773},
      {-0.006308, -0.007724, 1.014032}}},
    {{{0.539009, 0.579343, -0.118352},
      {0.082546, 0.866121, 0.051332},
      {-0.007136, -0.011959, 1.019095}}},
    {{{0.458064, 0.679578, -0.137642},
      {0.092785, 0.846313, 0.060902},
      {-0.007494, -0.016807, 1.024301}}},
    {{{0.385450, 0.769005, -0.154455},
      {0.100526, 0.829802, 0.069673},
      {-0.007442, -0.022190, 1.029632}}},
    {{{0.319627, 0.849633, -0.169261},
      {0.106241, 0.815969, 0.077790},
      {-0.007025, -0.028051, 1.035076}}},
    {{{0.259411, 0.923008, -0.182420},
      {0.110296, 0.804340, 0.085364},
      {-0.006276, -0.034346, 1.040622}}},
    {{{0.203876, 0.990338, -0.194214},
      {0.112975, 0.794542, 0.092483},
      {-0.005222, -0.041043, 1.046265}}},
    {{{0.152286, 1.052583, -0.204868},
      {0.114503, 0.786281, 0.099216},
      {-0.003882, -0.048116, 1.051998}}},
}};

// Indexed like Protan: entry k holds severity k/10, and entry 10 is the full dichromacy.
constexpr std::array<Matrix, 11> Deutan = {{
    Identity,
    {{{0.866435, 0.177704, -0.044139},
      {0.049567, 0.939063, 0.011370},
      {-0.003453, 0.007233, 0.996220}}},
    {{{0.760729, 0.319078, -0.079807},
      {0.090568, 0.889315, 0.020117},
      {-0.006027, 0.013325, 0.992702}}},
    {{{0.675425, 0.433850, -0.109275},
      {0.125303, 0.847755, 0.026942},
      {-0.007950, 0.018572, 0.989378}}},
    {{{0.605511, 0.528560, -0.134071},
      {0.155318, 0.812366, 0.032316},
      {-0.009376, 0.023176, 0.986200}}},
    {{{0.547494, 0.607765, -0.155259},
      {0.181692, 0.781742, 0.036566},
      {-0.010410, 0.027275, 0.983136}}},
    {{{0.498864, 0.674741, -0.173604},
      {0.205199, 0.754872, 0.039929},
      {-0.011131, 0.030969, 0.980162}}},
    {{{0.457771, 0.731899, -0.189670},
      {0.226409, 0.731012, 0.042579},
      {-0.011595, 0.034333, 0.977261}}},
    {{{0.422823, 0.781057, -0.203881},
      {0.245752, 0.709602, 0.044646},
      {-0.011843, 0.037423, 0.974421}}},
    {{{0.392952, 0.823610, -0.216562},
      {0.263559, 0.690210, 0.046232},
      {-0.011910, 0.040281, 0.971630}}},
    {{{0.367322, 0.860646, -0.227968},
      {0.280085, 0.672501, 0.047413},
      {-0.011820, 0.042940, 0.968881}}},
}};

// Same layout; rows such as the first of step 1, 0.926670 + 0.092514 − 0.019184 = 1.0, sum to
// about one, so such a row keeps the value of a grey input.
constexpr std::array<Matrix, 11> Tritan = {{
    Identity,
    {{{0.926670, 0.092514, -0.019184},
      {0.021191, 0.964503, 0.014306},
      {0.008437, 0.054813, 0.936750}}},
    {{{0.895720, 0.133330, -0.029050},
      {0.029997, 0.945400, 0.024603},
      {0.013027, 0.104707, 0.882266}}},
    {{{0.905871, 0.127791, -0.033662},
      {0.026856, 0.941251, 0.031893},
      {0.013410, 0.148296, 0.838294}}},
    {{{0.948035, 0.089490, -0.037526},
      {0.014364, 0.946792, 0.038844},
      {0.010853, 0.193991, 0.795156}}},
    {{{1.017277, 0.027029, -0.044306},
      {-0.006113, 0.958479, 0.047634},
      {0.006379, 0.248708, 0.744913}}},
    {{{1.104996, -0.046633, -0.058363},
      {-0.032137, 0.971635, 0.060503},
      {0.001336, 0.317922, 0.680742}}},
    {{{1.193214, -0.109812, -0.083402},
      {-0.058496, 0.979410, 0.079086},
      {-0.002346, 0.403492, 0.598854}}},
    {{{1.257728, -0.139648, -0.118081},
      {-0.078003, 0.975409, 0.102594},
      {-0.003316, 0.501214, 0.502102}}},
    {{{1.278864, -0.125333, -0.153531},
      {-0.084748, 0.957674, 0.127074},
      {-0.000989, 0.601151, 0.399838}}},
    {{{1.255528, -0.076749, -0.178779},
      {-0.078411, 0.930809, 0.147602},
      {0.004733, 0.691367, 0.303900}}},
}};

// Every row is the relative luminance (Rec. 709 primaries, as WCAG uses): the grey of equal
// luminance.
constexpr double YR = 0.2126, YG = 0.7152, YB = 0.0722;
// Each row sums to 1.0 (0.2126 + 0.7152 + 0.0722), so white stays white and every channel becomes
// the same luminance.
constexpr Matrix Grey = {{{YR, YG, YB}, {YR, YG, YB}, {YR, YG, YB}}};

// Entrywise linear blend: t = 0 gives a, t = 1 gives b. Because the simulation is linear, blending
// matrices equals blending the two simulated colours in linear light.
Matrix Mix(const Matrix& a, const Matrix& b, double t) {
    Matrix m{};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            m[r][c] = (1.0 - t) * a[r][c] + t * b[r][c];
    return m;
}

// Expects severity already clamped to 0..1, as SimulateDeficiency makes it; Achroma blends
// straight to the grey, the other kinds between two neighbouring published steps.
Matrix MatrixFor(Deficiency kind, double severity) {
    if (kind == Deficiency::Achroma) return Mix(Identity, Grey, severity);
    const std::array<Matrix, 11>& steps = kind == Deficiency::Protan   ? Protan
                                          : kind == Deficiency::Deutan ? Deutan
                                                                       : Tritan;
    const double position = severity * 10.0;
    // The cap at 9 keeps low + 1 within the 11 entries at severity 1: position 10 gives low 9 and
    // t = 1, so the result is step 10 itself. Severity 0.35 gives position 3.5, halfway between
    // steps 3 and 4.
    const int low = std::min(static_cast<int>(position), 9);
    return Mix(steps[low], steps[low + 1], position - low);
}

// sRGB byte to linear light, looked up: the page simulates many colours per pair.
const std::array<double, 256>& LinearTable() {
    // Built on first call by a function-local static, which C++ initialises once even across
    // threads.
    static const std::array<double, 256> table = [] {
        std::array<double, 256> t{};
        for (int i = 0; i < 256; ++i) {
            const double c = i / 255.0;
            // The sRGB decoding curve: linear below 0.04045, a 2.4 power above; byte 128 (0.502)
            // becomes about 0.216.
            t[i] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        }
        return t;
    }();
    return table;
}

// Linear light, clipped to the gamut, to the nearest sRGB byte.
std::uint32_t Encode(double linear) {
    // The matrices have negative entries, so results can leave 0..1: pure blue under full Protan
    // gives red −0.204868 before clipping. Clamping first also keeps pow away from negative bases.
    const double c = std::clamp(linear, 0.0, 1.0);
    const double v = c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1.0 / 2.4) - 0.055;
    // Rounds to the nearest byte; since v lies in 0..1, the result is 0..255 and fits its 8-bit
    // slot.
    return static_cast<std::uint32_t>(std::lround(v * 255.0));
}

} // namespace

TColor SimulateDeficiency(TColor color, Deficiency kind, double severity) {
    // NaN must be replaced before the clamp, because std::clamp's comparisons are all false for
    // NaN and would pass it on into the matrix lookup.
    if (std::isnan(severity)) severity = 1.0;
    severity = std::clamp(severity, 0.0, 1.0);
    const auto bits = static_cast<std::uint32_t>(color);
    const std::array<double, 256>& linear = LinearTable();
    // Red is the low byte, blue the third; the high byte is never read.
    const double rgb[3] = {linear[bits & 0xFFu], linear[(bits >> 8) & 0xFFu],
                           linear[(bits >> 16) & 0xFFu]};
    const Matrix m = MatrixFor(kind, severity);
    std::uint32_t out[3];
    // Each output channel is one row of the matrix dotted with the linear input.
    for (int r = 0; r < 3; ++r)
        out[r] = Encode(m[r][0] * rgb[0] + m[r][1] * rgb[1] + m[r][2] * rgb[2]);
    // Only three bytes are packed, so the result's high byte is always zero.
    return static_cast<TColor>(out[0] | out[1] << 8 | out[2] << 16);
}

} // namespace tintor
