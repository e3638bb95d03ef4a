#pragma once
// The user's sort of the circuits ("Tri Circuits"): up to three keys among the
// mark, the state, the receiver kind, the supply mode and the protection's
// mark, over the whole project or the circuits of one distribution, then, when
// asked, the diagram order regrouping them; and the dialog "Options de tri".
#include "records/text_fields.h"

#include <QDialog>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QRadioButton;
class QButtonGroup;

namespace fer {

class TProjectDocument;

#pragma pack(push, 1)
struct [[gnu::packed]] TSS_Sort {
    uint16_t SortBy = 0; // 0: rows
    int32_t Key1Reference = 1;
    uint16_t Key1Order = 1; // 0 none, 1 ascending, 2 descending
    int32_t Key2Reference = 1;
    uint16_t Key2Order = 0;
    int32_t Key3Reference = 1;
    uint16_t Key3Order = 0;
};
#pragma pack(pop)
static_assert(sizeof(TSS_Sort) == 20);

struct TDataTri {
    QString Distribution; // the distribution whose circuits are sorted alone; empty: the whole project
    bool OrdreSchema = true;
    TSS_Sort Tri{};
};

// The sort columns of the circuits: mark, state, receiver kind, supply mode, protection mark.
enum TSortCirColumn : int { scRepere = 1, scEtat = 3, scRecept = 7, scModeCir = 13, scRepereProt = 18 };
// The sort columns of the distributions: mark, state, record kind, supply mode.
enum TSortTabColumn : int { stRepere = 1, stEtat = 3, stRecept = 7, stModeSecTab = 10 };

// Two sort values: both numbers by value, else texts without regard to case
// with their digit runs compared as numbers (C2 before C10).
int CompareSortValues(const QString& a, const QString& b);

// Sorts the circuits by the keys of `data` in the step "Tri Circuits": those of
// `data.Distribution` alone (placed after every other circuit), or all. With
// `OrdreSchema` the diagram order then regroups them. The number of circuits
// reordered.
int TriCirs(TProjectDocument& doc, const TDataTri& data);

// Sorts the boards, transformers and busbar trunkings, taken in the order of
// the distribution tabs, by the keys of `data` (columns of TSortTabColumn);
// the tabs follow. With `OrdreSchema` the supply-tree order then regroups
// them (the normal supply first unless the record kind is a descending key;
// a pure tree walk without keys). The current distribution stays current. The
// number of distributions placed; no undo step (only the order changes).
int TriDistrib(TProjectDocument& doc, const TDataTri& data);
int TriDistribCommand(TProjectDocument& doc, bool sheetShown);

// The dialog's choice (tests set it; none: the dialog): false when cancelled.
extern std::function<bool(TDataTri& data, bool sheetShown)> ChooseSortOptions;
// The command: the options asked, then the sort; `distrib` offers the
// current distribution's scope. 0 when cancelled.
int TriCirsCommand(TProjectDocument& doc, const QString& distrib, bool sheetShown);

class TOptTriForm : public QDialog {
    Q_OBJECT
public:
    // `circuits` false: the keys of the distributions.
    TOptTriForm(QWidget* owner, TDataTri& data, bool sheetShown, bool circuits = true);
    QCheckBox* CkBOrdreSchema = nullptr;
    QComboBox* ComboBox[3] = {};
    QButtonGroup* RadioGroup[3] = {};
    QButtonGroup* RDEtendu = nullptr;
    void accept() override;

private:
    TDataTri& FData;
    std::vector<int> FColumns;
};

} // namespace fer
