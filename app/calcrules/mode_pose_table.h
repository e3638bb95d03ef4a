#pragma once
// The installation methods and grouping-factor tables of a standard's ".dat"
// file (text lines name=value, one table per run of lines named after its
// tag), and the lookups of the grouping coefficient: circuits in contact,
// layers, groups of conduits. One table per project window, a child of it.
#include "records/shared_enums.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <vector>

namespace fer {

class TProjectDocument;

// One method line of "TAB52FG" (19 tab-separated fields).
struct TModeDePose {
    QString Pose;
    int M_pvc3 = 0, M_pvc2 = 0, M_pr3 = 0, M_pr2 = 0, U_pvc3 = 0, U_pvc2 = 0, U_pr3 = 0, U_pr2 = 0;
    int Difficulte = 0, Aerien = 0, Goulotte = 0;
    int Conduit = 0;    // 0 not in conduit, 1 the "TAB52GL" kind, others the "TAB52GM" and buried kinds
    int Cani_Enter = 0; // 0 not buried, 1 and 3 buried cables, 2 buried conduits
    int Divers = 0, Cable = 0;
    QString PseCompatib;
    int LiCoefJoint = 0; // 1-based row of "TAB52L"
    int AvecCouche = 0;  // layers are counted
    QString Designation;
};

using TTab2Double = std::vector<std::vector<double>>;

// The factor tables, in the order the file is read.
enum class TTableProx {
    L,
    GK,
    GN,
    GQ,
    GL,
    GM,
    GFGG,
    FMHJ,
    FMHNJ,
    FMVJ,
    FMVNJ,
    FMJ,
    FMNJ,
    FMONO31HJ,
    FMONOVJ,
    FMONOHJ,
    FMONO31HNJT,
    FMONO31VNJT,
    FMONONJT,
    Count
};

class TModePose : public QObject {
public:
    // Reads `fileName` (the standard's name is its base name); a missing file
    // is reported through the window's log and leaves every table empty.
    TModePose(const QString& fileName, TProjectDocument* doc);

    const QString& Norme() const { return FNorme; }
    bool HasModes() const { return FHasModes; }
    const std::vector<TModeDePose>& Modes() const { return FPTabModePose; }
    const TTab2Double& Table(TTableProx t) const { return FTables[std::size_t(t)]; }
    const std::vector<double>& Couches() const { return FCoef52M; }

    // The 0-based row of a method (code compared without letter case), which
    // becomes the current row; -1 when absent (the current row is then 0) or
    // without a method table.
    int GetLigModePose(const QString& codePose);
    // Layer factor of `nbCouche` layers for the current method.
    double GetCoeffCouches(int nbCouche) const;
    // Factor of circuits in contact (`nbLiJoint` = circuits - 1) times the layer factor.
    double GetKn(int nbLiJoint, int nbCouche, int espCables) const;
    // Factor on cable trays for the number of trays, their arrangement (1
    // horizontal), the spacing (2 touching) and the cable mode, times the layer
    // factor; `majNbCouches` and `isSource` do not change it.
    double GetKn(int nbLiJoint, int nbCouche, int espCables, int disposition, int nbTablettes, const QString& pose,
                 TModePol cabMode, bool isDistInterTab, bool majNbCouches, bool isSource) const;
    // Factor of a group of conduits.
    double GetCoefConJointif(int tyConduit, int nbCondV, int nbCondH, int espacement) const;

    // Properties of the current row (0 and false without a method table).
    int TypePoseConduit() const;
    bool IsSousConduit() const { return TypePoseConduit() > 0; }
    int TypePoseEnterre() const;
    bool IsEnterre() const;
    bool GetAvecCouche() const;

    bool FErreurFatale = false; // the load stopped on a malformed number: the tables are incomplete
    int FNumPose = 1;

private:
    void ChargeFichier(const QString& fileName);
    const TModeDePose* Courant() const;
    double CoefJointifs(int nbLiJoint, int espCables) const;
    double CoefTablettes(int nbLiJoint, int espCables, int disposition, int nbTablettes, const QString& pose,
                         TModePol cabMode, bool isDistInterTab) const;

    TProjectDocument* FCurDoc = nullptr;
    QString FNorme;
    bool FHasModes = false;
    std::vector<TModeDePose> FPTabModePose;
    std::vector<double> FCoef52M;
    TTab2Double FTables[std::size_t(TTableProx::Count)];
};

// The window's table of the standard whose coefficient file is `fichier`
// (the standard's name is its base name), read on first use and again when
// another standard is asked for (names compared without letter case).
TModePose* TabModePose(TProjectDocument& doc, const QString& fichier);
// The coefficient file of a standard in the configuration folder (found
// whatever the letter case), empty when there is none.
QString FichierCoefProximite(const QString& norme);

} // namespace fer
