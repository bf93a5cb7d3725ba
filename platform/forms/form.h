// A top-level window built from a form description: navy (or whatever its
// colour) client, controls at their stored places, scroll bars when the
// controls reach past the client area.
#pragma once

#include "forms/colors.h"
#include "forms/font.h"
#include "forms/object.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class FrameExtents;
class QScrollArea;
class TButton;
class TLabel;
class TBevel;

// What a form class publishes to its description: control fields by name
// and event handlers by name.
struct TPublished {
    std::string className;
    // Stores the control in the field when it is of the field's class.
    using FieldBinder = std::function<bool(TObject *control)>;
    std::vector<std::pair<std::string, FieldBinder>> fields;
    std::vector<std::pair<std::string, TNotifyEvent>> methods;

    template <class Control> void field(std::string name, Control *&member) {
        fields.emplace_back(std::move(name), [&member](TObject *control) {
            member = dynamic_cast<Control *>(control);
            return member != nullptr;
        });
    }
    template <class Form> void method(const char *name, Form *form, void (Form::*handler)(TObject *)) {
        methods.emplace_back(name, [form, handler](TObject *sender) { (form->*handler)(sender); });
    }
};

// Sees a typed character before the form offers it to its controls, and may
// put in its place the character whose key it stands for, or empty it so
// that no control claims it.
using TDialogCharEvent = std::function<void(TObject *Sender, std::string &Char)>;

class TForm : public QWidget, public TObject {
    Q_OBJECT
public:
    explicit TForm(QWidget *parent = nullptr);
    ~TForm() override;

    // Reads the description stored under the resource name, creates and
    // binds its controls, scales the layout to the display and then runs
    // the creation event. Throws EFormDescriptionError on a bad description.
    void loadDescription(const QString &resourceName, const TPublished &published);
    void loadDescriptionText(const QByteArray &text, const QString &sourceName, const TPublished &published);

    void Close() { close(); }

    // Stored window position and outer size (frame and title bar included).
    void setDesignBounds(int left, int top, int width, int height);

    TColor Color() const { return color_; }
    void setColor(TColor color);
    TFont &Font() { return font_; }
    void setCaption(const std::string &caption);

    int PixelsPerInch = 120;
    int TextHeight = 16;
    TNotifyEvent OnCreate;
    TDialogCharEvent OnDialogChar;

    // The surface the controls live on, inside the scrolling viewport.
    QWidget *surface() const { return surface_; }
    void addControl(QWidget *control);
    const std::vector<QWidget *> &controls() const { return controls_; }
    std::vector<TButton *> buttons() const;

    // Has a listening screen reader say the text that wording() returns,
    // once, without showing anything or moving the focus. When none listens
    // the text is not even worded.
    template <class Wording> void announce(Wording &&wording) {
        if (assistiveClientListens()) announceText(wording());
    }

signals:
    // The form has agreed to close; for the main form that ends the program.
    void closed();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Offers a typed character to the controls, labels and bevels first,
    // then buttons, in description order; the first whose accelerator it is
    // clicks. Returns whether one claimed it.
    bool dialogChar(const QString &character);
    static bool assistiveClientListens();
    void announceText(const std::string &text);
    void updateExtents();
    void applyTabOrder();
    void scheduleFit(bool frameChanged = false);
    void fitOuterSize(bool frameChanged);
    void stopFitting();
    bool holdsMaximisedGeometry(const QRect &frame) const;

    QScrollArea *scrollArea_;
    QWidget *surface_;
    std::vector<QWidget *> controls_;
    TColor color_ = clBtnFace;
    TFont font_;
    QSize designOuterSize_;
    // Fitting is over: the size is the user's and the window manager's.
    bool outerSizeFitted_ = false;
    // The window has been seen at the stored outer size in its normal state.
    bool outerSizeReached_ = false;
    bool fitScheduled_ = false;
    bool frameChangePending_ = false;
    // Watches the frame while the fit goes on.
    std::unique_ptr<FrameExtents> frameExtents_;
    // Client sizes asked of the window manager to reach the stored outer
    // size, and the last of them.
    static constexpr int maxFitRequests = 4;
    int fitRequests_ = 0;
    QSize lastFitRequest_;
};
