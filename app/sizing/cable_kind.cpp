/*
 * Fits a link's cable kind to the phase section just found, by switching the core metal or the
 * arrangement and asking the catalogue again for sections. The kind being tried is written
 * straight into the circuit and into the document's shared FRecCan, so a refusal has to put values
 * back by hand. AdapteTypeCable tries the metal before the arrangement and retreats when the
 * catalogue offers nothing, while BasculeUnipolaire only switches the arrangement. A true result
 * asks the caller to size the link again; the closing checks of AdapteTypeCable run only on false.
 */
#include "sizing/cable_kind.h"

#include "catalogues/fer_cables.h"
#include "document/project_document.h"
#include "records/rec_cir.h"

namespace fer {

namespace {

// Metal code 1 allows 10 mm²; every other code, the open choice 3 included, takes 16 mm².
float SectionMinPEN(uint8_t ame) { return ame == 1 ? 10.0f : 16.0f; }

void Information(TProjectDocument& doc, const TRecCir& rec, const QString& text, int aide)
{
    doc.Warning(rec.DataSais.RepCir.text(), text, aide, mtInformation);
}

} // namespace

int SelectSectionsCir(TProjectDocument& doc, TRecCir& rec)
{
    // A missing catalogue gives 0, which the callers below treat like a family without sections.
    if (!doc.FerCables)
        return 0;
    QString famille = rec.DataSais.TypCable.text();
    const bool force = rec.DataForc.SPHForce || rec.DataForc.SNForce || rec.DataForc.SPEForce;
    const int n = doc.FerCables->SelectSections(rec.DataSais.CabContenu, famille, rec.DataSais.AmeCable,
                                                rec.DataSais.CabMode == TModePol::Cond_Isole, 0,
                                                rec.CirOptions.NbCondSup, force, 0);
    return n;
}

bool AdapteTypeCable(TProjectDocument& doc, TRecCir& rec, TypPol cabPolDepart, uint8_t ameCableDepart)
{
    TRecCan& can = doc.FRecCan;
    if (!doc.FerCables)
        return false;
    TFerCables& cables = *doc.FerCables;
    bool result = false;
    can.IErrDon = 0;
    const float sph = rec.DataForc.SPH;
    const TOptCalcCab& opt = doc.FOptCalc.OptCalcCab;
    const QString familleDepart = rec.DataSais.TypCable.text();
    bool metalChange = false;
    // Code 3 leaves the metal open, and a move to metal 2 is tried only from SMinAlu upwards. A
    // refused move raises SMinAlu to 2000, which keeps this test false for smaller sections
    // afterwards.
    if (rec.DataSais.AmeCable == 3 && sph >= opt.SMinAlu) {
        double s = 0;
        const QString familleAlu = cables.GetFamilleMetal(familleDepart, 2);
        // No lookup here: a value just under sph passes the s <= sph test below, so reaching
        // SMinAlu is enough to change the metal.
        if (cables.IsCableV54())
            s = sph - 0.0001;
        else {
            // The trial runs on a copy, so a refused metal leaves the circuit's sections alone.
            // can.CabPol is shared, however: when only the separate arrangement yields a section,
            // it stays in force.
            TRecCir copie = rec;
            copie.DataSais.AmeCable = 2;
            copie.DataSais.Longueur = -1;
            copie.DataSais.TypCable.setText(familleAlu);
            if (can.CabPol != UNIPOL && SelectSectionsCir(doc, copie) > 0) {
                cables.SetSections(copie, false, false, false, false);
                s = copie.DataForc.SPH;
                if (s == 0 && can.CabPol == MULTIPOL) {
                    can.CabPol = TSEPAREE;
                    cables.SetSections(copie, false, false, false, false);
                    s = copie.DataForc.SPH;
                }
            }
            // Last resort in mixed mode: a single-core section, sought from the copy's section or,
            // when that is zero, from sph.
            if (s == 0 && rec.DataSais.CabMode == TModePol::MIXTE && can.CabPol != UNIPOL && sph > opt.SMaxMulti) {
                s = cables.SetASectUni(copie.DataForc.SPH > 0 ? double(copie.DataForc.SPH) : double(sph), familleAlu, 2,
                                       false, false, false, true)
                        .Sph;
                if (s > 0)
                    can.CabPol = UNIPOL;
            }
            // The trial selections leave the family's lists on the circuit's own family.
            SelectSectionsCir(doc, rec);
        }
        // A larger section is normally refused: from 150 mm², 240 passes only if IsCableAll holds
        // and SMinAlu is below 240.
        if (s > 0 && (s <= sph || (cables.IsCableAll() && s > opt.SMinAlu))) {
            rec.DataSais.AmeCable = 2;
            rec.DataSais.TypCable.setText(familleAlu);
            can.ChgtTypeCab = true;
            metalChange = true;
            result = true;
        }
    }
    const uint8_t ame = rec.DataSais.AmeCable;
    const bool cuivre = ame == 1 || ame == 3;
    const TContenu c = rec.DataSais.CabContenu;
    const int nbPh = rec.DataForc.NBCPH;
    bool polChange = false;
    // Five phase conductors are enough here when the metal is neither 1 nor 3. The next branch
    // also takes smaller counts: two phase conductors with one PE and NbCabPEC 0 go separate, but
    // two with two PE and a forced phase count do not.
    if (!cuivre && c == TContenu::tc3PNT && can.CabPol == MULTIPOL && nbPh > 4) {
        can.CabPol = TSEPAREE;
        polChange = result = true;
    } else if ((c == TContenu::tc3PT || c == TContenu::tc3PNT) && can.CabPol == MULTIPOL &&
               (nbPh != rec.DataForc.NBCPE || !rec.DataForc.NBCPHForce) &&
               ((nbPh > 1 && (rec.CirOptions.NbCabPEC == 0 || rec.CirOptions.NbCabPEC == 2)) ||
                (cables.IsCableV54() && TFerCables::GetLimitSansPEV54(&doc, rec) < sph))) {
        can.CabPol = TSEPAREE;
        polChange = result = true;
    } else if (rec.DataSais.CabMode == TModePol::MIXTE && can.CabPol != UNIPOL && sph > opt.SMaxMulti) {
        if (cables.IsCableV54()) {
            can.CabPol = UNIPOL;
            polChange = result = true;
        } else if (!result) {
            // sph was found with the metal held on entry, so this lookup runs only if that metal
            // was kept.
            const double s = cables.SetASectUni(sph, rec.DataSais.TypCable.text(), ame, false, false, false, true).Sph;
            if (s > 0 && (s <= sph || (cables.IsCableAll() && s > opt.SMaxMulti))) {
                can.CabPol = UNIPOL;
                polChange = result = true;
            }
        }
    }
    // This correction leaves result as it is, so by itself it asks for no further sizing pass.
    if (ame == 4 && can.CabPol == MULTIPOL) {
        can.CabPol = TSEPAREE;
        if (rec.DataSais.CabMode == TModePol::MULTI)
            rec.DataSais.CabMode = TModePol::MULTI_et_T;
    }
    // A change stands only if the catalogue has sections for it. A refused metal still returns
    // true, since the link must be sized again with its starting family; a refused arrangement
    // returns true only if the former one has sections.
    if (result && SelectSectionsCir(doc, rec) == 0) {
        result = false;
        TOptCalcul o = doc.FOptCalc;
        if (metalChange) {
            rec.DataSais.AmeCable = ameCableDepart;
            rec.DataSais.TypCable.setText(familleDepart);
            o.OptCalcCab.SMinAlu = 2000;
            doc.SetOptCalcTemp(o);
            SelectSectionsCir(doc, rec);
            result = true;
        } else if (polChange) {
            can.CabPol = cabPolDepart;
            o.OptCalcCab.SMaxMulti = 2000;
            doc.SetOptCalcTemp(o);
            result = SelectSectionsCir(doc, rec) > 0;
        }
        // IErrDon was 0 on entry, so a 46 found here comes from this call's own selections and
        // must not outlast them.
        if (can.IErrDon == 46)
            can.IErrDon = 0;
    }
    // These checks wait until the kind is settled, because a true result means the sections are
    // about to be computed again.
    if (!result) {
        const bool multi = can.CabPol == MULTIPOL || can.CabPol == TSEPAREE;
        if (rec.DataForc.SNForce && multi && rec.DataForc.NBCN != nbPh)
            Information(doc, rec,
                        QStringLiteral("Câbles hors catalogue: Le nb de conducteurs de neutre en parallèle est "
                                       "différent de celui des phases."),
                        234);
        if (rec.DataForc.SPEForce && can.CabPol == MULTIPOL && rec.DataForc.NBCPE != nbPh && !rec.IsDeuxConParPole)
            Information(doc, rec,
                        QStringLiteral("Câbles hors catalogue: Le nb de conducteurs de PE(N) en parallèle est "
                                       "différent de celui des phases."),
                        234);
        const float smin = SectionMinPEN(ame);
        if (c == TContenu::tc3PPEN && sph < smin) {
            // Unforced sections rise together, in the circuit and in FRecCan, so both records
            // agree. A forced 6 mm² in metal 1 is kept, logged as an error and marked by IErrDon
            // 48, while the result stays false.
            if (!rec.DataForc.SPHForce) {
                rec.DataForc.SPH = rec.DataForc.SN = rec.DataForc.SPE = smin;
                can.SPHX = can.SNX = can.SPEX = smin;
            } else {
                doc.Warning(rec.DataSais.RepCir.text(),
                            QStringLiteral("La section du câble ne doit pas être inférieure à %1 en TNC (C40)")
                                .arg(cables.Sections().GetSectionNorme(smin)),
                            240, mtError);
                can.IErrDon = 48;
            }
        }
    }
    return result;
}

// The first rule that fits wins, and only can.CabPol changes. The catalogue is not consulted, so
// selecting sections for the new arrangement is left to the caller.
bool BasculeUnipolaire(TProjectDocument& doc, TRecCir& rec)
{
    TRecCan& can = doc.FRecCan;
    const TContenu c = rec.DataSais.CabContenu;
    const int pec = rec.CirOptions.NbCabPEC;
    if ((c == TContenu::tc3PT || c == TContenu::tc3PNT) && can.CabPol == MULTIPOL && rec.DataForc.NBCPH > 1 &&
        (pec == 0 || pec == 2)) {
        can.CabPol = TSEPAREE;
        return true;
    }
    if (rec.DataSais.CabMode == TModePol::MIXTE && can.CabPol != UNIPOL &&
        doc.FOptCalc.OptCalcCab.SMaxMulti < rec.DataForc.SPH) {
        can.CabPol = UNIPOL;
        return true;
    }
    return false;
}

} // namespace fer
