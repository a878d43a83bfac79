// The design file (.tdd): the nine colours of the main window's look.
#pragma once

#include "settings/WindowDesign.h"

#include <string>
#include <vector>

namespace tintor {

class DesignSink {
public:
    virtual ~DesignSink() = default;
    virtual void ApplyDesignColor(DesignElement element, TColor color) = 0;
};

// Reads lines 1, 2, 3, 4, 5, 6, then 5 again for the button strip, then 7, 8, 9 with
// IdentTextToColor, and only when all of them are colours applies them in that order. Throws
// EListError (0-based index) or EConvertError for the first that fails; nothing is applied then.
void ImportDesign(const std::vector<std::string>& lines, DesignSink& sink);

// The nine lines of an export, each ColorToIdentText.
std::vector<std::string> ExportDesign(const WindowDesign& design);

inline constexpr const char* DesignFilter = "TINTOR デザインデータ(*.tdd)|*.tdd";
inline constexpr const char* DesignExtension = "tdd";

} // namespace tintor
