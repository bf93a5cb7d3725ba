#include "scaling.h"

#include "form.h"
#include "label.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>

#include <cmath>
#include <cstdlib>

int scale(int v, int m, int d) {
    const long long num = static_cast<long long>(v) * m;
    const long long q = num / d;
    const long long r = num % d;
    // Round the remainder half away from zero.
    if (2 * std::llabs(r) >= std::llabs(static_cast<long long>(d)))
        return static_cast<int>(q + (((num < 0) != (d < 0)) ? -1 : 1));
    return static_cast<int>(q);
}

int displayPixelsPerInch() {
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? static_cast<int>(std::lround(screen->logicalDotsPerInchY())) : 96;
}

void scaleFormToDisplay(TForm &form) {
    const int P = displayPixelsPerInch();
    if (P != form.PixelsPerInch) form.Font().height = scale(form.Font().height, P, form.PixelsPerInch);
    const int H = QFontMetrics(form.Font().toQFont()).height();
    if (H == form.TextHeight) return;
    const int D = form.TextHeight;
    for (QWidget *control : form.controls()) {
        const QRect g = control->geometry();
        const int left = scale(g.x(), H, D);
        const int top = scale(g.y(), H, D);
        const int width = scale(g.x() + g.width(), H, D) - left;
        const int height = scale(g.y() + g.height(), H, D) - top;
        if (auto *label = dynamic_cast<TLabel *>(control)) {
            TFont font = label->Font();
            const int points = -scale(font.height, 72, P);
            const int scaledPoints = scale(points, H, D);
            font.height = -scale(scaledPoints, P, 72);
            label->setFont(font);
            // A label sizes itself to its text again; only its edges move.
            label->setBounds(left, top, width, height);
        } else {
            control->setGeometry(left, top, width, height);
        }
    }
}
