#pragma once
// What the main window tells the supply dialog about the HV tools when the
// dialog opens: whether the import of an HV design project and the HV box
// program are offered (its settings), the box program found at start-up
// and the name of the interface language it is started in.
#include <QString>
#include <functional>

namespace fer {

struct TSourceHVTools {
    bool importHT = false;
    bool boxHT = false;
    QString programmeBoxHT;
    QString langue;
};

// Installed by the main window; none: no tool is offered.
extern std::function<TSourceHVTools()> SourceHVToolsOf;
TSourceHVTools SourceHVTools();

} // namespace fer
