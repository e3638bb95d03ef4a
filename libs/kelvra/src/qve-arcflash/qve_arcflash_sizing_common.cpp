/*
 * Supplies the steps that edition-specific arc-flash calculations share: settling a clearing time,
 * settling a gap, clearing results and choosing which of two study cases is reported. Each step
 * works on one data record, borrowed from the sizing object, which holds both the inputs and the
 * results. Study cases carry kA and ms while the result fields carry A and s, so conversions
 * happen where values cross between them. Failures come back as result codes, and a refused
 * clearing time is also logged.
 */
#include "qve_arcflash_sizing_common.h"

#include <cmath>
#include <cstring>

namespace qv::elec {

namespace {
constexpr const char* kSourcePath = "src\\qve-arcflash\\qve_arcflash_sizing_common";

// Tests the four fields that get copied into results; normalizedEnergy is an intermediate value
// that is not copied out here.
bool Finite(const ArcFlashStudyCase& c)
{
    return std::isfinite(c.arcingCurrent) && std::isfinite(c.clearingTimeMs) && std::isfinite(c.incidentEnergy) &&
           std::isfinite(c.boundary);
}
} // namespace

// The sizing pointer is dereferenced here, so it must not be null. The standard may be null:
// logging and the gap lookup test for it. All three pointers are borrowed, and the destructor
// frees none of them.
QVArcFlashComputations::QVArcFlashComputations(QVArcFlashSizing* sizing, QVStandardAFlsh* standard)
    : m_sizing(sizing), m_standard(standard), m_data(sizing->GetSizingData())
{}

QVArcFlashComputations::~QVArcFlashComputations() = default;

QVResult QVArcFlashComputations::ComputeArcFlash() { return QVE_E_NOT_IMPL; }

QVResult QVArcFlashComputations::ResetSizingData()
{
    QVArcFlashSizing::SetDefaults(*m_data);
    return QVE_S_UNCHANGED;
}

QVResult QVArcFlashComputations::SetValue(uint16_t, double) { return QVE_E_NOT_IMPL; }
QVResult QVArcFlashComputations::SetValue(uint16_t, uint16_t) { return QVE_E_NOT_IMPL; }
QVResult QVArcFlashComputations::GetValue(uint16_t, double* out)
{
    // The output is zeroed even though the call fails, so a caller that ignores the code still
    // reads a defined value.
    if (out)
        *out = 0.0;
    return QVE_E_NOT_IMPL;
}
QVResult QVArcFlashComputations::GetValue(uint16_t, uint16_t* out)
{
    if (out)
        *out = 0;
    return QVE_E_NOT_IMPL;
}

void QVArcFlashComputations::LogMessage(const char* text, int32_t line) const
{
    if (m_standard != nullptr)
        LogFixed(m_standard->GetClientContext(), text, kSourcePath, line);
}

QVResult QVArcFlashComputations::CheckClearingTime(double tS)
{
    // NaN fails the first comparison and positive infinity the second test, so both are refused
    // like zero.
    if (tS > 0.0 && std::isfinite(tS))
        return QVE_S_OK;
    LogMessage("Arc Flash computations : clearing time of the protective device not available", 60);
    return QVE_E_INVALID_PARAM;
}

QVResult QVArcFlashComputations::AskHostClearingTimeS(double currentA, double& tS)
{
    // Starting from zero means that a host which reports success without writing a time is still
    // refused by the check below.
    tS = 0.0;
    const QVResult r = m_sizing->GetProtectionClearingTime(currentA, 0, &tS);
    if (Failed(r))
        return r;
    return CheckClearingTime(tS);
}

QVResult QVArcFlashComputations::CaseClearingTimeMs(double arcingCurrentKA, double& tMs)
{
    tMs = 0.0;
    double tS = 0.0;
    if (m_data->clearingTimeSource == 1 && m_sizing->HasCallback()) {
        // For example, 20 kA with a current factor of 0.85 asks the host about 17000 A.
        const QVResult r = AskHostClearingTimeS(arcingCurrentKA * 1000.0 * m_data->currentFactor, tS);
        if (Failed(r))
            return r;
    } else {
        tS = m_data->arcDuration;
        const QVResult r = CheckClearingTime(tS);
        if (Failed(r))
            return r;
    }
    tMs = tS * 1000.0;
    return QVE_S_OK;
}

QVResult QVArcFlashComputations::TakeGap(double voltageV, uint16_t equipmentClass, double& gap)
{
    gap = 0.0;
    if (m_data->gapSource == 1) {
        gap = m_data->gap;
    } else {
        if (m_standard == nullptr)
            return QVE_E_NO_STANDARD;
        double typical = 0.0;
        const QVResult r = m_standard->GetTypicalGap(voltageV, equipmentClass, 1, &typical);
        if (Failed(r))
            return r;
        // The stored value is an output here: while gapSource is not 1, the next call asks the
        // standard again.
        m_data->gap = typical;
        gap = typical;
    }
    // The negated comparison also refuses NaN, and a gap given by the user passes through the same
    // test.
    if (!(gap >= kAFMinPositive) || !std::isfinite(gap))
        return QVE_E_AF_GAP;
    return QVE_S_OK;
}

void QVArcFlashComputations::ClearResults(bool withDuration)
{
    m_data->resultArcingCurrent = 0.0;
    if (withDuration)
        m_data->resultArcDuration = 0.0;
    m_data->resultIncidentEnergy = 0.0;
    m_data->resultBoundary = 0.0;
    m_data->resultCategory = 0;
}

QVResult QVArcFlashComputations::WriteFinalResult(const ArcFlashStudyCase& full, const ArcFlashStudyCase& reduced)
{
    // Both cases must be finite, including the one not chosen, because a NaN energy would make the
    // comparison below pick a case arbitrarily. Checking first leaves the results untouched on
    // failure.
    if (!Finite(full) || !Finite(reduced))
        return QVE_E_MATH_DOMAIN;
    // The reduced case can win despite its smaller current when it clears later: 8.2 against 9.1
    // J/cm2 reports the reduced one.
    const ArcFlashStudyCase& c = full.incidentEnergy > reduced.incidentEnergy ? full : reduced;
    m_data->resultArcingCurrent = c.arcingCurrent * 1000.0;
    m_data->resultIncidentEnergy = c.incidentEnergy;
    m_data->resultBoundary = c.boundary;
    switch (m_data->clearingTimeSource) {
    case 0: m_data->resultArcDuration = m_data->arcDuration; break;
    case 1:
    case 2: m_data->resultArcDuration = c.clearingTimeMs / 1000.0; break;
    default: break; // left as it was
    }
    return QVE_S_OK;
}

QVResult QVArcFlashComputations::CaseRecord(uint16_t caseCode, const ArcFlashStudyCase& full,
                                            const ArcFlashStudyCase& reduced, ArcFlashStudyCaseResult* result) const
{
    if (result == nullptr)
        return QVE_E_INVALID_PARAM;
    // Cleared before the case code is examined, so an unknown code leaves a zeroed record.
    std::memset(result, 0, sizeof(*result));
    const ArcFlashStudyCase* c = nullptr;
    if (caseCode == AF_CASE_DEFAULT || caseCode == AF_CASE_FULL) {
        c = &full;
        // A request for the default case is answered with the full code, so the record names the
        // case actually used.
        result->caseCode = AF_CASE_FULL;
    } else if (caseCode == AF_CASE_REDUCED) {
        c = &reduced;
        result->caseCode = AF_CASE_REDUCED;
    } else {
        return QVE_E_AF_STUDY_CASE;
    }
    result->arcingCurrent = c->arcingCurrent * 1000.0;
    result->arcDuration = c->clearingTimeMs / 1000.0;
    result->incidentEnergy = c->incidentEnergy;
    result->boundary = c->boundary;
    return QVE_S_OK;
}

QVResult QVArcFlashComputations::CaseIndexToCode(uint32_t index, uint16_t& caseCode)
{
    if (index == 0)
        caseCode = AF_CASE_FULL;
    else if (index == 1)
        caseCode = AF_CASE_REDUCED;
    else
        return QVE_E_AF_STUDY_CASE;
    return QVE_S_OK;
}

} // namespace qv::elec
