// The "Intensités" page of the busbar trunking form: the balance of each
// supply the trunking is fed by (currents, powers in a power unit, the
// reactive compensation of a capacitor bank downstream); per-phase figures
// out of date while the phases are to be balanced again are cleared.
#include "boardforms/trunking_form.h"

#include "helpers/balance_unit.h"
#include "controls/record_dataset.h"
#include "document/project_document.h"
#include "document/source_data.h"
#include "editing/assignments.h"
#include "platform/dbcontrols/edit_properties.h"
#include "platform/dbcontrols/vertical_grid.h"

#include <QVariant>

namespace fer {

using platform::TcxEditKind;

namespace {

// The groups of balance rows shown together.
enum TBalanceGroup { kCurrents = 0, kPowers = 1, kCosPhi = 2, kCompensation = 3, kCompensationPower = 4 };

} // namespace

// Builds the grid once per supply: a category, a row for the balancing notice, then a read-only
// row for each entry of the table. InitIntensites finds these rows again by object name and by the
// balanceGroup property, so the names, their N or S ending and the groups set here must stay in
// step with the tests made there.
void TKanForm::BuildIntensitePage()
{
    InspIntensite = AddGrid(TSIntensite, QStringLiteral("InspIntensite"));
    struct Line {
        // The side letter is appended when the row is made: "dxIPh1" gives dxIPh1N and dxIPh1S.
        const char* name; // component name without side
        // Both field names are spelled out because the normal one does not always end in N:
        // IAutoriseKan pairs with IAutoriseKanS, but PAutoriseN with PAutoriseS.
        const char* normal;
        const char* backup;
        const char* caption;
        int group;
    };
    // QT_TR_NOOP only marks the captions for translation; tr() translates them when the rows are
    // added.
    const Line lines[] = {
        {"dxIAutoriseKan", "IAutoriseKan", "IAutoriseKanS", QT_TR_NOOP("I autorisée:"), kCurrents},
        {"dxIDispoKan", "IDispoKan", "IDispoKanS", QT_TR_NOOP("I disponible:"), kCurrents},
        {"dxPAutoriseKan", "PAutoriseN", "PAutoriseS", QT_TR_NOOP("P autorisée:"), kPowers},
        {"dxPDispoKan", "PDisponibleN", "PDisponibleS", QT_TR_NOOP("P disponible:"), kPowers},
        {"dxIPh1", "IPh1N", "IPh1S", QT_TR_NOOP("I phase 1:"), kCurrents},
        {"dxIPh2", "IPh2N", "IPh2S", QT_TR_NOOP("I phase 2:"), kCurrents},
        {"dxIPh3", "IPh3N", "IPh3S", QT_TR_NOOP("I phase 3:"), kCurrents},
        {"dxPPh1", "PPh1N", "PPh1S", QT_TR_NOOP("P phase 1:"), kPowers},
        {"dxPPh2", "PPh2N", "PPh2S", QT_TR_NOOP("P phase 2:"), kPowers},
        {"dxPPh3", "PPh3N", "PPh3S", QT_TR_NOOP("P phase 3:"), kPowers},
        {"dxIMoyInstal", "IMoyInstalN", "IMoyInstalS", QT_TR_NOOP("I installée"), kCurrents},
        {"dxPMoyInstal", "PMoyInstalN", "PMoyInstalS", QT_TR_NOOP("P installée"), kPowers},
        {"dxSigmaIKan", "SigmaIKan", "SigmaIKanS", QT_TR_NOOP("I tableau:"), kCurrents},
        {"dxCosPhiKan", "CosPhiKan", "CosPhiKanS", QT_TR_NOOP("Cos. φ Moyen:"), kCosPhi},
        {"dxCompensationPReact", "CompensationPReactiveN", "CompensationPReactiveS",
         QT_TR_NOOP("P réactive (compensation):"), kCompensation},
        {"dxINonCompense", "INonCompenseN", "INonCompenseS", QT_TR_NOOP("I autorisé Sans compensation:"), kCompensation},
        {"dxPNonCompense", "PNonCompenseN", "PNonCompenseS", QT_TR_NOOP("I/P autorisé sans compensation:"),
         kCompensationPower},
    };
    for (const bool backup : {false, true}) {
        auto& category = InspIntensite->AddCategory(backup ? tr("Bilan des intensités                    Secours")
                                                           : tr("Bilan des intensités                     Normal"));
        category.setObjectName(backup ? QStringLiteral("PnlIntensitesS") : QStringLiteral("PnlIntensitesN"));
        // Bound to no field: the caption alone is the message, and InitIntensites shows or hides
        // the row.
        auto& pending = InspIntensite->AddEditorRow(QString(), tr("A équilibrer"), TcxEditKind::Text, &category);
        pending.setObjectName(backup ? QStringLiteral("LblAEquilibrerS") : QStringLiteral("LblAEquilibrerN"));
        pending.Properties().EditProperties().ReadOnly = true;
        for (const Line& l : lines) {
            platform::TcxDBEditorRow& row = InspIntensite->AddEditorRow(QLatin1String(backup ? l.backup : l.normal),
                                                                        tr(l.caption), TcxEditKind::Text, &category);
            row.setObjectName(QLatin1String(l.name) + (backup ? QLatin1Char('S') : QLatin1Char('N')));
            row.Properties().EditProperties().ReadOnly = true;
            // Kept as a dynamic property so that visibility can be decided by group without this
            // local table.
            row.setProperty("balanceGroup", l.group);
        }
    }
}

// Sets the visibility of the rows and, for a side still to be balanced, zeroes its per-phase
// figures in both the record and the dataset. BuildIntensitePage must have run, since the grid is
// used without a null test. Except for the currents, which stay as built, each group is set to
// shown or hidden on every call, so the method can be run again after a change.
void TKanForm::InitIntensites()
{
    const TSourceData* normal = CurDoc.SourceNormale();
    const TSourceData* backupSource = CurDoc.SourceSecours();
    // With no normal source this is false, and the rows are treated as for an AC supply.
    const bool dc = normal && normal->FData.NatSource == 8;
    const int unit = UniteElecBilan(CurDoc.FOptCalc.OptBilanPuis);
    const uint8_t modeKan = FDataKan.HorsData.ModeKan;
    const QString mark = FDataKan.KanData.RepKan.text();
    for (const bool backup : {false, true}) {
        // 13. The panel of each supply the trunking is fed by.
        const bool shown = backup ? (ModeAliK == 2 || ModeAliK == 3) : (ModeAliK == 1 || ModeAliK == 2);
        // 14. Powers under a balance in a power unit (a battery's in kW or W only).
        const bool powers = backup ? unit != 1 : (unit != 1 && unit >= 2 && unit <= (dc ? 3 : 5));
        // Each side looks at its own source here; a missing backup source leaves the row shown.
        const bool cosPhi = backup ? !(backupSource && backupSource->FData.NatSource == 8) : !dc;
        const bool compensation = !dc && DistribContientCondo(CurDoc, backup ? 3 : 1, mark);
        // Mode 1 concerns the normal side, 3 the backup side and 2 both: with FaEquilibrer set and
        // mode 2, both passes clear their figures; with mode 1, only the first does.
        const bool pending = CurDoc.FaEquilibrer && (backup ? (modeKan == 2 || modeKan == 3)
                                                             : (modeKan == 1 || modeKan == 2));
        const QChar side = backup ? QLatin1Char('S') : QLatin1Char('N');
        for (platform::TcxCustomRow* r : InspIntensite->AllRows()) {
            const QString name = r->objectName();
            // One grid holds both sides, so the last letter of the name keeps this pass off the
            // other side's rows.
            if (!name.endsWith(side))
                continue;
            // Categories and notice rows carry no balanceGroup, which would read as 0, the
            // currents group; they are therefore handled before the switch.
            if (r->Kind() == platform::TcxRowKind::Category) {
                r->SetVisible(shown);
                continue;
            }
            if (name.startsWith(QLatin1String("LblAEquilibrer"))) {
                r->SetVisible(pending);
                continue;
            }
            switch (r->property("balanceGroup").toInt()) {
            case kPowers: r->SetVisible(powers); break;
            case kCosPhi: r->SetVisible(cosPhi); break;
            case kCompensation: r->SetVisible(compensation); break;
            // This row needs both conditions: a capacitor bank downstream alone does not show it
            // when powers are hidden.
            case kCompensationPower: r->SetVisible(compensation && powers); break;
            default: break;
            }
        }
        if (!pending)
            continue;
        // The stored per-phase figures are out of date until the phases are balanced.
        TITotalDistEquil& i = FDataKan.ITotalDistEquil;
        TPTotalDistEquil& p = FDataKan.PTotalDistEquil;
        if (backup)
            i.IPh1S = i.IPh2S = i.IPh3S = 0;
        else
            i.IPh1N = i.IPh2N = i.IPh3N = 0;
        // Powers are cleared only where they are displayed: with unit 1 the currents go to zero
        // and the stored powers stay as they were.
        if (powers && backup)
            p.PPh1S = p.PPh2S = p.PPh3S = 0;
        else if (powers)
            p.PPh1N = p.PPh2N = p.PPh3N = 0;
        // The dataset gets the same zeros as the record, so the two agree; phase 2 on the backup
        // side writes IPh2S and, with powers shown, PPh2S.
        for (int phase = 1; phase <= 3; ++phase) {
            FerKans->SetFieldValue(QStringLiteral("IPh%1").arg(phase) + side, 0.0f);
            if (powers)
                FerKans->SetFieldValue(QStringLiteral("PPh%1").arg(phase) + side, 0.0f);
        }
    }
}

} // namespace fer
