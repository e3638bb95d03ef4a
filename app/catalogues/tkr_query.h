#pragma once
// The protection of one circuit or board turned into a device query for the
// costing tool, run, and the chosen device brought back into the circuit's
// protection values. The tool is absent on this system: a query ends with
// code 2 (nothing chosen) or 7 (error) and the device is never read back,
// but the query is built whole, since the sheets read its codes and values.
#include "catalogues/tkr_tool.h"
#include "records/don_disj_cir.h"

#include <QString>
#include <cstdint>
#include <functional>

namespace fer {

struct TDataTKR {
    int32_t Tension = 0;
    int32_t UService = 0;
    double CalibreCoupure = 0;
    double Calibre = 0;
    double CalibreMin = 0;
    double IB = 0;
    int32_t TypeDisj = 0;
    bool IsCCRetarde = false;
    int32_t Poles = 0;
    TChampPoles PolesAutorises{};
    double Icu = 0;
    int32_t TypeDDR = 0;
    double SensibDDR = 0;
    bool IsDDRRetarde = false;
    int32_t ClasseDDR = 0;
    bool DDRSepare = false;
    QString FamCoupure, FamDeclen, FamDDR;
    QString CodeNormeMod;
    QString CodeConstr;
};

// The circuit's protection values handed to SetData.
struct TTkrProtectionInputs {
    float KSurC = 1;
    uint8_t ModeChoixProtec = 0;
    float Un = 0, IBC = 0, InSur = 0, CalBlocCoupure = 0;
    double MinProt = 0, ProtCalibre = 0, IrDiff = 0, Ik = 0, PCProtection = 0;
    uint8_t ProtNeutre = 0, ProtBase = 0, ProtUC = 0, Etat = 0, ModeChoix = 0;
    QString ProtFamille1, ProtFamille2, ProtFamille3;
    bool IsCCRetarde = false, IsDDRRetarde = false, DDRSepare = false;
    TChampPoles LstPolesPossible{};
    QString FicConst;
};

// The device's bounds read from the loaded manufacturer catalogue.
struct TTkrDeviceBounds {
    QString RefInterne;
    float CalBlocCoupure = 0;
    float InSurMin = 0, Calibre = 0;
    float InCCMin = 0, InCCMax = 0;
    int TempoMin = 0, TempoMax = 0;
    int TempoDiffMin = 0, TempoDiffMax = 0;
    double IrDiffMin = 0, IrDiffMax = 0;
};

// What GetData writes back into the circuit.
struct TTkrProtectionOutputs {
    float InSur = 0, InCC = 0, CalBlocCoupure = 0;
    double ProtCalibre = 0, IrDiff = 0, PCProtection = 0;
    uint8_t ProtNeutre = 0, ProtBase = 0, ProtUC = 0;
    QString RefInterne, ProtFamille1, ProtFamille2, ProtFamille3;
    bool IsCCRetarde = false, IsDDRRetarde = false, DDRSepare = false;
    int16_t Tempo = 0, TempoDiff = 0;
};

// The catalogue questions of a query, answered by the project's loaded
// manufacturer files (empty answers without them).
struct TTkrCatalogueAccess {
    // The manufacturer code of the file loaded for a protection kind.
    std::function<QString(int protBase)> manufacturerCode;
    // The device of these values, with its bounds; false when not found.
    std::function<bool(const TDataTKR&, const QString& ficConst, TTkrDeviceBounds&)> findDevice;
};

// The device family of a protection kind (0 = none).
int TkrFamilyOfProtection(int typeDisj);
// A pole arrangement's code and back (0 for an unknown one).
int TkrPolariteOfArrangement(int arrangement);
int TkrArrangementOfPolarite(const QString& polarite);

class TTKRQuery : public TTKRtool {
public:
    explicit TTKRQuery(void* activeDoc = nullptr, TTkrCatalogueAccess catalogue = {});

    const QString& StatusMess() const { return FStatusMess; }
    const TDataTKR& Data() const { return FData; }

    bool IsFamilleMaterielTKRDispo(const QString& ACode, int ATypeProt);
    // KSurC 0 is taken as 1, also in the caller's value.
    void SetData(TTkrProtectionInputs& in);
    // 1 device chosen and read back; 2 nothing chosen or the tool did not run; 7 error.
    int16_t TKRFerQuery(const QString& AAppName, const QString& AName);
    void GetData(float KSurC, float IBC, const QString& ficConst, TTkrProtectionOutputs& out);

    // The criteria of a query (exposed for the sheets' checks).
    bool BuildCriteria();
    int16_t ReadBack();

private:
    QString FStatusMess;
    TDataTKR FData;
    void* FCurDoc = nullptr;
    TTkrCatalogueAccess FCatalogue;
};

} // namespace fer
