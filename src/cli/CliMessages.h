// Messages of the command line that point at what the user typed: the parser's own complaints
// in Japanese, naming the option, and colour arguments that cannot be read, named and repeated.
#pragma once

#include <QString>
#include <QStringList>
#include <string>

class QCommandLineParser;

namespace tintor {

// What went wrong in a parse that failed, in Japanese: an unknown option (as typed, with its
// dashes), an option without its value, a value given to an option that takes none (repeated
// from arguments as given).
QString ParserErrorMessage(const QCommandLineParser& parser, const QStringList& arguments);

// The same from the parser's English error text alone (Qt's texts, untranslated).
QString TranslateParserError(const QString& englishError, const QStringList& arguments = {});

// A colour argument that cannot be read: its role ("文字色", "背景色", "色"), the text as given,
// and why (SHOW's message).
QString UnreadableColorMessage(const QString& role, const QString& text, const std::string& why);

} // namespace tintor
