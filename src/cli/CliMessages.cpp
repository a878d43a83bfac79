// Turning the command-line parser's English messages into the program's Japanese ones.
#include "cli/CliMessages.h"

#include "platform/Utf8.h"

#include <QCommandLineParser>
#include <QRegularExpression>

namespace tintor {

namespace {
// An option name as the user typed it: one dash for a single letter, two otherwise.
QString AsTyped(const QString& name) {
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}
} // namespace

QString TranslateParserError(const QString& englishError, const QStringList& arguments) {
    // Qt's own texts: "Missing value after '%1'.", "Unexpected value after '%1'.",
    // "Unknown option '%1'.", "Unknown options: %1."
    static const QRegularExpression missing(QStringLiteral("^Missing value after '(.*)'\\.$"));
    static const QRegularExpression unexpected(
        QStringLiteral("^Unexpected value after '(.*)'\\.$"));
    static const QRegularExpression unknown(QStringLiteral("^Unknown options?:? '?(.*?)'?\\.$"));
    if (const QRegularExpressionMatch m = missing.match(englishError); m.hasMatch())
        return m.captured(1) + U(" の後に値を指定して下さい");
    if (const QRegularExpressionMatch m = unexpected.match(englishError); m.hasMatch()) {
        const QString option = m.captured(1);
        QString given = option;
        for (const QString& argument : arguments)
            if (argument.startsWith(option + '=')) given = argument;
        return option + U(" には値を指定できません: ") + given;
    }
    if (const QRegularExpressionMatch m = unknown.match(englishError); m.hasMatch())
        return U("不明なオプションです: ") + m.captured(1);
    return U("オプションの指定が正しくありません (") + englishError + ")";
}

QString ParserErrorMessage(const QCommandLineParser& parser, const QStringList& arguments) {
    QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty()) {
        for (QString& name : unknown)
            name = AsTyped(name);
        return U("不明なオプションです: ") + unknown.join(QStringLiteral(", "));
    }
    return TranslateParserError(parser.errorText(), arguments);
}

QString UnreadableColorMessage(const QString& role, const QString& text, const std::string& why) {
    return role + U("「") + text + U("」を読めません: ") + U(why);
}

} // namespace tintor
