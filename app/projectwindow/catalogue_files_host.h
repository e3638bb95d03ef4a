#pragma once
// The catalogue-files panel of a project window's information group. The
// dialog it embeds is assembled by the main window, which installs these two
// operations; without them the node shows no panel.
#include <functional>

class QWidget;

namespace fer {

class TMDIChild;

struct TCatalogueFilesPanelHost {
    // The panel of `doc`'s catalogue files, made a child of `area` (placed
    // in its layout when it has one); none when it cannot be made.
    std::function<QWidget*(TMDIChild& doc, QWidget& area)> Show;
    // The panel left: its choices applied when the project may be modified,
    // the panel freed in every case.
    std::function<void(TMDIChild& doc, QWidget* panel)> Close;
};

TCatalogueFilesPanelHost& CatalogueFilesPanelHost();

} // namespace fer
