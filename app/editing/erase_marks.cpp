/*
 * Clears the chosen marks from distributions, then circuits, then associated circuits. DelReperes
 * stores the choice, opens a read view and hands over to TEraser, which turns the flags into an
 * ordered list of kinds and applies it to each record in scope. Circuits are spared kind by kind
 * from their own lock and forced terminals, distributions as a whole from the locks of the
 * circuits feeding them. The current distribution's name is copied at the start, and that
 * distribution is selected again at the end.
 */
#include "editing/erase_marks.h"

#include "boards/board_list.h"
#include "boards/trunking_list.h"
#include "circuits/list_circuits.h"
#include "document/project_document.h"
#include "helpers/busy_cursor.h"
#include "records/rec_cir.h"
#include "records/rec_kan.h"
#include "records/rec_tab.h"
#include "records/tt_rec.h"

#include <vector>

namespace fer {

namespace {

bool Same(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// The result tells whether there was text to remove, which lets callers avoid writing an unchanged
// record.
template <std::size_t N>
bool ClearText(WideText<N>& t)
{
    const bool had = !t.isEmpty();
    t.clear();
    return had;
}

bool ClearApp(TRepereApp& r)
{
    bool had = ClearText(r.RepereProt);
    // The call stands to the left of ||, since on the right it would be skipped once an earlier
    // mark had been found.
    had = ClearText(r.RepereContact) || had;
    return ClearText(r.RepereRelaisTh) || had;
}

// The terminal block's name (borniers) or its terminal numbers (bornes), and the forcing.
bool ClearBornier(TBorniers& b, bool blockName)
{
    bool had = blockName ? ClearText(b.NumBornier) : ClearText(b.BorneNum);
    // A forced flag counts as a change even when the text was already empty, because the next line
    // removes it.
    had = had || b.ForceBorne;
    b.ForceBorne = false;
    return had;
}

enum class TKind { Recepteurs, Cables, Protections, Borniers, Bornes };

// For these two kinds a forced terminal block protects the circuit as a lock does.
bool IsTerminalKind(TKind k) { return k == TKind::Borniers || k == TKind::Bornes; }

class TEraser {
public:
    // The choice is held by reference and must outlive the eraser; DelReperes passes a local that
    // does.
    TEraser(TProjectDocument& doc, const TEraseMarks& c) : FDoc(doc), FChoice(c), FCurDistrib(doc.FCurDistrib.FName) {}

    // The kinds touch separate fields, so each record takes every kind chosen
    // in one read and one write, in the order receivers, cables, protections,
    // terminal blocks, terminals.
    void Run()
    {
        if (FChoice.Recepteurs)
            FKinds.push_back(TKind::Recepteurs);
        if (FChoice.Cables)
            FKinds.push_back(TKind::Cables);
        if (FChoice.Protections)
            FKinds.push_back(TKind::Protections);
        if (FChoice.Borniers)
            FKinds.push_back(TKind::Borniers);
        if (FChoice.Bornes)
            FKinds.push_back(TKind::Bornes);
        Distributions();
        Circuits();
        Associated();
    }

private:
    // With Etendue 1 every circuit is in scope, otherwise only those whose upstream distribution
    // is the current one, whatever the case of the name.
    bool InScope(const TIdx& item) const { return FChoice.Etendue == 1 || Same(item.Cir.TabAmont.text(), FCurDistrib); }

    bool CircuitLocked(const QString& mark) const
    {
        // A mark that is not in the list, or whose record cannot be read, counts as unlocked.
        const int n = FDoc.Circuits().NoItem(mark);
        TRecCir rec{};
        return n > 0 && FDoc.LitCir(n, rec) && rec.DataSais.Verrou;
    }
    bool CircuitProtected(const TRecCir& rec, TKind kind) const
    {
        if (!FChoice.SpareLocked)
            return false;
        // A lock protects all kinds, while forced terminals protect only the block name and the
        // terminal numbers: a forced but unlocked circuit still loses its cable mark.
        return rec.DataSais.Verrou || (IsTerminalKind(kind) && rec.Bornier.ForceBorne);
    }
    bool DistributionProtected(const TIdx& item) const
    {
        if (!FChoice.SpareLocked)
            return false;
        // The lock is sought on the circuits that feed the distribution, so one locked feeder
        // spares all its marks.
        const QString normal = item.Distrib.AmontN.text();
        if (normal.isEmpty())
            return false;
        if (CircuitLocked(normal))
            return true;
        const QString backup = item.Distrib.AmontS.text();
        // A backup circuit identical to the normal one has just been tested and is not read again.
        return !backup.isEmpty() && !Same(backup, normal) && CircuitLocked(backup);
    }

    static bool Clear(TRecCir& rec, TKind kind)
    {
        switch (kind) {
        case TKind::Recepteurs: return ClearText(rec.CtrlX2.RepRecept);
        case TKind::Cables: return ClearText(rec.DataSais.RepereCable);
        case TKind::Protections: return ClearApp(rec.ReperesApp);
        case TKind::Borniers: return ClearBornier(rec.Bornier, true);
        case TKind::Bornes: return ClearBornier(rec.Bornier, false);
        }
        return false;
    }

    void Circuits()
    {
        TListCircuits& list = FDoc.Circuits();
        for (int i = 1; i <= list.Count(); ++i) {
            if (!InScope(*list.GetIdx(i)))
                continue;
            TRecCir rec{};
            if (!FDoc.LitCir(i, rec))
                continue;
            // The record as read serves twice: protection is judged on it for every kind, and
            // EcritCir receives it beside the new one.
            const TRecCir old = rec;
            const bool forced = rec.Bornier.ForceBorne;
            bool changed = false;
            for (TKind kind : FKinds) {
                // Forced terminals keep their block and numbers.
                TRecCir probe = old;
                probe.Bornier.ForceBorne = forced;
                if (!CircuitProtected(probe, kind))
                    changed = Clear(rec, kind) || changed;
            }
            // A record in which nothing was cleared is not written.
            if (changed)
                FDoc.EcritCir(i, rec, true, &old);
        }
    }

    // Associated circuits are written back whether they changed or not.
    void Associated()
    {
        // Receiver marks are not cleared on associated circuits, so when they are the only kind
        // chosen the whole list is skipped.
        if (!FChoice.Cables && !FChoice.Protections && !FChoice.Borniers && !FChoice.Bornes)
            return;
        TListCircuits& list = FDoc.CircuitsAsso();
        for (int i = 1; i <= list.Count(); ++i) {
            if (!InScope(*list.GetIdx(i)))
                continue;
            TRecCir rec{};
            if (!FDoc.LitCirAss(i, rec))
                continue;
            const bool forced = rec.Bornier.ForceBorne;
            for (TKind kind : FKinds) {
                TRecCir probe = rec;
                probe.Bornier.ForceBorne = forced;
                if (kind != TKind::Recepteurs && !CircuitProtected(probe, kind))
                    Clear(rec, kind);
            }
            FDoc.EcritCirAss(i, rec);
        }
    }

    void Distributions()
    {
        // Boards and trunkings go through the same loop by way of their common list type; the
        // record read decides below which fields apply.
        for (TAfrListItems* list : {static_cast<TAfrListItems*>(&FDoc.Tableaux()), static_cast<TAfrListItems*>(&FDoc.KanaPrefs())}) {
            for (int i = 1; i <= list->Count(); ++i) {
                const TIdx& item = *list->GetIdx(i);
                const QString name = item.Repere.text();
                // The scope is tested on the distribution's own name, unlike InScope, which looks
                // at what lies upstream of a circuit.
                if ((FChoice.Etendue == 0 && !Same(name, FCurDistrib)) || DistributionProtected(item))
                    continue;
                TTRec rec{};
                if (!FDoc.LitTabKan(name, rec))
                    continue;
                bool write = false;
                for (TKind kind : FKinds) {
                    // Receiver and cable marks are cleared on circuits only, so these kinds leave
                    // a distribution untouched.
                    if (kind == TKind::Recepteurs || kind == TKind::Cables)
                        continue;
                    // The record is a union, and 27 is the tag under which its trunking member is
                    // used; every other tag is treated as a board.
                    if (rec.DebR.tRec == 27) {
                        // A busbar trunking has no protection marks.
                        if (kind != TKind::Protections)
                            write = ClearBornier(rec.Kan.Bornier, kind == TKind::Borniers) || write;
                    } else if (kind == TKind::Protections) {
                        ClearApp(rec.Tab.RepereAppN);
                        ClearApp(rec.Tab.RepereAppS);
                        write = true; // a board's protection marks are always written back
                    } else {
                        // The normal and backup blocks are both cleared. Each call comes before ||
                        // so that it runs even when write is already true.
                        write = ClearBornier(rec.Tab.BornierN, kind == TKind::Borniers) || write;
                        write = ClearBornier(rec.Tab.BornierS, kind == TKind::Borniers) || write;
                    }
                }
                if (write)
                    FDoc.EcritTabKan(name, rec);
            }
        }
    }

    TProjectDocument& FDoc;
    const TEraseMarks& FChoice;
    QString FCurDistrib;
    std::vector<TKind> FKinds;
};

} // namespace

// The static lives as long as the process, and callers get a reference through which they can
// change it.
TEraseMarks& RememberedEraseMarks()
{
    static TEraseMarks remembered;
    return remembered;
}

void DelReperes(TProjectDocument& doc, const TEraseMarks& choice)
{
    // The choice is remembered as given, before terminals are added to the working copy: ticking
    // only Borniers erases both kinds but is remembered as Borniers alone.
    RememberedEraseMarks() = choice;
    TEraseMarks run = choice;
    if (run.Borniers)
        run.Bornes = true;
    // Every record of the scope is read: through one view of the working copy.
    const TRecordReads reads(doc);
    BeginBusyCursor();
    // The destructor restores the cursor and the current distribution on every way out, an
    // exception included. Being declared after reads, it is destroyed first, so the selection
    // happens while the read view is still open.
    struct TEnd {
        TProjectDocument& doc;
        ~TEnd()
        {
            EndBusyCursor();
            // The current distribution again (the command refreshes the view).
            doc.SetCurTabIdx(doc.CurTabIdx());
        }
    } end{doc};
    TEraser(doc, run).Run();
}

} // namespace fer
