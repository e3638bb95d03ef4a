#pragma once
// The data of a supply of the installation (normal or backup): its record and
// its HV selectivity record, the working copies of the main board it feeds and
// of that board's UPS, and the intermediate values of its calculation. The
// calculation rules read and write these; the supply's behaviour (defaults,
// catalogues, main board) is TSource's (sources/source.h).
#include "records/rec_asi.h"
#include "records/rec_source.h"
#include "records/rec_tab.h"
#include "records/selectivite_ht.h"

#include <QString>
#include <cstdint>

namespace fer {

class TSourceData {
public:
    bool IsSecours() const { return FData.TypeGen == 2; }
    bool IsNormale() const { return !IsSecours(); }
    // The backup supply is in use: a reference and an earthing system.
    bool ScrExiste() const { return !FData.Repere.isEmpty() && FData.Schema != 0; }

    bool ARecalculerSrc() const { return FData.ARecalculer; }
    void SetRecalculerSource(bool value) { FData.ARecalculer = value; }

    TRecSource FSaveData{};
    TRecSelectiviteHT FSaveRecSelectiviteHT{};
    TRecSource FData{};
    TRecTab FTabAval{};
    TRecASI FAsiAval{};
    bool FAsiAvalChanged = false;
    bool FRecalculArcFlash = false;
    int32_t FNumTr = 0;
    int32_t FNumGe = 0;
    uint8_t FreqX = 0, NBPHGX = 0, NBNEGX = 0, NpoX = 0, NBTGX = 0;
    float SpoX = 0, KNGX = 0, KTGX = 0, SPHGX = 0, SNEGX = 0, STGX = 0;
    float FXHTMax = 0, FXHTMin = 0, FRHTMax = 0, FRHTMin = 0;
    float FR0PhPhCum = 0, FR1PhPhCum = 0, FXPhPhCum = 0, FXPhCum = 0;
    float FRPhPhG = 0, FXPhPhG = 0, FXPhG = 0;
    double FX0PhNeG = 0, FX0PhPeG = 0;
    float FR0PhPhC = 0, FR1PhPhC = 0, FXPhC = 0, FXPhPhC = 0;
    float FR0PhNCum = 0, FR1PhNCum = 0, FXPhNCum = 0, FXPhNMinCum = 0;
    float FRPhNG = 0, FXPhNG = 0;
    float FR0PhNC = 0, FR1PhNC = 0, FXPhNC = 0;
    float FR0PhPeCum = 0, FR1PhPeCum = 0, FXPhPeCum = 0, FXPhPeMinCum = 0;
    float FOldIkMaxPe = 0;
    float FRPhPeG = 0, FXPhPeG = 0;
    double FR0PhPeC = 0, FR1PhPeC = 0, FXPhPeC = 0;
    // The least (largest) loop to the PE of an upstream board given by its
    // currents was worked from the fault current entered for it, which holds
    // the neutral earthing impedance of an impedant TN already.
    bool FPeMinDesCourants = false, FPeMaxDesCourants = false;
    QString FFFamilleCEP;
    TLiaison iGenre = TLiaison::tlNeant;
    int32_t NumAppKan = 0;
    // Cached main-board number: 0 until looked up.
    int32_t FNumTableau = 0;
    bool FIsNewRec = false;
    bool CtrlSchemUTransfo = false;
    uint8_t OldFs = 0;
    uint8_t FProtBase = 0;
    double FCoefR1 = 1;
    double FUVideMono = 0, FUVideNom = 0;
    int32_t OldNumTab = 0;
    QString OldNomTab;
    bool OldASI_Oui = false;
    float FIpPh = 0, FIpNe = 0, FIpPe = 0;
    float FKAsymTri = 0, FKAsymPh = 0, FKAsymNe = 0, FKAsymPe = 0;
    bool FCalculable = false;
    bool IsStandAloneCalcul = false;
    float FIpForIcm = 0;
    bool FInRecalc = false;
    TRecSelectiviteHT FRecSelectiviteHT{};
};

} // namespace fer
