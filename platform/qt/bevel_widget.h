// A bevel on Qt: a widget that paints the one-pixel outline and lets clicks
// fall through to the surface.
#pragma once

#include "forms/peers.h"

#include <QWidget>

class TBevel;

namespace qt {

class BevelWidget : public QWidget, public BevelPeer {
    Q_OBJECT
public:
    BevelWidget(TBevel &bevel, QWidget *surface);

    void boundsChanged() override;
    void nameChanged() override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TBevel &bevel_;
};

} // namespace qt
