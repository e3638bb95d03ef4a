/*
 * Gives the passes on a fed board one way to class contents, pick the upstream impedances of a
 * supply side and exchange a board side's thirteen values as raw bytes. Reading and writing a side
 * go through the same offset, so what one stores the other returns. The reconciliation aligns the
 * board's two feeder references with the circuit's supply mode; it changes the board record in
 * memory and does not store it. In one case it also deletes a circuit from the project, inside an
 * undo step of its own.
 */
#include "sizing/feeder_sides.h"

#include "circuits/list_circuits.h"
#include "document/project_document.h"
#include "document/rec_can.h"
#include "helpers/msg_dlg_type.h"
#include "records/rec_cir.h"
#include "records/rec_tab.h"

#include <cstddef>
#include <cstring>

namespace fer {

namespace {

int Code(TContenu c) { return static_cast<int>(c); }

// Surrounding blanks and letter case do not count, so " t1 " equals "T1"; two empty references are
// equal too.
bool MemeRef(const QString& a, const QString& b) { return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0; }

// The undo step of one change made by the pass, closed on every exit.
class TEtapeAnnulable {
public:
    TEtapeAnnulable(TProjectDocument& doc, const QString& name) : FDoc(doc) { FDoc.BeginUndo(name); }
    ~TEtapeAnnulable() { FDoc.EndUndo(); }
    TEtapeAnnulable(const TEtapeAnnulable&) = delete;
    TEtapeAnnulable& operator=(const TEtapeAnnulable&) = delete;

private:
    TProjectDocument& FDoc;
};

} // namespace

bool ContenuTriphase(TContenu c) { return (Code(c) >= 1 && Code(c) <= 4) || Code(c) == 7; }
bool ContenuAvecNeutre(TContenu c) { return Code(c) == 2 || (Code(c) >= 4 && Code(c) <= 7); }
bool ContenuMono(TContenu c) { return Code(c) == 5 || Code(c) == 6; }

TRefAmont RefAmont(const TRecCan& c, bool s)
{
    // The nineteen floats are filled by position, so the compiler accepts a swapped pair: both
    // lists must keep the field order of TRefAmont.
    if (!s)
        return TRefAmont{c.R0PhPhRefAMN, c.R1PhPhRefAMN, c.XPhRefAMN,    c.XPhPhRefAMN,  c.R0PhNeRefAMN,
                         c.R1PhNRefAMN,  c.XPhNRefAMN,   c.R0PhPeRefAMN, c.R1PhPERefAMN, c.XPhPERefAMN,
                         c.R0PhTeRefAmN, c.R1PhTeRefAmN, c.XPhTeRefAmN,  c.Ru0PhPh2AmN,  c.Xu0PhPh2AmN,
                         c.Ru1PhPh3AmN,  c.Xu1PhPh3AmN,  c.RPEAmontN,    c.DUamontN};
    return TRefAmont{c.R0PhPhRefAMS, c.R1PhPhRefAMS, c.XPhRefAMS,    c.XPhPhRefAMS,  c.R0PhNeRefAMS,
                     c.R1PhNRefAMS,  c.XPhNRefAMS,   c.R0PhPeRefAMS, c.R1PhPERefAMS, c.XPhPERefAMS,
                     c.R0PhTeRefAmS, c.R1PhTeRefAmS, c.XPhTeRefAmS,  c.Ru0PhPh2AmS,  c.Xu0PhPh2AmS,
                     c.Ru1PhPh3AmS,  c.Xu1PhPh3AmS,  c.RPEAmontS,    c.DUamontS};
}

// The thirteen values of a side follow one another in the record (normal
// from offset 0, backup from 52): they are copied as bytes, never referenced.
static_assert(sizeof(TCoteTab) == 52);
static_assert(TTabInfoData::FirstField_RXS == 52);

TCoteTab LitCoteTab(const TRecTab& t, bool secours)
{
    TCoteTab v;
    // The bytes are reached from the start of the record through the offset of InfoData; the
    // backup side begins 13 × 4 = 52 bytes further.
    const auto* base = reinterpret_cast<const unsigned char*>(&t) + offsetof(TRecTab, InfoData);
    std::memcpy(&v, base + (secours ? TTabInfoData::FirstField_RXS : 0), sizeof v);
    return v;
}

void EcritCoteTab(TRecTab& t, bool secours, const TCoteTab& v)
{
    auto* base = reinterpret_cast<unsigned char*>(&t) + offsetof(TRecTab, InfoData);
    std::memcpy(base + (secours ? TTabInfoData::FirstField_RXS : 0), &v, sizeof v);
}

void ReconcilieAmontsTab(TProjectDocument& doc, const TRecCir& rec, TRecTab& t, bool verifDouble)
{
    const QString n = t.TabData.CircAmontN.text().trimmed(), s = t.TabData.CircAmontS.text().trimmed();
    const QString rep = rec.DataSais.RepCir.text();
    switch (rec.DataSais.ModeCir) {
    case 1:
        // A backup reference to a different circuit is left as it is, and the board's mode with
        // it.
        if (s.isEmpty() || MemeRef(s, n)) {
            t.HorsData.ModeTab = 1;
            t.TabData.CircAmontS.clear();
        }
        break;
    case 2:
        // There is a conflict to settle just where both references are filled and differ.
        if (!verifDouble || n.isEmpty() || s.isEmpty() || MemeRef(n, s))
            break;
        if (doc.FRecFer.CalAval) {
            doc.Warning(rep,
                        QStringLiteral("Incohérence sur le tableau aval. Le circuit alimentant le tableau en secours est "
                                       "effacé. (C115)"),
                        0, mtError);
            // When no circuit bears this reference nothing is deleted, but the board's backup side
            // still takes the normal feeder below.
            const int no = doc.Circuits().NoItem(s);
            if (no > 0) {
                TEtapeAnnulable etape(doc, QStringLiteral("Effacement du circuit ") + s);
                doc.EffaceCir(uint16_t(no), false, false, false, false);
            }
            t.HorsData.ModeTab = 2;
            t.TabData.CircAmontS.setText(n);
        } else {
            doc.Warning(rep,
                        QStringLiteral("Incohérence sur le tableau aval. Effacez le circuit alimentant le tableau en "
                                       "secours. (C116)"),
                        0, mtError);
        }
        break;
    case 3:
        if (n.isEmpty() || MemeRef(n, s)) {
            t.HorsData.ModeTab = 3;
            t.TabData.CircAmontN.clear();
        }
        break;
    default:
        break;
    }
}

} // namespace fer
