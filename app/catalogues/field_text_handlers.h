#pragma once
// The text handlers of record dataset fields whose stored value does not
// print as it is: energies by magnitude, short-circuit and residual currents
// and breaking capacities shown only where they apply, coded values of the
// project's kind of supply, selectivities and prices in the printing
// language and currency, article lists, folio dates, circuit states,
// spacings, neutral poles and the terminal section entry "Toutes sections".
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

namespace fer {

class TProjectDocument;

// "###.### A²s" up to three integer digits, then a mantissa of one to three
// digits with an exponent; nothing for a value that is not positive or has
// more than fifteen integer digits.
QString EnergyFormat(double value);
QString EnergyText(double value);
// Ten 32-bit article numbers as decimals separated by ";".
QString ArticleListText(const QByteArray& bytes);

// The short-circuit currents a circuit shows by its contents (CabContenu):
// none that its conductors cannot carry, none not positive; a DC supply
// (nature 8) shows its minimum and earth-fault currents whatever they are.
enum class TShortCircuitField { Icc3, Icc2Min, Icc1, Id, Icc1Max };
QString ShortCircuitText(TShortCircuitField which, double value, int contents, int nature, bool earthNetwork,
                         const QString& formattedValue);

// A stored selectivity in the printing language: a leading digit d becomes
// entry d of the list; otherwise, in another language than the program's,
// the first of the program's words found is replaced by its entry.
QString DecodeSelectiviteWith(const QString& stored, const QStringList& list, bool otherLanguage);
void DecodeSelectivite(const QString& text, QString& result);

// A style name in the printing language: a name that is a receiver type of
// the program's list prints as the row's receiver type (TypRecepteur, from 1)
// of the printing list; any other name as it is.
QString StyleNameText(const QString& stored, int receiverType, const QStringList& printList,
                      const QStringList& programList);

// A circuit's state (an 8-bit code) from the field's own entries: 0 compliant,
// with the calculations done in brackets unless all that apply were (only
// overcurrents and voltage drop behind a variable-speed drive), or entry 5
// when none was; 2, 8, 16 entries 1, 3, 4; 4 entry 2 as a format naming the
// link (line 1 of `natures`, a busbar trunking line 2, one without length
// line 3). `criteria` lines 1 to 4 label SI, DU, CI, CC.
struct TCalcFlags {
    bool si = false, du = false, ci = false, cc = false;
};
QString CircuitStateText(int code, const TCalcFlags& flags, bool fedThroughDrive, int receiverType, double length,
                         const QStringList& entries, const QStringList& criteria, const QStringList& natures);

// A spacing code: entry value − 1, entry 1 for 0 on a circuit with a length,
// nothing outside the list.
QString SpacingText(int value, double length, const QStringList& list);
// The spacing lists by the buried kind of the installation method (0 not buried).
struct TSpacingList {
    const char* table;
    const char* field;
};
TSpacingList CircuitSpacingList(int buriedKind);
TSpacingList ConductorSpacingList(int buriedKind);

// The field whose label heads a device's catalogue: "FicInter" for the
// switching kinds 7, 16, 18, 19 and 20, else "FicDTH".
QString CatalogueLabelField(int protBase);

// A circuit's price: rounded to four decimals, formatted, a space and the
// currency; nothing unless prices are shown and the circuit is in the project.
QString CircuitPriceText(bool pricesShown, bool circuitFound, double value, const QString& format,
                         const QString& currency);

// The terminal section entry: "Toutes sections" then the sections, one a line.
QString AllSectionsEntry();
QStringList AllSectionsPickList(const QStringList& sections);
// What a terminal section of `value` shows: the formatted value while
// printing or when set, else the first entry of the list.
QString TerminalSectionText(double value, bool printing, const QStringList& pickList, const QString& formattedValue);
// Whether a typed terminal section stands for all sections (stored as 0).
bool IsAllSectionsText(const QString& text, const QStringList& pickList);

// What the handlers ask of the subsystems above the catalogues; the main
// window installs them. Unset, each answers as without a project.
struct TFieldTextSources {
    // The project's circuit is fed through a variable-speed drive.
    std::function<bool(TProjectDocument&)> fedThroughDrive;
    // Makes a method current in the project's method table; its buried kind (0 not buried).
    std::function<int(TProjectDocument&, const QString& pose)> buriedKind;
    // The project holds a circuit of that mark.
    std::function<bool(TProjectDocument&, const QString& mark)> hasCircuit;
    // The format of a manufacturer file for a device kind and selection mode
    // within the project's loaded catalogues.
    std::function<int(TProjectDocument&, const QString& file, int kind, int mode)> fileFormat;
    // The text of a pole code for a device kind, cut unless `fileType`.
    std::function<QString(int code, int kind, bool fileType, const QString& language)> poleText;
};
void SetFieldTextSources(TFieldTextSources sources);

// Binds the handlers to the data module's datasets (once; nothing without them).
void InstallFieldTextHandlers();

} // namespace fer
