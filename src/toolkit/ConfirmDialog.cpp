/*
 * Asks a question in a modal box and waits for the answer.
 */
#include "ConfirmDialog.h"

#include <QMessageBox>

namespace tempirel::toolkit {

bool SystemConfirmDialog::confirm(QWidget* parent, const QString& question)
{
    // Closing the box counts as Cancel, so only OK gives true.
    return QMessageBox::question(parent, caption_, question, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok) ==
           QMessageBox::Ok;
}

} // namespace tempirel::toolkit
