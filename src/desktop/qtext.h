#pragma once

#include <QString>
#include <string>

namespace zolvar {

// The engine's texts (UTF-8) as Qt strings.
inline QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

inline QString Utf8(const char* text) {
    return QString::fromUtf8(text);
}

}  // namespace zolvar
