#pragma once
// The record dataset: an in-memory dataset whose fields follow the declaration of a
// packed record (RecordType). Forms copy a record into a row (SetRec), let the user
// edit it through bound controls, and copy the row back (GetRec). Records and rows
// meet by position: field n holds member n of the declaration.
//
// Every copy is given the size of the record (or of the part of a larger record that
// the declaration mirrors); a size that differs from the declaration is refused before
// any byte is read or written.
#include "controls/field_classes_ex.h"
#include "controls/record_declarations.h"
#include "platform/dataset/memory_dataset.h"
#include "records/text_fields.h"

#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace fer {

// Errors of the record datasets ("Record not found", undefined record, size mismatch).
class EFerDataBaseError : public platform::EDatabaseError {
public:
    using platform::EDatabaseError::EDatabaseError;
};

class TJvKprFerDataset;

// Replaces the default copy of SetRec or GetRec; the result becomes theirs.
using TAddRecEvent = std::function<bool(TJvKprFerDataset& source, void* value, std::size_t size)>;

// Zero-based positions of the members to copy.
using TChampsList = std::vector<std::uint16_t>;

class TJvKprFerDataset : public platform::TMemoryData {
public:
    TJvKprFerDataset();
    ~TJvKprFerDataset() override;

    // ---- Declaration ----
    QString Signature;
    TAddRecEvent OnSetRec;
    TAddRecEvent OnGetRec;
    // Bytes of the records copied in and out when the declaration leaves out the end of its
    // record; 0: exactly the bytes the declaration describes.
    std::size_t RecordSize = 0;
    // True while the dataset is being designed: the field generator may run.
    bool Designing = false;
    // Design-time confirmation; answers No when not set.
    std::function<bool(const QString& question)> ConfirmHook;

    const QStringList& RecordType() const { return m_recordType; }
    // Copies the lines; drops the parsed declaration (re-parse with RegenRecordPas).
    void SetRecordType(const QStringList& lines);
    void SetRecordType(const QString& text) { SetRecordType(text.split(QLatin1Char('\n'))); }
    bool RecupFields() const { return false; }
    // Runs the generator while designing; in every case drops the parsed declaration.
    void SetRecupFields(bool value);

    // Parses RecordType; true when a record line was found. A failing member is shown in a
    // plain message box ("CreateRecordPas : ..."); the members before it stay usable.
    bool CreateRecordPas();
    void RegenRecordPas() { CreateRecordPas(); }
    // After the stored definition is read: parses the declaration (not while designing).
    void Loaded();
    const TListChamps* RecordPas() const { return m_recordPas.get(); }
    // The text of the failure that stopped the last parse; empty when it went through.
    const QString& DeclarationError() const { return m_declarationError; }
    // Bytes the declaration describes (0 without a parsed declaration).
    int DeclaredSize() const { return m_recordPas ? m_recordPas->RecordSize() : 0; }

    // The field definitions of the declaration, one per member in order, by the conventions
    // of the program's defined datasets; then creates the fields (dataset closed).
    void CreateFieldsFromRecordType();
    // Design-time generator: replaces all field definitions by those of the declaration.
    void DoRecupFields();

    platform::TFieldClass GetFieldClass(platform::TFieldType type) const override;

    // ---- Records in and out ----
    bool SetRec(int Index, const void* Value, std::size_t Size, const TChampsList* Champs = nullptr);
    bool GetRec(int Index, void* Value, std::size_t Size, const TChampsList* Champs = nullptr);
    template <typename R>
    bool SetRec(int Index, const R& record, const TChampsList* Champs = nullptr)
    {
        static_assert(std::is_trivially_copyable_v<R>);
        return SetRec(Index, &record, sizeof(R), Champs);
    }
    template <typename R>
    bool GetRec(int Index, R& record, const TChampsList* Champs = nullptr)
    {
        static_assert(std::is_trivially_copyable_v<R> && !std::is_pointer_v<R>);
        return GetRec(Index, &record, sizeof(R), Champs);
    }
    // Makes row Index current (Index < 0: the current row); EFerDataBaseError "Record not found"
    // when the dataset has fewer rows than Index.
    bool UpdateRec(int Index);

    // ---- Single values (FieldIndex < 0: by name, else by position) ----
    void SetFieldValue(const QString& FieldName, std::uint8_t Value, std::int16_t FieldIndex = -1);
    void SetFieldValue(const QString& FieldName, std::uint16_t Value, std::int16_t FieldIndex = -1);
    void SetFieldValue(const QString& FieldName, std::int16_t Value, std::int16_t FieldIndex = -1);
    void SetFieldValue(const QString& FieldName, std::int32_t Value, std::int16_t FieldIndex = -1);
    void SetFieldValue(const QString& FieldName, float Value, std::int16_t FieldIndex = -1);
    void SetFieldValue(const QString& FieldName, double Value, std::int16_t FieldIndex = -1);
    void SetFieldValue(const QString& FieldName, const QString& Value, std::int16_t FieldIndex = -1);
    void SetFieldValue(const QString& FieldName, const char* Value, std::int16_t FieldIndex = -1)
    {
        SetFieldValue(FieldName, QString::fromUtf8(Value), FieldIndex);
    }
    void SetFieldValue(const QString& FieldName, bool Value, std::int16_t FieldIndex = -1);
    template <std::size_t N>
    void SetFieldValue(const QString& FieldName, const ShortString<N>& Value, std::int16_t FieldIndex = -1)
    {
        SetFieldValue(FieldName, Value.text(), FieldIndex);
    }

    void GetFieldValue(const QString& FieldName, std::uint8_t& Value, std::int16_t FieldIndex = -1);
    void GetFieldValue(const QString& FieldName, std::uint16_t& Value, std::int16_t FieldIndex = -1);
    void GetFieldValue(const QString& FieldName, std::int16_t& Value, std::int16_t FieldIndex = -1);
    void GetFieldValue(const QString& FieldName, std::int32_t& Value, std::int16_t FieldIndex = -1);
    void GetFieldValue(const QString& FieldName, float& Value, std::int16_t FieldIndex = -1);
    void GetFieldValue(const QString& FieldName, double& Value, std::int16_t FieldIndex = -1);
    void GetFieldValue(const QString& FieldName, QString& Value, std::int16_t FieldIndex = -1);
    void GetFieldValue(const QString& FieldName, bool& Value, std::int16_t FieldIndex = -1);
    template <std::size_t N>
    void GetFieldValue(const QString& FieldName, ShortString<N>& Value, std::int16_t FieldIndex = -1)
    {
        // The text in code page 1252, cut to the string's capacity.
        Value.setText(selectField(FieldName, FieldIndex).AsString());
    }

    // ---- Texts ----
    // Display text of a field of the current row; empty for a blank value.
    QString GetStringField(const QString& FieldName);
    // The same, with a coded value replaced by its value-list entry.
    QString GetFieldAsText(const QString& FieldName);
    // Every field's text followed by ";".
    QString GetStringFields();
    // One text per field of row Index; none when the row cannot be reached.
    std::unique_ptr<QStringList> GetStringsFields(int Index);
    QString GetStr(int Index, const QString& FieldName = QString());
    QString GetStr(int Index, int FieldNumber);
    // Copies the raw value of a field of the current row; returns whether it has a value.
    bool GetFieldDataRec(platform::TField& Field, void* Buffer, int DataLen);

    // ---- Definitions and lists ----
    // Gives a closed target this dataset's declaration, signature, field definitions and
    // field settings; the target's declaration is parsed.
    void CopyStructureTo(TJvKprFerDataset& Target) const;
    bool SetLstMasque(const QString& FieldName, TLstMask Mask, std::int16_t FieldIndex = -1);
    static bool SetLstMasque(platform::TField* Field, TLstMask Mask);
    bool ChangeList(const QString& FieldName, const QString& List, std::int16_t FieldIndex = -1);
    static bool ChangeList(platform::TField* Field, const QString& List);
    // Numbers the rows 1, 2, 3 ... in the integer field aPosFieldName.
    static void MajPosInDS(platform::TDataSet& Sender, const QString& aPosFieldName);
    // Deletes every row; an error is shown in a plain message box and not passed on.
    static void CleanDataSet(platform::TDataSet& Sender);
    static void FillArrayField(TJvKprFerDataset& Sender, const std::vector<std::int32_t>& ARecord,
                               const QString& AfieldName, int ALastNo);
    static void FillArrayField(TJvKprFerDataset& Sender, const std::vector<double>& ARecord, const QString& AfieldName,
                               int ALastNo);
    static void FillArrayField(TJvKprFerDataset& Sender, const QStringList& ARecord, const QString& AfieldName,
                               int ALastNo);
    static void FillArrayField(TJvKprFerDataset& Sender, const std::vector<std::uint8_t>& ARecord,
                               const QString& AfieldName, int ALastNo);

    // Text of a field as GetStringField gives it.
    static QString FieldText(platform::TField& field);

protected:
    // A whole record copied in keeps its bytes in the row: a field's value is
    // made from them when first read.
    QVariant decodeValue(const QVariant& source, int fieldIndex) const override;

private:
    platform::TField& selectField(const QString& name, std::int16_t index);
    // The field to set, the dataset put in the editing state unless it is inserting.
    platform::TField& fieldForSet(const QString& name, std::int16_t index);
    void checkCopy(std::size_t size) const;
    void recordToRow(const std::uint8_t* rec, std::size_t size, const TChampsList* champs);
    // The value member p of a record gives its field, before the field's own conversion.
    QVariant memberValue(const std::uint8_t* rec, int p) const;
    void rowToRecord(std::uint8_t* rec, const TChampsList* champs);
    static void fillArray(TJvKprFerDataset& sender, const QString& name, int lastNo, int count,
                          const std::function<QVariant(int)>& value);

    QStringList m_recordType;
    std::unique_ptr<TListChamps> m_recordPas;
    QString m_declarationError;
};

// Field definition of a member by the conventions of the defined datasets (wide-string
// texts, byte, small-integer, word, integer, float, Boolean and date fields, bytes for
// arrays of one-byte elements, arrays with element children otherwise).
platform::TFieldDef DefinedFieldDef(const TEnreg& member);
// Field definition of a member as the design-time generator makes it.
platform::TFieldDef GeneratedFieldDef(const TEnreg& member);

} // namespace fer
