// The current colour (the one the colour panel shows and the notations are made from) and the
// display format the text box uses. Every way a colour becomes current goes through setColor
// with its origin, so a listener (a colour history, a notation view) sees each one.
#pragma once

#include "colour/ColorValue.h"
#include "settings/SettingsFile.h"

#include <QObject>
#include <optional>

namespace tintor {

// How a colour became current.
enum class ColorOrigin {
    Chooser, // OK in the colour chooser on the panel
    Show,    // SHOW with a text that names a colour
    Picker,  // a pick from the screen
    Other,   // start-up, Set from a saved slot, and the like
};

class CurrentColorModel : public QObject {
    Q_OBJECT
public:
    // The display format lives in the settings entry it is stored in.
    explicit CurrentColorModel(SettingsArray& settings, QObject* parent = nullptr)
        : QObject(parent), settings_(settings) {}

    TColor color() const { return color_; }
    // Emits colorChanged on every call, also when the colour is the one already current.
    void setColor(TColor color, ColorOrigin origin);

    // The stored display format (1 HTML .. 5 C++); EConvertError for an entry that is no
    // number, as every reader of the entry has always reported it.
    int displayFormat() const;
    // The format the menu ticks: none until loadDisplayFormat, then the stored one when it is
    // 1..5. A start-up that fails earlier leaves none ticked, whatever the entry holds.
    std::optional<int> tickedFormat() const { return ticked_; }
    // Reads the stored format (EConvertError as displayFormat) and ticks it.
    void loadDisplayFormat();
    // Stores and ticks the format (the caller saves).
    void setDisplayFormat(int format);

signals:
    void colorChanged(tintor::TColor color, tintor::ColorOrigin origin);
    // format is 0 when the stored entry names no format.
    void displayFormatChanged(int format);

private:
    SettingsArray& settings_;
    void Tick(int format);

    TColor color_ = 0;
    std::optional<int> ticked_;
};

} // namespace tintor
