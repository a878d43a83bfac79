// The program's places for tests: whatever the test sets.
#pragma once

#include "platform/ProgramPlaces.h"

namespace tintor {

class ScriptedProgramPlaces : public virtual ProgramPlaces {
public:
    std::string exeDir = "/tmp/";
    std::string settingsPath = "/tmp/System.tri";

    std::string ExeDir() override { return exeDir; }
    std::string SettingsPath() override { return settingsPath; }
};

} // namespace tintor
