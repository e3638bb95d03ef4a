/*
 * Turns three parallel texts read for one supply nature into a list of rows, then into sorted
 * groups that hold indexes into that list. UpdateNorme splits the texts and hands them to Fill,
 * which appends the rows, picks the focus, gathers the groups and sorts them. The rows themselves
 * stay in list order, so the focus index and the group indexes remain valid after the sorting.
 */
#include "settings/standard_choice_model.h"

#include "services/standards_lists.h"

#include <algorithm>

namespace fer {

namespace {
const QString kLineBreak = QStringLiteral("\r\n");

QStringList SplitLines(const QString& text)
{
    // An empty list text is no standard, not one standard without a name.
    return text.isEmpty() ? QStringList() : text.split(kLineBreak);
}
} // namespace

bool TChoixNormeModel::UpdateNorme(const TGestionNormes& normes, uint8_t natSource, const QString& nameNorme)
{
    // Tested here as well as in Fill, so that a filled model does not read the three lists again.
    if (IsFilled())
        return false;
    return Fill(SplitLines(normes.ChargeNormeList(natSource, 0)), SplitLines(normes.ChargeNormeList(natSource, 1)),
                SplitLines(normes.ChargeNormeList(natSource, 2)), nameNorme);
}

bool TChoixNormeModel::Fill(const QStringList& descriptions, const QStringList& names, const QStringList& families,
                            const QString& nameNorme)
{
    if (IsFilled())
        return false;
    FFocused = -1;
    for (int i = 0; i < descriptions.size(); ++i) {
        TChoixNormeRow row;
        row.Famille = i < families.size() ? families.at(i) : QString();
        row.Description = descriptions.at(i);
        row.Value = i < names.size() ? names.at(i) : QString();
        // The first match wins. An empty name focuses nothing, although a row whose name is
        // missing also holds an empty Value.
        if (FFocused < 0 && !nameNorme.isEmpty() && row.Value.compare(nameNorme, Qt::CaseInsensitive) == 0)
            FFocused = i;
        FRows.push_back(row);
    }
    for (int i = 0; i < static_cast<int>(FRows.size()); ++i) {
        auto it = std::find_if(FGroups.begin(), FGroups.end(), [&](const TChoixNormeGroup& g) {
            return g.Famille.compare(FRows[i].Famille, Qt::CaseInsensitive) == 0;
        });
        if (it == FGroups.end()) {
            FGroups.push_back({FRows[i].Famille, {}});
            // push_back can move the groups in memory, so the iterator is taken again.
            it = FGroups.end() - 1;
        }
        it->Rows.push_back(i);
    }
    std::stable_sort(FGroups.begin(), FGroups.end(), [](const TChoixNormeGroup& a, const TChoixNormeGroup& b) {
        return a.Famille.compare(b.Famille, Qt::CaseInsensitive) < 0;
    });
    for (TChoixNormeGroup& g : FGroups)
        std::stable_sort(g.Rows.begin(), g.Rows.end(), [this](int a, int b) {
            // Equal descriptions keep their list order.
            return FRows[a].Description.compare(FRows[b].Description, Qt::CaseInsensitive) > 0;
        });
    return IsFilled();
}

QString TChoixNormeModel::ValueOf(int row) const
{
    if (row < 0 || row >= static_cast<int>(FRows.size()))
        return QString();
    return FRows[row].Value;
}

} // namespace fer
