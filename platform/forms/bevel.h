// A lowered box: a one-pixel outline in the desktop's 3-D colours, the inside
// left unpainted so whatever lies below shows through.
#pragma once

#include "forms/control_class.h"
#include "forms/object.h"

#include <QWidget>

class TBevel : public QWidget, public TObject {
    Q_OBJECT
public:
    explicit TBevel(QWidget *parent);

    // How a form description stores a bevel.
    static ControlClass descriptionClass();

protected:
    void paintEvent(QPaintEvent *event) override;
};
