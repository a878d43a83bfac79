// --convert: a colour text in any notation, printed in the program's five notations, in one
// notation (--to), through a user template (--format), or as JSON for scripts (--json).
#pragma once

#include <QString>
#include <optional>
#include <string_view>

namespace tintor {

struct ConvertRequest {
    QString text;
    std::optional<QString> to;     // a notation id
    std::optional<QString> format; // a template
    bool json = false;
};

// The start of the message for a --to that is neither a notation nor a template; the notation
// names follow it.
inline constexpr const char* UnknownNotationText =
    "--to には次の形式のどれか、または自分の表記の名前を指定して下さい: ";

// The notation id a --to name means (any case), or nothing.
std::optional<std::string_view> NotationId(const QString& name);
// Every notation id, comma-separated, for messages.
QString IdList();

// The --to value that is no notation: a usage message, or nothing when it is one. Checked
// before anything is read, so a wrong call fails the same way whatever the colour.
std::optional<QString> CheckConvertRequest(const ConvertRequest& request);

// Runs the conversion; returns the exit status.
int ConvertCommand(const ConvertRequest& request);

} // namespace tintor
