/*
 * Keeps the columns of a board diagram in a vector and finds them by number or name.
 * DecodeDataUnif turns a project block's tabbed texts and flag byte into the IsTxt bits of one
 * column. The searches return a zero-based index, while the grid numbers its columns from 1.
 */
#include "boarddiagram/unif_cirs.h"

namespace fer {

void DecodeDataUnif(TUserData& col, const TCirDataUnif& block, const TInsertImg& img)
{
    col.IsTxt = 0;
    const QString txt = block.TxtGraph.text();
    for (int i = 1; i <= 10; ++i)
        if (!txt.section(QLatin1Char('\t'), i, i).isEmpty())
            col.IsTxt |= uint16_t(1u << (i - 1));
    const uint8_t wf = block.WfStPage;
    if (wf & 1)
        col.IsTxt |= kTxtPageBreak;
    if (wf & 2) {
        col.IsTxt |= kTxtImage;
        col.Image = img;
    }
    if (wf & 4) {
        col.IsTxt |= kTxtBlankPages;
        // The count sits in the high four bits: 0x34 gives 3 pages, and a bare 0x04, with no
        // count, gives 1.
        col.NbPagesBlanches = wf > 15 ? double((wf >> 4) & 15) : 1.0;
    } else {
        col.NbPagesBlanches = 0;
    }
}

int TUnifCirs::Add()
{
    FItems.emplace_back();
    return Count() - 1;
}

int TUnifCirs::IndexOf(uint16_t noCir) const
{
    for (int i = 0; i < Count(); ++i)
        if (FItems[size_t(i)].wNoCir == noCir)
            return i;
    return -1;
}

int TUnifCirs::IndexOf(const QString& name) const
{
    for (int i = 0; i < Count(); ++i)
        if (FItems[size_t(i)].Name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int TUnifCirs::IndexOf(const QString& text, int start, int flags) const
{
    const int mode = flags & 3;
    if (mode == 1)
        return IndexOf(text);
    const bool backwards = (flags & 8) != 0;
    const auto matches = [&](const QString& name) {
        return mode == 2 ? name.startsWith(text, Qt::CaseSensitive) : name.contains(text, Qt::CaseSensitive);
    };
    if (backwards) {
        // Both searches begin beside start, so passing the last hit moves on; going backwards from
        // 0 still tests record 0.
        for (int i = std::max(0, start - 1); i >= 0; --i) {
            if (i < Count() && matches(FItems[size_t(i)].Name))
                return i;
            if (i == 0)
                break;
        }
        return -1;
    }
    for (int i = std::max(0, start + 1); i < Count(); ++i)
        if (matches(FItems[size_t(i)].Name))
            return i;
    return -1;
}

} // namespace fer
