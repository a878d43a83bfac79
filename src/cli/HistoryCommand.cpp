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

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <filesystem>
#include <unistd.h>

namespace tintor {

namespace {
namespace fs = std::filesystem;

std::string ExeDir() {
    return (QCoreApplication::applicationDirPath() + "/").toStdString();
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

} // namespace

int HistoryCommand(const QString& to, bool toGiven, bool json) {
    const std::string path = SettingsDir() + HistoryFileName;
    HistoryData data;
    std::error_code ec;
    if (fs::exists(path, ec)) {
        std::optional<std::string> bytes;
        try {
            bytes = LoadFileBytes(path, HistoryFileByteLimit);
        } catch (const std::exception& error) {
            return Fail(ExitFailed, QString::fromUtf8(error.what()));
        }
        const HistoryReadResult read = bytes ? ReadHistory(*bytes) : HistoryReadResult{};
        if (!read.data)
            return Fail(ExitFailed, bytes ? U("色の履歴ファイル ") + QString::fromStdString(path) +
                                                U(" の ") + QString::number(read.badLine) +
                                                U(" 行目が読めません")
                                          : U("色の履歴ファイル ") + QString::fromStdString(path) +
                                                U(" が大き過ぎます"));
        data = std::move(*read.data);
    }

    // How each colour is written: a built-in notation, then a user template by its name.
    const std::string wanted = to.toStdString();
    const UserTemplate* userTemplate = nullptr;
    if (toGiven && !IsBuiltInNotation(wanted)) {
        for (const UserTemplate& t : data.templates)
            if (t.name == wanted) userTemplate = &t;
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
