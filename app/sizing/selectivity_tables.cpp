/*
 * Gives the selectivity of a circuit's protection without curves, for breakers from the makers'
 * tables and for fuses from their ratings. The breaker path needs a row with both table codes and
 * the lists held in doc.FRecCan, which must be loaded for the current upstream device before a
 * lookup. The lookup turns a table value into a code and a limit in amperes, and the evaluation
 * writes these to the circuit record or asks for the curves. A per-thread record of the last
 * loading spares an identical one. The fuse path uses neither the row nor these lists.
 */
#include "sizing/selectivity_tables.h"

#include "calculation/c_amont.h"
#include "document/coordination_tables.h"
#include "document/project_document.h"
#include "helpers/msg_dlg_type.h"
#include "helpers/protection_kinds.h"
#include "protection/choice_context.h"
#include "protection/coordination_choice.h"
#include "protection/fuse_choice.h"
#include "protection/fuse_selectivity.h"
#include "protection/protection_settings.h"
#include "platform/files/disk_lookups.h"
#include "records/opt_calcul.h"
#include "records/rec_cir.h"
#include "sizing/device_record.h"
#include "sizing/selectivity_evaluation.h"

#include <cmath>
#include <cstring>

namespace fer {

namespace {

bool FusibleGG(int b) { return b == 7 || b == 9; }
bool FusibleAM(int b) { return b == 8 || b == 16; }

// The upstream overload setting the tables are read for: the devices in parallel together.
double ReglageAmont(const TDonAmont& a)
{
    // A count of zero is taken as one device; two devices set at 400 A are read as 800 A.
    const double r = std::max<int>(1, a.NbreMinProtParalA) * a.INSurA;
    // A missing setting becomes 1, so the later comparison and rounding never work on zero.
    return r < 0.001 ? 1 : r;
}

bool Proches(double a, double b, double tol) { return std::fabs(a - b) <= tol; }

// A setting the table holds for: the rating itself (within 0.1 A), or the
// same fraction of it (within 0.001).
bool ReglageDeLaTable(double reglage, double calibre)
{
    // Written as a negation so that a NaN rating is refused along with zero and negative ones,
    // before the division.
    if (!(calibre > 0))
        return false;
    // The first test serves small ratings, the second large ones: 16.05 A passes for 16 A by the
    // difference, 1601 A passes for 1600 A by the ratio (1.0006).
    return Proches(reglage, calibre, 0.1) || Proches(reglage / calibre, 1.0, 0.001);
}

// The fuse rating tables (the same for every project).
const TFuseSelectivity& TablesFusibles()
{
    // Filled on the first call only; the language makes this initialisation safe between threads,
    // and later calls share the constant tables.
    static const TFuseSelectivity tables = [] {
        TFuseSelectivity t;
        FillFuseSelectivityTables(t);
        return t;
    }();
    return tables;
}

} // namespace

bool LigneSelectivite(TProjectDocument& doc, const TRecCir& rec, const TLigneSel* given, TLigneSel& row)
{
    // A given row is taken whole, without reading the upstream device or the device file. It is
    // copied even when a code is missing, so the row is usable only on true.
    if (given != nullptr) {
        row = *given;
        return row.NoAmont > 0 && row.NoAval > 0;
    }
    // Cleared first so that nothing of an earlier pair remains; a later failure can still leave
    // the upstream half filled.
    row = TLigneSel{};
    const TCAmont* amont = doc.Amont();
    if (amont == nullptr)
        return false;
    row.NoAmont = amont->FDataDisjA.NoSelect;
    row.CalibreAmont = amont->FData.CalibreA;
    if (row.NoAmont <= 0)
        return false;
    TTypDIS dis{};
    if (!LitAppareilCir(doc, rec, dis))
        return false;
    row.NoAval = dis.NoSelect;
    const double calibre = dis.Calibre;
    // A device file without a positive rating leaves the rating to the one held in the circuit
    // record.
    row.CalibreAval = calibre > 0 ? calibre : rec.DataForc.ProtCalibre;
    return row.NoAval > 0;
}

bool TablesSelectiviteUtilisables(TProjectDocument& doc)
{
    // Only the main list is asked; the state of the sub-selectivity list does not count here.
    const TListSelec& t = CoordLists(doc.FRecCan).ListSelec;
    return t.Trouvee() && !t.TablesDiscordantes() && t.Count() > 0;
}

namespace {

// Everything the loading of the selectivity tables reads: the lists it
// loads into, the device files and the base folder, the circuit's device,
// the upstream device, the supply and the options. Loading the same again
// leaves the lists as they are, and only this loading fills them, so within
// one run (the files on disk stay as they were read) the same loading is
// done once until another one comes between.
struct TChargementTables {
    std::uint64_t Run = 0; // platform::DiskLookupScope::epoch(), 0 none
    const TProjectDocument* Doc = nullptr;
    const TCoordinationLists* Lists = nullptr;
    const void* Files = nullptr;
    QString RepBase, Fic, FicProtA, FicProtCoorA;
    int U = 0, ProtBase = 0, UnProtA = 0, NbreMaxProtParalA = 0, ProtCCA = 0, NatSource = 0;
    int SchemaN = -1, Schema = 0;
    TContenu Contenu{}, ContenuA{};
    double KUA = 0;
    TOptCalcProt Options{};

    bool operator==(const TChargementTables& o) const
    {
        // KUA and the options are compared byte by byte: a difference in representation alone
        // costs one more loading, never a wrong reuse. A field added to the structure must be
        // added here too, or a change in it would leave the old tables in place.
        return Run == o.Run && Doc == o.Doc && Lists == o.Lists && Files == o.Files && U == o.U &&
               ProtBase == o.ProtBase && UnProtA == o.UnProtA && NbreMaxProtParalA == o.NbreMaxProtParalA &&
               ProtCCA == o.ProtCCA && NatSource == o.NatSource && SchemaN == o.SchemaN && Schema == o.Schema &&
               Contenu == o.Contenu && ContenuA == o.ContenuA && std::memcmp(&KUA, &o.KUA, sizeof KUA) == 0 &&
               std::memcmp(&Options, &o.Options, sizeof Options) == 0 && Fic == o.Fic && FicProtA == o.FicProtA &&
               FicProtCoorA == o.FicProtCoorA && RepBase == o.RepBase;
    }
};

// One record per thread, not per document, which is why the document and its lists are part of the
// comparison.
TChargementTables& DernierChargement()
{
    thread_local TChargementTables last;
    return last;
}

} // namespace

void ChargeTablesSelectivite(TProjectDocument& doc, const TRecCir& rec, const TCAmont& amont)
{
    // The loader sets both lists for any device file (a table of the same name
    // stays in memory); without a file of either device they are forgotten.
    const QString fic = rec.CtrlX1.FicConst.text().trimmed();
    TChargementTables& last = DernierChargement();
    // The record is reset together with the lists; otherwise a return to the previous pair would
    // match it and find the lists empty.
    if (fic.isEmpty() || amont.FData.FicProtA.trimmed().isEmpty()) {
        last = TChargementTables{};
        TCoordinationLists& l = CoordLists(doc.FRecCan);
        l.ListSelec.Clear();
        l.FListSubSelec.Clear();
        return;
    }
    int u = amont.FData.UnCir;
    if (u <= 0)
        u = amont.FData.UnRefA;
    TChoiceContext ctx(doc);
    TChargementTables now;
    now.Run = platform::DiskLookupScope::epoch();
    now.Doc = &doc;
    now.Lists = &CoordLists(doc.FRecCan);
    now.Files = ctx.Files.DtaCons;
    now.RepBase = ctx.Files.RepBase;
    now.Fic = fic;
    now.FicProtA = amont.FData.FicProtA;
    now.FicProtCoorA = amont.FData.FicProtCoorA;
    now.U = u;
    now.ProtBase = rec.DataSais.ProtBase;
    now.UnProtA = amont.FData.UnProtA;
    now.NbreMaxProtParalA = amont.FData.NbreMaxProtParalA;
    now.ProtCCA = amont.FData.ProtCCA;
    now.NatSource = ctx.Env.NatSourceNormal;
    now.SchemaN = ctx.AmontN ? ctx.AmontN->FSchemaA : -1;
    now.Schema = amont.FSchemaA;
    now.Contenu = rec.DataSais.CabContenu;
    now.ContenuA = amont.FData.ContenuA;
    now.KUA = amont.FData.KUA;
    now.Options = ctx.Options();
    // Outside a run the epoch is 0 and the loading is always done, since nothing then guarantees
    // that the files are unchanged.
    if (now.Run != 0 && now == last)
        return;
    // The record is emptied before the loading and set only after it, so a loading left by an
    // exception is not taken for a complete one.
    last = TChargementTables{};
    ChargeTablesCoordination(ctx, amont, u, fic, QStringLiteral(".sel"), rec.DataSais.ProtBase,
                             rec.DataSais.CabContenu);
    last = std::move(now);
}

TResTableSel SelectiviteTableCoord(TProjectDocument& doc, const TRecCir& rec, const TLigneSel& row, double limite1,
                                   double limite2)
{
    TRecCan& can = doc.FRecCan;
    TResTableSel r;
    // The reinforced coordination takes precedence: the tables are not read, and its limit goes
    // from kA to A, 25 giving 25000.
    if (can.WithCoordSelRenf) {
        r.Limite = can.LimFilSelRenfCir * 1000;
        r.Code = 1;
        return r;
    }
    const TCAmont* amont = doc.Amont();
    double v = 0;
    if (amont != nullptr && row.NoAmont > 0 && row.NoAval > 0) {
        TCoordinationLists& l = CoordLists(can);
        const double reglage = ReglageAmont(amont->FData);
        // With a 250 A rating set at 200 A, the sub-selectivity list is asked for the upstream
        // code at 200.
        const bool autreReglage = !ReglageDeLaTable(reglage, amont->FData.CalibreA);
        int codeAmont = row.NoAmont;
        if (autreReglage) {
            // The row the maker gives for this setting.
            const TSubSelec sub = l.FListSubSelec.Value(row.NoAmont, int(std::lround(reglage)));
            const double noSel = sub.NoSel;
            // Zero, NaN or a value out of range means no row of its own for this setting, and the
            // code of the rating stays.
            if (noSel >= 1 && noSel <= 65535)
                codeAmont = int(std::lround(noSel));
        }
        v = l.ListSelec.LimSel(codeAmont, row.NoAval);
        if (autreReglage && codeAmont != row.NoAmont && v == 0)
            v = l.ListSelec.LimSel(row.NoAmont, row.NoAval);
        // An answer given for the rating, not for the setting in use.
        r.VerifierReglageAmont = autreReglage && codeAmont == row.NoAmont && v != 0;
    }
    if (!std::isfinite(v) || v == 0) {
        r.Code = 3;
    } else if (v == -2) {
        // The value -2 is an answer, not a gap: a first current of 3.2 kA gives a limit of 3200 A,
        // and the second serves only when the first is zero.
        r.Code = 2;
        r.Limite = (limite1 != 0 ? limite1 : limite2) * 1000;
    } else if (v < 0) {
        // No other negative value means anything: no solution.
        r.Code = 3;
    } else {
        r.Code = 1;
        r.Limite = v * 1000;
    }
    if (r.VerifierReglageAmont && amont != nullptr) {
        const TDonAmont& a = amont->FData;
        doc.Warning(rec.DataSais.RepCir.text(),
                    QStringLiteral("Vérifier que le réglage du disjoncteur amont (%1%2%3) est compatible avec les "
                                   "conditions de sélectivités par tables du catalogue fabricant.")
                        .arg(a.FamCoupA.trimmed(), a.FamDeclA.trimmed(), a.FamDDRA.trimmed()),
                    0, mtWarning);
    }
    return r;
}

bool SelectiviteParTables(TProjectDocument& doc, TRecCir& rec, QString& suffixe, const TLigneSel& row)
{
    const TCAmont* amont = doc.Amont();
    // Without an upstream breaker the tables have nothing to say, and the curves are asked for.
    if (amont == nullptr || !IsBreakerKind(amont->FData.ProtA)) {
        rec.CirConformite.TypeSelCC = 3;
        return true;
    }
    TRecCan& can = doc.FRecCan;
    const TDonAmont& a = amont->FData;
    const bool reglages =
        ReglageDeLaTable(ReglageAmont(a), row.CalibreAmont) && ReglageDeLaTable(rec.DataForc.INSUR, row.CalibreAval);
    // The magnetic settings at least as far apart as the ratings the table holds for.
    const double rapportLigne = row.CalibreAval > 0 ? row.CalibreAmont / row.CalibreAval : 0;
    // Ratings of 400 and 100 A give 4; magnetic settings of 4000 and 800 A give 5 and are
    // accepted, 4000 and 1250 A give 3.2 and are not. The lower bound on INCC protects the
    // division.
    const bool rapport = rapportLigne > 0 && rec.DataForc.INCC > 0.001 && rapportLigne <= a.INCCA / rec.DataForc.INCC;
    // Either condition is enough to read the tables, and the reinforced coordination needs
    // neither.
    if (!can.WithCoordSelRenf && !reglages && !rapport) {
        rec.CirConformite.TypeSelCC = 2;
        return true;
    }
    // Not selective: up to the upstream breaker's lowest magnetic threshold.
    const double magMin = GetIMagMinTol(can.DefVar, 0, a.MagnA, a.ProtA, a.INCCA, a.INSurA) / 1000;
    // A threshold that is not finite or not positive is passed as 0, which makes the lookup fall
    // back on IkLimMax.
    const TResTableSel r =
        SelectiviteTableCoord(doc, rec, row, std::isfinite(magMin) && magMin > 0 ? magMin : 0, rec.IkLimMax);
    bool courbes = false;
    switch (r.Code) {
    case 1:
        rec.CirConformite.TypeSelCC = 1;
        rec.CtrlX1.LimSelect = float(r.Limite);
        // In the other cases the suffix is left as the caller set it.
        if (can.WithCoordSelRenf && r.Limite > 0)
            suffixe = QStringLiteral("+");
        break;
    case 2:
        rec.CirConformite.TypeSelCC = 2;
        rec.CtrlX1.LimSelect = float(r.Limite);
        break;
    default:
        doc.Warning(rec.DataSais.RepCir.text(),
                    QStringLiteral("Le fabricant ne donne aucune solution de sélectivité dans la table. La sélectivité "
                                   "est réalisée par courbes ou par calcul."),
                    0, mtInformation);
        // TypeSelCC and LimSelect are not touched here; the caller learns from the result that the
        // curves must settle them.
        courbes = true;
        break;
    }
    return courbes;
}

void SelectiviteFusibles(TProjectDocument& doc, TRecCir& rec)
{
    const TCAmont* amont = doc.Amont();
    const int base = rec.DataSais.ProtBase;
    const int baseA = amont ? amont->FData.ProtA : 0;
    // This verdict is written first and replaced only if a rating check below succeeds, so a
    // missing upstream or another pair of kinds keeps it.
    if (base == 7 && baseA == 7)
        SetTypeSelectivite(rec, 2, 2);
    else
        SetTypeSelectivite(rec, 3, 3);
    if (amont == nullptr)
        return;
    // Fuses in parallel count together: two of 100 A are looked up as 200 A.
    const double calibreAmont = std::max<int>(1, amont->FData.NbreMinProtParalA) * double(amont->FData.INCCA);
    const double calibre = rec.DataForc.INCC;
    const TFuseSelectivity& tables = TablesFusibles();
    if (FusibleGG(baseA) && FusibleGG(base)) {
        if (IsCalibreFusibleStd(&tables, 7, 7, calibre, calibreAmont))
            SetTypeSelectivite(rec, 1, base == 7 ? 1 : 3);
    } else if ((FusibleGG(baseA) && FusibleAM(base)) || (FusibleAM(baseA) && (FusibleGG(base) || FusibleAM(base)))) {
        // The tables are asked for kinds 7 and 8 only, so 9 is read as 7 and 16 as 8: an upstream
        // 9 over a 16 uses the pair 7 and 8.
        const int kindAmont = FusibleGG(baseA) ? 7 : 8, kindAval = FusibleGG(base) ? 7 : 8;
        if (IsCalibreFusibleStd(&tables, kindAmont, kindAval, calibre, calibreAmont))
            SetTypeSelectivite(rec, 1, 3);
    }
}

} // namespace fer
