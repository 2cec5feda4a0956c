#include "ErrorBox.h"

#include <QMessageBox>

std::unique_ptr<QMessageBox> ErrorBox::Build(const QString& caption, const QString& text)
{
    auto box = std::make_unique<QMessageBox>(QMessageBox::Critical, caption, text, QMessageBox::Ok);
    // Every other window of the program is disabled while the box is open.
    box->setWindowModality(Qt::ApplicationModal);
    return box;
}

void ErrorBox::ShowError(const QString& caption, const QString& text)
{
    Build(caption, text)->exec();
}
