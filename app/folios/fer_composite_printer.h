#pragma once
// The dossier printers of the folio printers: TFerCompositePrinterOut is the
// dossier of one distribution (its documents' folio printers chained),
// TFerCompositePrinterOutExt the whole run (one dossier per distribution, or
// a single one). The main window builds the run: before the first page it
// prepares the dossiers, before each dossier is drawn it fills it with the
// printers of its documents, and when the run ends it frees them.
#include "print/framework/composite_printer_out.h"
#include "records/info_afr.h"
#include "records/opt_print_afr.h"
#include "records/preferences_afr.h"

#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>

namespace fer {

class TProjectDocument;

class TFerCompositePrinterOut : public TCompositePrinterOut {
    Q_OBJECT
public:
    explicit TFerCompositePrinterOut(QObject* owner = nullptr);
    TProjectDocument* FDocAff() const;
    void SetDocAff(TProjectDocument* doc);
    // Index of the distribution in the run's list; -2 the general part (the
    // global cover alone); -1 the single dossier of a run not per distribution.
    int FNumDistribution = -1;
    QString FDistribution;
    // The print parameters and the study record of this dossier (those of the
    // project, with the distribution's own designation and plan number).
    void SetLocParamImp(const TOptPrintAfr& params)
    {
        m_params = params;
        m_paramsLoaded = true;
    }
    const TOptPrintAfr& LocParamImp() const { return m_params; }
    bool IsParamImpCharge() const { return m_paramsLoaded; }
    void SetEtude(const TInfoAfr& etude)
    {
        m_etude = etude;
        m_etudeLoaded = true;
    }
    const TInfoAfr& Etude() const { return m_etude; }
    bool IsEtudeCharge() const { return m_etudeLoaded; }
    // The dossier is filled with its documents' printers (set by the run).
    std::function<void(TFerCompositePrinterOut* dossier)> InitialisePrinting;
    bool Initialised = false;
    // The general diagram's cell size and label-column width (screen pixels)
    // when this dossier began its job: the print settings inside a run.
    int16_t SCellSize = 0;
    int16_t SWidthColEtiq = 0;

    void BeginPrintJob() override;
    // Counts its documents in order, the lists of folios last (they list the
    // pages of the others, which the dossier's count then holds).
    void GetPageCount() override;
    // The project's print parameters are no longer this dossier's.
    bool ParamsChanged() override;

private:
    QPointer<QObject> m_doc;
    TOptPrintAfr m_params{};
    TInfoAfr m_etude{};
    bool m_paramsLoaded = false;
    bool m_etudeLoaded = false;
};

class TCirArray;
class TFerPrinterOutFolio;
class TKeptGeneralDiagram;
class TPPreview;
struct TModeleDoc;
struct TFolioData;

class TFerCompositePrinterOutExt : public TCompositePrinterOutExt {
    Q_OBJECT
public:
    explicit TFerCompositePrinterOutExt(QObject* owner = nullptr);
    ~TFerCompositePrinterOutExt() override;

    // A print that ended (done or cancelled) is written into the project's
    // exchange journal; one that printed nothing is not.
    void PrinterAfterPrintingJob(TJobStatus status);

    TProjectDocument* DocAff() const;
    void SetDocAff(TProjectDocument* doc);
    // Pages of the last run.
    int FPageCount = 0;
    // The run: the dossiers made before the first page, the run ended.
    std::function<void(TFerCompositePrinterOutExt* run)> PreparePrinting;
    std::function<void(TFerCompositePrinterOutExt* run)> DonePrinting;
    // The run's print parameters and its distributions to print, normal and backup side.
    void SetLocParamImp(const TOptPrintAfr& params) { m_params = params; }
    const TOptPrintAfr& LocParamImp() const { return m_params; }
    void SetLocListDistToPrint(const QStringList& list) { m_distToPrint = list; }
    void SetLocListDistToPrintSecours(const QStringList& list) { m_distToPrintSecours = list; }
    const QStringList& LocListDistToPrint() const { return m_distToPrint; }
    const QStringList& LocListDistToPrintSecours() const { return m_distToPrintSecours; }
    // Empties both lists of distributions (the end of a run).
    void ClearStringArray()
    {
        m_distToPrint.clear();
        m_distToPrintSecours.clear();
    }
    // Only the circuits of a selection are printed (the caller owns them).
    bool FPrintSelection = false;
    const TCirArray* FSelection = nullptr;
    // A run is open (prepared and not yet done).
    bool Running() const { return m_running; }
    // The print dialog chose the preview instead.
    bool PreviewChosen() const { return m_previewChosen; }

    void BeginPrintJob() override;
    void EndPrintJob() override;
    void GetPageCount() override;
    // Counts the pages first, so that the print dialog offers them.
    bool Print(bool bCanPreview, bool bPrompt, QWidget* parentForm = nullptr) override;
    // The project's print parameters, first page number or distributions to
    // print (unless all are printed) are no longer the run's.
    bool ParamsChanged() override;

    // The preview of the run, with the document action of its pages.
    void Preview(bool showConfig) override;
    // The document action is available for the page shown: its folio printer
    // previews it, it is no replaced page (unless replaced by a file
    // document, whose presentation it offers), and its kind has settings (not the
    // cover, the list of folios, the sheets, the tree, the compliance,
    // the exchange journal nor the synoptic views).
    bool ConfigDocAvailable();
    // Opens the settings of the model of the page `preview` shows; after a
    // change the run is built anew from the models as they now stand and the
    // preview recounts its pages (going to the last one when it is past it).
    // True when something changed.
    bool ConfigDocExecute(TPPreview* preview, QWidget* parent);
    // The settings dialog of a document model, by its kind (the table
    // composition for the table kinds, the options of the diagrams and
    // curves; other kinds: nothing); `calculTailleFolio` the page's template
    // computes its size. True when changed.
    static std::function<bool(QWidget* parent, const TModeleDoc& model, bool calculTailleFolio)> ConfigureDocument;
    // The presentation of a board-diagram page replaced by a file document,
    // for that page of the run only: the replacing model takes the page's
    // font and colour (a text) or scale, and its flags; "Options de
    // présentation" is shown; on OK its choice goes into the model and the
    // page. True when confirmed; Cancel changes neither.
    static bool ConfigAltFolioFile(TModeleDoc& model, TFolioData& folio, QWidget* parent);

private:
    TFerPrinterOutFolio* activeFolioPrinter() const;
    TProjectDocument* documentOfRun() const;
    // What the run changes in its project window, kept from its start to its end.
    void keepProjectState();
    void restoreProjectState();
    std::unique_ptr<TKeptGeneralDiagram> m_keptDiagram;
    TPreferencesAfr m_keptPreferences{};
    QPointer<QObject> m_keptDoc;
    QPointer<QObject> m_doc;
    TOptPrintAfr m_params{};
    QStringList m_distToPrint, m_distToPrintSecours;
    bool m_previewChosen = false;
    bool m_running = false;
};

// The folio printer of a document model's kind (ModelType) for a dossier;
// none for a kind that has no printer.
TPrinterOut* CreateDoc(const TModeleDoc& model, TFerCompositePrinterOut* dossier);
// Gives the circuit sheet its folio printers (done when the program starts).
void InstallSheetFolioFactory();

} // namespace fer
