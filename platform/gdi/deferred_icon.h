#pragma once
// An icon whose image is made the first time something measures or draws it.
#include <QIcon>

#include <functional>

namespace platform {

// An icon that answers as `make()` would (null or not, its sizes, name and
// pixmaps), calling `make` once, when one of those is first asked, and
// sharing that answer with its copies. For windows nobody sees, where most
// images are never asked for: a theme icon otherwise searches the theme's
// folders as it is made.
QIcon DeferredIcon(std::function<QIcon()> make);

} // namespace platform
