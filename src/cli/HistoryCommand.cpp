// The history from the command line: History.txt beside the System.tri the windows use, read
// without creating or changing anything.
#include "cli/HistoryCommand.h"

#include "cli/CommandLine.h"
#include "cli/Output.h"
#include "colour/Notation.h"
#include "colour/NotationTemplate.h"
#include "platform/InstallPaths.h"
#include "platform/Utf8.h"
#include "settings/HistoryFile.h"
#include "settings/SettingsEntries.h"
#include "settings/SettingsFile.h"
#include "settings/TextFile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <filesystem>
#include <unistd.h>

namespace tintor {

namespace {
namespace fs = std::filesystem;

// The program's own directory, read from the kernel: also before an application object exists.
std::string ExeDir() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string("./") : exe.parent_path().string() + "/";
}

// The directory whose System.tri the windows would use; nothing is created.
std::string SettingsDir() {
    const std::string exeDir = ExeDir();
    const fs::path beside = fs::path(exeDir) / SettingsFileName;
    std::error_code ec;
    if (fs::is_regular_file(beside, ec) && ::access(beside.c_str(), W_OK) == 0 &&
        ::access(exeDir.c_str(), W_OK) == 0)
        return exeDir;
    return (fs::path(ConfigHome()) / "tintor").string() + "/";
}

// The stored display format, HTML when there is none.
int StoredDisplayFormat() {
    const std::string path = SettingsPathToRead(ExeDir(), ConfigHome());
    if (path.empty()) return FormatHtml;
    try {
        SettingsArray settings = FirstSettings();
        LoadSettingsFile(path, settings);
        return TryDisplayFormat(settings).value_or(FormatHtml);
    } catch (const std::exception&) {
        return FormatHtml; // the history does not depend on a readable System.tri
    }
}

bool IsBuiltInNotation(std::string_view id) {
    for (const NotationInfo& info : Notations())
        if (info.id == id) return true;
    return false;
}

// The history file as a command reads it: empty when there is none, or why it cannot be read.
struct HistoryRead {
    HistoryData data;
    std::optional<QString> problem;
};

HistoryRead ReadHistoryFile() {
    const std::string path = SettingsDir() + HistoryFileName;
    HistoryRead read;
    std::error_code ec;
    if (!fs::exists(path, ec)) return read;
    std::optional<std::string> bytes;
    try {
        bytes = LoadFileBytes(path, HistoryFileByteLimit);
    } catch (const std::exception& error) {
        read.problem = QString::fromUtf8(error.what());
        return read;
    }
    const QString name = QString::fromStdString(path);
    if (!bytes) {
        read.problem = U("色の履歴ファイル ") + name + U(" が大き過ぎます");
        return read;
    }
    HistoryReadResult result = ReadHistory(*bytes);
    if (!result.data) {
        read.problem = U("色の履歴ファイル ") + name + U(" の ") + QString::number(result.badLine) +
                       U(" 行目が読めません");
        return read;
    }
    read.data = std::move(*result.data);
    return read;
}

const UserTemplate* FindTemplate(const HistoryData& data, const std::string& name) {
    for (const UserTemplate& t : data.templates)
        if (t.name == name) return &t;
    return nullptr;
}

} // namespace

std::optional<std::string> UserTemplatePattern(const QString& name) {
    const HistoryRead read = ReadHistoryFile();
    const UserTemplate* found = FindTemplate(read.data, name.toStdString());
    if (!found) return std::nullopt;
    return found->pattern;
}

int HistoryCommand(const QString& to, bool toGiven, bool json) {
    HistoryRead read = ReadHistoryFile();
    if (read.problem) return Fail(ExitFailed, *read.problem);
    const HistoryData data = std::move(read.data);

    // How each colour is written: a built-in notation, then a user template by its name.
    const std::string wanted = to.toStdString();
    const UserTemplate* userTemplate = nullptr;
    if (toGiven && !IsBuiltInNotation(wanted)) {
        userTemplate = FindTemplate(data, wanted);
        if (!userTemplate)
            return Fail(ExitBadInput, U("--to の形式がありません: ") + to +
                                          U("\n詳しくは tintor --help を参照して下さい"));
        if (const TemplateResult check = ExpandTemplate(userTemplate->pattern, 0); !check.ok)
            return Fail(ExitBadInput, to + ": " + QString::fromStdString(check.error));
    }
    const int format = toGiven ? 0 : StoredDisplayFormat();
    bool allWritten = true;
    const auto text = [&](TColor color) -> std::optional<std::string> {
        if (!toGiven) return FormatColorText(format, color);
        if (!userTemplate) return FormatNotation(wanted, color);
        TemplateResult result = ExpandTemplate(userTemplate->pattern, color);
        if (!result.ok) return std::nullopt;
        return std::move(result.text);
    };

    QJsonArray array;
    for (const HistoryEntry& entry : data.entries) {
        const std::optional<std::string> shown = text(entry.color);
        allWritten = allWritten && shown.has_value();
        if (json) {
            QJsonObject item;
            item["color"] = QString::fromStdString(ColorToHtmlText(entry.color));
            item["text"] = shown ? QJsonValue(QString::fromStdString(*shown)) : QJsonValue();
            item["added"] = QString::fromStdString(IsoUtcText(entry.addedAt));
            array.append(item);
        } else {
            // One line per colour, also where the notation has no form for it.
            Out(shown ? QString::fromStdString(*shown) : QString());
        }
    }
    if (json) WriteUtf8(stdout, QString::fromUtf8(QJsonDocument(array).toJson()));
    if (!allWritten)
        return Fail(ExitBadInput, U("--to ") + to + U(" の形で書けない色は空にしました"));
    return ExitOk;
}

} // namespace tintor
