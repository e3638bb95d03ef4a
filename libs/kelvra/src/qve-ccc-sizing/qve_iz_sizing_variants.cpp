// The admissible-current variants: how each standard selects its table or
// formula list for a sizing and for the Iz of one conductor.
#include "qve_iz_sizing_variants.h"

#include <cmath>
#include <cstring>
#include <new>
#include <vector>

#include "kelvra/qve_elec_basic_tools.h"
#include "qve_iz_common_sizing.h"
#include "standards/iec_60364/qve_elstd_iec60364.h"
#include "standards/nf_c13200_2018/qve_elstd_nfc13200.h"
#include "standards/nf_c15100_2015/qve_elstd_nfc15100.h"
#include "standards/usa_nec_2014/qve_elstd_nec2014.h"

namespace qv::elec::detail {

namespace {

namespace BT = QVElecBasicTools;

// Cut-off for treating a conductor's own voltage as not given; a test against exactly zero would
// let a tiny rounding residue pass as a real voltage.
constexpr double kEpsilon = 2.220446049250313e-16;

// The initializers are positional, so their order has to follow the fields of IzTableKey. Both
// overloads fill the same nine fields and have to change together, or a sizing and a query of the
// same conductor would look up different tables.
IzTableKey KeyOf(const QVIzSizingData& in)
{
    return IzTableKey{in.voltage,        in.supplyType,        in.wiringSystemType, in.material, in.insulation,
                      in.maxTemperature, in.cableVoltageRange, in.methodId,         in.layout};
}

IzTableKey KeyOf(const QVIzConductorData& c, const IzInstallConditions& cond)
{
    // The conductor's own voltage wins over that of the installation. With 0 on the conductor and
    // 400 in the conditions the key gets 400; with 230 on the conductor it gets 230. A negative
    // voltage also falls back.
    const double voltage = c.voltage > kEpsilon ? c.voltage : cond.voltage;
    return IzTableKey{voltage,          cond.supplyType,     c.wiringSystemType, c.material, c.insulation,
                      c.maxTemperature, c.cableVoltageRange, cond.methodId,      cond.layout};
}

// Loaded conductors of the IEC tables for a sizing (supply types 1, 2, 10: 2;
// 3, 4, 5: 3) and for a conductor query (1, 2: 2; 3, 4: 3); 0 none.
uint16_t IecLoadedForSizing(uint16_t supply)
{
    if (supply == 1 || supply == 2 || supply == 10)
        return 2;
    if (supply >= 3 && supply <= 5)
        return 3;
    // In a sizing this 0 still goes to the table selector as the loaded count; only the conductor
    // query stops on it beforehand.
    return 0;
}

// Narrower than the sizing rule: supply type 5 counts 3 loaded conductors in a sizing but 0 here,
// and type 10 counts 2 there but 0 here.
uint16_t LoadedForQuery(uint16_t supply)
{
    if (supply == 1 || supply == 2)
        return 2;
    if (supply == 3 || supply == 4)
        return 3;
    return 0;
}

// A variant that selects a table by key: the shared steps of its table sizing
// and of its Iz query.
class TableIzSizing : public QVIzSizing {
public:
    using QVIzSizing::QVIzSizing;

protected:
    // Select is called with the key and a table pointer to fill, and returns a result code. The
    // caller passes the code for a null standard because the variants differ in it: the NEC one
    // reports QVE_E_FAIL, the others QVE_E_NO_STANDARD.
    template <typename Select>
    QVResult SizeOverTable(const QVIzSizingData& in, QVIzSizingResults& out, QVResult noStandard, Select select)
    {
        // Cleared before the first check, so that each early return hands back zeroed results
        // instead of the caller's old content.
        std::memset(&out, 0, sizeof out);
        if (m_standard == nullptr)
            return noStandard;
        if (!m_standard->SupportsIzTables())
            return QVE_E_TABLE_SIZING;
        const QVCableIzData* table = nullptr;
        // The selector runs only after the null check above, which lets the selectors dereference
        // m_standard without a test of their own. Its failure code goes to the caller unchanged.
        const QVResult r = select(KeyOf(in), table);
        if (Failed(r))
            return r;
        return CommonTableSizing(m_standard, table, in, out);
    }

    // The query counterpart of SizeOverTable: the same checks in the same order, but the key comes
    // from the conductor and the conditions, and a null standard gives QVE_E_FAIL in every variant
    // that uses it.
    template <typename Select>
    QVResult IzFromTable(const QVIzConductorData& c, const IzInstallConditions& cond, double& iz, Select select)
    {
        iz = 0.0;
        if (m_standard == nullptr)
            return QVE_E_FAIL;
        if (!m_standard->SupportsIzTables())
            return QVE_E_TABLE_SIZING;
        const QVCableIzData* table = nullptr;
        const QVResult r = select(KeyOf(c, cond), table);
        if (Failed(r))
            return r;
        // The value found for the size is the answer as it stands; no method factor is applied on
        // this path.
        return BT::FindIzFromSize(c.size, table, iz);
    }
};

// The IEC selector needs the number of loaded conductors besides the key, so each method works it
// out first and its lambda captures it by value.
class IecIzSizing final : public TableIzSizing {
public:
    using TableIzSizing::TableIzSizing;

    QVResult SizeByTable(const QVIzSizingData& in, QVIzSizingResults& out) override
    {
        const uint16_t loaded = IecLoadedForSizing(in.supplyType);
        return SizeOverTable(in, out, QVE_E_NO_STANDARD, [loaded](const IzTableKey& key, const QVCableIzData*& t) {
            return iec60364::SelectIzTable(key, loaded, t);
        });
    }

    QVResult SizeByFormula(const QVIzSizingData&, QVIzSizingResults& out) override
    {
        std::memset(&out, 0, sizeof out);
        return QVE_E_NOT_IMPL;
    }

    QVResult GetConductorIz(const QVIzConductorData& c, const IzInstallConditions& cond, double& iz) override
    {
        const uint16_t loaded = LoadedForQuery(cond.supplyType);
        return IzFromTable(c, cond, iz, [loaded](const IzTableKey& key, const QVCableIzData*& t) {
            // A supply type without a loaded count ends here, before the selector sees a count of
            // 0. Type 5, for example, gives QVE_E_TABLE_SIZING.
            return loaded == 0 ? QVE_E_TABLE_SIZING : iec60364::SelectIzTable(key, loaded, t);
        });
    }

    QVResult GetConductorIzByFormula(const QVIzConductorData& c, const IzInstallConditions& cond, double& iz) override
    {
        iz = 0.0;
        if (m_standard == nullptr)
            return QVE_E_FAIL;
        if (!m_standard->SupportsIzFormulas())
            return QVE_E_FORMULA_SIZING;
        // Left uninitialized, so it may be read only once GetIzFormula has succeeded. This class
        // does not override GetIzFormula, so the inherited one supplies the record.
        QVIzFormulaData f;
        const QVResult r = GetIzFormula(c, cond, f);
        if (Failed(r))
            return r;
        iz = FormulaIz(f, BT::SectionFromSize(c.size));
        return QVE_S_OK;
    }
};

// The selector takes the standard itself besides the key, so the lambdas capture this. They
// dereference m_standard only when called, which the shared steps do after their null check.
class NfC13200IzSizing final : public TableIzSizing {
public:
    using TableIzSizing::TableIzSizing;

    QVResult SizeByTable(const QVIzSizingData& in, QVIzSizingResults& out) override
    {
        return SizeOverTable(in, out, QVE_E_NO_STANDARD, [this](const IzTableKey& key, const QVCableIzData*& t) {
            return nfc13200::SelectIzTable(*m_standard, key, t);
        });
    }

    QVResult SizeByFormula(const QVIzSizingData&, QVIzSizingResults& out) override
    {
        std::memset(&out, 0, sizeof out);
        return QVE_E_FORMULA_SIZING;
    }

    QVResult GetConductorIz(const QVIzConductorData& c, const IzInstallConditions& cond, double& iz) override
    {
        return IzFromTable(c, cond, iz, [this](const IzTableKey& key, const QVCableIzData*& t) {
            return nfc13200::SelectIzTable(*m_standard, key, t);
        });
    }
};

// The selectors used here return a method factor f0 along with the table or list, which the
// selector signature of TableIzSizing has no place for. Each method therefore makes its own checks
// and must apply f0 exactly once.
class NfC15100IzSizing final : public QVIzSizing {
public:
    using QVIzSizing::QVIzSizing;

    QVResult SizeByTable(const QVIzSizingData& in, QVIzSizingResults& out) override
    {
        std::memset(&out, 0, sizeof out);
        if (m_standard == nullptr)
            return QVE_E_NO_STANDARD;
        if (!m_standard->SupportsIzTables())
            return QVE_E_TABLE_SIZING;
        const QVCableIzData* table = nullptr;
        double f0 = 0.0;
        // Any failure of the selector is reported as QVE_E_TABLE_SIZING; its own code is dropped,
        // unlike in the TableIzSizing variants.
        if (Failed(nfc15100::SelectIzTable(KeyOf(in), table, f0)))
            return QVE_E_TABLE_SIZING;
        // A factor of exactly 1 changes nothing, so the selected table is used directly and no
        // memory is allocated.
        if (f0 == 1.0)
            return CommonTableSizing(m_standard, table, in, out);
        // Size over a copy of the table corrected by the method factor.
        try {
            // The selected table is const and stays as it is; the factor goes into a private copy.
            // With f0 = 0.8 a row of 100 A becomes 80 A, while its size and marks are kept.
            std::vector<QVCableIzData> corrected;
            const QVCableIzData* row = table;
            // The table has no stored length: a row of size 0 ends it. After the loop row points
            // at that marker, which the next step needs.
            for (; row->size != 0; ++row)
                corrected.push_back({row->size, row->marks, row->iz * f0});
            corrected.push_back(*row); // the end marker with its marks
            // The copy dies when this method returns, so nothing in the results may point into it.
            return CommonTableSizing(m_standard, corrected.data(), in, out);
        } catch (const std::bad_alloc& e) {
            // Growing the vector can throw; the exception is logged and turned into a result code
            // so that it does not leave this method.
            LogFormatted(m_context, kEngineLogCategory, 0, -1, "src\\qve-ccc-sizing\\qve_conductors_ccc_sizing", 0,
                         kBadAllocMessage, e.what());
            return QVE_E_OUT_OF_MEMORY;
        }
    }

    QVResult SizeByFormula(const QVIzSizingData& in, QVIzSizingResults& out) override
    {
        std::memset(&out, 0, sizeof out);
        if (m_standard == nullptr)
            return QVE_E_NO_STANDARD;
        const QVIzFormulaData* list = nullptr;
        double f0 = 0.0;
        // The order matters: the selector is asked only when the standard supports formulas, and
        // both refusals give the same code.
        if (!m_standard->SupportsIzFormulas() || Failed(nfc15100::SelectIzFormulas(KeyOf(in), list, f0))) {
            return QVE_E_FORMULA_SIZING;
        }
        if (f0 == 1.0)
            return CommonFormulaSizing(m_standard, list, in, out);
        try {
            std::vector<QVIzFormulaData> corrected;
            for (const QVIzFormulaData* rec = list; rec->maxSize != 0; ++rec) {
                corrected.push_back(*rec);
                // Only the coefficient is scaled. Iz is a·S^m, so a factor on a scales the current
                // equally at each section, whereas changing m would bend the curve.
                corrected.back().a *= f0;
            }
            // A zeroed record has maxSize 0, the mark that ends a formula list; without it a
            // reader of the copy would run past its end.
            corrected.push_back(QVIzFormulaData{});
            return CommonFormulaSizing(m_standard, corrected.data(), in, out);
        } catch (const std::bad_alloc& e) {
            LogFormatted(m_context, kEngineLogCategory, 0, -1, "src\\qve-ccc-sizing\\qve_conductors_ccc_sizing", 0,
                         kBadAllocMessage, e.what());
            return QVE_E_OUT_OF_MEMORY;
        }
    }

    QVResult GetConductorIz(const QVIzConductorData& c, const IzInstallConditions& cond, double& iz) override
    {
        iz = 0.0;
        if (m_standard == nullptr)
            return QVE_E_FAIL;
        if (!m_standard->SupportsIzTables())
            return QVE_E_TABLE_SIZING;
        const QVCableIzData* table = nullptr;
        double f0 = 0.0;
        if (Failed(nfc15100::SelectIzTable(KeyOf(c, cond), table, f0)))
            return QVE_E_TABLE_SIZING;
        const QVResult r = BT::FindIzFromSize(c.size, table, iz);
        // Scaling the value found gives the same current as a lookup in the corrected copy of
        // SizeByTable, without building one. A failed lookup is not scaled.
        if (Succeeded(r))
            iz *= f0;
        return r;
    }

    QVResult GetConductorIzByFormula(const QVIzConductorData& c, const IzInstallConditions& cond, double& iz) override
    {
        iz = 0.0;
        if (m_standard == nullptr)
            return QVE_E_NO_STANDARD;
        // Size 0 names no conductor and is refused here, whereas GetIzFormula accepts it as a
        // request for the first record.
        if (c.size == 0)
            return QVE_E_NO_FORMULA_DATA;
        const QVIzFormulaData* list = nullptr;
        double f0 = 0.0;
        if (!m_standard->SupportsIzFormulas() || Failed(nfc15100::SelectIzFormulas(KeyOf(c, cond), list, f0))) {
            return QVE_E_FORMULA_SIZING;
        }
        const double section = BT::SectionFromSize(c.size);
        const QVIzFormulaData* rec = FormulaRecordFor(list, section);
        if (rec == nullptr)
            return QVE_E_FORMULA_SIZING;
        // The factor is applied to the result because the record comes straight from the
        // uncorrected list. With a = 10, m = 0.5, f0 = 0.9 and a section of 4 the current is 10 ·
        // 2 · 0.9 = 18.
        iz = rec->a * std::pow(section, rec->m) * f0;
        return QVE_S_OK;
    }

    QVResult GetIzFormula(const QVIzConductorData& c, const IzInstallConditions& cond,
                          QVIzFormulaData& formula) override
    {
        std::memset(&formula, 0, sizeof formula);
        if (m_standard == nullptr)
            return QVE_E_NO_STANDARD;
        const QVIzFormulaData* list = nullptr;
        double f0 = 0.0;
        if (!m_standard->SupportsIzFormulas() || Failed(nfc15100::SelectIzFormulas(KeyOf(c, cond), list, f0))) {
            return QVE_E_TABLE_SIZING;
        }
        // Without a size the first record of the list is taken, whatever its range.
        const QVIzFormulaData* rec = c.size == 0 ? list : FormulaRecordFor(list, BT::SectionFromSize(c.size));
        // The second test catches an empty list, whose first record is already the end marker.
        if (rec == nullptr || rec->maxSize == 0)
            return QVE_E_TABLE_SIZING;
        formula = *rec;
        // The caller's copy is scaled, not the list. The factor is then already in the
        // coefficient, and a caller that evaluates the record must not apply it again.
        formula.a *= f0;
        return QVE_S_OK;
    }
};

// The NEC selector already has the signature the shared steps expect, so it is passed directly
// without a lambda. Formula sizing is not overridden here and stays as inherited.
class NecIzSizing final : public TableIzSizing {
public:
    using TableIzSizing::TableIzSizing;

    QVResult SizeByTable(const QVIzSizingData& in, QVIzSizingResults& out) override
    {
        return SizeOverTable(in, out, QVE_E_FAIL, &nec2014::SelectIzTable);
    }

    QVResult GetConductorIz(const QVIzConductorData& c, const IzInstallConditions& cond, double& iz) override
    {
        return IzFromTable(c, cond, iz, &nec2014::SelectIzTable);
    }
};

} // namespace

// These four identifiers have to match the cases of MakeIzSizingVariant; one added here alone
// would announce a variant that the factory answers with null.
bool HasIzSizingVariant(uint16_t id)
{
    return id == QV_STDID_WSS_IEC60364_5_52_2009 || id == QV_STDID_EIDSGN_NF_C13200_2018 ||
           id == QV_STDID_EIDSGN_NF_C15100_2015 || id == QV_STDID_WSS_NEC_2014;
}

// The standard must not be null, since its identifier is read at once. The object is allocated
// with new and passes to the caller.
QVIzSizing* MakeIzSizingVariant(QVStandardForInstallDesign* standard, ICalcEngineClient* client)
{
    switch (standard->GetStandardID()) {
    case QV_STDID_WSS_IEC60364_5_52_2009: return new (std::nothrow) IecIzSizing(standard, client);
    case QV_STDID_EIDSGN_NF_C13200_2018: return new (std::nothrow) NfC13200IzSizing(standard, client);
    case QV_STDID_EIDSGN_NF_C15100_2015: return new (std::nothrow) NfC15100IzSizing(standard, client);
    case QV_STDID_WSS_NEC_2014: return new (std::nothrow) NecIzSizing(standard, client);
    default: return nullptr;
    }
}

} // namespace qv::elec::detail
