// One class level of an entity: its constructor over a record, the binding of
// its declared properties and its share of the validity rule.
#pragma once

#include <iterator>

#include "kelvra/qve_elec_entity.h"

namespace qv::elec::detail {

constexpr uint16_t kU8 = PropertyItemSize<unsigned char>();
constexpr uint16_t kU16 = PropertyItemSize<uint16_t>();
constexpr uint16_t kU32 = PropertyItemSize<uint32_t>();
constexpr uint16_t kF64 = PropertyItemSize<double>();
constexpr uint16_t kCx = PropertyItemSize<std::complex<double>>();
constexpr uint16_t kPtr = PropertyItemSize<void*>();

// The text of a property identifier in a table of (identifier, text).
struct QVPropertyText {
    unsigned int id;
    const char* text;
};

template <size_t N>
const char* TextOf(const QVPropertyText (&table)[N], unsigned int id)
{
    for (const auto& t : table) {
        if (t.id == id)
            return t.text;
    }
    return "";
}

} // namespace qv::elec::detail

// A level's constructor binds its properties of a built record and applies
// its fixed values; the chain binds the parents' levels too.
#define QVE_ENTITY_LEVEL(Class, Parent, Specs) \
    Class::Class(QVData* record) : Parent(record) \
    { \
        if (IsBuilded()) { \
            BindProperties(m_props, Specs, std::size(Specs), false); \
            AfterInit(); \
        } \
    } \
    void Class::BindChain(bool build) \
    { \
        BindProperties(m_props, Specs, std::size(Specs), true); \
        if (build) \
            Parent::BindChain(true); \
    } \
    bool Class::IsValid() const { return Parent::IsValid() && SlotsValid(m_props, std::size(Specs)); }
