/*
 * Builds the register form, shows it and waits until it is exposed, then finds its controls by
 * name for the tests. The lookups end the run with qFatal on an unknown name or a control of the
 * wrong kind, so callers never get null to check. Free helpers send a key press and release, name
 * the focused control, and measure a caption as a label draws it.
 */
#include "register_fixture.h"

#include "forms/application.h"
#include "qt/qt_font.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QStringList>
#include <QTest>

RegisterFixture::RegisterFixture() : form_(std::make_unique<TCashreg>(Application)) {
    window()->show();
    if (!QTest::qWaitForWindowExposed(window())) qWarning("the register window was not exposed");
}

RegisterFixture::~RegisterFixture() = default;

TControl *RegisterFixture::control(const QString &name) const {
    const std::string wanted = name.toStdString();
    // The first control with the wanted name is the one returned.
    for (const auto &c : form_->Controls())
        if (c->Name() == wanted) return c.get();
    qFatal("no control %s", qPrintable(name));
}

TButton *RegisterFixture::button(const QString &name) const {
    auto *b = dynamic_cast<TButton *>(control(name));
    if (!b) qFatal("%s is no button", qPrintable(name));
    return b;
}

TLabel *RegisterFixture::label(const QString &name) const {
    auto *l = dynamic_cast<TLabel *>(control(name));
    if (!l) qFatal("%s is no label", qPrintable(name));
    return l;
}

QString RegisterFixture::text(const QString &labelName) const {
    return QString::fromStdString(label(labelName)->Caption());
}

void RegisterFixture::click(const QString &names) {
    // Names are split on spaces, with runs of spaces skipped. Each click goes straight to the
    // widget, not through the top-level window as windowClick does.
    for (const QString &name : names.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        QTest::mouseClick(buttonWidget(name), Qt::LeftButton);
}

bool RegisterFixture::activate() {
    QApplication::setActiveWindow(window());
    return QTest::qWaitForWindowActive(window());
}

// sendEvent delivers both events at once, in order, both carrying the same text; Space presses a
// button only on the release.
void sendKeyPair(QWidget *target, Qt::Key key, Qt::KeyboardModifiers mods, const QString &text) {
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
}

QString focusedControlName() {
    QWidget *focus = QApplication::focusWidget();
    if (!focus) return {};
    // Register buttons give their control name and other widgets give their objectName, so both
    // kinds compare with the names tests use.
    if (auto *button = qobject_cast<qt::ButtonWidget *>(focus))
        return QString::fromStdString(button->button().Name());
    return focus->objectName();
}

// "&&" becomes a literal "&" and a single "&" is dropped, so "Fish && &Chips" is measured as "Fish
// & Chips". An empty caption is measured as one space.
QString measuredLabelText(const QString &caption) {
    QString shown = caption;
    shown.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    shown.remove(QLatin1Char('&'));
    shown.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return shown.isEmpty() ? QStringLiteral(" ") : shown;
}

QSize labelSizeFor(const QString &caption, const TFont &font) {
    const QFontMetrics metrics(qt::toQFont(font));
    const QString shown = measuredLabelText(caption);
    return {metrics.horizontalAdvance(shown), metrics.size(Qt::TextSingleLine, shown).height()};
}
