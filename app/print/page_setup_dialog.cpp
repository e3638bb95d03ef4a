/*
 * Runs the page setup dialog either as a real modal window or, while the print test hook is
 * active, from a scripted answer; both ways end in the same closing step. That step first gives
 * the chosen printer to the shared printer object and then, for a preview, calls the callback,
 * which therefore reads the new index. Execute returns true for OK alone: a cancel and a preview
 * both give false, and only the preview reaches OnPreviewClose.
 */
#include "print/page_setup_dialog.h"

#include "platform/print/print_test_hook.h"
#include "platform/print/printer.h"
#include "platform/dialogs/modal_dialogs.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>

namespace fer {

void TPageSetupDialogEx::close(bool preview, int printerIndex)
{
    // A negative index means that no printer was chosen, and the current one stays.
    if (printerIndex >= 0)
        platform::Printer().SetPrinterIndex(printerIndex);
    if (!preview)
        return;
    FActivePreview = true;
    if (OnPreviewClose)
        OnPreviewClose(platform::Printer().PrinterIndex());
    FActivePreview = false;
}

bool TPageSetupDialogEx::Execute(QWidget* parent)
{
    platform::TPrinterObject& printer = platform::Printer();
    if (platform::PrintTestHook::active()) {
        platform::PrintSnapshot shown;
        shown.kind = QStringLiteral("pagesetup");
        shown.printer = printer.PrinterName();
        shown.printers = printer.Printers();
        shown.previewButton = m_showBtnPreview;
        const platform::PrintAnswer a = platform::PrintTestHook::answer(shown).value_or(platform::PrintAnswer{});
        // A preview answer counts only if its button was shown; otherwise an answer without
        // acceptance ends as a cancel.
        const bool preview = a.preview && m_showBtnPreview;
        if (!a.accepted && !preview)
            return false;
        close(preview, a.printerIndex);
        return !preview;
    }
    QDialog dialog(parent);
    dialog.setWindowTitle(QStringLiteral("Mise en page"));
    auto* form = new QFormLayout(&dialog);
    auto* printers = new QComboBox(&dialog);
    printers->addItems(printer.Printers());
    // An unknown printer name gives -1, so nothing is selected and an untouched OK changes no
    // printer.
    printers->setCurrentIndex(printers->findText(printer.PrinterName()));
    form->addRow(QStringLiteral("&Imprimante :"), printers);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annuler"));
    bool preview = false;
    if (m_showBtnPreview) {
        QPushButton* btn = buttons->addButton(QStringLiteral("&Aperçu"), QDialogButtonBox::ActionRole);
        QObject::connect(btn, &QPushButton::clicked, &dialog, [&] {
            // The dialog is accepted here just as by OK, so this flag is what separates the two
            // afterwards.
            preview = true;
            dialog.accept();
        });
    }
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);
    if (platform::ExecDialog(dialog) != QDialog::Accepted)
        return false;
    close(preview, printers->currentIndex());
    return !preview;
}

} // namespace fer
