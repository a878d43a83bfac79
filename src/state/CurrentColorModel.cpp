// The current colour and the display format entry.
#include "state/CurrentColorModel.h"

#include "settings/SettingsEntries.h"

namespace tintor {

void CurrentColorModel::setColor(TColor color, ColorOrigin origin) {
    color_ = color;
    emit colorChanged(color, origin);
}

int CurrentColorModel::displayFormat() const {
    return DisplayFormat(settings_);
}

// ticked_ is cleared first, so a format outside FormatHtml..FormatCpp (for example 7) leaves
// nothing ticked and signals 0.
void CurrentColorModel::Tick(int format) {
    ticked_.reset();
    if (format >= FormatHtml && format <= FormatCpp) ticked_ = format;
    emit displayFormatChanged(ticked_.value_or(0));
}

void CurrentColorModel::loadDisplayFormat() {
    Tick(displayFormat());
}

void CurrentColorModel::setDisplayFormat(int format) {
    SetDisplayFormat(settings_, format);
    Tick(format);
}

} // namespace tintor
