// The busbar trunking form's "Ik/ΔU" page: the short-circuit currents of
// each supply, at the end of a transport run or at the head of a comb run,
// each row greyed when the trunking's contents do not carry its fault or no
// value was calculated.
#include "boardforms/trunking_form.h"

#include "boardforms/trunking_form_rules.h"
#include "controls/editor_helpers.h"
#include "controls/record_dataset.h"
#include "platform/dataset/field.h"
#include "platform/dbcontrols/edit_properties.h"
#include "platform/dbcontrols/vertical_grid.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace fer {

using platform::TcxEditKind;

namespace {

// One line of the page: its caption, the fault that decides whether it is active, and the four
// fields it may read according to panel and supply.
struct TIkLine {
    const char* caption;
    TKanFault fault;
    // Fields of the transport (end of run) and comb (head) panels, normal
    // then backup supply; the minima are the same in both.
    const char* transportN;
    const char* transportS;
    const char* combN;
    const char* combS;
};

// The fields are spelled out because their names follow no single pattern: Ief Min reads IDKan for
// the normal supply but IZKanS for the backup. A Max line has different fields for the two panels,
// while a Min line repeats the same pair.
const TIkLine kIkLines[] = {
    {"Ik3 Max", TKanFault::Tri, "ICCMExtrTriKan", "ICCMExtrTriKanS", "ICCMTeteTriKan", "ICCMTeteTriKanS"},
    {"Ik3 Min", TKanFault::Tri, "Ik3MinN", "Ik3MinS", "Ik3MinN", "Ik3MinS"},
    {"Ik2 Max", TKanFault::Bi, "Ik2MaxExtrKN", "Ik2MaxExtrKS", "Ik2MaxKN", "Ik2MaxKS"},
    {"Ik2 Min", TKanFault::Bi, "Ik2MinKN", "Ik2MinKS", "Ik2MinKN", "Ik2MinKS"},
    {"Ik1 Max", TKanFault::Mono, "ICCMExtrMonoKan", "ICCMExtrMonoKanS", "ICCMTeteMonoKan", "ICCMTeteMonoKanS"},
    {"Ik1 Min", TKanFault::Mono, "ICC1Kan", "Ik1KS", "ICC1Kan", "Ik1KS"},
    {"Ief Max", TKanFault::Earth, "IfMaxExtrKN", "IfMaxExtrKS", "IfMaxTeteKN", "IfMaxTeteKS"},
    {"Ief Min", TKanFault::Earth, "IDKan", "IZKanS", "IDKan", "IZKanS"},
};

// Picks one of the four fields; Ik3 Max for the comb panel's backup supply gives ICCMTeteTriKanS.
// BuildIkPage and IkPageShown both go through here, so the rows are looked up under the names they
// were created with.
const char* FieldOf(const TIkLine& l, bool comb, bool backup)
{
    if (comb)
        return backup ? l.combS : l.combN;
    return backup ? l.transportS : l.transportN;
}

} // namespace

// Creates both panels with both supplies, four grids in all, whatever the trunking is. IkPageShown
// later only shows, hides and restyles them, so it needs this method to have run first.
void TKanForm::BuildIkPage()
{
    for (const bool comb : {false, true}) {
        auto* panel = new QWidget(TSICC_Du);
        panel->setObjectName(comb ? QStringLiteral("PnlPeigne") : QStringLiteral("PnlTransport"));
        // The two supplies side by side, each half the width when both show.
        auto* layout = new QHBoxLayout(panel);
        layout->setContentsMargins(0, 0, 0, 0);
        TSICC_Du->layout()->addWidget(panel);
        (comb ? PnlPeigne : PnlTransport) = panel;
        for (const bool backup : {false, true}) {
            // The grid's name also prefixes its rows' names. The Min fields occur in both panels,
            // and the prefix keeps them apart: PnlTransportN_Ik3MinN and PnlPeigneN_Ik3MinN.
            const QString name = panel->objectName() + (backup ? QLatin1Char('S') : QLatin1Char('N'));
            platform::TcxDBVerticalGrid* grid = AddGrid(panel, name);
            (comb ? (backup ? PnlPeigneS : PnlPeigneN) : (backup ? PnlTransportS : PnlTransportN)) = grid;
            auto& ik = grid->AddCategory(backup ? tr("Ik Secours") : tr("Ik Normal"));
            for (const TIkLine& l : kIkLines) {
                const QString field = QLatin1String(FieldOf(l, comb, backup));
                auto& row = grid->AddEditorRow(field, tr(l.caption), TcxEditKind::Text, &ik);
                row.setObjectName(name + QLatin1Char('_') + field);
                row.Properties().EditProperties().ReadOnly = true;
            }
            auto& drop = grid->AddCategory(tr("Chute de tension"));
            // The voltage drop upstream depends on the supply only, so both panels read the same
            // field. It is not in kIkLines, so IkPageShown never greys it.
            auto& du = grid->AddEditorRow(backup ? QStringLiteral("DUamontKS") : QStringLiteral("DUamontK"), tr("ΔU amont"),
                                          TcxEditKind::Text, &drop);
            du.setObjectName(name + (backup ? QStringLiteral("_DUamontKS") : QStringLiteral("_DUamontK")));
            du.Properties().EditProperties().ReadOnly = true;
        }
    }
}

// Works from the record's present distribution type, mode and contents, so it has to run again
// after any of them changes for the page to match.
void TKanForm::IkPageShown()
{
    const TKanIkPanels shown = KanIkPanels(FDataKan.KanData.TypDistrKan, FDataKan.HorsData.ModeKan);
    PnlTransport->setVisible(shown.Transport);
    PnlPeigne->setVisible(shown.Comb);
    const int contents = int(FDataKan.KanData.ContenuKan);
    for (const bool comb : {false, true})
        for (const bool backup : {false, true}) {
            platform::TcxDBVerticalGrid* grid =
                comb ? (backup ? PnlPeigneS : PnlPeigneN) : (backup ? PnlTransportS : PnlTransportN);
            // A grid is seen only if its panel is visible as well: panel choice and supply choice
            // combine without being tested together.
            grid->setVisible(backup ? shown.Backup : shown.Normal);
            for (const TIkLine& l : kIkLines) {
                const QString field = QLatin1String(FieldOf(l, comb, backup));
                platform::TcxDBEditorRow* row = grid->RowByFieldName(field);
                // A row is restyled only when both it and its dataset field are found; otherwise
                // it keeps its look. A value that cannot be read as a number counts as 0 in the
                // rule.
                const platform::TField* value = FerKans->FindField(field);
                if (row && value)
                    ApplyRowStyles(row, KanIkRowActive(l.fault, contents, value->Value().toDouble()), nullptr,
                                   nullptr);
            }
        }
}

} // namespace fer
