// The busbar trunking form's "Impédances" page: the impedances upstream of
// the trunking per supply, recomputed from the data kept at opening each
// time the page is shown (the stored ones go back at OK), the loops the
// trunking's conductors do not have greyed.
#include "boardforms/trunking_form.h"

#include "calcrules/earth_presence.h"
#include "calculation/upstream_impedances.h"
#include "controls/editor_helpers.h"
#include "document/project_document.h"
#include "platform/dbcontrols/edit_properties.h"
#include "platform/dbcontrols/vertical_grid.h"

#include <QLayout>
#include <QPushButton>

namespace fer {

using platform::TcxEditKind;

namespace {

struct TLoop {
    const char* name; // category name without side
    const char* caption;
    // R0, R1 and the reactances of the normal then the backup supply.
    std::initializer_list<std::pair<const char*, const char*>> normal;
    std::initializer_list<std::pair<const char*, const char*>> backup;
};

const TLoop kLoops[] = {
    {"dxPhPh", QT_TRANSLATE_NOOP("TKanForm", "Phase-Phase"),
     {{"R0PhPhAmNK", "R0"}, {"R1PhPhAmN", "R1"}, {"XPhAmKN", "Xd"}, {"XPhPhAmN", "Xb"}},
     {{"R0PhPhAmS", "R0"}, {"R1PhPhAmS", "R1"}, {"XPhAmKS", "Xd"}, {"XPhPhAmS", "Xb"}}},
    {"dxPhNe", QT_TRANSLATE_NOOP("TKanForm", "Phase-Neutre"),
     {{"R0PhNAmN", "R0"}, {"R1PhNAmN", "R1"}, {"XPhNAmN", "Xb"}},
     {{"R0PhNAmS", "R0"}, {"R1PhNAmS", "R1"}, {"XPhNAmS", "Xb"}}},
    {"dxPhPe", QT_TRANSLATE_NOOP("TKanForm", "Phase-PE"),
     {{"R0PhPeAmN", "R0"}, {"R1PhPEAmN", "R1"}, {"XPhPEAmN", "Xb"}},
     {{"R0PhPeAmS", "R0"}, {"R1PhPEAmS", "R1"}, {"XPhPEAmS", "Xb"}}},
    {"dxPhTe", QT_TRANSLATE_NOOP("TKanForm", "Phase-Terre"),
     {{"R0PhTeAmN", "R0"}, {"R1PhTeAmN", "R1"}, {"XPhTeAmN", "Xb"}},
     {{"R0PhTeAmS", "R0"}, {"R1PhTeAmS", "R1"}, {"XPhTeAmS", "Xb"}}},
};

} // namespace

void TKanForm::BuildImpedancePage()
{
    InspImpedance = AddGrid(TSImpedance, QStringLiteral("InspImpedance"));
    for (const bool backup : {false, true}) {
        const QChar side = backup ? QLatin1Char('S') : QLatin1Char('N');
        auto& supply = InspImpedance->AddCategory(backup ? tr("Secours") : tr("Normal"));
        supply.setObjectName(QStringLiteral("dxImpedance") + side);
        for (const TLoop& loop : kLoops) {
            auto& category = InspImpedance->AddCategory(tr(loop.caption), &supply);
            category.setObjectName(QLatin1String(loop.name) + side);
            for (const auto& [field, caption] : backup ? loop.backup : loop.normal) {
                auto& row = InspImpedance->AddEditorRow(QLatin1String(field), QLatin1String(caption),
                                                        TcxEditKind::Text, &category);
                row.setObjectName(QStringLiteral("dx") + QLatin1String(field));
                row.Properties().EditProperties().ReadOnly = true;
            }
        }
    }
    BtnCopy = new QPushButton(tr("Copier"), TSImpedance);
    BtnCopy->setObjectName(QStringLiteral("BtnCopy"));
    BtnCopy->setEnabled(false);
    TSImpedance->layout()->addWidget(BtnCopy);
    connect(BtnCopy, &QPushButton::clicked, this, [this] { BtnCopyClick(); });
}

void TKanForm::ImpedancePageShown()
{
    // The edits of the other pages first: the dataset is reloaded below.
    RelireDonnees();
    // The impedances seen by the trunking, shown; the stored ones go back at OK.
    TRecKan shown = FDataKan;
    shown.InfoData = DonInfoData;
    AjouteZAmontBTBT(CurDoc, shown, FDataKan.HorsData.ModeKan, FCalculASI, DonInfoData);
    FDataKan.InfoData = shown.InfoData;
    TransfertData(nullptr);
    const int contents = int(FDataKan.KanData.ContenuKan);
    const bool earth = CurDoc.FOptCalc.OptCalcCab.PresenceReseauTerre;
    for (const bool backup : {false, true}) {
        const QChar side = backup ? QLatin1Char('S') : QLatin1Char('N');
        // The supply the trunking is not fed by is greyed.
        const bool supplied = backup ? ModeAliK != 1 : ModeAliK != 3;
        for (platform::TcxCustomRow* r : InspImpedance->AllRows()) {
            if (r->Kind() != platform::TcxRowKind::Category || !r->objectName().endsWith(side))
                continue;
            QString name = r->objectName();
            name.chop(1);
            bool enabled = supplied;
            if (name == QLatin1String("dxImpedance")) {
                // The supply's group: folded and greyed when the trunking is not fed by it.
                ApplyRowStyles(r, supplied, nullptr, nullptr);
                r->SetExpanded(supplied);
                continue;
            }
            if (name == QLatin1String("dxPhPh"))
                enabled = supplied && contents != 5 && contents != 6;
            else if (name == QLatin1String("dxPhNe"))
                enabled = supplied && FDataKan.HorsData.KanAvecN;
            else if (name == QLatin1String("dxPhPe"))
                enabled = supplied && (FDataKan.HorsData.KanAvecT || FDataKan.HorsData.KanAvecPEN);
            else if (name == QLatin1String("dxPhTe"))
                r->SetVisible(earth && PresenceReseauTerre(CurDoc, !backup));
            else
                continue;
            // A loop the trunking lacks is greyed and folded.
            ApplyRowStyles(r, enabled, nullptr, nullptr);
            r->SetExpanded(enabled);
        }
    }
    // The values are computed: never typed, whatever the styles.
    for (platform::TcxCustomRow* r : InspImpedance->AllRows())
        if (auto* row = dynamic_cast<platform::TcxDBEditorRow*>(r))
            row->Properties().EditProperties().ReadOnly = true;
    BtnCopy->setEnabled(CopierPermis());
}

} // namespace fer
