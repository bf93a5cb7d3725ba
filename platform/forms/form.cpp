#include "form.h"

#include "accessible_controls.h"
#include "bevel.h"
#include "button.h"
#include "detectable_auto_repeat.h"
#include "label.h"
#include "spoken_notice.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

TForm::TForm(QWidget *parent) : QWidget(parent, Qt::Window) {
    registerAccessibleControls();
    // A held Space clicks its button once, on the real release.
    static const bool detectableAutoRepeat = requestDetectableAutoRepeat();
    (void)detectableAutoRepeat;
    // The scroll area fills the client area by hand: a layout would ask it
    // for a size hint, which loads the desktop font only to measure it.
    scrollArea_ = new QScrollArea(this);
    scrollArea_->setFrameShape(QFrame::NoFrame);
    scrollArea_->setFocusPolicy(Qt::NoFocus);
    scrollArea_->horizontalScrollBar()->setFocusPolicy(Qt::NoFocus);
    scrollArea_->verticalScrollBar()->setFocusPolicy(Qt::NoFocus);
    scrollArea_->setWidgetResizable(true);
    surface_ = new QWidget;
    surface_->setObjectName(QStringLiteral("surface"));
    surface_->setAutoFillBackground(true);
    scrollArea_->setWidget(surface_);
    scrollArea_->viewport()->setAutoFillBackground(true);
    setColor(color_);
}

TForm::~TForm() = default;

void TForm::setDesignBounds(int left, int top, int width, int height) {
    designOuterSize_ = QSize(width, height);
    outerSizeFitted_ = false;
    move(left, top);
    resize(width, height);
}

void TForm::setColor(TColor color) {
    color_ = color;
    for (QWidget *w : {static_cast<QWidget *>(this), surface_, scrollArea_->viewport()}) {
        QPalette palette = w->palette();
        palette.setColor(QPalette::Window, toQColor(color));
        w->setPalette(palette);
    }
}

void TForm::setCaption(const std::string &caption) { setWindowTitle(QString::fromStdString(caption)); }

void TForm::addControl(QWidget *control) {
    controls_.push_back(control);
    control->installEventFilter(this);
}

std::vector<TButton *> TForm::buttons() const {
    std::vector<TButton *> result;
    for (QWidget *w : controls_)
        if (auto *b = qobject_cast<TButton *>(w)) result.push_back(b);
    return result;
}

TForm *TForm::formOf(QWidget *widget) {
    for (QWidget *w = widget; w; w = w->parentWidget())
        if (auto *form = qobject_cast<TForm *>(w)) return form;
    return nullptr;
}

bool TForm::assistiveClientListens() {
    return SpokenNotice::anyoneListens();
}

void TForm::announceText(const std::string &text) {
    SpokenNotice::announce(this, QString::fromStdString(text));
}

bool TForm::dialogChar(const QString &character) {
    // Labels would claim only with a focus control and bevels never do, so
    // only the buttons can answer; they are asked in description order.
    for (TButton *button : buttons()) {
        const QString accel = button->accelerator();
        if (accel.isEmpty() || accel.compare(character, Qt::CaseInsensitive) != 0) continue;
        if (!button->isVisible() || !button->isEnabled()) continue;
        button->click();
        return true;
    }
    return false;
}

void TForm::keyPressEvent(QKeyEvent *event) {
    // With no button focused, a typed character is still a dialog character.
    if (!event->text().isEmpty() && !(event->key() == Qt::Key_Space && (event->modifiers() & Qt::AltModifier)))
        dialogChar(event->text());
    event->accept();
}

void TForm::closeEvent(QCloseEvent *event) {
    // Nothing asks to keep the form open.
    event->accept();
    emit closed();
}

bool TForm::event(QEvent *event) {
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
        scrollArea_->setGeometry(rect());
        fitOuterSize();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

// The stored size is the outer size, frame and title bar included; the
// frame is known only once the window manager has framed the window.
void TForm::fitOuterSize() {
    if (outerSizeFitted_ || designOuterSize_.isEmpty() || !isVisible()) return;
    const QRect frame = frameGeometry();
    const QRect client = geometry();
    const QSize margins = frame.size() - client.size();
    if (margins.width() <= 0 && margins.height() <= 0) return;
    outerSizeFitted_ = true;
    resize(designOuterSize_ - margins);
}

bool TForm::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::Resize || event->type() == QEvent::Move) updateExtents();
    return QWidget::eventFilter(watched, event);
}

// The surface is as large as the controls reach, so the scroll area shows a
// bar exactly while some control lies past the client area.
void TForm::updateExtents() {
    int right = 0;
    int bottom = 0;
    for (const QWidget *w : controls_) {
        const QRect g = w->geometry();
        right = std::max(right, g.x() + g.width());
        bottom = std::max(bottom, g.y() + g.height());
    }
    const QSize extent(right, bottom);
    if (surface_->minimumSize() != extent) surface_->setMinimumSize(extent);
}

void TForm::applyTabOrder() {
    std::vector<TButton *> order = buttons();
    std::stable_sort(order.begin(), order.end(), [](TButton *x, TButton *y) { return x->TabOrder < y->TabOrder; });
    for (size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}
