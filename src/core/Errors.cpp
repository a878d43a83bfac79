// Messages of the errors that reach the error box.
#include "core/Errors.h"

namespace tintor {

namespace {
// How many bytes of text fit in maxBytes without cutting a code page 932 double-byte character.
std::size_t QuotedLength(std::string_view text, std::size_t maxBytes) {
    // A text that fits is kept whole, even if its last byte would start a double-byte character.
    if (text.size() <= maxBytes) return text.size();
    std::size_t end = 0;
    while (end < text.size()) {
        const auto b = static_cast<unsigned char>(text[end]);
        // Bytes 0x81–0x9F and 0xE0–0xFC lead a two-byte character, and both bytes must fit. With
        // maxBytes 100 and a lead byte at index 99, the loop stops at 99.
        const std::size_t width = (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC) ? 2 : 1;
        if (end + width > maxBytes) break;
        end += width;
    }
    return end;
}
} // namespace

EConvertError::EConvertError(std::string_view text)
    : EConvertError(text, QuotedLength(text, QuotedBytes)) {}

// The ellipsis goes only into the message; text_ holds the kept bytes alone, and truncated_
// records whether any were dropped.
EConvertError::EConvertError(std::string_view text, std::size_t kept)
    : Error(MessageFor(std::string(text.substr(0, kept)) + (kept < text.size() ? Ellipsis : ""))),
      text_(text.substr(0, kept)), truncated_(kept < text.size()) {}

std::string EConvertError::MessageFor(const std::string& decodedText) {
    return "'" + decodedText + "' は整数ではありません";
}

EFOpenError::EFOpenError(const std::string& path) : Error("ファイル " + path + " は開けません") {}

EFCreateError::EFCreateError(const std::string& path)
    : Error("ファイル " + path + " を作成できません") {}

ENotRegularFile::ENotRegularFile(const std::string& path)
    : Error("ファイル " + path + " は通常のファイルではありません") {}

EWriteError::EWriteError() : Error("ストリームへの書き込みエラー") {}

// The index is kept beside the message so callers can read it back through Index().
EListError::EListError(long index)
    : Error("リストのインデックスが範囲を超えています (" + std::to_string(index) + ")"),
      index_(index) {}

} // namespace tintor
