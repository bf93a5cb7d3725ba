/*
 * Builds the D-Bus call that tells the AT-SPI registry's keystroke listeners of a Qt key event,
 * and reads the registry's reply to it. keyName gives the names of keys that type no text, falling
 * back to the key's own text, and modifiers packs the held modifiers into AT-SPI's bits.
 * notifyListeners puts both, with the native key codes and the time, into one structure argument.
 * keptByListener then turns the reply into a yes or no.
 */
#include "qt/registry_key_event.h"

#include <QDBusArgument>
#include <QDateTime>
#include <QKeyEvent>

namespace qt::registrykey {
namespace {

// The names a listener knows the keys by that type no text of their own.
QString keyName(const QKeyEvent &key) {
    // The keypad flag picks the KP_ name for the navigation keys: the keypad's Left with Num Lock
    // off is "KP_Left", the arrow block's Left is "Left".
    const bool keypad = key.modifiers() & Qt::KeypadModifier;
    switch (key.key()) {
    case Qt::Key_Tab:
        return QStringLiteral("Tab");
    case Qt::Key_Backtab:
        return QStringLiteral("Backtab");
    case Qt::Key_Control:
        // Either Control key is named Control_L, since only the Qt key is looked at.
        return QStringLiteral("Control_L");
    case Qt::Key_Left:
        return keypad ? QStringLiteral("KP_Left") : QStringLiteral("Left");
    case Qt::Key_Right:
        return keypad ? QStringLiteral("KP_Right") : QStringLiteral("Right");
    case Qt::Key_Up:
        return keypad ? QStringLiteral("KP_Up") : QStringLiteral("Up");
    case Qt::Key_Down:
        return keypad ? QStringLiteral("KP_Down") : QStringLiteral("Down");
    case Qt::Key_Enter:
    // The keypad's Enter and the main Return key are both named Return.
    case Qt::Key_Return:
        return QStringLiteral("Return");
    case Qt::Key_Backspace:
        return QStringLiteral("BackSpace");
    case Qt::Key_Delete:
        return QStringLiteral("Delete");
    case Qt::Key_PageUp:
        return keypad ? QStringLiteral("KP_Page_Up") : QStringLiteral("Page_Up");
    case Qt::Key_PageDown:
        return keypad ? QStringLiteral("KP_Page_Down") : QStringLiteral("Page_Down");
    case Qt::Key_Home:
        return keypad ? QStringLiteral("KP_Home") : QStringLiteral("Home");
    case Qt::Key_End:
        return keypad ? QStringLiteral("KP_End") : QStringLiteral("End");
    case Qt::Key_Clear:
        // The keypad's 5 with Num Lock off.
        return keypad ? QStringLiteral("KP_Begin") : key.text();
    case Qt::Key_Escape:
        return QStringLiteral("Escape");
    case Qt::Key_Space:
        return QStringLiteral("space");
    case Qt::Key_CapsLock:
        return QStringLiteral("Caps_Lock");
    case Qt::Key_NumLock:
        return QStringLiteral("Num_Lock");
    case Qt::Key_Insert:
        return QStringLiteral("Insert");
    default:
        // Any other key is named by the text it types; a key with no text gets an empty name, and
        // the event's last field then says it is not text.
        return key.text();
    }
}

// AT-SPI's modifier bits, each held key's own modifier left out.
enum ModifierBit { shift = 0, shiftLock = 1, control = 2, alt = 3, meta = 4 };
// X's Lock bit in the native modifier state marks Caps Lock as on, which Qt's own modifiers do not
// carry.
constexpr quint32 xLockMask = 1 << 1;

int modifiers(const QKeyEvent &key) {
    int bits = 0;
    const Qt::KeyboardModifiers mods = key.modifiers();
    // Shift pressed alone reports no shift bit, while Shift+A reports bit 0 (value 1);
    // Shift+Control+A gives 1|4 = 5.
    if ((mods & Qt::ShiftModifier) && key.key() != Qt::Key_Shift) bits |= 1 << shift;
    if (key.nativeModifiers() & xLockMask) bits |= 1 << shiftLock;
    if ((mods & Qt::ControlModifier) && key.key() != Qt::Key_Control) bits |= 1 << control;
    if ((mods & Qt::AltModifier) && key.key() != Qt::Key_Alt) bits |= 1 << alt;
    if ((mods & Qt::MetaModifier) && key.key() != Qt::Key_Meta) bits |= 1 << meta;
    return bits;
}

} // namespace

QDBusMessage notifyListeners(const QKeyEvent &key) {
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.a11y.atspi.Registry"),
        QStringLiteral("/org/a11y/atspi/registry/deviceeventcontroller"),
        QStringLiteral("org.a11y.atspi.DeviceEventController"), QStringLiteral("NotifyListenersSync"));
    const QString name = keyName(key);
    // (type, keysym, key code, modifiers, time in ms, text, whether it is text)
    QDBusArgument event;
    event.beginStructure();
    // A press is type 0; any other event, a release, is type 1.
    event << quint32(key.type() == QEvent::KeyPress ? 0 : 1) << int(key.nativeVirtualKey())
          << int(key.nativeScanCode()) << modifiers(key) << int(QDateTime::currentMSecsSinceEpoch()) << name
          << !name.isEmpty();
    event.endStructure();
    call << QVariant::fromValue(event);
    return call;
}

bool keptByListener(const QDBusMessage &answer) {
    const QVariantList arguments = answer.arguments();
    // An error reply, or a reply with no arguments, counts as not kept, so the key goes on to the
    // program.
    return answer.type() == QDBusMessage::ReplyMessage && !arguments.isEmpty() && arguments.first().toBool();
}

} // namespace qt::registrykey
