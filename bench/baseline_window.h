// The register's window as plain Qt builds it by hand: the same 58 controls
// (24 labels, 25 push buttons, 9 frames) at the same places, in the same
// faces and colours, with no form description, no regional settings and no
// layout scaling. It is the yardstick the register is measured against.
#pragma once

#include <QWidget>

#include <vector>

class QLabel;

class BaselineWindow : public QWidget {
public:
    BaselineWindow();

    // Gives each of the 17 labels a refresh could touch (every label but the
    // two headings and the five item names) a new text for the given round,
    // which asks for its repaint, as a refresh that rewrites everything would.
    void rewriteLabels(int round);

private:
    std::vector<QLabel *> rewritable_;
};
