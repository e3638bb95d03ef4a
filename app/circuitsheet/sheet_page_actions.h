#pragma once
// The circuit sheet's page commands (the "Onglets" submenu of its pop-up
// menu): one check per page that the user may hide, all checked at start,
// their states kept with the sheet's options ("Options\" of the main
// window's storage). A page shows when its command is checked and the
// sheet's own rules allow it (the compliance page on a project that may be
// changed, the downstream page for the kinds that feed a distribution).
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
    // The checks as last stored, and stored again.
    void Restore();
    void Save();
    // With the checks restored: the curve pages the main window's settings
    // offer (its selectivity curves and its coordination curves).
    void RestoreMainWindowSettings();
    bool FAutoriseSelectiviteVisible = true;
    bool FAutoriseCoordinationVisible = true;
    // The page shows for a circuit of receiver kind `kind`: its command is
    // checked, the selectivity page needs the selectivity curves and the
    // coordination page the coordination curves, never for a kind-10
    // circuit. (The sheet's own rules for the other pages come on top.)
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
