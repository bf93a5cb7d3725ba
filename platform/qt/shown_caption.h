// What a caption shows, in Qt's text: "&&" is one "&"; any other "&" only
// marks the character after it and is not shown itself (as the form
// framework's shownCaption).
#pragma once

#include <QString>

QString shownCaption(const QString &caption);
