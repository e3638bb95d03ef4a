#pragma once
// The keyboard and range rules of the range edit without its window: a
// numeric text with a fixed count of decimals, typing that overwrites digits
// in place, Delete and Backspace that keep the format, the minus key that
// toggles the sign, bounds kept inside what the field's kind can hold, and
// the check when the control is left. The range edit and the edit part of the
// bound combo box drive it.
#include "controls/record_control_types.h"

#include <QChar>
#include <QString>

namespace fer {

class TRangeEditModel {
public:
    TRangeEditModel();

    // ---- State of the text ----
    QString Text;
    int SelStart = 0;  // caret, 0-based
    int SelLength = 0; // selection after the caret
    int MaxLength = 0; // 0: no limit
    bool ReadOnly = false;
    bool ValidEmpty = false;

    TCharType CharType() const { return m_kind; }
    // Sets the kind: bounds 0, decimals 0 (a real kind keeps them), the text reformatted.
    void SetCharType(TCharType kind);
    int Decimals() const { return m_decimals; }
    void SetDecimals(int d);
    long double MinValue() const { return m_min; }
    long double MaxValue() const { return m_max; }
    void SetMinValue(long double v);
    void SetMaxValue(long double v);
    const QString& FormatMask() const { return m_mask; }
    // The minimum as text (refreshed with every bound; read by nothing).
    const QString& Debogage() const { return m_debogue; }
    // When false (a combo's edit part) an empty text is neither read nor reformatted.
    bool ReformatEmpty = true;

    // ---- Numbers ----
    // 0 for an empty text; EConvertError for a text that is no number.
    long double AsFloat() const;
    qint64 AsInteger() const;
    void SetAsFloat(long double v);
    QString Format(long double v) const;
    void Reformat();

    // ---- Keys ----
    // A typed character (codes 3, 22, 24 for copy, paste, cut; 8 Backspace); true when it
    // changed nothing further is to be done by the edit (the model handled it).
    void KeyPress(QChar key);
    void DeleteKey();
    // Deletes the selection (the cut), then types the text character by character.
    void DeleteSelection();
    void Paste(const QString& text);

    // ---- Leaving ----
    // The check on leaving; false when the invalid-entry signal is to be given.
    bool CheckOnExit(const QString& textAtEntry);

private:
    QChar sep() const;
    int L() const { return int(Text.size()); }
    void deleteAt(int a, bool backspace);
    void setBound(long double v, bool maximum);
    static long double lowest(TCharType k);
    static long double highest(TCharType k);

    TCharType m_kind = TCharType::tString;
    int m_decimals = 0;
    long double m_min = 0;
    long double m_max = 0;
    QString m_mask = QStringLiteral("0");
    QString m_debogue;
};

} // namespace fer
