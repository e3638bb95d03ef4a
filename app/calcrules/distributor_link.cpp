// The cable of the distributor's link.
#include "calcrules/distributor_link.h"

#include "catalogues/fer_cables.h"
#include "document/project_document.h"
#include "document/source_data.h"
#include "records/rec_cir.h"

namespace fer {

namespace {

constexpr uint8_t kAluminium = 2;
constexpr uint8_t kSchemaTN = 3;

} // namespace

// Circuits are recognised by comparing their stored reason with this exact text, so changing the
// wording would leave circuits already marked with the old one unrecognised.
QString MotifLiaisonDistributeur() { return QStringLiteral("Liaison distributeur d'énergie"); }

void InitLiaisonDistributeur(TProjectDocument& doc, TRecCir& rec, bool forcingOnly)
{
    if (rec.MotifNonCalcul.text() != MotifLiaisonDistributeur())
        return;
    if (rec.CirCalcule != TTypeCalcul::tc_HorsEtude && rec.CirCalcule != TTypeCalcul::tc_AutreReferentiel)
        return;
    // Keeps values that are already forced. Both flags are set further down, so a second call on
    // the same circuit changes nothing.
    if (rec.DataForc.NBCPHForce || rec.DataForc.SPHForce)
        return;
    if (!forcingOnly) {
        const TSourceData* normal = doc.SourceNormale();
        // Without a normal source the link is treated as not TN and gets four cores without a PE.
        const bool tn = normal && normal->FData.Schema == kSchemaTN;
        rec.DataSais.AmeCable = kAluminium;
        rec.DataSais.CabContenu = tn ? TContenu::tc3PNT : TContenu::tc3PN;
        rec.DataSais.CabMode = tn ? TModePol::MULTI_et_T : TModePol::MULTI;
        rec.DataForc.NBCPH = 1;
        rec.DataForc.NBCN = 1;
        rec.DataForc.NBCPE = 1;
        const QString board = rec.DataSais.TabAmont.text();
        // A circuit in mode 3 counts as fed from a main board only if that board is the backup
        // one.
        const bool fromMain = (rec.DataSais.ModeCir != 3 && doc.TabIsTGBTN(board)) || doc.TabIsTGBTS(board);
        rec.DataForc.SPH = fromMain ? 240.0f : 95.0f;
        rec.DataForc.SN = fromMain ? 95.0f : 47.5f;
        if (tn)
            rec.DataForc.SPE = 25.0f;
        // Without the cable catalogue the sections are still set, but their standard names stay as
        // they were. Names are cut to ten characters.
        if (doc.FerCables) {
            const TStandardSections& sections = doc.FerCables->Sections();
            rec.SPhNorme.setText(sections.GetSecNorme(rec.DataForc.SPH).left(10));
            rec.SNeNorme.setText(sections.GetSecNorme(rec.DataForc.SN).left(10));
            if (tn)
                rec.SPeNorme.setText(sections.GetSecNorme(rec.DataForc.SPE).left(10));
        }
    }
    rec.DataForc.NBCPHForce = true;
    rec.DataForc.SPHForce = true;
    rec.DataForc.NBCNForce = true;
    rec.DataForc.SNForce = true;
    rec.DataForc.NBCPEForce = true;
    rec.DataForc.SPEForce = true;
    // Stands outside the block above, so both texts are set with forcingOnly as well.
    if (doc.FRecCan.DefVar.IsC15100France) {
        rec.CableCodeConstTKR.setText(QStringLiteral("ERDF"));
        rec.DataSais.TypCable.setText(QStringLiteral("NF C 33-210 H1 XDV-AR (90°C)"));
    }
}

} // namespace fer
