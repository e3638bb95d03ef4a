// The four sorts of the manufacturers' catalogue lists: each command checks
// itself (one of the four at a time) and sorts the list the main window is
// asked to sort, every list while none is named.
#include "mainwindow/main_window.h"

#include "catalogues/fic_const.h"

#include <QAction>
#include <QActionGroup>

namespace fer {

namespace {

struct TCatalogueSort {
    const char* name;
    const char* caption;
    TSortKind key;
};

constexpr TCatalogueSort kSorts[] = {{"TrierNom1", "Trier par nom de catalogue", TSortKind::skFileName},
                                     {"TrierFabricant1", "Trier par fabricant", TSortKind::skConstruc},
                                     {"TrierMaj1", "Trier par date de mise à jour", TSortKind::skDateMaj},
                                     {"TrierAnne1", "Trier par année", TSortKind::skAnnneCat}};

void TrierListesConstructeurs(TFicConst& files, int liste, TSortKind key)
{
    if (liste >= 0) {
        files.TriConstructeur(liste, key);
        return;
    }
    for (int i = 0; i < kFicConstListCount; ++i)
        files.TriConstructeur(i, key);
}

} // namespace

void TMainFerlan5::setUpCatalogueSortCommands()
{
    auto* group = new QActionGroup(this);
    group->setExclusive(true);
    for (const TCatalogueSort& sort : kSorts) {
        QAction* a = commandMadeWhenAbsent(sort.name, sort.caption);
        a->setCheckable(true);
        group->addAction(a);
        const QString name = QLatin1String(sort.name);
        const TSortKind key = sort.key;
        m_commandHandlers.insert(name, [this, name, key](TMDIChild*) {
            if (QAction* action = Command(name))
                action->setChecked(true);
            if (TFicConst* files = FichiersConstructeurs())
                TrierListesConstructeurs(*files, FListeATrier, key);
        });
    }
}

} // namespace fer
