#pragma once
// Operations every folio printer shares: the label logo a template carries
// by the installation's edition and the project's standard, the smallest of
// a set of values, the names of a list found in a page's texts, and the
// data module's record datasets emptied before a page and closed after it.
#include <QString>
#include <QVector>
#include <functional>
#include <utility>

namespace platform {
class TMetafile;
}

namespace fer {

class TJvKprFerDataset;

// The data module's dataset of a signature closed and opened again, empty
// (none when there is no such dataset); closed.
TJvKprFerDataset* ReopenDataset(const char* signature);
void CloseDataset(const char* signature);

// The installation's edition code (the main window installs it; none: the
// standard edition).
extern std::function<QString()> FolioEditionCode;

// The start-picture key of the label logo ("Logo_OMRA2023" ...), empty for none.
QString LabelLogoKey(const QString& editionCode, const QString& standardName);

// Which incoming circuit of a distribution carries its most recent revision
// index: 1 the normal supply's, 2 the backup supply's, 0 none. A side is
// `set` when the distribution names a circuit and `found` when the project
// has it; a date is given for an index the project knows (negative: none).
struct TIncomingSide {
    bool set = false, found = false;
    QString index;
    double date = -1;
};
int ChooseRecentIncoming(const TIncomingSide& normal, const TIncomingSide& backup);

// The smallest value; 0 for none.
double MinReel(const QVector<double>& values);

// Marks, for each text record of a page, the first name still unmarked that
// its text holds; stops once every name is marked. The names are the pairs'
// first members, the marks their second.
void EnumFolioTexts(const platform::TMetafile& page, QVector<std::pair<QString, bool>>& names);

} // namespace fer
