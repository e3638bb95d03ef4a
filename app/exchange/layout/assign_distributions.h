#pragma once
// The assignment of imported distributions that the project does not have
// to project distributions, which take the imported reference and GUID so
// that the import updates them instead of creating second ones.
#include "exchange/import_project_check.h"
#include "exchange/layout/layout_trees.h"

#include <QString>
#include <QStringList>

#include <vector>

class QWidget;

namespace fer {

class TProjectDocument;

struct TDistributionAssignment {
    QString Imported; // reference of the imported distribution
    QString Guid;     // its GUID
    QString Project;  // the chosen project distribution, empty for none
};

// Renames each chosen project distribution (a choice already used by an
// earlier row, or empty, changes nothing) and gives it the imported GUID;
// each one so renamed goes into `asks` (named, renamed), when given.
void ApplyDistributionAssignments(TProjectDocument& doc, const std::vector<TDistributionAssignment>& rows,
                                  TImportAsks* asks = nullptr);

// The modal form "Affectation des distributions importées"; false on cancel.
bool AssignImportedDistributions(TProjectDocument& doc, QWidget* parent,
                                 const std::vector<const TLayoutTreeNode*>& nodes, TImportAsks* asks = nullptr);

} // namespace fer
