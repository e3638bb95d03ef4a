// The board form's lock, the read-only rules of the incoming-supply editors
// and the lists of device kinds and indirect-contact protections a board
// offers.
#include "boardforms/board_form.h"

#include "boardforms/board_protection_rows.h"
#include "boardforms/ups_page.h"
#include "boards/board_list.h"
#include "circuits/list_circuits.h"
#include "controls/editor_helpers.h"
#include "controls/enclosure_info_form.h"
#include "controls/field_classes_ex.h"
#include "controls/record_dataset.h"
#include "controls/value_lists.h"
#include "document/project_document.h"
#include "document/source_data.h"
#include "editing/backup_supply.h"
#include "editing/c14100_exclusions.h"
#include "editing/network_types.h"
#include "platform/dbcontrols/vertical_grid.h"

#include <QAbstractItemView>

namespace fer {

namespace {

// An empty first mark matches nothing, not even another empty one, so a supply without an upstream
// mark is never taken for one fed by a source whose mark is empty too.
bool SameMark(const QString& a, const QString& b) { return !a.isEmpty() && a.compare(b, Qt::CaseInsensitive) == 0; }

// Without a source the mark is empty, and SameMark then answers false, so callers need no null
// test of their own.
QString SourceMark(const TSourceData* source) { return source ? source->FData.Repere.text() : QString(); }

// Bit n stands for code n, so {8, 9, 10} gives 0x700. Codes outside 0 to 63 are skipped because
// shifting a 64-bit mask by them is undefined.
TLstMask MaskOf(std::initializer_list<int> codes)
{
    TLstMask mask = 0;
    for (int code : codes)
        if (code >= 0 && code < 64)
            mask |= TLstMask(1) << code;
    return mask;
}

// Both ends are included: Range(2, 4) sets bits 2, 3 and 4, which is 28. Nothing is checked here,
// so the bounds must stay within 0 to 63.
TLstMask Range(int from, int to)
{
    TLstMask mask = 0;
    for (int code = from; code <= to; ++code)
        mask |= TLstMask(1) << code;
    return mask;
}

} // namespace

void TTabForm::MasqueListeChamp(const QString& field, std::int64_t mask)
{
    FerTabs->SetLstMasque(field, mask);
    InitFormDBEditors(this, field);
}

void TTabForm::MasqueProtTab(bool backup)
{
    // A backup supply without a feeder leaves before any mask is set, so its list stays as it was.
    // A normal supply without one goes on with the default exclusions 8, 9 and 10.
    const QString upstream = (backup ? DataTab.TabData.CircAmontS : DataTab.TabData.CircAmontN).text();
    if (backup && upstream.isEmpty())
        return;
    const TSourceData* source = backup ? CurDoc.SourceSecours() : CurDoc.SourceNormale();
    const bool monitoredConnection = source && source->FData.NatSource == 6;
    TLstMask excluded = backup ? MaskOf({10}) : MaskOf({8, 9, 10});
    bool fusibleAD = false;
    const TLstMask fedBySource = MaskOf({4, 5, 6, 8, 9, 10, 14, 16, 18, 19, 20});
    // What stays offered under this mask is 0, 1, 15 and the codes above 20, plus 11 for the
    // normal supply only.
    const TLstMask utility = backup ? (Range(2, 14) | MaskOf({16, 17, 18, 19, 20}))
                                    : (Range(2, 10) | Range(12, 14) | Range(16, 20));
    if (!upstream.isEmpty()) {
        if (!SameMark(upstream, SourceMark(source))) {
            if (!backup) {
                // Fed by a circuit inside the utility's domain of a monitored-power connection.
                TProtMask c14100;
                // The exclusion rules work on a bit set, so the mask is copied into it and back.
                // The result replaces the mask instead of being added to it: a default exclusion
                // that the rules clear is offered again.
                for (int code = 0; code < 64; ++code)
                    c14100.set(size_t(code), (excluded >> code) & 1);
                // The calling circuit is handed over only when it is the one named as upstream;
                // otherwise the rules get a null feeder.
                const TRecCir* feeder =
                    RecCir && SameMark(RecCir->DataSais.RepCir.text(), upstream) ? RecCir.get() : nullptr;
                ExclusionProtTableauC14100(CurDoc, c14100, DataTab, feeder);
                excluded = 0;
                for (int code = 0; code < 64; ++code)
                    if (c14100.test(size_t(code)))
                        excluded |= TLstMask(1) << code;
            } else if (monitoredConnection) {
                // A backup feeder calculated under the utility's rules.
                TRecCir feeder{};
                // The comma expression copies the calling circuit and yields true; the document is
                // read only when the form was not opened from a circuit.
                const bool found = RecCir ? (feeder = *RecCir, true) : CurDoc.LitCir(upstream, feeder);
                if (found && feeder.CirCalcule == TTypeCalcul::tc_AutreReferentiel)
                    excluded = utility;
            }
        } else if (monitoredConnection) {
            // Plain assignment loses nothing, as this mask already holds the default exclusions of
            // either supply.
            excluded = utility;
            fusibleAD = true;
        } else {
            excluded |= fedBySource;
        }
    }
    const QString field = SideField("ProtTab", backup);
    // The board's own device stays offered: a hidden current value would be
    // replaced by the list's first entry, changing the device unasked.
    const uint8_t current = GetProtSide(DataTab, backup).ProtTab;
    // This must follow every case above, since each may exclude the current code. A normal supply
    // holding 9 with the default mask hides 8 and 10 but keeps 9. The test on 64 keeps the shift
    // defined.
    if (current < 64)
        excluded &= ~(TLstMask(1) << current);
    MasqueListeChamp(field, excluded);
    platform::TcxDBEditorRow* row = InspTableau->RowByFieldName(field);
    if (!row || row->Properties().EditProperties().Kind() != platform::TcxEditKind::ImageCombo)
        return;
    auto& items = static_cast<platform::TcxImageComboBoxProperties&>(row->Properties().EditProperties()).Items;
    const bool domain = CurDoc.TabIsC14100 && CurDoc.TabIsC14100(DataTab.TabData.RepTab.text());
    // The entry is found by its value 7, not by its position. For a board fed by the source of a
    // monitored connection the mask excludes 7, so it is listed there only when it is the board's
    // current device.
    if (items.Count() > 1 && (fusibleAD || domain))
        for (int i = 0; i < items.Count(); ++i)
            if (items.Item(i).Value.toInt() == 7)
                items.Item(i).Description = tr("Fusible aD");
}

void TTabForm::MasqueProtUC(bool backup)
{
    const QString field = SideField("ProtUC", backup);
    MasqueListeChamp(field, MaskOf({6, 7}));
    TProtSide s = GetProtSide(DataTab, backup);
    // Unlike the device kind, a current value that is hidden is not kept: 0, 6 and 7 become 1. The
    // record and the dataset are both written so that they agree.
    if (s.ProtUC == 0 || s.ProtUC == 6 || s.ProtUC == 7) {
        s.ProtUC = 1;
        SetProtSide(DataTab, backup, s);
        FerTabs->SetFieldValue(field, uint8_t(1));
    }
}

bool TTabForm::SideLocked(bool backup)
{
    const QString upstream = (backup ? DataTab.TabData.CircAmontS : DataTab.TabData.CircAmontN).text();
    if (upstream.isEmpty())
        return false;
    // The calling circuit comes before the stored one because the form holds its own copy of it.
    // The source is tried last, and a mark found nowhere counts as not locked.
    if (RecCir && SameMark(RecCir->DataSais.RepCir.text(), upstream))
        return RecCir->DataSais.Verrou;
    TRecCir feeder{};
    if (CurDoc.LitCir(upstream, feeder))
        return feeder.DataSais.Verrou;
    const TSourceData* source = backup ? CurDoc.SourceSecours() : CurDoc.SourceNormale();
    if (source && SameMark(upstream, SourceMark(source)))
        return source->FData.Verrou;
    return false;
}

void TTabForm::VerrouTab()
{
    bool locked = false;
    const uint8_t mode = GetModeTabActuel();
    // 1. A project that may not be modified is locked as a whole.
    if (CurDoc.GetModifInterdite()) {
        locked = true;
    } else {
        // 2-3. Each supply's feeder.
        if (mode == 1 || mode == 2)
            locked = SideLocked(false);
        // Mode 2 uses both supplies, so one locked feeder is enough to lock the board; the backup
        // is looked up only when the normal one is not locked.
        if (!locked && (mode == 2 || mode == 3))
            locked = SideLocked(true);
    }
    // 5. A calling circuit's own lock.
    if (!locked && RecCir)
        locked = RecCir->DataSais.Verrou;
    // The handler run after a lock toggle reads this flag to set the UPS form, so it must receive
    // the final result, after all the lock sources.
    FState.Verrouille = locked;
    // 4. The enclosure and UPS grids edit exactly when not locked.
    if (FInfosArmoireForm)
        FInfosArmoireForm->FModifInterdite = ArmoireReadOnly();
    if (FASIForm)
        FASIForm->FModifInterdite = locked || CurDoc.GetModifInterdite();
    // 6.
    FCirVerrouille = locked;
}

// `readOnly` governs the inspector, the catalogue file and the trip row. The device kind and the
// indirect-contact protection follow the mode instead, so they can be read-only on a supply that
// is otherwise editable.
void TTabForm::EtatChampsAlimSide(bool backup, bool readOnly)
{
    const uint8_t current = GetModeTabActuel();
    // The mode in which only the other supply applies. In mode 1 the backup's kind, protection and
    // buttons are closed; mode 2 closes neither supply.
    const uint8_t otherMode = backup ? 1 : 3;
    const auto setReadOnly = [&](const char* field, bool on) {
        if (platform::TcxDBEditorRow* row = InspTableau->RowByFieldName(SideField(field, backup)))
            row->Properties().EditProperties().ReadOnly = on;
    };
    // 1. The feeder is never typed here; the device kind not on the other supply's mode.
    setReadOnly("CircAmont", true);
    bool kindReadOnly = current == otherMode;
    // 2. A board whose circuits keep the utility's rules keeps its device kind.
    const QString upstream = (backup ? DataTab.TabData.CircAmontS : DataTab.TabData.CircAmontN).text();
    const TSourceData* source = backup ? CurDoc.SourceSecours() : CurDoc.SourceNormale();
    if (!kindReadOnly && !SameMark(upstream, SourceMark(source))) {
        const QString mark = DataTab.TabData.RepTab.text();
        TRecCir feeder{};
        bool hasFeeder = false;
        if (RecCir) {
            feeder = *RecCir;
            hasFeeder = true;
        } else if (const int item = CurDoc.Tableaux().NoCirAlimTab(mark, !backup); item > 0) {
            hasFeeder = CurDoc.LitCir(item, feeder);
        }
        // Without a feeder record the question is put to the board's mark. The kind is frozen only
        // if the board's own circuits follow the utility's rules as well.
        const bool utility = hasFeeder ? (!feeder.DataSais.RepCir.isEmpty() &&
                                          feeder.CirCalcule == TTypeCalcul::tc_AutreReferentiel)
                                       : TabCirAlimIsC14100(CurDoc, mark);
        if (utility && CurDoc.Circuits().CirsOnTabIsC14100(mark, false, backup ? 3 : 1))
            kindReadOnly = true;
    }
    setReadOnly("ProtTab", kindReadOnly);
    // 3.
    setReadOnly("ProtUC", current == otherMode);
    platform::TcxDBVerticalGrid* grid = backup ? ProtSInspector : ProtNInspector;
    if (grid)
        grid->setEditTriggers(readOnly ? QAbstractItemView::NoEditTriggers : QAbstractItemView::AllEditTriggers);
    const TProtSide s = GetProtSide(DataTab, backup);
    // 4. The catalogue file and the Protection row's buttons.
    if (platform::TcxCustomRow* file = ProtRow(QStringLiteral("FicConstT"), backup); file && file->Visible()) {
        // The catalogue file and the trip row further down exclude each other: choice mode 3 opens
        // the trip row, the other modes open the file.
        ApplyRowStyles(file, !readOnly && s.ModeChoixProtec != 3, nullptr, nullptr);
        if (auto* p = dynamic_cast<platform::TcxDBEditorRow*>(ProtRow(QStringLiteral("Protection"), backup))) {
            auto& props = static_cast<platform::TcxButtonEditProperties&>(p->Properties().EditProperties());
            if (props.Buttons.size() == 2) {
                // With choice mode 1, kind 4 and no rating, only the mode menu shows, unless the
                // protection is forced; a rating of 16 adds the device button. Kind 14 shows the
                // device button alone.
                props.Buttons[0].Visible = current != otherMode && (s.ModeChoixProtec == 3 || s.ProtTab == 14 ||
                                                                   s.InSurchProt > 0 || s.CalProt > 0);
                props.Buttons[1].Visible = current != otherMode && !s.ProtecForce && s.ProtTab != 14;
            }
        }
    }
    // 5.
    if (platform::TcxCustomRow* forced = ProtRow(QStringLiteral("FamProtForce"), backup); forced && forced->Visible())
        ApplyRowStyles(forced, current != otherMode, nullptr, nullptr);
    if (platform::TcxCustomRow* trip = ProtRow(QStringLiteral("Declencheur"), backup); trip && trip->Visible())
        ApplyRowStyles(trip, !readOnly && s.ModeChoixProtec == 3, nullptr, nullptr);
}

void TTabForm::EtatChampsAlim()
{
    // 1. The backup supply of the project is not separate anywhere.
    const bool alone = !FSecSepare && ChercheTabSecSepare(CurDoc, 1) == 0;
    const bool sepOrAlone = FSecSepare || alone;
    const uint8_t m = GetModeTabActuel();
    // 0 when no circuit opened the form. In modes 2 and 3 with a separate or lone supply, neither
    // caller case then applies and both sides keep their state.
    const int caller = RecCir ? RecCir->DataSais.ModeCir : 0;
    // 2. The editors by mode; the first matching row applies.
    enum class E { Unchanged, Editable, ReadOnly };
    // Unchanged means the side is not touched at all, so its rows and buttons keep what an earlier
    // call gave them.
    E normal = E::Unchanged, backup = E::Unchanged;
    if (m == 1) {
        if (sepOrAlone) {
            normal = E::Editable;
            backup = E::ReadOnly;
        }
    } else if ((m == 2 || m == 3) && sepOrAlone) {
        if (caller == 1) {
            normal = E::Editable;
            backup = E::ReadOnly;
        } else if (caller == 3) {
            normal = E::ReadOnly;
            backup = E::Editable;
        }
    } else if (m == 2) {
        normal = E::Editable;
        backup = FSecSepare ? E::Editable : E::ReadOnly;
    }
    if (normal != E::Unchanged)
        EtatChampsAlimSide(false, normal == E::ReadOnly);
    if (backup != E::Unchanged)
        EtatChampsAlimSide(true, backup == E::ReadOnly);
}

} // namespace fer
