#pragma once
// The temperature derating of a protective device: what the circuit rules,
// the upstream walk and the protection choice multiply its setting by.
namespace fer {

// What the derating of a protection reads of the board being calculated and of the upstream data.
struct TCoefTempInput {
    bool Marine = false;          // the standard is a marine one
    double AvalLocDeclasstTh = 0; // board being calculated: thermal relays' derating
    int AvalModeTab = 0;          // its supply mode
    double AvalKDeclFusN = 0, AvalKDeclFusS = 0;
    double AmontLocDeclasstTh = 0; // upstream data
    double AmontKDeclFusA = 0;
};
// The derating coefficient of a protection; 1 when none applies.
double GetCoefTempProt(const TCoefTempInput& in, int kind, bool board, bool force, double given, int mode);

} // namespace fer
