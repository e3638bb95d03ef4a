/*
 * Settles which sizing criterion governs a circuit's cable and writes the section, counts and
 * label to the document's shared cable record. It saves the criteria's entry values, may rebase
 * them on a common conductor count, picks a winner, labels it, then applies the minimum section
 * and merges the solution rows. The neutral and protective sections are adjusted after the minimum
 * because they follow the final phase section.
 */
#include "sizing/criteria_choice.h"

#include "calculation/small_routines.h"
#include "catalogues/cable_results.h"
#include "catalogues/fer_cables.h"
#include "document/project_document.h"
#include "records/rec_cir.h"

namespace fer {

namespace {

// The pointers aim into the shared cable record, so writing through one changes the record itself.
// The two numbers differ: voltage drop is labelled 4 but answered as 2.
struct TCritere {
    int ligne;        // row of the solution table
    int numero;       // criterion code n of "#n"
    uint8_t pcritere; // number answered to the caller
    float* s;
    int16_t* n;
    int32_t* pos;
};

} // namespace

// Returns a reference to one static flag, initially false, so callers can both read and set it.
bool& GardeSolutionsMinimales()
{
    static bool garde = false;
    return garde;
}

void ArbitrageCriteres(TProjectDocument& doc, bool& choix, uint8_t& critere, TRecCir& rec, TErreursSignalees& deja,
                       bool ucAvertit, int typeCC)
{
    TRecCan& can = doc.FRecCan;
    TChoixSecTable& t = can.DtaCons2.vChoixSec;
    const int err = can.IErrDon;
    const bool deuxForces = rec.DataForc.SPHForce && rec.DataForc.NBCPHForce;
    if (err == 1 || err == 4 || err == 11 || err == 12 || err == 16 || err == 46 || err == 49 || deuxForces) {
        if (deuxForces && err != 49) {
            critere = 6;
            rec.DataResult.Critere.setText(CodeCritere(6));
            can.NumCab = doc.FerCables ? doc.FerCables->GetNumSection(rec.DataForc.SPH) : 0;
        }
        return;
    }
    // Order of the comparisons: persons first, then short circuit, voltage drop, current.
    TCritere uc{lcsPersonnes, 3, 3, &can.SUC, &can.NBCUC, &can.NumCabUC};
    TCritere cc{lcsCourtCircuit, 1, 4, &can.SCC, &can.NBCCC, &can.NumCabCC};
    TCritere du{lcsChuteTension, 4, 2, &can.SDU, &can.NBCDU, &can.NumCabDU};
    TCritere iz{lcsCourant, 2, 1, &can.SI, &can.NBCI, &can.NumCabIN};
    TCritere* tous[4] = {&iz, &du, &uc, &cc};
    struct Avant {
        int32_t pos;
        int16_t n;
    } avant[4];
    // Saved now because the block below overwrites positions and counts, while the marks compare
    // the values held on entry.
    for (int c = 0; c < 4; ++c)
        avant[c] = {*tous[c]->pos, *tous[c]->n};
    const int max = can.MaxCondParalManu;
    int v = 0;
    if (choix && !rec.DataForc.NBCPHForce && max >= 1) {
        v = 1;
        // Raises v past counts without a section. With max 4 and a row filled only at 3 and 4, v
        // goes 1, 2, 3 and the next row starts at 3. A row empty at max can't raise it.
        for (int ligne = lcsCourant; ligne <= lcsCourtCircuit; ++ligne)
            for (int n = v; n <= max; ++n)
                if (!(t(ligne, n).Sec >= 1) && t(ligne, max).Sec >= 1 && v < max)
                    ++v;
        for (TCritere* c : tous) {
            *c->n = int16_t(v);
            *c->s = float(t(c->ligne, v).Sec);
            *c->pos = t(c->ligne, v).nCb;
        }
        for (int ligne = 1; ligne <= TChoixSecTable::kLignes; ++ligne)
            for (int n = 1; n < v; ++n)
                t(ligne, n) = TypFntrSec{0, 0, 1};
    } else
        choix = false;
    // The governing criterion: the largest count × section, the larger count on a tie.
    TCritere* choisi = &uc;
    double best = double(*uc.n) * *uc.s;
    int count = *uc.n;
    if (typeCC == 1 && rec.CirOptions.NonAssSurchCCC && can.SPHI2tMaxX > 0.01f)
        typeCC = 2;
    // At equal counts a candidate must lead by more than 0.5, so near ties keep the criterion
    // tried earlier. A higher count wins whatever the product (2 × 16 replaces 1 × 50), and a
    // lower count never wins.
    const auto essaie = [&](TCritere& c) {
        const double produit = double(*c.n) * *c.s;
        if ((produit - 0.5 > best || *c.n > count) && *c.n >= count) {
            best = produit;
            count = *c.n;
            choisi = &c;
        }
    };
    if (!rec.CirOptions.NonAssSurchCCC || typeCC == 2)
        essaie(cc);
    essaie(du);
    essaie(iz);
    critere = choisi->pcritere;
    can.NBCPHX = int16_t(count);
    if (can.NBCNX > 0)
        can.NBCNX = int16_t(count);
    if (can.NBCPEX > 0)
        can.NBCPEX = int16_t(count);
    QString texte = CodeCritere(choisi->numero);
    can.SPHX = *choisi->s;
    can.NumCab = *choisi->pos;
    // Marks: how far the governing criterion lies above the others.
    const int gi = int(std::find(std::begin(tous), std::end(tous), choisi) - std::begin(tous));
    // At equal counts, with the governing position at 8, others at 6 or below give "!!", one at 7
    // gives "!", and one at 8 gives neither.
    bool deuxPlus = true, unPlus = true;
    for (int c = 0; c < 4; ++c) {
        if (c == gi)
            continue;
        if (!(avant[gi].pos > avant[c].pos + 1 || avant[c].n < avant[gi].n))
            deuxPlus = false;
        if (!(avant[gi].pos > avant[c].pos))
            unPlus = false;
    }
    if (deuxPlus)
        texte += QStringLiteral("!!");
    else if (unPlus)
        texte += QStringLiteral("!");
    else if (choisi != &iz) {
        std::vector<TCritere*> egaux;
        if (choisi == &uc)
            egaux = {&iz, &du, &cc};
        else if (choisi == &cc)
            egaux = {&iz, &du};
        else
            egaux = {&iz};
        for (TCritere* c : egaux) {
            const int ci = int(std::find(std::begin(tous), std::end(tous), c) - std::begin(tous));
            if (avant[ci].pos == avant[gi].pos && avant[ci].n == avant[gi].n) {
                texte += QStringLiteral("-") + CodeCritere(c->numero);
                break;
            }
        }
    }
    rec.DataResult.Critere.setText(texte.left(5));
    // A minimum equal to the chosen section also takes over the label, while critere keeps the
    // criterion picked above.
    const float smin = rec.DataHors.SectionMin;
    if (smin >= can.SPHX && doc.FerCables) {
        const int p = doc.FerCables->GetNumSection(smin);
        can.NumCab = p > 0 ? p : 1;
        can.SPHX = float(doc.FerCables->GetSectionIdx(can.NumCab));
        rec.DataResult.Critere.setText(CodeCritere(5));
    } else if (ucAvertit && !deja.test(52)) {
        doc.Warning(rec.DataSais.RepCir.text(),
                    QStringLiteral("Le choix d'un Disj courbe B diminuerait peut-être votre section (C52)"), 252,
                    mtWarning);
        deja.set(52);
    }
    if (GardeSolutionsMinimales() && can.IsSecMinRequises && v == 0 && rec.DataForc.NBCPH > 1)
        v = 1;
    if (can.SNX > 0 && can.SNX < can.SPHX)
        can.SNX = can.SPHX;
    if (can.SPEX > 0 && can.SPEX < can.SPHX)
        can.SPEX = can.SPHX;
    if (doc.FerCables && doc.FerCables->Sections().IsCablesNordiques())
        can.SPEX = doc.FerCables->GetSphToSecNormeCablesNordiques(can.SPHX, false);
    // For each count the governing row takes the largest section among the criteria: 35 there and
    // 50 in another row becomes 50. Empty governing entries stay empty.
    if (v >= 1) {
        const int gouv = choisi->ligne;
        for (int ligne = lcsCourant; ligne <= lcsCourtCircuit; ++ligne)
            for (int n = v; n <= max; ++n)
                if (t(ligne, n).Sec > t(gouv, n).Sec && t(gouv, n).Sec > 0)
                    t(gouv, n) = t(ligne, n);
    }
    CopieResultatsCable(doc, rec);
}

} // namespace fer
