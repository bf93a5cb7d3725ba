#include "qt/accessible_controls.h"

#include "forms/button.h"
#include "forms/label.h"
#include "forms/peers.h"
#include "qt/button_widget.h"
#include "qt/form_window.h"
#include "qt/input_order.h"
#include "qt/label_widget.h"
#include "qt/modal_box.h"
#include "qt/spoken_notice.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>

namespace qt {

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

// A push button whose press through the accessible action acts at once, in
// its turn among the keys and clicks, as a click does. Qt's own press
// animates a click that acts a tenth of a second later, after keys typed
// meanwhile. Its name is what the framework says it is called
// (TButton::SpokenText: the spoken name, else the caption as shown).
class ButtonAccessible : public QAccessibleWidget {
public:
    explicit ButtonAccessible(ButtonWidget *button) : QAccessibleWidget(button, QAccessible::Button) {}

    ButtonWidget *button() const { return static_cast<ButtonWidget *>(widget()); }

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name) return QAccessibleWidget::text(t);
        return QString::fromStdString(button()->button().SpokenText());
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.pressed = button()->isDown();
        s.defaultButton = button()->isDefault();
        return s;
    }

    QStringList actionNames() const override {
        return QStringList(pressAction()) + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &actionName) override {
        if (actionName != pressAction()) return QAccessibleWidget::doAction(actionName);
        if (!button()->isEnabled()) return;
        QPointer<ButtonWidget> pressed = button();
        const auto press = [pressed] {
            if (pressed) FormInput::buttonPressed(pressed->button());
        };
        if (InputOrder *order = InputOrder::current())
            order->pressInTurn(press);
        else
            QMetaObject::invokeMethod(pressed, press, Qt::QueuedConnection);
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
    if (auto *button = qobject_cast<ButtonWidget *>(object)) return new ButtonAccessible(button);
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

} // namespace qt
