// The print run of the main window: the dossier printer of the run gets its
// dossiers before the first page (PreparePrinting), each dossier its
// documents' printers before it is drawn (InitialisePrinting), and the run
// frees them and restores the project window at its end (DonePrinting).
#include "folios/fer_composite_printer.h"
#include "helpers/fer_exceptions.h"
#include "mainwindow/main_window.h"
#include "print/documents/document_model.h"
#include "print/dossier_cover.h"
#include "print/framework/wait_window.h"
#include "projectwindow/mdi_child.h"

namespace fer {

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

// The stop asked in the wait window and confirmed ends the run.
void checkStop()
{
    if (AttenteAnnulee()) {
        FinAttente(true);
        throw EFerAbortPreview(QStringLiteral("Prévisualisation annulée"));
    }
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
    default:
        return true;
    }
}

void TMainFerlan5::PreparePrinting(TFerCompositePrinterOutExt& run)
{
    TMDIChild* child = qobject_cast<TMDIChild*>(run.DocAff());
    if (!child)
        child = ActiveChild();
    run.ClearItems();
    TWaitLevel wait(run.Title, false);
    run.StartPageNumber = 1;
    FTrackingListeModeles.clear();
    // One dossier for the whole run (the dossiers by distribution follow the
    // project window's list of distributions to print).
    auto* dossier = new TFerCompositePrinterOut(&run);
    dossier->Title = run.Title;
    dossier->SetDocAff(child);
    dossier->FileForExp = run.FileForExp;
    dossier->FileVers = run.FileVers;
    dossier->FNumDistribution = -1;
    dossier->InitialisePrinting = [this](TFerCompositePrinterOut* d) { InitialisePrinting(*d); };
    run.AddItem(dossier);
}

void TMainFerlan5::InitialisePrinting(TFerCompositePrinterOut& dossier)
{
    TMDIChild* child = qobject_cast<TMDIChild*>(dossier.FDocAff());
    if (!child)
        child = ActiveChild();
    if (!child)
        return;
    if (InPrinting() && !child->FParamImp.DossierParTableau)
        return;
    // The printers are built with the run idle; the run's state comes back after.
    const TPrintState runState = m_compositePrinter->State;
    m_compositePrinter->State = psNone;
    SetInPrinting(true);
    FIgnorerAlerte = child->FIgnorerAlerte;
    child->FIgnorerAlerte = true;
    FirstPrinter = int32_t(PrinterOutArray.size());
    struct TEnd {
        TMainFerlan5& w;
        TPrintState state;
        ~TEnd() { w.m_compositePrinter->State = state; }
    } end{*this, runState};
    TWaitLevel wait(QStringLiteral("Initialisation : "), child->FParamImp.TypeDoc == 2);
    const TOptPrintAfr params = child->FParamImp;
    auto addModel = [&](int modelId, int progress) {
        checkStop();
        TModeleDoc model;
        if (!LoadDocModelLang(modelId, params.LangueImp, model))
            return;
        if (!FTrackingListeModeles.contains(model.TitreDocument))
            FTrackingListeModeles << model.TitreDocument;
        if (!IsDocumentKindPrintable(model.ModelType, dossier))
            return;
        AttenteProgression(QStringLiteral("Initialisation : ") + dossier.Title + QStringLiteral("\r\n") + model.NomDoc,
                           progress);
        if (TPrinterOut* printer = CreateDoc(model.ModelType, &dossier)) {
            PrinterOutArray << printer;
            printer->setObjectName(MakePrinterName(model.NomDoc, int(PrinterOutArray.size()) - 1));
        }
    };
    if (params.TypeDoc == 1) {
        addModel(params.IDDoc, 100);
    } else if (params.TypeDoc == 2) {
        const QVector<int> models = DossierModelIds(params.IDDoc);
        for (int i = 0; i < models.size(); ++i)
            addModel(models[i], int(std::lround((i + 1) * 100.0 / models.size())));
    }
    // A dossier without a document's printer keeps its cover page.
    if (PrinterOutArray.size() == FirstPrinter) {
        auto* cover = new TDossierCoverPrinter(&dossier, child, DrawCover);
        cover->setObjectName(MakePrinterName(QStringLiteral("PageDeGarde"), int(PrinterOutArray.size())));
        PrinterOutArray << cover;
    }
    dossier.ClearItems();
    if (!dossier.IsExportGrf() && !FPrintMargins.IsEmpty())
        dossier.SetMargins(FPrintMargins);
    for (int i = FirstPrinter; i < PrinterOutArray.size(); ++i)
        dossier.AddItem(PrinterOutArray[i]);
}

void TMainFerlan5::DonePrinting()
{
    TMDIChild* child = qobject_cast<TMDIChild*>(m_compositePrinter->DocAff());
    if (!child)
        child = ActiveChild();
    if (!m_compositePrinter->IsExportGrf())
        FPrintMargins = m_compositePrinter->PageSetupDlg()->Margins;
    // The dossiers go with the run; the printers of the run too.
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
    const TPrintState kept = m_compositePrinter->State;
    m_compositePrinter->State = psNone;
    SetInPrinting(false);
    if (child)
        child->FIgnorerAlerte = FIgnorerAlerte;
    m_compositePrinter->State = kept;
}

} // namespace fer
