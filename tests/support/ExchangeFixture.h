// Both windows started with a few slots filled, for the commands of the exchange submenu that
// move slots and designs into and out of files: a file dialog answered from the script, the
// slots as the saved colours window shows them.
#pragma once

#include "support/WindowControls.h"
#include "support/WindowFixture.h"

#include "settings/SettingsEntries.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tintor::test {

class ExchangeFixture : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        lfLineEnds = true; // any save rewrites the file with CR LF
        // Slot 1 a colour name, slot 4 a Visual Basic code, slot 12 a name alone.
        Set({{SlotColorIndex(1), "clRed"},
             {SlotNameIndex(1), "#FF0000"},
             {SlotColorIndex(4), "$00123456"},
             {SlotNameIndex(4), "&&H123456&&"},
             {SlotNameIndex(12), Sjis("窓色")}});
        Set(MoreSettings());
        StartBoth();
        platform.calls.clear();
    }
    // Entries a test suite sets beyond the slots above.
    virtual std::map<int, std::string> MoreSettings() const { return {}; }

    // Triggers the item with the file dialog answering `answer` (nothing: cancelled).
    void Run(QAction* MainControls::*item, std::optional<std::string> answer) {
        platform.fileAnswers = {answer ? std::optional<QString>(QString::fromStdString(*answer))
                                       : std::nullopt};
        platform.calls.clear();
        WatchBoxes();
        (Ui(*main).*item)->trigger();
    }
    std::vector<TColor> Swatches() const {
        std::vector<TColor> colors;
        for (int n = 1; n <= SlotCount; ++n)
            colors.push_back(Ui(*saveForm).Swatch(n)->Color());
        return colors;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (int n = 1; n <= SlotCount; ++n)
            names.push_back(Ui(*saveForm).ColorNameOf(n)->Caption());
        return names;
    }
};

} // namespace tintor::test
