// Short-circuit parameters of two- and three-winding transformers.
#include <cmath>

#include "kelvra/qve_elec_sources.h"
#include "kelvra/qve_standard_scc.h"

namespace qv::elec {

namespace {

// Derives the voltages, ratios and correction factors that a short-circuit calculation needs from
// a transformer's rated data. For two network nodes, each node voltage is snapped to the closest
// rated voltage of the windings involved, and the impedance conversion factor follows from the two
// results. For a fault location, the rated ratio is returned together with a factor k. The
// correction factors come from the standard's impedance computer and stay at 1 unless the standard
// is IEC 60909.
double NodeVoltage(const QVPowerElecCalcNetworkNode& n)
{
    const std::complex<double> v = n.GetVoltage();
    return std::hypot(v.real(), v.imag());
}

// The first of the candidates that is strictly closest to v.
double Closest(std::initializer_list<double> candidates, double v)
{
    // The list must not be empty. The strict comparison below keeps the earlier candidate on a
    // tie: for {10, 20} and v = 15 the result is 10.
    double best = *candidates.begin();
    for (double c : candidates) {
        if (std::abs(c - v) < std::abs(best - v))
            best = c;
    }
    return best;
}

bool IsIec60909(const QVStandard* s) { return s != nullptr && s->GetStandardID() == QV_STDID_SCC_IEC60909_0_2002; }

} // namespace

uint16_t QVTransformer::GetVoltageTransformationType() const
{
    const double u1 = GetPrimaryVoltage(), u2 = GetSecondaryNoLoadVoltage();
    // Written as a negated test so that a NaN voltage also gives 0, as an unset one does. Equal
    // voltages give 2.
    if (!(u1 > 0.0) || !(u2 > 0.0))
        return 0;
    return u1 > u2 ? 1 : 2;
}

void QVTransformer::GetSCCParamValues0(const QVPowerElecCalcNetworkNode& node1, const QVPowerElecCalcNetworkNode& node2,
                                       double& u1, double& u2, double& kt, double& zc) const
{
    kt = 1.0;
    zc = 1.0;
    const double ur1 = GetPrimaryVoltage(), ur2 = GetSecondaryNoLoadVoltage();
    // Both nodes choose from the same two ratings: a node at 19500 V on a 20000/400 V transformer
    // takes 20000.
    u1 = Closest({ur1, ur2}, NodeVoltage(node1));
    u2 = Closest({ur1, ur2}, NodeVoltage(node2));
    QVStandardSCC* standard = node1.GetSCCstandard();
    if (standard != nullptr) {
        // The reference is held across the factor computation and given back at the end, so a new
        // early return must release it too.
        standard->AddRef();
        if (IsIec60909(standard))
            kt = standard->GetDeviceZkComputer()->ComputeKT(*this, u1);
    }
    // Squared because impedances scale with the square of the voltage: 20000 V to 400 V gives 0.02
    // * 0.02 = 0.0004. With u1 at zero, zc stays 1.
    if (u1 != 0.0)
        zc = (u2 / u1) * (u2 / u1);
    if (standard != nullptr)
        standard->Release();
}

int QVTransformer::GetSCCParamValues(uint16_t location, QVStandard* standard, double& k, double& ratio) const
{
    k = 1.0;
    ratio = 1.0;
    const double ur1 = GetPrimaryVoltage();
    if (ur1 == 0.0)
        return QVE_E_DIV_BY_ZERO;
    // The ratio is set before the standard is checked, so a caller that gets QVE_E_NO_STANDARD
    // still receives it.
    ratio = GetSecondaryNoLoadVoltage() / ur1;
    if (standard == nullptr || standard->GetFamilyID() != QV_STDID_FAMILY_SHORT_CIRCUIT)
        return QVE_E_NO_STANDARD;
    if (!IsIec60909(standard) || GetVoltageTransformationType() == 0)
        return QVE_S_OK;
    QVStandardSCC::QVDeviceZkComputationContext context{};
    context.location = location;
    const int r = static_cast<QVStandardSCC*>(standard)->GetDeviceZkComputer()->ComputeTransformerK(*this, context, k);
    return Failed(r) ? r : QVE_S_OK;
}

int QVTransformer3Windings::GetBranchRatedTransformerRatio(eDeviceBranchType branch, double& ratio) const
{
    ratio = 1.0;
    const double ua = GetVoltageA(), ub = GetVoltageB(), uc = GetVoltageC();
    switch (branch) {
    case QV_DBT_3W_AB:
    case QV_DBT_3W_B_STAR:
        if (ua == 0.0)
            return QVE_E_DIV_BY_ZERO;
        // The star point is counted at the voltage of side A, which is why the B star branch has
        // the ratio of the pair AB.
        ratio = ub / ua;
        return QVE_S_OK;
    case QV_DBT_3W_AC:
    case QV_DBT_3W_C_STAR:
        if (ua == 0.0)
            return QVE_E_DIV_BY_ZERO;
        ratio = uc / ua;
        return QVE_S_OK;
    case QV_DBT_3W_BC:
        if (ub == 0.0)
            return QVE_E_DIV_BY_ZERO;
        ratio = uc / ub;
        return QVE_S_OK;
    case QV_DBT_3W_A_STAR: return QVE_S_OK;
    default: return QVE_E_INVALID_PARAM;
    }
}

void QVTransformer3Windings::GetSCCParamValues0(const QVPowerElecCalcNetworkNode& node1,
                                                const QVPowerElecCalcNetworkNode& node2, eDeviceBranchType branch,
                                                double& u1, double& u2, double& kt, double& zc) const
{
    kt = 1.0;
    zc = 1.0;
    const double ua = GetVoltageA(), ub = GetVoltageB(), uc = GetVoltageC();
    double a = 0.0, b = 0.0;
    switch (branch) {
    case QV_DBT_3W_AB: a = ua, b = ub; break;
    case QV_DBT_3W_AC: a = ua, b = uc; break;
    case QV_DBT_3W_BC: a = ub, b = uc; break;
    case QV_DBT_3W_B_STAR: a = ub, b = ua; break;
    case QV_DBT_3W_C_STAR: a = uc, b = ua; break;
    case QV_DBT_3W_A_STAR: a = b = ua; break;
    default: u1 = u2 = 0.0; return;
    }
    if (branch == QV_DBT_3W_A_STAR) {
        // Both ends of the A star branch are at side A's voltage, so the node voltages are not
        // consulted and zc comes out as 1.
        u1 = u2 = ua;
    } else {
        u1 = Closest({a, b}, NodeVoltage(node1));
        u2 = Closest({a, b}, NodeVoltage(node2));
    }
    QVStandardSCC* standard = node1.GetSCCstandard();
    if (standard != nullptr) {
        standard->AddRef();
        if (IsIec60909(standard))
            kt = standard->GetDeviceZkComputer()->ComputeKT3W(*this, branch, u1);
    }
    if (u1 != 0.0)
        zc = (u2 / u1) * (u2 / u1);
    if (standard != nullptr)
        standard->Release();
}

int QVTransformer3Windings::GetSCCParamValues(uint16_t location, QVStandard* standard, eDeviceBranchType branch,
                                              double& k, double& ratio) const
{
    k = 1.0;
    ratio = 1.0;
    const int r = GetBranchRatedTransformerRatio(branch, ratio);
    if (Failed(r))
        return r;
    double u = 0.0;
    // The location picks the voltage handed to ComputeKT3W, and it is checked even when no
    // standard is given.
    switch (location) {
    case 1: u = GetVoltageA(); break;
    case 2: u = GetVoltageB(); break;
    case 3: u = GetVoltageC(); break;
    default: return QVE_E_INVALID_PARAM;
    }
    if (standard == nullptr || standard->GetFamilyID() != QV_STDID_FAMILY_SHORT_CIRCUIT)
        return QVE_E_NO_STANDARD;
    if (!IsIec60909(standard))
        return QVE_S_OK;
    k = static_cast<QVStandardSCC*>(standard)->GetDeviceZkComputer()->ComputeKT3W(*this, branch, u);
    return QVE_S_OK;
}

// Returns 1 to 3 for sides A to C. With 220, 110 and 20 kV and v = 100 kV the distances are 120,
// 10 and 80, so the result is 2; a tie goes to the earlier side.
uint16_t QVTransformer3Windings::GetTransformerLocationClosestToVoltage(double v) const
{
    const double u[3] = {GetVoltageA(), GetVoltageB(), GetVoltageC()};
    uint16_t best = 0;
    for (uint16_t i = 1; i < 3; ++i) {
        if (std::abs(u[i] - v) < std::abs(u[best] - v))
            best = i;
    }
    return static_cast<uint16_t>(best + 1);
}

double QVTransformer3Windings::GetBranchPowerLoss(eDeviceBranchType branch) const
{
    switch (branch) {
    case QV_DBT_3W_AB: return GetTotalLoss_AB();
    case QV_DBT_3W_AC: return GetTotalLoss_AC();
    case QV_DBT_3W_BC: return GetTotalLoss_BC();
    // Losses are held per winding pair, so a star branch gives 0.
    default: return 0.0;
    }
}

double QVTransformer3Windings::GetBranchApparentPower(eDeviceBranchType branch) const
{
    switch (branch) {
    case QV_DBT_3W_AB: return GetApparentPower_AB();
    case QV_DBT_3W_AC: return GetApparentPower_AC();
    case QV_DBT_3W_BC: return GetApparentPower_BC();
    default: return 0.0;
    }
}

double QVTransformer3Windings::GetBranchSCvoltage(eDeviceBranchType branch) const
{
    switch (branch) {
    case QV_DBT_3W_AB: return GetSCvoltage_AB();
    case QV_DBT_3W_AC: return GetSCvoltage_AC();
    case QV_DBT_3W_BC: return GetSCvoltage_BC();
    default: return 0.0;
    }
}

} // namespace qv::elec
