// The twelve saved colour slots (a colour and its name bytes each) and the names of their
// three groups. Showing a slot and storing it are separate steps: an import shows each slot as
// it reads it and stores the entries its own way; the windows draw whatever the model holds.
#pragma once

#include "colour/ColorValue.h"
#include "settings/SettingsEntries.h"

#include <QObject>
#include <array>
#include <optional>
#include <string>

namespace tintor {

class SlotsModel : public QObject {
    Q_OBJECT
public:
    explicit SlotsModel(SettingsArray& settings, QObject* parent = nullptr);

    // Slot n (1..12) and group g (1..3).
    TColor color(int n) const { return slots_.at(Index(n)).color; }
    const std::string& name(int n) const { return slots_.at(Index(n)).name; }
    const std::string& groupName(int g) const { return groupNames_.at(Index(g)); }

    // Shows a slot's colour or name without storing it.
    void setColor(int n, TColor color);
    void setName(int n, const std::string& name);
    // Stores slot n as it is shown into its two entries.
    void store(int n);
    // Save: puts colour into slot n, named by its text in the ticked display format (a Visual
    // Basic text with one more "&" at each end, so the caption shows it plain); with no format
    // ticked the slot keeps its name. Then stores the slot.
    void saveColor(int n, TColor color, std::optional<int> tickedFormat);
    // Empties slot n (white, "none") and its entries.
    void reset(int n);
    // Names group g and stores the name.
    void setGroupName(int g, const std::string& name);

    // Reads the slots, then the group names, from the settings, each shown as it is read; an
    // entry that names no colour stops the reading there with EConvertError.
    void load();

signals:
    void slotChanged(int n);
    void groupNameChanged(int g);

private:
    struct Slot {
        TColor color = clWhite;
        std::string name = EmptySlotName;
    };
    static std::size_t Index(int oneBased) { return static_cast<std::size_t>(oneBased - 1); }

    SettingsArray& settings_;
    std::array<Slot, SlotCount> slots_;
    std::array<std::string, GroupCount> groupNames_;
};

} // namespace tintor
