/*
 * Offers the feeding modes of a circuit and carries a chosen one through the model. SetModeCir
 * first edits the circuit, then updates the board downstream through AppliqueModeAuTableau, and
 * last has the document refresh its upstream data for the new mode. On the board, the normal side
 * (N) and the backup side (S) each hold a feeder mark, a protection kind and a ProtUC value, and a
 * circuit named on one side may share the board with another circuit on the other.
 */
#include "circuitsheet/supply_mode.h"

#include "calcrules/earthing_systems.h"
#include "circuitsheet/circuit_form_model.h"
#include "circuitsheet/sheet_pick_lists.h"
#include "document/project_document.h"
#include "records/rec_cir.h"
#include "records/rec_tab.h"

namespace fer {

namespace {

bool SameText(const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) == 0; }

// Values outside these ranges, 0 among them, count as not set and are replaced by the other side's
// value or a default.
bool KindValid(uint8_t kind) { return kind >= 1 && kind <= 20; }
bool UcValid(uint8_t uc) { return uc >= 1 && uc <= 7; }

} // namespace

std::vector<std::pair<int, QString>> ModesAlimentationOfferts(TCirFormModel& model)
{
    TValeursExclues exclus;
    AffecteModeAlimCir(model.CurDoc, model.RecCir.DataSais.TypRecepteur, model.FNumeroCir, exclus, 0);
    const QStringList labels = SheetPickList(QStringLiteral("CI"), QStringLiteral("ModeCir"));
    static const char* const kDefaut[] = {"Normal", "Normal et secours", "Secours"};
    std::vector<std::pair<int, QString>> modes;
    // The circuit's present mode stays in the list even when excluded, so the sheet can still show
    // it. Modes start at 1 and labels at 0: with only two labels, mode 3 looks for index 2 and
    // falls back to "Secours".
    for (int mode = 1; mode <= 3; ++mode)
        if (!exclus.test(size_t(mode)) || mode == model.RecCir.DataSais.ModeCir)
            modes.emplace_back(mode, mode - 1 < labels.size() ? labels.at(mode - 1) : QString::fromUtf8(kDefaut[mode - 1]));
    return modes;
}

void AppliqueModeAuTableau(TRecTab& tab, int mode, const QString& mark, const QString& lieu)
{
    TTabData& d = tab.TabData;
    d.PtTab.setText(lieu);
    switch (mode) {
    case 1:
        d.CircAmontN.setText(mark);
        if (!KindValid(d.ProtTabN))
            d.ProtTabN = 15;
        if (!UcValid(d.ProtUCN))
            d.ProtUCN = 1;
        // The feeder was on both sides before, so it leaves the backup side. A different backup
        // feeder is kept: with C1 set to normal and C2 on backup, C2 stays.
        if (SameText(d.CircAmontS.text(), d.CircAmontN.text())) {
            d.CircAmontS.setText(QString());
            d.ProtTabS = 15;
            // 0 lies outside the valid range, so a later change to mode 2 or 3 treats this side as
            // unset and fills it again.
            d.ProtUCS = 0;
        }
        break;
    case 2:
        d.CircAmontN.setText(mark);
        d.CircAmontS.setText(mark);
        // One protection kind on both sides: the normal one, else the backup
        // one, else none.
        if (KindValid(d.ProtTabN))
            d.ProtTabS = d.ProtTabN;
        else if (KindValid(d.ProtTabS))
            d.ProtTabN = d.ProtTabS;
        else
            d.ProtTabN = d.ProtTabS = 15;
        if (UcValid(d.ProtUCN))
            d.ProtUCS = d.ProtUCN;
        else if (UcValid(d.ProtUCS))
            d.ProtUCN = d.ProtUCS;
        else
            d.ProtUCN = d.ProtUCS = 1;
        break;
    case 3:
        d.CircAmontS.setText(mark);
        if (!KindValid(d.ProtTabS))
            d.ProtTabS = 15;
        if (!UcValid(d.ProtUCS))
            d.ProtUCS = 1;
        if (SameText(d.CircAmontN.text(), d.CircAmontS.text())) {
            d.CircAmontN.setText(QString());
            d.ProtTabN = 15;
            d.ProtUCN = 0;
        }
        break;
    default:
        break;
    }
    // Two different feeders make the board mode 2 whatever the circuit's own mode: C1 normal
    // beside C2 backup gives 2. The same mark on both sides is not counted as two, and the board
    // then takes the circuit's mode. This must run after the switch, which may have emptied a
    // side.
    const bool deux = !d.CircAmontN.text().trimmed().isEmpty() && !d.CircAmontS.text().trimmed().isEmpty() &&
                      !SameText(d.CircAmontN.text(), d.CircAmontS.text());
    tab.HorsData.ModeTab = uint8_t(deux ? 2 : mode);
}

bool SetModeCir(TCirFormModel& model, int mode)
{
    TRecCir& r = model.RecCir;
    // Choosing the mode already held also returns false, so nothing is marked for recalculation.
    if (!model.FInitialized || model.Verrouille() || model.CurDoc.GetModifInterdite() || mode < 1 || mode > 3 ||
        mode == r.DataSais.ModeCir)
        return false;
    // 1. The mode; the circuit to recalculate.
    model.EditField(QStringLiteral("ModeCir"), [mode](TRecCir& rec) { rec.DataSais.ModeCir = uint8_t(mode); });
    // 2. The board it feeds takes its feeder on the sides of the mode.
    TTRec& aval = model.CurDoc.FRecFer.Aval;
    // Both tests are needed: the circuit must feed a board (receiver kind 6) and the downstream
    // record must really hold one (record kind 26), since aval.Tab is written directly.
    if (r.DataSais.TypRecepteur == 6 && aval.DebR.tRec == 26)
        AppliqueModeAuTableau(aval.Tab, mode, r.DataSais.RepCir.text(), r.DataSais.PtRecepteur.text());
    // 3. The upstream data for the mode.
    model.CurDoc.MajAmont(&r, false);
    return true;
}

} // namespace fer
