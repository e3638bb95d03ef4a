#pragma once
// The rules of the grouping dialog "Calcul du coefficient de proximité" on
// its working grouping record: which groups and editors the method shows,
// their limits, the counts that follow one another (conduits, circuits per
// conduit, layers, trays) and the coefficient Kn from the standard's tables.
// Tested without a window; the dialog binds its editors to it.
#include "records/cir_parts.h"
#include "records/shared_enums.h"

#include <QString>
#include <QStringList>
#include <map>

namespace fer {

class TModePose;

// What the dialog shows of one group, editor or label.
struct TProxiControl {
    bool visible = true;
    bool enabled = true;
    bool readOnly = false;
    int minimum = 0;
    int maximum = 0;
};

class TProxiModel {
public:
    // `table`: the window's method table (it outlives the model); `codeNorme`
    // the standard's code.
    TProxiModel(TModePose& table, int codeNorme);

    // ExecuterProxi's preparation: the record, the method, the lists, the
    // groups and editors, the defaults, then the coefficient.
    void Executer(const QString& codePose, int nbPh, TModePol cabMode, const TCirParal& cirParal);

    // A spin editor's new value (out-of-range values are brought within the
    // editor's bounds), a combo box's position (1-based), the inter-tray box.
    void EditSpin(const QString& control, int value);
    void EditCombo(const QString& control, int position);
    void EditDistInterTab(bool on);

    const TCirParal& Don() const { return FDon; }
    double KN() const { return FKN; }
    QString KNText() const { return QString::asprintf("%.2f", FKN); }
    const QString& Caption() const { return FCaption; }
    const QStringList& ListCabJoints() const { return FListCabJoints; }
    const QStringList& ListConJoints() const { return FListConJoints; }
    const QString& DejaJointifText() const { return FDejaJointif; }
    const QString& TabletteHint() const { return FTabletteHint; }
    int NumPose() const { return FNumPose; }
    int ModeConduit() const { return FModeConduit; }
    // The state of a group, editor or label by its name ("gpDispoCond",
    // "dxNbCouches", "LblDejaJointif" ...).
    const TProxiControl& Control(const QString& name) const;

    // The steps, public for the dialog's handlers.
    void CalculerKN(const QString& sender);
    void AjusterLimites(const QString& sender);
    void CalculerNbCirParCond();
    void CalculerNbConduits();
    void LimiterNbCirParal();

private:
    TProxiControl& Ctl(const QString& name) { return FControls[name]; }
    bool Reference() const;
    bool Norme123() const { return FCodeNorme == 123 || FCodeNorme == 235; }
    bool Tablettes() const;
    bool SousConduit() const;
    void PrepareGroups();
    void MaxTablettes();
    void ConduitsH70(const QString& sender);

    TModePose& FTable;
    int FCodeNorme = 0;
    TCirParal FDon{};
    QString FCodePose;
    int FNbPh = 0;
    TModePol FCabMode = TModePol::Rien2;
    int FModeConduit = 2;
    int FNumPose = -1;
    bool EstModifieNbTablettes = false;
    bool FDistInterTabHidden = true;
    double FKN = 1;
    QString FCaption, FDejaJointif, FTabletteHint;
    QStringList FListCabJoints, FListConJoints;
    std::map<QString, TProxiControl> FControls;
};

} // namespace fer
