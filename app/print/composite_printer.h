#pragma once
// The composite printer of dossiers: it prints or previews, on the program's
// printer object, the pages of a project's dossier. The pages are drawn by
// the dossier's page source; without one the dossier has no page.
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QPainter;
class QPrinter;
class QWidget;

namespace fer {

class TProjectDocument;
class TFrmStdPreview;

enum TPrinterState { psNone, psPreview, psPrinting };

class TFerCompositePrinterOutExt : public QObject {
    Q_OBJECT
public:
    explicit TFerCompositePrinterOutExt(QObject* owner = nullptr);
    ~TFerCompositePrinterOutExt() override;

    // Pages of the last run.
    int FPageCount = 0;
    // The project window printed (none outside a run).
    TProjectDocument* DocAff() const;
    void SetDocAff(TProjectDocument* doc);

    TPrinterState State() const { return m_state; }
    void SetState(TPrinterState state) { m_state = state; }

    // Opens the preview of the dossier (modal). ShowConfig: the print
    // configuration comes first. Printing from the preview prints the dossier.
    void Preview(bool showConfig, QWidget* parent = nullptr);
    // Prints the dossier; bPrompt shows the print dialog first, bCanPreview
    // lets the user go to the preview from it (then PreviewChosen() is true).
    // False when cancelled or nothing was printed.
    bool Print(bool bCanPreview, bool bPrompt, QWidget* parentForm = nullptr);
    bool PreviewChosen() const { return m_previewChosen; }
    // The preview form while it is open.
    TFrmStdPreview* GetFrmStdPreview() const;

    // Draws the dossier of a project on a printer, one page after the other
    // (the source calls QPrinter::newPage between pages); the number of pages
    // drawn. None: the dossier has no page.
    std::function<int(QPrinter& printer, QPainter& painter, TProjectDocument& doc)> DrawDossier;
    // Called after a printing run (the main window's message 1493).
    std::function<void()> AfterPrinting;

    // Where the PDF output of a project goes: beside its file, same name, ".pdf".
    static QString PdfFileFor(const TProjectDocument* doc);

private:
    int draw(QPrinter& printer);
    int countPages();
    bool printOn(QPrinter& printer);

    TPrinterState m_state = psNone;
    QPointer<QObject> m_doc;
    QPointer<TFrmStdPreview> m_preview;
    bool m_previewChosen = false;
};

} // namespace fer
