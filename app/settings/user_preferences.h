#pragma once
// The user's preferences and the display colours the main window keeps in
// its settings: the preferences dialog edits them, the main window stores them.
#include <QString>
#include <cstdint>

namespace fer {

struct TOptAfficheU {
    bool TrackCirs = false;
    bool AtteindreOpenDlg = true;
    bool AideContexte = true;
    bool TailleSymbBib = false;
    bool SymbSelectType = true;
};

struct TOptEnregU {
    bool FastSave = true;
    bool AskInfos = true;
    bool IndiceRev = true;
    bool ChpsEtude = true;
    bool AskConst = true;
};

struct TOptPrintU {
    bool PrintColorSchema = true;
    QString DefaultLogo;  // at most 25 characters
    QString DefaultLogo2; // at most 25
    QString DefaultLogo3; // at most 25
    QString DefaultLogo4; // at most 255
};

// The user's preferences (property OptGenU).
struct TPreferencesU {
    TOptAfficheU OptAfficheU;
    TOptEnregU OptEnregU;
    TOptPrintU OptPrintU;
    bool LastFile = false;
    uint8_t NumberLastFile = 0;
    bool BarreEtat = true;
};

// Display colours (Windows colour references 0x00BBGGRR) and the most cables
// in parallel of the automatic sizing (property PGlobal).
struct TGlobalData {
    int32_t ColorChem = 0, ColorItin = 0x800000, ColorSelAmont = 0x800000, ColorSelAval = 0xFF0000,
            ColorSelColler = 0x008000, ColorFaibProb = 0x00FF00, ColorFortProb = 0x808000, ColorCoordProt = 0xFF0000,
            ColorLimitation = 0xFF0000;
    int32_t ColorEtat = 0, ColorNCFEtat = 0xFF00FF, ColorFEtat = 0x0000FF, ColorEtatCritique = 0, ColorEtatSecurite = 0;
    int32_t ColorForc = 0x808080, ColorIN = 0x4080FF, ColorCC = 0x00FFFF, ColorCI = 0x00FF00, ColorDU = 0x49B662,
            ColorProtNC = 0xFAAA05, Color1NC = 0xFFFF00, ColorNcalc = 0xFFA6FF, ColorConfNC = 0;
    int32_t ColorForcOp = 0x808080, ColorInOp = 0x4080FF, ColorCcOp = 0x00FFFF, ColorCiOp = 0x00FF00,
            ColorDuOp = 0x49B662, ColorMiniOp = 0xFF0000, Color1Op = 0xFFFF00, ColorNcalcOp = 0xFFA6FF,
            ColorNconfOp = 0xFF00FF;
    int32_t ColorIKTHTotalOp = 0x008000, ColorIKTHPartialOp = 0x4B9EE3, ColorIKTHNullOp = 0x0000FF;
    int32_t ColorDifferentialTotalOp = 0x008000, ColorDifferentialPartialOp = 0x4B9EE3,
            ColorDifferentialNullOp = 0x0000FF, ColorDifferentialNotCalculatedOp = 0xFF0000,
            ColorDifferentialNotapplicableOp = 0;
    uint8_t NbMaxCabParalAuto = 8;
};

} // namespace fer
