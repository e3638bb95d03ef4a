#pragma once
// The sample project: a readable description (INI: supply, boards, circuits)
// turned into a project file through the project window's own creation and save.
#include <QString>

namespace fer {

// Beyond the program's own limit of circuits a project (the format holds
// more): the text that names it for the description `iniFile`; empty within it.
QString SampleLimitNotice(const QString& iniFile);

// Writes the project described by `iniFile` as `target`; the configuration
// folder in use gives the library and styles. `storedName` is the project
// file's name kept in the project's information, as a save there would keep
// it (the installed place of a shipped sample); empty: the target's own path.
// False with `error` set on failure. `circuitPrefix`, when given, is the
// prefix the project's new circuits are named with (a project model's).
// `calculated`: the written project is opened again, calculated by the
// global calculation and saved, as a designer's saved project holds its
// results.
bool WriteSampleProject(const QString& iniFile, const QString& target, const QString& storedName = QString(),
                        QString* error = nullptr, const QString& circuitPrefix = QString(),
                        bool calculated = false);

} // namespace fer
