#pragma once
// The menu set-up of the main window's creation: which commands, items and
// submenus are shown, which ribbon tabs hide, which toolbars leave the
// customising list. It runs in numbered sections; a section that raises
// leaves its code in StartupCode and ends the set-up.
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>

namespace fer {

struct TMenuSetupInputs {
    int boxInited = 0; // calculation boxes found
    bool hasDefaultPrinter = true;
    QString distributorPage;     // page address of the distributor (none: hidden command)
    bool costingPresent = false; // the maker's costing product
    bool tkrPresent = false;     // the maker's catalogue tool
    bool enclosureToolbarVisible = false;
    bool exportLumetVisible = false; // an automatic export model is set and offered
};

struct TMenuSetupResult {
    QHash<QString, bool> visible; // commands, items and submenus by name
    QHash<QString, QString> captions;
    QStringList hiddenTabs;
    QStringList unlistedToolbars; // left out of the toolbar list, by caption
    QStringList shownToolbars;    // made visible, by caption
    QStringList layerItems;
    bool printerWarning = false;
    bool isVisible(const QString& name, bool otherwise = true) const { return visible.value(name, otherwise); }
};

inline const QString kNoPrinterWarning = QStringLiteral(
    "There is no default printer currently selected\r - L'aperçu avant impression sera désactivé -\r - Le mode "
    "folio sera désactivé -");
inline const QString kNoPrinterHelp =
    QStringLiteral("Pour corriger ce défaut vous devez installer au moins une imprimante.");

// `section` runs at the start of every numbered section (a test raises from
// it); `trace`, when set, takes the lines of the start-up trace.
TMenuSetupResult InitMenus(const TMenuSetupInputs& in, const std::function<void(int code)>& section = {},
                           const std::function<void(const QString& line)>& trace = {});

} // namespace fer
