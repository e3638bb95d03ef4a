#pragma once
// The images of the main window's commands: an icon-theme name per command
// (freedesktop names from the system's icon theme, "ferlan-" names for the
// program's own drawings shipped in share/ferlan/Icons), and the choice of
// the icon theme at start.
#include <QIcon>
#include <QString>
#include <QStringList>

namespace fer {

// The icon-theme name of a command's image; empty when the name is no command.
QString CommandImageName(const QString& name);
// The command's image from the selected theme (null when the theme lacks it).
QIcon CommandIcon(const QString& name);
// The names that are the program's own drawings (prefix "ferlan-"), each once.
QStringList OwnImageNames();
bool IsOwnImageName(const QString& imageName);

// The icon themes tried at start, best first: the first one installed in a
// folder of the theme search path is selected.
const QStringList& PreferredIconThemes();
// Adds the icon folders of the installation (<root>/share/icons, and
// OwnIconsFolder for the program's own drawings) to the search paths and
// selects the first preferred theme found; returns its name, empty when none
// is installed (the platform's theme stays, and the own drawings still show).
QString SelectIconTheme(const QString& ownIconsFolder, const QStringList& extraThemeFolders = {});

// The program's icon, drawn from its SVG drawing (pravelo.svg) of the program's
// icons folder; null when the drawing is missing.
QIcon ProgramIcon(const QString& ownIconsFolder);

} // namespace fer
