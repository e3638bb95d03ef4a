#pragma once
// The drawing module: an outside program that an installation registers under
// the machine's "App Paths" keys, found once at start-up. Nothing registered
// (as on a fresh Linux machine) leaves its command hidden.
#include <QString>
#include <QStringList>
#include <functional>

namespace fer {

struct TDrawingModule {
    QString path;              // UtilitaireFerlanDessin: empty when none was found
    bool moduleVariant = false; // UtilFerlanDessinMod: "FerDessModule.exe", not "FerDess.exe"
};

// The registered program: "FerDessModule.exe" first, else "FerDess.exe"; a
// registered path whose file does not exist counts as none. `readPath` gives
// the default value of a key of the local machine (empty when absent).
TDrawingModule FindDrawingModule(const std::function<QString(const QString& key)>& readPath,
                                 const std::function<bool(const QString& file)>& exists);
// The same through the program's registry.
TDrawingModule FindDrawingModule();

// The arguments of a start: none, unless the module variant of version 4.4 or
// above (its "FileVersion" text) gets "/A=" and its program file's name.
QStringList DrawingModuleArguments(const TDrawingModule& module, const QString& fileVersion);

} // namespace fer
