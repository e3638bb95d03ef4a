/*
 * Asks for confirmation before the phases of a whole project are balanced, and collects two
 * options with the answer. ExecuteDialEquilGlob builds the dialog, lets either the hook or the
 * modal loop decide, then reads the check boxes before the dialog is destroyed. Its result is 1
 * for OK and 2 for cancel or an exception.
 */
#include "studies/phasebalance/forms/global_balance_dialog.h"

#include "platform/dialogs/modal_dialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <exception>

namespace fer {

std::function<int(TDialEquilGlob&)>& DialEquilGlobHook()
{
    // A function-local static, built on first use and shared by all callers: a hook set through
    // the returned reference stays in force until it is replaced or emptied.
    static std::function<int(TDialEquilGlob&)> hook;
    return hook;
}

TDialEquilGlob::TDialEquilGlob(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DialEquilGlob"));
    setWindowTitle(QStringLiteral("Equilibrage global des phases"));
    auto* layout = new QVBoxLayout(this);
    auto* haut = new QHBoxLayout;
    auto* image = new QLabel(this);
    image->setPixmap(QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
    haut->addWidget(image, 0, Qt::AlignTop);
    auto* textes = new QVBoxLayout;
    auto* attention = new QLabel(QStringLiteral("ATTENTION"), this);
    QFont gras = attention->font();
    gras.setBold(true);
    attention->setFont(gras);
    textes->addWidget(attention);
    auto* equilibrage = new QLabel(
        QStringLiteral("L'équilibrage global peut modifier l'affectation de phase de tous les circuits de l'affaire."),
        this);
    equilibrage->setWordWrap(true);
    textes->addWidget(equilibrage);
    haut->addLayout(textes, 1);
    layout->addLayout(haut);
    ckForcer = new QCheckBox(QStringLiteral("&Forcer les affectations de phases après équilibrage"), this);
    ckForcer->setToolTip(QStringLiteral("Les affectations de phases seront forcées après équilibrage"));
    ckAnnuler = new QCheckBox(QStringLiteral("&Annuler les affectations de phases existantes"), this);
    ckAnnuler->setToolTip(QStringLiteral("Toutes les affectations de phases forcées seront re définies"));
    layout->addWidget(ckForcer);
    layout->addWidget(ckAnnuler);
    auto* boutons = new QDialogButtonBox(this);
    auto* ok = boutons->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    boutons->addButton(QStringLiteral("A&nnuler"), QDialogButtonBox::RejectRole);
    // Enter confirms; as both boxes start unchecked, doing so at once gives false for both
    // options.
    ok->setDefault(true);
    connect(boutons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(boutons);
}

// The caller must test the result before using the options: they are filled in after a cancel too,
// and keep their earlier values if an exception comes before they are read.
int ExecuteDialEquilGlob(bool& forcer, bool& annuler)
{
    try {
        TDialEquilGlob dialog(QApplication::activeWindow());
        int result = 2;
        // The hook gets the built dialog, so it can tick the boxes itself; its number is returned
        // as it is, and the dialog is not run modally.
        if (DialEquilGlobHook())
            result = DialEquilGlobHook()(dialog);
        else
            result = platform::ExecDialog(dialog) == QDialog::Accepted ? 1 : 2;
        forcer = dialog.ckForcer->isChecked();
        annuler = dialog.ckAnnuler->isChecked();
        return result;
    } catch (const std::exception&) {
        return 2;
    }
}

} // namespace fer
