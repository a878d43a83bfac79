// The palette items of the exchange submenu: the twelve savedSlots exported as a GIMP palette or as
// CSS custom properties, and a GIMP palette imported into the savedSlots.
#include "main/MainUnit.h"

#include "colour/ColorNames.h"
#include "exchange/GimpPalette.h"
#include "exchange/SlotPalette.h"
#include "exchange/UserColorFile.h"
#include "platform/Cp932.h"
#include "platform/Utf8.h"
#include "settings/TextFile.h"

#include <QFile>
#include <QFileInfo>

namespace tintor {

namespace {
// The shared dialogs offer the name last chosen in them; a palette keeps its folder and base
// name but gets its own extension, so a quick OK never writes a palette into a .tud file.
QString OfferedName(const QString& last, const char* extension) {
    if (last.isEmpty()) return last;
    const QFileInfo info(last);
    return info.path() + "/" + info.completeBaseName() + "." + QString::fromLatin1(extension);
}

std::string LocalPath(const QString& fileName) {
    return QFile::encodeName(fileName).toStdString();
}

} // namespace

void TMainForm::mnuPaletteClick(QObject* sender) {
    // The slots are read by the saved colours' start-up steps: without them there are none.
    if (!state_.savedColoursStarted) return;
    SlotsModel& savedSlots = state_.savedSlots;
    const int tag = TagOf(sender);

    if (tag == 1) { // import a GIMP palette
        QString fileName = OfferedName(ODFileName, GimpPaletteExtension);
        if (!platform_.OpenFileDialog(this, U(GimpPaletteFilter), U(GimpPaletteExtension),
                                      fileName))
            return;
        ODFileName = fileName;
        // The whole file is checked before anything changes.
        const Palette palette = LoadGimpPalette(LocalPath(fileName));
        if (palette.colors.empty()) throw PaletteError(EmptyPaletteMessage);
        // A colour without a name is named as Save names it in the ticked display format.
        const int format = currentColor_.tickedFormat().value_or(FormatHtml);
        const auto entries = PaletteSlotEntries(
            palette, format, [](std::string_view utf8) { return ToCp932Replacing(U(utf8)); });
        for (std::size_t k = 0; k < entries.size(); ++k) {
            const int n = static_cast<int>(k) + 1;
            savedSlots.setColor(n, IdentTextToColor(entries[k].colorText));
            savedSlots.setName(n, entries[k].name);
        }
        StoreSlotEntries(entries, Settings);
        SaveSettings();
        platform_.ShowMessage(QStringLiteral("Success !"));
        return;
    }

    // Exports: the savedSlots as the window shows them, in slot order, empty savedSlots included.
    std::vector<PaletteColor> colors;
    for (int n = 1; n <= SlotCount; ++n) {
        const TColor shown = FromQColor(ToQColor(savedSlots.color(n)));
        colors.push_back(ToPaletteColor(shown, FromCp932(savedSlots.name(n)).toStdString()));
    }
    const bool css = tag == 2;
    const char* extension = css ? CssExtension : GimpPaletteExtension;
    QString fileName = OfferedName(SDFileName, extension);
    if (!platform_.SaveFileDialog(this, U(css ? CssFilter : GimpPaletteFilter), U(extension),
                                  fileName))
        return;
    SDFileName = fileName;
    SaveFileBytes(LocalPath(fileName),
                  css ? WriteCssProperties(CssPropertyPrefix, colors)
                      : WriteGimpPalette(ExportPaletteName, ExportPaletteColumns, colors));
}

} // namespace tintor
