#include "forms/font.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The faces the register's descriptions name are not on a Linux desktop:
// the metric-compatible Liberation Sans stands in for Arial, and Cantarell
// for the old bitmap dialog face, since at the design size its zero measures
// the design text height as the old face's did.
QString substituteFace(const QString &face) {
    if (face.compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Cantarell");
    if (face.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Sans");
    return face;
}

} // namespace

QFont TFont::toQFont() const {
    QFont font(substituteFace(name));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(std::max(1, std::abs(height)));
    font.setBold(bold);
    return font;
}
