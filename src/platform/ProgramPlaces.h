// Where the running program and its settings file are. Part of Platform.
#pragma once

#include <string>

namespace tintor {

class ProgramPlaces {
public:
    virtual ~ProgramPlaces() = default;

    // The directory of the running program, with its trailing separator.
    virtual std::string ExeDir() = 0;
    // Where System.tri lives (full path).
    virtual std::string SettingsPath() = 0;
};

} // namespace tintor
