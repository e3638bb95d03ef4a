#include "projectwindow/source_bim_mapping.h"

#include "calcrules/tensions_vide.h"
#include "projectwindow/mdi_child.h"
#include "helpers/misc_helpers.h"

#include <algorithm>

namespace fer {

void AppliqueSourceBim(TMDIChild& window, const TSourceBim& bim, TRecSource& rec, const TSourceBimLookups& lookups)
{
    if (!bim.SrcRepere.isEmpty())
        rec.Repere.setText(bim.SrcRepere.left(25));
    if (bim.SrcPuissance > 0 && bim.SrcPuissance != rec.PSource) {
        rec.PSource = static_cast<int16_t>(std::min(bim.SrcPuissance, 32767));
        rec.CaractSource = 2;
        rec.UccOuXd = bim.SrcPuissance > 630 ? 6.0f : 4.0f;
    }
    if (bim.SrcSchema >= 1 && bim.SrcSchema <= 4)
        rec.Schema = static_cast<uint8_t>(bim.SrcSchema);
    if (bim.SrcUTransfo > 0) {
        rec.UTransfo = static_cast<int16_t>(std::min(bim.SrcUTransfo, 32767));
        int16_t uaVide = rec.UaVide;
        SetTensionsVide(window, rec.UTransfo, uaVide);
        rec.UaVide = uaVide;
    }
    if (bim.SrcCabContenu >= 1 && bim.SrcCabContenu <= 11)
        rec.NatureAlim = static_cast<TContenu>(bim.SrcCabContenu);
    if (bim.SrcLiaisonTrTGBT >= 1 && bim.SrcLiaisonTrTGBT <= 3)
        rec.LiaisonTrTGBT = static_cast<TLiaison>(bim.SrcLiaisonTrTGBT);
    if (!bim.SrcModePose.isEmpty()) {
        if (lookups.ChercheModePose)
            lookups.ChercheModePose(bim.SrcModePose);
        rec.PoseG.setText(bim.SrcModePose.left(3));
    }
    if (bim.SrcLTRTGBT != rec.LTRTGBT)
        rec.LTRTGBT = static_cast<uint8_t>(std::clamp(bim.SrcLTRTGBT, 0, 255));
    if (bim.SrcAmeLiaison == 1 || bim.SrcAmeLiaison == 2)
        rec.AmeLiaison = static_cast<uint8_t>(bim.SrcAmeLiaison);
    if (!bim.SrcFicherCable.isEmpty())
        rec.TypKanTr.setText(bim.SrcFicherCable.left(30));
    if (lookups.GetFamilleMetal)
        rec.TypKanTr.setText(lookups.GetFamilleMetal(rec.AmeLiaison).left(30));
    if (const uint8_t code = FreqToCode(bim.SrcFrequence); code != rec.Frequence)
        rec.Frequence = code;
    if (!bim.SrcGUID_.isEmpty())
        rec.GUID.setText(bim.SrcGUID_.left(40));
    auto count = [](int32_t v) { return static_cast<uint8_t>(std::clamp(v, 0, 255)); };
    if (bim.SrcNbSrcMin != 0)
        rec.NbSourceMin = count(bim.SrcNbSrcMin);
    if (bim.SrcNbSrcMax != 0)
        rec.NbSourceMax = count(bim.SrcNbSrcMax);
    if (bim.SrcNbSrcActives != 0)
        rec.NbSources = count(bim.SrcNbSrcActives);
}

} // namespace fer
