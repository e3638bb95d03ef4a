/*
 * Answers questions about the network above a circuit: the voltage there, whether a single-phase
 * or two-phase source feeds it, and which protections stand on the boards on the way up. The
 * climbs go through TMontee, which enters a distribution once and raises on a loop; the loops that
 * drive it here catch this and give a negative or undecided answer. ScanTabs holds the common
 * climb, and the protection searches differ only in the test they pass to it.
 * InstallUpstreamServices hands the single instance to SetUpstreamServices.
 */
#include "upstream/distribution_upstream.h"

#include "circuits/list_circuits.h"
#include "document/idx.h"
#include "document/project_document.h"
#include "document/source_data.h"
#include "helpers/fer_exceptions.h"
#include "helpers/protection_kinds.h"
#include "upstream/upstream_common.h"
#include "upstream/upstream_short_circuit.h"
#include "upstream/upstream_walk.h"

#include <QSet>

namespace fer {

using namespace upstream;

namespace {

bool MonoOuBi(TContenu c)
{
    // Between 5 and 11 only the value 7 is left out.
    const uint8_t v = C(c);
    return v == 5 || v == 6 || (v >= 8 && v <= 11);
}

// 0 and the kinds 11 to 15 do not count: 10 and 16 are protections, 11 is not.
bool IsProtection(uint8_t p) { return p != 0 && (p < 11 || p > 15); }

// One step of an upward walk from a circuit: the distributions of its side,
// each entered once (a second entry is a loop of the network).
class TMontee {
public:
    TMontee(TProjectDocument& doc, int side) : Doc(doc), Side(side) {}

    // The record of the next distribution up from `dist`: false at the supply
    // or where the structure ends. Raises on a loop.
    bool Entre(const QString& dist, TTRec& rec)
    {
        // Marked before it is read, so coming back to a distribution raises even when its record
        // cannot be found.
        Marque(dist);
        return LitDist(Doc, dist, rec);
    }
    // The same without a copy: the kept record, valid while nothing upstream
    // is written; null where Entre answers false.
    const TTRec* EntreRef(const QString& dist)
    {
        Marque(dist);
        return DistRef(Doc, dist);
    }
    QString Feeder(const TTRec& rec) const
    {
        // Record type 27 has a single feeder that serves both sides; a board has one for each.
        if (rec.recordType() == 27)
            return rec.Kan.KanData.CircAmontKan.text();
        return (Side == 3 ? rec.Tab.TabData.CircAmontS : rec.Tab.TabData.CircAmontN).text();
    }

    TProjectDocument& Doc;
    int Side;
    // Filled for one climb only. Another side or another start needs a new TMontee, or shared
    // boards would pass for a loop.
    QSet<QString> Visites;

private:
    void Marque(const QString& dist)
    {
        // The key is in capitals, so tb1 and TB1 are the same distribution.
        QString key = UpperKey(dist);
        if (Visites.contains(key))
            ErreurStructureReseau();
        Visites.insert(std::move(key));
    }
};

} // namespace

int16_t TUpstreamServicesImpl::GetUnAmontCir(TProjectDocument& doc, const QString& repCir, TContenu contenu)
{
    TRecCir cir{};
    if (!LitCirDirect(doc, repCir, cir)) {
        doc.Warning(repCir, ErreurStructure(), 0, mtError);
        // The 1000 returned on failure could also be read as a voltage; the error number left here
        // is what marks the failure.
        doc.FRecCan.IErrDon = 16;
        return 1000;
    }
    const QString amont = cir.DataSais.TabAmont.text();
    TTRec up{};
    int u = 0;
    // A distribution that cannot be read leaves u at 0 and so shares the error path of one without
    // a voltage.
    if (LitDist(doc, amont, up)) {
        u = UDist(up);
        // A circuit of phase and neutral contents under a three-phase distribution gets the
        // phase-to-neutral voltage: 400 gives about 231.
        if (Tri(ContenuDist(up)) && (contenu == TContenu::tcPNT || contenu == TContenu::tcPN))
            u = Arrondi(u / std::sqrt(3.0));
    }
    if (u == 0) {
        doc.Warning(amont, ErreurStructure(), 0, mtError);
        doc.FRecCan.IErrDon = 16;
        return 1000;
    }
    return int16_t(u);
}

void TUpstreamServicesImpl::InitDonAmontCir(TProjectDocument& doc, TRecCir& rec) { InitDonAmontCirImpl(doc, rec); }

bool TUpstreamServicesImpl::IsSourceAmontSpecifique(TProjectDocument& doc, const QString& dist, int mode,
                                                    TContenu contenu)
{
    if (Tri(contenu))
        return false;
    auto specifique = [&](int side) {
        const TSourceData* s = Source(doc, side);
        return s && s->FData.NatSource != 3 && MonoOuBi(s->FData.NatureAlim);
    };
    // For a circuit fed on both sides, one such supply is enough; the boards are climbed only when
    // the supplies do not settle it.
    if (mode == 2 ? (specifique(1) || specifique(3)) : specifique(mode))
        return true;
    TTRec rec{};
    if (!LitDist(doc, dist, rec) || Tri(ContenuDist(rec)))
        return false;
    // The walk of a side: its answer and whether it ended on a distribution fed on both sides.
    auto walk = [&](int side, bool& endMode2) {
        TMontee m(doc, side);
        QString cur = dist;
        try {
            while (true) {
                TTRec r{};
                if (!m.Entre(cur, r))
                    return false;
                // Overwritten at each distribution, so it ends up describing the last one entered.
                endMode2 = r.recordType() == 27 ? r.Kan.HorsData.ModeKan == 2 : r.Tab.HorsData.ModeTab == 2;
                // A transformer ends the climb: its own contents decide, whatever feeds it.
                if (r.recordType() == 28)
                    return MonoOuBi(r.Tab.HorsData.ContenuTab);
                if (r.recordType() != 27 && Tri(r.Tab.HorsData.ContenuTab))
                    return false;
                const QString feeder = m.Feeder(r);
                const TSourceData* s = Source(doc, side);
                if (r.recordType() != 27 && s && Same(feeder, s->FData.Repere.text()))
                    return specifique(side);
                TRecCir c{};
                if (!LitCirRep(doc, feeder, c))
                    return false;
                cur = c.DataSais.TabAmont.text();
            }
        } catch (const EFerError&) {
            return false;
        }
    };
    bool endMode2 = false;
    const bool normal = walk(mode == 3 ? 3 : 1, endMode2);
    // With both supplies the two paths must agree. When the normal climb ended on a distribution
    // fed on both sides, its answer holds for both and the backup path is not climbed.
    if (mode == 2 && normal && !endMode2) {
        bool ignored = false;
        return walk(3, ignored);
    }
    return normal;
}

bool TUpstreamServicesImpl::ScanDDRAmontSecours(TProjectDocument& doc, TRecCir& rec)
{
    if (rec.DataSais.ModeCir != 2)
        return false;
    // The backup path gathered on its own, as for a circuit fed by the backup only.
    TRecCir backup = rec;
    // Only the copy changes mode; the caller's record stays fed on both sides.
    backup.DataSais.ModeCir = 3;
    TCAmontReseau walk;
    walk.GetAllData(doc, &backup, false);
    // Besides answering, this can raise the project's TpDiffA to the backup path's value; it does
    // not lower it.
    if (walk.FDDRTrouve && doc.Amont())
        doc.Amont()->FData.TpDiffA = std::max(doc.Amont()->FData.TpDiffA, walk.FData.TpDiffA);
    return walk.FDDRTrouve;
}

namespace {

// Walks the side's boards up from the circuit: `stop` answers 1 (found), 0 (not
// found) or -1 (go on) for each board; -1 when the walk ends without answer.
template <typename Stop>
int ScanTabs(TProjectDocument& doc, const TRecCir& rec, int side, Stop stop)
{
    TMontee m(doc, side);
    // The climb starts at the board feeding the circuit, so the circuit's own protection is not
    // tested here.
    QString cur = rec.DataSais.TabAmont.text();
    try {
        // The records read in place: `stop` writes none.
        while (!cur.isEmpty()) {
            const TTRec* r = m.EntreRef(cur);
            if (!r)
                return -1;
            const int a = stop(*r);
            if (a >= 0)
                return a;
            const TRecCir* c = CirRef(doc, m.Feeder(*r));
            if (!c)
                return -1;
            // The mark is copied out before the next lookup, so nothing depends on the former
            // records any longer.
            cur = c->DataSais.TabAmont.text();
        }
    } catch (const EFerError&) {
    }
    // A loop, caught above, ends here like an empty mark: no answer.
    return -1;
}

} // namespace

bool TUpstreamServicesImpl::ScanSansProtAmont(TProjectDocument& doc, const TRecCir& rec)
{
    const int side = rec.DataSais.ModeCir == 3 ? 3 : 1;
    return ScanTabs(doc, rec, side, [&](const TTRec& r) {
               if (r.recordType() == 27)
                   return -1;
               const TRecTab& t = r.Tab;
               // Tested before the main board check, so a main board fed on both sides but
               // protected itself answers not found.
               if (IsProtection(side == 3 ? t.TabData.ProtTabS : t.TabData.ProtTabN))
                   return 0;
               const QString ref = t.TabData.RepTab.text();
               if ((doc.TabIsTGBTN(ref) || doc.TabIsTGBTS(ref)) && t.HorsData.ModeTab == 2)
                   return 1;
               return -1;
           }) == 1;
}

int TUpstreamServicesImpl::ScanProtAmont(TProjectDocument& doc, TRecCir& rec, int side)
{
    // Any side other than 1 is taken as the backup.
    const int s = side == 1 ? 1 : 3;
    const int a = ScanTabs(doc, rec, s, [&](const TTRec& r) {
        if (r.recordType() == 27)
            return -1;
        return IsProtection(s == 3 ? r.Tab.TabData.ProtTabS : r.Tab.TabData.ProtTabN) ? 1 : -1;
    });
    return a == 1 ? 1 : 0;
}

int TUpstreamServicesImpl::ScanProtAmontASI(TProjectDocument& doc, TRecCir& rec)
{
    // Results: 2 for a protection on the circuit itself or above it with no UPS in between, 1 for
    // one beyond a UPS, 255 for an unprotected circuit of zero length, 0 for none.
    if (IsProtection(rec.DataSais.ProtBase))
        return 2;
    if (rec.DataSais.Longueur == 0)
        return 255;
    bool upsFirst = false;
    const int a = ScanTabs(doc, rec, 3, [&](const TTRec& r) {
        if (r.recordType() == 27)
            return -1;
        // Looked at before the UPS of the same board: a board holding both gives 2, while a UPS
        // board below a protected one gives 1.
        if (IsProtection(r.Tab.TabData.ProtTabS))
            return 1;
        if (TCAmont::AvecASI(r))
            upsFirst = true;
        return -1;
    });
    if (a == 1 && !upsFirst)
        return 2;
    return a == 1 ? 1 : 0;
}

bool TUpstreamServicesImpl::ScanProtSurchargeAmont(TProjectDocument& doc, const TRecCir& rec, TUpstreamOverload& out)
{
    const int side = rec.DataSais.ModeCir == 3 ? 3 : 1;
    return ScanTabs(doc, rec, side, [&](const TTRec& r) {
               if (r.recordType() == 27)
                   return -1;
               const TRecTab& t = r.Tab;
               const bool s = side == 3;
               const uint8_t p = s ? t.TabData.ProtTabS : t.TabData.ProtTabN;
               // A protection of another kind does not stop the climb. The first overload
               // protection met fills out; when none is found, out keeps what the caller put
               // there.
               if (!IsOverloadKind(p))
                   return -1;
               const TTabNSData& ns = t.NSData;
               out.Prot = p;
               out.Calibre = float(s ? ns.CalProtS : ns.CalProtN);
               out.CalibreDeclasse = s ? t.CalibreDeclasseS : t.CalibreDeclasseN;
               out.InCC = s ? ns.INCCProtS : ns.INCCProtN;
               out.InSur = s ? ns.InSurchProtS : ns.InSurchProtN;
               out.InTherm = float(out.InSur);
               out.Options = t.TabOptions;
               return 1;
           }) == 1;
}

namespace {
// Static, so the pointer handed over below stays valid while the program runs.
TUpstreamServicesImpl g_impl;
}

void InstallUpstreamServices() { SetUpstreamServices(&g_impl); }

} // namespace fer
