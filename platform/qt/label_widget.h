// A label on Qt: a widget that fills itself with the label's colour and
// draws its text (the accelerator underlined), measures text in the label's
// font, and tells assistive clients when what it shows changes.
#pragma once

#include "forms/peers.h"

#include <QFont>
#include <QString>
#include <QWidget>

class TLabel;

namespace qt {

class LabelWidget : public QWidget, public LabelPeer {
    Q_OBJECT
public:
    LabelWidget(TLabel &label, QWidget *surface);

    TLabel &label() const { return label_; }

    void boundsChanged() override;
    void nameChanged() override;
    void captionChanged(bool tellAssistiveClients) override;
    void colorChanged() override;
    void fontChanged() override;
    void spokenDescriptionChanged() override;
    TSize measureText(std::string_view shown) const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TLabel &label_;
    // The caption in Qt's text, as painted (its accelerator underlined).
    QString painted_;
    QFont qfont_;
};

} // namespace qt
