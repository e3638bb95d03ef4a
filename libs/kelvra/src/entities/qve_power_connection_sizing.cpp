// Conductor sizing of a power connection by admissible current and by voltage drop.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

#include "kelvra/qve_calc_network.h"
#include "kelvra/qve_elec_basic_tools.h"
#include "kelvra/qve_elec_computations.h"
#include "kelvra/qve_elec_distribution.h"
#include "kelvra/qve_elec_model.h"
#include "kelvra/qve_iz_sizing.h"
#include "kelvra/qve_rmtg_mapping.h"
#include "kelvra/qve_vd_sizing.h"

namespace qv::elec {

namespace {

// Lengths, sections, voltages and frequencies at or below this are treated as missing.
constexpr double kEps = std::numeric_limits<double>::epsilon();
// This is the single precision 0.8 widened to double. The voltage drop sizing and the later
// calculation of the relative drop must use the same value, or the reported drop would not match
// the sizing.
constexpr double kCosPhi = 0.800000011920929;

bool HasNeutral(uint16_t content)
{
    return content == 2 || content == 3 || content == 4 || content == 8 || content == 9;
}
// Contents 3 and 9 are in this list and in the one for the neutral, so they get both conductors.
bool HasSeparatePE(uint16_t content) { return content == 3 || content == 5 || content == 7 || content == 9; }

// Smallest protective section for a total phase section (IEC 60364-5-54 Table 54.2).
double RequiredPESection(double phaseTotal)
{
    // A total of 10 needs 10, a total of 25 needs 16, and a total of 70 needs 35. The limits
    // belong to the lower step: exactly 35 still gives 16, while anything above it gives more than
    // 17.5.
    if (phaseTotal <= 16.0)
        return phaseTotal;
    if (phaseTotal <= 35.0)
        return 16.0;
    return phaseTotal / 2.0;
}

// The descriptor of the connection's model item, or null.
qv::model::QVModelItemData* ModelDescriptor(const QVData* record)
{
    // The binding to a model is tested first because the next step uses GetModelBinding without a
    // null check.
    if (record == nullptr || record->network == nullptr || !record->network->IsBoundToModel())
        return nullptr;
    qv::model::QVModelItem* item = record->network->GetModelBinding()->GetItemOfData(record);
    if (item == nullptr || item->data == nullptr)
        return nullptr;
    // The fields are copied out by byte offset, which avoids alignment and aliasing trouble.
    uint32_t kind = 0, sub = 0;
    std::memcpy(&kind, reinterpret_cast<const unsigned char*>(item->data) + 4, 4);
    std::memcpy(&sub, reinterpret_cast<const unsigned char*>(item->data) + 12, 4);
    // Callers write at fixed offsets from 96 upwards. In a descriptor of another kind those bytes
    // would belong to different fields, so it is answered with null.
    return kind == 2 && sub == 4 ? item->data : nullptr;
}

template <typename T>
void Put(qv::model::QVModelItemData* d, size_t offset, T v)
{
    // T sets how many bytes are written, so callers name it explicitly instead of letting the
    // argument's type decide.
    std::memcpy(reinterpret_cast<unsigned char*>(d) + offset, &v, sizeof(T));
}

void PutSize(qv::model::QVModelItemData* d, size_t offset, uint32_t size, uint16_t count)
{
    // A size takes 8 bytes: the mapped code and then the count, each widened to 32 bits. That is
    // why the callers' offsets 96, 104 and 112 lie 8 apart.
    Put<int32_t>(d, offset, rmtg_qve::GetMappedCodedValue_ConductorSize_FromCoreElecValue(size));
    Put<int32_t>(d, offset + 4, count);
}

struct IzRelease {
    void operator()(QVIzSizing* s) const { delete s; }
};
struct VdRelease {
    void operator()(QVVDSizing* s) const { delete s; }
};

} // namespace

void QVPowerConnection::DeriveNeutral()
{
    // Copies the phase conductors, so it has to run after their size and count have been stored.
    // Without a neutral both values become 0, which also clears what an earlier content left
    // behind.
    if (HasNeutral(GetPWCNPhaseContent())) {
        SetPWCNNtCondSize(GetPWCNPhCondSize());
        SetPWCNNtCondParalCount(GetPWCNPhCondParalCount());
    } else {
        SetPWCNNtCondSize(0);
        SetPWCNNtCondParalCount(0);
    }
}

int QVPowerConnection::DoConductorSizing_AdmissibleCurrent()
{
    // Written as a negated comparison so that NaN is refused along with zero and negative lengths.
    if (!(GetLength() > kEps))
        return QVE_E_DATA_INCOMPLETE;
    QVStandardForInstallDesign* standard = GetInstallDesignStandard();
    std::unique_ptr<QVIzSizing, IzRelease> sizing(CreateNewIzSizingObject(standard, nullptr));
    if (!sizing)
        return QVE_E_MISSING_OBJECT;
    // This is what the caller gets if an exception comes before DoIzSizing has returned a status.
    QVResult status = QVE_E_MISSING_OBJECT;
    try {
        QVIzSizingData& in = *sizing->GetSizingData();
        in.designCurrent = GetDesignCurrent();
        // The three factors combine by multiplication: 0.8, 0.9 and 1.0 give 0.72.
        in.correctionFactor = GetPWCNGroupingCf() * GetPWCNTemperatureCf() * GetPWCNAdditionalDesignCurrentCf();
        in.supplyType = QVElecBasicTools::PowerSupplyType(GetPWCNPhaseContent());
        in.wiringSystemType = GetPWCNContent();
        in.material = GetPWCNCoreMetal();
        in.insulation = GetPWCNCoreInsulation();
        in.methodId = GetPWCNInstallMethodID();
        in.layout = GetPWCNConductorLayout();
        in.maxSection = standard != nullptr ? standard->GetMaxConductorSection() : 0.0;
        status = sizing->DoIzSizing();
        // A failed sizing keeps the conductors the connection had.
        if (status != QVE_S_OK)
            return status;
        const QVIzSizingResults& out = *sizing->GetResults();
        SetPWCNPhCondSize(out.size);
        // A result with a count of 0 is stored as one conductor, because the protective conductor
        // below is sized from section times count.
        SetPWCNPhCondParalCount(std::max<uint16_t>(1, out.parallelCount));
        SetSIzConformityStatus(2);
        DeriveNeutral();
        if (HasSeparatePE(GetPWCNPhaseContent())) {
            const double s = QVElecBasicTools::SectionFromSize(GetPWCNPhCondSize());
            const double required = RequiredPESection(s * GetPWCNPhCondParalCount());
            // The protective conductor reuses the phase size, so its count covers the required
            // section. Three phase conductors of 50 total 150 and require 75; 75 / 50 = 1.5 gives
            // 2. The small deduction keeps rounding noise just above a whole number from adding a
            // conductor, and an unknown section of 0 gives 1 instead of a division by zero.
            const auto count = static_cast<uint16_t>(s > 0.0 ? std::max(1.0, std::ceil(required / s - 1e-9)) : 1.0);
            SetPWCNPECondSize(GetPWCNPhCondSize());
            SetPWCNPECondParalCount(count);
        } else {
            SetPWCNPECondSize(0);
            SetPWCNPECondParalCount(0);
        }
        // The model item is updated last, when all three pairs are final. Without a matching
        // descriptor the results stay in the entity's properties.
        if (qv::model::QVModelItemData* d = ModelDescriptor(m_record.Get())) {
            PutSize(d, 96, GetPWCNPhCondSize(), GetPWCNPhCondParalCount());
            PutSize(d, 104, GetPWCNNtCondSize(), GetPWCNNtCondParalCount());
            PutSize(d, 112, GetPWCNPECondSize(), GetPWCNPECondParalCount());
        }
    } catch (...) {
        return status;
    }
    return status;
}

int QVPowerConnection::DoConductorSizing_VoltageDrop()
{
    QVStandardForInstallDesign* standard = GetInstallDesignStandard();
    // Unlike the admissible current sizing, this one reads values from the standard itself and
    // cannot continue without it.
    if (standard == nullptr)
        return QVE_E_MISSING_OBJECT;
    std::unique_ptr<QVVDSizing, VdRelease> sizing(CreateNewVDSizingObject(standard, 0, nullptr));
    if (!sizing)
        return QVE_E_MISSING_OBJECT;
    QVResult status = QVE_E_MISSING_OBJECT;
    try {
        const uint16_t content = GetPWCNPhaseContent();
        const uint16_t supply = QVElecBasicTools::PowerSupplyType(content);
        QVVDSizingData in{};
        in.length = GetLength();
        in.temperature = 90.0;
        in.current = GetDesignCurrent();
        in.cosPhi = kCosPhi;
        in.frequency = standard->GetFrequency();
        // The limit is stored as a fraction, so 0.05 is handed over as 5.
        in.maxDrop = GetRelativeDUMax() * 100.0;
        in.maxDropUnit = 1;
        in.referenceSection = QVElecBasicTools::SectionFromSize(standard->GetMaxConductorSize());
        in.wiringSystemType = 0;
        in.layout = GetPWCNConductorLayout();
        in.material = GetPWCNCoreMetal();
        in.supplyType = supply;
        in.voltage = GetNominalVoltage();
        in.voltageKind = 1;
        in.flags = 1;
        QVVDSizingResults out{};
        status = sizing->DoVoltageDropSizing(in, out);
        if (status == QVE_S_OK) {
            // The drop may enlarge the conductors, never shrink what the
            // admissible current needs: size and count each the larger.
            const eConductorSize current = GetPWCNPhCondSize();
            const double s = QVElecBasicTools::SectionFromSize(current);
            eConductorSize found = 0;
            // The new size is looked up in the size system of the present conductor. A connection
            // without a size takes the system of the standard's largest size.
            eCondSizeDescriptionSystem system = QVElecBasicTools::GetConductorSizeSystemFromSize(
                current != 0 ? current : standard->GetMaxConductorSize());
            // The lookup runs just for a larger section. With a present section of 16, a result of
            // 10 changes nothing and a result of 20 starts it; if it fails, the present size
            // stays.
            if (out.section > s && QVElecBasicTools::FindCondSizeAboveArea(out.section, qv::mp::AREA_UNIT_MM2, 0.0,
                                                                           system, found) == QVE_S_OK)
                SetPWCNPhCondSize(found);
            // Compared separately from the size, so the result can exceed both inputs: two
            // conductors of 50 and a sizing result of one at 95 end as two of the larger size.
            if (out.parallelCount > GetPWCNPhCondParalCount())
                SetPWCNPhCondParalCount(out.parallelCount);
            SetSDUConformityStatus(2);
            DeriveNeutral();
        }
        // Relative drop of the resulting conductors: the circuit's drop over
        // the nominal voltage (2 dU single-phase, sqrt(3) dU three-phase).
        const double section = QVElecBasicTools::SectionFromSize(GetPWCNPhCondSize());
        double rho = 0.0, reference = 0.0, x = 0.0, frequency = 0.0;
        double r = 0.0, xl = 0.0;
        // Resistance is length times resistivity over section. Without a section or a resistivity
        // it stays 0, and the division is avoided.
        if (section > kEps && standard->GetResistivity(GetPWCNCoreMetal(), rho, reference) == QVE_S_OK)
            r = GetLength() * rho / section;
        if (standard->GetLinearReactance(GetPWCNContent(), GetPWCNConductorLayout(), x, frequency) == QVE_S_OK &&
            frequency > kEps)
            xl = GetLength() * x;
        // Contents below 8 use the phase-to-neutral voltage: 400 becomes about 230.9. From 8
        // upwards the nominal voltage is used unchanged.
        const double uRef = content >= 8 ? GetNominalVoltage() : GetNominalVoltage() / kSqrt3;
        double du = 0.0, circuit = 0.0, relative = 0.0;
        // The order matters: the circuit's drop is built from du, and the voltage is tested before
        // it divides. If one condition fails, relative stays 0.
        if (sizing->VoltageDrop(uRef, GetDesignCurrent(), kCosPhi, r, xl, GetPWCNPhCondParalCount(), du) == QVE_S_OK &&
            sizing->CircuitVoltageDrop(du, supply, circuit) == QVE_S_OK && GetNominalVoltage() > kEps) {
            // A fraction like the limit in GetRelativeDUMax: a circuit drop of 12 at 400 gives
            // 0.03.
            relative = circuit / GetNominalVoltage();
            SetRelativeDU(relative);
            SetRelativeDUCumulated(0.0);
        }
        if (qv::model::QVModelItemData* d = ModelDescriptor(m_record.Get())) {
            PutSize(d, 96, GetPWCNPhCondSize(), GetPWCNPhCondParalCount());
            PutSize(d, 104, GetPWCNNtCondSize(), GetPWCNNtCondParalCount());
            Put<double>(d, 128, relative);
            Put<double>(d, 136, 0.0);
        }
    } catch (...) {
        return status;
    }
    return status;
}

int QVPowerConnection::CheckConductorSizesConformity_AdmissibleCurrent() { return QVE_E_NOT_IMPL; }

} // namespace qv::elec
