#pragma once
// The conductor section that carries a current: the power law Iz = A × S^m of
// the installation method's column, and the checks built on it.
#include "records/shared_enums.h"

#include <QString>
#include <cstdint>

namespace fer {

class TProjectDocument;
struct TRecCir;

// Sets FRecCan.NumCoefPose, INAdm1 and CoefExp for the column FRecCan.NumCol
// and the section s (mm²): the first coefficient row of that column (none
// when no row has it: NumCoefPose, INAdm1 and CoefExp are then 0); copper for
// metal codes 1 and 3, aluminium otherwise; the large-section coefficients
// above FRecCan.SCoeffIz.
void ChercheCoefPose(TProjectDocument& doc, std::uint8_t ameCable, double s);

// What the section of `nbCables` conductors in parallel is asked to carry.
struct TSectionTheoInput {
    int nbCables = 1;
    std::uint8_t ameCable = 1;
    double tolerance = 1; // on the admissible current, 1 + the overload tolerance
    double i = 0;         // the conventional current I2 (A)
    double k = 1;         // the correction factors the caller applies
    bool isNeCharge = false;
    QString pose;
    TContenu contenu = TContenu::tcNeant;
    QString repere;
    double kexP = 1; // 0 counts as 1
    bool fireSafety = false;
    TModePol cabMode = TModePol::MULTI;
    float* sectionMin = nullptr; // the circuit's minimum section, raised by the table standards
    // The method's column (FRecCan.NumCol) when the caller has just found it
    // for these very method, contents and table, with FRecCan.NumPoseCol
    // still that lookup's; 0 to look the method up.
    int column = 0;
};

// The theoretical section (mm², not rounded to a listed one) whose admissible
// current covers i / 1.45 with the factors; 0 when it cannot be computed
// (unknown method, no column, no current or no coefficient). The standards
// whose admissible currents are a table interpolate the table's sections.
float CalculSectionTheoIz(TProjectDocument& doc, const TSectionTheoInput& in);
// The admissible current (A) of `nbCables` conductors of section `s` of the
// circuit, on the method column FRecCan.NumCol found last; 0 for no
// conductor or a section not above 0.01 mm².
double CalculIzSection(TProjectDocument& doc, const TRecCir& rec, int nbCables, double s);

// The tolerance on the admissible current: 1 + the options' overload
// tolerance / 100.
double ToleranceIth(const TProjectDocument& doc);

// The input of CalculSectionTheoIz for the circuit's own cable, method and
// factors, with n conductors, factor k and current i.
TSectionTheoInput SectionTheoInputCir(const TProjectDocument& doc, const TRecCir& rec, int n, double k, double i);

// For contents 3PNT, 3PN and 3PPEN with a protection's I2: whether the forced
// neutral (the PEN for 3PPEN) is thinner than the section its conductors need
// to carry I2 with the factors KN × KT × `factor`.
bool IsSectionNeutreInsuffisante(TProjectDocument& doc, const TRecCir& rec, double factor);

// The symmetry factor of `nbCables` conductors in parallel: 0.8 with the
// circuit's unbalance flag; else 0.8 for an odd count of at least 2
// single-core conductors (not of a family of conductor type 2, not with
// NotAppliFs) under the standards that ask for it when the factor applies:
// with `parCourant` when i does not exceed FRecCan.SI, else when the
// criterion text holds the current criterion "#2"; else 1.
float CoefSymetrieFs(const TProjectDocument& doc, int nbCables, int avecCoefDes, const QString& critere,
                     bool parCourant = false, double i = 0);
// The standards that ask for the symmetry factor of parallel conductors.
bool IsNormeCoefSymetrie(int codeNorme);
double GetCoefParalleles(const TProjectDocument& doc, int nbCables, int avecCoefDes, const QString& critere);

} // namespace fer
