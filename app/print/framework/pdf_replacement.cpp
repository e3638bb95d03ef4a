/*
 * Compares the title stored in an existing PDF with the title about to be printed, and asks the
 * user when they differ. ConfirmPdfOutput applies that rule to the current printer;
 * WindowPrintConfirmation is the slot a confirmation is installed in, and AskBeforeReplacingOutput
 * ties a folio to that slot.
 */
#include "print/framework/pdf_replacement.h"

#include "helpers/message_dialogs.h"
#include "print/framework/printer_out.h"
#include "platform/files/picture_file.h"
#include "platform/print/printer.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPdfDocument>

namespace fer {

QString PdfDocumentTitle(const QString& file)
{
    if (file.isEmpty() || !QFileInfo(file).isFile())
        return QString();
    QPdfDocument pdf;
    QBuffer bytes;
    if (!platform::LoadPdfFile(pdf, file, bytes))
        return QString();
    return pdf.metaData(QPdfDocument::MetaDataField::Title).toString().trimmed();
}

bool ReplacesOtherDocument(const QString& file, const QString& title)
{
    const QString held = PdfDocumentTitle(file);
    // A missing, unreadable or untitled file gives an empty title and so raises no question. Case
    // and outer spaces do not count: "Plan A" and " plan a " are the same document.
    return !held.isEmpty() && held.compare(title.trimmed(), Qt::CaseInsensitive) != 0;
}

QString ReplaceOtherDocumentQuestion(const QString& file, const QString& held, const QString& title)
{
    return QStringLiteral("Le fichier %1 contient « %2 ».\rLe remplacer par « %3 » ?")
        .arg(QDir::toNativeSeparators(file), held, title);
}

bool ConfirmPdfOutput(const QString& title, QWidget* parent)
{
    const platform::TPrinterObject& printer = platform::Printer();
    if (!printer.IsPdfOutput() || !ReplacesOtherDocument(printer.PdfFile, title))
        return true;
    return MessageDlgEx(ReplaceOtherDocumentQuestion(printer.PdfFile, PdfDocumentTitle(printer.PdfFile), title),
                        mtConfirmation, mbYes | mbNo, 0, parent) == mrYes;
}

std::function<bool(const QString& title)>& WindowPrintConfirmation()
{
    static std::function<bool(const QString& title)> confirm;
    return confirm;
}

void AskBeforeReplacingOutput(TCustomPrinterOut& folio)
{
    // The question installed when the print asks it.
    folio.ConfirmOutput = [&folio] {
        // Slot and title are read at print time, so a later change to either counts. The folio is
        // captured by reference, so the callback must not outlive it.
        const std::function<bool(const QString&)>& confirm = WindowPrintConfirmation();
        return !confirm || confirm(folio.Title);
    };
}

} // namespace fer
