#pragma once
// The print, page-setup and printer-setup dialogs of the printers: the
// program's own dialogs with the controls of its dialog templates (a page
// list with reverse order and a preview button in the print dialog; the
// dossier options, the document tree and the distribution list in the
// page-setup dialog), their French texts, and the chosen printer applied to
// the program's printer object. Without a display they answer through the
// print test hook (platform/print/print_test_hook.h).
#include "platform/metafile/gdi_types.h"

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QWidget;
class QTreeWidget;

namespace fer {

class TCustomPrinterOut;

enum TPrintRange { prAllPages, prSelection, prPageNums };

// TPrintDialogOptions (bits).
enum : int {
    poPrintToFile = 1,
    poPageNums = 2,
    poSelection = 4,
    poWarning = 8,
    poHelp = 16,
    poDisablePrintToFile = 32,
};

// TPageSetupOptions (bits).
enum : int {
    psoDisableMargins = 1,
    psoDisableOrientation = 2,
    psoDisablePagePainting = 4,
    psoDisablePaper = 8,
    psoDisablePrinter = 16,
    psoNoWarning = 32,
    psoShowHelp = 64,
};

enum TMeasurements { pmMillimeters, pmInches };

// The identifiers of the templates' own controls.
enum : int {
    idHeaderFooter = 3000,
    idPreview = 3001,
    idDocPrinted = 3002,
    idPagesRadio = 3003,
    idPagesEdit = 3004,
    idReverseOrder = 3005,
    idPagesHint = 3006,
    idPrinterEx = 3026,
    idPrinterStd = 1026,
    idHelp = 1038,
    idAllPages = 1056,
};

// The program's print dialog: the one every printer-out prints its pages through.
inline constexpr const char* kProgramPrintTemplate = "PRINTSTDFERLAN";

class TCommonDialogEx : public QObject {
    Q_OBJECT
public:
    explicit TCommonDialogEx(QObject* owner = nullptr) : QObject(owner) {}

    QString TemplateDialogEx() const { return m_template; }
    void SetTemplateDialogEx(const QString& name);
    virtual void TemplateChanged() {}
    // The controls of the open dialog by identifier (false, nothing, when absent).
    bool Visible(int id) const;
    void SetVisible(int id, bool visible);
    bool Disable(int id) const;
    void SetDisable(int id, bool disabled);
    int HelpContext = 0;

protected:
    QMap<int, QWidget*> m_controls; // while the dialog is open

private:
    QString m_template;
};

class TCustomPrintCommonDialog : public TCommonDialogEx {
    Q_OBJECT
public:
    using TCommonDialogEx::TCommonDialogEx;
    bool ShowBtnPreview = true;
    std::function<void(TCustomPrintCommonDialog*)> OnPreview;
    std::function<void(TCustomPrintCommonDialog*)> OnDestroy;
    // Only a printer-out is taken; anything else clears it.
    TCustomPrinterOut* PrinterOut() const;
    void SetPrinterOut(QObject* printerOut);

protected:
    // The preview button is shown only with its handler.
    bool PreviewShown() const { return ShowBtnPreview && bool(OnPreview); }

private:
    QPointer<QObject> m_printerOut;
};

// The pages the print dialog's range shows: the user's own range while it lies
// in the document, else the whole document; no range (0 to 0) while the
// document's pages are not counted.
struct TShownPageRange {
    int from = 0, to = 0;
};
TShownPageRange ShownPageRange(TPrintRange range, int fromPage, int toPage, int minPage, int maxPage);

class TPrintDialogEx : public TCustomPrintCommonDialog {
    Q_OBJECT
public:
    using TCustomPrintCommonDialog::TCustomPrintCommonDialog;
    bool Collate = false;
    int Copies() const { return m_copies; }
    // Also sets the printer's number of copies.
    void SetCopies(int copies);
    int FromPage = 0, ToPage = 0, MinPage = 0, MaxPage = 0;
    int Options = 0;
    bool PrintToFile = false;
    TPrintRange PrintRange = prAllPages;
    QString CurrentDocPrinted;
    QString ListePages;
    bool OrdreInverse = false;

    // The dialog offers the typed page list ("&Pages :", "Ordre &inverse") in
    // place of the standard range: the program's template.
    bool OffersPageList() const;

    // True when the user confirmed.
    bool Execute(QWidget* parent = nullptr);

private:
    void confirm(bool allPages, bool pageNums, int copies);
    // A typed list (spaces removed) that does not read is refused with the
    // message, over `parent`: false keeps the dialog open.
    bool acceptPageList(const QString& typed, QWidget* parent) const;
    int m_copies = 0;
};

class TPageSetupDialogEx : public TCustomPrintCommonDialog {
    Q_OBJECT
public:
    explicit TPageSetupDialogEx(QObject* owner = nullptr);
    ~TPageSetupDialogEx() override;
    int Options = psoShowHelp;
    TMeasurements Measurements = pmMillimeters;
    std::function<void(TPageSetupDialogEx*)> OnPrinter;
    // Thousandths of an inch from the printable area.
    platform::TRect Margins;
    bool PrinterModified = false;
    // The documents tree and the distributions panel of "PGSETUPFERLAN4",
    // placed and filled by the owner (none with the other templates).
    QWidget* PnlListDocs() const { return m_pnlListDocs; }
    QTreeWidget* ListDocs() const { return m_listDocs; }
    QWidget* PanelDistrib() const { return m_panelDistrib; }
    // The panel of the program's options (cover, folio list, language, date,
    // plan and page numbers), filled by the owner like the two above.
    QWidget* PanelOptions() const { return m_panelOptions; }
    // The owner's handlers: OnShow before the dialog opens; OnCanClose on OK
    // and on the preview button (false keeps the dialog open); OnClose when
    // it closes, Accepted true for OK and for the preview.
    std::function<void(TPageSetupDialogEx*)> OnShow;
    std::function<bool(TPageSetupDialogEx*)> OnCanClose;
    std::function<void(TPageSetupDialogEx*, bool accepted)> OnClose;
    // The open dialog's window (none while closed).
    QWidget* Window() const;

    void TemplateChanged() override;
    virtual bool DoPrinter();
    bool Execute(QWidget* parent = nullptr);

    // The margins given to the system: the printer's physical offsets added
    // to the left and top, in hundredths of a millimetre or thousandths of an inch.
    static platform::TRect ToSystemMargins(const platform::TRect& margins, int offX, int offY, int dpiX, int dpiY,
                                           TMeasurements units);
    // The margins read back (left and top not below 0).
    static platform::TRect FromSystemMargins(const platform::TRect& shown, int offX, int offY, int dpiX, int dpiY,
                                             TMeasurements units);

private:
    void physicalOffsets(int& offX, int& offY, int& dpiX, int& dpiY) const;
    QWidget* m_pnlListDocs = nullptr;
    QTreeWidget* m_listDocs = nullptr;
    QWidget* m_panelDistrib = nullptr;
    QWidget* m_panelOptions = nullptr;
    QPointer<QObject> m_window;
};

class TPrinterSetupDialogEx : public TCustomPrintCommonDialog {
    Q_OBJECT
public:
    using TCustomPrintCommonDialog::TCustomPrintCommonDialog;
    bool Execute(QWidget* parent = nullptr);
};

} // namespace fer
