// The loads of the circuits on the route sections, the tray choice and the
// width left on the trays.
#include "circuits/list_circuits.h"
#include "document/project_document.h"
#include "records/rec_cir.h"
#include "records/tt_rec.h"
#include "calcrules/manufacturer_files.h"
#include "services/folders.h"
#include "studies/routes/list_chemins.h"
#include "studies/routes/route_calc.h"
#include "studies/routes/route_ends.h"
#include "studies/routes/route_places.h"
#include "studies/routes/route_progress.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <limits>

namespace fer {

namespace {

// Pins a sum to the 16-bit field instead of letting it wrap: 40000 is stored as 32767. The lower
// bound is -32767, not -32768.
int16_t Clamp16(double v)
{
    return int16_t(std::clamp(v, double(std::numeric_limits<int16_t>::min() + 1), double(std::numeric_limits<int16_t>::max())));
}

int RoundEven(double v) { return int(std::nearbyint(v)); }

// What one circuit adds to each section of its path.
struct TContribution {
    int Largeur1 = 0, Largeur2 = 0, hUtile = 0, NbLiaisons = 0, NbK = 0, SigmaI = 0;
    float Charge = 0;
};

// Running totals of one section. They are 64 bits wide so that adding many circuits does not
// overflow before Clamp16 narrows them; the height is a maximum, not a sum.
struct TSectionLoad {
    int64_t Largeur1 = 0, Largeur2 = 0, NbLiaisons = 0, NbK = 0, SigmaI = 0;
    int hUtile = 0;
    float Charge = 0;
    void Add(const TContribution& c)
    {
        Largeur1 += c.Largeur1;
        Largeur2 += c.Largeur2;
        hUtile = std::max(hUtile, c.hUtile);
        Charge += c.Charge;
        SigmaI += c.SigmaI;
        NbLiaisons += c.NbLiaisons;
        NbK += c.NbK;
    }
};

// Why a circuit's path could not be loaded.
enum class TFautePath { Aucune, Receveur, Depart, Bouclage };

// Adds circuits to the sections of their paths.
class TChargeParcours {
public:
    // The tables are sized from the list at this moment and indexed by section number from 1, so
    // the list must not grow while the object is in use. The list and the look-up are held by
    // reference and must outlive it.
    TChargeParcours(TListChemins& list, const TRouteEnds& ends, const QString& origine)
        : FList(list), FEnds(ends), FOrigine(origine), FLoads(size_t(list.Count()) + 1),
          FMark(size_t(list.Count()) + 1, 0), FSeen(size_t(list.Count()) + 1, 0)
    {
    }
    const std::vector<TSectionLoad>& Loads() const { return FLoads; }
    // The fault of the last path that failed, and the section met twice.
    TFautePath Faute = TFautePath::Aucune;
    QString TenantBouclage;

    // Loads the sections between two places by climbing from both ends and cancelling what the
    // climbs share. With 1 from O to A, 2 from A to B and 3 from A to C, a circuit from B to C
    // marks 3 and 1, then marks 2 and cancels 1, so only 2 and 3 are loaded.
    bool Add(QString s, QString d, const TContribution& c)
    {
        Faute = TFautePath::Aucune;
        const bool sO = SameLieu(s, FOrigine), dO = SameLieu(d, FOrigine);
        if (sO || dO) {
            // After the swap d is the end away from the origin, and one climb from it is the whole
            // path.
            if (dO)
                std::swap(s, d);
            // Both ends are at the origin: no section is crossed, and that is a success.
            if (SameLieu(d, FOrigine))
                return true;
            const int f = FEnds.LastEndingAt(d);
            // dO still tells which end was the origin before the swap, so the fault names the end
            // that was really missing.
            if (f == 0)
                return Fails(dO ? TFautePath::Depart : TFautePath::Receveur);
            // Collected first and loaded afterwards, so a loop found on the way leaves no partial
            // load.
            std::vector<int> path;
            if (!Walk(f, [&path](int k) { path.push_back(k); }))
                return false;
            for (int k : path)
                FLoads[size_t(k)].Add(c);
            return true;
        }
        // A fresh stamp makes the marks of earlier circuits stale without clearing the table; 0
        // means not marked.
        ++FStamp;
        const int fd = FEnds.LastEndingAt(d);
        if (fd == 0)
            return Fails(TFautePath::Receveur);
        std::vector<int> marked;
        if (!Walk(fd, [this, &marked](int k) {
                FMark[size_t(k)] = FStamp;
                marked.push_back(k);
            }))
            return Unmark(marked);
        const int fs = FEnds.LastEndingAt(s);
        // A start that ends no section skips the second climb. The receiver's climb is then loaded
        // in full before Depart is reported.
        bool found = fs != 0;
        if (found && !Walk(fs, [this, &marked](int k) {
                if (FMark[size_t(k)] == FStamp) {
                    // Reached from both ends, so the section lies above the point where the two
                    // climbs meet and is not part of the path.
                    FMark[size_t(k)] = 0;
                } else {
                    FMark[size_t(k)] = FStamp;
                    marked.push_back(k);
                }
            }))
            return Unmark(marked);
        for (int k : marked)
            if (FMark[size_t(k)] == FStamp) {
                FMark[size_t(k)] = 0;
                FLoads[size_t(k)].Add(c);
            }
        return found || Fails(TFautePath::Depart);
    }

private:
    bool Fails(TFautePath faute)
    {
        Faute = faute;
        return false;
    }
    // Clears the marks after a loop and returns false, so that Add can pass the failure on; Walk
    // has already set the fault.
    bool Unmark(const std::vector<int>& marked)
    {
        for (int k : marked)
            FMark[size_t(k)] = 0;
        return false;
    }
    // Calls `visit` on `from` and on every section above it; false on a
    // section met twice.
    template <class F>
    bool Walk(int from, F visit)
    {
        ++FSeenStamp;
        int k = from;
        // A number of 0, or one outside the list, ends the climb.
        while (k >= 1 && k <= FList.Count()) {
            // Without this test a network that closes on itself would never end the climb. The
            // sections before the repeat have already been visited when false is returned.
            if (FSeen[size_t(k)] == FSeenStamp) {
                TenantBouclage = FList.GetIdx(k)->Chem.Tenant.text();
                return Fails(TFautePath::Bouclage);
            }
            FSeen[size_t(k)] = FSeenStamp;
            visit(k);
            k = FList.GetIdx(k)->Chem.NumTenant;
        }
        return true;
    }

    TListChemins& FList;
    const TRouteEnds& FEnds;
    QString FOrigine;
    std::vector<TSectionLoad> FLoads;
    // Stamps by section: FMark belongs to one circuit, FSeen to one climb.
    std::vector<uint32_t> FMark, FSeen;
    uint32_t FStamp = 0, FSeenStamp = 0;
};

// What is wrong with a circuit's path on the network and what to change.
QString FautePonderation(TFautePath faute, bool readable, const QString& distribution, const QString& start,
                         const QString& receiver, const QString& origine, const QString& loopTenant)
{
    // Comes before the path faults, because with an unreadable distribution the path is not tried
    // at all.
    if (!readable)
        return QStringLiteral("La distribution '%1' qui l'alimente ne se lit pas : vérifiez son tableau amont.")
            .arg(distribution);
    switch (faute) {
    case TFautePath::Receveur:
        return QStringLiteral("Son lieu '%1' n'est l'aboutissant d'aucun tronçon : ajoutez le tronçon qui y mène "
                              "ou corrigez le lieu du récepteur.")
            .arg(receiver);
    case TFautePath::Depart:
        return QStringLiteral("Le lieu '%1' de sa distribution '%2' n'est ni l'origine '%3' ni l'aboutissant d'un "
                              "tronçon : ajoutez le tronçon qui y mène ou corrigez le lieu de la distribution.")
            .arg(start, distribution, origine);
    case TFautePath::Bouclage:
        return QStringLiteral("Bouclage tronçon '%1' : le réseau revient sur lui-même, corrigez les tenants des "
                              "tronçons.")
            .arg(loopTenant);
    case TFautePath::Aucune: break;
    }
    return QString();
}

} // namespace

bool TRouteCalc::ChargeFicTbl(const QString& tblName)
{
    // An empty name stands for the file named in the project's options.
    const QString name = tblName.isEmpty() ? FDoc.FOptCalc.NameCons.TblFichier.text() : tblName;
    QString refused;
    QStringList skipped;
    Tbl = ReadTrayTable(CatalogueFilePath(Folders().RepBase(), name), &refused, &skipped);
    // A refusal is shown to the user at once, while skipped lines go to the project's warnings.
    // The result is false when no tray was read.
    if (!refused.isEmpty())
        WarnUser(refused);
    for (const QString& line : skipped)
        FDoc.Warning(name, line, 0, mtWarning);
    return !Tbl.empty();
}

bool TRouteCalc::CalculCharges()
{
    TListChemins& list = List();
    const int sections = list.Count();
    if (sections == 0)
        return false;
    const TRouteRun run(*this);
    TListCircuits& circuits = FDoc.Circuits();
    const int count = circuits.Count();
    TRouteProgress progress(*this, QStringLiteral("Calcul des circuits"), count);
    const TOptChem& opt = FDoc.FOptCalc.OptChemin;
    // Built once before the loop and declared before the object that refers to it.
    const TRouteEnds ends(list);
    TChargeParcours parcours(list, ends, FDoc.FRecCan.Origine);
    TStartPlaces starts(FDoc);
    bool stopped = false;
    bool goOn = true;
    for (int q = 1; q <= count && goOn; ++q) {
        if (DemandeArret()) {
            // Only leaves the loop: the sums gathered so far are still written below, and the
            // result is false.
            stopped = true;
            break;
        }
        progress.Step(q);
        TRecCir rec;
        if (!FDoc.LitCir(q, rec))
            continue;
        bool readable = true;
        const QString start = starts.Of(rec.DataSais.TabAmont.text(), &readable);
        // goOn doubles as the fault flag of this circuit; clearing it skips the path and leads to
        // the message below.
        if (!readable)
            goOn = false;
        const QString place = rec.DataSais.PtRecepteur.text().trimmed();
        int w = rec.CtrlX2.LargLiaison;
        // With a receiver place given, -32767 counts as a width of 0 and so does not lower the
        // sums.
        if (w == -32767 && !place.isEmpty())
            w = 0;
        TContribution c;
        c.Largeur1 = w;
        // A circuit narrower than DiamMax counts for three fifths of its width: with DiamMax 50, a
        // width of 30 adds 18 and a width of 60 adds 60.
        c.Largeur2 = w >= opt.DiamMax ? w : RoundEven(3.0 * w / 5.0);
        c.hUtile = std::clamp(int(rec.CtrlX2.hLiaison), 0, 255);
        c.Charge = rec.CtrlX2.PoidsLiaison;
        c.NbLiaisons = rec.DataForc.NBCPH;
        // The circuit counts here only when IBC exceeds 70 percent of IrthMax: with IrthMax 100
        // the threshold is 70, so 80 counts and 70 does not.
        c.NbK = rec.DataResult.IBC > float(RoundEven(0.7f * rec.DataResult.IrthMax)) ? rec.DataForc.NBCPH : 0;
        c.SigmaI = RoundEven(rec.DataResult.IrthMax);
        // Reset here because Add is not called for every circuit, and an earlier fault would
        // otherwise show up in this one's message.
        parcours.Faute = TFautePath::Aucune;
        if (rec.DataSais.Pose.text() != QLatin1String("/") && goOn && !place.isEmpty())
            goOn = parcours.Add(start, place.toUpper(), c);
        if (!goOn) {
            const QString rep = rec.DataSais.RepCir.text();
            const QString why = FautePonderation(parcours.Faute, readable, rec.DataSais.TabAmont.text(), start,
                                                 place, FDoc.FRecCan.Origine, parcours.TenantBouclage);
            if (circuits.AlimParTab(rep)) {
                // The answer decides whether the loop continues; a refusal ends it, but the sums
                // so far are still written.
                goOn = AskUser(QStringLiteral("Erreur de pondération du circuit '%1'.\r%2\rContinuer ?").arg(rep, why),
                               true);
            } else {
                if (!why.isEmpty())
                    WarnUser(QStringLiteral("Circuit '%1' : %2").arg(rep, why));
                goOn = true;
            }
        }
    }
    // Every section takes its sums (nothing for a section no circuit passes).
    const std::vector<TSectionLoad>& loads = parcours.Loads();
    for (int i = 1; i <= sections; ++i) {
        TIdx* item = list.GetIdx(i);
        // Cleared in the index even when the record cannot be read.
        item->Chem.Parcouru = false;
        TRecChem r;
        if (!LitChem(i, r))
            continue;
        const TSectionLoad& l = loads[size_t(i)];
        TChemData& d = r.ChemData;
        d.LargDispo = 0;
        d.Largeur1 = Clamp16(double(l.Largeur1));
        d.Largeur2 = Clamp16(double(l.Largeur2));
        // The cast loses nothing, since each contribution was clamped to 0..255 and the total is
        // their maximum.
        d.hUtile = uint8_t(l.hUtile);
        d.Charge = l.Charge;
        d.SigmaI = Clamp16(double(l.SigmaI));
        d.NbLiaisons = Clamp16(double(l.NbLiaisons));
        d.NbK = Clamp16(double(l.NbK));
        EcritChem(i, r);
    }
    return !stopped;
}

namespace {

// True when the width left over is positive and covers the reserve. With w 300 and a reserve of 20
// percent, 60 must remain: l 240 passes and l 250 does not. A reserve of 0 still refuses a tray
// that is exactly full.
bool LargeurSuffit(int w, int l, int coeffReserve)
{
    return w - l > 0 && w - l >= RoundEven(coeffReserve / 100.0 * w);
}

} // namespace

bool TRouteCalc::CalculTablettes()
{
    const TRouteRun run(*this);
    TListChemins& list = List();
    const int sections = list.Count();
    TRouteProgress progress(*this, QStringLiteral("Calcul des tablettes"), sections);
    const TOptChem& opt = FDoc.FOptCalc.OptChemin;
    // The greatest useful height in the table. A tray of that height is accepted even for taller
    // circuits, as nothing higher exists.
    int hMax = 0;
    for (const TTrayType& t : Tbl)
        hMax = std::max(hMax, t.HauteurUtile);
    for (int i = 1; i <= sections; ++i) {
        if (DemandeArret())
            return false;
        progress.Step(i);
        TRecChem r;
        if (!LitChem(i, r))
            continue;
        TChemData& d = r.ChemData;
        // A forced section keeps its tray, and one without width has nothing to carry.
        if (d.Force || d.Largeur1 == 0)
            continue;
        bool fitted = false;
        // The number of trays is the outer loop, so one tray of a later type is preferred to two
        // of an earlier one; within a number the table order decides. If 11 do not suffice, the
        // record keeps its previous tray.
        for (int n = 1; n <= 11 && !fitted; ++n)
            for (const TTrayType& t : Tbl) {
                const int w = n * t.LargeurUtile;
                // With DispoLarg1 at 1 the load, the height and the full width must all fit;
                // otherwise only the reduced width is checked.
                const bool fits = opt.DispoLarg1 == 1
                                      ? d.Charge <= n * t.ChargeUtile &&
                                            (t.HauteurUtile >= d.hUtile || t.HauteurUtile == hMax) &&
                                            LargeurSuffit(w, d.Largeur1, opt.CoeffReserve)
                                      : LargeurSuffit(w, d.Largeur2, opt.CoeffReserve);
                if (!fits)
                    continue;
                d.Tablette.setText(t.Name.left(25));
                d.NombreTab = uint8_t(n);
                EcritChem(i, r);
                fitted = true;
                break;
            }
    }
    // Comes after the loop because it reads the tray and the number back from the records. A stop
    // request above returns before it.
    CalculLargeursDispo();
    return true;
}

void TRouteCalc::CalculLargeursDispo()
{
    TListChemins& list = List();
    const TOptChem& opt = FDoc.FOptCalc.OptChemin;
    for (int i = 1; i <= list.Count(); ++i) {
        if (DemandeArret())
            break;
        TRecChem r;
        if (!LitChem(i, r))
            continue;
        TChemData& d = r.ChemData;
        const QString name = d.Tablette.text().trimmed();
        if (name.isEmpty() || d.NombreTab == 0) {
            // Marks a section that has no tray, which keeps it apart from a computed percentage.
            d.LargDispo = -32767;
        } else {
            // Stays when the tray's name is not in the table or its total width is 0.
            d.LargDispo = -100;
            const int l = opt.DispoLarg1 == 1 ? d.Largeur1 : d.Largeur2;
            for (const TTrayType& t : Tbl)
                if (SameLieu(t.Name, name)) {
                    const int w = t.LargeurUtile * d.NombreTab;
                    // Percentage of the width still free: two trays of 300 with 450 occupied give
                    // 25. An overfull section gives a negative value, -10 for 660 on the same
                    // trays.
                    if (w > 0)
                        d.LargDispo = Clamp16(std::nearbyint(100.0 * (w - l) / w));
                }
        }
        EcritChem(i, r);
    }
}

} // namespace fer
