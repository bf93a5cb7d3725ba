// The desktop's standard stop-icon box with one OK button, modal to the
// whole application.
#pragma once

#include <QString>

void showErrorBox(const QString &caption, const QString &text);
