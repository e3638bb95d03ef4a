#pragma once
// The circuit sheet's page commands (the "Onglets" submenu of its pop-up
// menu): one check per page that the user may hide, all checked at start,
// their states kept with the sheet's options ("Options\" of the main
// window's storage). A page shows when its command is checked and the
// sheet's own rules allow it (the compliance page on a project that may be
// changed, the downstream page for the kinds that feed a distribution). The
// page "Sélectivité par courbes" never shows: the selectivity curves live in
// the docked curves panel, which the sheet's curves button shows.
#include <QObject>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class QAction;
class QMenu;
class QWidget;

namespace platform {
class TSettingsStore;
}

namespace fer {

struct TAppRegistryStorage;

enum class TSheetPage { Amont, ResultatSup, Conformite, Textes, Selectivite, Coordination, Aval };
inline constexpr int kSheetPageCount = 7;

// The object name of the sheet's page widget behind `page`.
const char* SheetPageName(TSheetPage page);

class TSheetPageActions : public QObject {
public:
    TSheetPageActions(QWidget& sheet, const TAppRegistryStorage& storage);
    ~TSheetPageActions() override;

    QAction* Action(TSheetPage page) const { return FActions[static_cast<size_t>(page)]; }
    bool Checked(TSheetPage page) const;
    // The checks as last stored (the selectivity page's unchecked), and stored again.
    void Restore();
    void Save();
    // With the checks restored: the curves the main window's settings offer
    // (its selectivity curves, through the curves button and the pop-up's
    // "Courbes de sélectivité"; its coordination curves, through their page).
    void RestoreMainWindowSettings();
    bool FAutoriseSelectiviteVisible = true;
    bool FAutoriseCoordinationVisible = true;
    // The page shows for a circuit of receiver kind `kind`: its command is
    // checked, the coordination page needs the coordination curves and never
    // shows for a kind-10 circuit; the selectivity page never shows. (The
    // sheet's own rules for the other pages come on top.)
    bool Allowed(TSheetPage page, uint8_t kind) const;

    // "Onglets": every command but the selectivity page's, which no menu offers.
    QMenu* Onglets = nullptr;
    // After the user checked or unchecked the command of `page`.
    std::function<void(TSheetPage page)> OnToggled;

private:
    std::array<QAction*, kSheetPageCount> FActions{};
    std::unique_ptr<platform::TSettingsStore> FStore;
};

} // namespace fer
