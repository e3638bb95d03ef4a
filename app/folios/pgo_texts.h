#pragma once
// The generic protection texts of the PGO print mode: the tags a protection
// or busbar trunking reference holds ("?FusPGO", "?ProtPGO", "?Decl",
// "?Func", "?Poles", "?DiffPGO", "?KanPGO") replaced by labels and pick-list
// lines of the field dictionary in the print language.
#include <QString>
#include <QStringList>
#include <functional>
#include <stdexcept>

namespace fer {

// Where the texts come from: the dictionary's label and pick list of a
// field in a language (the data module's by default), and the pole texts.
struct TPgoSources {
    std::function<QString(const QString& field, const QString& language)> label;
    std::function<QStringList(const QString& field, const QString& language)> list;
    std::function<QString(int poles, int kind, const QString& language)> poles;
};
TPgoSources DataModulePgoSources();

// A list line that does not exist: the callers print the field blank.
class EPgoListIndex : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

void ChangeFusPGO(QString& value, const QString& language, const TPgoSources& s = DataModulePgoSources());
// `typeProt` the protection kind less one; line 10 is never printed.
void ChangeProtPGO(QString& value, int typeProt, const QString& language,
                   const TPgoSources& s = DataModulePgoSources());
void ChangePolePGO(QString& value, int poles, int typeProt, const QString& language,
                   const TPgoSources& s = DataModulePgoSources());
void ChangeDiffPGO(QString& value, int tempoDiff, double irDiff, int protUC, const QString& language,
                   const TPgoSources& s = DataModulePgoSources());
// `classes` the circuits' control-class pick list.
void ChangeContacteur(QString& value, int classe, double calibreAppareil2, const QString& contacteur,
                      const QString& language, const QStringList& classes,
                      const TPgoSources& s = DataModulePgoSources());
void ChangeRelaisTh(QString& value, double inSur, const QString& relaisTh, const QString& language,
                    const TPgoSources& s = DataModulePgoSources());
bool ChangeRefKanPGO(QString& value, const QString& language, const TPgoSources& s = DataModulePgoSources());

// What a protection reference of the PGO mode is made of (the circuit's or a
// board's incoming protection on one side).
struct TPgoProtection {
    int kind = 0; // 0 not chosen, 15 none
    int poles = 0;
    int tempoDiff = 0;
    double irDiff = 0;
    int protUC = 0;
};
// The reference text `value` made generic; false, the text emptied, without
// protection.
bool ChangeRefProtPGO(QString& value, const TPgoProtection& p, const QString& language,
                      const TPgoSources& s = DataModulePgoSources());

} // namespace fer
