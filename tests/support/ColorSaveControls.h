// The saved colours window's controls as tests reach them: found by their designed object
// names through the window's own design table, so the window keeps its controls to itself.
// Needs nothing of the main window, so the saved colours window's tests build without it.
#pragma once

#include "colorsave/ColorSaveUnit.h"

#include <QAction>
#include <QObject>
#include <stdexcept>

namespace tintor {

namespace test {
// Hands each child of that name to `keep` until one has the type it keeps; a missing or
// mistyped control fails the test loudly.
template <typename Keep> void FindNamed(const QObject& form, const QString& name, Keep keep) {
    for (QObject* found : form.findChildren<QObject*>(name))
        if (keep(found)) return;
    throw std::logic_error("no control named " + name.toStdString() + " of its type");
}
} // namespace test

// The saved colours window's controls under their member names, the slot and group families
// by number (ColorSaveControls::Swatch(n), Save(g), ...).
inline ColorSaveControls Ui(const TColorSaveForm& form) {
    ColorSaveControls controls;
    ForEachColorSaveControl([&](const ColorSaveControlEntry& entry) {
        test::FindNamed(form, entry.name,
                        [&](QObject* found) { return entry.keep(controls, found, entry.slot); });
    });
    return controls;
}

} // namespace tintor
