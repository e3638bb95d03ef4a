#pragma once
// Names of the files a save leaves beside its target: the file it writes
// for a name, the simple backup, the backup after a version change, the
// zipped backups, and the next free name when a save must not replace its
// target.
#include <QString>

#include <functional>

namespace fer {

using TFileExists = std::function<bool(const QString&)>;
// The default test: a file (or anything) of that name exists.
bool FileNameTaken(const QString& name);

// The file a save under `name` writes, absolute: `name` itself, or, when it
// is a symbolic link, the file the link leads to (through links to links,
// each read from the folder its link stands in, as the system reads it;
// a file not there yet is made where the last link points). The link stays
// a link, and the save's other files go beside the file it leads to. Links
// that lead round in a circle give `name` itself.
QString SavedFileName(const QString& name);
// The side file of the project `projectFile` with the extension `ext`
// (".rap", ".sty", ".cfg", ".dev"): beside the file a save of that name
// writes (SavedFileName), where the save keeps the log, the backup and the
// version backups. Read and written there alike, also through a link.
QString ProjectSideFile(const QString& projectFile, const QString& ext);

// The name without its last extension (the folder kept).
QString NameWithoutExtension(const QString& fileName);
// B + ".~afr", or B + ".~mdl" for a project model.
QString SimpleBackupName(const QString& target, bool model);
// B + "_V" + version + revision + ".afr" (Proj_V515.afr).
QString VersionBackupName(const QString& fileName, int version, int revision);
// B + "-" + NNN + ".afrbk": the first number from 000 whose file does not
// exist; past 999 the numbers go on with four digits and more.
QString NumberedBackupName(const QString& target, const TFileExists& exists = FileNameTaken);
// B + "-" + revision index + ".afrbk"; characters that cannot stand in a file
// name (separators, control characters) become "_".
QString IndexBackupName(const QString& target, const QString& indice);
// B + "(" + n + ").afr" with the first n (following an "(m)" already in the
// name) whose file does not exist.
QString NextFreeTargetName(const QString& target, const TFileExists& exists = FileNameTaken);
// The name a repaired project is saved under: B + "[RECUP].afr"; a name that
// already holds "[RECUP" gives the part before it + "[RECUP" + n + "].afr"
// with the first n from 1 whose file does not exist.
QString RecoveryName(const QString& fileName, const TFileExists& exists = FileNameTaken);
// The text made safe as one file-name component.
QString FileNameComponent(const QString& text);

} // namespace fer
