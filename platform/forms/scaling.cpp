#include "forms/scaling.h"

#include "forms/form.h"
#include "forms/label.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>

#include <cmath>
#include <cstdlib>

int scale(int v, int m, int d) {
    const long long num = static_cast<long long>(v) * m;
    const long long q = num / d;
    const long long r = num % d;
    if (2 * std::llabs(r) >= std::llabs(static_cast<long long>(d)))
        return static_cast<int>(q + (((num < 0) != (d < 0)) ? -1 : 1));
    return static_cast<int>(q);
}

QRect scaleEdges(const QRect &r, int m, int d) {
    const int left = scale(r.x(), m, d);
    const int top = scale(r.y(), m, d);
    const int width = scale(r.x() + r.width(), m, d) - left;
    const int height = scale(r.y() + r.height(), m, d) - top;
    return {left, top, width, height};
}

int scaleFontHeight(int height, int m, int d, int pixelsPerInch) {
    const int points = -scale(height, 72, pixelsPerInch);
    return -scale(scale(points, m, d), pixelsPerInch, 72);
}

int displayPixelsPerInch() {
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? static_cast<int>(std::lround(screen->logicalDotsPerInchY())) : 96;
}

int textHeight(const QFont &font) {
    return QFontMetrics(font).height();
}

void scaleFormToDisplay(TForm &form) {
    const int P = displayPixelsPerInch();
    if (P != form.PixelsPerInch) form.Font().height = scale(form.Font().height, P, form.PixelsPerInch);
    const int H = textHeight(form.Font().toQFont());
    const int D = form.TextHeight;
    if (H == D) return;
    for (QWidget *control : form.controls()) {
        const QRect scaled = scaleEdges(control->geometry(), H, D);
        if (auto *label = qobject_cast<TLabel *>(control)) {
            TFont font = label->Font();
            font.height = scaleFontHeight(font.height, H, D, P);
            label->setFont(font);
            // A label sizes itself to its text again; only its edges move.
            label->setBounds(scaled.x(), scaled.y(), scaled.width(), scaled.height());
        } else {
            control->setGeometry(scaled);
        }
    }
}
