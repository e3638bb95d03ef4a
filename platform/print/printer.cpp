#include "platform/print/printer.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace platform {

namespace {

QStringList systemPrinters()
{
    QStringList names;
    const QString def = QPrinterInfo::defaultPrinterName();
    if (!def.isEmpty())
        names << def;
    for (const QString& name : QPrinterInfo::availablePrinterNames())
        if (!names.contains(name))
            names << name;
    return names;
}

} // namespace

QStringList TPrinterObject::Printers() const
{
    QStringList names = ListPrinters ? ListPrinters() : systemPrinters();
    if (names.isEmpty())
        names << QString::fromLatin1(kPdfPrinterName);
    return names;
}

void TPrinterObject::SetPrinterIndex(int index) { m_index = index >= 0 && index < Printers().size() ? index : -1; }

QString TPrinterObject::PrinterName() const
{
    const QStringList names = Printers();
    if (names.isEmpty())
        return QString();
    return m_index >= 0 && m_index < names.size() ? names.at(m_index) : names.constFirst();
}

void TPrinterObject::CheckPrinterSelected() const
{
    if (PrinterName().isEmpty())
        throw EPrinter("There is no default printer currently selected");
}

void TPrinterObject::Configure(QPrinter& printer, const QString& pdfFile) const
{
    CheckPrinterSelected();
    if (IsPdfOutput()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfFile);
    } else {
        printer.setOutputFormat(QPrinter::NativeFormat);
        printer.setPrinterName(PrinterName());
    }
}

TPrinterObject& Printer()
{
    static TPrinterObject printer;
    return printer;
}

} // namespace platform
