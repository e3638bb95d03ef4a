#pragma once
// A supply as a BIM exchange describes it (the values the import read; empty
// texts and zeros mean "not given").
#include "records/recup_don_tab.h"

#include <QString>
#include <cstdint>

namespace fer {

struct TSourceBim {
    uint8_t SrcNature = 0;
    QString NameNorme;
    QString RepereTGBT;
    QString SrcRepere;
    QString SrcDesignation;
    int32_t SrcActive = 0;  // non-zero: the active supply
    int32_t SrcNormale = 1; // non-zero: a normal supply, else a backup one
    int32_t SrcPuissance = 0; // kVA
    int32_t SrcSchema = 0;    // earthing system 1..4
    int32_t SrcUTransfo = 0;  // V
    int32_t SrcCabContenu = 0;
    int32_t SrcLiaisonTrTGBT = 0;
    QString SrcModePose;
    int32_t SrcLTRTGBT = 0;
    int32_t SrcAmeLiaison = 0;
    QString SrcFicherCable;
    int32_t SrcFrequence = 50; // Hz
    QString SrcGUID_;
    int32_t SrcNbSrcMin = 0;
    int32_t SrcNbSrcMax = 0;
    int32_t SrcNbSrcActives = 0;
};

// The normal and backup supplies chosen for an import, each with the
// upstream data a supply "Tableau par R et X" (RX) or "Tableau par Ik" (Ik)
// pastes into itself.
struct TSourcesBim {
    bool SrcNormalePresente = false;
    TSourceBim SrcNormale;
    TRecupDonTab SrcNormaleRX{};
    TRecupDonTabIk SrcNormaleIk{};
    bool SrcSecoursPresente = false;
    TSourceBim SrcSecours;
    TRecupDonTab SrcSecoursRX{};
    TRecupDonTabIk SrcSecoursIk{};
};

} // namespace fer
