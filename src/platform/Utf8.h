// The program's texts are UTF-8 in the source; Qt takes them as QString.
#pragma once

#include <QString>
#include <string_view>

namespace tintor {

inline QString U(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

} // namespace tintor
