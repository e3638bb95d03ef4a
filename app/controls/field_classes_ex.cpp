/*
 * Supplies the dataset layer with a table that maps each field type to a factory, and holds the
 * range check of date and time fields. The table starts as a copy of the standard one and has
 * entries replaced by type; installing it overwrites the layer's defaults and also registers the
 * classes by name. Range checking sits in convert, after the base class's own conversion, and the
 * setters of the limits share the same check and message.
 */
#include "controls/field_classes_ex.h"

#include "platform/dataset/dataset.h"
#include "platform/dataset/db_error.h"

#include <cmath>

namespace fer {

using platform::makeFieldOf;
using platform::TFieldType;

TFloatFieldEx::TFloatFieldEx() { m_extraValidChars = QStringLiteral(",."); }

template <class Base>
void TDateRangeFieldEx<Base>::check(double v, double low, double high) const
{
    // Both limits are allowed values. NaN needs its own test because it compares false with either
    // limit and would otherwise pass. The four texts go into one arg call, so a "%3" inside a
    // field name is not replaced in turn.
    if (std::isnan(v) || v < low || v > high)
        throw platform::EDatabaseError(
            QStringLiteral("%1 n'est pas une valeur correcte pour le champ '%2'. Les valeurs doivent être "
                           "comprises entre %3 et %4")
                .arg(this->valueText(v), this->DisplayName(), this->valueText(low), this->valueText(high)));
}

template <class Base>
QVariant TDateRangeFieldEx<Base>::convert(const QVariant& value) const
{
    // The base class converts first, so the limits are compared with the converted value and not
    // with the raw input.
    const QVariant v = Base::convert(value);
    const double d = v.toDouble();
    // Two zeros mean that no range was set. One limit other than 0 is enough to leave the class
    // range: a time field given only a maximum of 0.5 accepts 0 to 0.5.
    if (m_min == 0 && m_max == 0)
        check(d, m_low, m_high);
    else
        check(d, m_min, m_max);
    return v;
}

template <class Base>
void TDateRangeFieldEx<Base>::SetMinValue(double v)
{
    // The new limit must itself lie in the class range. The check throws before the assignment, so
    // a refused limit leaves the old one in force.
    check(v, m_low, m_high);
    m_min = v;
    this->layoutChanged();
}

template <class Base>
void TDateRangeFieldEx<Base>::SetMaxValue(double v)
{
    check(v, m_low, m_high);
    m_max = v;
    this->layoutChanged();
}

// The member templates are defined in this file only, so a range field over another base class
// needs its own line here to link.
template class TDateRangeFieldEx<platform::TDateTimeField>;
template class TDateRangeFieldEx<platform::TDateField>;
template class TDateRangeFieldEx<platform::TTimeField>;

namespace {

// Builds the table by value: standard entries first, then the replacements, so a later set for the
// same type wins.
platform::TFieldClassTable makeTable()
{
    using T = TFieldType;
    // Types without a class of the program keep the standard class.
    platform::TFieldClassTable t = platform::standardFieldClasses();
    // The enum value is the index into the table.
    auto set = [&t](T type, platform::TFieldClass c) { t[size_t(type)] = c; };
    // These types get a null entry, which replaces whatever the standard table holds for them.
    for (T none : {T::ftUnknown, T::ftCursor, T::ftConnection, T::ftParams, T::ftStream, T::ftObject})
        set(none, nullptr);
    set(T::ftString, &makeFieldOf<TStringFieldEx>);
    set(T::ftFixedChar, &makeFieldOf<TStringFieldEx>);
    set(T::ftSmallint, &makeFieldOf<TSmallintFieldEx>);
    set(T::ftInteger, &makeFieldOf<TIntegerFieldEx>);
    set(T::ftWord, &makeFieldOf<TWordFieldEx>);
    set(T::ftBoolean, &makeFieldOf<TBooleanFieldEx>);
    set(T::ftFloat, &makeFieldOf<TFloatFieldEx>);
    set(T::ftCurrency, &makeFieldOf<TCurrencyFieldEx>);
    set(T::ftBCD, &makeFieldOf<TBCDFieldEx>);
    set(T::ftDate, &makeFieldOf<TDateFieldEx>);
    set(T::ftTime, &makeFieldOf<TTimeFieldEx>);
    set(T::ftDateTime, &makeFieldOf<TDateTimeFieldEx>);
    set(T::ftBytes, &makeFieldOf<TBytesFieldEx>);
    set(T::ftVarBytes, &makeFieldOf<TVarBytesFieldEx>);
    set(T::ftAutoInc, &makeFieldOf<TAutoIncFieldEx>);
    // Six binary types share one class; memo and graphic types have classes of their own below.
    for (T b : {T::ftBlob, T::ftFmtMemo, T::ftParadoxOle, T::ftDBaseOle, T::ftTypedBinary, T::ftOraBlob})
        set(b, &makeFieldOf<TBlobFieldEx>);
    set(T::ftMemo, &makeFieldOf<TMemoFieldEx>);
    set(T::ftOraClob, &makeFieldOf<TMemoFieldEx>);
    set(T::ftGraphic, &makeFieldOf<TGraphicFieldEx>);
    set(T::ftWideString, &makeFieldOf<TWideStringFieldEx>);
    set(T::ftLargeint, &makeFieldOf<TLargeintFieldEx>);
    set(T::ftADT, &makeFieldOf<TADTFieldEx>);
    set(T::ftArray, &makeFieldOf<TArrayFieldEx>);
    set(T::ftReference, &makeFieldOf<TReferenceFieldEx>);
    set(T::ftDataSet, &makeFieldOf<TDataSetFieldEx>);
    set(T::ftVariant, &makeFieldOf<TVariantFieldEx>);
    set(T::ftInterface, &makeFieldOf<TInterfaceFieldEx>);
    set(T::ftIDispatch, &makeFieldOf<TIDispatchFieldEx>);
    set(T::ftGuid, &makeFieldOf<TGuidFieldEx>);
    set(T::ftShortint, &makeFieldOf<TShortintFieldEx>);
    set(T::ftByte, &makeFieldOf<TByteFieldEx>);
    return t;
}

} // namespace

const platform::TFieldClassTable& FieldClassesEx()
{
    // Built at the first call and kept until the program ends, so the returned reference can be
    // held.
    static const platform::TFieldClassTable table = makeTable();
    return table;
}

void RegisterFieldClassesEx()
{
    using platform::RegisterFieldClass;
// The registered name is the class name turned into text. Renaming a class therefore changes the
// name under which stored definitions must look it up.
#define FER_REGISTER(C) RegisterFieldClass(QStringLiteral(#C), &makeFieldOf<C>)
    FER_REGISTER(TStringFieldEx);
    FER_REGISTER(TWideStringFieldEx);
    FER_REGISTER(TIntegerFieldEx);
    FER_REGISTER(TSmallintFieldEx);
    FER_REGISTER(TLargeintFieldEx);
    FER_REGISTER(TWordFieldEx);
    FER_REGISTER(TAutoIncFieldEx);
    FER_REGISTER(TFloatFieldEx);
    FER_REGISTER(TCurrencyFieldEx);
    FER_REGISTER(TBooleanFieldEx);
    FER_REGISTER(TBCDFieldEx);
    FER_REGISTER(TDateTimeFieldEx);
    FER_REGISTER(TDateFieldEx);
    FER_REGISTER(TTimeFieldEx);
    FER_REGISTER(TBlobFieldEx);
    FER_REGISTER(TMemoFieldEx);
    FER_REGISTER(TGraphicFieldEx);
    FER_REGISTER(TBytesFieldEx);
    FER_REGISTER(TVarBytesFieldEx);
    FER_REGISTER(TADTFieldEx);
    FER_REGISTER(TArrayFieldEx);
    FER_REGISTER(TDataSetFieldEx);
    FER_REGISTER(TReferenceFieldEx);
    FER_REGISTER(TVariantFieldEx);
    FER_REGISTER(TInterfaceFieldEx);
    FER_REGISTER(TIDispatchFieldEx);
    FER_REGISTER(TGuidFieldEx);
    FER_REGISTER(TAggregateFieldEx);
#undef FER_REGISTER
}

void InstallFieldClassesEx()
{
    // The whole table is assigned, so entries changed earlier in the defaults are lost. The
    // assignment is a copy: later changes to the defaults do not reach FieldClassesEx.
    platform::defaultFieldClasses() = FieldClassesEx();
    RegisterFieldClassesEx();
}

} // namespace fer
