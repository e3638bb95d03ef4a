/*
 * Turns a style list and, for a choice, a block library into one flat item list with group totals.
 * A single TListBuilder collects everything, styles first and blocks after them, so list order is
 * also the order in which ranks are dealt out. The number of visible groups is known only once
 * Finish has run. The height calculation is separate arithmetic on counts its caller passes in.
 */
#include "circuits/style_chooser_items.h"

#include "circuits/style_list.h"
#include "document/typical_block_list.h"

#include <cmath>

namespace fer {

QString StyleChooserGroupHeader(int group)
{
    static const char* const headers[kStyleChooserGroups] = {
        "Standard",       "Moteur",        "Prise de courant", "Eclairage",
        "Chauffage",      "Divers",        "Tableau",          "Canalisation préfabriquée",
        "Condensateur",   "Transformateur", "Jeu de barres",   "Associé",
        "Blocs de circuits"};
    if (group < 0 || group >= kStyleChooserGroups)
        return QString();
    return QString::fromUtf8(headers[group]);
}

namespace {

// Writes straight into the caller's list and keeps only references, so the list and the selection
// text must both outlive it.
class TListBuilder {
public:
    TListBuilder(TStyleChooserList& out, const QString& selection) : m_out(out), m_selection(selection) {}

    void Add(TStyleChooserItem item)
    {
        if (item.group >= 0 && item.group < kStyleChooserGroups) {
            m_used[size_t(item.group)] = true;
            // Count and rank advance together: the third item of group 2 gets rank 3 and leaves
            // the count at 3.
            item.rank = ++m_out.groupCounts[size_t(item.group)];
        } else {
            item.group = -1;
        }
        // The first grouped match wins; a match in no group leaves -1, so a later item of the same
        // caption can still set it.
        if (m_out.groupOfSelection == -1 && item.caption.compare(m_selection, Qt::CaseInsensitive) == 0)
            m_out.groupOfSelection = item.group;
        m_out.items.push_back(std::move(item));
    }

    void Finish()
    {
        if (m_out.groupOfSelection >= 0)
            m_used[size_t(m_out.groupOfSelection)] = true;
        m_out.groupsVisible = 0;
        for (bool used : m_used)
            m_out.groupsVisible += used ? 1 : 0;
    }

private:
    TStyleChooserList& m_out;
    const QString& m_selection;
    std::array<bool, kStyleChooserGroups> m_used{};
};

void AddStyles(TListBuilder& builder, const TStylesLst& styles, bool edition, const std::set<uint8_t>& mask)
{
    for (int i = 0; i < styles.Count(); ++i) {
        const TUnStyle& style = styles.GetItem(i);
        const bool listed = edition ? mask.count(style.FRec.BaseStd) == 0 : style.FVisible;
        if (!listed)
            continue;
        TStyleChooserItem item;
        item.caption = style.FStyleIdent;
        item.info = style.FInfo;
        item.designation = style.FStyleStd ? style.FRec.StyleBase.text() : style.FStyleName;
        // Group 0 is reserved for built-in styles, so a user style of base kind 0 goes into no
        // group.
        item.group = style.FStyleStd ? 0 : (style.FBaseStd != 0 ? int(style.FBaseStd) : -1);
        builder.Add(std::move(item));
    }
}

void AddBlocks(TListBuilder& builder, const TStyleChooserBlocks& blocks)
{
    if (!blocks.library)
        return;
    for (int k = 1; k <= blocks.library->Count(); ++k) {
        const TIdx* block = blocks.library->GetIdx(k);
        if (!block)
            continue;
        if (blocks.forbiddenKinds.count(block->Sch.TypeRecept1))
            continue;
        if (blocks.directCurrentSupply && !bool(block->Sch.DCAutorise))
            continue;
        TStyleChooserItem item;
        item.caption = block->Repere.text();
        item.info = block->Sch.Info.text();
        item.designation = block->Sch.Designation.text();
        // The library number, not the rank: with block 1 filtered out, block 2 keeps numBloc 2 but
        // gets rank 1.
        item.numBloc = k;
        item.group = kStyleChooserBlockGroup;
        builder.Add(std::move(item));
    }
}

} // namespace

TStyleChooserList ListStyleChooserItems(const TStylesLst& styles, bool edition, const std::set<uint8_t>& mask,
                                        const TStyleChooserBlocks* blocks, const QString& selection)
{
    TStyleChooserList out;
    TListBuilder builder(out, selection);
    AddStyles(builder, styles, edition, mask);
    if (blocks && !edition)
        AddBlocks(builder, *blocks);
    builder.Finish();
    return out;
}

int StyleChooserOptimalHeight(int visibleCount, int itemHeight, int groupsVisible, bool grouped, uint8_t borderStyle)
{
    // 10 items of height 17 in 3 groups with border 1: 11 x 17 = 187, plus 76.5 rounded to 76,
    // plus 25.5 rounded to 26, gives 289.
    long height = long(visibleCount + 1) * itemHeight;
    if (grouped)
        height += std::lrint(double(groupsVisible) * itemHeight * 1.5);
    height += std::lrint(double(borderStyle) * itemHeight * 1.5);
    return int(height);
}

} // namespace fer
