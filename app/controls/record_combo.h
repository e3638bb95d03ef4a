#pragma once
// The choice members of the record-bound controls: a combo box and a list
// box that keep their full list of items and hide some by number (a mask),
// so that a form offers only the choices that apply while the stored value
// stays the item's number in the full list. The combo box stores either that
// number (rank) or a value typed or chosen; typed numbers follow the range
// edit's keyboard and range rules.
#include "controls/range_edit_model.h"
#include "controls/record_control_types.h"

#include <QComboBox>
#include <QListWidget>
#include <QStringList>
#include <bitset>

namespace fer {

using TLstMasque = std::bitset<256>;

class TComboBoxOrvo;

// The edit settings of the combo box's edit part.
class TMEdit {
public:
    explicit TMEdit(TComboBoxOrvo* owner) : m_owner(owner) {}
    TCharType aSubType() const { return m_model.CharType(); }
    void SetSubType(TCharType kind);
    bool ValidEmpty = false; // stored, not consulted
    int Decimals() const { return m_model.Decimals(); }
    void SetDecimals(int d);
    long double MinValue() const { return m_model.MinValue(); }
    long double MaxValue() const { return m_model.MaxValue(); }
    void SetMinValue(long double v);
    void SetMaxValue(long double v);
    TRangeEditModel& Model() { return m_model; }
    QString Format(long double v) const { return m_model.Format(v); }

private:
    void sync(bool before);
    TComboBoxOrvo* m_owner;
    TRangeEditModel m_model;
};

class TComboBoxOrvo : public QComboBox, public IRecordControl {
public:
    explicit TComboBoxOrvo(QWidget* parent = nullptr);

    bool ListBasedZero = false;
    TTansfertFlags aTransferFlag = TTansfertFlags::tfNone;
    TMEdit& Special() { return m_edit; }
    const QStringList& BaseItems() const { return m_baseItems; }
    const TLstMasque& LstMasque() const { return m_mask; }
    int MaxLength() const { return m_maxLength; }
    void SetMaxLength(int n);

    // A drop-down list (no typing) or an editable combo; an editable one stores its value.
    bool DropDownList() const { return !isEditable(); }
    void SetDropDownList(bool on);
    TComboDownListTransfer SDownListTransfer() const { return m_transfer; }
    void SetSDownListTransfer(TComboDownListTransfer t);

    // The end of loading: the first item selected, the full list taken from the items.
    void Loaded();
    // Replaces the items by a text list (lines, or Tab-separated); an empty text changes nothing.
    virtual void ChangeListe(const QString& TheStrings);
    // Hides the items whose numbers are in Mask.
    virtual void SetLstMasque(const TLstMasque& Mask);
    // Between a visible position and a full-list position (OnSet: full to visible).
    int GetTrueIndex(int Sel, bool OnSet) const;

    bool SetFieldValue(const void* field) override;
    bool GetFieldValue(void* field) override;
    bool GetModifLocale() const override { return m_modifLocale; }
    int Size() const override;
    TTansfertFlags TransferFlag() const override { return aTransferFlag; }
    const char* Refusal() const override;

    // Used by the edit settings.
    void subTypeChanged();
    // Runs a typed character through the numeric key rules of the edit part.
    void TypeKey(QChar key);

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool byValue() const { return isEditable() || m_transfer == TComboDownListTransfer::tfCValue; }
    int numberOf(int fullPosition) const { return fullPosition + (ListBasedZero ? 0 : 1); }
    void selectText(const QString& text);
    void installEditFilter();

    TMEdit m_edit;
    QStringList m_baseItems;
    TLstMasque m_mask;
    int m_fSize = 1;
    int m_maxLength = 0;
    QString m_oldText;
    bool m_modifLocale = false;
    TComboDownListTransfer m_transfer = TComboDownListTransfer::tfCRang;
};

class TListBoxOrvo : public QListWidget, public IRecordControl {
public:
    explicit TListBoxOrvo(QWidget* parent = nullptr);
    bool ListBasedZero = false;
    TTansfertFlags aTransferFlag = TTansfertFlags::tfNone;
    const QStringList& BaseItems() const { return m_baseItems; }

    void Loaded();
    virtual void ChangeListe(const QString& TheStrings);
    // The number of the item at full-list position i is i, whatever ListBasedZero says.
    virtual void SetLstMasque(const TLstMasque& Mask);

    bool SetFieldValue(const void* field) override;
    bool GetFieldValue(void* field) override;
    bool GetModifLocale() const override { return m_modifLocale; }
    int Size() const override { return 2; }
    TTansfertFlags TransferFlag() const override { return aTransferFlag; }

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    QString currentText() const;
    QStringList m_baseItems;
    TLstMasque m_mask;
    QString m_oldText;
    bool m_modifLocale = false;
};

} // namespace fer
