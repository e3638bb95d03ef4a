#include "qve_iz_common_sizing.h"

#include <cmath>
#include <cstring>

#include "kelvra/qve_elec_basic_tools.h"
#include "kelvra/qve_elec_computations.h"

namespace qv::elec::detail {

namespace BT = QVElecBasicTools;

namespace {

struct Preparation {
    double tolerance = 0.0;
    eConductorSize lower = 0;
    eConductorSize upper = 0;
    double referenceIz = 0.0;
    IzInstallConditions conditions{};
    // The table stops before the standard's last row and no largest section
    // keeps the sizing below it: the largest Iz of the standard is unknown.
    bool openTop = false;
};

// The end marker of a table carries whether the standard's table goes on.
bool CutShort(const QVCableIzData* table)
{
    const QVCableIzData* row = table;
    while (row->size != QV_CS_NONE)
        ++row;
    return (row->marks & QV_IZROW_CUT_SHORT) != 0;
}

// A size found by current is the smallest that covers it only when the table
// holds the figures of every size below it down to the start of the search.
bool SmallestCovering(const QVCableIzData* table, eConductorSize size, eConductorSize lower)
{
    for (const QVCableIzData* row = table; row->size != QV_CS_NONE; ++row) {
        if (row->size == size)
            return (row->marks & QV_IZROW_GAP_BELOW) == 0 || size == lower;
    }
    return false;
}

QVResult Tolerance(const QVStandardForInstallDesign* standard, const QVIzSizingData& input, double& t)
{
    t = standard != nullptr ? standard->GetDefaultIzTolerance() : 0.0;
    if ((input.flags & QV_IZS_TOLERANCE_GIVEN) != 0) {
        if (!(input.tolerance >= 0.0 && input.tolerance <= 100.0))
            return QVE_E_INVALID_PARAM;
        t = input.tolerance;
    }
    return QVE_S_OK;
}

IzInstallConditions Conditions(const QVIzSizingData& input)
{
    return IzInstallConditions{input.voltage, input.supplyType, input.methodId, input.layout, 0};
}

// Sizes of the smallest and largest admitted sections (3 % around them).
QVResult BoundSizes(eCondSizeDescriptionSystem system, const QVIzSizingData& input, eConductorSize& lower,
                    eConductorSize& upperBound)
{
    lower = upperBound = 0;
    if (input.minSection > 0.0) {
        const QVResult r = BT::FindNearestCondSizeFromArea(input.minSection, qv::mp::AREA_UNIT_MM2, 3.0, system, lower);
        if (Failed(r))
            return r;
    }
    if (input.maxSection > 0.0) {
        const QVResult r =
            BT::FindNearestCondSizeFromArea(input.maxSection, qv::mp::AREA_UNIT_MM2, 3.0, system, upperBound);
        if (Failed(r))
            return r;
    }
    return QVE_S_OK;
}

class Factors {
public:
    Factors(const QVStandardForInstallDesign* standard, const QVIzSizingData& input,
            const IzInstallConditions& conditions)
        : m_standard(standard), m_type(input.wiringSystemType), m_conditions(conditions)
    {}

    void For(uint16_t n)
    {
        if (m_standard == nullptr) {
            f1 = f2 = 1.0;
            return;
        }
        f1 = m_standard->GetParallelGroupingFactor(n, m_type, m_conditions);
        f2 = n > 1 ? m_standard->GetParallelArrangementFactor(n, m_type, m_conditions) : 1.0;
    }

    double f1 = 1.0;
    double f2 = 1.0;

private:
    const QVStandardForInstallDesign* m_standard;
    eWiringSystemType m_type;
    IzInstallConditions m_conditions;
};

uint16_t MaxParallel(const QVStandardForInstallDesign* standard)
{
    return standard != nullptr ? standard->GetMaxParallelConductorCount() : 1;
}

// The smallest count n whose k·Iz·f1·f2·n covers IB, within the standard's
// maximum count. The first guess is ceil(IB / (k·Iz)).
QVResult FindParallelCount(const QVStandardForInstallDesign* standard, double ib, double k, double iz, Factors& factors,
                           uint16_t& n)
{
    const uint16_t maxCount = MaxParallel(standard);
    const double guess = std::ceil(ib / (k * iz));
    if (std::isnan(guess))
        return QVE_E_NO_SIZE_SATISFIES;
    // A count above the standard's maximum is never admissible, even when the
    // first guess already covers the current.
    if (guess > static_cast<double>(maxCount))
        return QVE_E_NO_SIZE_SATISFIES;
    n = guess > 0.0 ? static_cast<uint16_t>(guess) : 0;
    factors.For(n);
    while (k * iz * factors.f1 * factors.f2 * n < ib) {
        if (n >= maxCount)
            return QVE_E_NO_SIZE_SATISFIES;
        ++n;
        factors.For(n);
    }
    return QVE_S_OK;
}

// Smallest and largest admitted counts; false when n exceeds the largest.
// A count raised to the smallest one takes the factors of that count: more
// conductors in parallel are grouped more tightly, and the factors of the
// smaller count would overstate what each one carries.
bool ApplyCountLimits(const QVIzSizingData& input, Factors& factors, uint16_t& n)
{
    if (input.maxParallelCount != 0 && n > input.maxParallelCount)
        return false;
    if (input.minParallelCount != 0 && n < input.minParallelCount) {
        n = input.minParallelCount;
        factors.For(n);
    }
    return true;
}

QVResult Prepare(const QVStandardForInstallDesign* standard, const QVCableIzData* table, const QVIzSizingData& input,
                 bool bounds, Preparation& p)
{
    QVResult r = Tolerance(standard, input, p.tolerance);
    if (Failed(r))
        return r;
    p.conditions = Conditions(input);
    if (!bounds)
        return QVE_S_OK;
    eConductorSize upperBound = 0;
    if (input.minSection > 0.0 || input.maxSection > 0.0) {
        r = BoundSizes(BT::GetConductorSizeSystemOfCableFamilly(table), input, p.lower, upperBound);
        if (Failed(r))
            return r;
    }
    r = BT::FindMaxIzFromTable(table, p.referenceIz, p.upper);
    if (Failed(r))
        return r;
    p.openTop = CutShort(table);
    if (input.maxSection > 0.0 && BT::SectionFromSize(p.upper) > input.maxSection) {
        p.upper = upperBound;
        r = BT::FindIzFromSize(p.upper, table, p.referenceIz);
        if (Failed(r))
            return r;
    }
    // A largest section at or below the largest held size keeps the sizing
    // within the held rows.
    if (input.maxSection > 0.0 && BT::SectionFromSize(p.upper) >= BT::SectionFromSize(upperBound))
        p.openTop = false;
    return QVE_S_OK;
}

double WithTolerance(double iz, double t) { return t > 0.0 ? iz * (1.0 + t / 100.0) : iz; }

// The imposed-size procedure, once the Iz of the imposed size is known (0 when
// the table or the formulas have none).
QVResult SizeImposed(const QVStandardForInstallDesign* standard, const QVIzSizingData& input, double iz, double t,
                     Factors& factors, QVIzSizingResults& results)
{
    results.iz = iz;
    const double k = input.correctionFactor;
    const double izt = WithTolerance(iz, t);
    if (k * izt == 0.0)
        return QVE_E_NO_SIZE_SATISFIES;
    uint16_t n = 0;
    const QVResult r = FindParallelCount(standard, input.designCurrent, k, izt, factors, n);
    if (Failed(r))
        return r;
    if (!ApplyCountLimits(input, factors, n))
        return QVE_E_NO_SIZE_SATISFIES;
    if (k * izt * factors.f1 * factors.f2 * n < input.designCurrent)
        return QVE_E_NO_SIZE_SATISFIES;
    const double d = k * factors.f1 * factors.f2 * n;
    if (d == 0.0)
        return QVE_E_DIV_BY_ZERO;
    results.parallelCount = n;
    results.requiredIz = input.designCurrent / d;
    results.size = input.imposedSize;
    results.section = BT::SectionFromSize(input.imposedSize);
    results.correctedIz = iz * k * factors.f1 * factors.f2;
    results.parallelFactor = factors.f1 * factors.f2;
    return QVE_S_OK;
}

// The count of parallel conductors for the reference Iz (with tolerance):
// imposed, or the smallest that covers the design current within the limits.
// d is k·f1·f2·n. With an open top (izRef is not the standard's largest Iz)
// a current that one conductor of the table does not cover has no answer.
QVResult CountFor(const QVStandardForInstallDesign* standard, const QVIzSizingData& input, double izRef, bool openTop,
                  Factors& factors, uint16_t& n, double& d)
{
    const double k = input.correctionFactor;
    const double ib = input.designCurrent;
    if ((input.flags & QV_IZS_IMPOSED_COUNT) != 0) {
        n = input.imposedCount;
        factors.For(n);
        if (n * izRef * k * factors.f1 * factors.f2 < ib)
            return openTop ? QVE_E_NO_ROW_COVERS_CURRENT : QVE_E_NO_SIZE_SATISFIES;
    } else {
        if (k * izRef == 0.0)
            return QVE_E_NO_SIZE_SATISFIES;
        const QVResult r = FindParallelCount(standard, ib, k, izRef, factors, n);
        if (Failed(r))
            return openTop ? QVE_E_NO_ROW_COVERS_CURRENT : r;
        if (openTop && n > 1)
            return QVE_E_NO_ROW_COVERS_CURRENT;
        if (!ApplyCountLimits(input, factors, n))
            return QVE_E_NO_SIZE_SATISFIES;
    }
    d = k * factors.f1 * factors.f2 * n;
    return d == 0.0 ? QVE_E_DIV_BY_ZERO : QVE_S_OK;
}

} // namespace

QVResult CommonTableSizing(const QVStandardForInstallDesign* standard, const QVCableIzData* table,
                           const QVIzSizingData& input, QVIzSizingResults& results)
{
    std::memset(&results, 0, sizeof results);
    const bool imposedSize = (input.flags & QV_IZS_IMPOSED_SIZE) != 0;
    const bool imposedCount = (input.flags & QV_IZS_IMPOSED_COUNT) != 0;
    if (imposedSize && imposedCount)
        return QVE_E_INVALID_PARAM;
    if (table == nullptr)
        return QVE_E_TABLE_SIZING;

    Preparation p;
    QVResult r = Prepare(standard, table, input, !imposedSize, p);
    if (Failed(r))
        return r;
    const double k = input.correctionFactor;
    const double ib = input.designCurrent;
    Factors factors(standard, input, p.conditions);

    if (imposedSize) {
        double iz = 0.0;
        if (Failed(BT::FindIzFromSize(input.imposedSize, table, iz)))
            iz = 0.0;
        return SizeImposed(standard, input, iz, p.tolerance, factors, results);
    }

    uint16_t n = 0;
    double d = 0.0;
    r = CountFor(standard, input, WithTolerance(p.referenceIz, p.tolerance), p.openTop, factors, n, d);
    if (Failed(r))
        return r;
    const double ireq = ib / d;
    eConductorSize size = 0;
    double iz = 0.0;
    r = BT::FindSizeFromIwithTol(ireq, p.tolerance, table, p.lower, p.upper, size, iz);
    if (Failed(r))
        return r;
    if (!SmallestCovering(table, size, p.lower))
        return QVE_E_NO_ROW_COVERS_CURRENT;
    results.parallelCount = n;
    results.requiredIz = ireq;
    results.size = size;
    results.section = BT::SectionFromSize(size);
    results.iz = iz;
    results.correctedIz = iz * k * factors.f1 * factors.f2;
    results.tolerance = imposedCount ? 0.0 : p.tolerance;
    results.parallelFactor = factors.f1 * factors.f2;
    return QVE_S_OK;
}

double FormulaIz(const QVIzFormulaData& record, double section)
{
    if (record.form == 2)
        return QVElecComputations::Iz_Formula2(section, record.a, record.m, record.b, record.n);
    return QVElecComputations::Iz_Formula1(section, record.a, record.m);
}

const QVIzFormulaData* FormulaRecordFor(const QVIzFormulaData* list, double section)
{
    for (const QVIzFormulaData* rec = list; rec->maxSize != 0; ++rec) {
        if (BT::SectionFromSize(rec->minSize) <= section && section <= BT::SectionFromSize(rec->maxSize))
            return rec;
    }
    return nullptr;
}

namespace {

eCondSizeDescriptionSystem SystemOf(eConductorSize size)
{
    if (size >= 1000050 && size <= 1250000)
        return CSDS_METRIC;
    if (size >= 2000820 && size <= 3020000)
        return CSDS_AWG_KCMIL;
    return CSDS_NONE;
}

double FormulaIzAt(const QVIzFormulaData* list, double section)
{
    const QVIzFormulaData* rec = FormulaRecordFor(list, section);
    return rec != nullptr ? FormulaIz(*rec, section) : 0.0;
}

// Theoretical section of a record for a current; 0 when it cannot be computed.
double TheoreticalSection(const QVIzFormulaData& rec, double current)
{
    double s = 0.0;
    const QVResult r = rec.form == 2
                           ? QVElecComputations::CpteSectionFromI_Formula2(current, rec.a, rec.m, rec.b, rec.n, s)
                           : QVElecComputations::CpteSectionFromI_Formula1(current, rec.a, rec.m, s);
    return Failed(r) ? 0.0 : s;
}

} // namespace

QVResult CommonFormulaSizing(const QVStandardForInstallDesign* standard, const QVIzFormulaData* list,
                             const QVIzSizingData& input, QVIzSizingResults& results)
{
    std::memset(&results, 0, sizeof results);
    const bool imposedSize = (input.flags & QV_IZS_IMPOSED_SIZE) != 0;
    const bool imposedCount = (input.flags & QV_IZS_IMPOSED_COUNT) != 0;
    if (imposedSize && imposedCount)
        return QVE_E_INVALID_PARAM;
    if (list == nullptr || list->maxSize == 0)
        return QVE_E_TABLE_SIZING;

    double t = 0.0;
    QVResult r = Tolerance(standard, input, t);
    if (Failed(r))
        return r;
    const IzInstallConditions conditions = Conditions(input);
    Factors factors(standard, input, conditions);
    const double k = input.correctionFactor;
    const double ib = input.designCurrent;

    if (imposedSize) {
        return SizeImposed(standard, input, FormulaIzAt(list, BT::SectionFromSize(input.imposedSize)), t, factors,
                           results);
    }

    const eCondSizeDescriptionSystem system = SystemOf(list->maxSize);
    const QVIzFormulaData* last = list;
    while ((last + 1)->maxSize != 0)
        ++last;
    eConductorSize lower = 0, upperBound = 0;
    r = BoundSizes(system, input, lower, upperBound);
    if (Failed(r))
        return r;
    eConductorSize upper = last->maxSize;
    if (upperBound != 0 && BT::SectionFromSize(upperBound) < BT::SectionFromSize(upper))
        upper = upperBound;
    const double upperSection = BT::SectionFromSize(upper);
    const double lowerSection = BT::SectionFromSize(lower);
    uint16_t n = 0;
    double d = 0.0;
    r = CountFor(standard, input, WithTolerance(FormulaIzAt(list, upperSection), t), false, factors, n, d);
    if (Failed(r))
        return r;
    const double ireq = ib / d / (1.0 + t / 100.0);

    for (const QVIzFormulaData* rec = list; rec->maxSize != 0; ++rec) {
        const double s = TheoreticalSection(*rec, ireq);
        const double lo = BT::SectionFromSize(rec->minSize);
        const double hi = BT::SectionFromSize(rec->maxSize);
        eConductorSize size = 0;
        if (s >= lo && s <= hi) {
            if (s < lowerSection || s > upperSection)
                return QVE_E_NO_SIZE_SATISFIES;
            r = BT::FindCondSizeAboveArea(s, qv::mp::AREA_UNIT_MM2, 1.0, system, size);
            if (Failed(r))
                return r;
        } else if (s > 0.0 && s < lo) {
            // The section falls between two ranges of the list: the first size of
            // this range is the smallest that the formulas cover.
            if (s < lowerSection || lo > upperSection)
                return QVE_E_NO_SIZE_SATISFIES;
            size = rec->minSize;
        } else {
            continue;
        }
        results.theoreticalSection = s;
        results.size = size;
        results.section = BT::SectionFromSize(size);
        const QVIzFormulaData* at = FormulaRecordFor(list, results.section);
        results.iz = FormulaIz(at != nullptr ? *at : *rec, results.section);
        results.correctedIz = results.iz * k * factors.f1 * factors.f2;
        results.parallelCount = n;
        results.requiredIz = ireq;
        results.tolerance = imposedCount ? 0.0 : t;
        results.parallelFactor = factors.f1 * factors.f2;
        return QVE_S_OK;
    }
    return QVE_E_NO_SIZE_SATISFIES;
}

} // namespace qv::elec::detail
