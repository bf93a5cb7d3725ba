#include "box_closer.h"

#include "qt/modal_box.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTest>

namespace {

// Polls with no box for at most this many times before giving up watching,
// and waits for a box to give its button the focus as many times.
constexpr int idlePollLimit = 2000;
constexpr int unfocusedPollLimit = 200;

} // namespace

BoxCloser::BoxCloser(int key, Look look, std::chrono::milliseconds interval)
    : key_(key), look_(std::move(look)) {
    timer_.setInterval(interval);
    QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
    arm();
}

void BoxCloser::arm() {
    seen_ = {};
    first_ = last_ = nullptr;
    opened_ = idlePolls_ = unfocusedPolls_ = 0;
    looked_ = looking_ = false;
    timer_.start();
}

void BoxCloser::disarm() {
    timer_.stop();
}

void BoxCloser::poll() {
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) {
        // Stop once the box seen has gone, or when none came at all.
        if (opened_ > 0 || ++idlePolls_ > idlePollLimit) timer_.stop();
        return;
    }
    if (!first_) {
        first_ = modal;
        opened_ = 1;
        seen_ = describeModal(modal);
    } else if (modal != first_ && modal != last_) {
        ++opened_;
    }
    last_ = modal;
    // The key goes to the box's focused button; until the box has given one
    // the focus, wait a while. A key that did not close it is sent again.
    if (!modal->focusWidget() && ++unfocusedPolls_ < unfocusedPollLimit) return;
    if (modal == first_ && look_) {
        if (looking_) return;
        if (!looked_) {
            // The look may wait, so it runs apart from this timer, which goes
            // on closing any box opened behind the first.
            looked_ = looking_ = true;
            QTimer::singleShot(0, modal, [this, modal] {
                look_(modal);
                looking_ = false;
            });
            return;
        }
    }
    QTest::keyClick(keyTarget(modal), Qt::Key(key_));
}

ModalSeen describeModal(QWidget *modal) {
    ModalSeen seen;
    seen.opened = true;
    seen.caption = modal->windowTitle();
    if (auto *box = qobject_cast<qt::TErrorBox *>(modal)) {
        seen.isErrorBox = true;
        // The desktop style's stop icon, at the size the style gives a box's icon.
        const int size = box->style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, box);
        const QPixmap stop =
            box->style()->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, box).pixmap(size);
        const QPixmap shown = box->iconLabel()->pixmap();
        seen.hasIcon = !shown.isNull() && shown.toImage() == stop.toImage();
        seen.text = box->text();
        seen.buttonText = box->okButton()->text();
    } else if (auto *form = qobject_cast<qt::TMessageForm *>(modal)) {
        seen.text = form->text();
        seen.buttonText = form->okButton()->text();
    }
    return seen;
}

QWidget *keyTarget(QWidget *modal) {
    return modal->focusWidget() ? modal->focusWidget() : modal;
}
