#pragma once
// Texts of the coded fields of a protection from the labels database: the
// pole lists of breakers and of devices without trip units, a code's label,
// and the row of a switch candidate in the switch choice list.
#include "protection/list_name_value.h"
#include "records/switch_record.h"

#include <QString>
#include <functional>
#include <memory>

namespace fer {

// The pick list of a field of the labels database (kind "WRK") in a language
// (empty: the user's).
using TPickList = std::function<QString(const QString& fieldName, const QString& language)>;
// The program's data module; empty lists without it.
TPickList DataModulePickList();

// Devices without trip units take "ProtNeutreFus": fuses and switching
// devices (7 to 9, 11 to 14, 16, 18 to 20); the breakers "ProtNeutreDisj".
QString PoleListField(int kind);
std::unique_ptr<TListNameValue> CreateListNameValueChamp(int kind, const QString& language,
                                                         const TPickList& lists = DataModulePickList());
// The label of a pole code in the kind's list, "???" when the list lacks it;
// cut to its first two characters unless `fileType` is set for a kind outside 11 to 14.
QString GetTexteValeurChamp(int code, int kind, bool fileType, const QString& language,
                            const TPickList& lists = DataModulePickList());

// What the switch choice keeps of a candidate besides its record.
struct TInterCandidatRow {
    double LimAssoIcm = 0; // conditional making current of the association (kA), 0: none
    double LimAssoIcw = 0; // short-time current of the association (kA)
    int TypeAssoIcm = 0, TypeAssoIcw = 0; // 2: the association covers the requirement
    int Number = 0;                       // the number the row ends with
};

// One row of the switch choice list: cells separated by tabs, ended by CR LF.
// `voltageColumn` (1 to 8) picks the making capacity, shown "-" on a battery supply.
QString LigneInterCandidat(const TTypInter& inter, const TInterCandidatRow& row, int kind, int voltageColumn,
                           bool battery, const QString& language, const TPickList& lists = DataModulePickList());

} // namespace fer
