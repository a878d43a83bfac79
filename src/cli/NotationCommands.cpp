// --convert with every notation: the colour is read as SHOW reads it, then as any other
// notation; a colour brought into sRGB is printed with a note on standard error (and a field in
// JSON), so standard output stays one clean result.
#include "cli/NotationCommands.h"

#include "cli/CliMessages.h"

#include "cli/ColorArgument.h"
#include "cli/CommandLine.h"
#include "cli/Output.h"
#include "colour/Notation.h"
#include "colour/NotationTemplate.h"
#include "platform/Utf8.h"

#include <string>
#include <string_view>

namespace tintor {

// Compares each id of Notations() without regard to case and returns the table's own string_view,
// not the caller's text: "HTML" gives "html", so later lookups by id match exactly.
std::optional<std::string_view> NotationId(const QString& name) {
    for (const NotationInfo& info : Notations())
        if (name.compare(QLatin1String(info.id.data(), static_cast<qsizetype>(info.id.size())),
                         Qt::CaseInsensitive) == 0)
            return info.id;
    return std::nullopt;
}

// Separators go only between ids, so there is no trailing comma: ids a, b and c give "a, b, c",
// and an empty table gives an empty text.
QString IdList() {
    QString list;
    for (const NotationInfo& info : Notations()) {
        if (!list.isEmpty()) list += ", ";
        list += QLatin1String(info.id.data(), static_cast<qsizetype>(info.id.size()));
    }
    return list;
}

namespace {

// The notations printed, in this order, when neither --to nor --format is given; each is looked up
// in Notations() for its label.
constexpr std::string_view FiveIds[] = {"html", "rgb", "delphi", "vb", "cpp"};

QString JsonString(const QString& text) {
    QString out = "\"";
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u == '"' || u == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20) {
            out += QString::asprintf("\\u%04x", unsigned(u));
        } else {
            out += c;
        }
    }
    return out + "\"";
}

QString Latin(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The reason a --to notation has no text for the colour: "name" gets the message about a CSS
// colour name with the same value, and every other id gets the one about the #RGB form.
QString NoExactForm(std::string_view id) {
    return id == "name" ? U("この色には同じ値の CSS の色名がありません")
                        : U("この色は #RGB の形では書けません");
}

// Builds the JSON by hand: input, the colour in the hex notation and gamutMapped always, then
// either the expanded template under "format" or a "notations" object with null where a notation
// has no form. A failing template returns ExitBadInput before anything is printed.
int PrintJson(const ConvertRequest& request, TColor color, bool mapped) {
    QString out = "{\"input\": " + JsonString(request.text) +
                  ", \"color\": " + JsonString(Latin(*FormatNotation("hex", color))) +
                  ", \"gamutMapped\": " + (mapped ? "true" : "false");
    if (request.format) {
        const TemplateResult result = ExpandTemplate(request.format->toStdString(), color);
        if (!result.ok) return Fail(ExitBadInput, U(result.error));
        out += ", \"format\": " + JsonString(Latin(result.text));
    } else {
        out += ", \"notations\": {";
        bool first = true;
        for (const NotationInfo& info : Notations()) {
            // With --to only the matching notation is kept; the dereference relies on
            // CheckConvertRequest having accepted request.to.
            if (request.to && *NotationId(*request.to) != info.id) continue;
            const auto text = FormatNotation(info.id, color);
            out += QString(first ? "" : ", ") + JsonString(Latin(std::string(info.id))) + ": " +
                   (text ? JsonString(Latin(*text)) : QString("null"));
            first = false;
        }
        out += "}";
    }
    Out(out + "}");
    return ExitOk;
}

} // namespace

// A call with both --to and --format is reported as such before the check for an unknown --to.
std::optional<QString> CheckConvertRequest(const ConvertRequest& request) {
    if (request.to && request.format) return U("--to と --format は一緒に指定できません");
    if (request.to && !NotationId(*request.to)) return U(UnknownNotationText) + IdList();
    return std::nullopt;
}

int ConvertCommand(const ConvertRequest& request) {
    const ColorArgument color = ReadColorText(request.text);
    if (!color.color)
        return Fail(ExitBadInput, UnreadableColorMessage(U("色"), request.text, color.message));
    if (request.json) return PrintJson(request, *color.color, color.gamutMapped);
    // Fail's status is ignored here, so only the note is given and the conversion goes on; the
    // JSON path has already returned and carries this as a field instead.
    if (color.gamutMapped) Fail(ExitOk, U(GamutMappedMessage));

    if (request.format) {
        const TemplateResult result = ExpandTemplate(request.format->toStdString(), *color.color);
        if (!result.ok) return Fail(ExitBadInput, U(result.error));
        Out(Latin(result.text));
        return ExitOk;
    }
    if (request.to) {
        const std::string_view id = *NotationId(*request.to);
        const auto text = FormatNotation(id, *color.color);
        if (!text) return Fail(ExitBadInput, NoExactForm(id));
        Out(Latin(*text));
        return ExitOk;
    }
    // Prints "label: text" for each id in FiveIds order; an id absent from Notations() prints
    // nothing.
    for (const std::string_view id : FiveIds) {
        for (const NotationInfo& info : Notations())
            if (info.id == id)
                Out(Latin(std::string(info.label)) + ": " +
                    Latin(*FormatNotation(id, *color.color)));
    }
    return ExitOk;
}

} // namespace tintor
