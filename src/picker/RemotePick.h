// A pick run by the window for another start (tintor --pick): the request word and the one
// answer line that carries the outcome back.
#pragma once

#include "picker/ScreenPicker.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace tintor {

inline constexpr char PickRequest[] = "pick";

// "picked 00BBGGRR ..." (every colour of the run, the last one current), "cancelled", or
// "unavailable <message, percent-encoded>".
QByteArray PickAnswer(const PickOutcome& outcome);
// The outcome of an answer line; nothing for a line that is none of them.
std::optional<PickOutcome> ReadPickAnswer(const QByteArray& line);

// Asks the window running on the settings file at settingsPath to pick. Nothing when no window
// runs there (or one that cannot pick for others): then the caller picks itself.
std::optional<PickOutcome> PickInRunningWindow(const QString& settingsPath);

} // namespace tintor
