#pragma once
// The second step of an import by model: a kind's file rows matched with
// the project's records. The project's records of the kind are filled into
// a merged dataset, each with its marking entry (to delete until a row names
// it); each row finds its record by identifier (when the file's first row
// has one) or by reference, or creates one when the model allows it (a
// board, busbar trunking, circuit, cable route, UPS, a backup supply), and
// its values are applied to the merged row (import_row_values.h). A row
// that names the record another row took, or would give a circuit the mark
// of another, or names none and may not create one, is refused at its row.
// Nothing of the project is written here.
#include "exchange/import_kind_run.h"
#include "exchange/import_row_values.h"

#include <QString>
#include <QStringList>

namespace fer {

class TExchangeProject;
class TProjectDocument;
struct TImpExpModel;

class TImportMatcher {
public:
    // Matches into `matches` (its marking list and its runs) for `model`'s
    // rows, with the lists' texts in `language`.
    TImportMatcher(TExchangeProject& project, const TImpExpModel& model, const QString& language,
                   TImportMatches& matches);

    // The file's rows matched and merged: its run added to the matches;
    // false when the kind has no records to merge into.
    bool Match(TImportedFile file);

private:
    int addMark(TImportKindRun& run, int row1, bool existing);
    int createRow(TImportKindRun& run, const QStringList& cells);
    // The merged row a file row names (0: none), by identifier, reference or kind.
    int findTarget(TImportKindRun& run, const QStringList& cells, const QString& idName);
    // A row whose key cells the file could not give: said, and the record
    // it names by what it gives whole kept from the deletion.
    bool refuseUnreadableKey(TImportKindRun& run, const QStringList& cells, int line, const QString& idName);
    // A row that would give a circuit the mark of another: said, both kept.
    bool refuseTakenMark(TImportKindRun& run, const QStringList& cells, int target, int shownLine);
    void mergeRow(TImportKindRun& run, const QStringList& cells, int target, bool isNew, int line, int shownLine);

    TExchangeProject& FProject;
    TProjectDocument* FDoc;
    const TImpExpModel& FModel;
    QString FLanguage;
    TImportMatches& FMatches;
    TRowValuesContext FValues;
    int FTitleLines = 0;
};

} // namespace fer
