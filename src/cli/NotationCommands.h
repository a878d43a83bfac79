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
