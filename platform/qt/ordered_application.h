// Qt's application object with the register's input order (input_order.h)
// in front of everything Qt does with an event, the accessibility bridge's
// hold on keys included: the bridge looks at events through a filter on the
// application, which only runs once the application passes an event on.
#pragma once

#include <QApplication>

namespace qt {

class OrderedApplication : public QApplication {
    Q_OBJECT
public:
    OrderedApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;
};

} // namespace qt
