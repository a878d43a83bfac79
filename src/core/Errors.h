// The errors that reach the user's error box. Each carries its message as UTF-8 text ready to
// show; the error box appends "." where the message needs it.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tintor {

// Base of every error the program reports in its error box.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A text that is neither an integer text nor a colour name. A text from a file may be any
// length: the error keeps and quotes only its start (QuotedBytes at most, never half a
// double-byte character), followed by "…" when the text goes on. Text holds those bytes
// exactly (code page 932), since the UTF-8 message can only approximate bytes that are not ASCII.
class EConvertError : public Error {
public:
    explicit EConvertError(std::string_view text);
    const std::string& Text() const noexcept { return text_; }
    // Whether Text is only the start of the offending text.
    bool Truncated() const noexcept { return truncated_; }
    // The message with %s replaced by the given (already decoded) text.
    static std::string MessageFor(const std::string& decodedText);

    static constexpr std::size_t QuotedBytes = 100;
    static constexpr const char* Ellipsis = "…";

private:
    EConvertError(std::string_view text, std::size_t kept);
    std::string text_;
    bool truncated_;
};

// A file that cannot be opened for reading: "ファイル %s は開けません".
class EFOpenError : public Error {
public:
    explicit EFOpenError(const std::string& path);
};

// A file that cannot be created: "ファイル %s を作成できません".
class EFCreateError : public Error {
public:
    explicit EFCreateError(const std::string& path);
};

// A path that names something other than a regular file (a FIFO, a device, a socket, a link
// that leads nowhere): it is neither read nor replaced. "ファイル %s
// は通常のファイルではありません".
class ENotRegularFile : public Error {
public:
    explicit ENotRegularFile(const std::string& path);
};

// Fewer bytes written than the text holds: "ストリームへの書き込みエラー".
class EWriteError : public Error {
public:
    EWriteError();
};

// A line that a list does not have: "リストのインデックスが範囲を超えています (%d)".
class EListError : public Error {
public:
    explicit EListError(long index);
    long Index() const noexcept { return index_; }

private:
    long index_;
};

} // namespace tintor
