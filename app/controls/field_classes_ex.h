#pragma once
// The program's field classes: the standard fields plus a value list for coded values
// (PickList), a mask of hidden list entries (LstMask), the order of offered codes
// (OrdreList), codes counted from 0 or 1 (BaseZero), a valid range for dates and
// times, an image index and an editor button style. InstallFieldClassesEx makes them
// the classes every dataset creates.
#include "platform/dataset/field.h"
#include "platform/dataset/field_classes.h"

#include <QStringList>
#include <cstdint>

namespace fer {

// Bit i set hides entry i of a value list; entries above 63 are never hidden.
using TLstMask = std::int64_t;

enum class TColumnButtonStyleEx { cbAuto, cbEllipsis, cbDownList, cbMemo, cbGraphic, cbNone };

// Presentation settings every class of the program carries.
class IFieldImageEx {
public:
    virtual ~IFieldImageEx() = default;
    virtual int ImageIndex() const = 0;
    virtual void SetImageIndex(int index) = 0;
};

class IFieldButtonEx {
public:
    virtual ~IFieldButtonEx() = default;
    virtual TColumnButtonStyleEx ButtonStyle() const = 0;
    virtual void SetButtonStyle(TColumnButtonStyleEx style) = 0;
};

// A field with a value list.
class IPickListField {
public:
    virtual ~IPickListField() = default;
    virtual const QStringList& PickList() const = 0;
    virtual void SetPickList(const QStringList& lines) = 0;
    virtual TLstMask LstMask() const = 0;
    virtual void SetLstMask(TLstMask mask) = 0;
};

// A coded field whose codes count from 0 or from 1.
class IBaseZeroField {
public:
    virtual ~IBaseZeroField() = default;
    virtual bool BaseZero() const = 0;
    virtual void SetBaseZero(bool on) = 0;
    virtual const QStringList& OrdreList() const = 0;
    virtual void SetOrdreList(const QStringList& lines) = 0;
};

// Date and time fields with a valid range.
class IDateRangeField {
public:
    virtual ~IDateRangeField() = default;
    virtual double MinValue() const = 0;
    virtual double MaxValue() const = 0;
    virtual void SetMinValue(double v) = 0;
    virtual void SetMaxValue(double v) = 0;
};

namespace fieldex {

template <class Base>
class WithImage : public Base, public IFieldImageEx {
public:
    using Base::Base;
    int ImageIndex() const override { return m_imageIndex; }
    void SetImageIndex(int index) override
    {
        m_imageIndex = index;
        this->layoutChanged();
    }

private:
    int m_imageIndex = -1;
};

template <class Base>
class WithButton : public WithImage<Base>, public IFieldButtonEx {
public:
    using WithImage<Base>::WithImage;
    TColumnButtonStyleEx ButtonStyle() const override { return m_buttonStyle; }
    void SetButtonStyle(TColumnButtonStyleEx style) override
    {
        m_buttonStyle = style;
        this->layoutChanged();
    }

private:
    TColumnButtonStyleEx m_buttonStyle = TColumnButtonStyleEx::cbAuto;
};

template <class Base>
class WithPickList : public WithButton<Base>, public IPickListField {
public:
    using WithButton<Base>::WithButton;
    const QStringList& PickList() const override { return m_pickList; }
    void SetPickList(const QStringList& lines) override
    {
        m_pickList = lines;
        this->layoutChanged();
    }
    TLstMask LstMask() const override { return m_mask; }
    void SetLstMask(TLstMask mask) override
    {
        if (mask == m_mask)
            return;
        m_mask = mask;
        this->layoutChanged();
    }

private:
    QStringList m_pickList;
    TLstMask m_mask = 0;
};

template <class Base>
class WithCodes : public WithPickList<Base>, public IBaseZeroField {
public:
    using WithPickList<Base>::WithPickList;
    bool BaseZero() const override { return m_baseZero; }
    void SetBaseZero(bool on) override { m_baseZero = on; }
    const QStringList& OrdreList() const override { return m_ordre; }
    void SetOrdreList(const QStringList& lines) override
    {
        m_ordre = lines;
        this->layoutChanged();
    }

private:
    bool m_baseZero = false;
    QStringList m_ordre;
};

} // namespace fieldex

class TStringFieldEx : public fieldex::WithPickList<platform::TStringField> {};
class TWideStringFieldEx : public fieldex::WithPickList<platform::TWideStringField> {};
class TIntegerFieldEx : public fieldex::WithPickList<platform::TIntegerField> {};
class TSmallintFieldEx : public fieldex::WithCodes<platform::TSmallintField> {};
class TShortintFieldEx : public platform::TShortintField {};
class TByteFieldEx : public fieldex::WithCodes<platform::TByteField> {};
class TLargeintFieldEx : public fieldex::WithPickList<platform::TLargeintField> {};
class TWordFieldEx : public fieldex::WithPickList<platform::TWordField> {};
class TAutoIncFieldEx : public fieldex::WithPickList<platform::TAutoIncField> {};
class TCurrencyFieldEx : public fieldex::WithPickList<platform::TCurrencyField> {};
class TBooleanFieldEx : public fieldex::WithPickList<platform::TBooleanField> {};
class TBCDFieldEx : public fieldex::WithPickList<platform::TBCDField> {};

// Accepts both "," and "." as the typed decimal separator.
class TFloatFieldEx : public fieldex::WithPickList<platform::TFloatField> {
public:
    TFloatFieldEx();
};

// Date, time and date-time fields: a value outside MinValue .. MaxValue (or, when both are 0,
// outside the class's fixed range) is refused with the program's message.
template <class Base>
class TDateRangeFieldEx : public fieldex::WithPickList<Base>, public IDateRangeField {
public:
    TDateRangeFieldEx(double low, double high) : m_low(low), m_high(high) {}
    double MinValue() const override { return m_min; }
    double MaxValue() const override { return m_max; }
    void SetMinValue(double v) override;
    void SetMaxValue(double v) override;
    double ClassLow() const { return m_low; }
    double ClassHigh() const { return m_high; }

protected:
    QVariant convert(const QVariant& value) const override;

private:
    void check(double v, double low, double high) const;
    double m_low, m_high;
    double m_min = 0, m_max = 0;
};

class TDateTimeFieldEx : public TDateRangeFieldEx<platform::TDateTimeField> {
public:
    TDateTimeFieldEx() : TDateRangeFieldEx(-99998.0, 999999999.0) {}
};
class TDateFieldEx : public TDateRangeFieldEx<platform::TDateField> {
public:
    TDateFieldEx() : TDateRangeFieldEx(-99998.0, 999999999.0) {}
};
class TTimeFieldEx : public TDateRangeFieldEx<platform::TTimeField> {
public:
    TTimeFieldEx() : TDateRangeFieldEx(0.0, 0.99999) {}
};

class TBlobFieldEx : public fieldex::WithButton<platform::TBlobField> {};
class TMemoFieldEx : public fieldex::WithButton<platform::TMemoField> {};
class TGraphicFieldEx : public fieldex::WithButton<platform::TGraphicField> {};

class TBytesFieldEx : public fieldex::WithImage<platform::TBytesField> {};
class TVarBytesFieldEx : public fieldex::WithImage<platform::TVarBytesField> {};
class TADTFieldEx : public fieldex::WithImage<platform::TADTField> {};
class TArrayFieldEx : public fieldex::WithImage<platform::TArrayField> {};
class TDataSetFieldEx : public fieldex::WithImage<platform::TDataSetField> {};
class TReferenceFieldEx : public fieldex::WithImage<platform::TReferenceField> {};
class TVariantFieldEx : public fieldex::WithImage<platform::TVariantField> {};
class TInterfaceFieldEx : public fieldex::WithImage<platform::TInterfaceField> {};
class TIDispatchFieldEx : public fieldex::WithImage<platform::TIDispatchField> {};
class TGuidFieldEx : public fieldex::WithImage<platform::TGuidField> {};
// Registered by name only: aggregate fields are not made from field types.
class TAggregateFieldEx : public fieldex::WithImage<platform::TAggregateField> {};

// The program's table: one class per field type.
const platform::TFieldClassTable& FieldClassesEx();
// Registers the program's classes by name for stored definitions (all but TShortintFieldEx
// and TByteFieldEx).
void RegisterFieldClassesEx();
// Copies the program's table over the dataset layer's defaults, so that datasets created
// afterwards (queries included) use the program's classes, and registers the classes by
// name. Called once at start, before any dataset exists.
void InstallFieldClassesEx();

} // namespace fer
