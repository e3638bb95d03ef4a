// The print run of the main window: the dossier printer of the run gets its
// dossiers before the first page (PreparePrinting: one per distribution, or a
// single one), each dossier its documents' printers before it is drawn
// (InitialisePrinting), and the run frees them and restores the project
// window at its end (DonePrinting).
#include "editing/circuit_selection.h"
#include "helpers/data_file_faults.h"
#include "print/framework/folio_template_check.h"
#include "editing/current_distrib_ops.h"
#include "folios/fer_composite_printer.h"
#include "helpers/fer_exceptions.h"
#include "helpers/message_dialogs.h"
#include "mainwindow/main_window.h"
#include "mainwindow/thread_locale.h"
#include "platform/print/printer.h"
#include "platform/rtl/format_settings.h"
#include "print/documents/document_model.h"
#include "folios/print_pdg.h"
#include "mainwindow/languages.h"
#include "print/folio/folio.h"
#include "print/framework/printer_out_folio.h"
#include "print/framework/wait_window.h"
#include "projectwindow/distribution_tree.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/project_window.h"
#include "projectwindow/work_views.h"
#include "boarddiagram/unif_tab.h"
#include "helpers/timing_log.h"
#include "boards/board_list.h"
#include "boards/trunking_list.h"

#include <QAction>
#include <QGuiApplication>
#include <QStatusBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <cmath>

namespace fer {

// What the dossiers of one run inherit from each other: the print parameters
// and the study record, overwritten by each distribution's own designation.
struct TPrintRunLocal {
    TOptPrintAfr params{};
    TInfoAfr etude{};
};

namespace {

struct TKindPrefix {
    int kind;
    const char* prefix;
};

// The export prefix of every document kind that has a printer.
const TKindPrefix kPrefixes[] = {
    {1, "PDG"},  {2, "LDF"},  {3, "SRC"},  {4, "CIR"},  {5, "TAB"},  {6, "TRA"},  {7, "CAN"},  {8, "FIC"},
    {9, "UGN"},  {10, "UTB"}, {11, "TXT"}, {12, "IMG"}, {13, "NOM"}, {15, "BPS"}, {16, "ARB"}, {21, "SEL"},
    {22, "CFM"}, {23, "I2T"}, {24, "ARM"}, {25, "XCH"}, {26, "FAV"}, {27, "BRN"}, {28, "SCD"}, {29, "IMP"},
    {31, "ASI"}, {32, "SHT"}, {33, "FHT"}, {34, "AFS"}, {35, "AFS"}, {36, "PJO"}, {254, "PAR"}, {255, "INF"},
};

constexpr int kNormalSide = 6;  // modes 1 and 2
constexpr int kBackupSide = 12; // modes 2 and 3

// The stop asked in the wait window and confirmed ends the run.
void checkStop()
{
    if (AttenteAnnulee()) {
        FinAttente(true);
        throw EFerAbortPreview(QStringLiteral("Prévisualisation annulée"));
    }
}

// Halves to even, as the progress figures of the run are rounded.
int roundedPercent(double value) { return int(std::nearbyint(value)); }

QTreeWidget* projectTree(TMDIChild* child)
{
    auto* frame = child ? qobject_cast<TProjectWindow*>(child->parent()) : nullptr;
    return frame ? frame->DistributionTree() : nullptr;
}

QString selectedNodeCaption(TMDIChild* child)
{
    QTreeWidget* tree = projectTree(child);
    return tree && tree->currentItem() ? tree->currentItem()->text(0) : QString();
}

// Writes a distribution's reference and designation over a study record: the
// first 40 characters of the designation on the second line, the rest on the third.
void takeDesignation(TInfoAfr& etude, const QString& reference, const QString& designation)
{
    etude.Desi1.setText(reference);
    etude.Desi2.setText(designation.left(40));
    etude.Desi3.setText(designation.size() > 40 ? designation.mid(40) : QString());
}

} // namespace

QString TMainFerlan5::MakePrinterName(const QString& text, int number)
{
    QString name;
    for (QChar c : text)
        if ((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_')
            name.append(c);
    if (name.isEmpty() || name[0].isDigit())
        name.prepend(QLatin1Char('_'));
    return name + QLatin1Char('_') + QString::number(number);
}

QString TMainFerlan5::KindPrefix(int modelType, int typeChemin)
{
    if (modelType == 17) {
        static const char* const routes[] = {"CHM", "CPS", "ITN", "CGH"};
        return typeChemin >= 0 && typeChemin <= 3 ? QString::fromLatin1(routes[typeChemin]) : QString();
    }
    for (const TKindPrefix& k : kPrefixes)
        if (k.kind == modelType)
            return QString::fromLatin1(k.prefix);
    return QString();
}

bool TMainFerlan5::IsDocumentKindPrintable(int modelType, const TFerCompositePrinterOut& dossier) const
{
    if (dossier.FNumDistribution == -2 || FPrintingFilter.contains(modelType))
        return false;
    switch (modelType) {
    case 14:
        return false;
    case 21:
        return m_settings.SelectiviteVisible;
    case 23:
        return m_settings.CoordinationVisible;
    case 32:
    case 33: {
        // The documents of a high-voltage supply.
        const TProjectDocument* doc = dossier.FDocAff();
        const auto nature = [doc](bool normal) {
            const TSourceData* source = !doc ? nullptr : normal ? doc->SourceNormale() : doc->SourceSecours();
            return source ? source->FData.NatSource : 0;
        };
        return nature(true) == 1 || nature(false) == 1;
    }
    default:
        return true;
    }
}

bool TMainFerlan5::IsOnSourceSide(TMDIChild& child, const QString& reference, int mask)
{
    if (reference.isEmpty())
        return true;
    const TIdx* entry = nullptr;
    if (const int i = child.Tableaux().IndexOf(reference); i > 0)
        entry = child.Tableaux().GetIdx(i);
    else if (const int k = child.KanaPrefs().IndexOf(reference); k > 0)
        entry = child.KanaPrefs().GetIdx(k);
    if (!entry)
        return false;
    const uint8_t mode = entry->Distrib.ModeSecTab;
    return mode <= 7 && (mask >> mode) & 1;
}

QStringList TMainFerlan5::AllDistributionsToPrint(TMDIChild& child)
{
    const std::vector<TDistribNode> tree = BuildDistributionTree(child);
    QStringList list;
    const auto addSide = [&](int mask) {
        for (const TDistribNode& node : tree)
            if (IsOnSourceSide(child, node.name, mask) && !list.contains(node.name, Qt::CaseInsensitive))
                list << node.name;
    };
    addSide(kNormalSide);
    if (child.SecoursExiste())
        addSide(kBackupSide);
    return list;
}

// ---- before the first page: the dossiers of the run

void TMainFerlan5::PreparePrinting(TFerCompositePrinterOutExt& run)
{
    // 1. The run's clock starts, the timing log times the preparation, and
    //    the ribbon is hidden until the run is over.
    m_runClock.start();
    if (TimingLog)
        TimingLog->TempsDebut(QStringLiteral("Chargement Aperçu"));
    if (m_surfaces.ribbon)
        m_surfaces.ribbon->hide();
    // 2. The project window of the run.
    TMDIChild* child = qobject_cast<TMDIChild*>(run.DocAff());
    if (!child)
        child = ActiveChild();
    // Without a project window nothing is prepared: the command says so.
    if (!child)
        throw EFerError(QStringLiteral("MDIChild must exist"));
    // 3. The board diagram prints out of its folio mode; its mode comes back
    //    when the run is over.
    if (auto* board = dynamic_cast<TUnifTab*>(WorkView(*child, TShowVision::tvUnifTab))) {
        FSModeFolio = board->FModeFolio;
        if (board->FModeFolio)
            board->SetModeFolio(false);
    } else {
        FSModeFolio = false;
    }
    // 4. The project's print parameters, lists and study record; the pages'
    //    numbers and dates are written in the print language.
    TPrintRunLocal local;
    if (child) {
        local.params = child->GetParamImp();
        local.etude = child->FInfos;
        run.SetLocParamImp(local.params);
        platform::SetThreadLocale(LocaleOfLanguageID(local.params.LangueImp, QLocale()));
        run.SetLocListDistToPrint(child->ListDistToPrint);
        run.SetLocListDistToPrintSecours(child->ListDistToPrintSecours);
    }
    // 5. No dossier yet; the wait window shows the dossiers' progress.
    run.ClearItems();
    TWaitLevel wait(run.Title, local.params.DossierParTableau);
    // A first page number below 1 (one dossier per distribution stores 0) numbers from 1.
    run.StartPageNumber = child ? std::max(child->FPrintStartPageNum, 1) : 1;
    FTrackingListeModeles.clear();
    // 6. Every distribution, when all are printed.
    if (child && local.params.bDistri_Toutes)
        child->ListDistToPrint = AllDistributionsToPrint(*child);
    // 7. One dossier per distribution (the general part first, for a global cover).
    if (child && local.params.DossierParTableau) {
        run.SetLocListDistToPrint(child->ListDistToPrint);
        if (local.params.PageDeGardeGlobale)
            AddDistributionDossier(run, -2, local);
        for (int i = 0; i < child->ListDistToPrint.size(); ++i)
            AddDistributionDossier(run, i, local);
    }
    // 8. Otherwise a single dossier.
    if (run.Count() == 0) {
        auto* dossier = new TFerCompositePrinterOut(&run);
        dossier->Title = run.Title;
        dossier->SetDocAff(child);
        dossier->FileForExp = run.FileForExp;
        dossier->FileVers = run.FileVers;
        dossier->PrintRange = run.PrintRange;
        dossier->ListPages = run.ListPages;
        dossier->FNumDistribution = -1;
        dossier->SetLocParamImp(local.params);
        dossier->SetEtude(local.etude);
        dossier->InitialisePrinting = [this](TFerCompositePrinterOut* d) { InitialisePrinting(*d); };
        run.AddItem(dossier);
    }
    // 9. The wait level closes with this scope.
}

void TMainFerlan5::AddDistributionDossier(TFerCompositePrinterOutExt& run, int index, TPrintRunLocal& local)
{
    // 1. A confirmed stop ends the run.
    checkStop();
    // 2. Progress.
    const QStringList& list = run.LocListDistToPrint();
    const QString reference = index >= 0 ? list.value(index) : QString();
    if (list.size() < 2 || index < 0)
        AttenteProgression(run.Title, 100);
    else
        AttenteProgression(run.Title + QLatin1Char(' ') + reference,
                           roundedPercent(index * 100.0 / (list.size() - 1)));
    // 3. The dossier.
    auto* dossier = new TFerCompositePrinterOut(&run);
    dossier->Title = run.Title;
    dossier->SetDocAff(run.DocAff() ? run.DocAff() : ActiveChild());
    dossier->FNumDistribution = index;
    dossier->FileForExp = run.FileForExp;
    dossier->FileVers = run.FileVers;
    dossier->PrintRange = run.PrintRange;
    dossier->ListPages = run.ListPages;
    dossier->InitialisePrinting = [this](TFerCompositePrinterOut* d) { InitialisePrinting(*d); };
    run.AddItem(dossier);
    // 4. Each dossier prints its own distribution.
    local.params.bDistri_Toutes = false;
    // 5. The distribution's designation and plan number (an unknown reference
    //    keeps what the previous distribution left).
    auto* child = qobject_cast<TMDIChild*>(dossier->FDocAff());
    if (index >= 0 && child) {
        dossier->FDistribution = reference;
        if (const int i = child->Tableaux().IndexOf(reference); i > 0 && child->DistIsTab(reference)) {
            auto rec = std::make_unique<TRecTab>();
            if (child->LitTab(i, *rec)) {
                takeDesignation(local.etude, rec->TabData.RepTab.text(), rec->TabData.DesiTab.text());
                local.params.NumeroPlan.setText(rec->TabOptions.NumeroPlan.text());
            }
        } else if (const int k = child->KanaPrefs().IndexOf(reference); k > 0) {
            auto rec = std::make_unique<TRecKan>();
            if (child->LitKan(k, *rec)) {
                takeDesignation(local.etude, rec->KanData.RepKan.text(), rec->KanData.DesiKan.text());
                local.params.NumeroPlan.setText(rec->TabOptions.NumeroPlan.text());
            }
        }
    }
    // 6. The dossier's own records.
    dossier->SetLocParamImp(local.params);
    dossier->SetEtude(local.etude);
}

// ---- before a dossier is drawn: its documents' printers

void TMainFerlan5::InitialisePrinting(TFerCompositePrinterOut& dossier)
{
    // 1. (No usage tracking in this program.)
    // 2. Nothing without a project window.
    TMDIChild* child = qobject_cast<TMDIChild*>(dossier.FDocAff());
    if (!child)
        child = ActiveChild();
    if (!child)
        return;
    // 3. A second dossier of a run only when the run is per distribution.
    if (InPrinting() && !child->GetParamImp().DossierParTableau)
        return;
    // 4. The project window is kept still while the printers are built; the
    //    run is idle meanwhile. Its state comes back after (step 9), on every path.
    const TPrintState runState = m_compositePrinter->State;
    m_compositePrinter->State = psNone;
    CurDistBeforPrint = child->FCurDistrib.FName;
    // The selection as the run's first dossier finds it; the run's template
    // problems start afresh.
    if (!InPrinting()) {
        CirBeforPrint = child->FRecFer.DonEcranCir;
        m_templateProblems.clear();
        m_templateProblemsTold = 0;
    }
    SetInPrinting(true);
    // The status line is hidden while the run builds its pages.
    statusBar()->hide();
    FIgnorerAlerte = child->FIgnorerAlerte;
    child->FIgnorerAlerte = true;
    FirstPrinter = int32_t(PrinterOutArray.size());
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    struct TEnd {
        TMainFerlan5& w;
        TMDIChild* child;
        TPrintState state;
        ~TEnd()
        {
            // 9. The cursor, the wait level (closed after this), the tree's
            //    node and the run's state.
            QGuiApplication::restoreOverrideCursor();
            w.NodeBeforePrinting = selectedNodeCaption(child);
            w.m_compositePrinter->State = state;
        }
    } end{*this, child, runState};
    TWaitLevel wait(QStringLiteral("Initialisation : "), child->GetParamImp().TypeDoc == 2);
    // 5. The print parameters again; no distribution ticked on either side:
    //    every board, then every busbar trunking.
    const TOptPrintAfr params = child->GetParamImp();
    if (child->ListDistToPrint.isEmpty() && child->ListDistToPrintSecours.isEmpty()) {
        for (int i = 1; i <= child->Tableaux().Count(); ++i)
            child->ListDistToPrint << child->Tableaux().GetIdx(i)->Repere.text();
        for (int i = 1; i <= child->KanaPrefs().Count(); ++i)
            child->ListDistToPrint << child->KanaPrefs().GetIdx(i)->Repere.text();
    }
    const bool general = dossier.FNumDistribution == -2;
    const auto loadModel = [this](int id, int language, TModeleDoc& model, int dossierId) {
        return LoadDocModel ? LoadDocModel(id, language, model) : LoadDocModelLang(id, language, model, dossierId);
    };
    // A general diagram of the backup side needs a backup source.
    const auto diagramPrintable = [child](const TModeleDoc& model) {
        return model.ModelType != 9 || model.TypUGen == 1 || model.TypUGen == 2 ||
               (model.TypUGen == 3 && child->SecoursExiste());
    };
    if (params.TypeDoc == 1) {
        // 6. A single document model, after its cover and its list of folios.
        TModeleDoc special;
        if ((params.PageGarde || general) && LoadSpecialDocModel(1, params.LangueImp, special))
            AddDocumentPrinters(special, 33, dossier);
        if (params.ListeFolios && !general && LoadSpecialDocModel(2, params.LangueImp, special))
            AddDocumentPrinters(special, 66, dossier);
        TModeleDoc model;
        if (loadModel(params.IDDoc, params.LangueImp, model, 0)) {
            m_compositePrinter->Title = model.TitreDocument;
            dossier.Title = model.TitreDocument;
            if (params.DossierParTableau)
                dossier.Title += QLatin1Char(' ') + dossier.FDistribution;
            const bool alreadyAdded =
                (model.ModelType == 1 && params.PageGarde) || (model.ModelType == 2 && params.ListeFolios);
            if (!general && !alreadyAdded && IsDocumentKindPrintable(model.ModelType, dossier) &&
                diagramPrintable(model))
                AddDocumentPrinters(model, 100, dossier);
        }
    } else if (params.TypeDoc == 2) {
        // 7. A dossier model: its documents in order.
        TModeleDoc model;
        if (general) {
            if (params.PageDeGardeGlobale && LoadSpecialDocModel(1, params.LangueImp, model))
                AddDocumentPrinters(model, 1, dossier);
        } else {
            // A project that names no dossier (a new one, the samples) prints the first.
            const int dossierId = DossierToPrint(params.IDDoc);
            if (const QString name = DossierName(dossierId, LanguageExtFromID(params.LangueImp)); !name.isEmpty()) {
                m_compositePrinter->Title = name;
                dossier.Title = params.DossierParTableau ? name + QLatin1Char(' ') + dossier.FDistribution : name;
            }
            const QVector<int> models = DossierModelIds(dossierId);
            for (int i = 0; i < models.size(); ++i) {
                if (!loadModel(models[i], params.LangueImp, model, dossierId))
                    continue;
                if (!FTrackingListeModeles.contains(model.TitreDocument))
                    FTrackingListeModeles << model.TitreDocument;
                if (IsDocumentKindPrintable(model.ModelType, dossier) && diagramPrintable(model))
                    AddDocumentPrinters(model, roundedPercent((i + 1) * 100.0 / models.size()), dossier);
            }
        }
    }
    // A dossier without a document's printer keeps its cover page.
    if (PrinterOutArray.size() == FirstPrinter) {
        TModeleDoc cover;
        if (LoadSpecialDocModel(1, params.LangueImp, cover)) {
            auto* printer = new TPrintPdG(&dossier, cover);
            printer->setObjectName(MakePrinterName(QStringLiteral("PageDeGarde"), int(PrinterOutArray.size())));
            PrinterOutArray << printer;
        }
    }
    // The cover's own drawing, when one is given.
    if (DrawCover)
        for (int i = FirstPrinter; i < PrinterOutArray.size(); ++i)
            if (auto* cover = qobject_cast<TPrintPdG*>(PrinterOutArray[i].data()))
                cover->DrawPage = [this, child](TCanvas& canvas, const TPageRect& page, double dpi) {
                    DrawCover(canvas, page, dpi, *child);
                };
    // 8. The dossier chains its printers.
    dossier.ClearItems();
    if (!dossier.IsExportGrf() && !FPrintMargins.IsEmpty())
        dossier.SetMargins(FPrintMargins);
    for (int i = FirstPrinter; i < PrinterOutArray.size(); ++i)
        dossier.AddItem(PrinterOutArray[i]);
    // The folio templates that leave folios out or print them without a
    // frame, in a box (unattended: on the error output and in the log).
    if (m_templateProblems.size() > m_templateProblemsTold) {
        const QStringList fresh = m_templateProblems.mid(m_templateProblemsTold);
        m_templateProblemsTold = int(m_templateProblems.size());
        MessageDlgEx(QStringLiteral("Le dossier est incomplet :\r") + fresh.join(QStringLiteral("\r")), mtWarning,
                     btn(mbOK), 0);
    }
    // 10. The preparation's time ends in the timing log.
    if (TimingLog)
        TimingLog->TempsFin(QStringLiteral("Chargement Aperçu"));
}

void TMainFerlan5::AddDocumentPrinters(const TModeleDoc& source, int progress, TFerCompositePrinterOut& dossier)
{
    // 1. A copy of the model; a confirmed stop ends the run.
    TModeleDoc model = source;
    checkStop();
    // 2. Progress: the dossier, its place in the run and the model.
    QString message = QStringLiteral("Initialisation : ") + dossier.Title;
    const int count = m_compositePrinter->Count();
    const int active = int(m_compositePrinter->Items.indexOf(&dossier));
    double remaining = 0;
    if (!dossier.FDistribution.isEmpty() && active >= 0) {
        message += QStringLiteral(" (%1/%2)").arg(active + 1).arg(count);
        remaining = double(count - active + 1) * double(m_runClock.elapsed()) / double(active + 1);
    }
    AttenteProgression(message + QStringLiteral("\r\n") + model.NomDoc, progress, remaining);
    // 3. The printer(s) of the model's kind.
    const int before = int(PrinterOutArray.size());
    TMDIChild* child = qobject_cast<TMDIChild*>(dossier.FDocAff());
    const bool perDistribution = dossier.LocParamImp().DossierParTableau;
    if (model.ModelType == 9 && child) {
        // The general diagram: of the dossier's distribution, or one page per
        // distribution of the list in a single dossier.
        const auto addSides = [&](const QString& distribution) {
            if (model.TypUGen == 2) {
                if (IsOnSourceSide(*child, distribution, kNormalSide))
                    AddGeneralDiagramPrinter(model, 1, dossier);
                if (child->SecoursExiste() && IsOnSourceSide(*child, distribution, kBackupSide))
                    AddGeneralDiagramPrinter(model, 3, dossier);
            } else if (model.TypUGen == 1 || (model.TypUGen == 3 && child->SecoursExiste())) {
                AddGeneralDiagramPrinter(model, model.TypUGen, dossier);
            }
        };
        if (perDistribution || !model.DistParPage) {
            if (perDistribution && model.DistParPage)
                model.ArboComplete = false;
            addSides(dossier.FDistribution);
        } else {
            model.ArboComplete = false;
            const uint8_t type = model.TypUGen;
            for (const QString& distribution : child->ListDistToPrint) {
                model.TypUGen = type;
                model.FirstDistrib = distribution;
                addSides(distribution);
            }
        }
    } else if (TPrinterOut* printer = CreateFolioPrinter ? CreateFolioPrinter(model, dossier)
                                                         : CreateDoc(model, &dossier)) {
        PrinterOutArray << printer;
    }
    // A printer whose folio template is missing or unreadable prints nothing
    // sound: it leaves the dossier; every problem is told once a run.
    for (int i = int(PrinterOutArray.size()) - 1; i >= before; --i) {
        TPrinterOut* printer = PrinterOutArray[i].data();
        if (!printer)
            continue;
        const TTemplateProblem problem =
            FolioTemplateProblem(*printer, model.TitreDocument.isEmpty() ? model.NomDoc : model.TitreDocument);
        if (problem.text.isEmpty())
            continue;
        if (!m_templateProblems.contains(problem.text))
            m_templateProblems << problem.text;
        ReportDataFileFault(problem.text);
        if (problem.leftOut) {
            PrinterOutArray.removeAt(i);
            delete printer;
        }
    }
    // 4. Each printer made for the model is named after its own place in the
    //    run, so that the diagrams of one model never share a name.
    for (int i = before; i < PrinterOutArray.size(); ++i)
        NamePrinter(i, model);
}

void TMainFerlan5::AddGeneralDiagramPrinter(TModeleDoc& model, uint8_t typUGen, TFerCompositePrinterOut& dossier)
{
    model.TypUGen = typUGen;
    if (TPrinterOut* printer =
            CreateFolioPrinter ? CreateFolioPrinter(model, dossier) : CreateDoc(model, &dossier))
        PrinterOutArray << printer;
}

void TMainFerlan5::NamePrinter(int position, const TModeleDoc& model)
{
    TPrinterOut* printer = PrinterOutArray.value(position);
    if (!printer)
        return;
    printer->setObjectName(MakePrinterName(model.NomDoc, position));
    if (auto* folioPrinter = qobject_cast<TPrinterOutFolio*>(printer); folioPrinter && folioPrinter->Folio())
        folioPrinter->Folio()->FPrefixExportDXF =
            KindPrefix(model.ModelType, model.TypeChemin) + QString::number(model.IdxModel);
}

// ---- the end of the run

void TMainFerlan5::RestoreThreadLocale()
{
    platform::SetThreadLocale(ProgramThreadLocale(m_settings.RespectCurOptRegionales, FCurrentLCID));
}

void TMainFerlan5::DonePrinting()
{
    // 1. The project window of the run.
    TMDIChild* child = qobject_cast<TMDIChild*>(m_compositePrinter->DocAff());
    if (!child)
        child = ActiveChild();
    // 2. The default printer again, unless a preview follows.
    if (!DoPreview && !m_compositePrinter->DonePrintingForNewPreview)
        platform::Printer().SetPrinterIndex(-1);
    // 3. The run's lists go; its margins are kept for the next run.
    m_compositePrinter->ClearStringArray();
    if (!m_compositePrinter->IsExportGrf())
        FPrintMargins = m_compositePrinter->PageSetupDlg()->Margins;
    // 4. The dossiers go with the run; the printers of the run too.
    for (TCompositePrinterOut* dossier : m_compositePrinter->Items)
        if (dossier)
            dossier->ClearItems();
    const auto dossiers = m_compositePrinter->Items;
    m_compositePrinter->ClearItems();
    for (QPointer<TPrinterOut>& p : PrinterOutArray) {
        TPrinterOut* printer = p;
        p = nullptr;
        delete printer;
    }
    PrinterOutArray.clear();
    FirstPrinter = 0;
    for (const QPointer<TCompositePrinterOut>& d : dossiers)
        if (d)
            d->deleteLater();
    // 5. The state is kept while the project window is restored.
    const TPrintState kept = m_compositePrinter->State;
    m_compositePrinter->State = psNone;
    // 6. The run is over.
    SetInPrinting(false);
    // 7. The status line shows again as "Barre d'état" says.
    {
        QAction* stateBar = Command(QStringLiteral("ActDispStateBar"));
        statusBar()->setVisible(!stateBar || !stateBar->isCheckable() || stateBar->isChecked());
    }
    if (child) {
        // 8. The distribution that was current before the run.
        if (!CurDistBeforPrint.isEmpty() && CurDistBeforPrint.compare(child->FCurDistrib.FName) != 0)
            SetTabName(*child, CurDistBeforPrint);
        //    The selected circuit comes back with its distribution: the
        //    distributions the run went through cleared it.
        RestoreSelectedCircuit(*child, CirBeforPrint);
        // 9. The tree's node selected before the run.
        if (QTreeWidget* tree = projectTree(child); tree && !NodeBeforePrinting.isEmpty() &&
                                                    (!tree->currentItem() ||
                                                     tree->currentItem()->text(0).compare(
                                                         NodeBeforePrinting, Qt::CaseInsensitive) != 0)) {
            for (QTreeWidgetItemIterator it(tree); *it; ++it)
                if ((*it)->text(0).compare(NodeBeforePrinting, Qt::CaseInsensitive) == 0) {
                    tree->setCurrentItem(*it);
                    break;
                }
        }
        // 10. The alerts come back.
        child->FIgnorerAlerte = FIgnorerAlerte;
    }
    CurDistBeforPrint.clear();
    CirBeforPrint = TRecCir{};
    m_compositePrinter->State = kept;
    RestoreThreadLocale();
    // 11. Without a preview to follow, the board diagram's folio mode comes back.
    //     (12. The preview asked from the print dialog is started by the print command.)
    //     The printers and the default one are read afresh for the next run.
    if (!DoPreview)
        platform::Printer().Refresh();
    if (child && !DoPreview && FSModeFolio)
        if (auto* board = dynamic_cast<TUnifTab*>(WorkView(*child, TShowVision::tvUnifTab)))
            board->SetModeFolio(true);
    if (!DoPreview)
        FSModeFolio = false;
    // 13. The ribbon shows again.
    if (m_surfaces.ribbon)
        m_surfaces.ribbon->show();
}

} // namespace fer
