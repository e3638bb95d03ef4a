/*
 * Derives no-load and load voltages from nominal ones. Both SetTensionsVide forms and
 * GetTensionsCir go through CalculTensionVide, so rounding has a single home. The factor and the
 * standard code come from the document's DefVar.
 */
#include "calcrules/tensions_vide.h"

#include "document/project_document.h"
#include "records/rec_cir.h"
#include "records/tt_rec.h"

#include <cmath>
#include <cstdlib>

namespace fer {

int16_t CalculTensionVide(int16_t u, float factor)
{
    if (factor == 0)
        factor = 1.05f;
    double v = std::nearbyint(double(u) * double(factor));
    // The test is on the nominal voltage, not the result: 300 V gives 315, while 415 V gives 436,
    // then 440.
    if (u > 300) {
        const double ten = std::floor(v / 10.0) * 10.0;
        v = (v - ten) >= 5 ? ten + 10 : ten;
    }
    // A result that int16_t cannot hold would make the cast undefined, so the nominal voltage
    // comes back: 32000 × 1.05 = 33600 returns 32000.
    if (!std::isfinite(v) || v > 32767 || v < -32768)
        return u;
    return static_cast<int16_t>(v);
}

void SetTensionsVide(TProjectDocument& doc, int16_t u, int16_t& uaVide, int16_t& uTransfoVide)
{
    uaVide = CalculTensionVide(u, doc.FRecCan.DefVar.COEF_U_VIDE);
    const int code = doc.FRecCan.DefVar.CODE_NORME;
    uTransfoVide = ((code >= 81 && code <= 199) || code > 220) ? CalculTensionVide(u, 1.05f) : uaVide;
}

void SetTensionsVide(TProjectDocument& doc, int16_t u, int16_t& uaVide)
{
    int16_t transfo = 0;
    SetTensionsVide(doc, u, uaVide, transfo);
}

void GetTensionsCir(TProjectDocument& doc, const TRecCir& rec, TContenu contenuAval, const TTRec& amont, int16_t& uTransfoVide,
                    int16_t& u0, int16_t& us)
{
    // This branch writes only into the downstream record; uTransfoVide, u0 and us keep the
    // caller's values.
    if (rec.DataSais.TypRecepteur == 9) {
        TRecTab& aval = doc.FRecFer.Aval.Tab;
        int16_t avalU0 = aval.TabData.U0Tab, avalUVideTransfo = aval.UVideTransfo;
        SetTensionsVide(doc, aval.TabData.UsTab, avalU0, avalUVideTransfo);
        aval.TabData.U0Tab = avalU0;
        aval.UVideTransfo = avalUVideTransfo;
        return;
    }
    const bool board = amont.recordType() != 27;
    int16_t u = board ? amont.Tab.TabData.UsTab : amont.Kan.KanData.UsKan;
    const TPhase phase = board ? amont.Tab.HorsData.TabPhase : amont.Kan.HorsData.KanPhase;
    // 400 V gives 230.94, so 231, and 243 at no load with factor 1.05.
    if (phase == TPhase::TetraPh && (contenuAval == TContenu::tcPNT || contenuAval == TContenu::tcPN))
        u = static_cast<int16_t>(std::nearbyint(u / std::sqrt(3.0)));
    us = u;
    u0 = uTransfoVide = CalculTensionVide(u, doc.FRecCan.DefVar.COEF_U_VIDE);
}

int TensionEnChargeCir(int usAmont, TContenu contenuCir, int contenuAmont)
{
    const auto mono = [](int c) { return c == 5 || c == 6 || c == 10 || c == 11; };
    // Upstream contents 8 and 9 also pass their voltage on undivided.
    const bool deuxPhases = contenuAmont == 8 || contenuAmont == 9;
    if (mono(int(contenuCir)) && !mono(contenuAmont) && !deuxPhases)
        return int(std::nearbyint(usAmont / std::sqrt(3.0)));
    return usAmont;
}

} // namespace fer
