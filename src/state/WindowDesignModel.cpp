// The main window's design and its settings entries.
#include "state/WindowDesignModel.h"

namespace tintor {

namespace {
// System colours by their index: the window, window text and face colours of the desktop.
constexpr TColor SystemColor(unsigned index) {
    // Index 8 gives 0x80000008. The offset keeps these values apart from plain colour values.
    return static_cast<TColor>(0x80000000u + index);
}

// These colours are what the window is drawn in until load or setDesign replaces them.
WindowDesign UnloadedDesign() {
    WindowDesign design;
    design[DesignElement::VersionFont] = SystemColor(8);
    design[DesignElement::TitleFont] = clWhite;
    design[DesignElement::EditFont] = SystemColor(8);
    design[DesignElement::EditColor] = SystemColor(5);
    design[DesignElement::WindowColor] = SystemColor(1);
    design[DesignElement::PanelColor] = SystemColor(15);
    for (DesignElement font :
         {DesignElement::ShowFont, DesignElement::CopyFont, DesignElement::PasteFont})
        design[font] = SystemColor(18);
    return design;
}
} // namespace

WindowDesignModel::WindowDesignModel(SettingsArray& settings, QObject* parent)
    : QObject(parent), settings_(settings), design_(UnloadedDesign()) {}

void WindowDesignModel::setColor(DesignElement element, TColor color) {
    // SystemPanel is never written into design_, so the window colour it mirrors keeps its stored
    // value. The signal is sent either way, so the strip is still redrawn.
    if (element != DesignElement::SystemPanel) design_[element] = color;
    emit colorChanged(element, color);
}

void WindowDesignModel::setDesign(const WindowDesign& design) {
    for (DesignElement element : DesignElements)
        setColor(element, design[element]);
    // After every listed element, the strip is signalled again with the new window colour, so a
    // whole-design change keeps the strip matching the window.
    setColor(DesignElement::SystemPanel, design[DesignElement::WindowColor]);
}

void WindowDesignModel::load(DesignElement element) {
    setColor(element, StoredDesignColor(settings_, element));
}

void WindowDesignModel::store() {
    StoreDesign(design_, settings_);
}

void WindowDesignModel::storeNumber(DesignElement element) {
    // DesignSettingIndex picks the entry, and at() throws std::out_of_range if that index lies
    // beyond the array.
    settings_.at(static_cast<std::size_t>(DesignSettingIndex(element))) =
        ColorToDelphiText(design_[element]);
}

} // namespace tintor
