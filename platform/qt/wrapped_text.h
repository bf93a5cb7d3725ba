// The text of a box: wrapped within a given width, as tall as its lines, and
// painted from the same layout it was measured by. An assistive client reads
// it as a label whose text is exactly what is painted.
#pragma once

#include <QLabel>
#include <QTextOption>

class QPaintDevice;

namespace qt {

class TWrappedText : public QLabel {
public:
    TWrappedText(const QString &text, QTextOption::WrapMode wrapMode, QWidget *parent);

    // Takes the size the text needs when its lines are no wider than
    // maxWidth.
    void fitWithin(int maxWidth);

    // The size a text needs in this font and wrap mode, its lines no wider
    // than maxWidth, measured for the device it will be painted on.
    static QSize measure(const QString &text, const QFont &font, QTextOption::WrapMode wrapMode, int maxWidth,
                         QPaintDevice *device);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QTextOption::WrapMode wrapMode_;
};

} // namespace qt
