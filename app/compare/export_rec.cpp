// The record dump of a project and the overwrite question of 5.1 projects.
#include "compare/export_rec.h"

#include "boards/list_distributions.h"
#include "circuits/list_circuits.h"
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
#include "platform/rtl/float_text.h"
#include "platform/rtl/format_settings.h"

#include <QFileInfo>
#include <charconv>
#include <cstddef>
#include <exception>
#include <stdexcept>
#include <memory>

namespace fer {

namespace {

std::unique_ptr<TExportRec>& Instance()
{
    static std::unique_ptr<TExportRec> instance;
    return instance;
}

// A Single is widened exactly before it is written (0.1f gives 0.100000001490116).
QString F(double v) { return platform::FloatToStr(v, platform::FormatSettings()); }

// Progress of the dump on the main window, cleared on every way out.
struct TDumpProgress {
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
    ~TDumpProgress()
    {
        if (main)
            main->ProgressEnd();
    }
};

// The part of a circuit's record its dump writes: TabAmont to CabContenu.
constexpr int32_t kDumpedFrom = int32_t(offsetof(TRecCir, DataSais.TabAmont));
constexpr int32_t kDumpedSize =
    int32_t(offsetof(TRecCir, DataSais.CabContenu) + sizeof(TRecCir{}.DataSais.CabContenu)) - kDumpedFrom;

// Circuit `index` as its dump needs it (as LitCir tells): the dumped part
// read alone into `rec`, whose other bytes are left as they are; the record
// read whole where the part cannot be read so.
bool ReadDumpedCircuit(TProjectDocument& doc, int index, TRecCir& rec)
{
    if (doc.Circuits().ReadStoredPart(index, kDumpedFrom, kDumpedSize, reinterpret_cast<char*>(&rec) + kDumpedFrom))
        return !rec.DataSais.RepCir.isEmpty();
    return doc.LitCir(index, rec);
}

} // namespace

TExportRec* ExportRec()
{
    if (!Instance())
        Instance() = std::make_unique<TExportRec>();
    return Instance().get();
}

void ReleaseExportRec() { Instance().reset(); }

TCompareWindowHooks& CompareWindowHooks()
{
    static TCompareWindowHooks hooks;
    return hooks;
}

void TExportRec::Add(std::string_view key, std::string_view value)
{
    FText.ascii(key);
    FText.put('=');
    FText.ascii(value);
    FText.endLine();
}

void TExportRec::Add(std::string_view key, QStringView value)
{
    FText.ascii(key);
    FText.put('=');
    FText.text(value);
    FText.endLine();
}

void TExportRec::AddInt(std::string_view key, long long value)
{
    FText.ascii(key);
    FText.put('=');
    FText.number(value);
    FText.endLine();
}

void TExportRec::AddBool(std::string_view key, bool value) { Add(key, value ? "1" : "0"); }

bool TExportRec::FromVersion(int version, int revision) const
{
    if (!FCurDoc)
        return false;
    const TCertify& v = FCurDoc->FOrigineVersion;
    return v.Version > version || (v.Version == version && v.Revision >= revision);
}

void TExportRec::Guarded(const std::function<void()>& write)
{
    try {
        write();
    } catch (const std::exception& e) {
        ShowMessageEx(QString::fromUtf8(e.what()));
    }
}

void TExportRec::ExportPar(const TOptCalcul& opt)
{
    Guarded([&] {
        const auto& p = opt.OptCalcProt;
        const auto& c = opt.OptCalcCab;
        const auto& o = opt.OptCalc;
        Add("Signature", "PAR");
        AddBool("AutomatProt", p.AutomatProt);
        AddInt("AvecSel", p.AvecSel);
        AddBool("AvecLim", p.AvecLim);
        AddBool("AvecCoord", p.AvecCoord);
        Add("kDeclasstTh", F(p.kDeclasstTh));
        Add("kDeclasstFus", F(p.kDeclasstFus));
        AddInt("TetaProtDis", p.TetaProtDis);
        AddInt("TetaProtPdj", p.TetaProtPdj);
        AddBool("AvecCoordIT", p.AvecCoordIT);
        AddBool("FiliationFus", p.FiliationFus);
        AddBool("LimitationFus", p.LimitationFus);
        AddBool("VerifPdFInter", p.VerifPdFInter);
        AddBool("IsPseudoChrono", p.IsPseudoChrono);
        AddInt("IdxTempInter", p.IdxTempInter);
        AddBool("VerIcw", p.VerIcw);
        Add("SMaxMulti", F(c.SMaxMulti));
        Add("SMinAlu", F(c.SMinAlu));
        AddInt("TolInSurch", c.TolInSurch);
        AddBool("kSurchSrcTGBT", c.kSurchSrcTGBT);
        AddInt("PECondT", c.PECondT);
        AddInt("NbCabPE", c.NbCabPE);
        AddBool("RedNTab", c.RedNTab);
        AddBool("RedNDiv", c.RedNDiv);
        AddBool("RedPETab", c.RedPETab);
        AddBool("RedPEDiv", c.RedPEDiv);
        AddBool("AppliquerFs", c.AppliquerFs);
        Add("SEquipot", F(c.SEquipot));
        AddInt("TypePEMin", c.TypePEMin);
        if (FromVersion(5, 8)) {
            AddBool("ValDefResTerre", c.ValDefResTerre);
            Add("KRho1Te", F(c.KRho1Te));
            Add("XTeParM", F(c.XTeParM));
            Add("KI2tTe", F(c.KI2tTe));
            Add("KRho2Te", F(c.KRho2Te));
        }
        AddInt("OptUC", o.OptUC);
        AddBool("TabAEquipot", o.TabAEquipot);
        AddInt("UConsom", o.UConsom);
        AddInt("OptMagBas", o.OptMagBas);
        AddBool("NonAssSurchCC", o.NonAssSurchCC);
        AddInt("ReglageTh", o.ReglageTh);
        AddBool("FormuleFoison", o.FormuleFoison);
        AddInt("NbPCaVide", o.NbPCaVide);
        AddBool("AffPrix", o.AffPrix);
        AddBool("PrixComplet", o.PrixComplet);
        AddBool("TfMaxUC_Tab4AB", o.TfMaxUC_Tab4AB);
        AddBool("CalcSpoParTab", o.CalcSpoParTab);
        Add("MonnaieAffaire", o.MonnaieAffaire);
        Add("MonnaieTauxConv", F(o.MonnaieTauxConv));
        AddBool("IsCalcSI", o.IsCalcSI);
        AddBool("IsCalcDU", o.IsCalcDU);
        AddBool("IsCalcCI", o.IsCalcCI);
        AddBool("IsCalcCC", o.IsCalcCC);
    });
}

// The sections of supplies, circuits, boards and busbar trunkings carry their
// section line and the lines that name the record; their value lines come with
// the comparison tool.
void TExportRec::ExportGen(const TRecSource& src)
{
    Guarded([&] {
        Add("Signature", "GEN");
        Add("Repere", src.Repere);
    });
}

void TExportRec::ExportCir(const TRecCir& rec)
{
    Guarded([&] {
        const auto& s = rec.DataSais;
        static constexpr std::string_view kHead = "Signature=CIR\r\nTabAmont=", kMark = "\r\nRepCir=",
                                          kStyle = "  \xA8  (", kContent = ")\r\nCabContenu=", kEnd = "\r\n";
        // The four lines in place: each field takes a byte a unit at most,
        // the content an integer's digits.
        char* to = FText.open(kHead.size() + kMark.size() + kStyle.size() + kContent.size() + kEnd.size() +
                              sizeof s.TabAmont.chars + sizeof s.RepCir.chars + sizeof s.Style.chars + 24);
        to = TDumpText::asciiAt(to, kHead);
        to = TDumpText::fieldAt(to, s.TabAmont);
        to = TDumpText::asciiAt(to, kMark);
        // "RepCir=<mark>  \u00A8  (<style>)"
        to = TDumpText::fieldAt(to, s.RepCir);
        to = TDumpText::asciiAt(to, kStyle);
        to = TDumpText::fieldAt(to, s.Style);
        to = TDumpText::asciiAt(to, kContent);
        to = std::to_chars(to, to + 24, static_cast<int>(s.CabContenu)).ptr;
        to = TDumpText::asciiAt(to, kEnd);
        FText.close(to);
    });
}

void TExportRec::ExportTab(const TRecTab& rec)
{
    Guarded([&] {
        Add("Signature", "TAB");
        AddInt("TabNeutre", rec.TabData.TabNeutre);
        AddInt("UsTab", rec.TabData.UsTab);
        AddInt("U0Tab", rec.TabData.U0Tab);
        Add("RepTab", rec.TabData.RepTab);
    });
}

void TExportRec::ExportAsi(const TRecASI& rec)
{
    Guarded([&] {
        const auto& a = rec.AsiData;
        Add("Signature", "ASI");
        Add("ASI_Pkva", F(a.ASI_Puissance));
        AddInt("ASI_Nbre", a.ASI_Nbre);
        AddInt("ASI_NbreMin", a.ASI_NbreMin);
        Add("#ASI_Reference", a.ASI_Reference);
        AddBool("ASI_OffLine", a.ASI_OffLine);
    });
}

void TExportRec::ExportKan(const TRecKan& rec)
{
    Guarded([&] {
        Add("Signature", "KAN");
        AddInt("KanNeutre", rec.KanData.KanNeutre);
        AddInt("UsKan", rec.KanData.UsKan);
        AddInt("U0Kan", rec.KanData.U0Kan);
        Add("CircAmontKan", rec.KanData.CircAmontKan);
        Add("RepKan", rec.KanData.RepKan);
    });
}

int TExportRec::WriteDump(const QString& fileName, const QString& ext)
{
    TDumpProgress progress;
    progress.Start(1);
    if (!FCurDoc || QFileInfo(fileName).suffix().compare(QStringLiteral("afr"), Qt::CaseInsensitive) != 0)
        return -1;
    TProjectDocument& doc = *FCurDoc;
    struct TRelease {
        TDumpText& text;
        ~TRelease() { text.clear(); }
    } release{FText};
    FText.clear();
    const int total = doc.Circuits().Count() + doc.Tableaux().Count() + doc.KanaPrefs().Count();
    // About 25 bytes a line, 6 lines a record.
    FText.reserve(std::size_t(4096 + total * 160));
    progress.Start(total);
    const QFileInfo fi(fileName);
    const QString output = fi.path() + QLatin1Char('/') + fi.completeBaseName() + ext;
    // Every record is read once, a circuit's dumped part alone; the
    // distributions are found by name from an index of their lists.
    const TNameIndexScope boardNames(doc.TableauxItems()), trunkingNames(doc.KanaPrefsItems());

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
    if (ext.compare(QStringLiteral(".Ref"), Qt::CaseInsensitive) == 0) {
        FListRefElem.clear();
        for (int i = 1; i <= doc.Circuits().Count(); ++i) {
            if (!ReadDumpedCircuit(doc, i, cir))
                break;
            ExportCir(cir);
            FListRefElem << cir.DataSais.RepCir.text();
            ++written;
            progress.Step(++step);
        }
    } else {
        progress.Start(FListRefElem.size());
        for (const QString& mark : std::as_const(FListRefElem)) {
            const int no = doc.Circuits().NoItem(mark);
            if (no <= 0 || !ReadDumpedCircuit(doc, no, cir))
                continue;
            ExportCir(cir);
            ++written;
            progress.Step(++step);
        }
    }
    for (int i = 1; i <= doc.Tableaux().Count(); ++i) {
        TTRec rec{};
        if (!doc.LitTabKan(doc.Tableaux().GetIdx(i)->Repere.text(), rec))
            break;
        ExportTab(rec.Tab);
        TRecASI asi{};
        if (rec.Tab.HorsData.ASI_Oui && doc.LitAsi(rec.Tab.TabEx.GUID.text(), asi))
            ExportAsi(asi);
        ++written;
        progress.Step(++step);
    }
    for (int i = 1; i <= doc.KanaPrefs().Count(); ++i) {
        TTRec rec{};
        if (!doc.LitTabKan(doc.KanaPrefs().GetIdx(i)->Repere.text(), rec))
            break;
        ExportKan(rec.Kan);
        ++written;
        progress.Step(++step);
    }
    // Code page 1252 without byte-order mark, lines ended by CR LF.
    if (!FText.writeTo(output))
        throw std::runtime_error(QStringLiteral("%1: écriture impossible").arg(output).toStdString());
    return written;
}

void ExportRecords(QObject* sender, const QString& fileName, bool isRef, TProjectDocument* doc, bool showWindow)
{
    platform::TFormatSettings point = platform::FormatSettings();
    point.DecimalSeparator = QLatin1Char('.');
    const platform::FormatSettingsScope scope(point);
    TExportRec* exporter = ExportRec();
    exporter->FCurDoc = doc;
    exporter->WriteDump(fileName, isRef ? QStringLiteral(".Ref") : QStringLiteral(".Tst"));
    if (!isRef) {
        const TCompareWindowHooks& hooks = CompareWindowHooks();
        if (hooks.show && (showWindow || (hooks.visible && hooks.visible())))
            hooks.show(sender);
    }
}

bool ConfirmOverwrite51(TProjectDocument& doc)
{
    const TCertify& v = doc.FOrigineVersion;
    if (!(v.Version < 5 || (v.Version == 5 && v.Revision < 2)))
        return false;
    const int answer = MessageDlgEx(QStringLiteral("Ecraser l'affaire 5.1. ? Cette affaire ne sera plus ouvrable "
                                                   "depuis une version < 5.2."),
                                    mtConfirmation, mbYes | mbNo, 0);
    if (answer == mrNo)
        return true;
    doc.FOrigineVersion = doc.FAutentic;
    return false;
}

} // namespace fer
