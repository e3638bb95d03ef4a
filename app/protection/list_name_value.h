#pragma once
// Lists of coded values: lines "code=text" whose codes are small integers,
// with look-ups by code and by position and the texts left after masking
// codes, as the list boxes of coded fields show them.
#include "platform/rtl/string_list.h"

#include <QString>
#include <bitset>

namespace fer {

// Codes 0 to 255; a code above 255 is never in a mask.
using TCodeMask = std::bitset<256>;

class TListNameValue {
public:
    // The lines of Text; a line without a numeric code gets the next id from
    // FirstId ("Avec" becomes "2=Avec"), a line with one keeps it.
    TListNameValue(const QString& text, int firstId);
    virtual ~TListNameValue() = default;

    int Count() const { return FList.Count(); }
    const platform::TStringList& Lines() const { return FList; }
    const QString& ListeStr() const { return FListeStr; }

    // The text of a code; empty when no line has it.
    QString GetAValue(int id) const;
    // The 0-based position of the line of a code; −1 when none.
    int GetIndexOfID(int id) const;
    // The code of the line at a position (0 to Count() − 1, at most 255); −1
    // otherwise. Raises EConvertError for a line whose name is no integer.
    int GetID(int position) const;
    // Back to the whole list.
    void InitListe();
    // Keeps the lines whose code is in Mask (masking kind 1: not in Mask) and
    // gives their texts joined by CR; the list then holds the kept lines only.
    void ListMaskee(const TCodeMask& mask, int maskKind, QString& texts);

protected:
    // The text shown for a kept line; `first` tells whether it is the first one kept.
    virtual QString ShownText(int id, const QString& value, bool first) const;

    platform::TStringList FList;
    QString FListeStr;
};

// The residual-current codes of the protection choice lists: 1 none, 2 300 mA,
// 3 30 mA, 4 10 mA, 5 adjustable, 10 separate device, in display order.
class TListProtUC : public TListNameValue {
public:
    TListProtUC();
    // As the base, the adjustable entry showing the sensitivity range (mA).
    void ListMaskee(const TCodeMask& mask, int maskKind, double sensMin, double sensMax, QString& texts);

protected:
    QString ShownText(int id, const QString& value, bool first) const override;

private:
    double FSensMin = 0;
    double FSensMax = 0;
};

} // namespace fer
