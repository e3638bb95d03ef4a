#pragma once
// The main window's command surfaces: the toolbars (by index), the ribbon
// tabs holding them as groups, the menu bar's submenus and the customisation
// categories, with their captions.
#include <QString>
#include <QStringList>
#include <vector>

namespace fer {

struct TToolbarDef {
    const char* name;
    QString caption;
    QStringList items; // action names
};

struct TRibbonTabDef {
    const char* name;
    QString caption;
    QStringList groups; // toolbar names
};

struct TSubMenuDef {
    const char* name;
    QString caption;
    QStringList items; // action names, or names of other submenus
};

// The 36 toolbars; the position is the toolbar's index.
const std::vector<TToolbarDef>& ToolbarDefs();
// The nine ribbon tabs in order.
const std::vector<TRibbonTabDef>& RibbonTabDefs();
// The ten submenus of the menu bar in order.
const std::vector<TSubMenuDef>& MainMenuDefs();
// Submenus nested in the others.
const std::vector<TSubMenuDef>& NestedMenuDefs();
const TSubMenuDef* FindNestedMenu(const QString& name);
// The 26 customisation categories by index.
const QStringList& CategoryCaptions();
// Every action name of the surfaces, each once, in first-use order.
const QStringList& AllCommandNames();
// A group takes its toolbar's caption, unless the toolbar is one of the user's.
QString GroupCaption(const QString& toolbarCaption, const QString& groupCaption);

} // namespace fer
