// Texts and bytes in window tests: UTF-8 literals, their code page 932 bytes, whole files.
#pragma once

#include "platform/Cp932.h"

#include <QString>
#include <fstream>
#include <iterator>
#include <string>

namespace tintor::test {

inline QString U(const char* utf8) {
    return QString::fromUtf8(utf8);
}
// Code page 932 bytes of a UTF-8 literal.
inline std::string Sjis(const char* utf8) {
    return ToCp932(QString::fromUtf8(utf8));
}

inline std::string ReadFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteFileBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

} // namespace tintor::test
