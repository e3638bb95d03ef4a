#pragma once
// The simple members of the record-bound controls (memo, check box, radio
// button, date picker) and the record walk of the forms that use them: the
// controls in field order, each copying its field at the current position of
// the record and moving the position on by its size.
#include "controls/record_control_types.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QList>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStringList>
#include <cstddef>

namespace fer {

class TMemoOrvo : public QPlainTextEdit, public IRecordControl {
public:
    explicit TMemoOrvo(QWidget* parent = nullptr);
    TMemoType MemoType() const { return m_type; }
    void SetMemoType(TMemoType t);
    int MaxLength() const { return m_maxLength; }
    void SetMaxLength(int n);
    TTansfertFlags aTransferFlag = TTansfertFlags::tfNone;
    void Loaded();

    bool SetFieldValue(const void* field) override;
    bool GetFieldValue(void* field) override;
    bool GetModifLocale() const override { return m_modifLocale; }
    int Size() const override { return m_type == TMemoType::tmString ? m_fSize : 2 * m_fSize; }
    TTansfertFlags TransferFlag() const override { return aTransferFlag; }
    const char* Refusal() const override;

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    TMemoType m_type = TMemoType::tmString;
    int m_maxLength = 0;
    int m_fSize = 1;
    QStringList m_oldStrings;
    bool m_modifLocale = false;
};

template <class Button>
class TBoolControlOrvo : public Button, public IRecordControl {
public:
    explicit TBoolControlOrvo(QWidget* parent = nullptr) : Button(parent) {}
    TBoolType TransferType = TBoolType::tbBoolean;
    TTansfertFlags aTransferFlag = TTansfertFlags::tfNone;

    bool SetFieldValue(const void* field) override;
    bool GetFieldValue(void* field) override;
    bool GetModifLocale() const override { return m_modifLocale; }
    int Size() const override
    {
        return TransferType == TBoolType::tbBoolean ? 1 : TransferType == TBoolType::tbWordBool ? 2 : 4;
    }
    TTansfertFlags TransferFlag() const override { return aTransferFlag; }

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    bool m_oldCheck = false;
    bool m_modifLocale = false;
};

using TCheckBoxOrvo = TBoolControlOrvo<QCheckBox>;
using TRadioButtonOrvo = TBoolControlOrvo<QRadioButton>;

class TDateTimeOrvo : public QDateEdit, public IRecordControl {
public:
    explicit TDateTimeOrvo(QWidget* parent = nullptr);
    TDateTransfer DateTimeType = TDateTransfer::dtDate;
    TTansfertFlags aTransferFlag = TTansfertFlags::tfNone;
    void Loaded();

    bool SetFieldValue(const void* field) override;
    bool GetFieldValue(void* field) override;
    bool GetModifLocale() const override { return m_modifLocale; }
    // dtDate: 8 bytes; dtStr: 11 when the short date format has "yyyy", else 9.
    int Size() const override;
    TTansfertFlags TransferFlag() const override { return aTransferFlag; }

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    double m_oldDate = 0;
    bool m_modifLocale = false;
};

// The record walk of a form: its controls in field order (the tab order of the form).
class TRecordControlWalk {
public:
    // Refuses (EFerError) a control that cannot be walked, naming it.
    explicit TRecordControlWalk(const QList<IRecordControl*>& controls);
    // Record to controls, then controls to record; each control moves the position by its
    // size, a control marked tfNoTransfer takes no bytes; the walk stops at the record's end.
    void RecordToControls(const void* record, std::size_t size) const;
    // True when every transferring control said its value counted as entered.
    bool ControlsToRecord(void* record, std::size_t size) const;
    // Bytes the controls cover.
    std::size_t Extent() const;

private:
    QList<IRecordControl*> m_controls;
};

} // namespace fer
