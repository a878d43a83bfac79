// The saved colour slots and group names, and their settings entries.
#include "state/SlotsModel.h"

#include "colour/ColorNames.h"

namespace tintor {

// The group names read "Group1" to "Group3" until load or setGroupName replaces them.
SlotsModel::SlotsModel(SettingsArray& settings, QObject* parent)
    : QObject(parent),
      settings_(settings), groupNames_{std::string("Group1"), std::string("Group2"),
                                       std::string("Group3")} {}

// Only the shown slot and the signal change; nothing reaches the settings until store. at() throws
// std::out_of_range for n outside 1..12: n = 0 makes Index wrap to the largest size_t.
void SlotsModel::setColor(int n, TColor color) {
    slots_.at(Index(n)).color = color;
    emit slotChanged(n);
}

void SlotsModel::setName(int n, const std::string& name) {
    slots_.at(Index(n)).name = name;
    emit slotChanged(n);
}

void SlotsModel::store(int n) {
    const Slot& slot = slots_.at(Index(n));
    SetSlot(settings_, n, ColorToIdentText(slot.color), slot.name);
}

void SlotsModel::saveColor(int n, TColor color, std::optional<int> tickedFormat) {
    setColor(n, color);
    // Comparing an empty optional with FormatVb gives false, so an unticked format never takes
    // this branch. For example, the Visual Basic text "&H563412&" becomes the name "&&H563412&&".
    if (tickedFormat == FormatVb) {
        std::string wrapped(1, '&');
        wrapped.append(ColorToVbText(color)).push_back('&');
        setName(n, wrapped);
    } else if (tickedFormat) {
        // A ticked format that yields no text leaves the slot's name as it was.
        if (const auto text = FormatColorText(*tickedFormat, color)) setName(n, *text);
    }
    store(n);
}

void SlotsModel::reset(int n) {
    // The entries are reset first. If ResetSlot throws, the shown slot stays as it was.
    ResetSlot(settings_, n);
    slots_.at(Index(n)) = Slot{};
    emit slotChanged(n);
}

void SlotsModel::setGroupName(int g, const std::string& name) {
    SetGroupName(settings_, g, name);
    groupNames_.at(Index(g)) = name;
    emit groupNameChanged(g);
}

// Slots are read in order 1..12. A throw partway leaves the earlier slots already shown and the
// later ones unchanged.
void SlotsModel::load() {
    for (int n = 1; n <= SlotCount; ++n) {
        setColor(n, IdentTextToColor(SlotColorText(settings_, n)));
        setName(n, SlotName(settings_, n));
    }
    for (int g = 1; g <= GroupCount; ++g) {
        groupNames_.at(Index(g)) = GroupName(settings_, g);
        emit groupNameChanged(g);
    }
}

} // namespace tintor
