// tintor --history: the colour history, newest first, one colour a line. It only reads.
#pragma once

#include <QString>
#include <optional>
#include <string>

namespace tintor {

// Prints the history in the stored display format, or in the notation or user template `to`
// when toGiven; as a JSON array with json. Returns the exit status.
int HistoryCommand(const QString& to, bool toGiven, bool json);

// The pattern of the user's own template called name, kept in the history file beside the
// System.tri the windows use; nothing when there is none (or the file cannot be read). Needs no
// application object.
std::optional<std::string> UserTemplatePattern(const QString& name);

} // namespace tintor
