// The contrast check and the simulation on the command line.
#include "cli/VisionCommands.h"

#include "cli/CommandLine.h"
#include "cli/Output.h"
#include "cli/PaletteCommands.h"
#include "colour/Apca.h"
#include "colour/Contrast.h"
#include "colour/Notation.h"
#include "colour/NotationTemplate.h"
#include "platform/Utf8.h"
#include "settings/SettingsEntries.h"

#include <QStringList>
#include <exception>
#include <string>

namespace tintor {

namespace {

QString PassText(bool pass) {
    return pass ? QStringLiteral("pass") : QStringLiteral("fail");
}

// Bare true or false, unquoted, so the JSON fields carry booleans rather than strings.
QString JsonBool(bool value) {
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// The colour in the HTML display format; both JSON colour fields use it.
QString Html(TColor color) {
    return QString::fromStdString(*FormatColorText(FormatHtml, color));
}

// The strictest APCA use the pair's Lc reaches, if any.
const ApcaUse* BestUse(double lc) {
    // The first use in ApcaUses order whose minimum the Lc reaches wins, so that order decides
    // which use counts as strictest.
    for (const ApcaUse& use : ApcaUses)
        if (ApcaReaches(lc, use)) return &use;
    return nullptr;
}

QString LevelText(double lc) {
    const ApcaUse* use = BestUse(lc);
    // No use is reached, so the line says so; the JSON form writes null for the same case.
    if (!use) return QStringLiteral("none (below Lc 15)");
    // A use with a minimum of 60 reads as its name followed by "(Lc 60)".
    return QString::fromLatin1(ApcaUseName(*use)) + " (Lc " + QString::number(ApcaMinimum(*use)) +
           ")";
}

} // namespace

// Computes the WCAG check and the APCA Lc once, then prints either eight labelled lines or one
// JSON object; both forms return ExitOk.
int ContrastCommand(TColor foreground, TColor background, bool json) {
    const ContrastCheck check = CheckContrast(foreground, background);
    const QString ratio = QString::fromStdString(RatioText(check));
    const double lc = ApcaContrast(foreground, background);
    const QString lcText = QString::fromStdString(ApcaText(lc));
    // Non-text contrast (user-interface parts, graphics) has the one level 3:1, the same
    // threshold as AA for large text.
    const bool nonText = check.aaLarge;
    if (!json) {
        Out("Contrast ratio: " + ratio + ":1");
        Out("AA normal text (4.5:1): " + PassText(check.aaNormal));
        Out("AAA normal text (7:1): " + PassText(check.aaaNormal));
        Out("AA large text (3:1): " + PassText(check.aaLarge));
        Out("AAA large text (4.5:1): " + PassText(check.aaaLarge));
        Out("AA non-text (3:1): " + PassText(nonText));
        Out("APCA Lc: " + lcText);
        Out("APCA level: " + LevelText(lc));
        return ExitOk;
    }
    const ApcaUse* use = BestUse(lc);
    QStringList lines;
    lines << "{";
    lines << "  \"foreground\": \"" + Html(foreground) + "\",";
    lines << "  \"background\": \"" + Html(background) + "\",";
    // The ratio text goes in unquoted, so RatioText's output stands as a JSON number.
    lines << "  \"ratio\": " + ratio + ",";
    lines << "  \"normal\": {\"aa\": " + JsonBool(check.aaNormal) +
                 ", \"aaa\": " + JsonBool(check.aaaNormal) + "},";
    lines << "  \"large\": {\"aa\": " + JsonBool(check.aaLarge) +
                 ", \"aaa\": " + JsonBool(check.aaaLarge) + "},";
    lines << "  \"nonText\": {\"aa\": " + JsonBool(nonText) + "},";
    lines << "  \"lc\": " + lcText + ",";
    // Either an object with the use's name and minimum, or null when BestUse finds none.
    lines << "  \"apcaLevel\": " +
                 (use ? "{\"use\": \"" + QString::fromLatin1(ApcaUseName(*use)) +
                            "\", \"minimum\": " + QString::number(ApcaMinimum(*use)) + "}"
                      : QStringLiteral("null"));
    lines << "}";
    // Joined with newlines and printed with one Out call, so the object reaches the output whole.
    Out(lines.join('\n'));
    return ExitOk;
}

std::optional<Deficiency> DeficiencyByName(const QString& name) {
    struct Entry {
        const char* name;
        Deficiency kind;
    };
    static constexpr Entry Names[] = {{"protan", Deficiency::Protan},
                                      {"deutan", Deficiency::Deutan},
                                      {"tritan", Deficiency::Tritan},
                                      {"achroma", Deficiency::Achroma}};
    // Linear, case-insensitive search of four names: "Tritan" and "TRITAN" both give
    // Deficiency::Tritan.
    for (const Entry& entry : Names)
        if (name.compare(QLatin1String(entry.name), Qt::CaseInsensitive) == 0) return entry.kind;
    return std::nullopt;
}

// The output form is chosen in this order: a pattern first, then a notation, then the display
// format from the settings.
int SimulateCommand(Deficiency kind, TColor color, std::optional<std::string_view> notation,
                    const std::optional<std::string>& pattern) {
    const TColor seen = SimulateDeficiency(color, kind);
    if (pattern) {
        const TemplateResult result = ExpandTemplate(*pattern, seen);
        // A template that fails to expand ends with ExitBadInput and the template's own message.
        if (!result.ok) return Fail(ExitBadInput, U(result.error));
        Out(QString::fromStdString(result.text));
        return ExitOk;
    }
    if (notation) {
        const std::optional<std::string> text = FormatNotation(*notation, seen);
        // nullopt means this colour cannot be written in the requested notation.
        if (!text) return Fail(ExitBadInput, U("この色はその形式では書けません"));
        Out(QString::fromStdString(*text));
        return ExitOk;
    }
    // A damaged or unreadable System.tri only costs the user's format, never the answer.
    std::optional<int> stored;
    try {
        // Any exception leaves stored empty, so the HTML fallback below applies.
        stored = TryDisplayFormat(CurrentSettings());
    } catch (const std::exception&) {
    }
    // A stored value outside FormatHtml..FormatCpp, or none at all, falls back to FormatHtml.
    const int format =
        stored && *stored >= FormatHtml && *stored <= FormatCpp ? *stored : FormatHtml;
    Out(QString::fromStdString(*FormatColorText(format, seen)));
    return ExitOk;
}

} // namespace tintor
