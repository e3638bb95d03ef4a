#pragma once
// The lists of installation methods offered for a cable, and the check of a
// circuit's method against its cable.
#include "records/shared_enums.h"

#include <QString>
#include <QStringList>

namespace fer {

class TProjectDocument;
struct TRecCir;

enum class TTypeListModePose { mdp_ModePose, mdp_Designation, mdp_PoseDesignation };

// The method lists of a project window, kept until the circuit data they depend on change.
class TListeModePose {
public:
    explicit TListeModePose(TProjectDocument* doc);
    void Init();
    // The methods for a cable: codes (each after a tab), designations or
    // code=designation lines; the charging-point lists take the methods marked for them.
    QString GetListeModePose(bool puissanceSurveillee, TModePol typeCond, TTypeListModePose kind, bool irve,
                             bool enterrable);

    TProjectDocument* FCurDoc = nullptr;
    bool IsPuissanceSurveillee = false;
    TModePol TypeCond = TModePol::Rien2;
    bool IsEnterrable = false;
    QString ListPose, ListDesignationPose, ListModePoseEx;
    QString ListPoseIRVE, ListDesignationPoseIRVE, ListModePoseExIRVE;
};

// The methods allowed for the circuit's cable, in list order.
QStringList ModesPoseCable(TProjectDocument& doc, const TRecCir& rec);
// Every method code of the project's standard, whatever the cable, as the
// calculation looks a circuit's method up; empty when the standard has a
// method without a code (which the calculation takes for any).
QStringList CodesModePose(TProjectDocument& doc);
// The position of the circuit's method in the list allowed for its cable, -1 when absent.
int ListeModesPoseCable(TProjectDocument& doc, const TRecCir& rec);
// A method that suits the circuit's cable: the project's default one when allowed, else the first allowed.
QString ChoixModePoseDefaut(TProjectDocument& doc, const TRecCir& rec);
// Checks the circuit's method against its cable and the standard and corrects it; the method to use.
QString VerifModePoseCable(TProjectDocument& doc, TRecCir& rec, bool erreur, bool avertir);
// Looks the circuit's method up: its column (FRecCan.NumCol), its row (NumPoseCol), its K52G
// and its grouping coefficient.
void MajModePoseCir(TProjectDocument& doc, TRecCir& rec);
// Sets the method of a circuit whose K52G is unset (-1), or checks it against
// the cable first when `mode` is negative; false when nothing was done.
bool InitModePoseCir(TProjectDocument& doc, TRecCir& rec, int mode, bool option);
// The notice of the VDE methods (log or dialog).
void AvertPoseVDE(TProjectDocument& doc, const QString& pose, bool toLog, const QString& repCir);

} // namespace fer
