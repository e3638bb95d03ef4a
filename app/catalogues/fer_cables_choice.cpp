// The section choice of a circuit: catalogue cables for its phase, neutral and
// protective conductors, the checks of the choice and the designations.
#include "catalogues/cable_results.h"
#include "catalogues/cable_designations.h"
#include "catalogues/cable_labels.h"
#include "catalogues/conductor_contents.h"
#include "catalogues/catalogue_databases.h"
#include "catalogues/fer_cables.h"
#include "catalogues/text_field_stores.h"
#include "document/project_document.h"
#include "records/rec_cir.h"
#include "helpers/message_dialogs.h"

#include <algorithm>
#include <cmath>

namespace fer {

namespace {
// A row whose IsAutorise is NULL satisfies neither half, so even this filter leaves it out. Being
// a complete condition, it can fill any filter slot of the queries without breaking the chain of
// ANDs.
const QString kAnyRow = QStringLiteral("(IsAutorise<>0 OR IsAutorise=0)");
// SetASectUniEx compares FIgnoreNonAutor with this text to know whether a search was limited to
// authorised rows, so whatever fills that field must use the same spelling, letter case apart.
const QString kAuthorised = QStringLiteral("IsAutorise<>0");
const QString kNoCable = QStringLiteral(
    "Aucun câble correspondant aux critères n'a été trouvé dans le catalogue. "
    "Tentez un calcul en modifiant les options ou paramètres.");

// A filter of the cable query not set yet (no family selected) matches any row.
QString OuToutes(const QString& filtre) { return filtre.isEmpty() ? kAnyRow : filtre; }

} // namespace

// In a message box the mark and the topic are dropped. Otherwise the message goes to the document,
// under FRepere when no mark is given; without a document it is lost silently.
void TFerCables::Warn(const QString& mark, const QString& msg, int topic, TMsgDlgType type, bool enSaisie) const
{
    if (enSaisie)
        MessageDlgEx(msg, type, btn(mbOK), 0);
    else if (CurDoc != nullptr)
        CurDoc->Warning(mark.isEmpty() ? FRepere : mark, msg, topic, type);
}

// Changes FCabPol and leaves the document's own pole type alone. FFamille and FCabContenu must
// already be those of the circuit, since a twisted family bends the result.
void TFerCables::SetCabPolFromDocument()
{
    if (CurDoc == nullptr)
        return;
    FCabPol = CurDoc->FRecCan.CabPol;
    if (IsFamilleTorsade(FFamille)) {
        // The two tests run in sequence: a UNIPOL document with a twisted family first becomes
        // MULTIPOL, then TSEPAREE if the contents are tc3PNT.
        if (FCabPol == UNIPOL)
            FCabPol = MULTIPOL;
        if (FCabContenu == TContenu::tc3PNT)
            FCabPol = TSEPAREE;
    }
}

// Answers from FSectionsFound when the same question was asked before, else queries the catalogue
// and keeps the answer. The row found may be larger than the section asked, so callers compare it
// themselves; an ID of -1 means that no row matched.
TCableDB TFerCables::FindCableSection(uint8_t ame, const QString& filtre, double section, double sectionReduite,
                                      bool multiCond)
{
    const double s = FSections.Round(section);
    const double r = FSections.Round(sectionReduite);
    // The field itself is filled in, not a local copy, so later searches on this object also see
    // the any-row text instead of an empty one.
    if (FIgnoreNonAutor.isEmpty())
        FIgnoreNonAutor = kAnyRow;
    // What the query is made of; the filters of single conductors play no part in the multi-core one.
    TSectionQuery k{FCodeFabricant, FNomIsolant, FIgnoreNonAutor, QString(), QString(), QString(),
                    s,              0,           int(FTempMax),   int(ame), int(FNbreConPoles),
                    int(FUAssigne), multiCond,   FIsCableAll};
    // For a multi-core search these parts stay empty, so calls that differ only by filter or
    // reduced section share one kept answer.
    if (!multiCond) {
        k.IsArme = OuToutes(FSqlIsArme);
        k.IsCondIsol = OuToutes(FSqlIsCondIsol);
        k.Filtre = OuToutes(filtre);
        k.SectionReduite = r;
    }
    // Must come before the lookup: a change of the catalogue's content has to empty the kept
    // answers before one of them is used.
    OublieSiCatalogueModifie();
    auto found = FSectionsFound.constFind(k);
    if (found == FSectionsFound.constEnd()) {
        QString sql = QStringLiteral(
                          "SELECT %1 FROM CablesTable WHERE CodeFabricant=? AND %2 AND FamilleCable=? AND "
                          "TempMax>=? AND (MetalAme=? OR MetalAme=0 OR MetalAme IS NULL)")
                          .arg(kCableColumns, FIgnoreNonAutor);
        // The bound values follow the question marks of the text one by one; each condition added
        // below appends its own in the same order.
        QVariantList values{FCodeFabricant, FNomIsolant, int(FTempMax), int(ame)};
        if (multiCond) {
            // Any cable with enough conductors will do, and the one with the fewest comes first.
            // The order ignores the section, and neither the filter nor the reduced section is
            // applied.
            sql += QStringLiteral(
                " AND FamilleCable<>'' AND (NbConducteur IS NULL OR NbConducteur=0 OR NbConducteur>=?) "
                "AND SectionReelle>=? AND (Un>=? OR Un=0 OR Un IS NULL) ORDER BY NbConducteur");
            values << int(FNbreConPoles) << s << int(FUAssigne);
        } else {
            sql += QStringLiteral(
                       " AND (NbConducteur IS NULL OR NbConducteur=0 OR NbConducteur=?) AND %1 AND %2 AND %3 AND "
                       "(Un>=? OR Un=0 OR Un IS NULL) AND SectionReelle>=?")
                       .arg(k.IsArme, k.IsCondIsol, k.Filtre);
            // Here the voltage is bound before the section, the reverse of the multi-core branch,
            // because the conditions stand in that order in this text.
            values << int(FNbreConPoles) << int(FUAssigne) << s;
            if (r > 0) {
                sql += QStringLiteral(" AND SectionReduite>0 AND SectionReduite>=?");
                values << r;
            } else if (r == 0) {
                // A reduced section equal to the real one counts as no reduction: a row holding 16
                // and 16 passes, one holding 16 and 10 does not.
                sql += QStringLiteral(
                    " AND (SectionReduite=0 OR SectionReduite IS NULL OR SectionReduite=SectionReelle)");
            } else {
                // A NULL reduced section fails this comparison, so only rows that hold a number
                // there pass.
                sql += QStringLiteral(" AND SectionReduite>=0");
            }
            // The lowest ID wins, not the smallest section: with rows of 25 then 16 in ID order,
            // asking for 16 returns the 25.
            sql += QStringLiteral(" ORDER BY ID");
        }
        if (!FIsCableAll)
            sql += QStringLiteral(" LIMIT 1"); // only the first row is read
        TSectionFound f{};
        TCatalogueRows q = Connection().select(sql, values);
        if (q.isEmpty()) {
            // The failure is kept like any other answer, so a search without result is not sent to
            // the database again while the catalogue is unchanged.
            f.Cable.ID = -1;
        } else {
            // This is why the LIMIT is left out when FIsCableAll is set: the bounds come from the
            // first and last rows in query order, not from a minimum and maximum.
            if (q.rowCount() > 1 && FIsCableAll) {
                f.Bounds = true;
                f.SMin = q.asFloat("SectionReelle");
                q.last();
                f.SMax = q.asFloat("SectionReelle");
                // Back to the first row before the record is read; otherwise the cable returned
                // would be the last one of the list.
                q.first();
            }
            f.Cable = LitCableDB(q);
        }
        // The whole store is dropped when it reaches 4096 answers, before the insertion, so that
        // the iterator taken next stays valid.
        if (FSectionsFound.size() >= 4096)
            FSectionsFound.clear();
        found = FSectionsFound.insert(k, f);
    }
    // Done for kept answers as well as new ones, so a repeated question leaves the object with the
    // same bounds as the query itself would.
    if (found->Bounds) {
        FSMinFileReel = found->SMin;
        FSMaxFileReel = found->SMax;
    }
    return found->Cable;
}

// Sets the conductors per cable and the number of cables in parallel. A result of 1 conductor
// means that nothing special applies, and ChoixCableMulti then replaces it with the count the
// contents require.
void TFerCables::SetNbreCondPolesEnParalDC(const TRecCir& rec)
{
    const int nbcph = rec.DataForc.NBCPH;
    if (!bool(rec.IsDeuxConParPole) || nbcph <= 1) {
        FNbreConPoles = 1;
        FNbreCabParal = int16_t(nbcph);
        return;
    }
    // Two conductors of a pole share a cable, and an odd one still takes a whole cable: 4
    // conductors give 2 cables, 5 give 3.
    FNbreCabParal = int16_t((nbcph + 1) / 2);
    // The document's pole type is read rather than FCabPol, which SetCabPolFromDocument may have
    // altered for a twisted family.
    const TypPol docPol = CurDoc != nullptr ? CurDoc->FRecCan.CabPol : FCabPol;
    if (rec.DataSais.CabMode != TModePol::MULTI && docPol != MULTIPOL) {
        FCabPol = TSEPAREE;
        FNbreConPoles = FCabContenu == TContenu::tc2P || FCabContenu == TContenu::tc2PT ? 4 : 2;
    } else {
        FCabPol = MULTIPOL;
        FNbreConPoles = ContenuHasPE(FCabContenu) ? 5 : 4;
    }
}

// Tries the cable layouts in a fixed order and returns the first whose sections fit the request.
// Refused candidates are remembered, and the one with the least conductor area is the fallback. On
// return FCabPol tells SetSections whether the PE still has to be found as a separate conductor.
// The family must have been selected beforehand.
TSectionSel TFerCables::ChoixCableMulti(TRecCir& rec, bool enSaisie)
{
    (void)enSaisie;
    FCabContenu = rec.DataSais.CabContenu;
    const TCirResultForc& f = rec.DataForc;
    // With 2 phase conductors and 1 PE, each cable cannot carry its own PE, so the PE goes
    // outside. This is written to the document before SetCabPolFromDocument reads it. With two
    // conductors per pole in MULTI mode NBCPH is not the number of cables, so unequal counts prove
    // nothing there.
    if (CurDoc != nullptr && f.NBCPE > 0 && f.NBCPE != f.NBCPH &&
        !(bool(rec.IsDeuxConParPole) && rec.DataSais.CabMode == TModePol::MULTI))
        CurDoc->FRecCan.CabPol = TSEPAREE;
    SetCabPolFromDocument();
    SetNbreCondPolesEnParalDC(rec);
    if (FNbreConPoles == 1)
        FNbreConPoles = GetNbCondRequis(rec.DataSais.AmeCable);
    // The supplementary conductors are added last, on top of whichever count was settled above.
    FNbreConPoles = uint8_t(FNbreConPoles + FNbCondSup);

    const double sph = FSections.Round(f.SPH), sn = FSections.Round(f.SN), spe = FSections.Round(f.SPE);
    const TContenu c = FCabContenu;
    std::vector<TSectionSel> found;
    TSectionSel result;
    // Registers a candidate whether or not the caller then accepts it. The document's sections
    // therefore follow the latest candidate, and `result` lets the searches that return only a
    // bool hand their cable back.
    auto take = [&](const TCableDB& row, double s1, double s2, double s3, TypPol pol) {
        TSectionSel sel;
        sel.CableDB = row;
        sel.Sph = s1, sel.Sne = s2, sel.Spe = s3, sel.PolCab = pol;
        if (CurDoc != nullptr)
            CurDoc->FRecCan.SPHX = float(s1), CurDoc->FRecCan.SNX = float(s2), CurDoc->FRecCan.SPEX = float(s3);
        found.push_back(sel);
        result = sel;
        return sel;
    };
    // Only the first argument is rounded; the second must already be one of the rounded requests.
    auto same = [&](double a, double b) { return FSections.Round(a) == b; };
    // C1: PE reduced inside the cable.
    if (FCabPol != TSEPAREE && ContenuHasPE(c) && spe > 0 && spe < sph) {
        // The unrounded request is passed on, as FindCableSection does its own rounding.
        const TCableDB row = FindCableSection(FAmeCable, QStringLiteral("VertJaune<>0"), f.SPH, f.SPE, false);
        if (row.ID > 0) {
            const TSectionSel s = take(row, row.SectionReelle, ContenuNeutralConductor(c) ? row.SectionReelle : 0,
                                       ContenuHasPE(c) ? row.SectionReduite : 0, FCabPol);
            // The phase section must match exactly, since the query also returns larger ones. With
            // FMultiPrior that is enough; otherwise the neutral must match too and the PE may be
            // larger. For 50/50/25, a row of 50 with a reduced 35 is accepted, while a row of 70
            // is merely remembered.
            if (same(s.Sph, sph) && (FMultiPrior || (same(s.Sne, sn) && FSections.Round(s.Spe) >= spe)))
                return s;
        }
    }
    // C6: a reduced conductor without green-yellow core, neutral or PE first.
    const bool neutralFirst =
        (rec.CtrlX1.ProtNeutre == 6 || rec.CtrlX1.ProtNeutre == 12 ||
         (CurDoc != nullptr && (CurDoc->FRecCan.DefVar.IsDemiNeAutorSansDecl || CurDoc->FRecCan.DefVar.Is1P1DAuto))) &&
        (bool(rec.CtrlX1.ModeChoixProtec) || bool(rec.DataForc.ProtecForce));
    // Same layout as C1 but with a core that is not green-yellow. It returns false both when no
    // row exists and when the row found does not fit.
    auto reducedPe = [&]() -> bool {
        if (!(FCabPol != TSEPAREE && ContenuHasPE(c) && spe > 0 && spe < sph))
            return false;
        const TCableDB row = FindCableSection(FAmeCable, QStringLiteral("VertJaune=0"), f.SPH, f.SPE, false);
        if (row.ID <= 0)
            return false;
        double s2 = ContenuNeutralConductor(c) ? row.SectionReelle : 0;
        const double s3 = ContenuHasPE(c) ? row.SectionReduite : 0;
        // With tc3PPEN one conductor serves as neutral and PE, so both results carry the reduced
        // section.
        if (c == TContenu::tc3PPEN)
            s2 = s3;
        const TSectionSel s = take(row, row.SectionReelle, s2, s3, FCabPol);
        return same(s.Sph, sph) && (FMultiPrior || (same(s.Sne, sn) && FSections.Round(s.Spe) >= spe));
    };
    // The mirror of reducedPe: the reduced core is the neutral, so here the neutral may exceed the
    // request and the PE must match it. It has no test on FCabPol, so it is also tried when the
    // poles are separate.
    auto reducedNeutral = [&]() -> bool {
        if (!(ContenuHasNeutral(c) && sn > 0 && sn < sph))
            return false;
        const TCableDB row = FindCableSection(FAmeCable, QStringLiteral("VertJaune=0"), f.SPH, f.SN, false);
        if (row.ID <= 0)
            return false;
        const double s2 = row.SectionReduite;
        const double s3 = c == TContenu::tc3PPEN ? s2 : ContenuSeparatePE(c) ? row.SectionReelle : 0;
        const TSectionSel s = take(row, row.SectionReelle, s2, s3, FCabPol);
        return same(s.Sph, sph) && (FMultiPrior || (FSections.Round(s.Sne) >= sn && same(s.Spe, spe)));
    };
    // The order matters because either search may succeed with a different cable. The second query
    // is not run once the first one is accepted, and a refused first candidate still counts in the
    // final fallback.
    if (neutralFirst ? (reducedNeutral() || reducedPe()) : (reducedPe() || reducedNeutral()))
        return result;
    // C2: equal sections with a green-yellow core; C3: without.
    auto equal = [&](const QString& filter, bool multi) -> bool {
        // The reduced section of 0 excludes cables with a reduced core, except in the multi-core
        // form, where FindCableSection ignores both the filter and that value.
        const TCableDB row = FindCableSection(FAmeCable, filter, f.SPH, 0, multi);
        if (row.ID <= 0)
            return false;
        const TSectionSel s = take(row, row.SectionReelle, ContenuHasNeutral(c) ? row.SectionReelle : 0,
                                   ContenuHasPE(c) ? row.SectionReelle : 0, FCabPol);
        return same(s.Sph, sph) && (FMultiPrior || (same(s.Sne, sn) && same(s.Spe, spe)));
    };
    if (FCabPol != TSEPAREE && ContenuHasPE(c) && spe > 0 && equal(QStringLiteral("VertJaune<>0"), false))
        return result;
    // Supplementary conductors switch to the multi-core form, which accepts cables with more
    // conductors than needed; they also open this search to separate poles.
    if ((FCabPol != TSEPAREE || FNbCondSup > 0) && equal(QStringLiteral("VertJaune=0"), FNbCondSup > 0))
        return result;
    // From here on the PE is looked for outside the cable, so the cable needs one conductor less,
    // for example 4 instead of 5.
    if (!bool(rec.IsDeuxConParPole) && FNbreConPoles > 1 && FCabPol != TSEPAREE && ContenuSeparatePE(c))
        --FNbreConPoles;
    // C4: reduced neutral or PE with the PE outside.
    {
        // The contents are tested by their numeric value in TContenu, so renumbering that
        // enumeration would silently change which ones are accepted here.
        const auto v = uint8_t(c);
        const bool peContents = v == 1 || v == 3 || (v >= 8 && v <= 11);
        TCableDB row;
        // Marks the row as not found in case neither query below runs.
        row.ID = -1;
        // The reduced neutral has priority; a reduced PE is sought only when the neutral needs no
        // reduction.
        if (sn > 0 && sn < sph)
            row = FindCableSection(FAmeCable, QStringLiteral("VertJaune=0"), f.SPH, f.SN, false);
        else if (peContents && spe > 0 && spe < sph)
            row = FindCableSection(FAmeCable, QStringLiteral("VertJaune=0"), f.SPH, f.SPE, false);
        if (row.ID > 0) {
            double s2 = 0, s3 = 0;
            TypPol pol = TSEPAREE;
            if (ContenuHasNeutral(c)) {
                s2 = row.SectionReduite;
                pol = FCabPol;
            } else if (peContents) {
                s3 = row.SectionReduite;
                pol = FCabPol;
            } else if (CurDoc != nullptr) {
                CurDoc->FRecCan.SNX = 0;
            }
            const TSectionSel s = take(row, row.SectionReelle, s2, s3, pol);
            if (peContents && same(s.Sph, sph) && FSections.Round(row.SectionReduite) >= spe)
                return s;
            // The reduced core satisfies the neutral, so the PE is still missing. Setting FCabPol
            // to TSEPAREE is what makes SetSections look for it apart.
            if (same(s.Sph, sph) && FSections.Round(row.SectionReduite) >= sn && c != TContenu::tc3PPEN) {
                FCabPol = TSEPAREE;
                return s;
            }
        }
    }
    // C5: equal sections with the PE outside.
    if (c != TContenu::tc3PPEN) {
        const TCableDB row = FindCableSection(FAmeCable, QStringLiteral("VertJaune=0"), f.SPH, 0, FNbCondSup > 0);
        if (row.ID > 0) {
            // The PE section stays 0 in this candidate, because SetSections chooses the separate
            // conductor afterwards.
            const TSectionSel s =
                take(row, row.SectionReelle, ContenuNeutralConductor(c) ? row.SectionReelle : 0, 0, TSEPAREE);
            // The neutral has the phase section in this layout, so a nonzero request must equal
            // it; a request of 0 has nothing to match.
            if (same(s.Sph, sph) && (f.SN == 0 || (f.SN > 0 && sn == FSections.Round(s.Sph)))) {
                FCabPol = TSEPAREE;
                return s;
            }
        }
    }
    // No candidate accepted: the smallest copper area among those found.
    if (found.empty())
        return TSectionSel{};
    // Conductor count times real section plus the reduced section: 3 x 50 + 25 gives 175 and goes
    // before 4 x 50, which gives 200. Only the first entry is used, and equal areas come in no set
    // order.
    std::sort(found.begin(), found.end(), [](const TSectionSel& a, const TSectionSel& b) {
        auto area = [](const TSectionSel& s) {
            return s.CableDB.NbConducteur * s.CableDB.SectionReelle + s.CableDB.SectionReduite;
        };
        return area(a) < area(b);
    });
    result = found.front();
    // The pole type and the document's sections are set again from the winner, because the last
    // candidate registered may have been another one.
    FCabPol = result.PolCab;
    if (CurDoc != nullptr)
        CurDoc->FRecCan.SPHX = float(result.Sph), CurDoc->FRecCan.SNX = float(result.Sne),
        CurDoc->FRecCan.SPEX = float(result.Spe);
    return result;
}

// Looks first for a single-conductor cable, then, unless `rechercheSimple`, for one with more
// conductors. NbCablesSectUni must hold the wanted count beforehand, and FRemediationSetASectUni
// is only ever raised here, so the caller clears it.
TSectionSel TFerCables::SetASectUni(double section, const QString& famille, uint8_t ame, bool enSaisie, bool avertir,
                                    bool nbConducteursNonLimite, bool rechercheSimple)
{
    const double s = FSections.Round(section);
    TSectionSel result;
    // Stays in effect after the call. Metal codes 3 and 4 are folded to 1 and 2, the values the
    // queries compare.
    SetAmeCable(ame);
    const uint8_t tempMax = GetTempMaxAdm(famille);
    const QString name = FamilleCableSansTemperature(famille);
    // Reads the rows for exactly `n` conductors, or with no stated count. Two are fetched so that
    // `read` can prefer the second one. An empty authorisation filter means authorised rows only
    // in this query.
    auto step = [&](int n, TCatalogueRows& rows) {
        rows = Connection().select(
            QStringLiteral("SELECT %4 FROM CablesTable WHERE CodeFabricant=? AND %1 AND FamilleCable=? AND TempMax>=? "
                           "AND (MetalAme=? OR MetalAme=0 OR MetalAme IS NULL) AND (NbConducteur IS NULL OR "
                           "NbConducteur=0 OR NbConducteur=?) AND %2 AND %3 AND (Un>=? OR Un=0 OR Un IS NULL) AND "
                           "SectionReelle>=? AND (SectionReduite=0 OR SectionReduite IS NULL OR "
                           "SectionReduite=SectionReelle) ORDER BY ID LIMIT 2")
                .arg(FIgnoreNonAutor.isEmpty() ? kAuthorised : FIgnoreNonAutor, OuToutes(FSqlIsArme),
                     OuToutes(FSqlIsCondIsol), kCableColumns),
            {FCodeFabricant, name, int(tempMax), int(FAmeCable), n, int(FUAssigne), s});
        return !rows.isEmpty();
    };
    auto read = [&](TCatalogueRows& rows) {
        // When the first row has a green-yellow core, the second is preferred if its section is
        // exactly the one asked. Asking 16 with a second row of 25 returns to the first row.
        if (nbConducteursNonLimite && rows.asBoolean("VertJaune") && rows.rowCount() > 1) {
            rows.next();
            if (rows.eof() || FSections.Round(rows.asFloat("SectionReelle")) != s)
                rows.first();
        }
        TSectionSel sel;
        sel.CableDB = LitCableDB(rows);
        return sel;
    };
    TCatalogueRows rows;
    if (step(1, rows) || rechercheSimple) {
        if (!rows.isEmpty())
            result = read(rows);
    } else {
        // Tries a cable holding exactly the wanted number of conductors before any other count.
        if (NbCablesSectUni != 0 && NbCablesSectUni != 1 && step(NbCablesSectUni, rows)) {
            result = read(rows);
            FRemediationSetASectUni = true;
        }
        int last = 1;
        // Stops at the smallest count that gives a row, whether or not that row is then kept.
        for (int n = 1; n <= 10; ++n) { // bounded: no search goes beyond ten conductors
            last = n;
            if (!step(n, rows))
                continue;
            const int cnd = int(rows.asInteger("NbConducteur"));
            if (result.HasCable()) {
                // A cable already found with the exact count gives way only if smaller ones add up
                // to it without surplus. For 6 wanted, 2 conductors give 2 x 3 = 6 and replace it;
                // 4 give 4 x 2 = 8 and do not.
                if (cnd > 0 && cnd * ((NbCablesSectUni + cnd - 1) / cnd) == NbCablesSectUni)
                    result = read(rows);
            } else {
                result = read(rows);
            }
            break;
        }
        // Also raised when all ten counts failed, so it means something only together with a cable
        // found.
        if (!FRemediationSetASectUni)
            FRemediationSetASectUni = last > 1;
    }
    if (!result.HasCable() && avertir)
        Warn(QString(), kNoCable, 0, mtWarning, enSaisie);
    return result;
}

// Repeats a search that failed among authorised rows over the others too, and reports the cable as
// outside the catalogue if that succeeds.
TSectionSel TFerCables::SetASectUniEx(double section, const QString& famille, const QString& repCir, uint8_t ame,
                                      bool enSaisie, bool avertir, bool nbConducteursNonLimite, bool rechercheSimple)
{
    TSectionSel r = SetASectUni(section, famille, ame, enSaisie, avertir, nbConducteursNonLimite, rechercheSimple);
    if (r.HasCable() || FIgnoreNonAutor.compare(kAuthorised, Qt::CaseInsensitive) != 0)
        return r;
    // The filter is a field that SetASectUni reads, so it is swapped for one call and must be
    // restored on every way out, exceptions included; otherwise later circuits would accept
    // non-authorised rows.
    FIgnoreNonAutor = kAnyRow;
    try {
        r = SetASectUni(section, famille, ame, enSaisie, avertir, nbConducteursNonLimite, rechercheSimple);
    } catch (...) {
        FIgnoreNonAutor = kAuthorised;
        throw;
    }
    FIgnoreNonAutor = kAuthorised;
    // Sent to the document even during entry, and whatever `avertir` says, because the cable is
    // used all the same.
    if (r.HasCable())
        Warn(repCir, QStringLiteral("La liaison comprend un câble hors catalogue (C66)"), 249, mtError, false);
    return r;
}

// The family serves only to find the temperature, which must match exactly here, whereas the
// searches within a family accept a higher one. Ordering by section before ID gives the smallest
// sufficient conductor.
TSectionSel TFerCables::FindPESansFamille(double section, const QString& famille, uint8_t ame, bool avertir,
                                          bool enSaisie)
{
    const double s = FSections.Round(section);
    SetAmeCable(ame);
    const uint8_t tempMax = GetTempMaxAdm(famille);
    TCatalogueRows q = Connection().select(
        QStringLiteral("SELECT %1 FROM CablesTable WHERE CodeFabricant=? AND %2 AND TempMax=? AND (MetalAme=? OR "
                       "MetalAme=0 OR MetalAme IS NULL) AND (NbConducteur IS NULL OR NbConducteur=0 OR NbConducteur=1) "
                       "AND (TypeConduct IS NULL OR TypeConduct<>1) AND SectionReelle>=? AND (Un>=? OR Un=0 OR Un IS "
                       "NULL) ORDER BY SectionReelle, ID LIMIT 1")
            .arg(kCableColumns, FIgnoreNonAutor.isEmpty() ? kAuthorised : FIgnoreNonAutor),
        {FCodeFabricant, int(tempMax), int(FAmeCable), s, int(FUAssigne)});
    TSectionSel result;
    if (!q.isEmpty())
        result.CableDB = LitCableDB(q);
    else if (avertir)
        Warn(QString(), kNoCable, 0, mtWarning, enSaisie);
    return result;
}

// Looks at the first single-conductor row of the family in ID order. FNomIsolant, FTempMax and
// FAmeCable must be set before the call.
void TFerCables::SetPESepStd()
{
    TCatalogueRows q = Connection().select(
        QStringLiteral("SELECT SectionCommerciale FROM CablesTable WHERE CodeFabricant=? AND (IsAutorise<>0 OR "
                       "IsAutorise=0) AND FamilleCable=? AND TempMax>=? AND (MetalAme=? OR MetalAme=0 OR MetalAme IS "
                       "NULL) AND (NbConducteur IS NULL OR NbConducteur=0 OR NbConducteur=1) AND SectionReelle>=0 AND "
                       "(Un>=0 OR Un=0 OR Un IS NULL) ORDER BY ID LIMIT 1"),
        {FCodeFabricant, FNomIsolant, int(FTempMax), int(FAmeCable)});
    // A missing row gives false; a designation that is NULL or made of blanks gives true.
    FIsPESepStd = !q.isEmpty() && q.value(0).toString().trimmed().isEmpty();
}

// Compares a section asked with the one chosen and sets the document's error code, so a document
// is required once `avertir` is true. A chosen section of 0 means that no cable was found.
void TFerCables::VerifSectionChoisie(bool force, const QString& nom, bool& avertir, bool enSaisie, double secTheo,
                                     double secChoisie)
{
    if (!avertir)
        return;
    const double theo = FSections.Round(secTheo), chosen = FSections.Round(secChoisie);
    QString msg;
    int32_t& err = CurDoc->FRecCan.IErrDon;
    if (chosen > 0.001) {
        if (theo >= 0.001) {
            // A forced 50 answered by 70 is an error, as a forced section must exist as such.
            // Without force, 10 answered by 25 is reported as oversized since 25 exceeds 2 x 10,
            // while 16 passes without a message.
            if (force && chosen - theo > 0.0001) {
                msg = QStringLiteral("La section de %1 forcée n'existe pas dans le catalogue.").arg(nom);
                err = 43;
            } else if (chosen > 2 * theo) {
                msg = QStringLiteral("La section de %1 est surdimensionnée.").arg(nom);
            }
        }
    } else {
        err = 43;
        const bool manual = CurDoc->FRecCan.ChoixManu;
        // SetSections raises SPHForce itself for a manual choice, so a force counts as real only
        // when ChoixManu is off. In that case, the advice to change the pole type is not given.
        if (nom == QLatin1String("phase") && CurDoc->FRecCan.CabPol != UNIPOL && !(force && !manual))
            msg = QStringLiteral(
                "Aucun câble correspondant aux critères n'a été trouvé dans le catalogue. Tentez un "
                "calcul en basculant \"Pôles\" du câble en Unipolaire trèfle, A plat ou Séparé.");
        else
            msg = kNoCable;
        // Passed by reference: after one missing cable the checks of the neutral and the PE that
        // follow stay silent instead of repeating the message.
        avertir = false;
    }
    // The code is the document's, so a 43 left by an earlier check also turns an oversize message
    // into a warning.
    if (!msg.isEmpty())
        Warn(QString(), msg, 0, err == 43 ? mtWarning : mtInformation, enSaisie);
}

void TFerCables::VerifSectionsForcees(TRecCir& rec, bool enSaisie, bool avertir)
{
    if (!bool(rec.DataForc.SPHForce) || CurDoc->FRecCan.IErrDon == 46)
        return;
    const TRecCan& can = CurDoc->FRecCan;
    const TContenu c = rec.DataSais.CabContenu;
    // Exact equality is wanted: a larger catalogue section does not satisfy a forced one. The PE
    // and the neutral count only when the contents include them.
    bool met = rec.DataForc.SPH == can.SPHX;
    if (ContenuHasPE(c))
        met = met && rec.DataForc.SPE == can.SPEX;
    if (ContenuNeutralConductor(c))
        met = met && rec.DataForc.SN == can.SNX;
    if (met)
        return;
    // An error code already set by an earlier check is kept.
    if (CurDoc->FRecCan.IErrDon == 0)
        CurDoc->FRecCan.IErrDon = 43;
    if (avertir)
        Warn(QString(), kNoCable, 0, mtWarning, enSaisie);
}

// Runs the whole choice: prepares the object's state from the circuit, picks single-conductor or
// multi-core cables, writes the sections and identifiers, then checks them and builds the labels.
// Several fields and flags are changed for the duration, so every exit after the preparation goes
// through `cleanup`.
void TFerCables::SetSections(TRecCir& rec, bool fromSource, bool enSaisie, bool avertir, bool fromSaisie)
{
    (void)fromSource;
    if (CurDoc == nullptr)
        return;
    TRecCan& can = CurDoc->FRecCan;
    // The requested sections are saved first, because the circuit's own may be overwritten by the
    // chosen ones before the checks compare the two.
    FSPhTheo = rec.DataForc.SPH, FSNeTheo = rec.DataForc.SN, FSPeTheo = rec.DataForc.SPE;
    FCabContenu = rec.DataSais.CabContenu;
    const bool twisted = IsFamilleTorsade(FFamille);
    const TypPol keptPol = can.CabPol;
    FNbCondSup = rec.CirOptions.NbCondSup;
    SetCabPolFromDocument();
    FIsPESepStd = false;
    bool forcedNow = false;
    // Undoes what holds for this choice only. The pole type goes back for twisted families because
    // the multi-core branch may set it to TSEPAREE in the document.
    auto cleanup = [&] {
        FRemediationSetASectUni = false;
        NbCablesSectUni = 0;
        if (forcedNow)
            rec.DataForc.NBCPHForce = false, rec.DataForc.SPHForce = false;
        if (twisted)
            can.CabPol = keptPol;
    };
    try {
        const uint8_t state = rec.DataResult.EtatCir;
        if (FIsCableV54 || FIsCableAll) {
            // Section-only catalogues choose from the standard lists.
            SetSectionsV54(rec);
            ControleCoherenceConEnParalDC(rec, enSaisie);
            cleanup();
            return;
        }
        if (bool(rec.DataSais.Verrou) && state != 2 && state != 16) {
            cleanup();
            return;
        }
        // Clears the cables of the previous circuit, so that HasCable below speaks of this one.
        FDataPh = FDataNe = FDataPe = TSectionSel{};
        FNomIsolant = FamilleCableSansTemperature(rec.DataSais.TypCable.text());
        if (!fromSaisie)
            can.SPHX = can.SNX = can.SPEX = 0;
        // A manual choice is handled as forced while this method runs; `forcedNow` records that
        // the flags have to be taken back.
        if (can.ChoixManu && !bool(rec.DataForc.SPHForce)) {
            rec.DataForc.NBCPHForce = true, rec.DataForc.SPHForce = true;
            forcedNow = true;
        }
        FRemediationSetASectUni = false;
        NbCablesSectUni = 0;
        SetAmeCable(rec.DataSais.AmeCable);
        const QString family = rec.DataSais.TypCable.text();
        const QString rep = rec.DataSais.RepCir.text();
        const TContenu c = rec.DataSais.CabContenu;
        if (FCabPol == UNIPOL || rec.DataSais.CabMode == TModePol::Cond_Isole) {
            // The last argument restricts the search to single conductors, without trying larger
            // counts.
            FDataPh = SetASectUniEx(rec.DataForc.SPH, family, rep, FAmeCable, enSaisie, avertir, false, true);
            if (FDataPh.HasCable()) {
                rec.Arme = FDataPh.CableDB.IsArme;
                if (FDataPh.CableDB.TypeConduct == 1)
                    rec.DataSais.CabMode = TModePol::Cond_Isole;
                CopyTextField(rec.IDCablePh, FDataPh.CableDB.IDFabricant);
            }
            const double phSection = FDataPh.CableDB.SectionReelle;
            const auto cv = uint8_t(c);
            // A second search is run only if the neutral differs both from the phase request and
            // from the phase cable obtained. If 22 was asked and 25 found, a neutral of 25 reuses
            // the phase cable.
            if ((cv == 2 || (cv >= 4 && cv <= 7)) && rec.DataForc.SN != rec.DataForc.SPH &&
                phSection != rec.DataForc.SN)
                FDataNe = SetASectUniEx(rec.DataForc.SN, family, rep, FAmeCable, enSaisie, avertir, false, true);
            else
                FDataNe = FDataPh;
            if (FDataNe.HasCable())
                CopyTextField(rec.IDCableNe, FDataNe.CableDB.IDFabricant);
            // Metal code 4 takes its PE from the copper variant of the family, so it needs its own
            // search even when the sections are equal.
            if (ContenuHasPE(c) && (rec.DataSais.AmeCable == 4 ||
                                    (rec.DataForc.SPE != rec.DataForc.SPH && phSection != rec.DataForc.SPE))) {
                const bool copperPe = rec.DataSais.AmeCable == 4;
                FDataPe = SetASectUniEx(rec.DataForc.SPE, copperPe ? GetFamilleMetal(family, 1) : family, rep,
                                        copperPe ? 1 : FAmeCable, enSaisie, avertir, false, true);
            } else {
                FDataPe = FDataPh;
            }
            if (FDataPe.HasCable())
                CopyTextField(rec.IDCablePe, FDataPe.CableDB.IDFabricant);
            if (FDataPh.HasCable())
                can.SPHX = float(FDataPh.CableDB.SectionReelle);
            if (FDataNe.HasCable())
                can.SNX = float(FDataNe.CableDB.SectionReelle);
            if (FDataPe.HasCable())
                can.SPEX = float(FDataPe.CableDB.SectionReelle);
        } else {
            // ChoixCableMulti has already put the sections into the document; what remains here is
            // to copy identifiers and complete a separate PE.
            FDataPh = ChoixCableMulti(rec, enSaisie);
            if (FDataPh.HasCable()) {
                rec.Arme = FDataPh.CableDB.IsArme;
                if (FDataPh.CableDB.TypeConduct == 1)
                    rec.DataSais.CabMode = TModePol::Cond_Isole;
                CopyTextField(rec.IDCablePh, FDataPh.CableDB.IDFabricant);
            }
            FDataNe = FDataPh;
            CopyTextField(rec.IDCableNe, rec.IDCablePh);
            if (!(ContenuSeparatePE(c) && FCabPol == TSEPAREE)) {
                FDataPe = FDataPh;
                CopyTextField(rec.IDCablePe, rec.IDCablePh);
            } else {
                can.CabPol = TSEPAREE;
                SetPESepStd();
                // SetASectUni reads this count to look for a cable holding all the PE conductors;
                // it is reset after the searches so that later ones do not use it.
                NbCablesSectUni = rec.DataForc.NBCPE;
                const uint8_t metal = rec.DataSais.AmeCable == 4 ? 1 : FAmeCable;
                // These attempts are silent because others follow: the family as named, then the
                // family cut at its first blank ("PR (90°C)" becomes "PR"), then any family of the
                // same temperature.
                FDataPe = SetASectUniEx(rec.DataForc.SPE, family, rep, metal, false, false, true, twisted);
                if (!FDataPe.HasCable()) {
                    const int blank = int(family.indexOf(QLatin1Char(' ')));
                    FDataPe = SetASectUniEx(rec.DataForc.SPE, blank >= 0 ? family.left(blank) : QString(), rep, metal,
                                            false, false, true, true);
                }
                if (!FDataPe.HasCable())
                    FDataPe = FindPESansFamille(rec.DataForc.SPE, family, metal, false, false);
                NbCablesSectUni = 0;
                if (FDataPe.HasCable()) {
                    CopyTextField(rec.IDCablePe, FDataPe.CableDB.IDFabricant);
                    can.SPEX = float(FDataPe.CableDB.SectionReelle);
                    const int n = FDataPe.CableDB.NbConducteur;
                    const int nbcpe = rec.DataForc.NBCPE;
                    // Whole cables are needed, so the count is rounded up: 3 PE conductors with
                    // 2-conductor cables make 4, which is announced as an increase.
                    if (FRemediationSetASectUni && n > 0 && nbcpe < ((nbcpe + n - 1) / n) * n)
                        Warn(QString(),
                             QStringLiteral("Le câble 1x%1 n'existe pas dans le catalogue. Le nombre de conducteurs a "
                                            "été augmenté")
                                 .arg(FSections.GetSecNorme(rec.DataForc.SPE)),
                             0, mtInformation, enSaisie);
                }
            }
        }
        if (fromSaisie) {
            rec.DataForc.SPH = can.SPHX, rec.DataForc.SN = can.SNX, rec.DataForc.SPE = can.SPEX;
        } else {
            CopieResultatsCable(*CurDoc, rec);
        }
        if (rec.DataSais.Longueur != -1 || fromSaisie) {
            // A copy, since VerifSectionChoisie may switch it off for the checks after it.
            bool warn = avertir;
            if (avertir)
                VerifAutorisations(rec, enSaisie);
            VerifSectionChoisie(bool(rec.DataForc.SPHForce), QStringLiteral("phase"), warn, enSaisie, FSPhTheo,
                                can.SPHX);
            if ((FCabPol == MULTIPOL || FCabPol == TSEPAREE) && ContenuHasNeutral(c))
                VerifSectionChoisie(bool(rec.DataForc.SNForce), QStringLiteral("neutre"), warn, enSaisie, FSNeTheo,
                                    can.SNX);
            if (ContenuSeparatePE(c) || (c == TContenu::tc3PPEN && FCabPol != MULTIPOL))
                VerifSectionChoisie(bool(rec.DataForc.SPEForce), QStringLiteral("PE ou PEN"), warn, enSaisie, FSPeTheo,
                                    can.SPEX);
            const bool allForced =
                bool(rec.DataForc.SPHForce) && bool(rec.DataForc.SNForce) && bool(rec.DataForc.SPEForce);
            if (!allForced && can.IErrDon == 46 && (FCabPol == MULTIPOL || FCabPol == TSEPAREE) && !twisted &&
                !EstEnterrable(rec.CableCodeConstTKR.text(), family))
                Warn(rep, QStringLiteral("Tentez avec un câble en unipolaire."), 0, mtWarning, false);
            VerifSectionsForcees(rec, enSaisie, warn);
            const uint8_t st = rec.DataResult.EtatCir;
            // Without a cable for each role the circuit is put in error and the requested sections
            // replace the chosen ones, so that it does not keep a zero or partial result.
            if ((!FDataPh.HasCable() || !FDataNe.HasCable() || !FDataPe.HasCable()) &&
                (st == 0 || st == 8 || can.AffListeSections) && rec.DataSais.ProtBase != 11) {
                rec.DataResult.EtatCir = 4;
                can.IErrDon = 43;
                can.SPHX = float(FSPhTheo), can.SNX = float(FSNeTheo), can.SPEX = float(FSPeTheo);
                if (!fromSaisie)
                    CopieResultatsCable(*CurDoc, rec);
            }
            // Repeated because the failure branch above may have changed the document's sections
            // since the first write-back.
            if (fromSaisie)
                rec.DataForc.SPH = can.SPHX, rec.DataForc.SN = can.SNX, rec.DataForc.SPE = can.SPEX;
        }
        // The labels are made from the circuit's sections, so they have to come after the
        // write-backs.
        StoreCutText(rec.SPhNorme, FSections.GetSecNorme(rec.DataForc.SPH));
        StoreCutText(rec.SNeNorme, FSections.GetSecNorme(rec.DataForc.SN));
        StoreCutText(rec.SPeNorme, FSections.GetSecNorme(rec.DataForc.SPE));
        // Reads the pole type left by the choice, so it must run before `cleanup` restores the one
        // of a twisted family.
        if (rec.DataSais.CabMode == TModePol::MULTI && can.CabPol == TSEPAREE)
            rec.DataSais.CabMode = TModePol::MULTI_et_T;
        // A reported cable problem on a multi-core link keeps the older designations.
        WriteDesignations(rec, can.IErrDon == 43 && can.CabPol != UNIPOL);
        ControleCoherenceConEnParalDC(rec, enSaisie);
    } catch (...) {
        cleanup();
        throw;
    }
    cleanup();
}

void TFerCables::ControleCoherenceConEnParalDC(TRecCir& rec, bool enSaisie)
{
    if (CurDoc == nullptr || !bool(rec.IsDeuxConParPole) || !ContenuHasPE(rec.DataSais.CabContenu) ||
        rec.DataSais.CabMode != TModePol::MULTI)
        return;
    // One PE is expected per cable, and a cable holds two conductors of a pole: 4 phase conductors
    // call for 2 PEs, so a count of 1 is refused. A count of 0 is not checked.
    const int expected = (rec.DataForc.NBCPH + 1) / 2;
    if (rec.DataForc.NBCPE > 0 && rec.DataForc.NBCPE != expected) {
        CurDoc->FRecCan.IErrDon = 43;
        const QString msg = QStringLiteral(
                                "Le nombre de PE n'est pas en corrélation avec le nombre de câbles requis. "
                                "\rVous devez entrer %1 conducteur(s) de PE ou\rchoisir des câbles avec PE "
                                "séparé (Pôles = \"Multi+T\")")
                                .arg(expected);
        if (enSaisie)
            MessageDlgEx(msg, mtError, btn(mbOK), 0);
        else
            CurDoc->Warning(rec.DataSais.RepCir.text(), msg, 0, mtError);
    }
}

} // namespace fer
