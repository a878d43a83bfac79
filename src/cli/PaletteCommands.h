// --export-palette and --import-palette: the saved colours of the user's System.tri as a
// palette file, and a GIMP palette stored into them as the menu import stores it.
#pragma once

#include "settings/SettingsFile.h"

#include <QString>

namespace tintor {

int ExportPaletteCommand(const QString& file);
int ImportPaletteCommand(const QString& file);

// The settings the windows would start from, found as they find them but without creating
// anything. Errors of a damaged file are thrown.
SettingsArray CurrentSettings();

} // namespace tintor
