#pragma once
// The program's printer object: the printers of the print system and the one
// chosen for the next run. Where the machine has no print system, its one
// printer is the PDF output, so preview and printing still work.
#include <QString>
#include <QStringList>
#include <functional>
#include <stdexcept>

class QPrinter;

namespace platform {

// A printing failure of the print system (no printer, a refused page ...).
class EPrinter : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The name of the PDF output printer.
inline constexpr const char* kPdfPrinterName = "PDF";

class TPrinterObject {
public:
    // The printers by name, the default one first; the PDF output alone when
    // the print system has none.
    QStringList Printers() const;
    // -1: the default printer.
    int PrinterIndex() const { return m_index; }
    // An index outside the list selects the default printer.
    void SetPrinterIndex(int index);
    // The chosen printer's name; empty when there is none at all.
    QString PrinterName() const;
    bool IsPdfOutput() const { return PrinterName() == QLatin1String(kPdfPrinterName); }
    // Raises EPrinter "There is no default printer currently selected" when no printer can be used.
    void CheckPrinterSelected() const;
    // Points a printer at the chosen one; the PDF output writes `pdfFile`.
    void Configure(QPrinter& printer, const QString& pdfFile) const;

    // The print system's printers, default first (none set: Qt's print support).
    std::function<QStringList()> ListPrinters;

private:
    int m_index = -1;
};

// The program's printer object.
TPrinterObject& Printer();

} // namespace platform
