/*
 * Upper-cases and cuts a reference text, and maps each record kind to a constant table of field
 * names and byte offsets. A caller picks a table by kind, reaches the fields through the offsets
 * and gets the text to store from HeldReference. Compile-time checks tie the listed fields to the
 * one text type whose length is the default cut.
 */
#include "records/held_references.h"

#include "records/rec_asi.h"
#include "records/rec_cir.h"
#include "records/rec_kan.h"
#include "records/rec_tab.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <type_traits>
#include <utility>

namespace fer {

namespace {

// Every field of the lists is a reference of 25 characters.
template <typename Field>
constexpr bool isReference = std::is_same_v<Field, WideText<kHeldReferenceLength + 1>>;

#define FER_HELD(record, member, name)                                                                                 \
    THeldReferenceField { name, offsetof(record, member) }
// An offset carries no type, so the field's type is checked here. A field added to a table below
// needs its own check line too.
#define FER_CHECK_HELD(record, member)                                                                                 \
    static_assert(isReference<std::remove_cvref_t<decltype(std::declval<record&>().member)>>, #member)

FER_CHECK_HELD(TRecCir, DataSais.RepCir);
FER_CHECK_HELD(TRecCir, DataSais.TabAmont);
FER_CHECK_HELD(TRecCir, DataSais.JdbAmont);
FER_CHECK_HELD(TRecCir, CtrlX2.RepAval);
FER_CHECK_HELD(TRecCir, CtrlX2.JdBAval);
FER_CHECK_HELD(TRecCir, CtrlX2.RepRecept);
FER_CHECK_HELD(TRecCir, DataSais.RepereCable);
FER_CHECK_HELD(TRecTab, TabData.RepTab);
FER_CHECK_HELD(TRecTab, TabData.CircAmontN);
FER_CHECK_HELD(TRecTab, TabData.CircAmontS);
FER_CHECK_HELD(TRecKan, KanData.RepKan);
FER_CHECK_HELD(TRecKan, KanData.CircAmontKan);
FER_CHECK_HELD(TRecASI, AsiData.RepTab);
FER_CHECK_HELD(TRecASI, AsiData.ASI_Repere);

// Static storage keeps the spans handed out below valid for the whole run. Names are
// case-sensitive: JdbAmont, but JdBAval.
const std::array kCircuit{
    FER_HELD(TRecCir, DataSais.RepCir, "RepCir"),         FER_HELD(TRecCir, DataSais.TabAmont, "TabAmont"),
    FER_HELD(TRecCir, DataSais.JdbAmont, "JdbAmont"),     FER_HELD(TRecCir, CtrlX2.RepAval, "RepAval"),
    FER_HELD(TRecCir, CtrlX2.JdBAval, "JdBAval"),         FER_HELD(TRecCir, CtrlX2.RepRecept, "RepRecept"),
    FER_HELD(TRecCir, DataSais.RepereCable, "RepereCable"),
};
const std::array kBoard{
    FER_HELD(TRecTab, TabData.RepTab, "RepTab"),
    FER_HELD(TRecTab, TabData.CircAmontN, "CircAmontN"),
    FER_HELD(TRecTab, TabData.CircAmontS, "CircAmontS"),
};
const std::array kTrunking{
    FER_HELD(TRecKan, KanData.RepKan, "RepKan"),
    FER_HELD(TRecKan, KanData.CircAmontKan, "CircAmontKan"),
};
// RepTab also names a field of kBoard, so a name identifies a field only together with its record
// kind.
const std::array kUps{
    FER_HELD(TRecASI, AsiData.RepTab, "RepTab"),
    FER_HELD(TRecASI, AsiData.ASI_Repere, "ASI_Repere"),
};

#undef FER_HELD
#undef FER_CHECK_HELD

} // namespace

QString HeldReference(QStringView text, std::size_t length)
{
    // Upper-casing must precede the cut because it can lengthen the text: 24 letters and "ß"
    // become 26 units, of which 25 stay.
    const QString upper = text.toString().toUpper();
    qsizetype n = std::min<qsizetype>(upper.size(), qsizetype(length));
    for (qsizetype i = 0; i < n; ++i)
        if (upper[i].unicode() == 0) {
            n = i;
            break;
        }
    // A cut after 24 letters and half of a two-unit character steps back from 25 to 24. When
    // nothing was cut, n equals the size and the text stays as it is.
    if (n > 0 && n < upper.size() && upper[n - 1].isHighSurrogate())
        --n;
    return n == upper.size() ? upper : upper.left(n);
}

std::span<const THeldReferenceField> HeldReferenceFields(THeldReferenceRecord kind)
{
    switch (kind) {
    case THeldReferenceRecord::Circuit: return kCircuit;
    case THeldReferenceRecord::Board: return kBoard;
    case THeldReferenceRecord::Trunking: return kTrunking;
    case THeldReferenceRecord::Ups: return kUps;
    }
    // Reached for a value outside the enumerators; the caller then gets an empty span to loop
    // over.
    return {};
}

} // namespace fer
