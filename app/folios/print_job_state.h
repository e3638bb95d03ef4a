#pragma once
// What a dossier's print job changes in its project window and gives back
// when the job ends: the project's preferences, and the general diagram's
// state through the diagram's own keeper. The diagram installs the keeper;
// while none is installed, nothing of the diagram is kept nor changed.
#include <functional>
#include <memory>

namespace fer {

class TProjectDocument;

// The general diagram's state at the start of a job, kept until its end.
class TKeptGeneralDiagram {
public:
    virtual ~TKeptGeneralDiagram() = default;
    // Puts the diagram back as it was kept.
    virtual void Restore() = 0;
};

// The cell size and label-column width (screen pixels) of a project's
// general diagram as it stands.
struct TGeneralDiagramCells {
    int cellSize = 0;
    int labelColumnWidth = 0;
};

struct TGeneralDiagramPrinting {
    // Keeps the diagram's state, then gives it its print settings (nominal
    // cell size, the label width of the preferences, no transparent layer).
    std::function<std::unique_ptr<TKeptGeneralDiagram>(TProjectDocument& doc)> Keep;
    // The diagram's cells now (print settings during a job).
    std::function<TGeneralDiagramCells(TProjectDocument& doc)> Cells;
};
// The diagram's hooks (empty until the diagram installs them).
TGeneralDiagramPrinting& GeneralDiagramPrinting();

} // namespace fer
