// Palette files from the command line. Only the import writes System.tri, and only while it
// holds the single-copy lock, so no running window can overwrite it (or be overwritten).
#include "cli/PaletteCommands.h"

#include "cli/CommandLine.h"
#include "cli/Output.h"
#include "cli/StandardStreams.h"
#include "colour/ColorNames.h"
#include "core/Errors.h"
#include "exchange/GimpPalette.h"
#include "exchange/SlotPalette.h"
#include "exchange/UserColorFile.h"
#include "platform/Cp932.h"
#include "platform/InstallPaths.h"
#include "platform/SingleInstance.h"
#include "platform/Utf8.h"
#include "settings/SettingsEntries.h"
#include "settings/SettingsFile.h"
#include "settings/TextFile.h"

#include <QCoreApplication>
#include <cctype>
#include <filesystem>
#include <unistd.h>

namespace tintor {

namespace {
namespace fs = std::filesystem;

// Error messages carry file names as the file system gives them; a text that is no colour is
// decoded from code page 932 and quoted as far as the error keeps it, as the error box does.
QString MessageOf(const std::exception& error) {
    if (const auto* convert = dynamic_cast<const EConvertError*>(&error)) {
        QString text = FromCp932(convert->Text());
        if (convert->Truncated()) text += QString::fromUtf8(EConvertError::Ellipsis);
        return QString::fromStdString(EConvertError::MessageFor(text.toUtf8().toStdString()));
    }
    return QString::fromUtf8(error.what());
}

std::string ExeDir() {
    return (QCoreApplication::applicationDirPath() + "/").toStdString();
}

} // namespace

// The settings the windows would start from, found as they find them but without creating
// anything: the export only reads.
SettingsArray CurrentSettings() {
    const std::string exeDir = ExeDir();
    const fs::path beside = fs::path(exeDir) / SettingsFileName;
    std::error_code ec;
    const bool besideUsable = fs::is_regular_file(beside, ec) &&
                              ::access(beside.c_str(), W_OK) == 0 &&
                              ::access(exeDir.c_str(), W_OK) == 0;
    fs::path path = besideUsable ? beside : fs::path(ConfigHome()) / "tintor" / SettingsFileName;
    if (!fs::exists(path, ec))
        path = fs::path(exeDir) / ".." / "share" / "tintor" / SettingsFileName;
    SettingsArray settings = FirstSettings();
    if (fs::exists(path, ec)) LoadSettingsFile(path.lexically_normal().string(), settings);
    return settings;
}

namespace {

bool HasExtension(const std::string& file, const char* extension) {
    const std::string suffix = std::string(".") + extension;
    if (file.size() < suffix.size()) return false;
    for (std::size_t i = 0; i < suffix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(file[file.size() - suffix.size() + i])) !=
            suffix[i])
            return false;
    return true;
}

// A palette file, or standard input for "-", checked whole under the same size bound.
Palette ReadPalette(const std::string& file) {
    if (!IsStandardStream(file)) return LoadGimpPalette(file);
    const std::optional<std::string> bytes = ReadStandardInput(MaxPaletteBytes);
    if (!bytes) throw PaletteError(PaletteTooLargeMessageFor(StandardInputName));
    return ParseGimpPalette(*bytes, StandardInputName);
}

} // namespace

int ExportPaletteCommand(const std::string& file) {
    // "-" writes a GIMP palette to standard output.
    const bool toOutput = IsStandardStream(file);
    const bool css = !toOutput && HasExtension(file, CssExtension);
    if (!toOutput && !css && !HasExtension(file, GimpPaletteExtension))
        return Fail(ExitBadInput, U("書き出すファイルの拡張子は .gpl か .css にして下さい"));
    try {
        const SettingsArray settings = CurrentSettings();
        std::vector<PaletteColor> colors;
        for (int n = 1; n <= SlotCount; ++n) {
            const TColor color = IdentTextToColor(SlotColorText(settings, n));
            // A system colour has no fixed value without a window system: its low bytes stand.
            colors.push_back(ToPaletteColor(color == 0x1FFFFFFF ? clWhite : color,
                                            FromCp932(SlotName(settings, n)).toStdString()));
        }
        const std::string bytes =
            css ? WriteCssProperties(CssPropertyPrefix, colors)
                : WriteGimpPalette(ExportPaletteName, ExportPaletteColumns, colors);
        if (!toOutput)
            SaveFileBytes(file, bytes);
        else if (!WriteStandardOutput(bytes))
            return Fail(ExitFailed, U(StandardOutputName) + U(" に書き込めません"));
    } catch (const std::exception& error) {
        return Fail(ExitFailed, MessageOf(error));
    }
    return ExitOk;
}

int ImportPaletteCommand(const std::string& file) {
    try {
        // The whole palette is checked before anything else happens.
        const Palette palette = ReadPalette(file);
        if (palette.colors.empty()) return Fail(ExitFailed, U(EmptyPaletteMessage));

        // The same path and the same lock as the windows take.
        const std::string path = ResolveSettingsPath(ExeDir(), ConfigHome());
        SingleInstance instance(QString::fromStdString(path));
        switch (instance.Acquire(false)) {
        case SingleInstance::Outcome::Alone:
            break;
        case SingleInstance::Outcome::GaveWay:
        case SingleInstance::Outcome::Unreachable:
            return Fail(ExitFailed, U("TINTOR の画面が開いているため取り込めません。"
                                      "TINTOR を終了してから実行して下さい"));
        case SingleInstance::Outcome::NoPlace:
            return Fail(ExitFailed, instance.Problem());
        }

        SettingsArray settings = FirstSettings();
        std::error_code ec;
        if (fs::exists(path, ec)) LoadSettingsFile(path, settings);
        const int format = TryDisplayFormat(settings).value_or(FormatHtml);
        const auto entries = PaletteSlotEntries(
            palette, format, [](std::string_view utf8) { return ToCp932Replacing(U(utf8)); });
        StoreSlotEntries(entries, settings);
        SaveSettingsFile(path, settings);
    } catch (const std::exception& error) {
        return Fail(ExitFailed, MessageOf(error));
    }
    return ExitOk;
}

} // namespace tintor
