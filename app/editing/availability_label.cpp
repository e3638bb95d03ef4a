// The current distribution's consumption and availability labels.
#include "editing/availability_label.h"

#include "circuits/list_circuits.h"
#include "document/project_document.h"
#include "helpers/number_helpers.h"
#include "records/rec_cir.h"
#include "records/tt_rec.h"

#include <QRegularExpression>
#include <cmath>

namespace fer {

namespace {

// The font tag opened here has no closing tag of its own; the single closing tag at the end of the
// label ends it together with the inner colours.
const QString kOpen = QStringLiteral("<al Center><Font Color=clWindow BGCOLOR=clNone>");

// A non-finite current shows as 0, since converting it to int would be undefined. In the default
// rounding mode 2.5 gives 2 and 3.5 gives 4.
int Whole(double v) { return std::isfinite(v) ? int(std::nearbyint(v)) : 0; }

} // namespace

// The supply mode is tested before the sign, so an unfed side stays grey even with a negative
// current. Mode 3 greys side 3, mode 1 greys side 1, and mode 2 matches neither. A NaN current
// fails the comparison with 0 and takes the orange word.
QString AvailableColourWord(uint8_t mode, uint8_t side, double current, bool enhance, uint32_t& header)
{
    QString word;
    if (mode == side)
        word = QStringLiteral("clGrayText");
    else if (current >= 0)
        word = QStringLiteral("clWindow");
    else
        word = QStringLiteral("$0080FF");
    // The header is written only when enhance is set; otherwise the caller's value stays. The text
    // turns to the window colour on an orange band so that the band alone carries the warning.
    if (enhance) {
        if (word == QStringLiteral("$0080FF")) {
            header = kBandOrange;
            word = QStringLiteral("clWindow");
        } else {
            header = kBandGrey;
        }
    }
    return word;
}

// The kan flag selects which member of the TTRec union is read, so it must agree with the kind of
// record stored in it.
TDistribHeaderTexts DistribHeaderTexts(const TTRec& dist, bool kan, bool backup, bool enhance)
{
    TDistribHeaderTexts out;
    const uint8_t mode = kan ? dist.Kan.HorsData.ModeKan : dist.Tab.HorsData.ModeTab;
    const double dispoN = kan ? dist.Kan.ResultKan.IDispoKan : dist.Tab.BilanData.IDispoTab;
    const double sigmaN = kan ? dist.Kan.ResultKan.SigmaIKan : dist.Tab.BilanData.SigmaITab;
    const QString wordN = AvailableColourWord(mode, 3, dispoN, enhance, out.header);
    const QString dispo = QStringLiteral("Disponibilité : ");
    if (backup) {
        const double dispoS = kan ? dist.Kan.BilanSecours.IDispoKanS : dist.Tab.BilanSecours.IDispoTabS;
        const double sigmaS = kan ? dist.Kan.BilanSecours.SigmaIKanS : dist.Tab.BilanSecours.SigmaITabS;
        const QString wordS = AvailableColourWord(mode, 1, dispoS, enhance, out.header);
        // Each arg call applies to the literal just before it, ahead of the concatenation, which
        // is why both pieces can use %1. Currents of 12.4 and -3 show as 12 A / -3 A.
        out.dispo = kOpen + dispo + QStringLiteral("<Font Color=") + wordN +
                    QStringLiteral(">%1 A<Font Color=clWindow> /<Font Color=").arg(Whole(dispoN)) + wordS +
                    QStringLiteral(">%1 A</Font></al>").arg(Whole(dispoS));
        out.consumption = QStringLiteral("Consommation : %1 A/%2 A").arg(Whole(sigmaN)).arg(Whole(sigmaS));
    } else {
        out.dispo = kOpen + dispo + QStringLiteral("<Font Color=") + wordN +
                    QStringLiteral(">%1 A</Font></al>").arg(Whole(dispoN));
        out.consumption = QStringLiteral("Consommation : %1 A").arg(Whole(sigmaN));
    }
    return out;
}

// The selected busbar is stored before any test, so it changes even when the returned text is
// empty. The header is touched only when enhance is set and a current was found.
QString MaJPDispo(TProjectDocument& doc, const TRecCir& rec, const QString& nomTab, bool enhance, uint32_t& header)
{
    doc.FRecFer.JdBSelectionne = rec.DataSais.JdbAmont.text();
    const bool subBusbar = rec.DataSais.TypRecepteur == 10;
    if (!subBusbar && rec.DataSais.JdbAmont.isEmpty())
        return QString();
    TListCircuits& circuits = doc.Circuits();
    // When the record's reference is not in the list, the circuit is looked up by the reference
    // held in OldCur.
    int no = circuits.NoItem(rec.DataSais.RepCir.text());
    if (no < 1)
        no = circuits.NoItem(doc.FRecFer.OldCur.DataSais.RepCir.text());
    const TIdx* item = no > 0 ? circuits.GetIdx(no) : nullptr;
    if (!item)
        return QString();
    TRecCir maker{};
    bool read = doc.LitCir(no, maker);
    // A sub-busbar (type 10) carries the current in its own record, already read above. This test
    // uses the type in the index entry, not the one in the record passed in.
    if (item->Recept != 10) {
        // The circuit that makes the busbar the circuit hangs on.
        const QString board = nomTab.trimmed();
        // Drops the result of the first read, so a busbar without a maker gives an empty text
        // instead of the circuit's own figures.
        read = false;
        for (int i = 1; i <= circuits.Count(); ++i) {
            const TIdx* c = circuits.GetIdx(i);
            if (c && SameRef(c->Cir.TabAmont.text(), board) && SameRef(c->Cir.JdBAval.text(), rec.DataSais.JdbAmont.text())) {
                read = doc.LitCir(i, maker);
                // The first match decides: if its record cannot be read, no further circuit is
                // tried.
                break;
            }
        }
    }
    if (!read)
        return QString();
    const float dispo = maker.CirConformite.IDispoSousJdB;
    QString word = QStringLiteral("clWindow");
    // A non-finite current is treated like a negative one.
    if (!std::isfinite(dispo) || dispo < 0) {
        if (enhance)
            header = kBandOrange;
        else
            word = QStringLiteral("$0080FF");
    } else if (enhance) {
        header = kBandGrey;
    }
    // A sub-busbar is named by the busbar it creates, any other circuit by the one it hangs on.
    const QString busbar = subBusbar ? item->Cir.JdBAval.text() : rec.DataSais.JdbAmont.text();
    return QStringLiteral("<Font Color=clWindow BGCOLOR=clNone> /    <Font Color=") + word +
           QStringLiteral(" BGCOLOR=clNone>%1 : %2 A</Font>").arg(busbar, ShownDecimal(double(dispo), 2));
}

// Copies the text between recognised tags, escaped for HTML, and rewrites the tags one by one.
// Only al and font tags are recognised; any other tag comes out as visible text.
QString DispoMarkupToRichText(const QString& markup, const QColor& window, const QColor& grey)
{
    const auto colour = [&](const QString& word) -> QString {
        if (word.compare(QStringLiteral("clWindow"), Qt::CaseInsensitive) == 0)
            return window.name();
        if (word.compare(QStringLiteral("clGrayText"), Qt::CaseInsensitive) == 0)
            return grey.name();
        if (word.startsWith(QLatin1Char('$'))) {
            bool ok = false;
            // The low byte is red: $0080FF gives red 255, green 128, blue 0, that is #ff8000.
            const uint32_t bgr = word.mid(1).toUInt(&ok, 16);
            if (ok)
                return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF)).name();
        }
        return QString();
    };
    static const QRegularExpression tag(QStringLiteral("<(/?)(al|font)\\b([^>]*)>"),
                                        QRegularExpression::CaseInsensitiveOption);
    // The word boundary before color keeps the pattern from matching inside BGCOLOR, where a
    // letter precedes it.
    static const QRegularExpression colourAttr(QStringLiteral("\\bcolor\\s*=\\s*([^\\s>]+)"),
                                               QRegularExpression::CaseInsensitiveOption);
    QString out;
    int fonts = 0;
    qsizetype at = 0;
    for (QRegularExpressionMatch m = tag.match(markup); m.hasMatch(); m = tag.match(markup, at)) {
        out += markup.mid(at, m.capturedStart() - at).toHtmlEscaped();
        at = m.capturedEnd();
        const bool closing = !m.captured(1).isEmpty();
        const bool al = m.captured(2).compare(QStringLiteral("al"), Qt::CaseInsensitive) == 0;
        if (al)
            continue; // the label itself is centred

        if (closing) {
            // One closing tag ends the colours opened since the block began.
            for (; fonts > 0; --fonts)
                out += QStringLiteral("</font>");
            continue;
        }
        // An unknown or absent colour still opens a plain font tag, so the count of open tags
        // stays right.
        const QString c = colour(colourAttr.match(m.captured(3)).captured(1));
        out += c.isEmpty() ? QStringLiteral("<font>") : QStringLiteral("<font color=\"%1\">").arg(c);
        ++fonts;
    }
    out += markup.mid(at).toHtmlEscaped();
    // Closes fonts the markup left open, as when it has no closing tag.
    for (; fonts > 0; --fonts)
        out += QStringLiteral("</font>");
    return out;
}

} // namespace fer
