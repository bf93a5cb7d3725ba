#include "error_box.h"

#include "modal_return.h"

#include <QMessageBox>

namespace {

// More than a screenful of text cannot be read in the box anyway, and
// wrapping all of it would cost the box seconds at every layout pass.
constexpr qsizetype shownCharacters = 4000;

QString shownText(const QString &text) {
    if (text.size() <= shownCharacters) return text;
    return text.left(shownCharacters) + QChar(0x2026);
}

} // namespace

void showErrorBox(const QString &caption, const QString &fullText) {
    const QString text = shownText(fullText);
    const ModalReturn modalReturn;
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok);
    box.setObjectName(QStringLiteral("ErrorBox"));
    box.setTextFormat(Qt::PlainText);
    box.setTextInteractionFlags(Qt::NoTextInteraction);
    // A screen reader reads the text from the box's label; the same text as
    // the box's description would be heard twice.
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}
