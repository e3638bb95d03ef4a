// The check of the circuits' style names against the project's styles: a
// circuit naming a style the project does not know takes the built-in style
// of its kind, so that every circuit keeps a style it can be drawn with.
#include "circuits/list_circuits.h"

#include "circuits/style_names.h"
#include "circuits/style_service.h"
#include "records/rec_cir.h"

namespace fer {

bool TListCircuits::CtrlStyleNames(TStyleDef& styles)
{
    bool changed = false;
    const QString all = styles.AllStyles();
    // The built-in style of each kind of receiver, split once for all the circuits.
    QStringList builtIn;
    bool split = false;
    for (int i = 1; i <= Count(); ++i) {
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
