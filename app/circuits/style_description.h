#pragma once
// The description of a circuit style as the style dialogs show it beside the
// list (its base style, then its circuit, protection, cable and receiver
// values, one line each), and the removal of style records from a style
// file, rewritten once whatever the number removed.
#include "records/style_record.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <set>

namespace fer {

// The labels a description reads: the pick list of a field of the circuit
// dataset ("CabContenu", "ModeCir", "ULMaxi", "ProtBase", "ProtUC",
// "AmeCable") and the list of the cable's laying ("CabModeCENELEC").
struct TStyleDescriptionLabels {
    std::function<QStringList(const QString& table, const QString& field)> PickList;
};
TStyleDescriptionLabels ProgramStyleDescriptionLabels();

// The lines of DecritStyle.
QStringList DecritStyle(const TStyle& style, const TStyleDescriptionLabels& labels = ProgramStyleDescriptionLabels());

// Rewrites the style file without the records at the 1-based positions given
// (its header and the other records in order), beside it and renamed over
// it. False when the file is missing, a position is not a record of it, or
// the file cannot be read or replaced (`error` then says why); the file is
// then as it was.
bool SupprimeStylesFichier(const std::set<int>& positions, const QString& fileName, QString* error = nullptr);
inline bool SupprimeStyleFichier(int position, const QString& fileName)
{
    return SupprimeStylesFichier({position}, fileName);
}

} // namespace fer
