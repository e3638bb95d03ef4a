#pragma once
// Trip-unit setting steps: the step tables of a breaker read from the steps
// file, and a wanted setting turned into the nearest achievable one with its
// step numbers.
#include "records/device_records.h"
#include "records/steps_record.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace fer {

// Step codes of the settings.
enum TCodeCran : int {
    ccLRiFin = 201,
    ccLRi = 202,
    ccLRt = 203,
    ccCRiFin = 204,
    ccCRi = 205,
    ccCRt = 206,
    ccIns = 207,
    ccDDRi = 208,
    ccDDRt = 209,
    ccLRtFin = 210,
};

// The code of a step name ("CranLRi" ...), 0 for an unknown name.
int CodeOfCranName(const QString& name);

// A step table in memory.
struct TTabCransPas {
    int IDFichDisj = 0;
    QString Unite;
    int ModeReglage = 0;
    std::vector<double> TabCrans;
    std::vector<double> TabSwitchs; // DIP switches: the switches on for each value
    // Multiples of a reference value (unit empty or "0").
    bool InMultiples() const { return Unite.isEmpty() || Unite == QLatin1String("0"); }
};

// The most DIP switches a table may have (2^16 values).
inline constexpr int kMaxDipSwitches = 16;

// The values of a step text: split at "|", "." as decimal separator, an
// unreadable part read as 0, up to the first empty part.
std::vector<double> ParseChampCrans(const QString& text);
// The values and switch patterns of a DIP-switch table: base, then one
// increment per switch. False (tables empty) beyond kMaxDipSwitches switches.
bool BuildDipTable(const std::vector<double>& values, std::vector<double>& tab, std::vector<double>& switches);
// n characters "0"/"1", most significant bit first.
QString IntToBin(int bits, unsigned number);

// The steps file's text source turned into the steps file. The text is read
// whole first; a read error, or a steps file that cannot be written, keeps
// the old file and says why in `error`. The new file is written beside and
// renamed. Returns the number of records written (−1 on failure).
int RebuildStepsFile(const QString& textPath, const QString& stepsPath, QString* error);

class TCrans {
public:
    // Reads the steps file's records of manufacturer `idFabricant` and takes the breaker.
    TCrans(QString stepsFile, QString idFabricant, QString fileConstrDisj, const TTypDIS& breaker);

    // Takes another breaker of the same manufacturer (no file read).
    void TakeBreaker(const TTypDIS& breaker);

    const QString& FileName() const { return FFileName; }
    const QString& IDFabricant() const { return FIDFabricant; }
    const QString& FileConstrDisj() const { return FFileConstrDisj; }
    const QString& IDDisjoncteur() const { return FIDDisjoncteur; }
    bool IsFileOk() const { return FIsFileOk; }
    bool Presents() const { return FPresents; }
    bool LRIPresent() const { return FLRIPresent; }
    bool CRIPresent() const { return FCRIPresent; }
    void SetRebuilt(bool rebuilt) { FRebuilt = rebuilt; }
    // Receives the message of an unsupported combination of tables.
    std::function<void(const QString& name, const QString& text)> Warning;

    // The achievable setting for a wanted value; the primary step number and
    // value and the fine step number come back.
    double GetValues(int code, double& primaryStep, bool roundDown, double& primaryValue, double& fineStep,
                     double wanted, double reference);
    double GetMin(int code) const;
    double GetMax(int code) const;
    double Up(const QString& name, double increment, double value) const;
    double Down(const QString& name, double increment, double value) const;
    static bool IsDeclWithLRI(int column) { return column > 0; }
    static bool IsDeclWithCRI(int column) { return column > 0; }
    void GetTab(int id, TTabCransPas& table) const;
    const TTabCransPas* TableOf(int code) const;

private:
    void Bounds(int code, double reference);
    double MultiplesStep(const TTabCransPas& t, double w, double r, double& n) const;
    double LinearFromTop(const TTabCransPas& t, double w, double top, double& n) const;
    double LinearDelay(const TTabCransPas& t, double w, double& n) const;
    double AbsoluteTable(const TTabCransPas& t, double w, double& n) const;
    double MultiplesTable(const TTabCransPas& t, double w, double r, double& n) const;
    double FineStep(const TTabCransPas& t, double w, double base, double r, double& n) const;

    QString FFileName;
    QString FIDFabricant;
    QString FFileConstrDisj;
    QString FIDDisjoncteur;
    // The manufacturer's records of the steps file, shared with the file's reading.
    std::shared_ptr<const std::vector<TFileCrans>> FData;
    bool FIsFileOk = false;
    bool FRebuilt = false;
    bool FPresents = false;
    bool FLRIPresent = false;
    bool FCRIPresent = false;
    TTypDIS FDonDis{};
    // The step tables of the breaker taken, built once by TakeBreaker and
    // never changed after: a copy of the object shares them.
    struct TTables {
        TTabCransPas LRiFin, LrtFin, LRi, LRt, CRi, CRiFin, CRt, Ins, DDRi, DDRt;
    };
    std::shared_ptr<const TTables> FTables;
    double FValMin = 0, FValMax = 0;
    bool FCranInf = false;
};

} // namespace fer
