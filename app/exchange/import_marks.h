#pragma once
// The marking list of an import by model: one entry per project record and
// per created row of a kind, that says whether the record existed, is to be
// written back or deleted, must be recalculated, how it was renamed, and what
// the checks found; and the import report written from it.
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace fer {

struct TMajRepere {
    QString GUID;
    QString OldGUID;
    int TypeEntity = 0;
    // The item text: the record's reference ("Non Significatif" for the
    // information and the options).
    QString Text;
    QString NewRep;
    QString OldRep;
    QString KeyRep;
    bool ToDelete = false;
    bool Normal = true;
    bool Existant = false;
    bool ATraiter = false;
    bool ARecalculer = false;
    // The record was written back; a record its row left as it was is not
    // (it is not reported as imported).
    bool Written = false;
    bool Unchanged = false;
    // The record was deleted as no row named it.
    bool Deleted = false;
    std::int16_t ResultImport = 0;
    std::uint8_t ResultImportEx = 0;
};

using TMarkList = std::vector<TMajRepere>;

// The first entry of `kind` whose item text is `ref` exactly, -1 when none.
int FindRepIndex(const TMarkList& list, const QString& ref, int kind);
// The first entry of `kind` whose GUID or KeyRep is `key` (as record_names.h matches names), -1 when none.
int FindRepByKind(const TMarkList& list, const QString& key, int kind);

// The report's reason for an entry that was not imported.
QString ImportMotif(int kind, int result, int detail);

// The report of a run: "Rapport d'importation", then by kind 0..6 the new,
// imported (an existing record its row left unchanged is not), deleted (with
// `deletion`: the records the deletion took; a supply, a route, the
// information and the options are never deleted) and not-imported entries,
// each group under its title; `log`
// takes (reference, text, line kind 0 warning, 1 error, 4 plain, 5 log only).
// UPS entries are not reported.
void WriteImportReport(const TMarkList& list, bool deletion,
                       const std::function<void(const QString&, const QString&, int)>& log);

} // namespace fer
