/*
 * Gathers the rows of one kind of bill from the project document. Build picks the collectors by
 * TypeNomenclature; these walk the chosen distributions in order, read the records and hand them
 * to add methods that merge them into m_items. A row whose key is already there only gains
 * quantity, otherwise a new row is appended. The distribution text belongs to the key and is left
 * empty when TypeCumul merges over distributions. NoDist keeps the position where a row first
 * appeared (-2 and -1 for the supplies), and sort groups by it when the bill is per distribution.
 */
#include "folios/folio_bill_collection.h"

#include "calcrules/earth_presence.h"
#include "catalogues/fer_cables.h"
#include "catalogues/standard_sections.h"
#include "boards/board_list.h"
#include "circuits/list_circuits.h"
#include "document/idx.h"
#include "document/project_document.h"
#include "document/source_data.h"
#include "editing/pseudo_circuits.h"
#include "editing/sheet_services.h"
#include "folios/fer_printer_out_folio.h"
#include "folios/pgo_texts.h"
#include "helpers/number_helpers.h"
#include "records/tt_rec.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace fer {

namespace {

// Names of boards, circuits and supplies are matched without regard to case, as circuitsOf does by
// lowering its keys.
bool sameText(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

int cmpText(const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive); }

template <typename T>
int cmp(T a, T b)
{
    // Needs nothing but the less-than operator, so it serves the byte codes, positions and
    // floating-point ratings of the sort orders alike.
    return a < b ? -1 : (b < a ? 1 : 0);
}

// Circuits in these two states are kept off the bill, both when listing a distribution and when
// checking the host of an associated circuit.
bool excluded(int state) { return state == 2 || state == 16; }

// The device kind of a separate residual-current device (after the six kinds of the protection bases).
constexpr int kSeparateRcd = 7;

} // namespace

TBillCollector::TBillCollector(TProjectDocument& doc, TBillOptions options) : m_doc(doc), m_o(std::move(options)) {}

// Codes other than 4 pass unchanged, so applying it again to a result gives the same code.
uint8_t TBillCollector::AmeConducteur(uint8_t ame, bool isPE) { return ame == 4 ? (isPE ? 1 : 2) : ame; }

QString TBillCollector::SingleCoreDesignation(const QString& standardText, double section)
{
    // The standard text wins over the number when there is one, cut to 11 characters before the
    // prefix goes on.
    const QString s = standardText.left(11);
    if (!s.isEmpty())
        return QStringLiteral("1*") + s;
    QString n = QString::number(section, 'f', 1);
    // Trailing zeros go first, then the point. 16.0 gives "16.0", "16." and "16"; 2.5 stays. The
    // test for a point stops the loop there, so 10.0 ends as "10" and keeps its own zero.
    while (n.contains(QLatin1Char('.')) && (n.endsWith(QLatin1Char('0')) || n.endsWith(QLatin1Char('.'))))
        n.chop(1);
    return QStringLiteral("1*") + n;
}

// Runs one collection and gives the rows to the caller; m_items is moved out, so the collector
// keeps no copy. An unknown kind, such as 4, returns an empty list.
std::vector<TNomenclature> TBillCollector::Build()
{
    // Only the rows are reset here. The circuit indexes and the twisted-family answers stay from
    // an earlier call, so they show the document as it was when they were first filled.
    m_items.clear();
    try {
        switch (m_o.TypeNomenclature) {
        case 0: collectCables(); break;
        case 1: collectProtections(); break;
        case 2: collectKana(); break;
        case 3: collectRecepteurs(); break;
        case 5: collectCablesAsso(); break;
        case 6: collectAppAss(); break;
        case 7:
            // Both cable collectors feed the same rows through addCable, so an associated cable
            // with the same key adds its metres to the circuit cable's row.
            collectCables();
            collectCablesAsso();
            break;
        default: break;
        }
    } catch (const std::exception&) {
        // What was collected is kept.
    }
    // Runs after a failed collection too, so a partial bill is still in order.
    sort();
    return std::move(m_items);
}

// Returns list numbers, counted from 1, in list order. Lookup ignores case, and an unknown
// distribution gives an empty list. Associated circuits come back whatever their state, since
// their callers judge them by their host through validHost.
std::vector<int> TBillCollector::circuitsOf(const QString& distribution, bool associated, bool anyState)
{
    // The circuits of every distribution, gathered in one pass over the list.
    auto& byDistribution = associated ? m_associatedOf : m_circuitsOf;
    // The two lists are indexed apart and at first need, so a bill without associated circuits
    // never walks that list. One pass replaces a full scan of the list for each distribution.
    if (!(associated ? m_associatedReady : m_circuitsReady)) {
        TListCircuits& list = associated ? m_doc.CircuitsAsso() : m_doc.Circuits();
        for (int i = 1; i <= list.Count(); ++i)
            if (const TIdx* idx = list.GetIdx(i))
                byDistribution[idx->Cir.TabAmont.text().toLower()].push_back(i);
        (associated ? m_associatedReady : m_circuitsReady) = true;
    }
    std::vector<int> out;
    const auto it = byDistribution.find(distribution.toLower());
    if (it == byDistribution.end())
        return out;
    // The state is read at each call and is not stored in the index.
    for (int i : it->second)
        if (associated || anyState || !excluded(GetEtatCir(m_doc, i)))
            out.push_back(i);
    return out;
}

// Tells whether the circuit or supply that something hangs from counts on the bill. Names are
// tried in order: normal supply, backup supply, circuit list. A supply counts unless it has to be
// recalculated, a circuit unless its state is excluded, and an unknown name does not count.
bool TBillCollector::validHost(const QString& host)
{
    const TSourceData* n = m_doc.SourceNormale();
    const TSourceData* s = m_doc.SourceSecours();
    if (n && sameText(host, n->FData.Repere.text()))
        return !n->ARecalculerSrc();
    // The backup's name must not be empty, otherwise an empty host would match an unnamed backup
    // instead of going on to the circuit list.
    if (s && !s->FData.Repere.text().isEmpty() && sameText(host, s->FData.Repere.text()))
        return !s->ARecalculerSrc();
    const int h = m_doc.Circuits().NoItem(host);
    return h > 0 && !excluded(GetEtatCir(m_doc, h));
}

// ---- cables

void TBillCollector::collectCables()
{
    // 1. The supplies' links to their main boards.
    if (m_o.AllDistributions) {
        // Turns a supply's link into a circuit record so that it goes through the same counting as
        // ordinary circuits. The flag selects the accepted natures (6 for the normal supply only),
        // the main board and the position -2 or -1.
        const auto link = [&](const TSourceData* s, bool normal) {
            if (!s)
                return;
            const TRecSource& g = s->FData;
            const bool natures = normal ? (g.NatSource == 1 || g.NatSource == 2 || g.NatSource == 6)
                                        : (g.NatSource == 1 || g.NatSource == 2);
            // Link type 2 is left out because collectKana counts it as busbar trunking. A supply
            // awaiting recalculation or a link of zero length adds nothing.
            if (!natures || !(int(g.LiaisonTrTGBT) == 1 || int(g.LiaisonTrTGBT) == 3) || g.ARecalculer || g.LTRTGBT == 0)
                return;
            TTRec board{};
            if (!m_doc.LitTabKan(normal ? m_doc.RepereTGBTN() : m_doc.RepereTGBTS(), board))
                return;
            auto cir = std::make_unique<TRecCir>();
            if (!Gen2Cir(m_doc, g, *cir, board.Tab, 1))
                return;
            // Each source has its own link: 3 sources of 20 m add 60 m per conductor. A count of 0
            // is taken as one source.
            for (int k = 0; k < std::max<int>(g.NbSources, 1); ++k)
                addCircuitCables(*cir, normal ? -2 : -1, g.Repere.text());
        };
        // A link that cannot be read contributes nothing; the circuits follow.
        try {
            link(m_doc.SourceNormale(), true);
            if (m_doc.SecoursExiste())
                link(m_doc.SourceSecours(), false);
        } catch (const std::exception&) {
        }
    }
    // 2. The circuits of each distribution.
    auto rec = std::make_unique<TRecCir>();
    // The index d becomes NoDist, which is what later puts the rows in the printed order of the
    // distributions.
    for (int d = 0; d < m_o.Distributions.size(); ++d)
        for (int i : circuitsOf(m_o.Distributions[d], false)) {
            // The handler sits inside the loop, so a circuit that throws costs no more than its
            // own remaining cables and the next one is still read.
            try {
                *rec = TRecCir{};
                if (m_doc.LitCir(i, *rec))
                    addCircuitCables(*rec, d, m_o.Distributions[d], i);
            } catch (const std::exception&) {
            }
        }
}

bool TBillCollector::twistedFamily(const QString& type)
{
    // The cache is keyed by the exact family text. A catalogue answer is kept for the life of the
    // collector, a "no" as well as a "yes".
    if (const auto known = m_twisted.find(type); known != m_twisted.end())
        return known->second;
    try {
        const bool twisted = TFerCables::IsFamilleTorsadeSimple(&m_doc, type);
        m_twisted.emplace(type, twisted);
        return twisted;
    } catch (const std::exception&) {
        // A family the catalogues cannot tell keeps its mode (and is asked again).
        return false;
    }
}

// Splits a circuit into cable rows: phases, neutral, protective conductor, then a supply's own
// conductors and bare copper. Every row goes through addCable, which merges it, so the order here
// only decides which values a new row starts with.
void TBillCollector::addCircuitCables(const TRecCir& rec, int noDist, const QString& distribution, int no)
{
    const QString rep = rec.DataSais.RepCir.text();
    // 1. Validity (a circuit of the list given by its number was checked already).
    if (no > 0) {
        if (rec.DataSais.TypRecepteur == 10)
            return;
    } else if (!distribution.isEmpty()) {
        // Reached for a supply's link, which comes without a list number. A name absent from the
        // circuit list can pass validHost only as one of the two supplies, so a link whose supply
        // must be recalculated is dropped here.
        const int no = m_doc.Circuits().NoItem(rep);
        if (no <= 0) {
            if (!validHost(rep) && (noDist == -2 || noDist == -1))
                return;
        } else if (rec.DataSais.TypRecepteur == 10 || excluded(GetEtatCir(m_doc, no))) {
            return;
        }
    }
    // 2.
    const QString dist = kept(distribution, m_o.TypeCumul != 0);
    // 3. The cable mode; a twisted family is multi-core.
    int mode = int(rec.DataSais.CabMode);
    // Mode 3 leaves the choice to MemCabPol: 1 gives the single-core branch (4), any other value
    // the multi-core one (1).
    if (mode == 3)
        mode = rec.DataHors.MemCabPol == 1 ? 4 : 1;
    const QString type = rec.DataSais.TypCable.text();
    // Comes after mode 3 is resolved and overrides whatever was chosen, single-core modes
    // included.
    if (twistedFamily(type))
        mode = 1;
    const TCirResultForc& f = rec.DataForc;
    const int lng = rec.DataSais.Longueur;
    const uint8_t ame = rec.DataSais.AmeCable;
    const int contenu = int(rec.DataSais.CabContenu);
    const QString cable = rec.DataResult.Cable.text();
    const auto pe = [&](const QString& peType) {
        // The product is positive only with both a count and a section, so a circuit without a
        // separate protective conductor adds no row. Two conductors on a 50 m circuit make 100 m.
        if (f.NBCPE * f.SPE > 0)
            for (int k = 0; k < f.NBCPE; ++k)
                addCable(noDist, dist, peType, f.SPE, lng, AmeConducteur(ame, true),
                         SingleCoreDesignation(rec.SPeNorme.text(), f.SPE));
    };
    // 5. By mode.
    switch (mode) {
    case 1:
    case 2:
        // The cable text already describes the whole cable, so the section is passed as 0 and sort
        // falls back on the text. Mode 1 keeps the core code as it stands; mode 2 maps 4 to 2.
        if (f.NBCPH * f.SPH > 0 && !cable.isEmpty())
            for (int k = 0; k < f.NBCPH; ++k)
                addCable(noDist, dist, type, 0, lng, mode == 1 ? ame : AmeConducteur(ame, false), cable);
        // The protective conductor gets its own row only when it runs outside the multi-core
        // cable.
        if (rec.DataHors.MemCabPol == 2 && contenu != 7) {
            QString peType = type;
            // A conductor laid beside a twisted cable is not itself twisted, so the family name
            // loses that word before it is billed.
            if (mode == 1 && (peType.contains(QLatin1String("TWISTAL")) || peType.contains(QLatin1String("TORSADE")))) {
                // Removes the word with its space, 8 characters. When it is absent the position is
                // the end of the text, where there is nothing to replace, so the name is
                // unchanged.
                peType.replace(peType.indexOf(QLatin1String("TWISTAL ")) >= 0 ? peType.indexOf(QLatin1String("TWISTAL "))
                                                                              : peType.size(),
                               8, QString());
                if (const qsizetype at = peType.indexOf(QLatin1String("TORSADE ")); at >= 0)
                    peType.remove(at, 8);
                // The family must agree with the core code billed for this conductor: codes 1 and
                // 4 both come out as 1 here, and the name then drops its A.
                if (AmeConducteur(ame, true) == 1)
                    if (const qsizetype at = peType.indexOf(QLatin1String("U1000AR2V")); at >= 0)
                        peType.replace(at, 9, QStringLiteral("U1000R2V"));
            }
            pe(peType);
        }
        break;
    case 4:
    case 5:
    case 6:
    case 7: {
        if (f.NBCPH * f.SPH > 0) {
            // Conductors per phase set, by the circuit's content: 3 for contents 1 to 4 and 7, 2
            // for 8 and 9, otherwise 1. With NBCPH 2 and content 1, six lengths are added; with
            // content 8, four.
            const int p = (contenu >= 1 && contenu <= 4) || contenu == 7 ? 3 : (contenu == 8 || contenu == 9 ? 2 : 1);
            for (int k = 0; k < f.NBCPH * p; ++k)
                addCable(noDist, dist, type, f.SPH, lng, AmeConducteur(ame, false),
                         SingleCoreDesignation(rec.SPhNorme.text(), f.SPH));
        }
        // For these contents no neutral is billed, even if the record still holds a count and a
        // section.
        if (f.NBCN * f.SN > 0 && !(contenu == 1 || contenu == 3 || contenu == 7 || contenu == 8 || contenu == 9))
            for (int k = 0; k < f.NBCN; ++k)
                addCable(noDist, dist, type, f.SN, lng, AmeConducteur(ame, false),
                         SingleCoreDesignation(rec.SNeNorme.text(), f.SN));
        // The exact opposite of the test that adds the CP copper below, so the circuit's
        // protective conductor is billed either as cable or as bare copper, not as both.
        if (!ReseauTerreAfr(m_doc) || int(rec.ReseauTerre.TypeResTerre) == 0)
            pe(type);
        break;
    }
    default: break;
    }
    // 6. A supply's protective conductors.
    if ((noDist == -2 || noDist == -1) && (!ReseauTerreAfr(m_doc) || int(rec.ReseauTerre.TypeResTerre) == 0)) {
        // These conductors are described by the supply record, not by the circuit built from it;
        // of that circuit only the length, family and earthing data are used.
        const TSourceData* s = noDist == -2 ? m_doc.SourceNormale() : m_doc.SourceSecours();
        if (s && s->FData.NatSource == 1 && s->FData.Npo * s->FData.Spo > 0) {
            QString poType = type;
            // Only the normal supply has its family changed to suit the conductor's metal; the
            // backup, or a document without a catalogue, keeps the link's family.
            if (noDist == -2 && m_doc.FerCables)
                poType = m_doc.FerCables->GetFamilleMetal(type, s->FData.MetalSPo).left(30);
            for (int k = 0; k < s->FData.Npo; ++k)
                addCable(noDist, dist, poType, s->FData.Spo, lng, AmeConducteur(s->FData.MetalSPo, false),
                         SingleCoreDesignation(s->FData.SPoNorme.text(), s->FData.Spo));
        }
    }
    // 7. The bare copper of an earthing network.
    if (ReseauTerreAfr(m_doc)) {
        const TResTerre& t = rec.ReseauTerre;
        // CPP1 and CPP2 are billed whenever they have a length, a count and a section, whatever
        // the earthing type; the suffix keeps the three uses on separate rows.
        addCuivreNu(noDist, dist, t.CPP1.Long, t.CPP1.Nbre, t.CPP1.SectionCu, QStringLiteral(" (CPP1)"));
        addCuivreNu(noDist, dist, t.CPP2.Long, t.CPP2.Nbre, t.CPP2.SectionCu, QStringLiteral(" (CPP2)"));
        if (int(t.TypeResTerre) != 0)
            addCuivreNu(noDist, dist, t.CP.Long, t.CP.Nbre, t.CP.SectionCu, QStringLiteral(" (CP)"));
    }
}

void TBillCollector::addCuivreNu(int noDist, const QString& distribution, int lng, int nbre, double section,
                                 const QString& suffix)
{
    // The count is tested by itself because a negative length and a negative count would still
    // give a positive product.
    if (!(lng * nbre * section > 0) || nbre < 1)
        return;
    const QString desi = m_doc.FerCables ? m_doc.FerCables->Sections().GetSecNorme(section) : QString::number(section);
    // The section is passed as 0, so copper rows sort by designation, and the core code is fixed
    // at 1.
    for (int k = 0; k < nbre; ++k)
        addCable(noDist, distribution, QStringLiteral("Cuivre nu") + suffix, 0, lng, 1, desi);
}

void TBillCollector::addCable(int noDist, const QString& distribution, const QString& type, double section, int qtt,
                              uint8_t ame, const QString& desi)
{
    // Designations are compared after their decimal separator is unified, so the same section
    // written two ways falls on one row. If that yields nothing the original text is used.
    QString normalised = NormalizeDecimalSep(desi);
    if (normalised.isEmpty())
        normalised = desi;
    // The section is not part of the key: a row keeps the section of its first cable. Comparison
    // here is exact, while sort ignores case.
    auto it = std::find_if(m_items.begin(), m_items.end(), [&](const TNomenclature& n) {
        return n.TypeCbl == type && n.Desi == normalised && n.Ame == ame && n.Distribution == distribution;
    });
    if (it == m_items.end()) {
        TNomenclature n;
        n.NoDist = noDist;
        n.TypeCbl = type;
        n.Desi = normalised;
        n.Ame = ame;
        n.Distribution = distribution;
        n.Section = section;
        m_items.push_back(n);
        // The insertion may have moved the storage, so the iterator is taken again from the end.
        it = m_items.end() - 1;
    }
    // Adds metres. Callers call once per conductor or pass a length already multiplied.
    it->Qtt += qtt;
}

void TBillCollector::collectCablesAsso()
{
    auto rec = std::make_unique<TRecCir>();
    for (int d = 0; d < m_o.Distributions.size(); ++d) {
        const QString& distribution = m_o.Distributions[d];
        for (int i : circuitsOf(distribution, true)) {
            try {
                *rec = TRecCir{};
                if (!m_doc.LitCirAss(i, *rec))
                    continue;
                // An associated circuit has no state test of its own; it counts when the circuit
                // or supply named here does.
                if (!validHost(rec->CtrlX2.RepAval.text()))
                    continue;
                const QString dist = kept(distribution, m_o.TypeCumul != 0);
                // Total metres for all parallel cables: 40 m with 3 cables gives 120.
                const int qtt = rec->DataSais.Longueur * rec->DataResult.NbCab;
                // Cable, neutral and protective conductor each have their own designation, and an
                // empty one means there is nothing to bill. Equal texts add up on one row.
                for (const QString& text :
                     {rec->DataResult.Cable.text(), rec->DataResult.Neutre.text(), rec->DataResult.PE.text()})
                    if (!text.isEmpty())
                        addCable(d, dist, rec->DataSais.TypCable.text(), 0, qtt, rec->DataSais.AmeCable, text);
            } catch (const std::exception&) {
            }
        }
    }
}

// ---- protective devices

namespace {

// The device kinds a protection base gives: 1 circuit-breaker, 2 fuse holder,
// 3 switch, 4 contactor, 5 thermal relay, 6 switch-disconnector.
std::vector<int> deviceKinds(int base, bool board)
{
    // Base 10 gives a circuit-breaker on a circuit but no device at the head of a board.
    if ((base >= 1 && base <= 5) || base == 17 || (!board && base == 10))
        return {1};
    switch (base) {
    // One base can stand for several devices. Each gets a row of its own, and mergeProtection
    // drops the contactor or relay that has no designation.
    case 6: return {1, 4, 5};
    case 7:
    case 16: return {2};
    case 8:
    case 9: return {3, 4, 5};
    case 11: return {6};
    // An unlisted base adds no row from this function, 15 included.
    default: return {};
    }
}

QString pgoDesignation(const QString& reference, int base, int poles, int tempoDiff, double irDiff, int protUC)
{
    // The conversion rewrites this text in place. A refusal or an exception leaves it empty, so a
    // half-converted reference never reaches the bill.
    QString value = reference;
    TPgoProtection p;
    p.kind = base;
    p.poles = poles;
    p.tempoDiff = tempoDiff;
    p.irDiff = irDiff;
    p.protUC = protUC;
    try {
        if (!ChangeRefProtPGO(value, p, LangueImpEnCours))
            value.clear();
    } catch (const std::exception&) {
        value.clear();
    }
    return value;
}

} // namespace

// Bills the circuits' devices, then the head devices of each distribution that is a board. No
// exception is caught here: one ends the whole collection in Build, which keeps the rows merged so
// far.
void TBillCollector::collectProtections()
{
    auto rec = std::make_unique<TRecCir>();
    auto tab = std::make_unique<TTRec>();
    for (int d = 0; d < m_o.Distributions.size(); ++d) {
        const QString& distribution = m_o.Distributions[d];
        for (int i : circuitsOf(distribution, false)) {
            *rec = TRecCir{};
            if (m_doc.LitCir(i, *rec))
                addCircuitProtections(*rec, d, distribution, true);
        }
        if (!m_doc.DistribIsTab(distribution))
            continue;
        *tab = TTRec{};
        // Type 27 is a busbar trunking record, whose data sits in the Kan part and not in Tab, so
        // it must not be read as a board.
        if (m_doc.LitTabKan(distribution, *tab) && tab->recordType() != 27)
            addTableauProtections(tab->Tab, d, distribution);
    }
}

void TBillCollector::addCircuitProtections(const TRecCir& rec, int noDist, const QString& distribution, bool checked)
{
    const int base = rec.DataSais.ProtBase;
    if (base == 15)
        return;
    // The state was already tested when the number came from circuitsOf. Otherwise it is looked up
    // by name, and a name not in the list is let through.
    if (!checked)
        if (const int no = m_doc.Circuits().NoItem(rec.DataSais.RepCir.text()); no > 0 && excluded(GetEtatCir(m_doc, no)))
            return;
    QString desi, file, contactor, relay;
    if (m_o.ModePGO) {
        desi = pgoDesignation(rec.ProtReferencePGO.text(), base, rec.CtrlX1.ProtNeutre, rec.CtrlX1.zzTempoDiff,
                              rec.CtrlX1.zzIrDiff, rec.DataSais.ProtUC);
        // A conversion that throws leaves the designation found above in use; a contactor or relay
        // text that stays empty only means no row for that device.
        try {
            ChangeContacteur(contactor, int(rec.DataComplement.CdeClasse), rec.Appareil2Data.CalibreAppareil2,
                             rec.CtrlX1.Contacteur.text(), LangueImpEnCours, {});
            ChangeRelaisTh(relay, rec.DataForc.INSUR, rec.CtrlX1.RelaisTh.text(), LangueImpEnCours);
        } catch (const std::exception&) {
        }
    } else {
        desi = rec.DataForc.ProtFamille1.text() + QLatin1Char(' ') + rec.DataForc.ProtFamille2.text() +
               QLatin1Char(' ') + rec.DataForc.ProtFamille3.text();
        file = rec.CtrlX1.FicConst.text();
        contactor = rec.CtrlX1.Contacteur.text();
        relay = rec.CtrlX1.RelaisTh.text();
    }
    for (int kind : deviceKinds(base, false)) {
        // Contactors and relays come from another catalogue file than the main device. In PGO mode
        // both files are empty, so rows are told apart by designation and settings alone.
        const QString kindFile = kind == 4 || kind == 5 ? (m_o.ModePGO ? QString() : rec.CtrlX1.FicDTH.text()) : file;
        mergeProtection(kind, noDist, distribution, kindFile, desi, contactor, relay, rec.DataSais.ProtUC,
                        rec.CtrlX1.ProtNeutre, rec.DataForc.INCC, rec.DataForc.ProtCalibre, base, false, 1);
    }
    // A residual-current device apart from the circuit's device is a device of
    // its own: its sensitivity, rated as the device it follows, with its poles.
    const int protUC = rec.DataSais.ProtUC;
    const bool rcd = (protUC >= 2 && protUC <= 5) || protUC == 7;
    if (rcd && rec.ConfHarmoV5.DDRSepare) {
        // A sensitivity of 0 counts as 30, giving "30 mA"; a stored 300 gives "300 mA".
        const double sensitivity = rec.CtrlX1.zzIrDiff > 0 ? double(rec.CtrlX1.zzIrDiff) : 30.0;
        mergeProtection(kSeparateRcd, noDist, distribution, QString(),
                        QStringLiteral("%1 mA").arg(QString::number(sensitivity, 'g', 6)), contactor, relay, protUC,
                        rec.CtrlX1.ProtNeutre, rec.DataForc.INCC, rec.DataForc.ProtCalibre, base, false, 1);
    }
}

void TBillCollector::addTableauProtections(const TRecTab& tab, int noDist, const QString& distribution)
{
    const int no = m_doc.Tableaux().IndexOf(distribution);
    const TIdx* idx = no > 0 ? m_doc.Tableaux().GetIdx(no) : nullptr;
    // Only a board in state 0 is billed, which is stricter than the circuits, where just two
    // states are left out.
    if (!idx || idx->Etat != 0)
        return;
    const int mode = tab.HorsData.ModeTab;
    // Handles one supply side of the board; the flag picks the matching half of the fields
    // throughout.
    const auto side = [&](bool normal) {
        const int base = normal ? tab.TabData.ProtTabN : tab.TabData.ProtTabS;
        const double rating = normal ? tab.NSData.CalProtN : tab.NSData.CalProtS;
        // Without a rating there is no device on this side, whatever its base says.
        if (base == 15 || !(rating > 0))
            return;
        const int protUC = normal ? tab.TabData.ProtUCN : tab.TabData.ProtUCS;
        const int poles = normal ? tab.NSData.PolProtN : tab.NSData.PolProtS;
        QString desi, file;
        if (m_o.ModePGO) {
            desi = pgoDesignation(normal ? tab.ProtReferencePGON.text() : tab.ProtReferencePGOS.text(), base, poles,
                                  normal ? tab.NSData.TempoDiffTN : tab.NSData.TempoDiffTS,
                                  normal ? tab.NSData.IrDiffTN : tab.NSData.IrDiffTS, protUC);
        } else {
            desi = normal ? tab.NSData.FamProtN1.text() + QLatin1Char(' ') + tab.NSData.FamProtN2.text() +
                                QLatin1Char(' ') + tab.NSData.FamProtN3.text()
                          : tab.NSData.FamProtS1.text() + QLatin1Char(' ') + tab.NSData.FamProtS2.text() +
                                QLatin1Char(' ') + tab.NSData.FamProtS3.text();
            file = normal ? tab.NSData.FicConstTN.text() : tab.NSData.FicConstTS.text();
        }
        // The main board of a supply of several sources counts one head device per source.
        int count = 1;
        const TSourceData* s = normal ? m_doc.SourceNormale() : m_doc.SourceSecours();
        const QString main = normal ? m_doc.RepereTGBTN() : m_doc.RepereTGBTS();
        // With 2 sources the main board's head device counts twice; any other board keeps 1, and a
        // source count of 0 is raised to 1.
        if (s && sameText(distribution, main))
            count = std::max<int>(s->FData.NbSources, 1);
        // Contactor and relay texts are passed empty, so a base such as 6 leaves only its
        // circuit-breaker row at the head of a board.
        for (int kind : deviceKinds(base, true))
            mergeProtection(kind, noDist, distribution, kind == 4 || kind == 5 ? QString() : file, desi, QString(),
                            QString(), kind == 4 || kind == 5 ? 0 : protUC, poles,
                            normal ? tab.NSData.INCCProtN : tab.NSData.INCCProtS, rating, base, true, count);
    };
    // Mode 1 bills the normal side, 3 the backup side and 2 both.
    if (mode == 1 || mode == 2)
        side(true);
    // When the same circuit feeds both sides, the backup side is not billed, so one physical
    // arrival is not counted twice.
    if ((mode == 2 || mode == 3) && !sameText(tab.TabData.CircAmontN.text(), tab.TabData.CircAmontS.text()))
        side(false);
}

// Puts one device on the bill, merging it with an equal one. The designation, rating, curve and
// residual-current code are first brought to the form in which rows are compared; changing one
// after the search would split equal devices.
void TBillCollector::mergeProtection(int kind, int noDist, const QString& distribution, const QString& file,
                                     const QString& desi, const QString& contactor, const QString& relay, int protUC,
                                     int poles, double incc, double rating, int base, bool head, int count)
{
    // 1.
    const QString dist = kept(distribution, m_o.TypeCumul != 0);
    // These codes are all stored as 0, so devices that differ only among them share a row.
    const int diff = protUC == 1 || protUC == 6 || protUC == 7 ? 0 : protUC;
    // 2. The designation and rating by kind.
    QString d = desi;
    double r = rating;
    // Fuse holders and switches are listed by their INCC value, rounded to a whole number: 62.6
    // becomes 63.
    if (kind == 2 || kind == 3)
        r = double(std::lround(incc));
    else if (kind == 4)
        d = contactor;
    else if (kind == 5)
        d = relay;
    // Must come before the head label is added, since the label would make an empty text look like
    // a designation.
    if (d.trimmed().isEmpty() && (kind == 4 || kind == 5))
        return; // no contactor or relay on this device
    // 3. A head device says so.
    if (head && m_o.Label)
        d += QLatin1Char(' ') + m_o.Label(QStringLiteral("OrganeTete"));
    // A separate residual-current device has no curve of its own: equal
    // devices after breakers of different curves are one row.
    const int curve = kind == kSeparateRcd ? 0 : base;
    // 4.
    auto it = std::find_if(m_items.begin(), m_items.end(), [&](const TNomenclature& n) {
        // The rating is compared exactly, which works because both sides went through the same
        // steps above.
        return n.TypProt == kind && n.FicConst == file && n.DesiProt == d && n.PNeutre == poles && n.Calibre == r &&
               n.Courbe == curve && n.Diff == diff && n.Distribution == dist;
    });
    if (it == m_items.end()) {
        TNomenclature n;
        n.NoDist = noDist;
        n.TypProt = uint8_t(kind);
        n.FicConst = file;
        n.DesiProt = d;
        n.PNeutre = uint8_t(poles);
        n.Calibre = r;
        n.Courbe = uint8_t(curve);
        n.Diff = uint8_t(diff);
        n.Distribution = dist;
        m_items.push_back(n);
        it = m_items.end() - 1;
    }
    // 5.
    it->Qtt += count;
}

// ---- busbar trunking

void TBillCollector::collectKana()
{
    if (m_o.AllDistributions) {
        // Builds a trunking record from a supply whose link is of type 2, so that addKana can
        // treat it like one stored in the project.
        const auto link = [&](const TSourceData* s, int position) {
            if (!s || int(s->FData.LiaisonTrTGBT) != 2 || s->FData.ARecalculer)
                return;
            auto kan = std::make_unique<TRecKan>();
            *kan = TRecKan{};
            kan->DebR.tRec = 27;
            // Rounded to whole metres: 12.6 becomes 13, while 0.4 becomes 0 and addKana then
            // leaves it out.
            kan->KanData.LongKan = int16_t(std::lround(s->FData.LTRTGBT));
            kan->KanData.RefKan.setText(s->FData.TypKanTr.text());
            kan->HorsData.IBkan = s->FData.INTransfo;
            kan->KanData.ContenuKan = TContenu(s->FData.NatureAlim);
            kan->KanData.FicConstKan.setText(s->FData.ConstrucKan.text());
            kan->KanData.CircAmontKan.setText(s->FData.Repere.text());
            // One run of trunking per source, at least one, as for the cable links.
            for (int k = 0; k < std::max<int>(s->FData.NbSources, 1); ++k)
                addKana(*kan, position, s->FData.Repere.text());
        };
        link(m_doc.SourceNormale(), -2);
        if (m_doc.SecoursExiste())
            link(m_doc.SourceSecours(), -1);
    }
    auto rec = std::make_unique<TTRec>();
    for (int d = 0; d < m_o.Distributions.size(); ++d) {
        *rec = TTRec{};
        // The mirror of the test in collectProtections: here only distributions that are
        // themselves trunking are taken.
        if (m_doc.LitTabKan(m_o.Distributions[d], *rec) && rec->recordType() == 27)
            addKana(rec->Kan, d, m_o.Distributions[d]);
    }
}

void TBillCollector::addKana(const TRecKan& kan, int noDist, const QString& distribution)
{
    // A run marked in error or without length is not billed.
    if (kan.HorsData.ErroneKan != 0 || kan.KanData.LongKan == 0)
        return;
    const QString dist = kept(distribution, m_o.TypeCumul != 0);
    // Both texts are cut before the search as well as before storing. Cutting only the stored one
    // would keep long references from finding their row.
    const QString file = kan.KanData.FicConstKan.text().left(26);
    const QString ref = kan.KanData.RefKan.text().left(31);
    auto it = std::find_if(m_items.begin(), m_items.end(), [&](const TNomenclature& n) {
        return n.FicKan == file && n.Cana == ref && n.IBKan == kan.HorsData.IBkan &&
               n.ContenuKan == kan.KanData.ContenuKan && n.Distribution == dist;
    });
    if (it == m_items.end()) {
        TNomenclature n;
        n.NoDist = noDist;
        n.FicKan = file;
        n.Cana = ref;
        n.IBKan = kan.HorsData.IBkan;
        n.ContenuKan = kan.KanData.ContenuKan;
        n.Distribution = dist;
        m_items.push_back(n);
        it = m_items.end() - 1;
    }
    // The quantity is metres of trunking, not a number of runs.
    it->Qtt += kan.KanData.LongKan;
}

// ---- receivers

void TBillCollector::collectRecepteurs()
{
    auto rec = std::make_unique<TRecCir>();
    for (int d = 0; d < m_o.Distributions.size(); ++d)
        for (int i : circuitsOf(m_o.Distributions[d], false)) {
            *rec = TRecCir{};
            if (m_doc.LitCir(i, *rec))
                addRecepteur(*rec, d, m_o.Distributions[d]);
        }
}

void TBillCollector::addRecepteur(const TRecCir& rec, int noDist, const QString& distribution)
{
    // 1.
    const int kind = rec.DataSais.TypRecepteur;
    // Modes 2 and 3 add a total line and leave four receiver kinds out of the bill, so they do not
    // weigh on the total either.
    const bool totals = m_o.TypeCumul == 2 || m_o.TypeCumul == 3;
    if (rec.DataSais.NbRecept == 0 || (totals && (kind == 6 || kind == 7 || kind == 9 || kind == 10)))
        return;
    // 2.
    const QString dist = kept(distribution, m_o.TypeCumul == 1 || m_o.TypeCumul == 3);
    const QString conso = NormalizeDecimalSep(rec.DataSais.Consommation.text().left(13));
    // 3. 4.
    auto it = std::find_if(m_items.begin(), m_items.end(), [&](const TNomenclature& n) {
        // The current is not in the key. Receivers of one kind and consumption share a row even
        // when their currents differ, and the currents are summed.
        return n.Typ == kind && n.Consommation == conso && n.Distribution == dist;
    });
    const bool existed = it != m_items.end();
    if (!existed) {
        TNomenclature n;
        n.NoDist = noDist;
        n.Typ = uint8_t(kind);
        n.IndexConso = rec.IDPuisStd;
        n.Consommation = conso;
        n.Ib = rec.DataResult.IBC;
        n.Distribution = dist;
        // The product names come from the circuit that opens the row; later ones merged into it
        // add only quantity and current.
        if (kind == 5 && rec.CirAttr1 == 10) {
            n.NomProduit = rec.BorneIRVE.IrveNomSimplifie.text().left(26);
            n.CodProduit = rec.BorneIRVE.IrveCodProduit.text().left(26);
            n.Attribut1 = uint8_t(rec.CirAttr1 + 1);
            n.ModeT4 = rec.BorneIRVE.IrveModeT4 ? QStringLiteral("T4") : QString();
        }
        m_items.push_back(n);
        it = m_items.end() - 1;
    }
    // 5.
    it->Qtt += rec.DataSais.NbRecept;
    // A new row already started with this circuit's current, so adding it again would count it
    // twice. Circuits of 10 A and 4 A give 14. The current is added once per circuit, not per
    // receiver.
    if (existed)
        it->Ib += rec.DataResult.IBC;
    // 6. The total line of the group.
    if (totals) {
        // Copied because inserting the total line below can move the rows and leave the iterator
        // dangling.
        const TNomenclature copy = *it;
        auto total = std::find_if(m_items.begin(), m_items.end(),
                                  [&](const TNomenclature& n) { return n.Typ == 255 && n.Distribution == dist; });
        if (total != m_items.end()) {
            total->Qtt += rec.DataSais.NbRecept;
            total->Ib += rec.DataResult.IBC;
        } else {
            // The total is made along with the first row of its group, so the copy holds exactly
            // that circuit's quantity and current. Kind 255 then sorts it after the other
            // receivers.
            TNomenclature t = copy;
            t.Typ = 255;
            t.Consommation = m_o.Label ? m_o.Label(QStringLiteral("_Total")) : QStringLiteral("Total");
            m_items.push_back(t);
        }
    }
}

// ---- associated devices

void TBillCollector::collectAppAss()
{
    auto rec = std::make_unique<TRecCir>();
    for (int d = 0; d < m_o.Distributions.size(); ++d)
        for (int i : circuitsOf(m_o.Distributions[d], true)) {
            *rec = TRecCir{};
            if (m_doc.LitCirAss(i, *rec))
                addAppAss(*rec, d, m_o.Distributions[d]);
        }
}

void TBillCollector::addAppAss(const TRecCir& rec, int noDist, const QString& distribution)
{
    // As with associated cables, the devices follow the fate of the circuit or supply they hang
    // from.
    if (!validHost(rec.CtrlX2.RepAval.text()))
        return;
    const QString dist = kept(distribution, m_o.TypeCumul != 0);
    for (const QString& text :
         {rec.DataForc.RefInterne.text(), rec.CtrlX1.Contacteur.text(), rec.CtrlX1.RelaisTh.text()}) {
        if (text.isEmpty())
            continue;
        // Keyed by text alone within a distribution: the same reference given as device, contactor
        // or relay is counted on one row.
        auto it = std::find_if(m_items.begin(), m_items.end(),
                               [&](const TNomenclature& n) { return n.Desi == text && n.Distribution == dist; });
        if (it == m_items.end()) {
            TNomenclature n;
            n.NoDist = noDist;
            n.Desi = text;
            n.Distribution = dist;
            m_items.push_back(n);
            it = m_items.end() - 1;
        }
        it->Qtt += 1;
    }
}

// ---- sort orders

void TBillCollector::sort()
{
    const int kind = m_o.TypeNomenclature;
    const int cumul = m_o.TypeCumul;
    const auto cable = [](const TNomenclature& a, const TNomenclature& b) {
        if (int c = cmpText(a.TypeCbl, b.TypeCbl))
            return c;
        if (int c = cmp(a.Ame, b.Ame))
            return c;
        // Numbers are compared when both rows have a section, so 2.5 comes before 16; as text
        // "1*16" would come before "1*2.5". Multi-core and copper rows have section 0 and use the
        // designation.
        if (a.Section > 0 && b.Section > 0)
            return cmp(a.Section, b.Section);
        return cmpText(a.Desi, b.Desi);
    };
    const auto prot = [](const TNomenclature& a, const TNomenclature& b) {
        // The kind leads, which puts separate residual-current devices (7) after all the others.
        if (int c = cmp(a.TypProt, b.TypProt))
            return c;
        if (int c = cmpText(a.FicConst, b.FicConst))
            return c;
        if (int c = cmpText(a.DesiProt, b.DesiProt))
            return c;
        if (int c = cmp(a.Calibre, b.Calibre))
            return c;
        if (int c = cmp(a.PNeutre, b.PNeutre))
            return c;
        if (int c = cmp(a.Courbe, b.Courbe))
            return c;
        return cmp(a.Diff, b.Diff);
    };
    const auto kana = [](const TNomenclature& a, const TNomenclature& b) {
        if (int c = cmpText(a.FicKan, b.FicKan))
            return c;
        return cmpText(a.Cana, b.Cana);
    };
    const auto recept = [](const TNomenclature& a, const TNomenclature& b, bool ibDown) {
        if (int c = cmp(a.Typ, b.Typ))
            return c;
        // Per distribution the largest current comes first within a kind; in a merged bill the
        // smallest does.
        if (int c = ibDown ? cmp(b.Ib, a.Ib) : cmp(a.Ib, b.Ib))
            return c;
        return cmp(a.IndexConso, b.IndexConso);
    };
    std::function<int(const TNomenclature&, const TNomenclature&)> order;
    bool byDist = false;
    switch (kind) {
    case 0:
    case 5:
    case 7:
        order = cable;
        byDist = cumul != 0 && cumul != 2;
        break;
    case 1:
        order = prot;
        byDist = cumul != 0;
        break;
    case 2:
        order = kana;
        byDist = cumul != 0;
        break;
    case 3:
        byDist = cumul != 0 && cumul != 2;
        // The flag is captured by value, so it has to be set before this line.
        order = [recept, byDist](const TNomenclature& a, const TNomenclature& b) { return recept(a, b, byDist); };
        break;
    case 6:
        order = [](const TNomenclature& a, const TNomenclature& b) { return cmpText(a.Desi, b.Desi); };
        byDist = cumul != 0 && cumul != 2;
        break;
    // No order is known for such a kind, and calling an empty function in the sort would throw.
    default: return;
    }
    // Stable, so rows that compare equal stay in the order they were collected.
    std::stable_sort(m_items.begin(), m_items.end(), [&](const TNomenclature& a, const TNomenclature& b) {
        // Supplies come first at -2 and -1, then the distributions as printed. Without this
        // grouping NoDist only tells where a merged row was first met, so it is ignored.
        if (byDist && a.NoDist != b.NoDist)
            return a.NoDist < b.NoDist;
        return order(a, b) < 0;
    });
}

} // namespace fer
