#include "qt/qt_font.h"

#include <algorithm>
#include <cstdlib>

namespace qt {

namespace {

// The faces the register's descriptions name are not on a Linux desktop:
// the metric-compatible Liberation Sans stands in for Arial, and Cantarell
// for the old bitmap dialog face, since at the design size its zero measures
// the design text height as the old face's did.
QString substituteFace(const std::string &name) {
    const QString face = QString::fromStdString(name);
    if (face.compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Cantarell");
    if (face.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Sans");
    return face;
}

} // namespace

QFont toQFont(const TFont &from) {
    QFont font(substituteFace(from.name));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(std::max(1, std::abs(from.height)));
    font.setBold(from.bold);
    return font;
}

} // namespace qt
