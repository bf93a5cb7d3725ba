// Whether a modal box keeps a control's window from taking input: while a
// box is open the window system keeps clicks and keys from the other
// windows, and a press that comes another way is refused the same way.
#pragma once

class QWidget;

bool blockedByModalBox(const QWidget *widget);
