// The cable list of the circuit sheet: the catalogue cables offered for a
// circuit, the choice of one of them, and rows written back by identifier.
#include "catalogues/cable_labels.h"
#include "catalogues/conductor_contents.h"
#include "catalogues/fer_cables.h"
#include "document/project_document.h"
#include "helpers/message_dialogs.h"

#include <cmath>
#include <functional>

namespace fer {

namespace {
// Puts the circuit's cable type back on every way out.
class TKeepTypCable {
public:
    // The text is copied here and written back by the destructor, so a search may overwrite
    // TypCable freely. The record is held by reference and must outlive this object.
    explicit TKeepTypCable(TRecCir& rec) : m_rec(rec), m_saved(rec.DataSais.TypCable.text()) {}
    ~TKeepTypCable() { m_rec.DataSais.TypCable.setText(m_saved); }
    TKeepTypCable(const TKeepTypCable&) = delete;
    TKeepTypCable& operator=(const TKeepTypCable&) = delete;

private:
    TRecCir& m_rec;
    QString m_saved;
};

// Conductors a multi-core cable must hold to carry every conductor of a content.
int CondsForAllConductors(TContenu c)
{
    // A four-core cable falls short for tc3PNT, which needs 5, but is enough for tc3PN.
    // SetDatasSelect uses the answer to decide whether the PE lies inside the chosen cable.
    switch (c) {
    case TContenu::tcPN:
    case TContenu::tc2P:
    case TContenu::tc1PT: return 2;
    case TContenu::tc3P:
    case TContenu::tcPNT:
    case TContenu::tc2PT: return 3;
    case TContenu::tc3PT:
    case TContenu::tc3PN:
    case TContenu::tc3PPEN: return 4;
    case TContenu::tc3PNT: return 5;
    // Zero makes the test NbConducteur >= 0 pass, so the PE counts as inside whatever the cable
    // holds.
    default: return 0; // tcNeant, tc1P: always
    }
}
} // namespace

QString TFerCables::GetNomMetal(uint8_t metal)
{
    // Any value other than 2 reads as copper, 0 included. The capital article is there because the
    // search messages begin with this text.
    return metal == 2 ? QStringLiteral("L'aluminium") : QStringLiteral("Le cuivre");
}

// Keeps copies of the computed sections for SetDatasSelect. FindAllCablesDispo lowers the flag, so
// this has to be called after a search and before a cable is chosen, otherwise the tables are
// ignored.
void TFerCables::SetSectionsPossibles(const TSectionsPossibles& uniCu, const TSectionsPossibles& multCu,
                                      const TSectionsPossibles& uniAl, const TSectionsPossibles& multAl)
{
    FPossiblesUniCu = uniCu, FPossiblesMultCu = multCu, FPossiblesUniAl = uniAl, FPossiblesMultAl = multAl;
    FSectionsPossibles = true;
}

// Rewrites one catalogue row from the record. Values are bound by position, so a column added to
// the statement needs its value at the same rank, with the code last for the WHERE clause.
// Diametre is stored rounded to a whole number: 12.6 becomes 13.
void TFerCables::SetData(int32_t code, const TCableDB& v)
{
    // Emptied before the row is looked up, so an unknown code clears these too.
    OublieSelections();
    FSectionsFound.clear();
    FEnterrables.clear();
    TCatalogueConnection& c = Connection();
    TCatalogueRows q = c.select(QStringLiteral("SELECT ID FROM CablesTable WHERE ID=?"), {code});
    if (q.rowCount() != 1)
        return;
    // Every column the record reads except the conductor type, which the row keeps.
    c.execute(QStringLiteral(
                  "UPDATE CablesTable SET IsAutorise=?, FamilleCable=?, TempMax=?, SectionCommerciale=?, "
                  "SectionTxt=?, SectionReelle=?, SectionReduiteTxt=?, SectionReduite=?, NbConducteur=?, MetalAme=?, "
                  "IsArme=?, VertJaune=?, FamilleCuAl=?, TempAmbMin=?, TempAmbMax=?, TempMaxCC=?, IDFabricant=?, "
                  "IsEnterrable=?, CodeFabricant=?, IDTableNorme=?, CodePays=?, Version=?, Diametre=?, Poids=? "
                  "WHERE ID=?"),
              {int(bool(v.IsAutorise)),
               v.FamilleCable.text(),
               int(v.TempMax),
               v.SectionCommerciale.text(),
               v.SectionTxt.text(),
               double(v.SectionReelle),
               v.SectionReduiteTxt.text(),
               double(v.SectionReduite),
               int(v.NbConducteur),
               int(v.MetalAme),
               int(bool(v.IsArme)),
               int(bool(v.VertJaune)),
               v.FamilleCuAl.text(),
               int(v.TempAmbMin),
               int(v.TempAmbMax),
               int(v.TempMaxCC),
               v.IDFabricant.text(),
               int(bool(v.IsEnterrable)),
               v.CodeFabricant.text(),
               v.IDTableNorme.text(),
               v.CodePays.text(),
               v.Version.text(),
               std::nearbyint(double(v.Diametre)),
               double(v.Poids),
               code});
}

// Runs a series of queries and hands back the rows of the last one that succeeded, with the cursor
// placed for the list. A positive count can come with an error message: the rows then meet only
// part of the criteria.
int TFerCables::FindAllCablesDispo(TRecCir& rec, TCatalogueRows& query, uint8_t cabPol, uint8_t tabConduct,
                                   bool premApp)
{
    // Sections computed for an earlier list must not be applied to a cable picked from this one.
    FSectionsPossibles = false;
    TKeepTypCable keep(rec);
    struct TEndOfSearch { // the minimum-section request lasts one search
        TProjectDocument* doc;
        ~TEndOfSearch()
        {
            if (doc != nullptr)
                doc->FRecCan.IsSecMinRequises = false;
        }
    } endOfSearch{CurDoc};

    // A value of 1 keeps the document's own policy unless that is UNIPOL, in which case MULTIPOL
    // replaces it. The result is also written to the document and stays there after the search.
    if (cabPol == 2)
        FCabPol = UNIPOL;
    else if (cabPol == 1)
        FCabPol = CurDoc != nullptr && CurDoc->FRecCan.CabPol != UNIPOL ? CurDoc->FRecCan.CabPol : MULTIPOL;
    else
        FCabPol = MULTIPOL;
    if (CurDoc != nullptr)
        CurDoc->FRecCan.CabPol = FCabPol;
    FCabContenu = rec.DataSais.CabContenu;
    QString family = FamilleCableSansTemperature(rec.DataSais.TypCable.text());

    // Both stay at 1 for the separate neutral and PE lists, which therefore look for one
    // conductor.
    int r = 1, m = 1;
    double lower = 0;
    if (tabConduct == 1 || tabConduct == 2) {
        // Offers go down to a quarter of the current section: with SN at 70 the bound is 17.5, so
        // a 16 row is left out and a 25 row stays.
        lower = (tabConduct == 1 ? rec.DataForc.SN : rec.DataForc.SPE) / 4.0;
        // A separate PE does not take over a twisted or armoured family; the default family is
        // searched instead. family has to be derived again, since the queries use it and not
        // TypCable.
        if (tabConduct == 2 && (IsFamilleTorsade(rec.DataSais.TypCable.text()) || bool(rec.Arme))) {
            rec.DataSais.TypCable.setText(GetFamilleMetal(FDefaultFamille, rec.DataSais.AmeCable).left(30));
            family = FamilleCableSansTemperature(rec.DataSais.TypCable.text());
        }
    } else {
        // With SPH at 120 the quarter is 30, but a SectionMin of 35 wins.
        lower = std::max(double(rec.DataHors.SectionMin), rec.DataForc.SPH / 4.0);
        r = GetNbCondRequis(1);
        // Extra conductors are added only to multi-core needs; a single core stays at 1.
        if (r > 1)
            r += rec.CirOptions.NbCondSup;
        // r is the count without the PE and m the count with it: 3 gives 4, 4 gives 5. Both remain
        // equal when the PE has a different number of parallel conductors, as one cable could not
        // then carry both.
        if (ContenuSeparatePE(FCabContenu) && rec.DataForc.NBCPH == rec.DataForc.NBCPE)
            m = r == 1 ? 1 : r >= 4 ? 5 : r + 1;
        else
            m = r;
    }

    const QString alt =
        cabPol == 1 ? QStringLiteral("OR COALESCE(NbConducteur,0)=0") : QStringLiteral("OR NbConducteur=1");
    // When r and m differ, either a cable of m conductors or one of r without green-yellow is
    // accepted, for example 4, or 3 with VertJaune=0. The text is filled by successive arg calls,
    // so alt must never contain a % marker.
    QString conductors;
    if (r == m && ContenuHasPE(FCabContenu))
        conductors = QStringLiteral("(NbConducteur=%1 OR COALESCE(NbConducteur,0)=0 %2)").arg(m).arg(alt);
    else if (r == m)
        conductors = QStringLiteral("((NbConducteur=%1 %2) AND VertJaune=0)").arg(m).arg(alt);
    else
        conductors = QStringLiteral(
                         "(COALESCE(NbConducteur,0)=0 OR NbConducteur=%1 %2 OR (NbConducteur=%3 AND "
                         "VertJaune=0))")
                         .arg(m)
                         .arg(alt)
                         .arg(r);

    const uint8_t state = rec.DataResult.EtatCir;
    // In these two states only the first two steps run, and the section bound already applies in
    // the second. Otherwise that bound is 0 there and the real one comes in with the conductor
    // count.
    const bool toRecalculate = state == 2 || state == 16;
    const uint8_t metal = rec.DataSais.AmeCable;
    const QString select = QStringLiteral("SELECT %1 FROM CablesTable WHERE CodeFabricant=? ").arg(kCableColumns);
    const QString order = QStringLiteral(" ORDER BY ID");
    // Rows with no metal recorded suit either metal.
    const QString metalCond = QStringLiteral(" AND (MetalAme=? OR COALESCE(MetalAme,0)=0)");
    TCatalogueConnection& connection = Connection();
    connection.open();
    struct TStep {
        QString where;
        QVariantList values;
        QString message;
    };
    const QString metalName = GetNomMetal(metal);
    // Each step queries the whole catalogue again instead of filtering the previous rows, and its
    // message names the criterion it introduces. The order thus decides which message the user
    // sees, and the first two must stay in front because stepCount can cut the list there. The
    // manufacturer code leads every value list, matching the placeholder in select.
    const std::vector<TStep> steps{
        {QString(), {FCodeFabricant}, QStringLiteral("Fabricant %1 inconnu.").arg(FCodeFabricant)},
        {QStringLiteral("AND FamilleCable=? AND SectionReelle>=?"),
         {FCodeFabricant, family, toRecalculate ? lower : 0.0},
         QStringLiteral("Type %1 inconnu.").arg(family)},
        {QStringLiteral("AND FamilleCable=?") + metalCond,
         {FCodeFabricant, family, int(metal)},
         QStringLiteral("%1 n'existe pas en %2.").arg(metalName, family)},
        {QStringLiteral("AND TempMax>=? AND FamilleCable=?"),
         {FCodeFabricant, int(FTempMax), family},
         QStringLiteral("Température max de %1 °C n'existe pas en %2.").arg(FTempMax).arg(family)},
        {QStringLiteral("AND TempMax>=? AND FamilleCable=? AND %1 AND SectionReelle>=? AND SectionReelle<=1600")
             .arg(conductors),
         {FCodeFabricant, int(FTempMax), family, lower},
         QStringLiteral("Nombre de conducteurs requis introuvable.")},
        {QStringLiteral("AND TempMax>=? AND FamilleCable=? AND %1 AND SectionReelle>=? AND SectionReelle<=1600")
                 .arg(conductors) +
             metalCond,
         {FCodeFabricant, int(FTempMax), family, lower, int(metal)},
         QStringLiteral("%1 n'existe pas pour le nombre de conducteurs requis.").arg(metalName)},
    };
    QString message;
    const size_t stepCount = toRecalculate ? 2 : steps.size();
    TCatalogueRows offered;
    for (size_t i = 0; i < stepCount; ++i) {
        TCatalogueRows rows = connection.select(select + steps[i].where + order, steps[i].values);
        if (rows.isEmpty()) {
            if (message.isEmpty())
                message = steps[i].message;
            // An empty step empties the offer here. In the other states the previous rows are
            // kept: if the fifth step finds nothing, the fourth step's rows are offered, whatever
            // their metal or section.
            if (toRecalculate)
                offered = rows; // the list holds what the last step gave
            break;
        }
        offered = rows; // the last step that gave rows
    }
    query = offered;
    const int count = query.rowCount();
    query.first();
    if (count > 0 && premApp) {
        // Leaves the cursor on the first match. Each call rewinds first, so the attempts below can
        // follow one another: same identifier, then same section and family, then family alone,
        // then the first row.
        auto moveTo = [&](const std::function<bool()>& match) {
            for (query.first(); !query.eof(); query.next())
                if (match())
                    return true;
            return false;
        };
        const QString idPh = rec.IDCablePh.text();
        const QString sPh = rec.SPhNorme.text();
        if (!moveTo([&] { return query.asString("IDFabricant").compare(idPh, Qt::CaseInsensitive) == 0; }) &&
            !moveTo([&] {
                return query.asString("SectionTxt").compare(sPh, Qt::CaseInsensitive) == 0 &&
                       query.asString("FamilleCable").compare(family, Qt::CaseInsensitive) == 0;
            }) &&
            !moveTo([&] { return query.asString("FamilleCable").compare(family, Qt::CaseInsensitive) == 0; }))
            query.first();
    }
    // With rows left to show, the message goes to the document's warnings; with none, or no
    // document, it opens a dialog.
    if (!message.isEmpty()) {
        if (count > 0 && CurDoc != nullptr)
            CurDoc->Warning(rec.DataSais.RepCir.text(), message, 0, mtError);
        else
            MessageDlgEx(message, mtError, btn(mbOK), 0);
        if (CurDoc != nullptr)
            CurDoc->FRecCan.IErrDon = 43;
    }
    return count;
}

// Carries the chosen cable into the circuit: metal, laying mode, sections, parallel counts and
// labels. The document's policy is updated as well, while FCabPol keeps its value.
void TFerCables::SetDatasSelect(TRecCir& rec, const TCatalogueRows& cables)
{
    const TCableDB r = LitCableDB(cables);
    FCabContenu = rec.DataSais.CabContenu;
    rec.DataSais.AmeCable = r.MetalAme;
    const bool singleCore = r.NbConducteur == 1 || r.TypeConduct == 2;
    TypPol pol = MULTIPOL;
    if (singleCore) {
        pol = UNIPOL;
        rec.DataSais.CabMode = r.TypeConduct == 1 ? TModePol::Cond_Isole : TModePol::UNI_Trefle;
    } else {
        // The count a multi-core cable needs for the circuit's contents.
        const TypPol saved = FCabPol;
        // GetNbCondRequis depends on FCabPol, so it is switched for this one call and then put
        // back.
        FCabPol = MULTIPOL;
        const uint8_t required = GetNbCondRequis(rec.DataSais.AmeCable);
        FCabPol = saved;
        // A cable with 4 conductors where 5 are required is treated as a multi-core cable with a
        // separate PE.
        if (r.NbConducteur < required) {
            pol = TSEPAREE;
            rec.DataSais.CabMode = TModePol::MULTI_et_T;
        } else {
            rec.DataSais.CabMode = TModePol::MULTI;
        }
    }
    if (CurDoc != nullptr)
        CurDoc->FRecCan.CabPol = pol;

    const bool copper = r.MetalAme == 1;
    const TSectionsPossibles* possibles = nullptr;
    if (FSectionsPossibles)
        possibles = singleCore ? (copper ? &FPossiblesUniCu : &FPossiblesUniAl)
                               : (copper ? &FPossiblesMultCu : &FPossiblesMultAl);
    // This must be a copy: f writes into rec.DataForc below, while the earlier SPH, SN, SPE and
    // counts are still read from d.
    const TCirResultForc d = possibles != nullptr ? possibles->DataForc : rec.DataForc;
    rec.Arme = r.IsArme;
    TCirResultForc& f = rec.DataForc;
    const TContenu c = rec.DataSais.CabContenu;
    bool peInside = true;
    if (singleCore) {
        if (possibles != nullptr)
            f = d;
        // Only the phase section comes from the row; neutral and PE keep their computed or
        // previous values.
        f.SPH = float(r.SectionReelle);
    } else {
        f.SPH = float(r.SectionReelle), f.SN = float(r.SectionReelle);
        f.NBCPH = d.NBCPH, f.NBCN = d.NBCPH;
        peInside = r.NbConducteur >= CondsForAllConductors(c);
        if (peInside) {
            f.NBCPE = d.NBCPH;
            f.SPE = float(r.SectionReelle);
        } else {
            // The PE runs outside the cable, so its own count and section are kept.
            f.NBCPE = d.NBCPE;
            f.SPE = d.SPE;
        }
    }
    if (r.SectionReduite > 0) {
        const float reduced = float(r.SectionReduite);
        // With the PE outside, the reduced conductor can only be the neutral.
        if (!peInside) {
            f.SN = reduced;
        } else if (c == TContenu::tc3PNT || c == TContenu::tcPNT || c == TContenu::tc3PPEN) {
            const uint8_t kind = rec.DataSais.TypRecepteur;
            const bool distribution = kind == 6 || kind == 7 || kind == 9;
            const TOptCalcCab* opt = CurDoc != nullptr ? &CurDoc->FOptCalc.OptCalcCab : nullptr;
            // Decides which conductor gets the reduced section when the content has both. For a 70
            // cable with a reduced 35, SN becomes 35 and SPE stays 70 if the neutral was already
            // smaller than the phase and the matching option is on; otherwise SPE becomes 35.
            // Without a document the PE is reduced.
            const bool reduceNeutral = d.SPH > d.SN && opt != nullptr &&
                                       ((bool(opt->RedNTab) && distribution) || (bool(opt->RedNDiv) && !distribution));
            if (reduceNeutral)
                f.SN = reduced;
            else
                f.SPE = reduced;
        } else if (c == TContenu::tc3PT || c == TContenu::tc2PT || c == TContenu::tc1PT) {
            f.SPE = reduced;
        } else {
            f.SN = reduced;
        }
    }
    if (f.NBCPH > 0 && possibles != nullptr) {
        // Entry i - 1 holds the section for i cables in parallel. With NBCPH at 2, counts 1 to 4
        // are tried, and a 95 row matching the third entry sets all three counts to 3. The
        // smallest matching count wins, none leaves the counts alone, and the cap of 20 bounds the
        // index.
        const int last = std::min(2 * int(f.NBCPH), 20);
        for (int i = 1; i <= last; ++i) {
            const double sec = possibles->TabSolNbxSPhMin[size_t(i - 1)].Sec;
            if (sec > 0 && sec == r.SectionReelle) {
                f.NBCPH = int16_t(i), f.NBCN = int16_t(i), f.NBCPE = int16_t(i);
                break;
            }
        }
    }
    rec.DataSais.TypCable.setText(FamilyLabel(r.FamilleCable.text(), r.TempMax).left(30));
    // The labels are derived from the final sections, so they come after every change to f.
    rec.SPhNorme.setText(FSections.GetSecNorme(f.SPH).left(10));
    rec.SNeNorme.setText(FSections.GetSecNorme(f.SN).left(10));
    rec.SPeNorme.setText(FSections.GetSecNorme(f.SPE).left(10));
    // All six values are marked as forced, including those the choice left unchanged.
    f.NBCPHForce = true, f.NBCNForce = true, f.NBCPEForce = true;
    f.SPHForce = true, f.SNForce = true, f.SPEForce = true;
}

} // namespace fer
