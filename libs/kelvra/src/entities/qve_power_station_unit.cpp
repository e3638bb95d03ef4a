// Membership of a power station unit: generators and step-up transformers.
#include "entities/qve_psu_composition.h"
#include "kelvra/qve_elec_sources.h"

namespace qv::elec {

using detail::QVPSUComposition;

namespace {

// Keeps the generators and transformers of a power station unit linked in both directions: the
// unit's composition lists the member records, and each member points back to the unit's record.
// The add and remove methods update both sides, and the getters wrap a listed record in a new
// object. They reach the lists through one lookup, which yields null for an invalid unit.
QVPSUComposition* CompositionOf(const QVPowerStationUnit& unit)
{
    return unit.IsValid() ? static_cast<QVPSUComposition*>(unit.GetPtrPSUCompositionDataPtr()) : nullptr;
}

// Indexes count from 1, so index 1 reads element 0. A null set, index 0 or an index past the end
// gives a default-constructed Member instead of an error.
template <typename Member>
Member MemberAt(const std::vector<QVData*>* set, uint16_t index)
{
    if (set == nullptr || index == 0 || index > set->size())
        return Member();
    return Member((*set)[index - 1u]);
}

} // namespace

QVResult QVPowerStationUnit::AddGenerator(QVSynchronousGenerator& generator)
{
    QVPSUComposition* c = CompositionOf(*this);
    if (c == nullptr || generator.GetData() == nullptr)
        return QVE_E_MISSING_OBJECT;
    // Insert skips a record that is already listed, so adding a generator twice keeps its first
    // position.
    QVPSUComposition::Insert(c->generators, generator.GetData());
    generator.SetPowerStationUnitDataPtr(m_record.Get());
    return QVE_S_OK;
}

QVResult QVPowerStationUnit::RemoveGenerator(QVSynchronousGenerator& generator)
{
    QVPSUComposition* c = CompositionOf(*this);
    generator.SetPowerStationUnitDataPtr(nullptr);
    // Erasing closes the gap: once the first of two generators is gone, the second answers to
    // index 1.
    if (c == nullptr || !QVPSUComposition::Erase(c->generators, generator.GetData()))
        return QVE_E_MISSING_OBJECT;
    return QVE_S_OK;
}

QVResult QVPowerStationUnit::AddTransformer(QVTransformer& transformer)
{
    QVPSUComposition* c = CompositionOf(*this);
    if (c == nullptr || transformer.GetData() == nullptr)
        return QVE_E_MISSING_OBJECT;
    QVPSUComposition::Insert(c->transformers, transformer.GetData());
    transformer.SetPowerStationUnitDataPtr(m_record.Get());
    return QVE_S_OK;
}

QVResult QVPowerStationUnit::RemoveTransformer(QVTransformer& transformer)
{
    QVPSUComposition* c = CompositionOf(*this);
    transformer.SetPowerStationUnitDataPtr(nullptr);
    if (c == nullptr || !QVPSUComposition::Erase(c->transformers, transformer.GetData()))
        return QVE_E_MISSING_OBJECT;
    return QVE_S_OK;
}

bool QVPowerStationUnit::IsValidPSU() const
{
    const QVPSUComposition* c = CompositionOf(*this);
    // A unit counts as complete with at least one member of each kind.
    return c != nullptr && !c->generators.empty() && !c->transformers.empty();
}

QVSynchronousGenerator QVPowerStationUnit::GetFirstPSUGenerator() const { return GetPSUGeneratorByIndex(1); }

QVSynchronousGenerator QVPowerStationUnit::GetPSUGeneratorByIndex(uint16_t index) const
{
    const QVPSUComposition* c = CompositionOf(*this);
    return MemberAt<QVSynchronousGenerator>(c ? &c->generators : nullptr, index);
}

QVTransformer QVPowerStationUnit::GetFirstPSUTransfo() const { return GetPSUTransfoByIndex(1); }

QVTransformer QVPowerStationUnit::GetPSUTransfoByIndex(uint16_t index) const
{
    const QVPSUComposition* c = CompositionOf(*this);
    return MemberAt<QVTransformer>(c ? &c->transformers : nullptr, index);
}

} // namespace qv::elec
