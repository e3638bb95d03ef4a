/*
 * Builds one checkable action per optional page from the table kCommands, which also decides
 * whether the action goes into the Onglets menu and whether its check is stored. Restore and Save
 * pass the checks to and from the settings store through the callbacks registered in the
 * constructor. Allowed combines a page's check with the coordination flag that
 * RestoreMainWindowSettings reads from the main window.
 */
#include "circuitsheet/sheet_page_actions.h"

#include "platform/settings/settings_store.h"
#include "services/fatal_quit.h"
#include "services/main_window_services.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

namespace fer {

namespace {

struct TPageCommand {
    TSheetPage page;
    const char* action;
    const char* caption;
    const char* pageName;
    bool inMenu;
    bool stored;
};

// The rows must stay in the order of TSheetPage, because SheetPageName indexes the table by the
// enum value: Coordination is 5 and must be row 5. The action name is also the key under which the
// check is stored, so renaming one loses the user's saved choice.
constexpr TPageCommand kCommands[kSheetPageCount] = {
    {TSheetPage::Amont, "ActAmontVisible", "Distribution amont", "TSTabAmont", true, true},
    {TSheetPage::ResultatSup, "ActResultatSupVisible", "Résultats complémentaires", "TSResultSup", true, true},
    {TSheetPage::Conformite, "ActConformiteVisible", "Conformité", "TSConformite", true, true},
    {TSheetPage::Textes, "ActTextesVisibles", "Textes", "TSTextes", true, true},
    {TSheetPage::Selectivite, "ActSelectiviteVisible", "Sélectivité par courbes", "TSSelectivite", false, false},
    {TSheetPage::Coordination, "ActCoordinationVisible", "Coordination Câble/Protection", "TSCourbe", true, true},
    {TSheetPage::Aval, "ActAvalVisible", "Distribution aval", "TSTabAval", true, true},
};

} // namespace

const char* SheetPageName(TSheetPage page) { return kCommands[static_cast<size_t>(page)].pageName; }

TSheetPageActions::TSheetPageActions(QWidget& sheet, const TAppRegistryStorage& storage)
    : QObject(&sheet),
      FStore(std::make_unique<platform::TSettingsStore>(storage.Root, storage.Path + QStringLiteral("\\Options\\")))
{
    setObjectName(QStringLiteral("CatOnglets"));
    Onglets = new QMenu(QStringLiteral("Onglets"), &sheet);
    Onglets->setObjectName(QStringLiteral("Onglets1"));
    for (const TPageCommand& c : kCommands) {
        auto* a = new QAction(QString::fromUtf8(c.caption), this);
        a->setObjectName(QLatin1String(c.action));
        a->setCheckable(true);
        // Matches the default of true given to the store below.
        a->setChecked(true);
        FActions[static_cast<size_t>(c.page)] = a;
        if (c.inMenu)
            Onglets->addAction(a);
        // Only the user's click counts: a restore sets the check without it.
        connect(a, &QAction::triggered, this, [this, page = c.page] {
            if (OnToggled)
                OnToggled(page);
        });
        // The store works on the action itself: the first callback sets its check on restore, the
        // second reads it on save. A page not registered here is never written.
        if (c.stored)
            FStore->AddBool(
                QLatin1String(c.action), true, [a](bool& checked) { a->setChecked(checked); },
                [a] { return a->isChecked(); });
    }
}

// Defined here, where TSettingsStore is a complete type, as the unique_ptr needs to delete it.
TSheetPageActions::~TSheetPageActions() = default;

bool TSheetPageActions::Checked(TSheetPage page) const { return Action(page)->isChecked(); }

void TSheetPageActions::Restore()
{
    FStore->RestoreValues();
    // The selectivity curves live in the docked curves panel: their page is
    // never offered, whatever was stored.
    Action(TSheetPage::Selectivite)->setChecked(false);
}

void TSheetPageActions::Save() { FStore->SaveValues(); }

void TSheetPageActions::RestoreMainWindowSettings()
{
    const TMainWindowServices* main = MainWindowServices();
    // Without main window services both kinds of curves count as offered.
    FAutoriseSelectiviteVisible = !main || main->SelectiviteVisible();
    FAutoriseCoordinationVisible = !main || main->CoordinationVisible();
}

bool TSheetPageActions::Allowed(TSheetPage page, uint8_t kind) const
{
    // The selectivity page is refused whatever its check says, so the answer holds even before
    // Restore has unchecked it.
    if (page == TSheetPage::Selectivite || !Checked(page))
        return false;
    // A checked coordination page shows for kind 6 when the main window offers its curves, but not
    // for kind 10.
    if (page == TSheetPage::Coordination)
        return FAutoriseCoordinationVisible && kind != 10;
    return true;
}

} // namespace fer
