// Import and export of the user colour file (.tud) and the design file (.tdd).
#include "main/MainUnit.h"

#include "exchange/DesignFile.h"
#include "exchange/UserColorFile.h"
#include "platform/Utf8.h"
#include "settings/TextFile.h"

#include <functional>
#include <utility>

namespace tintor {

namespace {
// Writes an import into the slots and the settings, step by step.
class SlotSink : public UserColorSink {
public:
    SlotSink(SlotsModel& savedSlots, SettingsArray& settings)
        : slots_(savedSlots), settings_(settings) {}
    void SetSwatchColor(int slot, TColor color) override { slots_.setColor(slot, color); }
    void SetSlotName(int slot, const std::string& name) override { slots_.setName(slot, name); }
    void SetSetting(int index, const std::string& value) override { settings_.at(index) = value; }

private:
    SlotsModel& slots_;
    SettingsArray& settings_;
};

// Shows a design file's colours on the window as the import reads them.
class WindowDesignSink : public DesignSink {
public:
    explicit WindowDesignSink(std::function<void(DesignElement, TColor)> apply)
        : apply_(std::move(apply)) {}
    void ApplyDesignColor(DesignElement element, TColor color) override { apply_(element, color); }

private:
    std::function<void(DesignElement, TColor)> apply_;
};
} // namespace

void TMainForm::mnuPortClick(QObject* sender) {
    // The slots are read by the saved colours' start-up steps: without them there are none.
    const bool slotsShown = state_.savedColoursStarted;
    SlotsModel& savedSlots = state_.savedSlots;
    switch (TagOf(sender)) {
    case 0: { // import a user colour file
        if (!platform_.OpenFileDialog(this, U(UserColorFilter), U(UserColorExtension), ODFileName))
            return;
        // The import reads no further than its 24 lines, so no more are kept in memory.
        const auto lines = LoadTextLines(ODFileName.toStdString(), 2 * SlotCount);
        if (!slotsShown) return;
        SlotSink sink(savedSlots, Settings);
        ImportUserColors(lines, sink);
        SaveSettings();
        platform_.ShowMessage(QStringLiteral("Success !"));
        break;
    }
    case 1: { // export a user colour file
        if (!slotsShown) return;
        std::array<TColor, SlotCount> colors{};
        std::array<std::string, SlotCount> names;
        for (int n = 1; n <= SlotCount; ++n) {
            colors[static_cast<std::size_t>(n - 1)] = savedSlots.color(n);
            names[static_cast<std::size_t>(n - 1)] = savedSlots.name(n);
        }
        const auto lines = ExportUserColors(colors, names);
        if (!platform_.SaveFileDialog(this, U(UserColorFilter), U(UserColorExtension), SDFileName))
            return;
        SaveTextLines(SDFileName.toStdString(), lines);
        break;
    }
    case 2: { // import a design file
        if (!platform_.OpenFileDialog(this, U(DesignFilter), U(DesignExtension), ODFileName))
            return;
        const auto lines = LoadTextLines(ODFileName.toStdString(), 9);
        WindowDesignSink sink(
            [this](DesignElement element, TColor color) { ApplyDesignColor(element, color); });
        ImportDesign(lines, sink);
        CaptureDesign();
        SaveSettings();
        platform_.ShowMessage(QStringLiteral("Success !"));
        break;
    }
    case 3: { // export a design file
        const auto lines = ExportDesign(CurrentDesign());
        if (!platform_.SaveFileDialog(this, U(DesignFilter), U(DesignExtension), SDFileName))
            return;
        SaveTextLines(SDFileName.toStdString(), lines);
        break;
    }
    default:
        break;
    }
}

} // namespace tintor
