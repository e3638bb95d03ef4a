#pragma once
// The external-influence factors of a circuit ("Influences externes"): fire,
// explosion and solar risks, soil resistivity and other corrections combined
// into its complementary factor KExp, without widgets.
#include <QString>

namespace fer {

struct TCoeffCirModel {
    // Set when the dialog is shown (FormShow).
    double ValBE2 = 1;    // fire risk BE2
    double ValBE3 = 0.85; // explosion risk BE3 (0.8 under the RGIE-AREI family)
    double ValAN3 = 0.85; // solar risk AN3
    bool FPoseEnterree = false;

    // The circuit's values (its CirCoefs block and KExp).
    bool BE2 = false, BE3 = false, AN3 = false, ResSol = false;
    double KResSol = 1; // 0.1 to 2
    double KAutre = 1;  // 0.1 to 5
    double KExp = 1;    // 0.1 to 2

    // The factors of the standard's family; a buried method has no solar
    // risk and keeps its soil factor only when ticked; a method in the open
    // air has no soil factor.
    void FormShow(const QString& familleNorme);
    // KExp recomputed: the product of the ticked factors times the other
    // corrections, limited to KExp's bounds; the other corrections absorb the limit.
    void Recalcule();
};

} // namespace fer
