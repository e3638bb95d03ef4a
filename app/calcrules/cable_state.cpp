/*
 * Prepares the shared FRecCan state before a circuit is calculated, turning the arrangement and
 * contents of its cable into pole and conductor flags. The circuit entry point runs the cable part
 * first, then adjusts the result for the loaded catalogue and sets the fuse derating.
 */
#include "calcrules/cable_state.h"

#include "catalogues/fer_cables.h"
#include "document/project_document.h"
#include "records/rec_cir.h"
#include "records/tt_rec.h"

namespace fer {

void InitEtatCalculCable(TProjectDocument& doc, TModePol mode, TContenu contenu)
{
    TRecCan& c = doc.FRecCan;
    // FRecCan is shared by the document, so flags from the preceding circuit must be cleared.
    // Three-phase multi-core is the starting state, and the cases below change only what differs.
    c.NPresent = c.TPresente = c.PENPresent = c.DCUni = c.Mono = c.Bi = c.Tetra = false;
    c.Tri = true;
    c.CabPol = MULTIPOL;
    switch (mode) {
    case TModePol::MULTI_et_T: c.CabPol = TSEPAREE; break;
    case TModePol::UNI_Trefle:
    case TModePol::UNI_Jointif:
    case TModePol::UNI_Separe:
    case TModePol::Cond_Isole: c.CabPol = UNIPOL; break;
    default: break;
    }
    switch (contenu) {
    // Tri stays true here; the cases with a neutral, a PEN or fewer phases clear it, so exactly
    // one of Tri, Tetra, Bi, Mono and DCUni is set.
    case TContenu::tc3PT: c.TPresente = true; break;
    case TContenu::tc3PNT:
        c.NPresent = c.TPresente = c.Tetra = true;
        c.Tri = false;
        break;
    case TContenu::tc3PN:
        c.NPresent = c.Tetra = true;
        c.Tri = false;
        break;
    case TContenu::tcPNT:
        c.Mono = c.NPresent = c.TPresente = true;
        c.Tri = false;
        break;
    case TContenu::tcPN:
        c.Mono = c.NPresent = true;
        c.Tri = false;
        break;
    // The PEN sets Tetra but neither NPresent nor TPresente, so code looking for a neutral or PE
    // must test PENPresent as well.
    case TContenu::tc3PPEN:
        c.PENPresent = c.Tetra = true;
        c.Tri = false;
        break;
    case TContenu::tc2P:
        c.Bi = true;
        c.Tri = false;
        break;
    case TContenu::tc2PT:
        c.Bi = c.TPresente = true;
        c.Tri = false;
        break;
    case TContenu::tc1P:
        c.DCUni = true;
        c.Tri = false;
        break;
    case TContenu::tc1PT:
        c.DCUni = c.TPresente = true;
        c.Tri = false;
        break;
    default: // none, 3P
        break;
    }
}

float GetValeurDistribInit(uint8_t protBase, const TTRec& dist)
{
    // These kinds take no derating from the board, whatever its options hold.
    if (protBase == 18 || protBase == 19 || protBase == 20)
        return 0;
    const uint8_t type = dist.recordType();
    // The record type decides which member is read: Tab for 26 and 28, Kan for all others.
    if (type == 26 || type == 28)
        return dist.Tab.TabOptions.LocDeclasstFus;
    return dist.Kan.TabOptions.LocDeclasstFus;
}

void InitEtatCalculCir(TProjectDocument& doc, TRecCir& rec)
{
    // Must come first, because the section test below reads the CabPol it sets.
    InitEtatCalculCable(doc, rec.DataSais.CabMode, rec.DataSais.CabContenu);
    if (doc.FerCables) {
        // A catalogue of another layout drops the circuit's import mark. With the V54 layout, a
        // multi-core 3PNT cable whose phase section is above the catalogue's limit is treated as
        // having a separate PE; a section equal to the limit stays multi-core.
        if (!doc.FerCables->IsCableV54())
            rec.IsImportV54 = false;
        else if (rec.DataSais.CabContenu == TContenu::tc3PNT && doc.FRecCan.CabPol == MULTIPOL &&
                 rec.DataForc.SPH > doc.FerCables->Constante(TFerCables::cteSMaxV54))
            doc.FRecCan.CabPol = TSEPAREE;
    }
    doc.FRecCan.TypConsom = 0;
    // A forced derating is kept; otherwise it is read again from the upstream board in
    // FRecFer.Amont, which must already be loaded.
    if (!rec.KDeclFusForc)
        rec.KDeclFus = GetValeurDistribInit(rec.DataSais.ProtBase, doc.FRecFer.Amont);
}

} // namespace fer
