#pragma once
// The texts of the about box that come from the installation: the version
// installed (from the product's registry key) and the program's own version
// when it differs.
#include <QString>

namespace fer {

struct TInstalledVersion {
    QString Version, Revision, UpdatePack, CurrentPatch;
    bool hasVersion = false, hasRevision = false, hasUpdatePack = false, hasCurrentPatch = false;
};

// "Version installée 5.16.2 (SP 1 — UP 3)"; empty without Version or Revision.
QString InstalledVersionText(const TInstalledVersion& v);
// "Version du programme 5.16.0.21" when the program file's version is not
// Version.Revision; empty otherwise.
QString ProgramVersionText(const QString& fileVersion, const TInstalledVersion& v);
// The values of the product's version key, the local machine's first, else the current user's.
TInstalledVersion ReadInstalledVersion();

} // namespace fer
