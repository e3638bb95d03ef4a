// The impedance page's grids of the board and LV/LV transformer forms: the
// loop impedances upstream of the distribution, one grid per supply.
#include "boardforms/distribution_form_base.h"

#include "platform/dbcontrols/edit_properties.h"
#include "platform/dbcontrols/vertical_grid.h"

#include <QLayout>
#include <QPushButton>
#include <initializer_list>

namespace fer {

// Fills the page with two grids of the same layout, the one with side letter N first and then S.
// The side letter is appended to the category names, row names and field names, so the stem
// R0PhPhAm gives row dxR0PhPhAmN on field R0PhPhAmN in the first grid and dxR0PhPhAmS on R0PhPhAmS
// in the second.
void TDistributionFormBase::BuildImpedanceGrids(QWidget* page)
{
    struct Line {
        const char* field; // without side
        const char* caption;
        bool reactance;
    };
    struct Group {
        const char* name;
        const char* caption;
        // Group has to stay a plain aggregate: brace initialisation then ties the life of each
        // list's backing array to that of `groups`. With a constructor taking the list, the array
        // would be gone before the loops below read it.
        std::initializer_list<Line> lines;
    };
    // The stems are spelled out one by one because they do not follow a single pattern (R0PhPeAm
    // but R1PhPEAm, XPhNAm but R0PhNeAm). Captions such as R0 recur in each group, so rows are
    // told apart by name and field, not by caption.
    const Group groups[] = {
        {"dxPhPh", QT_TR_NOOP("Phase-Phase"),
         {{"R0PhPhAm", "R0", false}, {"R1PhPhAm", "R1", false}, {"XPhAm", "Xd", true}, {"XPhPhAm", "Xb", true}}},
        {"dxPhNe", QT_TR_NOOP("Phase-Neutre"), {{"R0PhNeAm", "R0", false}, {"R1PhNeAm", "R1", false}, {"XPhNAm", "Xb", true}}},
        {"dxPhPe", QT_TR_NOOP("Phase-PE"), {{"R0PhPeAm", "R0", false}, {"R1PhPEAm", "R1", false}, {"XPhPEAm", "Xb", true}}},
        {"dxPhTe", QT_TR_NOOP("Phase-Terre"), {{"R0PhTeAm", "R0", false}, {"R1PhTeAm", "R1", false}, {"XPhTeAm", "Xb", true}}},
    };
    for (const bool backup : {false, true}) {
        const QChar side = backup ? QLatin1Char('S') : QLatin1Char('N');
        platform::TcxDBVerticalGrid* grid =
            AddGrid(page, backup ? QStringLiteral("dxDBInspecSecours") : QStringLiteral("dxDBInspecNormal"));
        (backup ? dxDBInspecSecours : dxDBInspecNormal) = grid;
        for (const Group& g : groups) {
            auto& category = grid->AddCategory(tr(g.caption));
            category.setObjectName(QLatin1String(g.name) + side);
            for (const Line& l : g.lines) {
                auto& row = AddRow(grid, QStringLiteral("dx") + QLatin1String(l.field) + side,
                                   QLatin1String(l.field) + side, QLatin1String(l.caption),
                                   platform::TcxEditKind::Text, &category);
                // The values are shown, not typed; the rows therefore get no change handler.
                row.Properties().EditProperties().ReadOnly = true;
                // A dynamic property on the row, true for the Xd and Xb rows and false for R0 and
                // R1, so that code holding just the row can tell the two kinds apart.
                row.setProperty("reactance", l.reactance);
            }
        }
    }
}

void TDistributionFormBase::BuildImpedancePage(QWidget* page)
{
    // The page must have a layout by the time the button is added below.
    BuildImpedanceGrids(page);
    BtnCopier = new QPushButton(tr("Copier"), page);
    BtnCopier->setObjectName(QStringLiteral("BtnCopier"));
    page->layout()->addWidget(BtnCopier);
    connect(BtnCopier, &QPushButton::clicked, this, [this] { BtnCopierClick(); });
}

} // namespace fer
