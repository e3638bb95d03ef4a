/*
 * Climbs from a circuit's upstream distribution towards the supply and fills a TCBTBTAmont with
 * the transformers met, the normal side as 1 and the backup side as 3. SetDataBTBTAmont is the
 * entry: during a calculation run it reuses a kept result when the supplies and the upstream
 * version are unchanged, otherwise it calls Walk. Walk clears the data, then for a side runs Scan,
 * which finds the first and last transformer, and LitDonTransfo, which reads the first one. That
 * order matters, because both sides share the transformer numbers and Scan resets them.
 */
#include "upstream/btbt_walk.h"

#include "calculation/c_amont.h"
#include "calculation/lvlv_transformer.h"
#include "circuits/list_circuits.h"
#include "document/idx.h"
#include "document/project_document.h"
#include "document/source_data.h"
#include "helpers/fer_exceptions.h"
#include "protection/breaker_data.h"
#include "upstream/upstream_common.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <utility>
#include <vector>

namespace fer {

using namespace upstream;

TContenu GetContenuCirAlim(TProjectDocument& doc, const TRecTab& tab)
{
    // The backup feeder counts only when the normal mark is empty. A normal mark that cannot be
    // read leads to the board's own contents, not to the backup feeder.
    const QString n = tab.TabData.CircAmontN.text();
    TRecCir feeder{};
    if (LitCirRep(doc, n.isEmpty() ? tab.TabData.CircAmontS.text() : n, feeder))
        return feeder.DataSais.CabContenu;
    return tab.HorsData.ContenuTab;
}

TContenu GetContenuPrimBTBT(TProjectDocument& doc, const QString& mark)
{
    // The circuits count from 1. The light index entry is tested first, so a full record is copied
    // only for the match.
    TListCircuits& list = doc.Circuits();
    for (int i = 1; i <= list.Count(); ++i) {
        const TIdx* e = list.GetIdx(i);
        if (e && e->Recept == 9 && Same(e->Cir.RepAval.text(), mark)) {
            TRecCir rec{};
            list.GetItems(i, rec);
            return rec.DataSais.CabContenu;
        }
    }
    return TContenu::tcNeant;
}

namespace {

// One walker serves both sides of a circuit. Scan restarts the position, but FNumeros is kept, so
// a feeder has the same number on either side.
class TWalk {
public:
    TWalk(TCBTBTAmont& b, TProjectDocument& doc) : B(b), Doc(doc) {}

    void Scan(const QString& dist, int side)
    {
        FCurMode = side;
        FDistAmont = dist;
        // Both stay 0 when no transformer is met, which is how Walk knows to skip LitDonTransfo.
        B.FNumBTBT = B.FLastFNumBTBT = 0;
        FNumCir = 0;
        FIsSource = false;
        if (AmontRec(Doc).recordType() == 0)
            return;
        // A walk meets a few distributions: a list searched in order holds them.
        std::vector<QString> visites;
        // A broken structure (a distribution met twice, a step that climbs no
        // further) ends the walk and keeps what was found so far. The walk
        // ends that way for most circuits, so it returns there rather than
        // throwing to its own handler.
        try {
            // FNumCir tells whether a step climbed. With no feeder before or after the step, the
            // top is reached. An unchanged number, say 2 then 2, means no new feeder was found. A
            // drop from 2 to 0 leaves FDistAmont as it was, so the next turn finds it in visites
            // and returns.
            while (!FIsSource) {
                QString key = UpperKey(FDistAmont);
                if (std::find(visites.begin(), visites.end(), key) != visites.end())
                    return;
                visites.push_back(std::move(key));
                const int previous = FNumCir;
                Suivant();
                if (FNumCir == 0 && previous == 0)
                    FIsSource = true;
                else if (FNumCir > 0 && FNumCir == previous)
                    return;
            }
        } catch (const EFerError&) {
            // The same for a structure error found deeper in a step.
        }
    }

    // The first transformer's own data for a side.
    void LitDonTransfo(int side)
    {
        TRecTab t{};
        if (B.FNumBTBT < 1 || !Doc.LitTab(B.FNumBTBT, t))
            return;
        B.FTypeLastTransfo = t.TypeTransfo;
        B.FCouplage = t.Couplage;
        const bool delta = B.FTypeLastTransfo == 0 && (B.FCouplage == 1 || B.FCouplage == 3);
        const bool normal = side != 3;
        const TContenu prim = GetContenuCirAlim(Doc, t);
        double r = 0, x = 0;
        double x0 = 0;
        CalculZTrBTBT(Doc, t, prim, r, x, x0);
        // The transformer's own share, taken off the board's totals below so that the Amont fields
        // hold only what lies above it.
        const float rb = float(r / 2), xb = float(x);
        const TTabInfoData& i = t.InfoData;
        const TSourceData* src = Source(Doc, side);
        // Under a three-phase supply, a primary of phase and neutral contents has the voltage
        // scaled by the square root of 3 to compare with UTransfo: 230 becomes about 398.
        int u = t.TabData.UsTab;
        if (src && Tri(src->FData.NatureAlim) && (prim == TContenu::tcPNT || prim == TContenu::tcPN))
            u = Arrondi(std::sqrt(3.0) * t.TabData.UsTab);
        const double ut = src ? src->FData.UTransfo : 0;
        // The squared voltage ratio: 398 over 400 gives about 0.99. Without a supply, or with a
        // zero UTransfo, it stays 1 and nothing is divided by zero.
        const float ku = ut > 0 ? float((u / ut) * (u / ut)) : 1.0f;
        if (normal) {
            B.FTrBTExistN = true;
            // Once true the flag stays true until RazDonnees, which is why Walk clears the data
            // before the first side.
            B.FTranfoDeltaTrouveN = B.FTranfoDeltaTrouveN || delta;
            B.FPolePrimN = prim, B.FPoleSecN = t.HorsData.ContenuTab;
            B.FRbPhPEBTBTN = rb, B.FXbPhPEBTBTN = xb;
            B.FRb1AmontBTBTN = i.R1PhPEAmN - rb, B.FRb0AmontBTBTN = i.R0PhPeAmN - rb, B.FXbAmontBTBTN = i.XPhPEAmN - xb;
            B.FUSecN = t.TabData.UsTab;
            B.FKuPrimSecN = B.FKuMonoPrimSecN = ku;
        } else {
            B.FTrBTExistS = true;
            B.FTranfoDeltaTrouveS = B.FTranfoDeltaTrouveS || delta;
            B.FPolePrimS = prim, B.FPoleSecS = t.HorsData.ContenuTab;
            B.FRbPhPEBTBTS = rb, B.FXbPhPEBTBTS = xb;
            B.FRb1AmontBTBTS = i.R1PhPEAmS - rb, B.FRb0AmontBTBTS = i.R0PhPeAmS - rb, B.FXbAmontBTBTS = i.XPhPEAmS - xb;
            B.FUSecS = t.TabData.UsTab;
            B.FKuPrimSecS = B.FKuMonoPrimSecS = ku;
        }
    }

private:
    void Suivant()
    {
        // PasAmont must come first: it sets FNumCir, FFeeder and FIsSource, which the rest of the
        // step reads.
        const int n = PasAmont();
        B.FCouplage = 0;
        if (n > 0)
            B.FLastFNumBTBT = n;
        // The first number is set once while the last is overwritten at each transformer: meeting
        // 4 and then 7 leaves 4 in FNumBTBT and 7 in FLastFNumBTBT.
        if (B.FLastFNumBTBT > 0 && B.FNumBTBT == 0) {
            B.FNumBTBT = B.FLastFNumBTBT;
            // The kind is read from this transformer itself, not from the
            // data the previous gathering left.
            TRecTab t{};
            B.FTypeTransfo = Doc.LitTab(B.FNumBTBT, t) ? t.TypeTransfo : 0;
        }
        if (FNumCir > 0 && !FIsSource) {
            const TRecCir* rec = CirRef(Doc, FFeeder);
            FDistAmont = rec ? rec->DataSais.TabAmont.text() : QString();
        }
    }

    // Returns the number of the transformer at FDistAmont, or 0 when it is another distribution. A
    // distribution without a feeder on this side leaves FNumCir unchanged, which Scan takes as the
    // end of the climb.
    int PasAmont()
    {
        const bool normal = FCurMode != 3;
        const TIdx* e = TabIdx(Doc, FDistAmont);
        if (e) {
            // The climb ends at the main board of its own side. A backup climb also ends at once
            // when the project has no backup supply.
            FIsSource = (Doc.TabIsTGBTN(FDistAmont) && FCurMode == 1) || (Doc.TabIsTGBTS(FDistAmont) && FCurMode == 3) ||
                        (FCurMode == 3 && !Doc.SecoursExiste());
            if (FIsSource)
                return 0;
            // An empty record stands in when the index knows the distribution but its record is
            // not found, so the reads below stay valid.
            static const TTRec none{};
            const TTRec* kept = DistRef(Doc, FDistAmont);
            const TRecTab& t = (kept ? *kept : none).Tab;
            const uint8_t m = e->Distrib.ModeSecTab;
            // Supply mode 1 is normal, 2 both and 3 backup, so a board of mode 2 can be climbed on
            // either side.
            const bool fedN = (m == 1 || m == 2) && !e->Distrib.AmontN.isEmpty() && FCurMode == 1;
            const bool fedS = (m == 2 || m == 3) && !e->Distrib.AmontS.isEmpty() && FCurMode == 3;
            int result = 0;
            const bool transfo = e->Recept == 28;
            if (transfo) {
                // Tested before this board's own UPS is added to the flag below, so only a UPS met
                // lower down counts. A later transformer overwrites the answer.
                if (fedN)
                    B.FIsBTBTAvalASIN = !B.FIsASITrouveN;
                if (fedS)
                    B.FIsBTBTAvalASIS = !B.FIsASITrouveS;
                result = Doc.TableauxItems().NoItem(FDistAmont);
            }
            if (fedN || fedS) {
                const bool ups = bool(t.HorsData.ASI_Oui);
                bool& trouve = normal ? B.FIsASITrouveN : B.FIsASITrouveS;
                bool& intercal = normal ? B.FIsASIIntercalN : B.FIsASIIntercalS;
                float& ku = normal ? B.FKuPrimSecASIN : B.FKuPrimSecASIS;
                trouve = trouve || ups;
                // Suivant sets FNumBTBT only after this step returns, so a UPS on the first
                // transformer's own board still counts as met before it.
                if (B.FNumBTBT == 0 && !intercal)
                    intercal = ups;
                const QString feeder = (normal ? e->Distrib.AmontN : e->Distrib.AmontS).text();
                // The ratios of successive transformers multiply until a UPS is met, this board's
                // included. Starting from 1, 230 over 400 gives 0.575, and 400 over 690 above it
                // brings that to 0.333.
                if (transfo && !trouve) {
                    if (const TRecCir* f = CirRef(Doc, feeder)) {
                        const int origin = UOrigineCir(Doc, *f);
                        if (origin > 0)
                            ku = float(t.TabData.UsTab * double(ku) / origin);
                    }
                }
                FNumCir = CircuitNumber(feeder);
            }
            return result;
        }
        if (IsKan(Doc, FDistAmont))
            if (const TTRec* k = DistRef(Doc, FDistAmont))
                FNumCir = CircuitNumber(k->Kan.KanData.CircAmontKan.text());
        return 0;
    }

    // A number standing for feeder circuit `rep` (0 when it is no circuit).
    int CircuitNumber(const QString& rep)
    {
        if (!CirRef(Doc, rep))
            return 0;
        // Suivant climbs through FFeeder. On a result of 0 it keeps the former feeder, which is
        // not read because FNumCir is then 0.
        FFeeder = rep;
        QString key = UpperKey(rep);
        // A feeder met again gets its old number, whatever its letter case: C1, C2, c1 give 1, 2,
        // 1.
        const auto it = std::find(FNumeros.begin(), FNumeros.end(), key);
        if (it != FNumeros.end())
            return int(it - FNumeros.begin()) + 1;
        FNumeros.push_back(std::move(key));
        return int(FNumeros.size());
    }

    TCBTBTAmont& B;
    TProjectDocument& Doc;
    QString FDistAmont, FFeeder;
    // The feeders met, in capitals; a feeder's number is its place here from 1.
    std::vector<QString> FNumeros;
    int FNumCir = 0;
    int FCurMode = 1;
    bool FIsSource = false;
};

} // namespace

namespace {

// What the walk reads of a supply besides the records: its mark (which board
// it feeds), its voltage and its nature.
struct TSupplyRead {
    const TSourceData* Source = nullptr;
    // The raw bytes of the supply record from its start through UTransfo. A field further on that
    // the walk comes to read must be held and compared on its own, as Nature is, or a change to it
    // would go unnoticed.
    std::array<char, offsetof(TRecSource, UTransfo) + sizeof(TRecSource::UTransfo)> Head{};
    TContenu Nature{};

    explicit TSupplyRead(const TSourceData* s = nullptr) : Source(s)
    {
        // A missing supply keeps zeroed fields, so two missing supplies compare equal.
        if (!s)
            return;
        std::memcpy(Head.data(), &s->FData, Head.size());
        Nature = s->FData.NatureAlim;
    }
    bool operator==(const TSupplyRead& o) const { return Source == o.Source && Head == o.Head && Nature == o.Nature; }
};

struct TKeptWalk {
    TSupplyRead Normal, Backup;
    // Kept because the existence of a backup supply decides where a backup climb ends.
    bool Backups = false;
    TCBTBTAmont Data;
};

// While a calculation run (a TBreakerDataScope) is open, the walks' results
// by distribution and mode for one version of what lies upstream: every
// circuit of a board walks up the same way. A write upstream (a new version),
// another project, other supply data or the end of the run empties them.
struct TKeptWalks {
    // Only compared with the current project's address, not read through.
    const TProjectDocument* Doc = nullptr;
    uint32_t Version = 0;
    QHash<std::pair<int, QString>, TKeptWalk> Walks; // by mode and distribution
};

TKeptWalks& KeptWalks()
{
    // Each thread has its own walks, so no lock is needed.
    thread_local TKeptWalks kept;
    return kept;
}

void ForgetWalks()
{
    TKeptWalks& k = KeptWalks();
    k.Walks.clear();
    k.Doc = nullptr;
}

// The run's walks for `doc`, or none outside a run.
QHash<std::pair<int, QString>, TKeptWalk>* OpenWalks(const TProjectDocument& doc)
{
    if (!BreakerDataScopeOpen())
        return nullptr;
    ForgetWithBreakerDataScope(&ForgetWalks);
    TKeptWalks& k = KeptWalks();
    if (k.Doc != &doc || k.Version != doc.FUpstreamVersion) {
        k.Walks.clear();
        k.Doc = &doc;
        k.Version = doc.FUpstreamVersion;
    }
    return &k.Walks;
}

void Walk(TCBTBTAmont& b, TProjectDocument& doc, const QString& distAmont, int mode);

} // namespace

void SetDataBTBTAmont(TCBTBTAmont& b, TProjectDocument& doc, const QString& distAmont, int mode)
{
    QHash<std::pair<int, QString>, TKeptWalk>* kept = OpenWalks(doc);
    if (!kept) {
        Walk(b, doc, distAmont, mode);
        return;
    }
    // The mark is used as written: two spellings that differ in letter case cost a second walk but
    // cannot mix results.
    const std::pair<int, QString> key(mode, distAmont);
    const TSupplyRead normal(doc.SourceNormale()), backup(doc.SourceSecours());
    const bool backups = doc.SecoursExiste();
    const auto it = kept->constFind(key);
    if (it != kept->cend() && it->Normal == normal && it->Backup == backup && it->Backups == backups) {
        b = it->Data;
        return;
    }
    // If the walk itself causes an upstream write, its result belongs to no single version and is
    // not kept.
    const uint32_t version = doc.FUpstreamVersion;
    Walk(b, doc, distAmont, mode);
    if (doc.FUpstreamVersion == version)
        kept->insert(key, TKeptWalk{normal, backup, backups, b});
}

namespace {

void Walk(TCBTBTAmont& b, TProjectDocument& doc, const QString& distAmont, int mode)
{
    b.RazDonnees();
    TWalk walk(b, doc);
    if (mode == 1 || mode == 2) {
        walk.Scan(distAmont, 1);
        if (b.FNumBTBT > 0) {
            walk.LitDonTransfo(1);
            TRecTab last{};
            if (doc.LitTab(b.FLastFNumBTBT, last))
                b.FLastPolePrimN = GetContenuPrimBTBT(doc, last.TabData.RepTab.text());
        }
    }
    if (mode == 2 || mode == 3) {
        // Scan resets the shared numbers, so after mode 2 FNumBTBT and FLastFNumBTBT describe the
        // backup side, even when that is 0. The normal side's findings remain in the fields ending
        // in N.
        walk.Scan(distAmont, 3);
        if (b.FNumBTBT > 0) {
            walk.LitDonTransfo(3);
            TRecTab last{};
            if (doc.LitTab(b.FLastFNumBTBT, last))
                b.FLastPolePrimS = GetContenuPrimBTBT(doc, last.TabData.RepTab.text());
        }
    }
}

} // namespace

} // namespace fer
