// A lowered box: a one-pixel outline in the desktop's 3-D colours, the inside
// left unpainted so whatever lies below shows through.
#pragma once

#include "object.h"

#include <QWidget>

class TBevel : public QWidget, public TObject {
    Q_OBJECT
public:
    explicit TBevel(QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};
