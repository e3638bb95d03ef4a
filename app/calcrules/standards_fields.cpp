/*
 * Gives access by name to the fields of a TDefVarSi record through one table of names, byte
 * offsets and kinds. DefVarFieldNames lists the table, and SetDefVarField finds the row, checks
 * the text against the kind and writes the raw bytes at the offset. The compiler does not compare
 * a row's kind with its member's type, so a wrong kind would write the wrong number of bytes into
 * the record.
 */
#include "calcrules/standards_fields.h"

#include "records/def_var_si.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace fer {

namespace {

// The kind fixes both the accepted range and the width written: one byte for Flag and Byte, an
// int16_t for Small, a float for Single, and a length-limited string for Text.
enum class Kind { Text, Flag, Single, Small, Byte };

struct Field {
    const char* name;
    std::size_t offset;
    Kind kind;
    std::size_t capacity; // characters of a text field
};

// The member's name yields both the text and the offset, so the two cannot drift apart. Renaming a
// member also renames the field for callers that pass its name.
#define FER_FIELD(f, k) \
    { \
#f, offsetof(TDefVarSi, f), Kind::k, 0 \
    }
// The capacity is taken from the member's own type, so it follows any change of its length.
#define FER_TEXT(f) \
    { \
#f, offsetof(TDefVarSi, f), Kind::Text, decltype(TDefVarSi::f)::maxLength \
    }

// A member without a row here is neither listed nor settable. The order of the rows is the order
// of DefVarFieldNames.
const Field kFields[] = {
    FER_TEXT(NORME),
    FER_FIELD(BCENELEC, Flag),
    FER_FIELD(R0_20_CU, Single),
    FER_FIELD(R0_20_ALU, Single),
    FER_FIELD(R0_PVC, Single),
    FER_FIELD(R0_PR, Single),
    FER_FIELD(R1_PVC, Single),
    FER_FIELD(R1_PR, Single),
    FER_FIELD(R2_PVC, Single),
    FER_FIELD(R2_PR, Single),
    FER_FIELD(R2_PVC300, Single),
    FER_FIELD(R2_PR300, Single),
    FER_FIELD(R3_PVC, Single),
    FER_FIELD(R3_PR, Single),
    FER_FIELD(R3_PVC300, Single),
    FER_FIELD(R3_PR300, Single),
    FER_FIELD(REACT_MULT, Single),
    FER_FIELD(REACT_PLAT, Single),
    FER_FIELD(REACT_SEPA, Single),
    FER_FIELD(COEF_U_VIDE, Single),
    FER_FIELD(C_MIN, Single),
    FER_FIELD(C_MAX, Single),
    FER_FIELD(SECMAXUNI, Single),
    FER_FIELD(SECMAXMULTI, Single),
    FER_FIELD(RES_SOL, Single),
    FER_FIELD(KIMAGPDJ, Single),
    FER_FIELD(KIMAGDIS, Single),
    FER_FIELD(T_AIR, Small),
    FER_FIELD(T_SOL, Small),
    FER_FIELD(DU_ECLAI_PRIVE, Single),
    FER_FIELD(DU_AUTRE_PRIVE, Single),
    FER_FIELD(DU_ECLAI_PUBLI, Single),
    FER_FIELD(DU_AUTRE_PUBLI, Single),
    FER_FIELD(DU_DEMARRAGE, Byte),
    FER_FIELD(SECMIN_ECLAI, Single),
    FER_FIELD(SECMIN_AUTRE, Single),
    FER_FIELD(NOM_CABLE, Byte),
    FER_FIELD(CALCUL_UC, Byte),
    FER_FIELD(CODE_NORME, Byte),
    FER_FIELD(Is1P1DAuto, Flag),
    FER_FIELD(NrmFrequence, Small),
    FER_TEXT(Famille),
    FER_TEXT(NrmAnnee),
    FER_TEXT(NrmIntitule),
    FER_TEXT(NrmPays),
    FER_TEXT(NrmCommentaires),
    FER_FIELD(NrmActive, Flag),
    FER_FIELD(IsDemiNeAutorSansDecl, Flag),
    FER_FIELD(IsHarmoCEI, Flag),
    FER_FIELD(KNeutre, Single),
    FER_FIELD(IsSurchC15100, Flag),
    FER_FIELD(IsTypeMarine, Flag),
    FER_FIELD(IsTypeMarine85, Flag),
    FER_FIELD(IsNormeUK, Flag),
    FER_FIELD(IsVdeTuc5s, Flag),
    FER_FIELD(IsC15100France, Flag),
    FER_FIELD(IsTNImpedAutorise, Flag),
    FER_TEXT(RefCalculIz),
    FER_TEXT(RefCalculIk),
    FER_FIELD(AFDDRequis, Flag),
    FER_FIELD(AFDDCalMax, Single),
};

#undef FER_FIELD
#undef FER_TEXT

bool ToInteger(const QString& value, long long lo, long long hi, long long& out)
{
    // Empty text means 0 and skips the range test, which is harmless as 0 lies within every range
    // passed below.
    if (value.isEmpty()) {
        out = 0;
        return true;
    }
    bool ok = false;
    // On failure `out` may hold a rejected number, so callers must test the result before using
    // it.
    out = value.toLongLong(&ok);
    return ok && out >= lo && out <= hi;
}

} // namespace

QStringList DefVarFieldNames()
{
    QStringList names;
    for (const Field& f : kFields)
        names << QString::fromLatin1(f.name);
    return names;
}

// Each value is checked before anything is written, so a refused one leaves the record as it was.
// `error` may be null and is not touched on success.
bool SetDefVarField(TDefVarSi& rec, const QString& field, const QString& value, QString* error)
{
    auto fail = [&](const QString& why) {
        if (error != nullptr)
            *error = field + QStringLiteral(": ") + why;
        return false;
    };
    for (const Field& f : kFields) {
        // Names must match exactly, case included: "famille" does not find Famille.
        if (field != QLatin1String(f.name))
            continue;
        auto* at = reinterpret_cast<std::uint8_t*>(&rec) + f.offset;
        long long n = 0;
        switch (f.kind) {
        case Kind::Text:
            // Text that is too long is refused rather than cut.
            if (std::size_t(value.size()) > f.capacity)
                return fail(QStringLiteral("text longer than %1 characters").arg(f.capacity));
            textfield::writeShort(at, f.capacity, value);
            return true;
        case Kind::Flag:
            if (!ToInteger(value, 0, 1, n))
                return fail(QStringLiteral("0 or 1 expected"));
            *at = static_cast<std::uint8_t>(n);
            return true;
        case Kind::Byte:
            if (!ToInteger(value, 0, 255, n))
                return fail(QStringLiteral("a number from 0 to 255 expected"));
            *at = static_cast<std::uint8_t>(n);
            return true;
        case Kind::Small: {
            if (!ToInteger(value, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max(), n))
                return fail(QStringLiteral("a whole number expected"));
            const auto v = static_cast<int16_t>(n);
            // Copying the bytes works at any offset, whereas writing through a cast pointer would
            // need an aligned one.
            std::memcpy(at, &v, sizeof v);
            return true;
        }
        case Kind::Single: {
            // Empty text gives 0. QString::toFloat reads a decimal point, so "0,5" is refused, and
            // the finite test turns away "nan" and "inf", which it would accept.
            bool ok = value.isEmpty();
            const float v = value.isEmpty() ? 0.0f : value.toFloat(&ok);
            if (!ok || !std::isfinite(v))
                return fail(QStringLiteral("a number expected"));
            std::memcpy(at, &v, sizeof v);
            return true;
        }
        }
    }
    // Reached when no name matched, since every kind returns from inside the loop.
    return fail(QStringLiteral("unknown field"));
}

} // namespace fer
