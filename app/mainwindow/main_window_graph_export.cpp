// The command "Graphique...": the pages of a project's dossier written as
// metafiles (.wmf, .emf) or DXF drawings through the print run, each export
// recorded in the project's exchange journal. The project's print parameters
// and list of distributions to print are exchanged for the export's while
// the dialog is open and always given back.
#include "document/project_window_routines.h"
#include "exchange/exchange_history.h"
#include "folios/fer_composite_printer.h"
#include "helpers/busy_cursor.h"
#include "helpers/dxf_export_flag.h"
#include "helpers/fer_exceptions.h"
#include "helpers/message_dialogs.h"
#include "mainwindow/languages.h"
#include "mainwindow/main_window.h"

#include "catalogues/print_languages.h"
#include "mainwindow/run_progress_end.h"
#include "platform/dialogs/modal_dialogs.h"
#include "platform/rtl/date_time.h"
#include "print/framework/print_globals.h"
#include "projectwindow/mdi_child.h"
#include "services/folders.h"
#include "settings/export_graph_form.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <cerrno>
#include <cmath>
#include <cstring>

namespace fer {

namespace {

// The distributions a project window's export chose last, kept with the
// window for the session.
class TGraphExportState : public QObject {
public:
    // The window owns this object, so the choices vanish with it. The object name is the only mark
    // by which Of finds it again.
    explicit TGraphExportState(QObject* owner) : QObject(owner) { setObjectName(kName); }
    static constexpr const char* kName = "GraphExportState";
    QStringList ListDistToExp;
    // The text of the document last chosen in the dialog, which goes into the journal entry.
    QString Document;

    // Returns the window's state and creates it at the first call. The cast relies on no other
    // direct child of the window bearing this name.
    static TGraphExportState& Of(TMDIChild& child)
    {
        if (auto* s = child.findChild<QObject*>(QLatin1String(kName), Qt::FindDirectChildrenOnly))
            return *static_cast<TGraphExportState*>(s);
        return *new TGraphExportState(&child);
    }
};

// Lets a file name be appended directly: "/a/b" becomes "/a/b/". An empty folder stays empty,
// since a lone separator would mean the root.
QString withSeparator(const QString& folder)
{
    return folder.isEmpty() || folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

} // namespace

// Translates the dialog's AutoCAD choice into the version number the print run expects. The
// numbers follow no order, and a choice outside 2 to 10 gives 14.
uint8_t TMainFerlan5::DxfFileVersion(uint8_t autocadVers)
{
    switch (autocadVers) {
    case 2:
        return 13;
    case 3:
        return 12;
    case 4:
        return 11;
    case 5:
        return 10;
    case 6:
        return 9;
    case 7:
        return 2;
    case 8:
        return 15;
    case 9:
        return 18;
    case 10:
        return 21;
    default:
        return 14;
    }
}

// Chooses the target folder: the one entered in the dialog, else the projects folder if the
// settings ask for it, else the current folder. The result ends with a separator unless it is
// empty.
QString TMainFerlan5::GraphExportFolder(const QString& expFolder, const QString& currentFolder) const
{
    if (!expFolder.isEmpty())
        return withSeparator(expFolder);
    const QString projects = withSeparator(Folders().RepAFR());
    if (m_settings.UseRepAff)
        return projects;
    const QString temp = GetTempPathForAfr();
    // Files should not land in the temporary folder, so the projects folder replaces it. Both
    // paths are cleaned and compared without case, so "/Tmp/x/" and "/tmp/x" count as the same.
    if (!temp.isEmpty() &&
        QDir::cleanPath(currentFolder).compare(QDir::cleanPath(temp), Qt::CaseInsensitive) == 0)
        return projects;
    return withSeparator(currentFolder);
}

// Runs one export with the parameters stored in the project. The caller must already have set
// FileForExp, which holds the folder and prefix of the files. True means that the run reported
// success.
bool TMainFerlan5::ExportGrf(TMDIChild& child)
{
    // 1. The export parameters, the page list and the DXF version.
    const TOptExportGraph params = child.GetParamExpGraph();
    const TOptExpGrf& e = params.OptExport;
    TFerCompositePrinterOutExt& run = *m_compositePrinter;
    run.FileVers = DxfFileVersion(e.AutocadVers);
    // 2. The page range.
    if (e.Etendue_Toute) {
        run.PrintRange = prAllPages;
        run.ListPages.clear();
    } else {
        run.PrintRange = prPageNums;
        run.ListPages = e.Pages;
        run.FromPage = e.PageDe;
        run.ToPage = e.PageA;
    }
    // 3. The project of the run (given back at the end).
    run.SetDocAff(&child);
    // The destructor puts the shared printer back to no project and all pages on each way out,
    // including an exception from the run. The next print would otherwise inherit this range.
    struct TEnd {
        TFerCompositePrinterOutExt& run;
        ~TEnd()
        {
            run.SetDocAff(nullptr);
            run.PrintRange = prAllPages;
            run.ListPages.clear();
        }
    } end{run};
    // 4. By format.
    switch (e.ExpType) {
    case eg_WMF:
    case eg_EMF:
        // For metafiles the DXF version set above is replaced: 0 stands for WMF and 1 for EMF.
        run.FileVers = e.ExpType == eg_WMF ? 0 : 1;
        return run.SaveToWmfFile();
    case eg_DXF: {
        // The flag is up only while the DXF files are written and falls back when the block is
        // left.
        TFlagScope dxf(DxfExportFlag, true);
        if (params.OptPrint.DossierParTableau || e.UnSeulFichier)
            return run.SaveToDxfFileP(e.DXFPresentation, e.NombreCols);
        return run.SaveToDxfFile();
    }
    }
    // An unknown format writes nothing and counts as a failure.
    return false;
}

// Adds one line to the project's exchange journal. The parameters are read back from the project,
// so the caller must have stored those of this export first. Status 1 means exported, and the
// caller passes 8 for a failure.
void TMainFerlan5::AddGraphExportHistory(TMDIChild& child, uint8_t status)
{
    const TGraphExportState& state = TGraphExportState::Of(child);
    const TOptExportGraph params = child.GetParamExpGraph();
    const TOptExpGrf& e = params.OptExport;
    TExchangeHistory entry;
    // The entry is a plain record, zeroed first so that fields not set below hold no stray bytes.
    std::memset(&entry, 0, sizeof entry);
    entry.IONum = -1;
    entry.IOType = TIOType::ioExportGraphic;
    entry.IOModele.setText(state.Document.left(50));
    static const char* const kinds[] = {"... (.wmf)", "... (.emf)", "... (.dxf)"};
    // The journal keeps a pattern rather than each file's name: folder "/p/" and prefix "A1" give
    // "/p/A1... (.dxf)". The index is capped at 2, so a higher format value reads as DXF.
    entry.IONomFichier.setText(withSeparator(e.ExpFolder) + e.ExpPrefix +
                               QLatin1String(kinds[std::min<int>(e.ExpType, 2)]));
    entry.IODate = platform::Now();
    entry.IOIndiceG.setText(child.FInfos.IndiceG.text());
    entry.IOStatus = status;
    entry.IOAuteur.setText(UserName().left(50));
    // The export is recorded as whole only if all pages were asked for and the page list is empty.
    entry.IOPartiel = !(e.Etendue_Toute && e.Pages.isEmpty());
    entry.IOCanceled = false;
    TGestionExchangeHistory::Of(&child).AddEntry(entry);
}

QString TMainFerlan5::GraphExportHistoryText(TMDIChild& child)
{
    QStringList lines{QStringLiteral("Historique des exportations graphiques")};
    for (const TExchangeHistory& e : TGestionExchangeHistory::Of(&child).Entries()) {
        // The journal also holds other kinds of exchange, which are left out here.
        if (e.IOType != TIOType::ioExportGraphic)
            continue;
        const QDateTime at = platform::DateTimeToQDateTime(e.IODate);
        // The last three texts go in through one call, so a "%4" inside a file name is kept as it
        // is and not taken for a place to fill.
        lines << QStringLiteral("%1  %2  %3  %4")
                     .arg(e.IONum)
                     .arg(at.toString(QStringLiteral("dd/MM/yyyy hh:mm")), e.IONomFichier.text(),
                          e.IOStatus == 1 ? QStringLiteral("exportée") : QStringLiteral("échec"));
    }
    return lines.join(QLatin1Char('\n'));
}

// Gathers what the dialog starts from. It must run after the caller has put the export's list into
// ListDistToPrint, because that is the list it passes on.
TExportGraphModel::TInit TMainFerlan5::GraphExportInit(TMDIChild& child)
{
    TExportGraphModel::TInit init;
    init.Options = child.GetParamExpGraph();
    init.DistToPrint = child.ListDistToPrint;
    // The distributions under their supply.
    init.Distributions << TExportDistNode{QStringLiteral("Source normale"), true, -1, false};
    for (const QString& d : AllDistributionsToPrint(child))
        init.Distributions << TExportDistNode{d, false, 0, false};
    init.Documents = ExportGraphDocuments ? ExportGraphDocuments(child) : QVector<TExportDocNode>();
    // With no document list, the dialog still gets one entry, bearing the document number of the
    // print parameters.
    if (init.Documents.isEmpty())
        init.Documents << TExportDocNode{true, init.Options.OptPrint.IDDoc, QStringLiteral("Dossier"), 0};
    // The dialog works with language names. The command turns the chosen name back into an
    // identifier afterwards.
    for (const TPrintLanguage& l : PrintLanguages(init.Options.OptPrint.LangueImp))
        init.Languages << l.name;
    init.PrintLanguage = LanguageNameFromID(init.Options.OptPrint.LangueImp);
    init.ProjectsFolder = withSeparator(Folders().RepAFR());
    init.UseProjectsFolder = m_settings.UseRepAff;
    init.CurrentFolder = QDir::currentPath();
    init.TemporaryFolder = GetTempPathForAfr();
    init.NbCols = FExportGraphNbCols;
    return init;
}

void TMainFerlan5::ActImpExpGraphExecute(TMDIChild* child)
{
    // 1.
    if (!child)
        return;
    // The dialog and the preview run events, during which the project window may be closed. This
    // pointer then becomes null.
    QPointer<TMDIChild> guard(child);
    // 2. Usage tracking is not built: no page view is sent.
    // 3. The dialog; the dossier printer at rest.
    TExportGraphFrm dialog(this);
    m_compositePrinter->State = psNone;
    // 4. The project's print parameters and print list kept; the export's list in their place.
    TGraphExportState& state = TGraphExportState::Of(*child);
    const TOptPrintAfr parImp = child->GetParamImp();
    const QStringList listDist = child->ListDistToPrint;
    child->ListDistToPrint = state.ListDistToExp;
    // The restore runs on each way out from here on. If the window is gone its state object went
    // with it, so the destructor returns before touching either.
    struct TRestore {
        TMainFerlan5& w;
        QPointer<TMDIChild> child;
        TGraphExportState& state;
        TOptPrintAfr parImp;
        QStringList listDist;
        ~TRestore()
        {
            // 7. Given back whatever happened.
            w.FPrintingFilter.clear();
            if (!child)
                return;
            // The export's list is saved before the project's own list overwrites it. In the
            // reverse order the export's choice would be lost.
            state.ListDistToExp = child->ListDistToPrint;
            child->ListDistToPrint = listDist;
            child->SetParamImp(parImp);
            EndRunProgress(w, *child);
        }
    } restore{*this, guard, state, parImp, listDist};
    // 5. The dialog's parameters; selectivity, let-through energy and HV/LV selectivity are not exported.
    dialog.FirstInit(GraphExportInit(*child));
    dialog.HistoryCount = [guard] {
        return guard ? TGestionExchangeHistory::Of(guard.data()).NbEntryOf(TIOType::ioExportGraphic) : 0;
    };
    dialog.ShowHistory = [this, guard] {
        if (guard)
            ShowMessageEx(GraphExportHistoryText(*guard), this);
    };
    FPrintingFilter = {21, 23, 32};
    // 6. The dialog, again after each preview it asked for.
    do {
        // The preview stays open while this loop handles events, and the dialog comes back only
        // after it is closed.
        while (m_compositePrinter->State == psPreview)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        if (!guard)
            return;
        // Cleared before each showing, so the loop repeats only if the dialog sets it again to ask
        // for a preview.
        dialog.FKeepOpen = false;
        const int result = RunExportGraphDialog ? RunExportGraphDialog(dialog) : platform::ExecDialog(dialog);
        FExportGraphNbCols = dialog.Model.NbCols;
        TOptExportGraph params = dialog.Model.ParamExp;
        params.OptPrint.LangueImp = LangueIDFromName(dialog.Model.Languages.value(dialog.Model.Language));
        if (result == QDialog::Accepted) {
            // 1. The project takes the parameters.
            dialog.hide();
            repaint();
            // Two copies are needed: this one receives the resolved folder and is stored in the
            // project, while "params" keeps the folder as entered.
            TOptExportGraph kept = params;
            // With no document selected, the name from the previous export stays.
            if (dialog.Model.SelectedDocument >= 0)
                state.Document = dialog.Model.Documents[dialog.Model.SelectedDocument].Text;
            child->SetParamImp(params.OptPrint);
            child->ListDistToPrint = dialog.Model.DistToExport;
            // 2. The target folder and the files' prefix.
            const QString folder = GraphExportFolder(params.OptExport.ExpFolder, QDir::currentPath());
            kept.OptExport.ExpFolder = folder;
            child->SetParamExpGraph(kept);
            // The print run builds its file names on this text, so it is emptied after the export
            // and also when the folder cannot be made.
            m_compositePrinter->FileForExp = folder + params.OptExport.ExpPrefix;
            // 3. A folder that cannot be made: the system's reason, no export.
            errno = 0;
            if (!QDir().mkpath(folder)) {
                const QString reason = errno ? QString::fromLocal8Bit(std::strerror(errno)) : QString();
                ShowMessageEx(QStringLiteral("Impossible de créer le dossier « %1 » : %2").arg(folder, reason), this);
                m_compositePrinter->FileForExp.clear();
                // This jumps to the loop's condition, so the dialog returns only if FKeepOpen is
                // set.
                continue;
            }
            // 4. The export.
            uint8_t status = 8;
            {
                BusyCursorScope busy;
                TFlagScope exporting(GraphicExportActive, true);
                try {
                    // A run that returns false and one that throws both give 8, and both are
                    // recorded in the journal below. Only the exception shows a message here.
                    status = ExportGrf(*child) ? 1 : 8;
                } catch (const std::exception& e) {
                    ShowMessageEx(QString::fromUtf8(e.what()), this);
                    status = 8;
                }
            }
            m_compositePrinter->FileForExp.clear();
            FLastGraphExportStatus = status;
            AddGraphExportHistory(*child, status);
        } else if (dialog.FKeepOpen) {
            // The preview asked by the dialog, with its parameters as the print parameters.
            child->SetParamImp(params.OptPrint);
            child->ListDistToPrint = dialog.Model.DistToExport;
            try {
                m_compositePrinter->PageCount = 0;
                m_compositePrinter->SetDocAff(child);
                m_compositePrinter->Preview(true);
            } catch (const std::exception& e) {
                ExitPreview(e);
            }
        }
    } while (dialog.FKeepOpen && guard);
}

} // namespace fer
