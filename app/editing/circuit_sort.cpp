// The user's sort of the circuits.
#include "editing/circuit_sort.h"

#include "boards/list_distributions.h"
#include "circuits/list_circuits.h"
#include "document/list_order_undo.h"
#include "document/project_document.h"
#include "editing/current_distrib_ops.h"
#include "editing/diagram_order.h"
#include "records/rec_cir.h"
#include "platform/dialogs/modal_dialogs.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace fer {

// Sorts circuits or distributions by up to three keys, then hands them to the diagram order when
// that is asked for. A command gets its options from this hook or, when it is unset, from the
// dialog; a confirmed choice is turned into rows of text values, one per list position, which are
// sorted stably and applied as a new order of positions. Rows are built before any list moves,
// because they identify their items by the old positions.
std::function<bool(TDataTri& data, bool sheetShown)> ChooseSortOptions;

namespace {

constexpr uint32_t kMsgRefresh = 1343;
// The place of a column here is also its slot in TRow::values, so this order and the one RowOf
// fills must change together. The same holds for the distribution columns and DistribRowOf.
const std::vector<int> kCirKeyColumns = {scRepere, scEtat, scRecept, scModeCir, scRepereProt};
const std::vector<int> kTabKeyColumns = {stRepere, stEtat, stRecept, stModeSecTab};

QString KeyLabel(int column, bool circuits)
{
    switch (column) {
    case scRepere: return QStringLiteral("Repère");
    case scEtat: return QStringLiteral("Etat");
    case scRecept: return QStringLiteral("Récepteur");
    case scRepereProt: return QStringLiteral("Repère protection");
    default: break;
    }
    // The supply mode has a different number in each family (13 for circuits, 10 for
    // distributions), so it can't be a shared case above. Any other column gets an empty label.
    return column == (circuits ? int(scModeCir) : int(stModeSecTab)) ? QStringLiteral("Mode Alim.") : QString();
}

struct TRow {
    int position = 0; // 1-based place in the list before the sort
    bool board = true; // distributions: a board (or transformer), else a busbar trunking
    // Slots follow the key columns; a distribution fills the first four only.
    QString values[5];
};

int KeyIndex(const std::vector<int>& columns, int32_t column)
{
    for (size_t k = 0; k < columns.size(); ++k)
        if (columns[k] == column)
            return int(k);
    // A column outside the table gives -1, which SortRows takes as no key at all.
    return -1;
}

// The rows sorted by the three keys of `sort` (stable: rows equal on every key keep their order).
void SortRows(std::vector<TRow>& rows, const TSS_Sort& sort, const std::vector<int>& columns)
{
    const struct {
        int32_t ref;
        uint16_t order;
    } keys[] = {{sort.Key1Reference, sort.Key1Order},
                {sort.Key2Reference, sort.Key2Order},
                {sort.Key3Reference, sort.Key3Order}};
    std::stable_sort(rows.begin(), rows.end(), [&keys, &columns](const TRow& x, const TRow& y) {
        for (const auto& k : keys) {
            const int index = KeyIndex(columns, k.ref);
            // A key with order 0 is passed over, not treated as the end: with Key1 off and Key2
            // ascending, Key2 alone decides.
            if (index < 0 || k.order == 0)
                continue;
            const int c = CompareSortValues(x.values[index], y.values[index]);
            if (c != 0)
                return k.order == 2 ? c > 0 : c < 0;
        }
        return false;
    });
}

TRow DistribRowOf(TAfrListItems& list, int position, bool board)
{
    // The mark in slot 0 is also what TriDistrib writes back as the tab name, so it has to stay
    // the distribution's own reference.
    const TIdx* item = list.GetIdx(position);
    TRow row;
    row.position = position;
    row.board = board;
    row.values[0] = item->Repere.text();
    row.values[1] = QString::number(item->Etat);
    row.values[2] = QString::number(item->Recept);
    row.values[3] = QString::number(item->Distrib.ModeSecTab);
    return row;
}

TRow RowOf(TProjectDocument& doc, int position, bool withProtection)
{
    const TIdx* item = doc.Circuits().GetIdx(position);
    TRow row;
    row.position = position;
    row.values[0] = item->Repere.text();
    row.values[1] = QString::number(item->Etat);
    row.values[2] = QString::number(item->Recept);
    row.values[3] = QString::number(item->Cir.ModeCir);
    // The protection's mark comes from the record, in either scope (read only
    // when a key asks for it).
    TRecCir rec{};
    // When the record can't be read the value stays empty, and an empty value sorts before any
    // other in ascending order.
    if (withProtection && doc.LitCir(position, rec))
        row.values[4] = rec.ReperesApp.RepereProt.text();
    return row;
}

// A run of digits at `i` of `s`, its value and its end.
bool DigitRun(const QString& s, qsizetype& i, qulonglong& value)
{
    // Returns false without moving `i` when no digit stands there; otherwise `i` ends just past
    // the run.
    if (i >= s.size() || !s[i].isDigit())
        return false;
    value = 0;
    while (i < s.size() && s[i].isDigit()) {
        value = value * 10 + qulonglong(s[i].digitValue());
        ++i;
    }
    return true;
}

} // namespace

int CompareSortValues(const QString& a, const QString& b)
{
    bool na = false, nb = false;
    const double da = a.toDouble(&na), db = b.toDouble(&nb);
    // Whole values that are both numbers skip the text walk, so "-5" comes before "3" and "2.5"
    // before "2.10" is not assumed: 2.10 is the smaller number and comes first.
    if (na && nb)
        return da < db ? -1 : da > db ? 1 : 0;
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        qulonglong va = 0, vb = 0;
        const qsizetype si = i, sj = j;
        // Both sides must start a digit run here. For "C2" and "C10" the letters match, then 2 is
        // below 10 and the answer is -1. "C02" and "C2" have equal runs and compare equal, so the
        // stable sort leaves them as they were.
        if (DigitRun(a, i, va) && DigitRun(b, j, vb)) {
            if (va != vb)
                return va < vb ? -1 : 1;
            continue;
        }
        // The first DigitRun may have advanced `i` before the second one failed, so both positions
        // go back before the single characters are compared.
        i = si;
        j = sj;
        const int c = QString::compare(a.mid(i, 1), b.mid(j, 1), Qt::CaseInsensitive);
        if (c != 0)
            return c < 0 ? -1 : 1;
        ++i;
        ++j;
    }
    // One text is used up: the longer one comes after, as "C1A" after "C1".
    if (i < a.size())
        return 1;
    if (j < b.size())
        return -1;
    return 0;
}

// Splits the circuits into those out of scope and those to sort, builds one order over the whole
// list, and applies it in a single Reorder before the optional diagram pass.
int TriCirs(TProjectDocument& doc, const TDataTri& data)
{
    TListCircuits& circuits = doc.Circuits();
    doc.BeginUndo(QStringLiteral("Tri Circuits"));
    struct TStep {
        TProjectDocument& doc;
        // The destructor closes the undo step on each way out, including the early return when
        // Reorder refuses the order.
        ~TStep() { doc.EndUndo(); }
    } step{doc};
    const QString dist = data.Distribution.left(25);
    std::vector<TRow> rows;
    std::vector<int> others;
    const TSS_Sort& t = data.Tri;
    // RowOf has to read a full record for the protection mark, so this is asked for only when an
    // active key uses it; a key that names the column with order 0 doesn't count.
    const bool withProtection = (t.Key1Reference == scRepereProt && t.Key1Order != 0) ||
                                (t.Key2Reference == scRepereProt && t.Key2Order != 0) ||
                                (t.Key3Reference == scRepereProt && t.Key3Order != 0);
    for (int i = 1; i <= circuits.Count(); ++i) {
        // An empty distribution puts every circuit among the rows to sort.
        if (!dist.isEmpty() && !SameRef(circuits.GetIdx(i)->Cir.TabAmont, dist))
            others.push_back(i);
        else
            rows.push_back(RowOf(doc, i, withProtection));
    }
    SortRows(rows, data.Tri, kCirKeyColumns);
    // The order the sort replaces, for its undo.
    JournalListOrder(doc, circuits);
    // The distribution's circuits, sorted, after every other circuit.
    std::vector<int> order = others;
    // The order holds each old position once. With five circuits, of which 2 and 4 belong to the
    // distribution and sort as 4, 2, it becomes 1, 3, 5, 4, 2.
    for (const TRow& r : rows)
        order.push_back(r.position);
    if (!circuits.Reorder(order))
        return 0;
    // This is the count of the whole list, circuits out of scope included; the diagram pass
    // replaces it with its own result.
    int result = circuits.Count();
    if (data.OrdreSchema)
        result = TriCirsSuivantSchema(doc, dist);
    doc.SetCurTabIdx(doc.CurTabIdx());
    doc.SetAffModified(true);
    if (doc.RebuildTreeView)
        doc.RebuildTreeView();
    doc.SendDocActive(kMsgRefresh, 1, -1);
    return result;
}

int TriDistrib(TProjectDocument& doc, const TDataTri& data)
{
    TListTableaux& boards = doc.Tableaux();
    TListKanaPrefs& kans = doc.KanaPrefs();
    // Kept by name, since positions in the lists and tabs change below; the name is what finds the
    // distribution again at the end.
    const QString current = doc.FCurDistrib.FName;
    // The rows in the order of the distribution tabs; a distribution the tabs
    // do not show follows in list order, a tab that names none is left out.
    std::vector<TRow> rows;
    // One more than the count, because list positions start at 1.
    std::vector<bool> boardTaken(size_t(boards.Count()) + 1, false), kanTaken(size_t(kans.Count()) + 1, false);
    const auto take = [&](bool board, int position) {
        std::vector<bool>& taken = board ? boardTaken : kanTaken;
        // Drops a tab whose name is in neither list and a distribution already taken, so a
        // repeated tab can't place the same item twice.
        if (position < 1 || taken[size_t(position)])
            return;
        taken[size_t(position)] = true;
        rows.push_back(DistribRowOf(board ? static_cast<TAfrListItems&>(boards) : kans, position, board));
    };
    for (const QString& tab : doc.TabSet1) {
        if (const int b = boards.NoItem(tab); b > 0)
            take(true, b);
        else
            take(false, kans.NoItem(tab));
    }
    // Adds what the tabs didn't name, which makes both orders cover their complete lists.
    for (int i = 1; i <= boards.Count(); ++i)
        take(true, i);
    for (int i = 1; i <= kans.Count(); ++i)
        take(false, i);
    SortRows(rows, data.Tri, kTabKeyColumns);
    std::vector<int> boardOrder, kanOrder;
    QStringList tabs;
    // One sorted sequence feeds two lists. Board 2, trunking 1, board 1 gives board order 2, 1 and
    // trunking order 1, while the tabs keep all three interleaved.
    for (const TRow& r : rows) {
        (r.board ? boardOrder : kanOrder).push_back(r.position);
        tabs << r.values[0];
    }
    int result = 0;
    if (boards.Reorder(boardOrder) && kans.Reorder(kanOrder)) {
        doc.TabSet1 = tabs;
        result = int(rows.size());
        if (data.OrdreSchema) {
            const TSS_Sort& t = data.Tri;
            // The key counts only when it is both on the record kind and descending; on the same
            // column ascending, the normal supply still goes first.
            const auto descendingKind = [](int32_t ref, uint16_t order) { return ref == stRecept && order == 2; };
            const bool normalDabord = !descendingKind(t.Key1Reference, t.Key1Order) &&
                                      !descendingKind(t.Key2Reference, t.Key2Order) &&
                                      !descendingKind(t.Key3Reference, t.Key3Order);
            // Only the orders are tested, since the key references keep a column number even when
            // their key is off.
            const bool aucunTri = t.Key1Order == 0 && t.Key2Order == 0 && t.Key3Order == 0;
            result = TriDistribSuivantSchema(doc, aucunTri, normalDabord);
        }
        SetCurrentDistribution(doc, current);
        doc.SetAffModified(true);
    }
    doc.SendDocActive(kMsgRefresh, 1, -1);
    return result;
}

int TriDistribCommand(TProjectDocument& doc, bool sheetShown)
{
    TDataTri data;
    bool ok = false;
    if (ChooseSortOptions) {
        ok = ChooseSortOptions(data, sheetShown);
    } else {
        TOptTriForm form(doc.HostWidget(), data, sheetShown, false);
        ok = platform::ExecDialog(form) == QDialog::Accepted;
    }
    if (!ok) {
        // The views are refreshed even when nothing was sorted.
        doc.SendDocActive(kMsgRefresh, 1, -1);
        return 0;
    }
    return TriDistrib(doc, data);
}

int TriCirsCommand(TProjectDocument& doc, const QString& distrib, bool sheetShown)
{
    TDataTri data;
    // The name serves as the scope offered by the dialog, which may clear it to mean the whole
    // project.
    data.Distribution = distrib.left(25);
    bool ok = false;
    if (ChooseSortOptions) {
        ok = ChooseSortOptions(data, sheetShown);
    } else {
        TOptTriForm form(doc.HostWidget(), data, sheetShown);
        ok = platform::ExecDialog(form) == QDialog::Accepted;
    }
    if (!ok) {
        // A cancelled sort still closes its (empty) step.
        doc.BeginUndo(QStringLiteral("Tri Circuits"));
        doc.EndUndo();
        return 0;
    }
    return TriCirs(doc, data);
}

// The form keeps a reference to `data`, so that object must outlive it. The controls start from
// its values, and nothing is written back before accept().
TOptTriForm::TOptTriForm(QWidget* owner, TDataTri& data, bool sheetShown, bool circuits)
    : QDialog(owner), FData(data), FColumns(circuits ? kCirKeyColumns : kTabKeyColumns)
{
    setWindowTitle(QStringLiteral("Options de tri"));
    setObjectName(QStringLiteral("OptTriForm"));
    auto* layout = new QVBoxLayout(this);
    CkBOrdreSchema = new QCheckBox(QStringLiteral("Préserver l'ordre du schéma"), this);
    CkBOrdreSchema->setChecked(data.OrdreSchema);
    CkBOrdreSchema->setEnabled(sheetShown);
    layout->addWidget(CkBOrdreSchema);
    const int32_t refs[] = {data.Tri.Key1Reference, data.Tri.Key2Reference, data.Tri.Key3Reference};
    const uint16_t orders[] = {data.Tri.Key1Order, data.Tri.Key2Order, data.Tri.Key3Order};
    for (int g = 0; g < 3; ++g) {
        auto* box = new QGroupBox(g == 0 ? QStringLiteral("Trier par") : QStringLiteral("Puis par"), this);
        auto* row = new QHBoxLayout(box);
        ComboBox[g] = new QComboBox(box);
        for (const int column : FColumns)
            ComboBox[g]->addItem(KeyLabel(column, circuits));
        // A reference that isn't among the columns shows the first one.
        ComboBox[g]->setCurrentIndex(std::max(0, KeyIndex(FColumns, refs[g])));
        row->addWidget(ComboBox[g]);
        RadioGroup[g] = new QButtonGroup(box);
        const char* const types[] = {"Aucun", "Croissant", "Décroissant"};
        for (int t = 0; t < 3; ++t) {
            auto* b = new QRadioButton(QString::fromUtf8(types[t]), box);
            // The button ids are the order codes themselves (0 none, 1 ascending, 2 descending),
            // so accept() can store checkedId() directly.
            RadioGroup[g]->addButton(b, t);
            row->addWidget(b);
        }
        if (QAbstractButton* b = RadioGroup[g]->button(orders[g] <= 2 ? orders[g] : 0))
            b->setChecked(true);
        layout->addWidget(box);
    }
    // Without a distribution there is no scope to choose and RDEtendu stays null, which accept()
    // has to test.
    if (!data.Distribution.isEmpty()) {
        auto* box = new QGroupBox(QStringLiteral("Etendue du tri"), this);
        auto* row = new QVBoxLayout(box);
        RDEtendu = new QButtonGroup(box);
        auto* all = new QRadioButton(QStringLiteral("Trier toute l'affaire"), box);
        auto* one = new QRadioButton(QStringLiteral("Trier la distribution en cours"), box);
        RDEtendu->addButton(all, 0);
        RDEtendu->addButton(one, 1);
        one->setChecked(true);
        row->addWidget(all);
        row->addWidget(one);
        layout->addWidget(box);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

// Only OK comes through here, so a cancelled dialog leaves the caller's options as they were.
void TOptTriForm::accept()
{
    FData.OrdreSchema = CkBOrdreSchema->isChecked();
    const auto column = [this](int g) {
        const int k = ComboBox[g]->currentIndex();
        // With nothing selected the reference is 0, which neither column table contains, so the
        // sort passes over that key.
        return k >= 0 && k < int(FColumns.size()) ? int32_t(FColumns[size_t(k)]) : int32_t(0);
    };
    // checkedId() is -1 when no button is checked; that becomes 0, no sort.
    const auto order = [this](int g) { return uint16_t(std::max(0, RadioGroup[g]->checkedId())); };
    FData.Tri.SortBy = 0;
    FData.Tri.Key1Reference = column(0);
    FData.Tri.Key1Order = order(0);
    FData.Tri.Key2Reference = column(1);
    FData.Tri.Key2Order = order(1);
    FData.Tri.Key3Reference = column(2);
    FData.Tri.Key3Order = order(2);
    // Id 0 is the whole project, expressed as an empty distribution name.
    if (RDEtendu && RDEtendu->checkedId() == 0)
        FData.Distribution.clear();
    QDialog::accept();
}

} // namespace fer
