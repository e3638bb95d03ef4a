/*
 * Lays out a fixed-size list and button by hand, scaled from 96 dpi, and returns once the window
 * closes; both widgets belong to the dialog on the stack and go with it.
 */
#include "studies/phasebalance/forms/unbalance_report.h"

#include "platform/dialogs/modal_dialogs.h"

#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

namespace fer {

void ShowRapportDesequilibres(QWidget* parent, const QString& caption, const QStringList& lignes)
{
    QDialog dialog(parent);
    dialog.setWindowTitle(caption);
    // At 144 dpi the scale is 1.5: a 600 by 600 window with a list 480 high.
    const double dpi = (dialog.screen() ? dialog.screen()->logicalDotsPerInch() : 96.0) / 96.0;
    const int w = int(400 * dpi), h = int(400 * dpi);
    dialog.resize(w, h);
    auto* liste = new QListWidget(&dialog);
    liste->addItems(lignes);
    liste->setGeometry(0, 0, w, h - int(80 * dpi));
    auto* ok = new QPushButton(QStringLiteral("Ok"), &dialog);
    ok->resize(int(90 * dpi), int(30 * dpi));
    ok->move(liste->width() - ok->width() - int(20 * dpi), liste->height() + int(40 * dpi) - ok->height());
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::reject);
    platform::ExecDialog(dialog);
}

} // namespace fer
