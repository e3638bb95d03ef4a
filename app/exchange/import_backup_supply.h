#pragma once
// The backup supply an import by model creates when the project has none:
// it is only made when a board takes it as its main board (a board whose
// backup upstream names it, among the boards the import writes or in the
// project), and once the boards are written that board is fed on its backup
// side too.
#include <QString>

#include <functional>

namespace fer {

class TJvKprFerDataset;
class TProjectDocument;

// The board that will be the main board of a new backup supply `ref`: a row
// of the merged boards (`boards`, may be none) whose "CircAmontS" is `ref`
// and that `written` says is written back, else a project board fed by
// `ref`; empty when none. The dataset's current row stays.
QString NewBackupMainBoard(TProjectDocument& doc, TJvKprFerDataset* boards,
                           const std::function<bool(int row1)>& written, const QString& ref);

// After the boards were written: the main board of the backup supply just
// created, a normal-only board until now, is fed in both modes (backup only
// without a normal upstream), and the supply's cached board number follows.
// False when no board takes the backup supply.
bool LinkNewBackupMainBoard(TProjectDocument& doc);

} // namespace fer
