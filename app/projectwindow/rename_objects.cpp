// The renaming tool's run: its preparation (working lists and registers),
// the marks that keep their names, the receiver and cable marks, and the
// driver that visits the distributions.
#include "projectwindow/rename_objects.h"

#include "boards/board_list.h"
#include "boards/trunking_list.h"
#include "circuits/list_circuits.h"
#include "document/name_prefixes.h"
#include "document/record_types.h"
#include "document/source_data.h"
#include "editing/assoc_positions.h"
#include "helpers/rec_array.h"
#include "projectwindow/auto_rename.h"
#include "projectwindow/distribution_compose.h"
#include "projectwindow/log_dial.h"
#include "projectwindow/mdi_child.h"
#include "records/rec_cir.h"
#include "records/rec_kan.h"
#include "records/rec_tab.h"
#include "records/tt_rec.h"

#include <cstring>

namespace fer {

TRenameChoice& RememberedRenameChoice()
{
    // One object shared by all callers: what a run assigns through the reference is what the next
    // dialog reads.
    static TRenameChoice choice;
    return choice;
}

bool RepereJdbIdentiqueCir(const TMDIChild& doc)
{
    // The prefixes are compared exactly, case included, and two empty prefixes count as the same.
    const TOptPrefix& p = doc.FOptGen.OptPrefix;
    return p.PrefixBase.JdbIdentiqueCir || p.PrefixBase.PrefixJdb.text() == p.PrefixEx.PrefixCirJdb.text();
}

TRenameRun::TRenameRun(TMDIChild& doc, const TRenameChoice& choice)
    : FDoc(doc), FChoice(choice), FRepereJdbIdentiqueCir(RepereJdbIdentiqueCir(doc))
{
}

TRenameRun::~TRenameRun() = default;

void TRenameRun::Log(const QString& text)
{
    // The text must hold a %1 for the distribution's name. Without a log window the line is
    // dropped.
    if (TLogDial* log = FDoc.LogDial())
        log->AddLogLine(TLogDial::WarningLine(QString(), text.arg(FCurDistrib)), 5);
}

bool TRenameRun::IsLockedForRename(const TRecCir& rec, bool bornes) const
{
    if (!FChoice.SkipLocked)
        return false;
    // With bornes set, a forced terminal block also counts as a lock, even when the circuit itself
    // is not locked.
    return rec.DataSais.Verrou || (bornes && rec.Bornier.ForceBorne);
}

// Tells whether a distribution must keep its name because the circuit that feeds it, normal or
// backup, is locked. The marks are looked up in the project's own circuit list, not in the working
// copy.
bool TRenameRun::UpstreamLocked(const QString& amontN, const QString& amontS)
{
    if (!FChoice.SkipLocked)
        return false;
    auto locked = [this](const QString& mark) {
        // An empty mark, a mark the list does not know and a record that cannot be read all count
        // as not locked.
        const int n = mark.isEmpty() ? 0 : FDoc.Circuits().NoItem(mark);
        TRecCir rec{};
        return n > 0 && FDoc.LitCir(n, rec) && IsLockedForRename(rec, false);
    };
    if (locked(amontN))
        return true;
    // When both supplies come from the same circuit it has just been tested, so it is not read
    // again.
    return !amontS.isEmpty() && !SameRef(amontS, amontN) && locked(amontS);
}

// Run before PrepareRename, which builds again just what the chosen families need. The registers
// of the other families stay null, so a pass may run only when its family was prepared.
void TRenameRun::FreeWorkLists()
{
    FListeCirs.clear();
    FListeCirsAsso.clear();
    FListeTableaux.clear();
    FListeKanaPrefs.clear();
    FCirNames.reset();
    FJdbNames.reset();
    FTabNames.reset();
    FKanNames.reset();
    FUsedNumbersRepAsso.reset();
    FUsedNumbersRepCable.reset();
    FUsedNumbersRepRecept.reset();
}

namespace {

// The copy keeps the list's order but counts from 0: item i of the list is out[i - 1]. The passes
// rely on this to go from a working index to a record number.
std::vector<TIdx> CopyItems(const TAfrListItems& list)
{
    std::vector<TIdx> out(size_t(list.Count()));
    for (int i = 1; i <= list.Count(); ++i)
        std::memcpy(static_cast<void*>(&out[size_t(i - 1)]), list.GetIdx(i), sizeof(TIdx));
    return out;
}

} // namespace

int TRenameRun::WorkIndexOf(const TWorkList& list, const QString& mark) const
{
    // Returns an index from 0, or -1 when nothing matches. An empty mark is refused at once, as it
    // would otherwise match the first item without a name.
    if (mark.isEmpty())
        return -1;
    for (size_t i = 0; i < list.size(); ++i)
        if (SameRef(list[i].Repere, mark))
            return int(i);
    return -1;
}

void TRenameRun::CopyBack(const TWorkList& work, TAfrListItems& list, bool associated)
{
    // The lists keep their items (other objects hold them); the changed ones
    // take the working copy and their dictionary key again, every old key
    // dropped first so that two items exchanging names find their own.
    std::vector<int> changed;
    // The items are compared byte for byte, and the loop also stops at the end of the working
    // copy. A working list that was never filled therefore leaves the project's list as it is.
    for (int i = 1; i <= list.Count() && size_t(i) <= work.size(); ++i)
        if (std::memcmp(list.GetIdx(i), &work[size_t(i - 1)], sizeof(TIdx)) != 0)
            changed.push_back(i);
    for (const int i : changed)
        list.Dic().RemoveItem(list.GetIdx(i));
    for (const int i : changed) {
        list.SetIdx(i, work[size_t(i - 1)]);
        TIdx* item = list.GetIdx(i);
        // An item without a mark gets no key. Associated circuits are keyed by mark and upstream
        // distribution together, so the same key must be built here as in WriteCirArray's lookup.
        const QString mark = item->Repere.text();
        if (!mark.isEmpty())
            list.Dic().Add(associated ? TListCircuits::AssocKey(mark, item->Cir.TabAmont.text()) : mark, item);
    }
}

// ------------------------------------------------------------ preparation

void TRenameRun::PrepareRename()
{
    // The order of the steps counts: SetCirPrefixes uses FCirNames without a test, and
    // FillDistribNumbers needs FCurrentDistrib, which RenameObject sets before it calls this.
    const TOptPrefix& p = FDoc.FOptGen.OptPrefix;
    const uint8_t digits = p.PrefixBase.PrefixFormat;
    // 1. The working circuit list.
    FListeCirs = CopyItems(FDoc.Circuits());
    // The first prefixes are made without a distribution name. The caller sets FCurDistrib
    // afterwards, since a value given earlier is lost here.
    FCurDistrib.clear();
    FPrefixeGlobal = !p.PrefixBase.CirUseDistName;
    // 2. Its registers.
    FCirNames = std::make_unique<TAutoNameCir>(kRecCirFirst);
    FCirNames->SetUsePrefixEx(p.PrefixEx.UseAdvancedPrefix);
    FCirNames->SetPrefixFormat(digits);
    // The name passed by the register is ignored: ActualizeCirPrefix works from FCurDistrib, which
    // must already hold the distribution in hand when the register calls back.
    FCirNames->SetActualizePrefix([this](const QString&) { ActualizeCirPrefix(); });
    FJdbNames = std::make_unique<TAutoName>(kRecJdb);
    FJdbNames->SetPrefixFormat(digits);
    FJdbNames->SetNamePrefix(p.PrefixBase.PrefixJdb.text());
    // 3.
    SetCirPrefixes();
    // 4. The working associated-circuit list.
    FListeCirsAsso = CopyItems(FDoc.CircuitsAsso());
    // 5. Boards and busbar trunkings.
    if (FChoice.Circuits || FChoice.Distribs) {
        FListeTableaux = CopyItems(FDoc.Tableaux());
        FListeKanaPrefs = CopyItems(FDoc.KanaPrefs());
        FTabNames = std::make_unique<TAutoName>(kRecTab);
        FTabNames->SetPrefixFormat(digits);
        FTabNames->SetNamePrefix(p.PrefixBase.PrefixTableaux.text());
        FKanNames = std::make_unique<TAutoName>(kRecKan);
        FKanNames->SetPrefixFormat(digits);
        FKanNames->SetNamePrefix(p.PrefixBase.PrefixCanaPrefs.text());
        FTabNames->Clear();
        FKanNames->Clear();
        // Both registers must exist before the first of these calls, because each call writes the
        // kept names into the two of them.
        FillDistribNumbers(FListeTableaux);
        FillDistribNumbers(FListeKanaPrefs);
    }
    // 6-8. Associated-circuit, cable and receiver marks.
    auto make = [&](uint8_t kind, TTypeRepere type, TListCircuits* l1, TListCircuits* l2, bool useDistName) {
        // The option is passed inverted, in the same sense as FPrefixeGlobal above.
        auto r = std::make_unique<TAutoRename>(kind, type, l1, l2, !useDistName);
        r->FOnMkPrefix = [this](uint8_t k, const QString& d) { return FDoc.MkPrefixCirs(k, d); };
        // The callbacks hold this run's address. The registers belong to the run, so they must not
        // be handed to an object that outlives it.
        r->IsLocked = [this](const TRecCir& rec) { return IsLockedForRename(rec, false); };
        r->SetPrefixFormat(digits);
        r->PorteeGlobale = FChoice.Etendue == 1;
        // A first filling with no distribution named. The receiver and cable passes fill their
        // register again for each distribution they visit.
        r->FillUsedNumbers(QString());
        return r;
    };
    if (FChoice.CirAssos)
        FUsedNumbersRepAsso = make(kPrefixCirAss, TTypeRepere::tr_CirAss, &FDoc.CircuitsAsso(), nullptr,
                                   p.PrefixBase.CirAssoUseDistName);
    if (FChoice.Cables)
        FUsedNumbersRepCable = make(kPrefixCable, TTypeRepere::tr_Cable, &FDoc.Circuits(), &FDoc.CircuitsAsso(),
                                    p.PrefixEquip.CableUseDistName);
    if (FChoice.Recepteurs)
        FUsedNumbersRepRecept = make(kPrefixRecept, TTypeRepere::tr_Recepteur, &FDoc.Circuits(), nullptr,
                                     p.PrefixEquip.ReceptUseDistName);
}

void TRenameRun::SetCirPrefixes()
{
    // The prefixes are made for FCurDistrib as it stands at the call. The default register gets
    // one in every case, the registers of kinds 1 to 10 only when advanced prefixes are in use.
    FCirNames->DefaultNames().SetNamePrefix(FDoc.MkPrefixCirs(kPrefixCirDefault, FCurDistrib));
    if (FDoc.FOptGen.OptPrefix.PrefixEx.UseAdvancedPrefix)
        for (uint8_t kind = 1; kind <= 10; ++kind)
            FCirNames->SetNamePrefix(kind, FDoc.MkPrefixCirs(kind, FCurDistrib));
}

TAutoName& TRenameRun::CirNames(uint8_t kind) { return FCirNames->CirType2NamesList(kind); }

// Rebuilds the set of circuit names that may not be given. With FCurDistrib at T1, an unlocked C3
// under T1 is left out, so C3 can be given again, while c4 under T2 is registered as C4. With
// FCurDistrib empty, only the names of locked circuits are registered.
void TRenameRun::ActualizeCirPrefix()
{
    if (!FCirNames)
        return;
    if (FJdbNames)
        FJdbNames->Clear();
    FCirNames->ClearAll();
    for (size_t i = 0; i < FListeCirs.size(); ++i) {
        const TIdx& item = FListeCirs[i];
        bool keep = !FCurDistrib.isEmpty() && !SameRef(item.Cir.TabAmont, FCurDistrib);
        if (!keep) {
            TRecCir rec{};
            // The lock is in the record, not in the index item, so the record is read. Working
            // index i goes with record i + 1; one that cannot be read does not keep its name.
            keep = FDoc.LitCir(int(i + 1), rec) && IsLockedForRename(rec, false);
        }
        if (keep)
            FCirNames->SetUniqueName(item.Repere.text().toUpper(), true);
    }
}

// True for the distribution that a source feeds directly, whose name is then kept. Under the
// backup source this holds only when the distribution has no normal upstream circuit.
bool TRenameRun::IsFedBySource(const QString& name, const TIdx& item) const
{
    if (const TSourceData* normal = FDoc.SourceNormale())
        if (SameRef(name, FDoc.TabSuivCir(normal->FData.Repere.text())))
            return true;
    if (FDoc.SecoursExiste())
        if (const TSourceData* backup = FDoc.SourceSecours())
            if (SameRef(name, FDoc.TabSuivCir(backup->FData.Repere.text())) && item.Distrib.AmontN.isEmpty())
                return true;
    return false;
}

void TRenameRun::FillDistribNumbers(const TWorkList& list)
{
    for (const TIdx& item : list) {
        const QString name = item.Repere.text();
        // Three reasons to keep a name: the run covers another distribution only, a circuit
        // upstream is locked, or a source feeds it directly. Over the whole project the first one
        // falls away.
        const bool keep = (FChoice.Etendue == 0 && !SameRef(name, FCurrentDistrib)) ||
                          UpstreamLocked(item.Distrib.AmontN.text(), item.Distrib.AmontS.text()) ||
                          IsFedBySource(name, item);
        if (!keep)
            continue;
        // A kept name is taken in both registers: boards and busbar trunkings never share a name.
        FTabNames->SetUniqueName(name, true);
        FKanNames->SetUniqueName(name, true);
    }
}

void TRenameRun::FillJdbNumbers(const QString& distribName)
{
    FJdbNames->Clear();
    for (size_t i = 0; i < FListeCirsAsso.size(); ++i) {
        const TIdx& item = FListeCirsAsso[i];
        // When only the current distribution is renamed, the marks of all the others are taken.
        // Over the whole project this test is false, and only the locked items of type 12 are
        // registered.
        bool keep = FChoice.Etendue == 0 && !SameRef(item.Cir.TabAmont, distribName);
        // The record is read for this type alone. An item of another type under the distribution
        // in hand leaves its mark free.
        if (!keep && item.Recept == 12) {
            TRecCir rec{};
            keep = FDoc.LitCirAss(int(i + 1), rec) && IsLockedForRename(rec, false);
        }
        if (keep)
            FJdbNames->SetUniqueName(item.Repere.text().toUpper(), true);
    }
}

// ------------------------------------------------ receiver and cable marks

void TRenameRun::InsertInDiagramOrder(TCirArray& items, const TTRec& rec)
{
    // The associated circuits placed before their circuit have negative positions.
    int at = 0;
    // Expects the negative positions at the front of the array. With positions -2, -1 and 1 the
    // loop stops at 2, and the circuit goes between -1 and 1.
    while (at < items.Count() && items.Items(at).Cir.DataUnif.PosCirAss < 0)
        ++at;
    items.Insert(at, rec);
}

void TRenameRun::InsertInDiagramOrder(TCirArray& items, const TRecCir& rec)
{
    TTRec t{};
    // TTRec is a union, so a circuit record copied to its start can be read back through its Cir
    // member. The bytes after it stay zero.
    std::memcpy(static_cast<void*>(&t), &rec, sizeof rec);
    InsertInDiagramOrder(items, t);
}

// Finds each record's place again by its mark, so RepCir must still be the mark known to the
// project's lists. Other fields may have changed. A record of another type, or one not found, is
// passed over without a message.
void TRenameRun::WriteCirArray(const TCirArray& items)
{
    for (int k = 0; k < items.Count(); ++k) {
        const TRecCir rec = items.Items(k).Cir;
        const uint8_t kind = rec.DataSais.TypRecepteur;
        const QString mark = rec.DataSais.RepCir.text();
        if (kind >= 1 && kind <= 10) {
            if (const int n = FDoc.Circuits().NoItem(mark); n > 0)
                FDoc.EcritCir(n, rec, true, nullptr);
        } else if (kind == 11 || kind == 12) {
            TIdx* found = nullptr;
            TListCircuits& list = FDoc.CircuitsAsso();
            // The mark alone is not enough here: associated circuits are keyed by their upstream
            // distribution too.
            if (list.Dic().TryGetIdx(TListCircuits::AssocKey(mark, rec.DataSais.TabAmont.text()), found))
                if (const int n = list.PositionOf(found); n > 0)
                    FDoc.EcritCirAss(n, rec);
        }
    }
}

void TRenameRun::RenameRecepteurs()
{
    Log(QStringLiteral("Récepteurs renommés pour la distibution %1"));
    // The register is filled again for this distribution before any mark is asked of it.
    FUsedNumbersRepRecept->FillUsedNumbers(FCurDistrib);
    TListCircuits& list = FDoc.Circuits();
    for (int i = 1; i <= list.Count(); ++i) {
        const TIdx* item = list.GetIdx(i);
        // Circuits that feed a board, a trunking, a transformer or a busbar get no receiver mark.
        if (!item || !SameRef(item->Cir.TabAmont, FCurDistrib) || item->Recept == 6 || item->Recept == 7 ||
            item->Recept == 9 || item->Recept == 10)
            continue;
        TRecCir rec{};
        if (!FDoc.LitCir(i, rec))
            continue;
        // The lock protects a mark that exists. A locked circuit whose receiver has no mark goes
        // on and gets one.
        if (IsLockedForRename(rec, false) && !rec.CtrlX2.RepRecept.isEmpty())
            continue;
        // The copy must be taken before the mark is cleared, since the write below is given the
        // record as it was.
        const TRecCir old = rec;
        rec.CtrlX2.RepRecept.clear();
        // A mark derived from the circuit's own mark comes first. The register is asked only when
        // there is none, so no number is used up for nothing.
        QString mark = FDoc.RepReceptFromRepCir(rec);
        if (mark.isEmpty())
            mark = FUsedNumbersRepRecept->GetUniqueName();
        rec.CtrlX2.RepRecept.setText(mark.left(25));
        FDoc.EcritCir(i, rec, true, &old);
    }
}

// Works on the record in memory only; the caller writes it. The order of the tests matters: a
// locked mark is kept even when the cable has no length, while an unlocked one is cleared first.
// An unlocked circuit of length 0 marked W5 therefore ends without a cable mark.
void TRenameRun::GiveCableMark(TRecCir& rec)
{
    if (rec.DataSais.TypRecepteur == 10)
        return;
    if (IsLockedForRename(rec, false) && !rec.DataSais.RepereCable.isEmpty())
        return;
    rec.DataSais.RepereCable.clear();
    if (rec.DataSais.Longueur <= 0)
        return;
    QString mark = FDoc.RepCableFromRepCir(rec);
    if (mark.isEmpty())
        mark = FUsedNumbersRepCable->GetUniqueName();
    // The mark is cut to its first 25 characters.
    rec.DataSais.RepereCable.setText(mark.left(25));
}

void TRenameRun::RenameCables()
{
    Log(QStringLiteral("Câbles renommés pour la distibution %1"));
    FUsedNumbersRepCable->FillUsedNumbers(FCurDistrib);
    // Marks are given in the order of the array, so whoever fills it decides the order in which
    // numbers are used.
    auto markAll = [this](TCirArray& items) {
        for (int k = 0; k < items.Count(); ++k) {
            TTRec t = items.Items(k);
            GiveCableMark(t.Cir);
            // The mark was put on the copy t, so it has to be stored back before WriteCirArray
            // reads the array.
            items.SetItems(k, t);
        }
        WriteCirArray(items);
    };
    // The incoming side: the associated circuits of the upstream circuits.
    TTRec dist{};
    // A name with no record skips the incoming side only; the outgoing circuits below are still
    // handled.
    if (FDoc.LitTabKan(FCurDistrib, dist)) {
        TCirArray items;
        auto add = [&](const QString& upstream) {
            TCirArray some;
            CirAssoOf(FDoc, FCurDistrib, upstream, some);
            for (int k = 0; k < some.Count(); ++k)
                items.Add(some.Items(k));
        };
        const uint8_t type = dist.DebR.tRec;
        if (type == kRecTab) {
            const QString n = dist.Tab.TabData.CircAmontN.text(), s = dist.Tab.TabData.CircAmontS.text();
            if (!n.isEmpty())
                add(n);
            // The same circuit on both supplies is added once, otherwise its associated circuits
            // would be marked twice and use up two numbers.
            if (!s.isEmpty() && !SameRef(s, n))
                add(s);
        } else if (type == kRecKan) {
            add(dist.Kan.KanData.CircAmontKan.text());
        } else if (type == kRecTransfo) {
            add(dist.Tab.TabData.CircAmontN.text());
        }
        markAll(items);
    }
    // The outgoing circuits with their associated circuits.
    TListCircuits& list = FDoc.Circuits();
    for (int i = 1; i <= list.Count(); ++i) {
        const TIdx* item = list.GetIdx(i);
        if (!item || !SameRef(item->Cir.TabAmont, FCurDistrib))
            continue;
        TRecCir rec{};
        if (!FDoc.LitCir(i, rec))
            continue;
        TCirArray items;
        CirAssoOf(FDoc, rec.DataSais.TabAmont.text(), rec.DataSais.RepCir.text(), items);
        // The circuit takes its place after the associated circuits drawn before it, so the cable
        // numbers follow the diagram.
        InsertInDiagramOrder(items, rec);
        markAll(items);
    }
}

// ----------------------------------------------------------------- driver

void TRenameRun::MarkDistribModified(const QString& name)
{
    TTRec rec{};
    if (!FDoc.LitTabKan(name, rec))
        return;
    // The record is a union, so the flag must be set through the member that matches its kind.
    // Through the other one it could land on unrelated bytes.
    const bool isTab = FDoc.DistIsTab(name);
    bool set = false;
    if (FChoice.Protections || FChoice.Circuits) {
        (isTab ? rec.Tab.RecalculerMeA : rec.Kan.RecalculerMeA) = true;
        set = true;
    }
    if (FChoice.Bornes) {
        (isTab ? rec.Tab.BornesModifies : rec.Kan.BornesModifies) = TBorneState::tbs_Actualiser;
        set = true;
    }
    // With neither family chosen the record is left unwritten.
    if (set)
        FDoc.EcritTabKan(name, rec);
}

QStringList TRenameRun::TreeDistribs()
{
    // The hidden check tree: under the normal source the distributions reached
    // from the one it feeds through normal circuits, then the same from the
    // backup source through backup circuits.
    QStringList sources, order;
    auto addTree = [&](const TSourceData* source, TSupplySet modes) {
        if (!source)
            return;
        const QString name = source->FData.Repere.text();
        sources << name;
        // A source that feeds nothing adds no branch, but its name is already in the list of those
        // to leave out.
        const QString first = FDoc.TabSuivCir(name);
        if (first.isEmpty())
            return;
        for (const TElTreeNode& node :
             ComposeElTree(FDoc, first, modes, false, FDoc.FOldSensTri, FDoc.FOldModeTri, 0))
            order << node.name;
    };
    addTree(FDoc.SourceNormale(), TSupplySet{1, 2});
    if (FDoc.SecoursExiste())
        addTree(FDoc.SourceSecours(), TSupplySet{3, 3});
    QStringList visited;
    // The first appearance decides the place, letter case ignored. T1 and T2 under the normal
    // source, then t2 and T3 under the backup one, give T1, T2, T3.
    for (const QString& name : order)
        if (!sources.contains(name, Qt::CaseInsensitive) && !visited.contains(name, Qt::CaseInsensitive))
            visited << name;
    return visited;
}

void TRenameRun::RenameObject()
{
    // 1-2. A log section; the tab strip posts no refresh while names change.
    FDoc.StartLog(QStringLiteral("Renommer effectuée le : %s"));
    // Set for the whole run and cleared by the destructor below, so a pass that throws still ends
    // the log section and lets the refreshes through.
    FDoc.FDiffereMajCurdistPost = true;
    struct TEnd {
        TMDIChild& doc;
        ~TEnd()
        {
            // 7. Whatever happened.
            doc.StopLog();
            doc.FDiffereMajCurdistPost = false;
        }
    } end{FDoc};
    // The passes read every record several times: through one view of the working copy.
    const TRecordReads reads(FDoc);
    // 3.
    FCurrentDistribUpdated = false;
    // Must come before PrepareRename, which compares every distribution with this name to see
    // which ones are out of scope.
    FCurrentDistrib = FDoc.FCurDistrib.FName;
    // 4.
    FreeWorkLists();
    PrepareRename();
    // The receiver and cable passes look the project's records up by their marks, so they run once
    // the new names have been applied to the project.
    auto others = [this] {
        if (FChoice.CirAssos)
            RenameCirAsso();
        if (FChoice.Recepteurs)
            RenameRecepteurs();
        if (FChoice.Cables)
            RenameCables();
        if (FChoice.Protections)
            RenameProtections();
        if (FChoice.Bornes)
            RenameBornes();
    };
    if (FChoice.Etendue == 0) {
        // 5. The current distribution.
        FCurDistrib = FCurrentDistrib;
        // PrepareRename worked with no current distribution. Now that it is known, the circuit
        // names of all the others must be registered as taken.
        ActualizeCirPrefix();
        if (FChoice.Distribs) {
            // The later passes select circuits by distribution name, so they go on with the name
            // returned here.
            FCurDistrib = RenameDistrib();
            ApplyDistribRenames();
        }
        if (FChoice.Circuits) {
            RenameCircuits();
            ApplyCirRenames();
        }
        if (FChoice.Jdb) {
            RenameJdb();
            ApplyJdbRenames();
        }
        others();
        MarkDistribModified(FDoc.FCurDistrib.FName);
        return;
    }
    // 6. Every distribution of the project, each once per pass.
    QStringList visited = TreeDistribs();
    if (FChoice.Distribs) {
        for (const QString& name : visited) {
            FCurDistrib = name;
            RenameDistrib();
        }
        // Applied once, after every distribution has been visited: the loop above walks the old
        // names, which must stay valid until its end.
        ApplyDistribRenames();
        // The list still holds the old names, so the tree is walked again for the passes that
        // follow.
        visited = TreeDistribs();
    }
    if (FChoice.Circuits) {
        for (const QString& name : visited) {
            FCurDistrib = name;
            RenameCircuits();
        }
        ApplyCirRenames();
    }
    if (FChoice.Jdb) {
        for (const QString& name : visited) {
            FCurDistrib = name;
            RenameJdb();
        }
        ApplyJdbRenames();
    }
    for (const QString& name : visited) {
        FCurDistrib = name;
        others();
    }
    if (FChoice.Protections || FChoice.Circuits)
        for (const QString& name : visited)
            if (FDoc.DistIsTab(name))
                MarkDistribModified(name);
}

} // namespace fer
