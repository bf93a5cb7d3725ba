// A text said to the user through a listening assistive client, the way a
// desktop notification is: the form holds one notice that is never drawn,
// takes no focus and moves nothing, and a screen reader speaks it each time
// it is raised with a new text.
#pragma once

#include <QString>
#include <QWidget>

namespace qt {

class SpokenNotice : public QWidget {
    Q_OBJECT
public:
    explicit SpokenNotice(QWidget *window);

    QString text() const { return text_; }

    static bool anyoneListens();
    // Has a listening client say the text once. With no client listening
    // nothing is built and nothing is sent.
    static void announce(QWidget *window, const QString &text);

private:
    void raiseWith(const QString &text);

    QString text_;
};

} // namespace qt
