#pragma once
// Working lists of the project-wide studies: the distributions of a
// phase-balancing run and the circuits and distributions of a power balance.
// Each list owns its items; positions are 1-based, Add answers the new item's
// 0-based index.
#include "records/packed_types.h"
#include "records/shared_enums.h"
#include "records/text_fields.h"

#include <QString>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace fer {

#pragma pack(push, 1)
// One distribution of a phase-balancing run (209 bytes): the loads that may
// move between phases, the fixed and the three-phase ones, the same for the
// installed loads, and the run's state of the distribution.
struct [[gnu::packed]] TPhasesDistrib {
    WideText<26> Nom;          // 0
    std::uint8_t Mode;         // 52
    std::int32_t Niveau;       // 53
    std::int16_t NoTabAmont;   // 57
    std::uint8_t TypeRec;      // 59
    std::int16_t NoIdxAm;      // 60
    Bool8 NotPermutable;       // 62
    TContenu Polarite;         // 63
    float I1Flot, I2Flot, I3Flot, Cos1Flot, Cos2Flot, Cos3Flot; // 64
    std::uint8_t RepPhFlot[8]; // 88
    float I1Fixe, I2Fixe, I3Fixe, Cos1Fixe, Cos2Fixe, Cos3Fixe; // 96
    float ITriTerm, CosTriTerm; // 120
    Bool8 BilDistVide;         // 128
    float KFoison;             // 129
    Bool8 Adjusted;            // 133
    float Disponibilite;       // 134
    std::uint8_t ModeCalc;     // 138
    Bool8 WithSJB;             // 139
    Bool8 EtaitA0;             // 140
    float IAr;                 // 141
    float I1FlotInst, I2FlotInst, I3FlotInst, Cos1FlotInst, Cos2FlotInst, Cos3FlotInst; // 145
    float I1FixeInst, I2FixeInst, I3FixeInst, Cos1FixeInst, Cos2FixeInst, Cos3FixeInst; // 169
    float ITriTermInst, CosTriTermInst; // 193
    float ICosMoyReel, ISinMoyReel;     // 201
};
#pragma pack(pop)
static_assert(sizeof(TPhasesDistrib) == 209);
static_assert(offsetof(TPhasesDistrib, I1Flot) == 64);
static_assert(offsetof(TPhasesDistrib, IAr) == 141);
static_assert(offsetof(TPhasesDistrib, ICosMoyReel) == 201);

class TLstEquilDistrib {
public:
    // Appends a zero-filled item; its 0-based index.
    int Add();
    int Count() const { return int(FItems.size()); }
    // 1-based; a copy of all 209 bytes is written.
    TPhasesDistrib& Items(int index) { return *FItems.at(size_t(index - 1)); }
    const TPhasesDistrib& Items(int index) const { return *FItems.at(size_t(index - 1)); }
    void SetItems(int index, const TPhasesDistrib& value) { Items(index) = value; }
    // 1-based position of the distribution named `value` (case ignored), 0 when absent.
    int NoItem(const QString& value) const;
    void Delete(int index) { FItems.erase(FItems.begin() + (index - 1)); }
    void Clear() { FItems.clear(); }

private:
    std::vector<std::unique_ptr<TPhasesDistrib>> FItems;
};

// One circuit of a power balance.
struct TDonCirBil {
    QString DistAm;
    QString Repere;
    std::uint8_t ModeCir = 0;
    TContenu Contenu = TContenu::tcNeant;
    std::uint8_t TypeRec = 0;
    std::int32_t NbRecept = 0;
    QString Consommation;
    float CosPhi = 0, kUtil = 0, IbCalc = 0;
    QString JdbAmont;
    QString RepAval;
    float IbOrg = 0;
    bool EtaitBlanc = false, IsWithNoDist = false, BilDistVide = false;
    float CosPhiOrg = 0;
    std::uint16_t IsVide = 0;
    std::int16_t IDPuisStd = 0;
    TContenu ContenuRecepteur = TContenu::tcNeant;
    bool UsePStd = false;
    float KSimult = 0, PuisCalc = 0, PuisOrig = 0;
    QString JdBAval;
    float CosPhiReel = 0;
};

class TLstCirBilan {
public:
    // Appends an item with empty texts and zero values; its 0-based index.
    int Add();
    int Count() const { return int(FItems.size()); }
    TDonCirBil& Items(int index) { return *FItems.at(size_t(index - 1)); }
    const TDonCirBil& Items(int index) const { return *FItems.at(size_t(index - 1)); }
    void SetItems(int index, const TDonCirBil& value) { Items(index) = value; }
    void Delete(int index) { FItems.erase(FItems.begin() + (index - 1)); }
    void Clear() { FItems.clear(); }

private:
    std::vector<std::unique_ptr<TDonCirBil>> FItems;
};

// One distribution of a power balance.
struct TDonDistBil {
    std::uint8_t Recept = 0;
    QString Repere;
    QString Design;
    TContenu Contenu = TContenu::tcNeant;
    std::int32_t Tension = 0;
    float SigmaIFois = 0, SigmaPuiFois = 0, SigmaI = 0, SigmaPui = 0, CosPhiM = 0, KFois = 0;
    float IAutorise = 0, PuiAutorise = 0, kUtil = 0, ICos = 0, ISin = 0;
    std::int32_t Niveau = 0, ModeAlim = 0;
    QString NumeroPlan;
    bool BilDistVide = false;
    float KrBTBT = 0;
    std::uint8_t CurrentMode = 0;
    float ICosFois = 0, ISinFois = 0, ICosReel = 0, ISinReel = 0;
};

class TLstDistBilan {
public:
    int Add();
    int Count() const { return int(FItems.size()); }
    TDonDistBil& Items(int index) { return *FItems.at(size_t(index - 1)); }
    const TDonDistBil& Items(int index) const { return *FItems.at(size_t(index - 1)); }
    void SetItems(int index, const TDonDistBil& value) { Items(index) = value; }
    // 1-based position of the distribution `value` (case ignored), 0 when absent.
    int IndexOf(const QString& value) const;
    void Delete(int index) { FItems.erase(FItems.begin() + (index - 1)); }
    void Clear() { FItems.clear(); }

private:
    std::vector<std::unique_ptr<TDonDistBil>> FItems;
};

} // namespace fer
