#pragma once
// Groups of buttons over a list of choices: a check group (the checked items
// form a set) and a radio group (one chosen item). Masked items are disabled
// and unchecked, shown greyed or hidden with the other buttons closing up;
// the groups are drawn framed or flat.
#include "controls/field_classes_ex.h"

#include <QAbstractButton>
#include <QList>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <functional>

namespace fer {

inline TLstMask Int64ToLstMask(std::int64_t v) { return v; }
inline std::int64_t LstMaskToInt64(TLstMask m) { return m; }

class TButtonGroupEx : public QWidget {
public:
    ~TButtonGroupEx() override;

    const QStringList& Items() const { return m_items; }
    void SetItems(const QStringList& items);
    int ItemIndex() const { return m_itemIndex; }
    void SetItemIndex(int n);
    int Columns() const { return m_columns; }
    void SetColumns(int n);
    TLstMask LstMask() const { return m_mask; }
    void SetLstMask(TLstMask mask);
    bool ShowMaskedItems() const { return m_showMasked; }
    void SetShowMaskedItems(bool on);
    bool WithBorder() const { return m_withBorder; }
    void SetWithBorder(bool on);
    bool MultiLine() const { return m_multiLine; }
    void SetMultiLine(bool on) { m_multiLine = on; }
    QString Caption() const { return m_caption; }
    void SetCaption(const QString& c);

    // While form data is read: the item index is stored as given and nothing is laid out.
    void BeginReading() { m_reading = true; }
    void EndReading();

    int ButtonCount() const { return int(m_buttons.size()); }
    QAbstractButton* Button(int i) const { return m_buttons.at(i); }

    // Whether a button may change state.
    virtual bool CanModify() { return true; }

    std::function<void(TButtonGroupEx*)> OnClick;
    std::function<void(TButtonGroupEx*)> OnChange;
    std::function<void(TButtonGroupEx*, int key)> OnKeyDown;
    std::function<void(TButtonGroupEx*, QChar& key)> OnKeyPress;

    // Creates, frees and lays the buttons out again.
    void UpdateButtons();

    // Room for the caption and the buttons laid out, so that a layout gives it.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    explicit TButtonGroupEx(bool checks, QWidget* parent);
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A click of button i (the user's).
    virtual void ButtonClicked(int i);
    void ArrangeButtons();
    bool Updating() const { return m_updating; }
    bool Masked(int i) const { return i >= 0 && i < 64 && ((m_mask >> i) & 1); }

private:
    bool m_checks;
    QList<QAbstractButton*> m_buttons;
    QStringList m_items;
    int m_itemIndex = -1;
    int m_columns = 1;
    bool m_reading = false;
    bool m_updating = false;
    bool m_inClick = false;
    bool m_showMasked = true;
    TLstMask m_mask = 0;
    bool m_withBorder = true;
    bool m_multiLine = false;
    QString m_caption;
};

class TCheckGroupEx : public TButtonGroupEx {
public:
    explicit TCheckGroupEx(QWidget* parent = nullptr) : TButtonGroupEx(true, parent) {}
    // The checked items.
    std::uint64_t Value() const { return m_value; }
    void SetValue(std::uint64_t set);
    // The captions of the checked items joined by ";"; writing checks the named ones.
    QString CheckedText() const;
    void SetCheckedText(const QString& text);

protected:
    void ButtonClicked(int i) override;

private:
    std::uint64_t m_value = 0;
};

class TRadioGroupEx : public TButtonGroupEx {
public:
    explicit TRadioGroupEx(QWidget* parent = nullptr) : TButtonGroupEx(false, parent) {}
};

} // namespace fer
