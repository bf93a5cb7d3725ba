#include "qt/accessible_controls.h"

#include "forms/label.h"
#include "qt/form_window.h"
#include "qt/label_widget.h"
#include "qt/modal_box.h"
#include "qt/spoken_notice.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

// The label paints its own text, so the generic widget interface would
// offer a nameless "client"; this one reads the caption instead.
class LabelAccessible : public QAccessibleWidget {
public:
    explicit LabelAccessible(LabelWidget *label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return QString::fromStdString(static_cast<const LabelWidget *>(widget())->label().ShownCaption());
        return QAccessibleWidget::text(t);
    }
};

// The notice is a notification carrying its last text. It counts as
// showing once it has a text, so that a client raising it finds it so, but
// it has no place on the screen: nothing can be found at a point, reviewed
// or clicked there.
class NoticeAccessible : public QAccessibleWidget {
public:
    explicit NoticeAccessible(SpokenNotice *notice) : QAccessibleWidget(notice, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return static_cast<const SpokenNotice *>(widget())->text();
        return {};
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.invisible = static_cast<const SpokenNotice *>(widget())->text().isEmpty();
        return s;
    }
    QRect rect() const override { return {}; }
};

// Qt asks with each class name of an object's line in turn, its own first;
// the layer's classes are answered at once, whatever name comes. A form
// would otherwise be a nameless "filler", which a screen reader does not
// present as the application's window.
QAccessibleInterface *controlInterface(const QString &, QObject *object) {
    if (auto *label = qobject_cast<LabelWidget *>(object)) return new LabelAccessible(label);
    if (auto *notice = qobject_cast<SpokenNotice *>(object)) return new NoticeAccessible(notice);
    if (auto *form = qobject_cast<FormWindow *>(object))
        return new QAccessibleWidget(form, QAccessible::Window);
    // The error box is presented as an alert, as the standard message box is.
    if (auto *box = qobject_cast<TErrorBox *>(object))
        return new QAccessibleWidget(box, QAccessible::AlertMessage);
    return nullptr;
}

} // namespace

void registerAccessibleControls() {
    static const bool registered = [] {
        QAccessible::installFactory(controlInterface);
        return true;
    }();
    (void)registered;
}
