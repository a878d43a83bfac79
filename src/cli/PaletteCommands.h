// --export-palette and --import-palette: the saved colours of the user's System.tri as a
// palette file, and a GIMP palette stored into them as the menu import stores it.
#pragma once

#include "settings/SettingsFile.h"

#include <string>

namespace tintor {

// file: the name's bytes as given on the command line.
int ExportPaletteCommand(const std::string& file);
int ImportPaletteCommand(const std::string& file);

// The settings the windows would start from, found as they find them but without creating
// anything. Errors of a damaged file are thrown.
SettingsArray CurrentSettings();

} // namespace tintor
