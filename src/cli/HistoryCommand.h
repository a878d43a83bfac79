// tintor --history: the colour history, newest first, one colour a line. It only reads.
#pragma once

#include <QString>

namespace tintor {

// Prints the history in the stored display format, or in the notation or user template `to`
// when toGiven; as a JSON array with json. Returns the exit status.
int HistoryCommand(const QString& to, bool toGiven, bool json);

} // namespace tintor
