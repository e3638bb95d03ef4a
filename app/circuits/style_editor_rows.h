#pragma once
// The rows of the style editor: each styled value of a style record that the
// editor shows, as an init-mode combo ("CBInit…", the TInitial byte before the
// value) and a value control ("Val…"), with its page, caption, place in the
// record, kind, bounds and list. The values the editor never shows (the
// auxiliaries, the earth bar and the terminal blocks of a distribution, the
// external influences BE2, BE3, AN3 and the soil resistivity) are not rows:
// their bytes stay as the record has them.
#include <QString>
#include <cstddef>
#include <vector>

namespace fer {

enum class TStyleValueKind { Byte, Int16, Int32, Single, Double, Bool, Text };

struct TStyleEditorRow {
    const char* page;  // "Circuit", "Câble", "Protection", "Récepteur", "Calculs", "Distribution"
    const char* group; // the group of the page ("Général", "Tableau" ...), empty for none
    const char* label;
    const char* init;  // name of the init combo, empty when the editor shows none
    const char* value; // name of the value control
    int initOffset;    // offset of the TInitial byte in TStyle, -1 without init combo
    int valueOffset;   // offset of the value in TStyle
    TStyleValueKind kind;
    int length; // text kinds: the characters the field holds
    double minValue, maxValue;
    int decimals;
    bool listed;     // the value is chosen in a list
    bool zeroBased;  // the list's items count from 0 (else from 1)
    bool cond;       // the init combo offers a fourth item "Cond"
    const char* list; // the list: "<table>:<field>" of the field labels, or a fixed list's name
};

// The rows in the editor's order.
const std::vector<TStyleEditorRow>& StyleEditorRows();
// The row of a value control's name; none when no row has it.
const TStyleEditorRow* StyleEditorRow(const QString& valueName);

// The items of an init combo: "Oui", "Non", "Préc" and, with `cond`, "Cond" (values 1 to 4).
QStringList StyleInitItems(bool cond);
// The fixed list of the "Calculs" page: "Non calculé", "Calculé", "Non applicable" (0 to 2).
QStringList StyleCalculItems();

} // namespace fer
