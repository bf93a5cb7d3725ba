/*
 * Scales a form read from its description to the display it appears on. The form's font height is
 * first rescaled from the form's stored pixels per inch to the display's. The text height that
 * font now measures is compared with the stored one, and only when they differ is every control's
 * rectangle rescaled by that ratio through the scaling rule, each label's font with it.
 */
#include "forms/scaling.h"

#include "forms/form.h"
#include "forms/label.h"
#include "qt/qt_font.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>

#include <cmath>

int displayPixelsPerInch() {
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Falls back to 96 when there is no primary screen.
    return screen ? static_cast<int>(std::lround(screen->logicalDotsPerInchY())) : 96;
}

int textHeight(const QFont &font) {
    return QFontMetrics(font).height();
}

void scaleFormToDisplay(TForm &form) {
    const int P = displayPixelsPerInch();
    // Example: a form stored at 96 shown at 120 turns a height of -12 into scale(-12, 120, 96) =
    // -15.
    if (P != form.PixelsPerInch) form.Font().height = scale(form.Font().height, P, form.PixelsPerInch);
    const int H = textHeight(toQFont(form.Font()));
    const int D = form.TextHeight;
    if (H == D) return;
    for (QWidget *control : form.controls()) {
        const QRect at = control->geometry();
        const TRect edges = scaleEdges({at.x(), at.y(), at.width(), at.height()}, H, D);
        const QRect scaled(edges.left, edges.top, edges.width, edges.height);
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
