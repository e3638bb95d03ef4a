// The record dump of a project and the overwrite question of 5.1 projects.
#include "compare/export_rec.h"

#include "boards/list_distributions.h"
#include "circuits/list_circuits.h"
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
#include "platform/rtl/text_encoding.h"

#include <QFileInfo>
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

QString I(long long v) { return QString::number(v); }
QString B(bool v) { return v ? QStringLiteral("1") : QStringLiteral("0"); }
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
        Add(QStringLiteral("Signature"), QStringLiteral("PAR"));
        Add(QStringLiteral("AutomatProt"), B(p.AutomatProt));
        Add(QStringLiteral("AvecSel"), I(p.AvecSel));
        Add(QStringLiteral("AvecLim"), B(p.AvecLim));
        Add(QStringLiteral("AvecCoord"), B(p.AvecCoord));
        Add(QStringLiteral("kDeclasstTh"), F(p.kDeclasstTh));
        Add(QStringLiteral("kDeclasstFus"), F(p.kDeclasstFus));
        Add(QStringLiteral("TetaProtDis"), I(p.TetaProtDis));
        Add(QStringLiteral("TetaProtPdj"), I(p.TetaProtPdj));
        Add(QStringLiteral("AvecCoordIT"), B(p.AvecCoordIT));
        Add(QStringLiteral("FiliationFus"), B(p.FiliationFus));
        Add(QStringLiteral("LimitationFus"), B(p.LimitationFus));
        Add(QStringLiteral("VerifPdFInter"), B(p.VerifPdFInter));
        Add(QStringLiteral("IsPseudoChrono"), B(p.IsPseudoChrono));
        Add(QStringLiteral("IdxTempInter"), I(p.IdxTempInter));
        Add(QStringLiteral("VerIcw"), B(p.VerIcw));
        Add(QStringLiteral("SMaxMulti"), F(c.SMaxMulti));
        Add(QStringLiteral("SMinAlu"), F(c.SMinAlu));
        Add(QStringLiteral("TolInSurch"), I(c.TolInSurch));
        Add(QStringLiteral("kSurchSrcTGBT"), B(c.kSurchSrcTGBT));
        Add(QStringLiteral("PECondT"), I(c.PECondT));
        Add(QStringLiteral("NbCabPE"), I(c.NbCabPE));
        Add(QStringLiteral("RedNTab"), B(c.RedNTab));
        Add(QStringLiteral("RedNDiv"), B(c.RedNDiv));
        Add(QStringLiteral("RedPETab"), B(c.RedPETab));
        Add(QStringLiteral("RedPEDiv"), B(c.RedPEDiv));
        Add(QStringLiteral("AppliquerFs"), B(c.AppliquerFs));
        Add(QStringLiteral("SEquipot"), F(c.SEquipot));
        Add(QStringLiteral("TypePEMin"), I(c.TypePEMin));
        if (FromVersion(5, 8)) {
            Add(QStringLiteral("ValDefResTerre"), B(c.ValDefResTerre));
            Add(QStringLiteral("KRho1Te"), F(c.KRho1Te));
            Add(QStringLiteral("XTeParM"), F(c.XTeParM));
            Add(QStringLiteral("KI2tTe"), F(c.KI2tTe));
            Add(QStringLiteral("KRho2Te"), F(c.KRho2Te));
        }
        Add(QStringLiteral("OptUC"), I(o.OptUC));
        Add(QStringLiteral("TabAEquipot"), B(o.TabAEquipot));
        Add(QStringLiteral("UConsom"), I(o.UConsom));
        Add(QStringLiteral("OptMagBas"), I(o.OptMagBas));
        Add(QStringLiteral("NonAssSurchCC"), B(o.NonAssSurchCC));
        Add(QStringLiteral("ReglageTh"), I(o.ReglageTh));
        Add(QStringLiteral("FormuleFoison"), B(o.FormuleFoison));
        Add(QStringLiteral("NbPCaVide"), I(o.NbPCaVide));
        Add(QStringLiteral("AffPrix"), B(o.AffPrix));
        Add(QStringLiteral("PrixComplet"), B(o.PrixComplet));
        Add(QStringLiteral("TfMaxUC_Tab4AB"), B(o.TfMaxUC_Tab4AB));
        Add(QStringLiteral("CalcSpoParTab"), B(o.CalcSpoParTab));
        Add(QStringLiteral("MonnaieAffaire"), o.MonnaieAffaire.text());
        Add(QStringLiteral("MonnaieTauxConv"), F(o.MonnaieTauxConv));
        Add(QStringLiteral("IsCalcSI"), B(o.IsCalcSI));
        Add(QStringLiteral("IsCalcDU"), B(o.IsCalcDU));
        Add(QStringLiteral("IsCalcCI"), B(o.IsCalcCI));
        Add(QStringLiteral("IsCalcCC"), B(o.IsCalcCC));
    });
}

// The sections of supplies, circuits, boards and busbar trunkings carry their
// section line and the lines that name the record; their value lines come with
// the comparison tool.
void TExportRec::ExportGen(const TRecSource& src)
{
    Guarded([&] {
        Add(QStringLiteral("Signature"), QStringLiteral("GEN"));
        Add(QStringLiteral("Repere"), src.Repere.text());
    });
}

void TExportRec::ExportCir(const TRecCir& rec)
{
    Guarded([&] {
        Add(QStringLiteral("Signature"), QStringLiteral("CIR"));
        Add(QStringLiteral("TabAmont"), rec.DataSais.TabAmont.text());
        FListElem << QStringLiteral("%1=%2 %3 (%4)")
                         .arg(QStringLiteral("RepCir"), rec.DataSais.RepCir.text(), QStringLiteral(" \u00A8 "),
                              rec.DataSais.Style.text());
        Add(QStringLiteral("CabContenu"), I(static_cast<int>(rec.DataSais.CabContenu)));
    });
}

void TExportRec::ExportTab(const TRecTab& rec)
{
    Guarded([&] {
        Add(QStringLiteral("Signature"), QStringLiteral("TAB"));
        Add(QStringLiteral("TabNeutre"), I(rec.TabData.TabNeutre));
        Add(QStringLiteral("UsTab"), I(rec.TabData.UsTab));
        Add(QStringLiteral("U0Tab"), I(rec.TabData.U0Tab));
        Add(QStringLiteral("RepTab"), rec.TabData.RepTab.text());
    });
}

void TExportRec::ExportAsi(const TRecASI& rec)
{
    Guarded([&] {
        const auto& a = rec.AsiData;
        Add(QStringLiteral("Signature"), QStringLiteral("ASI"));
        Add(QStringLiteral("ASI_Pkva"), F(a.ASI_Puissance));
        Add(QStringLiteral("ASI_Nbre"), I(a.ASI_Nbre));
        Add(QStringLiteral("ASI_NbreMin"), I(a.ASI_NbreMin));
        Add(QStringLiteral("#ASI_Reference"), a.ASI_Reference.text());
        Add(QStringLiteral("ASI_OffLine"), B(a.ASI_OffLine));
    });
}

void TExportRec::ExportKan(const TRecKan& rec)
{
    Guarded([&] {
        Add(QStringLiteral("Signature"), QStringLiteral("KAN"));
        Add(QStringLiteral("KanNeutre"), I(rec.KanData.KanNeutre));
        Add(QStringLiteral("UsKan"), I(rec.KanData.UsKan));
        Add(QStringLiteral("U0Kan"), I(rec.KanData.U0Kan));
        Add(QStringLiteral("CircAmontKan"), rec.KanData.CircAmontKan.text());
        Add(QStringLiteral("RepKan"), rec.KanData.RepKan.text());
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
        QStringList& list;
        ~TRelease() { list.clear(); }
    } release{FListElem};
    FListElem.clear();
    const int total = doc.Circuits().Count() + doc.Tableaux().Count() + doc.KanaPrefs().Count();
    FListElem.reserve(total * 8);
    progress.Start(total);
    const QFileInfo fi(fileName);
    const QString output = fi.path() + QLatin1Char('/') + fi.completeBaseName() + ext;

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
            if (!doc.LitCir(i, cir))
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
            if (no <= 0 || !doc.LitCir(no, cir))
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
    if (!platform::writeTextFile(output, FListElem.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"),
                                 platform::TextEncoding::Cp1252))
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
