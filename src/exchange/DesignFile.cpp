// Import and export of the design file: the nine colours of the main window's look.
#include "exchange/DesignFile.h"

#include "colour/ColorNames.h"
#include "settings/TextLines.h"

#include <iterator>
#include <utility>

namespace tintor {

namespace {

// The import's steps: which line (0-based) goes to which element. Line 5 serves both the window
// and the title-bar button strip, which has no line of its own.
constexpr std::pair<std::size_t, DesignElement> ImportSteps[] = {
    {0, DesignElement::VersionFont}, {1, DesignElement::TitleFont},
    {2, DesignElement::EditFont},    {3, DesignElement::EditColor},
    {4, DesignElement::WindowColor}, {5, DesignElement::PanelColor},
    {4, DesignElement::SystemPanel}, {6, DesignElement::ShowFont},
    {7, DesignElement::CopyFont},    {8, DesignElement::PasteFont},
};

} // namespace

void ImportDesign(const std::vector<std::string>& lines, DesignSink& sink) {
    // Every line is read before the first colour is shown: a failing file changes nothing.
    TColor colors[std::size(ImportSteps)];
    std::size_t step = 0;
    for (const auto& [line, element] : ImportSteps)
        colors[step++] = IdentTextToColor(LineAt(lines, line));
    step = 0;
    for (const auto& [line, element] : ImportSteps)
        sink.ApplyDesignColor(element, colors[step++]);
}

std::vector<std::string> ExportDesign(const WindowDesign& design) {
    std::vector<std::string> lines;
    for (DesignElement element : DesignElements)
        lines.push_back(ColorToIdentText(design[element]));
    return lines;
}

} // namespace tintor
