// The check of the circuits' style names against the project's styles: a
// circuit naming a style the project does not know takes the built-in style
// of its kind, so that every circuit keeps a style it can be drawn with.
#include "circuits/list_circuits.h"

#include "circuits/style_names.h"
#include "circuits/style_service.h"
#include "document/afr_list_owner.h"
#include "document/project_file_layout.h"
#include "records/rec_cir.h"

#include <cstddef>

namespace fer {

namespace {

using TStyleField = decltype(TRecCir{}.DataSais.Style);

// The style name of the circuit stored at `seek`, read alone through the
// list's owner; false where the list reads its items otherwise.
bool StoredStyle(const TListCircuits& list, const TIdx* item, QString& style)
{
    if (list.OnReadItem || !list.Owner() || !item || item->IdxSeek < kFixedPartSize)
        return false;
    TStyleField field{};
    if (!list.Owner()->ReadAff(&field, int32_t(sizeof field), item->IdxSeek + int32_t(offsetof(TRecCir, DataSais.Style))))
        return false;
    style = field.text();
    return true;
}

} // namespace

bool TListCircuits::CtrlStyleNames(TStyleDef& styles)
{
    bool changed = false;
    const QString all = styles.AllStyles();
    // The built-in style of each kind of receiver, split once for all the circuits.
    QStringList builtIn;
    bool split = false;
    for (int i = 1; i <= Count(); ++i) {
        // A known style is checked on its name alone; the whole record is read to change it.
        QString stored;
        if (StoredStyle(*this, GetIdx(i), stored) && StName2NoAbs(stored, all, false) > 0)
            continue;
        TRecCir rec;
        GetItems(i, rec);
        if (StName2NoAbs(rec.DataSais.Style.text(), all, false) > 0)
            continue;
        if (!split) {
            builtIn = styles.StylesFerlan().split(QLatin1Char('\t'));
            split = true;
        }
        const int kind = rec.DataSais.TypRecepteur;
        rec.DataSais.Style.setText(kind == 0 ? QString() : builtIn.value(kind - 1).left(25));
        SetItems(i, rec);
        changed = true;
    }
    return changed;
}

} // namespace fer
