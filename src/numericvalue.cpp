/*
 * Reads the number a text begins with, or 0.
 */
#include "numericvalue.h"

#include <QRegularExpression>

namespace quellan {

double numericValue(const QString &text)
{
    // Leading spaces and a sign are allowed: " -3.5kg" gives -3.5, "abc" gives 0.
    static const QRegularExpression leadingNumber(QStringLiteral(R"(^\s*[+-]?(\d+\.?\d*|\.\d+))"));
    const QRegularExpressionMatch match = leadingNumber.match(text);
    return match.hasMatch() ? match.captured(0).trimmed().toDouble() : 0.0;
}

} // namespace quellan
