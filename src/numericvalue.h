#pragma once

#include <QString>

namespace quellan {

// The value of the decimal number a text begins with, or 0 when it begins with none.
double numericValue(const QString &text);

} // namespace quellan
