// The colour history with the user notation templates, kept in History.txt beside System.tri.
// Nothing is read until the history is first needed (a colour to add, a window to show); every
// change is saved at once, atomically. A file that cannot be read is renamed to .bak with one
// message, and the history starts empty.
#pragma once

#include "colour/ColorValue.h"
#include "platform/Platform.h"
#include "settings/HistoryFile.h"
#include "state/CurrentColorModel.h"

#include <QAbstractListModel>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tintor {

class HistoryModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { ColorRole = Qt::UserRole + 1, AddedAtRole };

    // The file is History.txt beside the platform's settings path, found when first read.
    explicit HistoryModel(Platform& platform, QObject* parent = nullptr);

    // The clock of "when added" (seconds since 1970 UTC); tests set their own.
    std::function<std::int64_t()> clock;

    // Reads the file now if it was not read yet. Views call this before they attach.
    void EnsureLoaded();
    bool IsLoaded() const { return loaded_; }
    std::string FilePath() const;

    // Adds every colour that becomes current through the chooser, SHOW or the picker.
    void Follow(CurrentColorModel& currentColor);

    // Puts the colour at the front (an existing one moves there), at most HistoryLimit kept,
    // and saves. A colour with a non-zero high byte (a system colour) has no fixed value and is
    // not kept.
    void Add(TColor color);
    void RemoveAt(int row);
    void Clear();
    const std::vector<HistoryEntry>& Entries() const { return data_.entries; }

    const std::vector<UserTemplate>& Templates() const { return data_.templates; }
    // Replaces the templates and saves.
    void SetTemplates(std::vector<UserTemplate> templates);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

signals:
    void templatesChanged();

private:
    void Save();

    Platform& platform_;
    HistoryData data_;
    bool loaded_ = false;
    // Set when the file could not be kept aside: nothing is written over it this run.
    bool writeBlocked_ = false;
    bool saveFailureShown_ = false;
};

} // namespace tintor
