#pragma once
// The settings of a bound editor, shared by the stand-alone editors and the
// in-place editors of vertical grids and tree lists: its kind, read-only
// state, value list and bounds, and the events forms hook (validation of a
// typed value, key filter, drop-down of a list).
#include <QChar>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>

namespace platform {

enum class TcxEditKind { Text, Button, Combo, ImageCombo, Spin, Currency, Check, Memo, Date };

// The editor's validation: DisplayValue is the value typed, replaced by the value to keep;
// Error refuses the entry (the field keeps its value); ErrorText explains it.
using TcxValidateEvent =
    std::function<void(QObject* sender, QVariant& displayValue, QString& errorText, bool& error)>;
// A typed character, replaced or swallowed (set to QChar(0)).
using TcxKeyPressEvent = std::function<void(QObject* sender, QChar& key)>;
using TcxNotifyEvent = std::function<void(QObject* sender)>;

class TcxCustomEditProperties {
public:
    explicit TcxCustomEditProperties(TcxEditKind kind) : m_kind(kind) {}
    virtual ~TcxCustomEditProperties() = default;
    TcxCustomEditProperties(const TcxCustomEditProperties&) = delete;
    TcxCustomEditProperties& operator=(const TcxCustomEditProperties&) = delete;

    TcxEditKind Kind() const { return m_kind; }
    bool ReadOnly = false;
    TcxValidateEvent OnValidate;
    TcxKeyPressEvent OnKeyPress;
    TcxNotifyEvent OnChange;
    // A list editor is about to drop its list down.
    TcxNotifyEvent OnInitPopup;

private:
    TcxEditKind m_kind;
};

class TcxTextEditProperties : public TcxCustomEditProperties {
public:
    TcxTextEditProperties() : TcxCustomEditProperties(TcxEditKind::Text) {}
    int MaxLength = 0;

protected:
    explicit TcxTextEditProperties(TcxEditKind kind) : TcxCustomEditProperties(kind) {}
};

class TcxButtonEditProperties : public TcxTextEditProperties {
public:
    TcxButtonEditProperties() : TcxTextEditProperties(TcxEditKind::Button) {}
    // The editor's buttons; none listed: one button "…" of index 0.
    struct TButton {
        QString Caption;
        bool Visible = true;
    };
    QList<TButton> Buttons;
    // A button of the editor was pressed (its index in Buttons).
    std::function<void(QObject* sender, int button)> OnButtonClick;
};

class TcxComboBoxProperties : public TcxTextEditProperties {
public:
    TcxComboBoxProperties() : TcxTextEditProperties(TcxEditKind::Combo) {}
    QStringList Items;
    // Only the listed texts can be chosen (no typing).
    bool DropDownList = false;
    // Buttons after the list (an ellipsis ...); none by default.
    QList<TcxButtonEditProperties::TButton> Buttons;
    // A button of the editor was pressed (its index in Buttons).
    std::function<void(QObject* sender, int button)> OnButtonClick;
};

struct TcxImageComboBoxItem {
    QVariant Value;
    QString Description;
    int ImageIndex = -1;
};

class TcxImageComboBoxItems {
public:
    int Count() const { return int(m_items.size()); }
    void Clear() { m_items.clear(); }
    TcxImageComboBoxItem& Add()
    {
        m_items.append(TcxImageComboBoxItem{});
        return m_items.last();
    }
    TcxImageComboBoxItem& Add(const QVariant& value, const QString& description)
    {
        m_items.append(TcxImageComboBoxItem{value, description, -1});
        return m_items.last();
    }
    TcxImageComboBoxItem& Item(int i) { return m_items[i]; }
    const TcxImageComboBoxItem& Item(int i) const { return m_items.at(i); }
    const QList<TcxImageComboBoxItem>& items() const { return m_items; }
    void setItems(const QList<TcxImageComboBoxItem>& items) { m_items = items; }

private:
    QList<TcxImageComboBoxItem> m_items;
};

class TcxImageComboBoxProperties : public TcxCustomEditProperties {
public:
    TcxImageComboBoxProperties() : TcxCustomEditProperties(TcxEditKind::ImageCombo) {}
    TcxImageComboBoxItems Items;
    // The index of the item whose value equals v (a text compared as text, a number as a
    // number); -1 when none.
    int FindItemByValue(const QVariant& v) const;
    // The description shown for a value; empty when no item carries it.
    QString DescriptionOf(const QVariant& v) const;
};

class TcxSpinEditProperties : public TcxCustomEditProperties {
public:
    TcxSpinEditProperties() : TcxCustomEditProperties(TcxEditKind::Spin) {}
    // Both 0: no bounds.
    double MinValue = 0;
    double MaxValue = 0;
    double Increment = 1;
    bool FloatValue = false;
};

class TcxCurrencyEditProperties : public TcxCustomEditProperties {
public:
    TcxCurrencyEditProperties() : TcxCustomEditProperties(TcxEditKind::Currency) {}
    QString DisplayFormat;
};

class TcxCheckBoxProperties : public TcxCustomEditProperties {
public:
    TcxCheckBoxProperties() : TcxCustomEditProperties(TcxEditKind::Check) {}
    QVariant ValueChecked = true;
    QVariant ValueUnchecked = false;
    QString Caption;
};

class TcxMemoProperties : public TcxCustomEditProperties {
public:
    TcxMemoProperties() : TcxCustomEditProperties(TcxEditKind::Memo) {}
};

class TcxDateEditProperties : public TcxCustomEditProperties {
public:
    TcxDateEditProperties() : TcxCustomEditProperties(TcxEditKind::Date) {}
};

// New properties of a kind.
std::unique_ptr<TcxCustomEditProperties> CreateEditProperties(TcxEditKind kind);

// Values compared as the editors compare them: nulls only with nulls, texts as texts, numbers
// as numbers; `comparable` is false when the two cannot be compared (a text that is no
// number against a number).
bool EditValuesEqual(const QVariant& a, const QVariant& b, bool* comparable = nullptr);

} // namespace platform
