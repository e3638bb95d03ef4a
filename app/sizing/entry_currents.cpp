#include "sizing/entry_currents.h"

#include "catalogues/puis_std.h"
#include "circuits/list_circuits.h"
#include "document/afr_list_items.h"
#include "document/idx.h"
#include "document/project_document.h"
#include "document/rec_can.h"
#include "exchange/record_names.h"
#include "records/rec_cir.h"
#include "records/tt_rec.h"

#include <algorithm>
#include <cstring>

namespace fer {

namespace {

using C = TContenu;

constexpr uint8_t kRecTab = 26, kRecKan = 27;

TCourantsDuCalcul* gCourants = nullptr;
int gReprisAuDernierCalcul = 0;

bool EstDepart(uint8_t kind) { return kind == 6 || kind == 7; }

// The distribution fed by circuit `rep` of receiver kind `kind` (6 a board, 7
// a busbar trunking), read into `aval`; its mark, empty when none. A board is
// fed by the circuit as its normal or its backup feeder.
QString DistributionAlimentee(TProjectDocument& doc, uint8_t kind, const QString& rep, TTRec& aval)
{
    TAfrListItems& list = kind == 7 ? doc.KanaPrefsItems() : doc.TableauxItems();
    for (int i = 1; i <= list.Count(); ++i) {
        const TIdx* e = list.GetIdx(i);
        if (!e || !(SameRecordName(e->Distrib.AmontN, rep) || (kind != 7 && SameRecordName(e->Distrib.AmontS, rep))))
            continue;
        const QString mark = e->Repere.text();
        return doc.LitTabKan(mark, aval) ? mark : QString();
    }
    return QString();
}

// What the design current reads of a distribution: its voltage, its phases
// and its conductors; for a board its transformer kind.
struct TDistribLue {
    uint8_t type = 0;
    int16_t u = 0;
    TPhase phase = TPhase::TriPh;
    C contenu = C::tcNeant;
    uint8_t transfo = 0;
    bool operator==(const TDistribLue&) const = default;
};

TDistribLue LitDistrib(TProjectDocument& doc, const QString& mark)
{
    TDistribLue d;
    TTRec rec{};
    if (mark.isEmpty() || !doc.LitTabKan(mark, rec))
        return d;
    d.type = rec.recordType();
    if (d.type == kRecKan) {
        d.u = rec.Kan.KanData.UsKan;
        d.phase = rec.Kan.HorsData.KanPhase;
        d.contenu = rec.Kan.KanData.ContenuKan;
    } else {
        d.u = rec.Tab.TabData.UsTab;
        d.phase = rec.Tab.HorsData.TabPhase;
        d.contenu = rec.Tab.HorsData.ContenuTab;
        d.transfo = rec.Tab.TypeTransfo;
    }
    return d;
}

// What the design current of a circuit of receiver kind `kind` reads of the
// calculation's state: for a motor, whether a single- or two-phase section
// was chosen; for a capacitor bank, the consumption unit; for a transformer,
// the kind of the transformer it feeds.
struct TEtatCalcul {
    bool sectionMonoChoisie = false;
    int16_t typConsom = 0;
    uint8_t transfoAval = 0;
    bool operator==(const TEtatCalcul&) const = default;
};

TEtatCalcul EtatCalcul(const TProjectDocument& doc, uint8_t kind)
{
    TEtatCalcul e;
    if (kind == 1)
        e.sectionMonoChoisie = (doc.FRecCan.Mono || doc.FRecCan.Bi) && doc.FRecCan.NumChoixStd != 0;
    else if (kind == 8)
        e.typConsom = doc.FRecCan.TypConsom;
    else if (kind == 9)
        e.transfoAval = doc.FRecFer.Aval.Tab.TypeTransfo;
    return e;
}

// While it stands, the calculation's state is the one a circuit's
// preparation gives its design current (no section chosen yet, no
// consumption unit, for a transformer the distribution it feeds), not what
// the last circuit sized left.
class TEtatDePreparation {
public:
    TEtatDePreparation(TProjectDocument& doc, const TRecCir& rec)
        : FDoc(doc), FNumChoixStd(doc.FRecCan.NumChoixStd), FTypConsom(doc.FRecCan.TypConsom)
    {
        doc.FRecCan.NumChoixStd = 0;
        doc.FRecCan.TypConsom = 0;
        if (rec.DataSais.TypRecepteur == 9) {
            FAval = std::make_unique<TTRec>(doc.FRecFer.Aval);
            TTRec aval{};
            if (!doc.LitTabKan(rec.CtrlX2.RepAval.text(), aval))
                aval = TTRec{};
            doc.FRecFer.Aval = aval;
        }
    }
    ~TEtatDePreparation()
    {
        FDoc.FRecCan.NumChoixStd = FNumChoixStd;
        FDoc.FRecCan.TypConsom = FTypConsom;
        if (FAval)
            FDoc.FRecFer.Aval = *FAval;
    }
    TEtatDePreparation(const TEtatDePreparation&) = delete;
    TEtatDePreparation& operator=(const TEtatDePreparation&) = delete;

private:
    TProjectDocument& FDoc;
    int32_t FNumChoixStd;
    int16_t FTypConsom;
    std::unique_ptr<TTRec> FAval;
};

// Everything the design current of a circuit is worked from: the circuit's
// entries (its whole entry block and the receiver's fields beside it), the
// distribution that feeds it and, for a transformer, the one it feeds, and
// the calculation's state it reads.
struct TEntrees {
    TCirDataSais sais{};
    C contenuRecepteur = C::tcNeant;
    uint8_t cirAttr1 = 0;
    uint8_t usePStd = 0;
    int16_t idPuisStd = 0;
    float rendement = 0;
    WideText<26> repAval{};
    TDistribLue amont, aval;
    TEtatCalcul etat;

    bool operator==(const TEntrees& o) const
    {
        return std::memcmp(&sais, &o.sais, sizeof sais) == 0 && contenuRecepteur == o.contenuRecepteur &&
               cirAttr1 == o.cirAttr1 && usePStd == o.usePStd && idPuisStd == o.idPuisStd &&
               std::memcmp(&rendement, &o.rendement, sizeof rendement) == 0 &&
               std::memcmp(&repAval, &o.repAval, sizeof repAval) == 0 && amont == o.amont && aval == o.aval &&
               etat == o.etat;
    }
};

// The circuit's entries; the distribution that feeds it is `amont` when the
// caller read it already.
TEntrees EntreesDe(TProjectDocument& doc, const TRecCir& rec, const TDistribLue* amont)
{
    TEntrees e;
    e.sais = rec.DataSais;
    e.contenuRecepteur = rec.ContenuRecepteur;
    e.cirAttr1 = rec.CirAttr1;
    e.usePStd = uint8_t(bool(rec.UsePStd));
    e.idPuisStd = rec.IDPuisStd;
    e.rendement = rec.Rendement;
    e.repAval = rec.CtrlX2.RepAval;
    e.amont = amont ? *amont : LitDistrib(doc, rec.DataSais.TabAmont.text());
    if (rec.DataSais.TypRecepteur == 9)
        e.aval = LitDistrib(doc, rec.CtrlX2.RepAval.text());
    e.etat = EtatCalcul(doc, rec.DataSais.TypRecepteur);
    return e;
}

} // namespace

// What the run worked out for a circuit: the entries, the figures only the
// design current writes, and what it left outside the record.
struct TCourantsDuCalcul::TTravail {
    TEntrees entrees;
    float ibc = 0;
    float puisCir = 0;
    WideText<61> nomRecepteur{};
    TEffetsPuisStd effets;
};

TCourantsDuCalcul::TCourantsDuCalcul()
    : FTravaux(std::make_unique<QHash<QString, TTravail>>()), FPrecedent(gCourants)
{
    gCourants = this;
}

TCourantsDuCalcul::~TCourantsDuCalcul()
{
    if (gCourants == this)
        gCourants = FPrecedent;
    gReprisAuDernierCalcul = FRepris;
}

int TCourantsDuCalcul::ReprisAuDernierCalcul() { return gReprisAuDernierCalcul; }

void CourantRecepteur(TProjectDocument& doc, TRecCir& rec)
{
    TPuisStd* puis = doc.PuisStd.get();
    if (!puis)
        return;
    // The object holds the circuit's standard power and pole count, not the previous circuit's.
    puis->SetConso(rec);
    if (rec.ContenuRecepteur == C::tcNeant || puis->NbPoles() == 0)
        rec.ContenuRecepteur = puis->GetDefaultContenu(rec.DataSais.CabContenu);
    rec.ContenuRecepteur =
        puis->UpdateContenuRec(rec.DataSais.TypRecepteur, rec.DataSais.CabContenu, 0, rec.ContenuRecepteur);
    if (!rec.DataSais.Consommation.text().isEmpty())
        puis->SetIB(rec, false);
}

bool ReporteFoisonnement(TRecCir& rec, TTRec& aval)
{
    const int t = rec.DataSais.TypRecepteur;
    if ((t != 6 && t != 7) || rec.DataSais.kUtil == 1.0f)
        return false;
    // The record fields set no lower bound on the factor.
    const float k = std::max(float(rec.DataSais.kUtil), 0.0f);
    if (aval.recordType() == kRecTab)
        aval.Tab.TabData.kFoistT = k;
    else if (aval.recordType() == kRecKan)
        aval.Kan.KanData.KFoistK = k;
    rec.DataSais.kUtil = 1.0f;
    return true;
}

void PrepareCourantsDesEntrees(TProjectDocument& doc)
{
    TListCircuits& circuits = doc.Circuits();
    // Without the standard receivers no design current is worked out: only
    // a feeder's use factor can move, and only a feeder's record is read.
    const bool courants = doc.PuisStd != nullptr;
    TCourantsDuCalcul* run = gCourants;
    if (run)
        run->FTravaux->clear();
    // The circuits of one board follow one another: its figures are read once
    // for them (this pass writes no distribution's voltage, phases or conductors).
    QString amontLu;
    TDistribLue amont;
    for (int i = 1; i <= circuits.Count(); ++i) {
        const TIdx* item = circuits.GetIdx(i);
        if (!item || (!courants && !EstDepart(item->Recept)))
            continue;
        TRecCir rec{};
        if (!doc.LitCir(i, rec))
            continue;
        const uint8_t etat = rec.DataResult.EtatCir;
        if (rec.DataSais.Verrou && etat != 2 && etat != 16)
            continue;
        const uint8_t kind = rec.DataSais.TypRecepteur;
        const bool foisonnement = EstDepart(kind) && rec.DataSais.kUtil != 1.0f;
        const bool courant = courants && kind != 11;
        if (!foisonnement && !courant)
            continue;
        const TRecCir avant = rec;
        if (foisonnement) {
            TTRec aval{};
            const QString mark = DistributionAlimentee(doc, kind, rec.DataSais.RepCir.text(), aval);
            if (ReporteFoisonnement(rec, aval) && !mark.isEmpty() &&
                (aval.recordType() == kRecTab || aval.recordType() == kRecKan))
                doc.EcritTabKan(mark, aval);
        }
        if (courant) {
            const TEtatDePreparation preparation(doc, rec);
            if (!run) {
                CourantRecepteur(doc, rec);
            } else {
                // The state is read before: it is what the working out reads.
                const TEtatCalcul etat = EtatCalcul(doc, kind);
                TEffetsPuisStd effets;
                doc.PuisStd->EnregistreEffets(&effets);
                CourantRecepteur(doc, rec);
                doc.PuisStd->EnregistreEffets(nullptr);
                const QString tab = rec.DataSais.TabAmont.text();
                if (tab != amontLu || amontLu.isEmpty()) {
                    amont = LitDistrib(doc, tab);
                    amontLu = tab;
                }
                TCourantsDuCalcul::TTravail t{EntreesDe(doc, rec, &amont), rec.DataResult.IBC, rec.PuisCir, rec.NomRecepteur,
                           std::move(effets)};
                t.entrees.etat = etat;
                run->FTravaux->insert(rec.DataSais.RepCir.text(), std::move(t));
            }
        }
        if (std::memcmp(static_cast<const void*>(&rec), static_cast<const void*>(&avant), sizeof rec) != 0)
            doc.EcritCir(i, rec, false, &avant);
    }
}

void CourantRecepteurDuCalcul(TProjectDocument& doc, TRecCir& rec)
{
    if (TCourantsDuCalcul* run = gCourants; run && doc.PuisStd) {
        const auto found = run->FTravaux->constFind(rec.DataSais.RepCir.text());
        if (found != run->FTravaux->constEnd() && EntreesDe(doc, rec, nullptr) == found->entrees) {
            // Worked out from these very entries: the record holds what it gave
            // but for the figures only it writes, which it takes again.
            rec.DataResult.IBC = found->ibc;
            rec.PuisCir = found->puisCir;
            rec.NomRecepteur = found->nomRecepteur;
            doc.PuisStd->RejoueEffets(found->effets);
            ++run->FRepris;
            return;
        }
    }
    CourantRecepteur(doc, rec);
}

} // namespace fer
