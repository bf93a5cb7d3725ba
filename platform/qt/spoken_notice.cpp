#include "qt/spoken_notice.h"

#include <QAccessible>

namespace qt {

SpokenNotice::SpokenNotice(QWidget *window) : QWidget(window) {
    setObjectName(QStringLiteral("SpokenNotice"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Hidden by choice, so showing the window leaves it hidden: it exists
    // for assistive clients only and never paints.
    hide();
}

bool SpokenNotice::anyoneListens() {
    return QAccessible::isActive();
}

void SpokenNotice::announce(QWidget *window, const QString &text) {
    if (!anyoneListens() || !window || text.isEmpty()) return;
    SpokenNotice *notice = nullptr;
    for (QObject *child : window->children())
        if ((notice = qobject_cast<SpokenNotice *>(child))) break;
    if (!notice) notice = new SpokenNotice(window);
    notice->raiseWith(text);
}

void SpokenNotice::raiseWith(const QString &text) {
    text_ = text;
    // Clients keep the names they have read; the change tells them the new
    // one before the notice shows again. A screen reader speaks a
    // notification when it starts showing, not when its name changes.
    QAccessibleEvent renamed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

} // namespace qt
