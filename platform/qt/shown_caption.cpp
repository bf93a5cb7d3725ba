#include "qt/shown_caption.h"

QString shownCaption(const QString &caption) {
    // "&" is one UTF-16 unit and never half of a surrogate pair.
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && ++i == caption.size()) break;
        shown += caption[i];
    }
    return shown;
}
