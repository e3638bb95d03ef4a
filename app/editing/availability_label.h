#pragma once
// The header labels of the current distribution: its consumed current and the
// current still available on each supply side, and the available current
// under the busbar of the selected circuit. The availability label takes a
// small markup of its own (alignment, font colour words); `DispoMarkupToRichText`
// turns it into the rich text a label shows.
#include <QColor>
#include <QString>
#include <cstdint>

namespace fer {

class TProjectDocument;
struct TRecCir;
union TTRec;

// Header colours of the project window's band.
inline constexpr uint32_t kBandGrey = 8684164;    // 0x848284
inline constexpr uint32_t kBandOrange = 33023;    // 0x0080FF

// The colour word of an available current on side `side` (3 normal, 1
// backup) of a distribution of supply mode `mode` (1 normal, 2 both, 3
// backup only): "clGrayText" for the side the distribution is not fed from,
// "clWindow" for a current of 0 or more, else "$0080FF". With `enhance` the
// word "$0080FF" becomes "clWindow" and `header` the band colour (orange for
// a negative current, grey otherwise).
QString AvailableColourWord(uint8_t mode, uint8_t side, double current, bool enhance, uint32_t& header);

struct TDistribHeaderTexts {
    QString dispo;       // markup of the availability label
    QString consumption; // "Consommation : %d A[/%d A]"
    uint32_t header = kBandGrey;
};
// The availability and consumption labels of a distribution record (`kan` a
// busbar trunking), both supply sides when the project has a backup supply.
// Currents are rounded to whole amperes, halves to even.
TDistribHeaderTexts DistribHeaderTexts(const TTRec& dist, bool kan, bool backup, bool enhance);

// The part the selected circuit's busbar adds to the availability label:
// "<Font Color=clWindow BGCOLOR=clNone> /    <Font Color=<word> BGCOLOR=clNone>
// <busbar> : <current, two decimals> A</Font>", empty when the circuit is no
// sub-busbar and hangs on no busbar, or when the circuit that makes the busbar
// is not found. The working record's selected busbar becomes the circuit's
// upstream busbar.
QString MaJPDispo(TProjectDocument& doc, const TRecCir& rec, const QString& nomTab, bool enhance, uint32_t& header);

// The label's markup as rich text, for a centred label ("<al Center>" is
// left to the label's alignment): "<Font
// Color=... BGCOLOR=...>" a font colour ("clWindow" `window`, "clGrayText"
// `grey`, "$BBGGRR" a colour given blue first; background clNone: none).
QString DispoMarkupToRichText(const QString& markup, const QColor& window, const QColor& grey);

} // namespace fer
