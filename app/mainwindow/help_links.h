#pragma once
// The addresses the help commands open: the documentation page of the
// documentation folder, the maker's web site and support page, the web
// tutorials by interface language. The web addresses are settings of the
// installation (etc/registry.ini, key "Software\Lumet\pravelo\Help"); none
// ships, and a command without its address says so.
#include <QString>

namespace fer {

// "Documentation.htm" of the documentation folder, found once for a folder;
// empty while it is missing (each call then looks again).
QString HelpDocFileName(const QString& docFolder);
// The path of the web tutorials for a language code ("FRA" → "/help/FerlanBT"
// on the French site; DE, ES, PT, NL, IT their pages on the international
// site; any other, EN included, "/help/FerlanBT/eng"), and whether it is on
// the French site.
QString TutorialsPath(const QString& languageCode, bool* frenchSite = nullptr);
// The installation's value `name` under the help key (empty when none).
QString HelpSetting(const QString& name);
// A web address from a host setting and a path: the web scheme put in front
// of a host given without one; empty when the host is empty.
QString WebAddress(const QString& host, const QString& path = QString());

} // namespace fer
