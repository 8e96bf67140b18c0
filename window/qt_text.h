#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace talmun {

// The trainer's texts are UTF-8; Qt's are QStrings. One conversion each way for the window.
inline QString qtext(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string utf8(const QString& text) {
    return text.toUtf8().toStdString();
}

}  // namespace talmun
