#pragma once
// The small operations around the manufacturer file a protection names: the
// file's format, the short-time-delay flags it allows, the clearing of the
// chosen device when the file changes, and a manufacturer's three-letter code.
#include <QString>
#include <cstdint>

namespace fer {

struct TProtFiles;
struct TRecCan;
struct TRecCir;
class TCAmont;
class TProjectDocument;

// The format number of a manufacturer file: 1 for choice mode 3 or a kind
// that is no breaker; 0 when the file is not found or its first record
// cannot be read; else the header's format, or for a header without one 0
// (a first record offering the first seven pole arrangements and either a
// least residual current of 1 or a highest of 50000 or more) or 2.
std::int32_t GetFormatFicConst(TProtFiles& pf, const QString& fileName, int kind, std::uint8_t modeChoixProt);

// The format of the file a choice asks for more than once: the last answer
// is given again for the same file name, kind and mode (of the modes only 3
// answers apart) while no catalogue has been read since it was worked out;
// otherwise the file is asked again. Lives within one choice: the catalogue
// lists and the folder are not looked at again.
class TFileFormatAsked {
public:
    std::int32_t Of(TProtFiles& pf, const QString& fileName, int kind, std::uint8_t modeChoixProt);

private:
    bool m_known = false;
    QString m_file;
    int m_kind = 0;
    bool m_modeThree = false;
    std::int32_t m_format = 0;
    std::uint64_t m_reads = 0;
};

// The short-time-delay flags a file format allows for a kind (mode 0 for the
// sheets, 1 for the calculation).
struct TSelectivityFlags {
    std::int16_t Tempo = 0;
    bool IsCCRetarde = false;
    bool RequiredBoxShown = false;
};
void InitFlagsSelectivite(bool formatOne, int mode, int kind, bool delayShown, TSelectivityFlags& flags);

// What a protection keeps of its chosen device.
struct TProtChoice {
    std::uint8_t ModeChoixProt = 0;
    QString RefInterne;
    double Calibre = 0;
    float INCC = 0;
    float InSurch = 0;
};
// Clears the chosen device: mode 0 and no reference; rating and overload
// current to 0 unless forced; for a switch the short-circuit rating and the
// overload current to 0. The project's current device numbers are cleared
// by the caller.
void ClearChoixProt(int kind, bool forced, TProtChoice& choice);

// The manufacturer file of a protection changed to the project's file of
// kind `kind` (and its companion file: thermal relays, switches), the forced
// flag cleared and the chosen device cleared with it, the project's current
// device numbers too. `choixInter` asks the switch file of a fuse kind.
void SetProtFicConst(TProjectDocument& doc, int kind, QString& ficConst, QString* companion, bool& forced,
                     TProtChoice& choice, bool choixInter);
// The same on circuit `rec` (its device file and residual-current file, its
// forced flag, reference and ratings; its choice mode is the caller's);
// `ficConst` and `companion` receive the files whole.
void SetProtFicConstCir(TProjectDocument& doc, TRecCir& rec, int kind, QString& ficConst, QString& companion);

// Whether a circuit's protection gives the same answer on both supplies: for
// a circuit fed by both whose supplies separate upstream, the walks for a
// protection upstream on the normal and on the backup side agree; else `defaut`.
bool MemeProtAmontModes(TProjectDocument& doc, const TRecCir& rec, bool defaut);

// Whether the protection kind of a circuit may be changed (and the circuit
// left without a device of its own): under another standard, or on a busbar
// whose feeder carries a real protection, always; with no breaking device
// upstream, never; else when the upstream protection is the same on both supplies.
bool IsProtBaseModifiable(TProjectDocument& doc, const TRecCir& rec);

// The project's current device kind and protected voltage for a circuit;
// a circuit without a protection of its own (kind 15) takes the upstream
// device's short-circuit setting, poles, residual-current settings, kind,
// voltage, internal reference and fuse derating.
void MajDonneesKana(TRecCan& can, const TCAmont* amont, TRecCir& cir);

// The three-letter code of a manufacturer number; empty for an unknown one.
QString GetCodeConstructeur(std::int32_t number);

} // namespace fer
