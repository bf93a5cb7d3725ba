#include "forms/bevel.h"

#include "forms/colors.h"
#include "forms/description_reader.h"
#include "qt/qt_colors.h"

#include <QPainter>

TBevel::TBevel(QWidget *parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    // Clicks fall through to the surface, as on a drawn frame.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TBevel::paintEvent(QPaintEvent *) {
    const int right = width() - 1;
    const int bottom = height() - 1;
    QPainter painter(this);
    // Shadow along the top and down the left (so the bottom-left corner is
    // shadow); highlight down the right and along the bottom (so the
    // top-right corner is highlight).
    painter.setPen(toQColor(clBtnShadow));
    painter.drawLine(0, 0, right - 1, 0);
    painter.drawLine(0, 0, 0, bottom);
    painter.setPen(toQColor(clBtnHighlight));
    painter.drawLine(right, 0, right, bottom);
    painter.drawLine(1, bottom, right, bottom);
}

namespace {

QWidget *readBevel(const DescriptionObject &o, const DescriptionReader &r, const ControlParent &parent) {
    auto *bevel = new TBevel(parent.surface);
    DescriptionBounds b;
    for (const DescriptionProperty &p : o.properties) {
        if (r.geometry(p, b)) continue;
        if (p.name == "Shape")
            r.expect(p, {"bsBox"});
        else if (p.name == "Style")
            r.expect(p, {"bsLowered"});
        else
            r.unknownProperty(o, p);
    }
    bevel->setGeometry(b.left.value_or(0), b.top.value_or(0), b.width.value_or(0), b.height.value_or(0));
    return bevel;
}

} // namespace

ControlClass TBevel::descriptionClass() {
    return {"TBevel", readBevel, nullptr, nullptr};
}
