#pragma once
// Fields of a dataset: one value of the current row, typed, with its texts.
// A field belongs to one dataset (or, for an element of an array field, to that array field)
// and reads and writes the dataset's current row; it holds no value of its own.
#include "platform/dataset/field_def.h"
#include "platform/dataset/field_type.h"

#include <QByteArray>
#include <QChar>
#include <QList>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

class TDataSet;
class TArrayField;

enum class TFieldKind { fkData, fkCalculated, fkLookup };

class TField {
public:
    TField(TFieldType type, int size);
    virtual ~TField();
    TField(const TField&) = delete;
    TField& operator=(const TField&) = delete;

    // Identity.
    QString FieldName;    // the name used by FieldByName
    QString Name;         // the component name
    QString DisplayLabel; // empty: the field name
    bool Visible = true;
    bool ReadOnly = false;
    TFieldKind FieldKind = TFieldKind::fkData;
    // Text event: replaces the field's own text; displayText tells display from edit text.
    std::function<void(TField& sender, QString& text, bool displayText)> OnGetText;
    // Set-text event: takes a typed text in place of the field's own
    // conversion; the handler stores what it decides (StoreText stores as typed).
    std::function<void(TField& sender, const QString& text)> OnSetText;

    TFieldType DataType() const { return m_type; }
    int Size() const { return m_size; }
    void SetSize(int size) { m_size = size; }
    TDataSet* DataSet() const;
    // Zero-based place in the dataset's fields (or in the array field's elements); -1 when unbound.
    int Index() const { return m_index; }
    // 1-based number of a data field, 0 for a calculated or lookup field.
    int FieldNo() const { return FieldKind == TFieldKind::fkData && m_index >= 0 ? m_index + 1 : 0; }
    TArrayField* ParentField() const { return m_parent; }
    QString DisplayName() const { return DisplayLabel.isEmpty() ? FieldName : DisplayLabel; }

    // Value of the current row. A null value reads as 0, false or the empty text.
    QVariant Value() const;
    void SetValue(const QVariant& value);
    // The value SetValue stores for `value` (raises as SetValue does).
    QVariant StoredValue(const QVariant& value) const;
    bool IsNull() const;
    void Clear();

    virtual qint64 AsLargeInt() const;
    int AsInteger() const { return int(AsLargeInt()); }
    virtual double AsFloat() const;
    virtual bool AsBoolean() const;
    virtual double AsDateTime() const;
    virtual QString AsString() const;
    virtual QByteArray AsBytes() const;
    void SetAsInteger(qint64 value) { SetValue(QVariant(value)); }
    void SetAsFloat(double value) { SetValue(QVariant(value)); }
    void SetAsBoolean(bool value) { SetValue(QVariant(value)); }
    void SetAsDateTime(double value);
    void SetAsString(const QString& value) { SetValue(QVariant(value)); }
    void SetAsBytes(const QByteArray& value) { SetValue(QVariant(value)); }

    // Texts: the display text (display format) and the edit text (edit format).
    QString DisplayText() const { return textOf(true); }
    QString Text() const { return textOf(false); }
    // A typed text: through OnSetText when set, else StoreText.
    void SetText(const QString& text);
    // The field's own conversion of a typed text, without the event.
    virtual void StoreText(const QString& text);

    // Whether a typed character may enter the edit text.
    virtual bool IsValidChar(QChar c) const;
    // Bytes of the field's value in the row, as GetFieldDataRec copies them.
    virtual int DataSize() const;
    // Writes the raw value (DataSize bytes) into out.
    virtual void GetRawData(QByteArray& out) const;

    // A search value made comparable with stored values (the value itself when it does not convert).
    QVariant convertForCompare(const QVariant& value) const;

    // Binding, used by the dataset and array fields.
    void bind(TDataSet* dataSet, int index)
    {
        m_dataSet = dataSet;
        m_index = index;
        m_parent = nullptr;
    }
    void bindElement(TArrayField* parent, int index);

protected:
    // The value made canonical for this field's type; raises EConvertError on a bad text
    // and EDatabaseError when out of range.
    virtual QVariant convert(const QVariant& value) const;
    // Text of a non-null value.
    virtual QString formatText(bool displayText) const;
    // Signals a change of presentation to the bound controls.
    void layoutChanged();
    QString rangeError(const QString& value, const QString& low, const QString& high) const;

    QVariant rawValue() const;
    void setRawValue(const QVariant& v);

private:
    QString textOf(bool displayText) const;

    TFieldType m_type;
    int m_size;
    TDataSet* m_dataSet = nullptr;
    TArrayField* m_parent = nullptr;
    int m_index = -1;
};

// ---- Texts ----
class TStringField : public TField {
public:
    explicit TStringField(int size = 20, TFieldType type = TFieldType::ftString) : TField(type, size) {}
    int DataSize() const override;
    void GetRawData(QByteArray& out) const override;

protected:
    QVariant convert(const QVariant& value) const override;
};

class TWideStringField : public TStringField {
public:
    explicit TWideStringField(int size = 20) : TStringField(size, TFieldType::ftWideString) {}
    int DataSize() const override;
    void GetRawData(QByteArray& out) const override;
};

class TGuidField : public TStringField {
public:
    TGuidField() : TStringField(38, TFieldType::ftGuid) {}
};

// ---- Numbers ----
class TNumericField : public TField {
public:
    using TField::TField;
    QString DisplayFormat;
    QString EditFormat;
    void SetDisplayFormat(const QString& f)
    {
        DisplayFormat = f;
        layoutChanged();
    }
    void SetEditFormat(const QString& f)
    {
        EditFormat = f;
        layoutChanged();
    }
};

class TIntegerField : public TNumericField {
public:
    explicit TIntegerField(TFieldType type = TFieldType::ftInteger);
    // Valid range; both 0 means the range of the type.
    qint64 MinValue = 0;
    qint64 MaxValue = 0;
    int DataSize() const override;
    void GetRawData(QByteArray& out) const override;
    bool IsValidChar(QChar c) const override;

protected:
    QVariant convert(const QVariant& value) const override;
    QString formatText(bool displayText) const override;
    qint64 m_minRange, m_maxRange;
    int m_dataSize = 4;
};

class TSmallintField : public TIntegerField {
public:
    TSmallintField();
};
class TShortintField : public TIntegerField {
public:
    TShortintField();
};
class TByteField : public TIntegerField {
public:
    TByteField();
};
class TWordField : public TIntegerField {
public:
    TWordField();
};
class TAutoIncField : public TIntegerField {
public:
    TAutoIncField() : TIntegerField(TFieldType::ftAutoInc) {}
};
class TLargeintField : public TIntegerField {
public:
    TLargeintField();
};

class TFloatField : public TNumericField {
public:
    explicit TFloatField(TFieldType type = TFieldType::ftFloat) : TNumericField(type, 0) {}
    double MinValue = 0;
    double MaxValue = 0;
    int Precision = 15;
    int DataSize() const override { return 8; }
    void GetRawData(QByteArray& out) const override;
    bool IsValidChar(QChar c) const override;
    void StoreText(const QString& text) override;

protected:
    QVariant convert(const QVariant& value) const override;
    QString formatText(bool displayText) const override;
    // Characters accepted as the decimal separator when typed.
    QString m_extraValidChars;
};

class TCurrencyField : public TFloatField {
public:
    TCurrencyField() : TFloatField(TFieldType::ftCurrency) {}
};
class TBCDField : public TFloatField {
public:
    TBCDField() : TFloatField(TFieldType::ftBCD) {}
};

// ---- Booleans ----
class TBooleanField : public TField {
public:
    TBooleanField() : TField(TFieldType::ftBoolean, 0) {}
    int DataSize() const override { return 2; }
    void GetRawData(QByteArray& out) const override;

protected:
    QVariant convert(const QVariant& value) const override;
    QString formatText(bool displayText) const override;
};

// ---- Dates and times (TDateTime: days since 30 December 1899) ----
class TDateTimeField : public TField {
public:
    explicit TDateTimeField(TFieldType type = TFieldType::ftDateTime) : TField(type, 0) {}
    QString DisplayFormat;
    int DataSize() const override { return 8; }
    void GetRawData(QByteArray& out) const override;
    // The value as text, in the field's kind (date and time, date or time).
    QString valueText(double v) const;

protected:
    QVariant convert(const QVariant& value) const override;
    QString formatText(bool displayText) const override;
};
class TDateField : public TDateTimeField {
public:
    TDateField() : TDateTimeField(TFieldType::ftDate) {}
};
class TTimeField : public TDateTimeField {
public:
    TTimeField() : TDateTimeField(TFieldType::ftTime) {}
};

// ---- Raw bytes ----
class TBytesField : public TField {
public:
    explicit TBytesField(int size = 16, TFieldType type = TFieldType::ftBytes) : TField(type, size) {}
    int DataSize() const override { return Size(); }
    void GetRawData(QByteArray& out) const override;

protected:
    QVariant convert(const QVariant& value) const override;
    QString formatText(bool displayText) const override;
};
class TVarBytesField : public TBytesField {
public:
    explicit TVarBytesField(int size = 16) : TBytesField(size, TFieldType::ftVarBytes) {}
};

class TBlobField : public TField {
public:
    explicit TBlobField(TFieldType type = TFieldType::ftBlob) : TField(type, 0) {}

protected:
    QVariant convert(const QVariant& value) const override;
    QString formatText(bool displayText) const override;
};
class TMemoField : public TBlobField {
public:
    TMemoField() : TBlobField(TFieldType::ftMemo) {}

protected:
    QVariant convert(const QVariant& value) const override;
    QString formatText(bool displayText) const override;
};
class TGraphicField : public TBlobField {
public:
    TGraphicField() : TBlobField(TFieldType::ftGraphic) {}
};

class TVariantField : public TField {
public:
    explicit TVariantField(TFieldType type = TFieldType::ftVariant) : TField(type, 0) {}
};
class TInterfaceField : public TVariantField {
public:
    TInterfaceField() : TVariantField(TFieldType::ftInterface) {}
};
class TIDispatchField : public TVariantField {
public:
    TIDispatchField() : TVariantField(TFieldType::ftIDispatch) {}
};

// ---- Structured fields ----
class TObjectField : public TField {
public:
    using TField::TField;
};
class TADTField : public TObjectField {
public:
    TADTField() : TObjectField(TFieldType::ftADT, 0) {}
};
class TReferenceField : public TObjectField {
public:
    TReferenceField() : TObjectField(TFieldType::ftReference, 0) {}
};
class TDataSetField : public TObjectField {
public:
    TDataSetField() : TObjectField(TFieldType::ftDataSet, 0) {}
};

// A field whose value is computed over the rows (a summary); it is made by name, never from a
// field type, and holds no row value of its own.
class TAggregateField : public TField {
public:
    TAggregateField() : TField(TFieldType::ftUnknown, 0) {}
    QString Expression;
    bool Active = false;
};

// An array of fixed-size elements held as raw bytes in the row; each element is a child
// field of its own type reading and writing its slice of those bytes.
class TArrayField : public TObjectField {
public:
    TArrayField() : TObjectField(TFieldType::ftArray, 0) {}
    // Sets the element children from the definition (one child per element).
    void setElements(const QList<TFieldDef>& childDefs);
    int ElementCount() const { return int(m_elements.size()); }
    TField& Element(int i) const;
    int ElementSize() const { return m_elementSize; }
    int DataSize() const override { return ElementCount() * m_elementSize; }
    void GetRawData(QByteArray& out) const override;

    // Used by the element fields.
    QVariant elementValue(int i) const;
    void setElementValue(int i, const QVariant& v);

protected:
    QVariant convert(const QVariant& value) const override;
    QString formatText(bool displayText) const override;

private:
    std::vector<std::unique_ptr<TField>> m_elements;
    int m_elementSize = 1;
};

// Bytes a value of this type takes in an array element.
int elementByteSize(TFieldType type);

} // namespace platform
