#pragma once
// The range edit: the single-line member of the record-bound controls. For a
// text kind it is a plain edit that may or may not be left empty; for a
// numeric kind a fixed-format number entry (TRangeEditModel) whose value is
// forced into MinValue .. MaxValue when the control is left.
#include "controls/range_edit_model.h"
#include "controls/record_control_types.h"

#include <QByteArray>
#include <QLineEdit>
#include <functional>

namespace fer {

class TEditRange : public QLineEdit, public IRecordControl {
public:
    explicit TEditRange(QWidget* parent = nullptr);

    TCharType CharType() const { return m_model.CharType(); }
    void SetCharType(TCharType kind);
    int Decimals() const { return m_model.Decimals(); }
    void SetDecimals(int d);
    long double MinValue() const { return m_model.MinValue(); }
    long double MaxValue() const { return m_model.MaxValue(); }
    void SetMinValue(long double v);
    void SetMaxValue(long double v);
    bool ValidEmpty() const { return m_model.ValidEmpty; }
    void SetValidEmpty(bool on) { m_model.ValidEmpty = on; }
    TTansfertFlags aTransferFlag = TTansfertFlags::tfNone;
    QString Debogage() const { return m_model.Debogage(); }
    // Called with the control when a value is refused; unset: the control takes the focus back.
    std::function<void(TEditRange*)> OnInvalidEntry;

    long double AsFloat() const;
    qint64 AsInteger() const;
    void SetAsFloat(long double v);
    void SetAsInteger(qint64 v) { SetAsFloat(static_cast<long double>(v)); }

    // The end of loading: a numeric text is checked and reformatted; the owner is told.
    void Loaded();

    // IRecordControl
    bool SetFieldValue(const void* field) override;
    bool GetFieldValue(void* field) override;
    bool GetModifLocale() const override { return m_modifLocale; }
    int Size() const override;
    TTansfertFlags TransferFlag() const override { return aTransferFlag; }
    const char* Refusal() const override;

    // The model behind the numeric keys (kept in step with the edit).
    TRangeEditModel& Model() { return m_model; }
    // Runs one typed character through the key rules as the keyboard does.
    void TypeKey(QChar key);
    void PressDelete();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    void pull();
    void push();
    void leave();
    void invalidEntry();
    bool numericActive() const { return !IsTextKind(CharType()) && !isReadOnly(); }

    TRangeEditModel m_model;
    int m_fSize = 4;
    QString m_oldText;
    bool m_modifLocale = false;
    QByteArray m_buffer; // the field's bytes kept for tfFieldOffset, at the field's size
};

// The owner form of a control (the first window above it that takes the message), told of a
// change (wParam 1) or of the end of loading (0).
void NotifyModified(QWidget* control, int wParam);

} // namespace fer
