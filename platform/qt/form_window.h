// A form on Qt: a top-level window whose client is a scroll area over the
// surface the controls live on, sized to the stored outer size once the
// window manager has framed it, and passing the dialog keys and typed
// characters its controls leave to the framework (FormInput). It makes the
// widgets of the controls on it.
#pragma once

#include "forms/peers.h"

#include <QSize>
#include <QWidget>

#include <memory>

class QScrollArea;
class TForm;

namespace qt {

class DrawnReport;
class FrameExtents;

class FormWindow : public QWidget, public FormPeer {
    Q_OBJECT
public:
    explicit FormWindow(TForm &form);
    ~FormWindow() override;

    // The window of a form, among the application's windows; none for a form
    // whose peer is not one.
    static FormWindow *of(const TForm &form);

    TForm &form() const { return form_; }
    // The surface the controls live on, inside the scrolling viewport.
    QWidget *surface() const { return surface_; }

    std::unique_ptr<LabelPeer> createLabelPeer(TLabel &label) override;
    std::unique_ptr<ButtonPeer> createButtonPeer(TButton &button) override;
    std::unique_ptr<BevelPeer> createBevelPeer(TBevel &bevel) override;

    void nameChanged() override;
    void captionChanged() override;
    void colorChanged() override;
    void designBoundsChanged() override;
    void loaded() override;
    // The surface is as large as the controls reach, so the scroll area
    // shows a bar exactly while some control lies past the client area.
    void extentChanged() override;
    void showAtStart() override { show(); }
    bool showing() const override { return isVisible(); }
    void close() override { QWidget::close(); }
    bool assistiveClientListens() const override;
    void announce(const std::string &text) override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    // The first time the window is shown with no button focused, the
    // framework's first button in the focus order gets the focus the window
    // gives when it is activated.
    void focusFirstButton();
    void scheduleFit(bool frameChanged = false);
    void fitOuterSize(bool frameChanged);
    void stopFitting();
    bool holdsMaximisedGeometry(const QRect &frame) const;

    TForm &form_;
    QScrollArea *scrollArea_;
    QWidget *surface_;
    QSize designOuterSize_;
    // Fitting is over: the size is the user's and the window manager's.
    bool outerSizeFitted_ = false;
    // The window has been seen at the stored outer size in its normal state.
    bool outerSizeReached_ = false;
    bool fitScheduled_ = false;
    bool frameChangePending_ = false;
    // Watches the frame while the fit goes on.
    std::unique_ptr<FrameExtents> frameExtents_;
    // Tells the window's drawings to whoever watches it.
    DrawnReport *drawnReport_;
    // Client sizes asked of the window manager to reach the stored outer
    // size, and the last of them.
    static constexpr int maxFitRequests = 4;
    int fitRequests_ = 0;
    QSize lastFitRequest_;
};

} // namespace qt
