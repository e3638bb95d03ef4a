#pragma once
// The caption of a host of tool windows (side by side or tabbed): its visible
// clients' captions in docking order, each without the project name a floating
// window carries, joined by ", "; a floating host adds the project file's name
// in brackets unless the floating windows of inactive projects are hidden.
#include <QString>
#include <QStringList>

namespace fer {

// A client's caption without the " [<file>]" a floating window adds.
QString CaptionWithoutProject(const QString& caption);
// "<caption> [<file name>]" unless the caption holds "[" already (or `hideFloating`).
QString CaptionWithProject(const QString& caption, const QString& projectFile, bool hideFloating);
// The host's caption from its visible clients' captions (the one left out already removed).
QString HostCaption(const QStringList& clientCaptions, bool floating, bool hideFloating, const QString& projectFile);

} // namespace fer
