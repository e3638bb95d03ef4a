#pragma once
// The upstream data of the circuit being calculated: the distribution that
// feeds it, the first protective devices met walking up towards the supply,
// the UPS and LV/LV transformers on the way and the supplies' impedances.
// This class holds them and answers with none; the walk that fills them
// (app/upstream) derives from it and is what CAmontFactory makes once the
// program has installed it.
#include "calculation/btbt_amont.h"
#include "calculation/upstream_records.h"
#include "records/curve_record.h"
#include "records/device_records.h"
#include "records/dist_parts.h"
#include "records/rec_cir.h"
#include "records/tt_rec.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

namespace fer {

class TProjectDocument;
class TSourceData;

// The operating time of a protection that no curve gives.
inline constexpr double kTempsProtInconnu = -1.0;

class TCAmont {
public:
    virtual ~TCAmont() = default;

    // Gathers the upstream data of `rec` (none: of the document's upstream
    // distribution); true when everything looked for was found or the
    // gathering stopped at the supply data. Without the walk installed: false.
    virtual bool GetAllData(TProjectDocument& window, TRecCir* rec, bool fromSource);

    // Every gathered value back to its default (the base device's marks stay).
    void Clear();
    // The cache key follows a distribution given a new mark.
    void ForceCurDistRenamed(const QString& value) { FCurDist = value; }
    // The next gathering recomputes everything.
    void Invalidate() { FCurMode = 0, FCurDist.clear(), FCurJdB.clear(); }

    // UPS operating mode (rule code of the UPS fault-current calculation) of a
    // side (3 backup, other normal) for a short-circuit kind 1-8; 0 without UPS.
    virtual uint8_t GetModeFncASI(int mode, int typeIk) const;
    // The calculation guide's UPS rules apply (or `passer`), for the project
    // gathered last.
    virtual bool IsASI15500(bool passer) const;
    // The UPS data of a side (3 backup, other normal); all zero without UPS.
    virtual TDataAsi GetDonASI(int mode) const { return (mode == 3 ? FDonAsiS : FDonAsiN).Data; }
    TASI GetTASI(int mode) const { return mode == 3 ? FDonAsiS : FDonAsiN; }
    // Reactance and resistance (Ω, absolute values) of the network between the
    // UPS board and the current distribution for a short-circuit kind 1-8.
    virtual void SetReseauASI(int mode, int typeIk, bool isSecondBTBT, bool isResTerre, double& x, double& r) const;
    // Loop impedances of a supply for the circuit's path (LV/LV transformer primary
    // contents `polesBTBT`, a delta transformer found on the way `fromBTBT`).
    virtual TSrce GetZHTBTSrce(TProjectDocument& doc, const TSourceData& source, bool calculTrAval,
                               TContenu polesBTBT, bool fromBTBT);
    // Operating time (s) of the base protection at `ik` A for a loop kind
    // `conduct` (3 earth fault); kTempsProtInconnu without curve.
    virtual double GetTFonctProtAmont(int conduct, double ik);
    // Drive data of the coupling circuit feeding `rec`'s busbar.
    virtual void SetParamAlimVar(const TRecCir& rec) { (void)rec; }

    // A board or LV/LV transformer record holding a UPS.
    static bool AvecASI(const TTRec& donDist);
    // A circuit feeding a transformer that isolates galvanically.
    static bool IsWithIsolGalvanique(uint8_t typRecepteur, const TRecTab& tab)
    {
        return typRecepteur == 9 && tab.TypeTransfo == 0;
    }

    TRecCir FRec{};
    TTRec FDonDist{};
    QString FJdBAmont, FCurJdB, FDistAmont, FCurDist;
    int32_t FCurMode = 0;
    int32_t FMode = 0;
    bool FSourceAtteinte = false;
    bool FDDRTrouve = false, FCoordTrouvee = false, FBaseTrouvee = false, FDataTrouvees = false;
    bool FAsiTrouveN = false, FAsiTrouveS = false; // a UPS upstream on that side
    TProjectDocument* FCurDoc = nullptr;
    int16_t FTempoA = 0;
    // Earthing code (1 IT without N, 2 TT, 3 TN, 4 IT with N) seen by the
    // circuit, and that of the upstream distribution itself.
    uint8_t FSchemaA = 0;
    TDonAmont FData;
    TASI FDonAsiN, FDonAsiS;
    QString FNameCirBase;
    TTabOptions FOptionsDistr{};
    bool FisDataInitialise = false;
    TSrce FSrceN, FSrceS; // loop impedances of the normal and backup supply
    double FKUIntercal = 0;
    bool FPETrouve = false;
    TTypDIS FDataDisjA{};
    QString FFicConstCoord;
    bool FProtThTrouvee = false;
    uint8_t FSchemaReseauA = 0;
    bool FRetourBiSurASI = false;
    bool FIsProtIntercalASIN = false;
    bool FIsASIValideN = true, FIsASIValideS = true;
    uint8_t FLastProtBase = 0;
    TDataCourbe DonCrbeTCMaxA{}, DonCrbeTCMinA{}, DonCrbeRthMaxA{}, DonCrbeRthMinA{};
    TDataCourbe DonCrbeIpA{}, DonCrbeI2tA{}, DonCrbeIpCoorA{};
    TCBTBTAmont BTBTAmont;
};

// Makes the upstream-data objects of the project windows (the walk installs
// its own; tests replace it).
using TCAmontFactory = std::function<std::unique_ptr<TCAmont>()>;
TCAmontFactory& CAmontFactory();

} // namespace fer
