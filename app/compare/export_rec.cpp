// The record dump of a project and the overwrite question of 5.1 projects.
#include "compare/export_rec.h"

#include "compare/dump_comparison.h"
#include "compare/dump_file.h"
#include "compare/dump_lines.h"

#include "compare/dump_sections.h"
#include "curves/joule_loss_records.h"
#include "records/joule_losses.h"

#include "boards/list_distributions.h"
#include "circuits/list_circuits.h"
#include "document/idx.h"
#include "document/name_index.h"
#include "document/project_document.h"
#include "records/opt_calcul.h"
#include "records/rec_asi.h"
#include "records/rec_cir.h"
#include "records/rec_kan.h"
#include "records/rec_source.h"
#include "records/rec_tab.h"
#include "records/tt_rec.h"
#include "helpers/message_dialogs.h"
#include "services/main_window_services.h"
#include "platform/rtl/format_settings.h"

#include <QFileInfo>
#include <QHash>
#include <exception>
#include <stdexcept>
#include <memory>
#include <optional>

namespace fer {

namespace {

// Holds the one exporter, empty until ExportRec fills it. It is returned by reference so that
// ReleaseExportRec can empty it again.
std::unique_ptr<TExportRec>& Instance()
{
    static std::unique_ptr<TExportRec> instance;
    return instance;
}

// Progress of the dump on the main window, cleared on every way out.
struct TDumpProgress {
    // Looked up once, when the object is built. It may be null, and each method then does nothing,
    // so a dump can run without a main window.
    TMainWindowServices* main = MainWindowServices();
    void Start(qint64 max) const
    {
        if (main)
            main->Progress(QStringLiteral("Compare version"), max);
    }
    void Step(qint64 pos) const
    {
        if (main)
            main->ProgressStep(pos);
    }
    // Runs on the early return of -1 and when an exception leaves WriteDump, as well as at a
    // normal end.
    ~TDumpProgress()
    {
        if (main)
            main->ProgressEnd();
    }
};

} // namespace

// Creates the exporter on first use. The pointer is good only until ReleaseExportRec, after which
// a new call gives a fresh object without the earlier reference lists.
TExportRec* ExportRec()
{
    if (!Instance())
        Instance() = std::make_unique<TExportRec>();
    return Instance().get();
}

// Dropping the exporter also drops its lists of reference circuits, so a later test dump has to
// read them from the .Ref file. With a null `closing` only the exporter is released and the
// comparison window keeps its project.
void ReleaseExportRec(const TProjectDocument* closing)
{
    Instance().reset();
    // The comparison window no longer follows a project that closes.
    if (closing && FenFerlanComp().CurDoc == closing)
        FenFerlanComp().CurDoc = nullptr;
}

// Returned as a changeable reference so that the window's code can install its functions.
// ExportRecords tests them before calling, so they may be left unset.
TCompareWindowHooks& CompareWindowHooks()
{
    static TCompareWindowHooks hooks;
    return hooks;
}

// Runs one section so that a failure costs values but not lines. If the writer throws inside its
// fifth line, four are complete: the text is cut back to the end of the fourth, and a second run
// skips four lines and writes the rest as "key=". `write` must therefore be callable twice and
// produce the same keys in the same order both times.
void TExportRec::Guarded(const std::function<void(TSectionLines&)>& write)
{
    // Used when no project is set. It is static because TSectionLines keeps a reference to the
    // version rather than a copy.
    static const TCertify kCurrent{};
    const TCertify& version = FCurDoc ? FCurDoc->FOrigineVersion : kCurrent;
    TSectionLines lines(FText, version);
    try {
        write(lines);
    } catch (const std::exception& e) {
        ShowMessageEx(QString::fromUtf8(e.what()));
        // The section's other lines as keys without values, so that the dump
        // still pairs line by line with its partner.
        FText.truncate(lines.CompletedEnd());
        // The count belongs to this section alone, since `lines` is built anew for each one, and
        // it includes the Signature line.
        lines.KeysOnlyFrom(lines.Completed());
        try {
            // A second failure is dropped without a message: the section keeps the keys written so
            // far and the dump goes on with the next one.
            write(lines);
        } catch (const std::exception&) {
        }
    }
}

void TExportRec::ExportPar(const TOptCalcul& opt)
{
    Guarded([&](TSectionLines& w) {
        const auto& p = opt.OptCalcProt;
        const auto& c = opt.OptCalcCab;
        const auto& o = opt.OptCalc;
        w.Text("Signature", "PAR");
        w.P("AutomatProt", p.AutomatProt);
        w.P("AvecSel", p.AvecSel);
        w.P("AvecLim", p.AvecLim);
        w.P("AvecCoord", p.AvecCoord);
        w.P("kDeclasstTh", p.kDeclasstTh);
        w.P("kDeclasstFus", p.kDeclasstFus);
        w.P("TetaProtDis", p.TetaProtDis);
        w.P("TetaProtPdj", p.TetaProtPdj);
        w.P("AvecCoordIT", p.AvecCoordIT);
        w.P("FiliationFus", p.FiliationFus);
        w.P("LimitationFus", p.LimitationFus);
        w.P("VerifPdFInter", p.VerifPdFInter);
        w.P("IsPseudoChrono", p.IsPseudoChrono);
        w.P("IdxTempInter", p.IdxTempInter);
        w.P("VerIcw", p.VerIcw);
        w.P("SMaxMulti", c.SMaxMulti);
        w.P("SMinAlu", c.SMinAlu);
        w.P("TolInSurch", c.TolInSurch);
        w.P("kSurchSrcTGBT", c.kSurchSrcTGBT);
        w.P("PECondT", c.PECondT);
        w.P("NbCabPE", c.NbCabPE);
        w.P("RedNTab", c.RedNTab);
        w.P("RedNDiv", c.RedNDiv);
        w.P("RedPETab", c.RedPETab);
        w.P("RedPEDiv", c.RedPEDiv);
        w.P("AppliquerFs", c.AppliquerFs);
        w.P("SEquipot", c.SEquipot);
        w.P("TypePEMin", c.TypePEMin);
        // An if block rather than an early return as in the supply section, because the lines from
        // OptUC on belong to every version.
        if (w.FromVersion(5, 8)) {
            w.P("ValDefResTerre", c.ValDefResTerre);
            w.P("KRho1Te", c.KRho1Te);
            w.P("XTeParM", c.XTeParM);
            w.P("KI2tTe", c.KI2tTe);
            w.P("KRho2Te", c.KRho2Te);
        }
        w.P("OptUC", o.OptUC);
        w.P("TabAEquipot", o.TabAEquipot);
        w.P("UConsom", o.UConsom);
        w.P("OptMagBas", o.OptMagBas);
        w.P("NonAssSurchCC", o.NonAssSurchCC);
        w.P("ReglageTh", o.ReglageTh);
        w.P("FormuleFoison", o.FormuleFoison);
        w.P("NbPCaVide", o.NbPCaVide);
        w.P("AffPrix", o.AffPrix);
        w.P("PrixComplet", o.PrixComplet);
        w.P("TfMaxUC_Tab4AB", o.TfMaxUC_Tab4AB);
        w.P("CalcSpoParTab", o.CalcSpoParTab);
        w.P("MonnaieAffaire", o.MonnaieAffaire);
        w.P("MonnaieTauxConv", o.MonnaieTauxConv);
        w.P("IsCalcSI", o.IsCalcSI);
        w.P("IsCalcDU", o.IsCalcDU);
        w.P("IsCalcCI", o.IsCalcCI);
        w.P("IsCalcCC", o.IsCalcCC);
    });
}

void TExportRec::ExportGen(const TRecSource& src)
{
    Guarded([&](TSectionLines& w) {
        w.Text("Signature", "GEN");
        WriteGenLines(w, src);
    });
}

void TExportRec::ExportCir(const TRecCir& rec)
{
    Guarded([&](TSectionLines& w) {
        w.Text("Signature", "CIR");
        // The writer asks for the losses through this function, which tries three sources in turn:
        // the FJouleLosses hook, the studies WriteDump loaded in advance, then a separate read for
        // this one circuit. With no hook, studies or project, `pj` stays as it was passed in.
        WriteCirLines(w, rec, [this](const TRecCir& cir, TPertesJoule& pj) {
            if (FJouleLosses)
                FJouleLosses(cir, pj);
            else if (m_studies)
                m_studies->Read(cir.CirEx.GUID.text(), cir.DataSais.TypRecepteur, pj);
            else if (FCurDoc)
                ReadPertesJouleRec(*FCurDoc, cir.CirEx.GUID.text(), cir.DataSais.TypRecepteur, pj);
        });
    });
}

void TExportRec::ExportTab(const TRecTab& rec)
{
    Guarded([&](TSectionLines& w) {
        w.Text("Signature", "TAB");
        WriteTabLines(w, rec);
    });
}

void TExportRec::ExportAsi(const TRecASI& rec)
{
    Guarded([&](TSectionLines& w) {
        const auto& a = rec.AsiData;
        w.Text("Signature", "ASI");
        // The key is not the member's name here: ASI_Puissance is written as ASI_Pkva.
        w.P("ASI_Pkva", a.ASI_Puissance);
        w.P("ASI_Nbre", a.ASI_Nbre);
        w.P("ASI_NbreMin", a.ASI_NbreMin);
        w.P("#ASI_Reference", a.ASI_Reference);
        w.P("ASI_OffLine", a.ASI_OffLine);
    });
}

void TExportRec::ExportKan(const TRecKan& rec)
{
    Guarded([&](TSectionLines& w) {
        w.Text("Signature", "KAN");
        WriteKanLines(w, rec);
    });
}

// Writes the parameters, the supplies, the circuits, the boards and the trunkings, in that order.
// Returns the number of records written, or -1 when no project is set or the name does not end in
// .afr, and throws when the file cannot be committed. The parameters and the ASI sections are not
// counted.
int TExportRec::WriteDump(const QString& fileName, const QString& ext)
{
    TDumpProgress progress;
    progress.Start(1);
    if (!FCurDoc || QFileInfo(fileName).suffix().compare(QStringLiteral("afr"), Qt::CaseInsensitive) != 0)
        return -1;
    TProjectDocument& doc = *FCurDoc;
    // Empties the buffer on every way out, exceptions included. It is declared before `file`,
    // which works on the same buffer, so it is destroyed after it.
    struct TRelease {
        TDumpText& text;
        ~TRelease() { text.clear(); }
    } release{FText};
    FText.clear();
    // The supplies are left out, as they do not advance the progress either.
    const int total = doc.Circuits().Count() + doc.Tableaux().Count() + doc.KanaPrefs().Count();
    progress.Start(total);
    const QFileInfo fi(fileName);
    // Only the last suffix is replaced: "Site.v2.afr" with ".Ref" gives "Site.v2.Ref" in the same
    // folder.
    const QString output = fi.path() + QLatin1Char('/') + fi.completeBaseName() + ext;
    // The dump goes to its file as it is written, a block at a time, and
    // replaces the file only once whole.
    TDumpFile file(output, FText);
    // Flush is called only between records, so the buffer needs room beyond one block for the
    // record that passes the limit.
    FText.reserve(TDumpFile::kBlock + 65536);
    // Every record is read once, a circuit's dumped part alone; the
    // distributions are found by name from an index of their lists.
    const TNameIndexScope boardNames(doc.TableauxItems()), trunkingNames(doc.KanaPrefsItems());
    // The circuits' Joule-loss studies in one query rather than one a circuit.
    std::optional<TJouleLossStudies> studies;
    // With the hook set, ExportCir never gets as far as the studies, so the query would be wasted.
    if (!FJouleLosses)
        studies.emplace(doc);
    // m_studies points at a local object. This guard is declared after `studies` and so is
    // destroyed first, which sets the member back to null before the object goes, even on an
    // exception.
    struct TStudiesScope {
        const TJouleLossStudies*& held;
        ~TStudiesScope() { held = nullptr; }
    } studiesScope{m_studies};
    m_studies = studies ? &*studies : nullptr;

    int written = 0, step = 0;
    ExportPar(doc.FOptCalc);
    if (doc.SourceNormale()) {
        ExportGen(doc.SourceNormale()->FData);
        ++written;
    }
    if (doc.SecoursExiste()) {
        ExportGen(doc.SourceSecours()->FData);
        ++written;
    }
    TRecCir cir{};
    // A reference dump takes the circuits in project order and records them; any other extension
    // replays that recorded order, so that both dumps line up.
    if (ext.compare(QStringLiteral(".Ref"), Qt::CaseInsensitive) == 0) {
        FListRefElem.clear();
        FListRefIds.clear();
        FListRefFile = output;
        for (int i = 1; i <= doc.Circuits().Count(); ++i) {
            // A circuit that cannot be read ends the circuit loop only; the boards and trunkings
            // are still dumped.
            if (!doc.LitCir(i, cir))
                break;
            ExportCir(cir);
            FListRefElem << cir.DataSais.RepCir.text();
            const TIdx* idx = doc.Circuits().GetIdx(i);
            // An empty text is added when there is no index entry, because the two lists are
            // matched by position and must grow together.
            FListRefIds << (idx ? idx->GUID.text().trimmed() : QString());
            ++written;
            progress.Step(++step);
            file.Flush();
        }
    } else {
        progress.Start(FListRefElem.size());
        // The circuits by identifier, looked up once each (the first of an
        // identifier, as the list's own look-up finds it, case ignored).
        const bool byIds = FListRefIds.size() == FListRefElem.size();
        // False when the marks came from a .Ref file, since ExportTestDump then clears the
        // identifiers. The sizes differ and each circuit is looked up by its mark.
        QHash<QString, int> noOfId;
        if (byIds) {
            noOfId.reserve(doc.Circuits().Count());
            for (int i = 1; i <= doc.Circuits().Count(); ++i)
                if (const TIdx* idx = doc.Circuits().GetIdx(i)) {
                    const QString key = idx->GUID.text().toCaseFolded();
                    // Keeping the first entry matters when identifiers repeat: an insert without
                    // the test would leave the last circuit in the table.
                    if (!key.isEmpty() && !noOfId.contains(key))
                        noOfId.insert(key, i);
                }
        }
        for (qsizetype k = 0; k < FListRefElem.size(); ++k) {
            const QString& mark = FListRefElem[k];
            // The circuit of the reference by its identifier, else by its mark.
            const QString id = byIds ? FListRefIds[k] : QString();
            // Circuits are numbered from 1, so 0 stands for not found and leads to the look-up by
            // mark.
            int no = id.isEmpty() ? 0 : noOfId.value(id.toCaseFolded(), 0);
            if (no <= 0)
                no = doc.Circuits().NoItem(mark);
            // A reference circuit that the project no longer has, or that cannot be read, is
            // passed over and the loop goes on, unlike in the reference dump.
            if (no <= 0 || !doc.LitCir(no, cir))
                continue;
            ExportCir(cir);
            ++written;
            progress.Step(++step);
            file.Flush();
        }
    }
    for (int i = 1; i <= doc.Tableaux().Count(); ++i) {
        TTRec rec{};
        if (!doc.LitTabKan(doc.Tableaux().GetIdx(i)->Repere.text(), rec))
            break;
        ExportTab(rec.Tab);
        TRecASI asi{};
        // The ASI section comes straight after its board, found by the board's identifier, and
        // only when the board is flagged as having one.
        if (rec.Tab.HorsData.ASI_Oui && doc.LitAsi(rec.Tab.TabEx.GUID.text(), asi))
            ExportAsi(asi);
        ++written;
        progress.Step(++step);
        file.Flush();
    }
    for (int i = 1; i <= doc.KanaPrefs().Count(); ++i) {
        TTRec rec{};
        if (!doc.LitTabKan(doc.KanaPrefs().GetIdx(i)->Repere.text(), rec))
            break;
        ExportKan(rec.Kan);
        ++written;
        progress.Step(++step);
        file.Flush();
    }
    // Code page 1252 without byte-order mark, lines ended by CR LF.
    if (!file.Commit())
        throw std::runtime_error(QStringLiteral("%1: écriture impossible").arg(output).toStdString());
    return written;
}

void ExportRecords(QObject* sender, const QString& fileName, bool isRef, TProjectDocument* doc, bool showWindow)
{
    // A copy of the current settings with only the decimal separator changed, so the date formats
    // in it stay as they were.
    platform::TFormatSettings point = platform::FormatSettings();
    point.DecimalSeparator = QLatin1Char('.');
    const platform::FormatSettingsScope scope(point);
    TExportRec* exporter = ExportRec();
    exporter->FCurDoc = doc;
    exporter->WriteDump(fileName, isRef ? QStringLiteral(".Ref") : QStringLiteral(".Tst"));
    if (!isRef) {
        const TCompareWindowHooks& hooks = CompareWindowHooks();
        // The window is shown when asked for, and also when it is already visible. A reference
        // dump leaves it alone.
        if (hooks.show && (showWindow || (hooks.visible && hooks.visible())))
            hooks.show(sender);
    }
}

// Recovers the circuit marks, in file order, from a dump already on disk. It takes one mark for
// each CIR section, from the first RepCir line found there.
QStringList ReferenceDumpMarks(const QString& refFile)
{
    bool read = false;
    const QStringList lines = ReadDumpLines(refFile, read);
    QStringList marks;
    const QString title = QStringLiteral("RepCir=");
    const QString separator = QStringLiteral("  \u00A8  (");
    bool inCircuit = false;
    for (const QString& line : lines) {
        if (line.startsWith(QLatin1String("Signature="))) {
            inCircuit = line == QLatin1String("Signature=CIR");
            continue;
        }
        if (!inCircuit || !line.startsWith(title))
            continue;
        // For "RepCir=C1  ¨  (Pump)" the title takes 7 characters and the separator starts at 9,
        // so two characters, "C1", are kept. The search runs from the end, so a mark that itself
        // holds the separator stays whole. Without a separator the length is -1, which takes the
        // rest of the line.
        const int end = int(line.lastIndexOf(separator));
        marks << line.mid(title.size(), end < 0 ? -1 : end - int(title.size()));
        // Closes the section to further matches until the next CIR signature.
        inCircuit = false;
    }
    return marks;
}

void ExportTestDump(QObject* sender, const QString& fileName, TProjectDocument* doc)
{
    const QFileInfo fi(fileName);
    // Must be built exactly as WriteDump builds its output name, since the two are compared as
    // text below.
    const QString ref = fi.path() + QLatin1Char('/') + fi.completeBaseName() + QStringLiteral(".Ref");
    TExportRec* exporter = ExportRec();
    // Lists already in memory for this same file are kept, as they may hold identifiers, while the
    // file is read for marks only.
    if (exporter->FListRefFile != ref && QFileInfo(ref).isFile()) {
        exporter->FListRefElem = ReferenceDumpMarks(ref);
        // The old identifiers belong to another reference and would pair wrongly with the new
        // marks.
        exporter->FListRefIds.clear();
        exporter->FListRefFile = ref;
    }
    ExportRecords(sender, fileName, false, doc, true);
}

// True means the user answered No; false means that no question was needed or that the overwrite
// was accepted.
bool ConfirmOverwrite51(TProjectDocument& doc)
{
    const TCertify& v = doc.FOrigineVersion;
    // Holds for 4.9 and 5.1, but not for 5.2 or 6.0.
    if (!(v.Version < 5 || (v.Version == 5 && v.Revision < 2)))
        return false;
    const int answer = MessageDlgEx(QStringLiteral("Ecraser l'affaire 5.1. ? Cette affaire ne sera plus ouvrable "
                                                   "depuis une version < 5.2."),
                                    mtConfirmation, mbYes | mbNo, 0);
    if (answer == mrNo)
        return true;
    // Guarded reads this same field, so dumps made after the acceptance follow the version held in
    // FAutentic, with the lines that version brings.
    doc.FOrigineVersion = doc.FAutentic;
    return false;
}

} // namespace fer
