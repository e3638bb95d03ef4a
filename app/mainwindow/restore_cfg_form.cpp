/*
 * Asks what to do when the configuration folder is missing, with three radio buttons and a single
 * OK button. The caller runs the dialog and then reads Choice(), which turns the checked button
 * into a number.
 */
#include "mainwindow/restore_cfg_form.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace fer {

TRestoreCfgFrm::TRestoreCfgFrm(QWidget* parent) : QDialog(parent)
{
    const QString program = QStringLiteral("Pravelo");
    setWindowTitle(program);
    // The flags are listed in full, so the window gets a title, a system menu and a close button
    // but no minimise or maximise button.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(428, 230);
    auto* layout = new QVBoxLayout(this);
    auto* label1 = new QLabel(QStringLiteral("Le répertoire de configuration n'a pas été trouvé. \nCe répertoire est "
                                             "indispensable au fonctionnement de %1.")
                                  .arg(program),
                              this);
    QFont font(QStringLiteral("Segoe UI"));
    font.setPixelSize(15);
    label1->setFont(font);
    label1->setStyleSheet(QStringLiteral("color: blue"));
    label1->setWordWrap(true);
    layout->addWidget(label1);
    layout->addWidget(new QLabel(QStringLiteral("Voulez-vous:"), this));
    RBSearchPath = new QRadioButton(QStringLiteral("Rechercher un chemin pour ce répertoire."), this);
    RBRestore = new QRadioButton(QStringLiteral("Restaurer les valeurs de l'installation."), this);
    RBCancel = new QRadioButton(QStringLiteral("Annuler l'exécution de %1.").arg(program), this);
    // One button is checked from the start. Radio buttons with the same parent exclude each other,
    // so exactly one stays checked.
    RBSearchPath->setChecked(true);
    layout->addWidget(RBSearchPath);
    layout->addWidget(RBRestore);
    layout->addWidget(RBCancel);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(ok, 0, Qt::AlignRight);
}

// Gives 0 for searching a path, 1 for restoring and 2 for cancelling. It looks only at the
// buttons: a dialog closed without OK still gives the checked one, 0 if untouched, so the result
// of running the dialog has to be tested separately.
int TRestoreCfgFrm::Choice() const
{
    if (RBRestore->isChecked())
        return 1;
    if (RBCancel->isChecked())
        return 2;
    return 0;
}

} // namespace fer
