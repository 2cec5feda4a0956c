#include "ErrorBox.h"

#include <QMessageBox>

namespace tempirel::toolkit {

std::unique_ptr<QMessageBox> ModalErrorBox::build(const QString& caption, const QString& text)
{
    auto box = std::make_unique<QMessageBox>(QMessageBox::Critical, caption, text, QMessageBox::Ok);
    // Every other window of the program is disabled while the box is open.
    box->setWindowModality(Qt::ApplicationModal);
    return box;
}

void ModalErrorBox::showError(const QString& caption, const QString& text)
{
    build(caption, text)->exec();
}

} // namespace tempirel::toolkit
