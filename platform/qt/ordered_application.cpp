/*
 * Gives each event to the current input order first; Qt's own notify sees it only if the order
 * declines.
 */
#include "qt/ordered_application.h"

#include "qt/input_order.h"

namespace qt {

OrderedApplication::OrderedApplication(int &argc, char **argv) : QApplication(argc, argv) {}

bool OrderedApplication::notify(QObject *receiver, QEvent *event) {
    if (InputOrder *order = InputOrder::current(); order && order->take(receiver, event)) return true;
    return QApplication::notify(receiver, event);
}

} // namespace qt
