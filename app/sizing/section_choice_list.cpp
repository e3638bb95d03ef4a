/*
 * Settles how many conductors in parallel a sized link gets. The table vChoixSec has one column
 * per conductor count and one row per criterion, plus a row for the neutral; ListeChoixSections
 * turns its usable columns into a list, sets NBCPHX from the dialog or the preselection, and
 * AppliqueChoixSection then reads the sections of that column. The results stay in doc.FRecCan, so
 * the caller has to carry them into the circuit's record afterwards.
 */
#include "sizing/section_choice_list.h"

#include "calcrules/required_current.h"
#include "catalogues/fer_cables.h"
#include "document/project_document.h"
#include "records/rec_cir.h"
#include "sizing/sizing_services.h"

#include <QStringList>

namespace fer {

namespace {

QString TexteLimite(int limite)
{
    return QStringLiteral("Le nombre de conducteurs en parallèle calculé dépasse la limite de %1 fixée dans "
                          "Pravelo.\rPour permettre un calcul, forcer un nombre de conducteurs > %1")
        .arg(limite);
}

} // namespace

void AppliqueChoixSection(TProjectDocument& doc, bool choix, int ligne, bool neutreSepare)
{
    TRecCan& can = doc.FRecCan;
    // The clamp keeps the column inside the table whatever count NBCPHX holds.
    const int n = std::clamp<int>(can.NBCPHX, 0, TChoixSecTable::kColonnes - 1);
    const TypFntrSec& ph = can.DtaCons2.vChoixSec(ligne, n);
    can.SPHX = float(ph.Sec);
    can.NumCab = ph.nCb;
    // Without a choice or a separately sized neutral, only the phase values change; the neutral
    // and the PE keep what the sizing gave them.
    if (!(choix || neutreSepare))
        return;
    const TypFntrSec& ne = can.DtaCons2.vChoixSec(lcsNeutre, n);
    can.NBCNX = can.NBCPHX;
    can.NumCabN = ne.nCb;
    can.SNX = float(ne.Sec);
    // The PE follows the neutral's section and count here, except when PEplusGros protects a
    // larger one.
    if (!can.PEplusGros && (can.TPresente || can.PENPresent)) {
        can.NBCPEX = can.NBCPHX;
        can.NumCabPE = ne.nCb;
        can.SPEX = float(ne.Sec);
    }
}

bool ListeChoixSections(TProjectDocument& doc, TRecCir& rec, bool choix, int ligne, int nbPhInitial,
                        bool avecDialogue)
{
    TRecCan& can = doc.FRecCan;
    if (!doc.FerCables || ligne < 1 || ligne > 4)
        return false;
    TFerCables& cables = *doc.FerCables;
    const TChoixSecTable& t = can.DtaCons2.vChoixSec;
    const int th = rec.DataSais.TypeHarmoniq;
    const bool neutreSep = IsNeutreDimensionnant(doc, th, can.CabPol, rec.CtrlX1.ProtNeutre);
    if (neutreSep) {
        const int p = cables.GetNumSection(can.SecMax);
        // A phase section close to the largest allowed forces the choice: if SecMax has index 10,
        // the threshold is the section of index 6.
        if (p > 4 && cables.GetSectionIdx(p - 4) <= rec.DataForc.SPH)
            choix = true;
    }
    const int limite = th >= 3 ? can.MaxCondParalManu : can.MaxCondParalAuto;
    // A count forced by the user may exceed the limit. Otherwise the function stops here without
    // choosing a section, and error 481 is set only if no earlier error is pending, so the first
    // cause is kept.
    if (rec.DataForc.NBCPH > limite && !rec.DataForc.NBCPHForce) {
        if (can.IErrDon == 0) {
            doc.Warning(rec.DataSais.RepCir.text(), TexteLimite(limite), 0, mtError);
            can.IErrDon = 481;
        }
        return true;
    }
    const TCirResultForc& f = rec.DataForc;
    const int err = can.IErrDon;
    // Forced counts, a forced phase section or one of these errors leave the sizing's result
    // untouched. So does a link with neither a choice to make nor a separate neutral of several
    // conductors.
    if (f.NBCPHForce || f.NBCNForce || f.NBCPEForce || !(choix || (neutreSep && can.NBCNX > 1)) ||
        err == 1 || err == 4 || err == 11 || err == 12 || err == 16 || err == 46 || err == 49 || f.SPHForce)
        return false;
    const TContenu c = rec.DataSais.CabContenu;
    const bool neutre = c == TContenu::tc3PNT || c == TContenu::tc3PN || c == TContenu::tcPNT ||
                        c == TContenu::tcPN || c == TContenu::tc3PPEN;
    const bool avecNeutre = neutreSep && neutre;
    QStringList lignes, nombres;
    int preselection = 0;
    const int autoMax = can.MaxCondParalAuto;
    for (int n = 1; n <= limite && n < TChoixSecTable::kColonnes; ++n) {
        const double s = t(ligne, n).Sec, sn = t(lcsNeutre, n).Sec;
        bool candidat;
        // With a separate neutral both sections must exist, and beyond four conductors the neutral
        // must reach 25 and a choice must have been asked for.
        if (avecNeutre)
            candidat = s >= 1 && sn >= 1 && (sn >= 25 || n <= 4) && (choix || n <= 4);
        else
            candidat = s >= 1 && s >= rec.DataHors.SectionMin;
        // One more conductor that does not reduce the section brings nothing: if 2 and 3
        // conductors both need 95, only 2 is listed.
        if (candidat && n > 1 && s == t(ligne, n - 1).Sec && (!avecNeutre || sn == t(lcsNeutre, n - 1).Sec))
            candidat = false;
        if (candidat) {
            QString l = QString::number(n) + QLatin1Char('\t') + cables.Sections().GetSectionNorme(s);
            if (avecNeutre)
                l += QLatin1Char('\t') + cables.GetSectionTxt(t(lcsNeutre, n).nCb);
            lignes << l;
            nombres << QString::number(n);
            if (n == nbPhInitial)
                preselection = int(lignes.size());
        }
        // The list normally ends one count past the automatic limit. If nothing was found by then,
        // the search goes on to the first candidate: with a limit of 4 and nothing up to 5, a
        // solution at 6 is still reached.
        if (lignes.size() > autoMax || (!lignes.isEmpty() && n > autoMax))
            break;
    }
    bool result = false;
    if (!lignes.isEmpty()) {
        const bool initialListe = preselection > 0;
        // The preselection is a position counted from 1; 0 means that the initial count is not in
        // the list.
        if (preselection == 0)
            preselection = 1;
        if (avecDialogue) {
            const QString colonnes = neutreSep ? QStringLiteral("Nombre\tS Phase\tS Neutre")
                                               : QStringLiteral("Nombre\tSection");
            QString titre;
            const QString rep = rec.DataSais.RepCir.text();
            if (!rep.isEmpty()) {
                titre = QStringLiteral("Liaison: %1").arg(rep);
                const QString aval = rec.CtrlX2.RepAval.text();
                if (!aval.isEmpty())
                    titre += QLatin1Char('-') + aval;
            }
            int num = preselection;
            // The number returned by the dialog is checked against the list before it indexes
            // nombres. On refusal, the initial count is kept if it was listed, else the first
            // candidate is taken.
            if (ExecChoixListe(doc, 12, num, lignes.join(QStringLiteral("\r\n")), colonnes, titre) && num >= 1 &&
                num <= lignes.size()) {
                can.NBCPHX = int16_t(nombres[num - 1].toInt());
                can.ChoixManu = lignes.size() > 1;
            } else
                can.NBCPHX = int16_t(initialListe ? nbPhInitial : nombres[0].toInt());
        } else
            can.NBCPHX = int16_t(nombres[preselection - 1].toInt());
        result = neutreSep;
    } else if (choix) {
        // No solution although a choice was due: the initial count comes back, and error 4 is
        // raised only when the manual limit in use gives no room beyond the automatic one. When no
        // choice was due, the count already in NBCPHX is applied below.
        can.NBCPHX = int16_t(nbPhInitial);
        if (autoMax == limite) {
            doc.Warning(rec.DataSais.RepCir.text(), TexteLimite(limite), 0, mtError);
            can.IErrDon = 4;
        }
        return false;
    }
    AppliqueChoixSection(doc, choix, ligne, neutreSep);
    return result;
}

} // namespace fer
