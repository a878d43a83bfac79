// --contrast and --simulate: the WCAG ratio and APCA Lc of a pair, as lines or as JSON, and a
// colour as seen with a colour-vision deficiency.
#pragma once

#include "colour/ColorValue.h"
#include "colour/VisionSimulation.h"

#include <QString>
#include <optional>
#include <string_view>

namespace tintor {

int ContrastCommand(TColor foreground, TColor background, bool json);

// "protan", "deutan", "tritan", "achroma", any case; nothing for another word.
std::optional<Deficiency> DeficiencyByName(const QString& name);

// Prints the simulated colour in the display format (1..5); 0 means the format stored in the
// user's settings, HTML when that cannot be read.
int SimulateCommand(Deficiency kind, TColor color, std::optional<std::string_view> notation,
                    const std::optional<std::string>& pattern = std::nullopt);

} // namespace tintor
