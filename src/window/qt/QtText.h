#pragma once

#include <QString>
#include <string_view>

namespace orva {

// The model's texts are UTF-8.
inline QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace orva
