/*
 * Shows a report in a dialog and turns the same lines into RTF or printed pages. The lines are
 * kept beside the editor: saving builds the RTF from them, while printing lays out the editor's
 * document. Both commands show a message when they fail and leave the window open.
 */
#include "projectwindow/alerts_journal.h"

#include "helpers/message_dialogs.h"
#include "helpers/page_list.h"
#include "platform/dialogs/modal_dialogs.h"
#include "platform/files/open_file.h"
#include "platform/print/printer.h"
#include "print/framework/pdf_output_file.h"
#include "print/framework/pdf_replacement.h"
#include "print/framework/print_dialogs.h"
#include "print/framework/text_document_print.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QPrinter>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>
#include <algorithm>

namespace fer {

QByteArray ReportToRtf(const QStringList& lines)
{
    // RTF counts font sizes in half-points, so fs18 is 9 points.
    QByteArray out = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs18\n";
    for (const QString& line : lines) {
        for (const QChar ch : line) {
            const ushort u = ch.unicode();
            if (ch == QLatin1Char('\\') || ch == QLatin1Char('{') || ch == QLatin1Char('}'))
                out += '\\' + QByteArray(1, char(u));
            else if (ch == QLatin1Char('\t'))
                out += "\\tab ";
            else if (u < 128)
                out += char(u);
            else
                out += "\\u" + QByteArray::number(qint16(u)) + '?';
        }
        out += "\\par\n";
    }
    // Closes the group opened by the header.
    out += "}\n";
    return out;
}

TJournalAlertesFrm::TJournalAlertesFrm(QWidget* parent, const QString& caption, const QStringList& lines)
    : QDialog(parent), m_lines(lines)
{
    setObjectName(QStringLiteral("JournalAlertesFrm"));
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    m_report = new QTextEdit(this);
    m_report->setObjectName(QStringLiteral("Rapport"));
    m_report->setReadOnly(true);
    m_report->setLineWrapMode(QTextEdit::NoWrap);
    m_report->setPlainText(lines.join(QLatin1Char('\n')));
    layout->addWidget(m_report);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* save = buttons->addButton(QStringLiteral("&Enregistrer sous..."), QDialogButtonBox::ActionRole);
    QPushButton* print = buttons->addButton(QStringLiteral("&Imprimer..."), QDialogButtonBox::ActionRole);
    buttons->addButton(QStringLiteral("&Fermer"), QDialogButtonBox::RejectRole);
    connect(save, &QPushButton::clicked, this, [this] { SaveClick(); });
    connect(print, &QPushButton::clicked, this, [this] { PrintClick(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(1000, 400);
}

bool TJournalAlertesFrm::SaveAs(const QString& fileName) const
{
    QFile f(fileName);
    // Truncating drops the rest of a longer file of the same name.
    if (!platform::OpenFile(f, QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return f.write(ReportToRtf(m_lines)) >= 0;
}

void TJournalAlertesFrm::SaveClick()
{
    const QString name =
        platform::GetSaveFileName(this, windowTitle(), QString(), QStringLiteral("Texte enrichi (*.rtf)"));
    // An empty name means the user cancelled, which needs no message.
    if (!name.isEmpty() && !SaveAs(name))
        platform::ShowInformation(this, windowTitle(), QStringLiteral("Impossible d'écrire le fichier %1").arg(name));
}

void TJournalAlertesFrm::PrintClick()
{
    // The program's print dialog and printer, as every print: the PDF output
    // writes the project's file, under the window's caption.
    NamePdfOutputForActiveProject();
    // The program's print dialog offers the report's pages as a typed list.
    platform::TPrinterObject& printer = platform::Printer();
    // At least 1, as both values divide the page size below: 4800 pixels at 600 dpi are 8 inches.
    // The page count must be known before the dialog opens, which takes it as MaxPage.
    const int dpiX = std::max(1, printer.GetDeviceCaps(platform::LOGPIXELSX));
    const int dpiY = std::max(1, printer.GetDeviceCaps(platform::LOGPIXELSY));
    const QRect area = printer.PageRect();
    const int pages = TextDocumentPageCount(*m_report->document(),
                                            QSizeF(double(area.width()) / dpiX, double(area.height()) / dpiY));
    TPrintDialogEx dialog;
    dialog.SetTemplateDialogEx(QLatin1String(kProgramPrintTemplate));
    dialog.CurrentDocPrinted = windowTitle();
    dialog.Options = poPageNums;
    dialog.MinPage = 1;
    dialog.MaxPage = pages;
    if (!dialog.Execute(this))
        return;
    const QString list = dialog.ListePages;
    // An empty list counts as page 1 for the check below, but the list itself goes on unchanged to
    // PrintTextDocument.
    const QVector<int> named = list.isEmpty() ? QVector<int>{1} : ParsePageList(list, pages, false);
    if (std::none_of(named.begin(), named.end(), [](int page) { return page >= 1; })) {
        ShowMessageEx(QStringLiteral("Aucune page à imprimer"), this);
        return;
    }
    // The confirmation is asked for PDF output alone, and a confirmation function that is not set
    // is skipped.
    if (const std::function<bool(const QString&)>& confirm = WindowPrintConfirmation();
        platform::Printer().IsPdfOutput() && confirm && !confirm(windowTitle()))
        return;
    try {
        // A printer error leaves before EndJob, so one message is shown, not two.
        PrintTextDocument(*m_report->document(), printer.JobDevice(windowTitle()), list, dialog.OrdreInverse);
    } catch (const platform::EPrinter& e) {
        ShowMessageEx(QString::fromUtf8(e.what()), this);
        return;
    }
    if (!printer.EndJob())
        ShowMessageEx(printer.LastError(), this);
}

} // namespace fer
