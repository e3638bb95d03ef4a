#pragma once
// The changes the costing tool's command editor makes to a board's equipment
// and terminal blocks, applied to the project records: one change a line,
// its fields separated by commas.
//  - terminal block and terminal numbers of a circuit, or of the incoming
//    device of the current distribution the circuit feeds:
//    `GUID,"block","numbers"`;
//  - catalogue article numbers of a circuit (`GUID,old,new`), of a supply
//    or of the current distribution (`-,old,new,supply`, supply 3 the
//    backup side): the first element equal to the old number of each of the
//    record's two article arrays becomes the new one.
// The tool reaches them by operation name (RunCmdEditorUpdate).
#include <QString>
#include <QStringList>
#include <cstdint>

namespace fer {

class TProjectDocument;

// The fields of a change line: separated by commas, a field in double quotes
// running to its closing quote (a doubled quote inside is one quote).
QStringList SplitCmdEditorLine(const QString& line);

// Replaces, in each array of ten article numbers, the first element equal to
// `oldId` by `newId`; true when one was replaced. Equal numbers replace nothing.
bool ReplaceFirstArticle(int32_t* devices, int32_t* symbols, int32_t oldId, int32_t newId);

void UpdateCirTJFromCmdEditor(TProjectDocument& doc, const QString& LineModif);
void UpdateCirTKRFromCmdEditor(TProjectDocument& doc, const QString& LineModif);
void UpdateSrcTKRFromCmdEditor(TProjectDocument& doc, const QString& LineModif);
void UpdateDistTKRFromCmdEditor(TProjectDocument& doc, const QString& LineModif);

// The operation of that name (case-insensitive) run on the line; false for an
// unknown name (nothing is done then).
bool RunCmdEditorUpdate(TProjectDocument& doc, const QString& operation, const QString& LineModif);

} // namespace fer
