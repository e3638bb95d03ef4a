// The selected circuit and the style selector.
#include "editing/circuit_selection.h"

#include "circuits/style_list.h"
#include "circuits/style_service.h"
#include "document/afr_list_items.h"
#include "document/project_document.h"
#include "editing/network_types.h"
#include "records/rec_cir.h"
#include "records/rec_tab.h"

namespace fer {

// The position found in `allNames` also indexes `allFull`, so both lists must keep one order.
// Entries 0 to 12 are taken as the built-in styles in receiver-kind order, kind k standing at k -
// 1: a user style at position 20 on a circuit of kind 6 gives "<entry 20> (<entry 5>).".
QString DisplayStyleLong(const QStringList& allNames, const QStringList& allFull, const TRecCir& rec)
{
    const uint8_t kind = rec.DataSais.TypRecepteur;
    const QString style = rec.DataSais.Style.text();
    qsizetype p = -1;
    for (qsizetype i = 0; i < allNames.size() && p < 0; ++i)
        if (SameRef(allNames[i], style))
            p = i;
    // A position outside `allFull` yields an empty text, so a shorter full-name list never causes
    // a read past its end.
    const auto full = [&allFull](qsizetype i) { return i >= 0 && i < allFull.size() ? allFull[i] : QString(); };
    // Kinds 0 and above 12 have no built-in entry to name, hence the empty text.
    if (p < 0)
        return kind == 0 || kind > 12 ? QString() : QStringLiteral("Style issu de : ") + full(kind - 1);
    if (p <= 12)
        return full(p) + QStringLiteral(" (Standard).");
    const QString base = rec.DataSais.TypRecepteur == 10 && rec.CirAttr1 == 1 ? QStringLiteral("Variateur")
                                                                               : full(kind == 0 ? 0 : kind - 1);
    return full(p) + QStringLiteral(" (") + base + QStringLiteral(").");
}

QString DisplayStyleShort(const TRecCir& rec)
{
    return QStringLiteral("%1 sur %2").arg(rec.DataSais.RepCir.text(), rec.DataSais.TabAmont.text());
}

bool SelectCircuit(TProjectDocument& doc, const TRecCir& copy, bool force)
{
    TRecCir& current = doc.FRecFer.DonEcranCir;
    // The record is reset even when the result is false; the result only tells whether a mark or a
    // GUID was there to clear, or `force` was set.
    if (copy.CirEx.GUID.isEmpty()) {
        const bool had = !current.DataSais.RepCir.isEmpty() || !current.CirEx.GUID.isEmpty();
        current = TRecCir{};
        return had || force;
    }
    // The board is compared as well as the GUID, so the same circuit moved to another board counts
    // as a change.
    const bool changed = force || !SameRef(copy.CirEx.GUID.text(), current.CirEx.GUID.text()) ||
                         !SameRef(copy.DataSais.TabAmont.text(), current.DataSais.TabAmont.text());
    if (!changed)
        return false;
    current = copy;
    // Done after the copy, so only the selected record gets this calculation type and the caller's
    // stays as it was.
    if (current.DataSais.TabAmont.isEmpty() && CurTabIsC14100(doc))
        current.CirCalcule = TTypeCalcul::tc_AutreReferentiel;
    return true;
}

bool RestoreSelectedCircuit(TProjectDocument& doc, const TRecCir& kept)
{
    TRecCir& current = doc.FRecFer.DonEcranCir;
    const QString mark = kept.DataSais.RepCir.text();
    if (mark.isEmpty() || !current.DataSais.RepCir.isEmpty() || !current.CirEx.GUID.isEmpty())
        return false;
    if (doc.FCurDistrib.FName.isEmpty() || !SameRef(kept.DataSais.TabAmont.text(), doc.FCurDistrib.FName))
        return false;
    // Read into a local record, so a failed read or a mark now borne by another circuit leaves the
    // selection empty.
    TRecCir rec{};
    if (!doc.LitCir(mark, rec) || kept.CirEx.GUID.isEmpty() || !SameRef(rec.CirEx.GUID.text(), kept.CirEx.GUID.text()))
        return false;
    current = rec;
    return true;
}

QStringList StyleCandidates(TProjectDocument& doc, TStyleDef& styles, const TRecCir& rec, const QStringList& names,
                            bool boardDiagram, std::set<uint8_t>& masked)
{
    const uint8_t kind = rec.DataSais.TypRecepteur;
    masked = styles.GetStyleMasque(false);
    if (boardDiagram)
        masked.erase(11); // the board diagram places associated circuits
    for (uint8_t k : {13, 14, 15})
        masked.insert(k);
    if (kind != 12)
        masked.insert(12);
    if (!boardDiagram)
        masked.insert(11);
    // The domain filter works on a bit mask, kind k being bit k (13 gives 0x2000); the set is then
    // rebuilt from what the mask holds after the call.
    TStyleMask m = 0;
    for (uint8_t k : masked)
        if (k < 32)
            m |= TStyleMask(1) << k;
    FiltreStylesDomaineC14100(doc, m, rec);
    masked.clear();
    for (uint8_t k = 0; k < 32; ++k)
        if (m & (TStyleMask(1) << k))
            masked.insert(k);
    const bool battery = doc.SourceNormale() && doc.SourceNormale()->FData.NatSource == kSourceBatterie;
    QStringList out;
    TStylesLst& list = styles.StylesListe();
    for (const QString& name : names) {
        const TUnStyle* item = list.GetItemByname(name);
        // A name missing from the style list gets its kind from the style service; kind 0 is never
        // offered.
        uint8_t base = item ? item->FBaseStd : styles.Style2TypRecepteur(name);
        if (base == 0 || masked.count(base))
            continue;
        // On a battery source, styles of kind 5 with attribute 10 are left out; the attribute is
        // read from the style's own record, so the test needs a list item.
        if (battery && base == 5 && item && item->FRec.Circuit.Attr1 == 10)
            continue;
        out << name;
    }
    return out;
}

QStringList StyleNamesOfKind(TStyleDef& styles, uint8_t kind, bool c14100)
{
    QString names;
    if (c14100)
        names = styles.StylesFerlan();
    else
        switch (kind) {
        case 1: names = styles.StylesFerlan(); break;
        case 2: names = styles.StylesPerso(); break;
        case 3: names = styles.StylesAffaire(); break;
        case 4: names = styles.StylesFavoris(); break;
        default: names = styles.AllStyles(); break;
        }
    // Names come as one tab-separated string; skipping empty parts makes an empty family give an
    // empty list, not one blank name.
    return names.split(QLatin1Char('\t'), Qt::SkipEmptyParts);
}

QString StyleLabelText(const QString& longStyle)
{
    QString text = longStyle;
    if (text.endsWith(QLatin1Char('.')))
        text[text.size() - 1] = QLatin1Char(' ');
    // "X (Standard)." thus ends with three spaces: the replaced stop and these two.
    return text + QStringLiteral("  ");
}

QString RevisionIndexCaption(const TRecCir& rec, const QString& indiceG)
{
    return QStringLiteral("%1/%2").arg(rec.CtrlX2.Indice.text(), indiceG);
}

uint16_t StdPowerReceiverCode(const TRecCir& rec, const TRecTab& aval)
{
    const uint8_t kind = rec.DataSais.TypRecepteur;
    // `aval` counts for kind 9 alone; for other kinds its contents are ignored.
    if (kind == 9 && (rec.CirAttr1 == 3 || aval.TypeTransfo == 1))
        return 200;
    if (kind == 10 && rec.CirAttr1 == 1)
        return 100;
    return kind;
}

TBarEnabling BarEnablingFor(const TRecCir& rec, bool modifInterdite, bool hasStyleCaption, bool doNotEnable,
                            bool boardDiagram)
{
    const uint8_t kind = rec.DataSais.TypRecepteur;
    const bool mayEdit = !modifInterdite && hasStyleCaption;
    TBarEnabling out;
    // Tested before `doNotEnable`, which therefore has no effect on these kinds: on the board
    // diagram a new circuit stays possible while the selection is being cleared.
    if ((kind >= 13 && kind <= 15) || kind >= 26) {
        out.newCircuit = boardDiagram && mayEdit;
        return out;
    }
    if (doNotEnable)
        return out;
    out.bar = mayEdit;
    out.newCircuit = mayEdit;
    return out;
}

} // namespace fer
