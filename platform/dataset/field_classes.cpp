/*
 * Keeps two independent ways to pick the class of a new field: a table indexed by field type and a
 * registry keyed by class name. Both hold plain factory functions, which take no arguments and
 * hand the new field to the caller as a unique_ptr. The tables and the registry are function-local
 * statics, built on first use and shared by the whole program. Nothing here locks them, so changes
 * must not overlap with other access.
 */
#include "platform/dataset/field_classes.h"

#include "platform/dataset/db_error.h"

#include <QHash>

namespace platform {

namespace {

TFieldClassTable makeStandard()
{
    using T = TFieldType;
    // The empty braces set every entry to null, so a type without a set call below has no factory.
    TFieldClassTable t{};
    auto set = [&t](T type, TFieldClass c) { t[size_t(type)] = c; };
    set(T::ftString, &makeFieldOf<TStringField>);
    set(T::ftFixedChar, &makeFieldOf<TStringField>);
    set(T::ftSmallint, &makeFieldOf<TSmallintField>);
    set(T::ftInteger, &makeFieldOf<TIntegerField>);
    set(T::ftWord, &makeFieldOf<TWordField>);
    set(T::ftBoolean, &makeFieldOf<TBooleanField>);
    set(T::ftFloat, &makeFieldOf<TFloatField>);
    set(T::ftCurrency, &makeFieldOf<TCurrencyField>);
    set(T::ftBCD, &makeFieldOf<TBCDField>);
    set(T::ftFMTBcd, &makeFieldOf<TBCDField>);
    set(T::ftDate, &makeFieldOf<TDateField>);
    set(T::ftTime, &makeFieldOf<TTimeField>);
    set(T::ftDateTime, &makeFieldOf<TDateTimeField>);
    set(T::ftTimeStamp, &makeFieldOf<TDateTimeField>);
    set(T::ftOraTimeStamp, &makeFieldOf<TDateTimeField>);
    set(T::ftTimeStampOffset, &makeFieldOf<TDateTimeField>);
    set(T::ftBytes, &makeFieldOf<TBytesField>);
    set(T::ftVarBytes, &makeFieldOf<TVarBytesField>);
    set(T::ftAutoInc, &makeFieldOf<TAutoIncField>);
    // These types share one factory, which default-constructs the field, so one made for ftOraBlob
    // reports ftBlob from DataType().
    for (T b : {T::ftBlob, T::ftFmtMemo, T::ftParadoxOle, T::ftDBaseOle, T::ftTypedBinary, T::ftOraBlob})
        set(b, &makeFieldOf<TBlobField>);
    set(T::ftMemo, &makeFieldOf<TMemoField>);
    set(T::ftOraClob, &makeFieldOf<TMemoField>);
    set(T::ftWideMemo, &makeFieldOf<TMemoField>);
    set(T::ftGraphic, &makeFieldOf<TGraphicField>);
    set(T::ftWideString, &makeFieldOf<TWideStringField>);
    set(T::ftFixedWideChar, &makeFieldOf<TWideStringField>);
    set(T::ftLargeint, &makeFieldOf<TLargeintField>);
    set(T::ftADT, &makeFieldOf<TADTField>);
    set(T::ftArray, &makeFieldOf<TArrayField>);
    set(T::ftReference, &makeFieldOf<TReferenceField>);
    set(T::ftDataSet, &makeFieldOf<TDataSetField>);
    set(T::ftVariant, &makeFieldOf<TVariantField>);
    set(T::ftInterface, &makeFieldOf<TInterfaceField>);
    set(T::ftIDispatch, &makeFieldOf<TIDispatchField>);
    set(T::ftGuid, &makeFieldOf<TGuidField>);
    set(T::ftOraInterval, &makeFieldOf<TStringField>);
    set(T::ftShortint, &makeFieldOf<TShortintField>);
    set(T::ftByte, &makeFieldOf<TByteField>);
    set(T::ftLongWord, &makeFieldOf<TLargeintField>);
    set(T::ftExtended, &makeFieldOf<TFloatField>);
    set(T::ftSingle, [] { return std::unique_ptr<TField>(std::make_unique<TFloatField>(TFieldType::ftSingle)); });
    return t;
}

} // namespace

const TFieldClassTable& standardFieldClasses()
{
    static const TFieldClassTable table = makeStandard();
    return table;
}

TFieldClassTable& defaultFieldClasses()
{
    // A copy, so replacing an entry here leaves the standard table unchanged.
    static TFieldClassTable table = standardFieldClasses();
    return table;
}

namespace {

// The hash key is lower-cased, so the spelling given at registration is kept here for listing.
struct RegisteredClass {
    QString name;
    TFieldClass make;
};

QHash<QString, RegisteredClass>& registry()
{
    static QHash<QString, RegisteredClass> classes;
    return classes;
}

} // namespace

void RegisterFieldClass(const QString& className, TFieldClass make)
{
    // Registering "TMyField" and then "TMYFIELD" leaves one entry, with the later spelling and
    // factory.
    registry().insert(className.toLower(), RegisteredClass{className, make});
}

TFieldClass FindFieldClass(const QString& className)
{
    // constFind adds no entry for an unknown name, as operator[] would.
    const auto it = registry().constFind(className.toLower());
    return it == registry().constEnd() ? nullptr : it->make;
}

std::unique_ptr<TField> CreateFieldByClassName(const QString& className)
{
    // A name registered with a null factory also ends in the exception.
    if (TFieldClass make = FindFieldClass(className))
        return make();
    throw EDatabaseError(QStringLiteral("Class %1 not found").arg(className));
}

QStringList RegisteredFieldClassNames()
{
    QStringList out;
    for (const auto& c : registry())
        out << c.name;
    // QHash iterates in no fixed order; sorting makes the list stable.
    out.sort(Qt::CaseInsensitive);
    return out;
}

} // namespace platform
