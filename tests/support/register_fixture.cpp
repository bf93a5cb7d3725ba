#include "register_fixture.h"

#include "forms/application.h"
#include "qt/qt_font.h"
#include "rtl/regional_settings.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QStringList>
#include <QTest>

RegisterFixture::RegisterFixture() : form_(std::make_unique<TCashreg>(Application)) {
    form_->show();
    if (!QTest::qWaitForWindowExposed(form_.get())) qWarning("the register window was not exposed");
}

RegisterFixture::~RegisterFixture() = default;

TButton *RegisterFixture::button(const QString &name) const {
    auto *b = form_->findChild<TButton *>(name);
    if (!b) qFatal("no button %s", qPrintable(name));
    return b;
}

TLabel *RegisterFixture::label(const QString &name) const {
    auto *l = form_->findChild<TLabel *>(name);
    if (!l) qFatal("no label %s", qPrintable(name));
    return l;
}

QString RegisterFixture::text(const QString &labelName) const {
    return QString::fromStdString(label(labelName)->Caption());
}

void RegisterFixture::click(const QString &names) {
    for (const QString &name : names.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        QTest::mouseClick(button(name), Qt::LeftButton);
}

bool RegisterFixture::activate() {
    QApplication::setActiveWindow(form_.get());
    return QTest::qWaitForWindowActive(form_.get());
}

void sendKeyPair(QWidget *target, Qt::Key key, Qt::KeyboardModifiers mods, const QString &text) {
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
}

QString measuredLabelText(const QString &caption) {
    QString shown = caption;
    shown.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    shown.remove(QLatin1Char('&'));
    shown.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return shown.isEmpty() ? QStringLiteral(" ") : shown;
}

QSize labelSizeFor(const QString &caption, const TFont &font) {
    const QFontMetrics metrics(toQFont(font));
    const QString shown = measuredLabelText(caption);
    return {metrics.horizontalAdvance(shown), metrics.size(Qt::TextSingleLine, shown).height()};
}

void useGermanSettings() {
    rtl::RegionalSettings de;
    de.currencySymbol = "\u20ac";
    de.currencyPlacement = 3;
    de.negativeCurrencyForm = 8;
    de.thousandsSeparator = ".";
    de.decimalSeparator = ",";
    rtl::setCurrentRegionalSettings(de);
}

void useUsSettings() {
    rtl::RegionalSettings us;
    us.currencySymbol = "$";
    us.currencyPlacement = 0;
    us.negativeCurrencyForm = 0;
    us.thousandsSeparator = ",";
    us.decimalSeparator = ".";
    rtl::setCurrentRegionalSettings(us);
}
