// Fitted font sizes remembered across starts. Choosing the size at which a control shows its
// widest texts whole means measuring them at every size and screen scale, which costs more than
// the rest of the window's start; the result is kept in FontFit.tri beside System.tri and
// taken again while the font it was measured in is the same.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tintor {

// A size measured for one control: the pixel size, what identifies the font it was measured in
// (family, style, the font file's revision and the texts' widths at that size), and the texts
// it was measured with (UTF-8), so a later start measures only those to see that the font is
// the same instead of choosing them again.
struct FittedSize {
    int pixelSize = 0;
    std::string fontIdentity;
    std::vector<std::string> texts;
};

// The file the sizes are kept in; an empty path (the default) keeps nothing across starts.
// A file that cannot be read, or lines that are damaged, are measured again and rewritten.
void SetFittedSizesFile(const std::string& path);
// FontFit.tri in the folder of settingsPath.
std::string FittedSizesPathFor(const std::string& settingsPath);

// The size kept under key, if any.
std::optional<FittedSize> RememberedSize(const std::string& key);
// Keeps a size under key. The file is written once control returns to the event loop, so
// several sizes measured in one start cost one write.
void RememberSize(const std::string& key, const FittedSize& size);
// Writes the kept sizes now if any changed (also what the event loop does); false when the
// file could not be written.
bool SaveFittedSizes();

} // namespace tintor
