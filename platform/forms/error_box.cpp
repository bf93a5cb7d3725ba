#include "error_box.h"

#include "modal_return.h"

#include <QMessageBox>

void showErrorBox(const QString &caption, const QString &text) {
    const ModalReturn modalReturn;
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok);
    box.setObjectName(QStringLiteral("ErrorBox"));
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}
