// The computed values of a supply's link written into its record where the
// user did not force them, with the cumulated impedances as the supply's own;
// and the conventional tripping current of the main board's incoming device.
#include "sources/source.h"

#include "document/project_document.h"
#include "protection/fuse_choice.h"

namespace fer {

void TSource::AppliqueValeursLiaison()
{
    if (FCalculable) {
        if (!FData.KNGForce)
            FData.KNG = KNGX;
        if (!FData.KTGForce)
            FData.KTG = KTGX;
        if (!FData.FreqForce)
            FData.Frequence = FreqX;
        if (!FData.NbPHGForce)
            FData.NbPHG = NBPHGX;
        if (!FData.SPHGForce)
            FData.SPHG = SPHGX;
        if (!FData.NbNEGforce)
            FData.NbNEG = NBNEGX;
        if (!FData.SNEGForce)
            FData.SNEG = SNEGX;
        if (!FData.STGForce) {
            FData.STG = STGX;
            FData.NBTG = NBTGX;
        }
        if (!FData.SpoForce) {
            FData.Spo = SpoX;
            FData.Npo = NpoX;
        }
        const TLiaison l = FData.LiaisonTrTGBT;
        if (l != TLiaison::tlCable && l != TLiaison::tlCableMulti && !FData.TypKGForce)
            FData.TypKanTr.setText(FFFamilleCEP);
    }
    // Loops given at the main board (forced, a board given by its loops, an
    // incoming supply or a UPS's) are the user's: the calculation takes
    // them as they stand and writes none back.
    const uint8_t nat = FData.NatSource;
    if (FData.ImpedGforce || nat == 4 || nat == 9 || nat == 10)
        return;
    FData.R0PhPhG = FR0PhPhCum;
    FData.R1PhPhG = FR1PhPhCum;
    FData.XPhPhG = FXPhPhCum;
    FData.XPhG = FXPhCum;
    FData.R0PhNG = FR0PhNCum;
    FData.R1PhNG = FR1PhNCum;
    FData.XPhNG = FXPhNCum;
    FData.XPhNGMin = FXPhNMinCum;
    FData.R0PhPeG = FR0PhPeCum;
    FData.R1PhPeG = FR1PhPeCum;
    FData.XPhPeG = FXPhPeCum;
    FData.XPhPeMinG = FXPhPeMinCum;
}

float TSource::CalculI2ProtTGBT() const
{
    const bool s = IsSecours();
    const TTabNSData& ns = FTabAval.NSData;
    const uint8_t code = s ? FTabAval.TabData.ProtTabS : FTabAval.TabData.ProtTabN;
    const bool force = s ? bool(ns.ProtecForceS) : bool(ns.ProtecForceN);
    const uint8_t mode = s ? ns.ModeChoixProtecS : ns.ModeChoixProtecN;
    const double inSurch = s ? ns.InSurchProtS : ns.InSurchProtN;
    const double incc = s ? ns.INCCProtS : ns.INCCProtN;
    const double inConso = FData.InConso;
    double i2 = 0;
    if (code != 0 && !(code >= 11 && code <= 15)) {
        const bool donne = force || mode == 3;
        if (code == 7) {
            double calibre = incc;
            if (!donne) {
                // The rating of the first fuse of the board's file that carries
                // the consumption current; that current when none is loaded.
                calibre = inConso;
                TRecCan& can = FAffaire->FRecCan;
                if (can.DtaCons) {
                    TFuseState etat;
                    bool parallele = false;
                    int index = 0;
                    calibre = VerifCalibreFusible(*can.DtaCons, etat, {}, 7, FData.Repere.text(), parallele, index,
                                                  false, inConso, inConso, inConso);
                }
                can.NumPRSur = can.NumPRCC;
            }
            i2 = 1.1 * 1.45 * calibre;
        } else
            i2 = 1.45 * (donne ? inSurch : inConso);
    }
    if (!(i2 > 1))
        i2 = 1.45 * inConso;
    return float(i2);
}

} // namespace fer
