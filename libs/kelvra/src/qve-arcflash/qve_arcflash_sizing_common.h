// Arc-flash computations layer: the interface shared by the IEEE 1584
// editions, the study cases, the clearing-time rule and the final selection.
#pragma once

#include <cstdint>

#include "kelvra/qve_arcflash_sizing.h"

namespace qv::elec {

// Working values of one study case. Currents in kA, times in ms, energies in
// J/cm2, boundaries in mm.
struct ArcFlashStudyCase {
    double arcingCurrent = 0.0;
    double clearingTimeMs = 0.0;
    double normalizedEnergy = 0.0;
    double incidentEnergy = 0.0;
    double boundary = 0.0;
};

class QVArcFlashComputations {
public:
    QVArcFlashComputations(QVArcFlashSizing* sizing, QVStandardAFlsh* standard);
    virtual ~QVArcFlashComputations();

    virtual QVResult ValidateSizingData() = 0;
    virtual QVResult ComputeArcFlash();
    virtual uint32_t GetStudyCaseCount() = 0;
    virtual QVResult GetStudyCaseResult(uint16_t caseCode, ArcFlashStudyCaseResult* result) = 0;
    virtual QVResult GetStudyCaseResultByIndex(uint32_t index, ArcFlashStudyCaseResult* result) = 0;
    virtual QVResult GetStudyCaseArcingCurrent(uint16_t caseCode, uint32_t reserved, double* out) = 0;
    virtual QVResult GetStudyCaseIncidentEnergy(uint16_t caseCode, uint32_t reserved, double* out) = 0;

    QVStandardAFlsh* GetArcFlashStandard() const { return m_standard; }
    void SetArcFlashStandard(QVStandardAFlsh* standard) { m_standard = standard; }
    QVArcFlashSizing* GetSizingObject() const { return m_sizing; }
    ArcFlashSizingData* GetSizingData() const { return m_data; }
    QVResult ResetSizingData();

    virtual QVResult SetValue(uint16_t id, double value);
    virtual QVResult SetValue(uint16_t id, uint16_t value);
    virtual QVResult GetValue(uint16_t id, double* out);
    virtual QVResult GetValue(uint16_t id, uint16_t* out);

protected:
    // Clearing time of a case in ms: the host's answer for the case's arcing
    // current (kA) x 1000 x the current factor when id 51 is 1 and a callback
    // is installed, otherwise the given arc duration. A time that is missing
    // (0), negative or not finite is refused: no energy is computed as if the
    // arc cleared at once.
    QVResult CaseClearingTimeMs(double arcingCurrentKA, double& tMs);
    // Asks the host for the time at a current in A; checks the answer as above.
    QVResult AskHostClearingTimeS(double currentA, double& tS);
    // Refuses a missing or unusable clearing time, with a log line.
    QVResult CheckClearingTime(double tS);

    // Gap of the calculation: id 7 when id 52 is 1, else the standard's typical
    // (maximum) gap, written back into id 7.
    QVResult TakeGap(double voltageV, uint16_t equipmentClass, double& gap);

    // Clears the result ids (and the duration when asked) before a calculation.
    void ClearResults(bool withDuration);

    // Step "final selection": the case with the higher energy (equal energies
    // choose the reduced case) goes into the result ids.
    QVResult WriteFinalResult(const ArcFlashStudyCase& full, const ArcFlashStudyCase& reduced);
    // Record of a case code (0 or 2 full, 3 reduced).
    QVResult CaseRecord(uint16_t caseCode, const ArcFlashStudyCase& full, const ArcFlashStudyCase& reduced,
                        ArcFlashStudyCaseResult* result) const;
    static QVResult CaseIndexToCode(uint32_t index, uint16_t& caseCode);

    void LogMessage(const char* text, int32_t line) const;

    QVArcFlashSizing* m_sizing;
    QVStandardAFlsh* m_standard;
    ArcFlashSizingData* m_data;
};

// Computations objects of the editions; null when memory runs out.
QVArcFlashComputations* CreateComputationsIeee1584_2002(QVArcFlashSizing* sizing, QVStandardAFlsh* standard);
QVArcFlashComputations* CreateComputationsIeee1584_2018(QVArcFlashSizing* sizing, QVStandardAFlsh* standard);

// Smallest positive gap accepted (2^-52).
constexpr double kAFMinPositive = 2.220446049250313e-16;

} // namespace qv::elec
