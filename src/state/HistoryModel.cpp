// Loading, changing and saving the colour history.
#include "state/HistoryModel.h"

#include "settings/TextFile.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <system_error>

namespace tintor {

// The default clock reads the system time in whole seconds; tests replace it.
HistoryModel::HistoryModel(Platform& platform, QObject* parent)
    : QAbstractListModel(parent), platform_(platform) {
    clock = [] { return static_cast<std::int64_t>(std::time(nullptr)); };
}

std::string HistoryModel::FilePath() const {
    return HistoryPathBeside(platform_.SettingsPath());
}

void HistoryModel::EnsureLoaded() {
    if (loaded_) return;
    // Set before reading, so a failure below is not retried on every later call.
    loaded_ = true;
    const std::string path = FilePath();
    std::error_code ec;
    // An error while checking also counts as no file: the history starts empty and the first save
    // creates the file.
    if (!std::filesystem::exists(path, ec)) return; // no history yet
    std::optional<std::string> bytes;
    try {
        bytes = LoadFileBytes(path, HistoryFileByteLimit);
    } catch (const std::exception&) {
        // Unreadable (no permission, a directory): leave it alone and keep the history in
        // memory only for this run.
        writeBlocked_ = true;
        platform_.ShowMessage(QStringLiteral("色の履歴ファイル %1 を読めません。\n"
                                             "この実行中の履歴は保存されません")
                                  .arg(QString::fromStdString(path)));
        return;
    }
    // A file over HistoryFileByteLimit gives no bytes; the empty result then takes the damaged
    // path below.
    HistoryReadResult read = bytes ? ReadHistory(*bytes) : HistoryReadResult{};
    if (read.data) {
        beginResetModel();
        data_ = std::move(*read.data);
        endResetModel();
        return;
    }
    // Damaged: keep the file as .bak and start with an empty history.
    const std::string backup = path + ".bak";
    // When the rename fails, the file stays where it is and writeBlocked_ stops every later save
    // from replacing it.
    std::filesystem::rename(path, backup, ec);
    QString text = bytes ? QStringLiteral("色の履歴ファイル %1 の %2 行目が読めません。\n")
                               .arg(QString::fromStdString(path))
                               .arg(read.badLine)
                         : QStringLiteral("色の履歴ファイル %1 が大き過ぎます。\n")
                               .arg(QString::fromStdString(path));
    if (ec) {
        writeBlocked_ = true;
        text += QStringLiteral("ファイルはそのまま残し、この実行中の履歴は保存されません");
    } else {
        text += QStringLiteral("元のファイルを %1 に残し、履歴を新しく始めます")
                    .arg(QString::fromStdString(backup));
    }
    platform_.ShowMessage(text);
}

void HistoryModel::Save() {
    // With writing blocked, changes live only in memory for this run.
    if (writeBlocked_) return;
    try {
        SaveFileBytes(FilePath(), WriteHistory(data_));
    } catch (const std::exception& error) {
        // The colour itself was set; a history that cannot be written is said once a run.
        if (saveFailureShown_) return;
        saveFailureShown_ = true;
        platform_.ShowMessage(
            QStringLiteral("色の履歴を保存できません (%1)").arg(QString::fromUtf8(error.what())));
    }
}

void HistoryModel::Follow(CurrentColorModel& currentColor) {
    connect(&currentColor, &CurrentColorModel::colorChanged, this,
            [this](TColor color, ColorOrigin origin) {
                // Other origins, such as start-up or Set from a saved slot, are not recorded.
                if (origin == ColorOrigin::Chooser || origin == ColorOrigin::Show ||
                    origin == ColorOrigin::Picker)
                    Add(color);
            });
}

void HistoryModel::Add(TColor color) {
    // A system colour returns before the file is even loaded.
    if ((static_cast<std::uint32_t>(color) & 0xFF000000u) != 0) return;
    EnsureLoaded();
    // Told to the views as the one row that moves or comes in (and the one that falls out at
    // the limit), so that what a view has selected stays selected.
    std::vector<HistoryEntry>& entries = data_.entries;
    const auto found = std::find_if(entries.begin(), entries.end(), [color](const auto& e) {
        return e.color == (color & 0x00FFFFFF);
    });
    // Taken before AddToHistory changes the list; it equals the size when the colour is new.
    const int row = static_cast<int>(found - entries.begin());
    if (found != entries.end()) {
        const bool moves = row > 0;
        // A colour already at row 0 needs no move; only its data is reported changed.
        if (moves) beginMoveRows({}, row, row, {}, 0);
        AddToHistory(entries, color, clock());
        if (moves) endMoveRows();
        emit dataChanged(index(0), index(0));
    } else {
        // Rows from HistoryLimit-1 to the end are dropped, so with a limit of 3 and 3 rows, row 2
        // goes and the insert makes 3 again; a longer list read from the file is cut the same way.
        if (entries.size() >= HistoryLimit) {
            const int last = static_cast<int>(HistoryLimit) - 1;
            beginRemoveRows({}, last, static_cast<int>(entries.size()) - 1);
            entries.resize(HistoryLimit - 1);
            endRemoveRows();
        }
        beginInsertRows({}, 0, 0);
        AddToHistory(entries, color, clock());
        endInsertRows();
    }
    Save();
}

void HistoryModel::RemoveAt(int row) {
    EnsureLoaded();
    // A row out of range is ignored without a message.
    if (row < 0 || static_cast<std::size_t>(row) >= data_.entries.size()) return;
    beginRemoveRows({}, row, row);
    data_.entries.erase(data_.entries.begin() + row);
    endRemoveRows();
    Save();
}

void HistoryModel::Clear() {
    EnsureLoaded();
    beginResetModel();
    data_.entries.clear();
    endResetModel();
    Save();
}

void HistoryModel::SetTemplates(std::vector<UserTemplate> templates) {
    EnsureLoaded();
    data_.templates = std::move(templates);
    Save();
    // Emitted even when the save failed, since the templates in memory did change.
    emit templatesChanged();
}

int HistoryModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(data_.entries.size());
}

QVariant HistoryModel::data(const QModelIndex& index, int role) const {
    // A row past the end gives an empty value, as for an unknown role.
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const HistoryEntry& entry = data_.entries[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return QString::fromStdString(ColorToHtmlText(entry.color));
    case ColorRole:
        return static_cast<int>(entry.color);
    case AddedAtRole:
        return static_cast<qlonglong>(entry.addedAt);
    default:
        return {};
    }
}

} // namespace tintor
