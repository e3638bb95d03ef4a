#pragma once
// A coded field's pick list put in another language for the time of a
// print or an exchange, and given back afterwards.
#include <QString>

namespace platform {
class TField;
}

namespace fer {

class IPickListField;

// Whether a language code is the program's own (its three-letter or short code).
bool IsProgramLanguage(const QString& language);
// Puts `pickList` (one entry a line) on the field and keeps its former text
// in `sPickList`; none, nothing changed, when `pickList` is empty, when the
// language is the program's own or when the field has no pick list.
IPickListField* TraduitPickList(platform::TField& field, const QString& currentLanguage, QString& sPickList,
                                const QString& pickList);
// Gives a field returned by TraduitPickList its former pick list back.
void RestaurePickList(IPickListField* fieldPickList, const QString& sPickList);

} // namespace fer
