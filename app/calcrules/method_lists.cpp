/*
 * Filters the installation methods of the project's standard for a cable and uses the outcome to
 * list them, find a circuit's method among them, replace an unsuitable one and look up its
 * coefficients. The method table sits in the document's FRecCan.DtaCons2, shared by all these
 * functions; the listing functions have the normal supply's standard loaded before walking it.
 * ModeOffert is the one filter behind both the lists and the positions, which keeps them in step.
 * When it lets nothing through and the project may be modified, a notice is given and every method
 * counts as offered. InitModePoseCir chains the check, the correction and the look-up for one
 * circuit.
 */
#include "calcrules/method_lists.h"

#include "calcrules/cable_corrections.h"
#include "calcrules/install_tables.h"
#include "calcrules/install_method.h"
#include "catalogues/fer_cables.h"
#include "document/project_document.h"
#include "records/rec_cir.h"
#include "document/pose_conductors.h"
#include "helpers/message_dialogs.h"
#include "document/source_data.h"

#include <algorithm>

namespace fer {

namespace {

bool SurveilleeCode(const QString& pose)
{
    // Whole codes are compared, letter case ignored: "54b" matches, while "52" does not match "5".
    for (const char* p : {"4", "5", "8", "9", "20", "21", "30", "31", "32", "35", "54B", "59", "60", "70", "71"})
        if (pose.compare(QLatin1String(p), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool SurveilleePosition(int i)
{
    // These are row positions counted from 0, not method codes, so the test holds only as long as
    // the table keeps its row order.
    for (const int p : {2, 3, 6, 7, 8, 9, 10, 11, 12, 14, 24, 25, 26, 27, 33, 36, 37})
        if (i == p)
            return true;
    return false;
}

// The standard of the normal supply with its method tables, the name written
// back when another one was loaded.
void ChargeNormeAlimentation(TProjectDocument& doc)
{
    if (!doc.SourceNormale())
        return;
    // The loader receives the name in a variable and may change it; comparing with the copy tells
    // whether the supply's own name must follow, cut to 12 characters.
    QString name = doc.SourceNormale()->FData.NameNorme.text();
    const QString asked = name;
    ChargeTablesModesPose(doc, name, DossierConfiguration());
    if (name != asked)
        doc.SourceNormale()->FData.NameNorme.setText(name.left(12));
}

// Whether method `i` of the table is offered for a cable (the lists other
// than the charging points').
bool ModeOffert(const TProjectDocument& doc, const TTypPos& p, int i, bool puissanceSurveillee, TModePol typeCond,
                bool enterrable)
{
    const TRecCan& can = doc.FRecCan;
    const int code = can.DefVar.CODE_NORME;
    // Types 0 and 2 suit any cable, type 1 only one that may be buried; another type is refused. A
    // type 1 method with `enterrable` false is thus dropped whatever the other tests give.
    const bool typeOk = p.TypePose == 0 || p.TypePose == 2 || (p.TypePose == 1 && enterrable);
    bool filtre = true;
    // The standard's code is tested first, so 122 and 123 filter by method code even if
    // IsC15100France is set. Under the remaining standards a supervised power removes nothing.
    if (puissanceSurveillee && (code == 122 || code == 123))
        filtre = SurveilleeCode(p.Pose.text());
    else if (puissanceSurveillee && can.DefVar.IsC15100France)
        filtre = SurveilleePosition(i);
    return typeOk && IsPosesOk(typeCond, p.TypeCond) && filtre;
}

// The notice when no method is offered with the parameters: every method is then listed.
void AvertitAucunModePose(TProjectDocument& doc)
{
    doc.Warning(QString(),
                QStringLiteral("Aucun mode de pose n'a été trouvé avec les paramètres par défaut. Tous les modes "
                               "de poses sont affichés. Vérifiez les paramètres."),
                0, mtError);
}

} // namespace

TListeModePose::TListeModePose(TProjectDocument* doc) : FCurDoc(doc) { Init(); }

void TListeModePose::Init()
{
    // The charging-point lists are cleared along with the others, so a change of cable parameters
    // drops both families.
    IsPuissanceSurveillee = false;
    TypeCond = TModePol::Rien2;
    IsEnterrable = false;
    ListPose.clear(), ListDesignationPose.clear(), ListModePoseEx.clear();
    ListPoseIRVE.clear(), ListDesignationPoseIRVE.clear(), ListModePoseExIRVE.clear();
}

QString TListeModePose::GetListeModePose(bool puissanceSurveillee, TModePol typeCond, TTypeListModePose kind, bool irve,
                                         bool enterrable)
{
    const auto pick = [kind](const QString& pose, const QString& desi, const QString& ex) -> QString {
        switch (kind) {
        case TTypeListModePose::mdp_ModePose: return pose;
        case TTypeListModePose::mdp_Designation: return desi;
        case TTypeListModePose::mdp_PoseDesignation: return ex;
        }
        return QString();
    };
    if (irve) {
        // No parameter is compared here because the charging-point lists depend only on each
        // method's EVSE mark. A list found is returned without looking at the table again; Init()
        // is what drops it after a change of standard.
        const QString cached = pick(ListPoseIRVE, ListDesignationPoseIRVE, ListModePoseExIRVE);
        if (!cached.isEmpty())
            return cached;
    } else {
        const QString cached = pick(ListPose, ListDesignationPose, ListModePoseEx);
        // The three parameters must match those the list was built with. An empty list never
        // counts as kept and is built again at each call.
        if (!cached.isEmpty() && puissanceSurveillee == IsPuissanceSurveillee && typeCond == TypeCond &&
            enterrable == IsEnterrable)
            return cached;
    }
    // All six lists go, even those of another kind built with the same parameters: asking for
    // codes, designations, then codes again makes three builds.
    Init();
    IsPuissanceSurveillee = puissanceSurveillee, TypeCond = typeCond, IsEnterrable = enterrable;
    if (FCurDoc == nullptr)
        return QString();
    TProjectDocument& doc = *FCurDoc;
    ChargeNormeAlimentation(doc);
    const TRecCan& can = doc.FRecCan;
    const TDtaCons2& t = can.DtaCons2;
    // Only the lists asked for are written (the charging points' or the others', of this kind):
    // a list left empty is written by the call that asks for it.
    const bool poses = kind == TTypeListModePose::mdp_ModePose;
    const bool designations = kind == TTypeListModePose::mdp_Designation;
    const bool both = kind == TTypeListModePose::mdp_PoseDesignation;
    // A tab and a short code for each method: one allocation for the whole list.
    if (poses && t.nbTypPose > 0)
        (irve ? ListPoseIRVE : ListPose).reserve(qsizetype(t.nbTypPose) * 5);
    for (int i = 0; i < t.nbTypPose; ++i) {
        const TTypPos& p = t.PoseCol[std::size_t(i)];
        const QString pose = p.Pose.text();
        const QString desi = poses ? QString() : p.Desi.text();
        if (p.EVSE && irve) {
            if (designations)
                ListDesignationPoseIRVE += desi + QStringLiteral("\r\n");
            if (poses)
                ListPoseIRVE.append(QLatin1Char('\t')).append(pose);
            if (both)
                ListModePoseExIRVE += pose + QLatin1Char('=') + desi + QStringLiteral("\r\n");
        }
        // A charging-point request stops here, since its rows were written above. In an ordinary
        // request the EVSE mark plays no part, and a marked method is listed if the filter accepts
        // it.
        if (irve || !ModeOffert(doc, p, i, puissanceSurveillee, typeCond, enterrable))
            continue;
        if (designations)
            ListDesignationPose += desi + QStringLiteral("\r\n");
        if (poses)
            ListPose.append(QLatin1Char('\t')).append(pose);
        if (both)
            ListModePoseEx += pose + QLatin1Char('=') + desi + QStringLiteral("\r\n");
    }
    QString result = irve ? pick(ListPoseIRVE, ListDesignationPoseIRVE, ListModePoseExIRVE)
                          : pick(ListPose, ListDesignationPose, ListModePoseEx);
    // An empty charging-point list stays empty, as does any list of a read-only project, without
    // notice. The full list written below is kept like a filtered one, so the same request does
    // not repeat the notice.
    if (result.isEmpty() && !irve && !doc.GetModifInterdite() && t.nbTypPose > 0) {
        AvertitAucunModePose(doc);
        for (int i = 0; i < t.nbTypPose; ++i) {
            const TTypPos& p = t.PoseCol[std::size_t(i)];
            if (designations)
                ListDesignationPose += p.Desi.text() + QStringLiteral("\r\n");
            if (poses)
                ListPose += QLatin1Char('\t') + p.Pose.text();
            if (both)
                ListModePoseEx += p.Pose.text() + QLatin1Char('=') + p.Desi.text() + QStringLiteral("\r\n");
        }
        result = pick(ListPose, ListDesignationPose, ListModePoseEx);
    }
    return result;
}

namespace {

bool CableEnterrable(TProjectDocument& doc, const TRecCir& rec)
{
    // Without a cable catalogue the cable is taken as fit for burial, so that type 1 methods are
    // not ruled out.
    return !doc.FerCables ||
           doc.FerCables->EstEnterrable(rec.CableCodeConstTKR.text(), rec.DataSais.TypCable.text());
}

} // namespace

QStringList ModesPoseCable(TProjectDocument& doc, const TRecCir& rec)
{
    const bool enterrable = CableEnterrable(doc, rec);
    // The lists live only for this call: each call walks the table anew and can give the notice
    // again.
    TListeModePose lists(&doc);
    const QString text =
        lists.GetListeModePose(rec.CirCalcule == TTypeCalcul::tc_AutreReferentiel, rec.DataSais.CabMode,
                               TTypeListModePose::mdp_ModePose, false, enterrable);
    // Each code follows a tab, so "\t1\t2" splits into an empty item, "1" and "2", and the first
    // is removed. An empty text splits into one empty item and ends as an empty list.
    QStringList codes = text.split(QLatin1Char('\t'));
    if (!codes.isEmpty() && codes.first().isEmpty())
        codes.removeFirst();
    return codes;
}

QStringList CodesModePose(TProjectDocument& doc)
{
    ChargeNormeAlimentation(doc);
    const TDtaCons2& t = doc.FRecCan.DtaCons2;
    QStringList codes;
    // The lower of the announced count and the real size bounds the walk.
    const int count = std::min<int>(t.nbTypPose, int(t.PoseCol.size()));
    for (int i = 0; i < count; ++i) {
        const QString code = t.PoseCol[std::size_t(i)].Pose.text().trimmed();
        if (code.isEmpty())
            return {};
        codes << code;
    }
    return codes;
}

int ListeModesPoseCable(TProjectDocument& doc, const TRecCir& rec)
{
    // The position in ModesPoseCable's list, found while walking the table
    // (its steps in their order) instead of writing the list.
    const bool enterrable = CableEnterrable(doc, rec);
    ChargeNormeAlimentation(doc);
    const TDtaCons2& t = doc.FRecCan.DtaCons2;
    const bool surveillee = rec.CirCalcule == TTypeCalcul::tc_AutreReferentiel;
    const QString text = rec.DataSais.Pose.text();
    const QStringView pose = QStringView(text).trimmed();
    int offerts = 0;
    for (int i = 0; i < t.nbTypPose; ++i) {
        const TTypPos& p = t.PoseCol[std::size_t(i)];
        // Only offered methods are counted: if rows 1 and 3 are offered and the circuit uses row
        // 3, the result is 1. The filter and its arguments must stay those of ModesPoseCable, or
        // the position would point at another method.
        if (!ModeOffert(doc, p, i, surveillee, rec.DataSais.CabMode, enterrable))
            continue;
        if (MemeCodePose(p.Pose, pose))
            return offerts;
        ++offerts;
    }
    // Once a method was offered, a circuit's method not met in the walk is simply not allowed, and
    // the full table is not tried.
    if (offerts > 0 || doc.GetModifInterdite() || t.nbTypPose <= 0)
        return -1;
    // None offered: the notice, and the position among every method.
    AvertitAucunModePose(doc);
    for (int i = 0; i < t.nbTypPose; ++i)
        if (MemeCodePose(t.PoseCol[std::size_t(i)].Pose, pose))
            return i;
    return -1;
}

QString ChoixModePoseDefaut(TProjectDocument& doc, const TRecCir& rec)
{
    const QStringList codes = ModesPoseCable(doc, rec);
    // With nothing to choose from, the circuit keeps the method it has.
    if (codes.isEmpty())
        return rec.DataSais.Pose.text();
    const QString def = doc.FOptGen.OptDefValues.DefaultMdp.text().trimmed();
    // The table's spelling of the code is returned, not that of the option.
    for (const QString& c : codes)
        if (c.compare(def, Qt::CaseInsensitive) == 0)
            return c;
    return codes.first();
}

QString VerifModePoseCable(TProjectDocument& doc, TRecCir& rec, bool erreur, bool avertir)
{
    const TDtaCons2& t = doc.FRecCan.DtaCons2;
    const QString pose = rec.DataSais.Pose.text().trimmed();
    if (t.nbTypPose <= 0)
        return pose;
    // Three cases follow: "-1" for a method not found in the table, empty or "0" for one without a
    // named substitute, and otherwise the code of the substitute.
    QString remplace = QStringLiteral("-1");
    const int row = IndexModePose(doc, pose);
    // A method of the table that the cable allows stays: the user's choice is not replaced.
    if (row >= 1 && ListeModesPoseCable(doc, rec) >= 0)
        return pose;
    // IndexModePose counts rows from 1, the table from 0.
    if (row >= 1)
        remplace = t.PoseCol[std::size_t(row - 1)].PoseCompat.text().trimmed();
    QString answer;
    if (remplace.isEmpty() || remplace == QLatin1String("0")) {
        answer = ChoixModePoseDefaut(doc, rec);
    } else if (remplace != QLatin1String("-1")) {
        // Stored before the choice because ChoixModePoseDefaut falls back on the circuit's own
        // method when the list is empty; it then gives the substitute rather than the refused
        // method.
        rec.DataSais.Pose.setText(remplace.left(3));
        bool allowed = false;
        for (const QString& c : ModesPoseCable(doc, rec))
            allowed = allowed || c.compare(remplace, Qt::CaseInsensitive) == 0;
        answer = allowed ? remplace : ChoixModePoseDefaut(doc, rec);
    } else {
        answer = ChoixModePoseDefaut(doc, rec);
    }
    const bool zero = remplace.isEmpty() || remplace == QLatin1String("0");
    // An unknown method is reported even with `avertir` false. One without a substitute is
    // reported only on request and if the code really changes: "5" replaced by "13" is, "5" kept
    // as "5" is not. A named substitute is applied silently.
    const bool warn =
        remplace == QLatin1String("-1") || (zero && answer.compare(pose, Qt::CaseInsensitive) != 0 && avertir);
    if (warn) {
        const QString rep = rec.DataSais.RepCir.text();
        // `erreur` changes the wording and the severity of the message only; the method returned
        // is the same.
        if (erreur) {
            const QString norme = doc.SourceNormale() ? doc.SourceNormale()->FData.NameNorme.text() : QString();
            doc.Warning(rep,
                        QStringLiteral("Le mode de pose %1 n'est pas conforme au type de câble sélectionné ou il "
                                       "n'existe pas dans la norme %2.")
                                .arg(pose, norme) +
                            QStringLiteral("\r\nAdaptez le mode de pose au type de câble et/ou à la norme"),
                        0, mtError);
        } else {
            doc.Warning(rep,
                        QStringLiteral("Le mode de pose %1 incohérent avec les données a dû être modifié en %2. "
                                       "Vérifiez ce mode de pose")
                            .arg(pose, answer),
                        0, mtWarning);
        }
    }
    return answer;
}

void MajModePoseCir(TProjectDocument& doc, TRecCir& rec)
{
    TRecCan& can = doc.FRecCan;
    std::bitset<256> reported;
    reported.set(23);
    can.NumCol =
        ChercheModePose(doc, rec.DataSais.Pose.text(), reported, rec.DataSais.RepCir.text(), rec.DataSais.CabContenu);
    // NumPoseCol is read after the search, which sets it. A row outside the table gives K52G 0,
    // which differs from the -1 of an unset circuit, so InitModePoseCir does not repeat the search
    // unless `mode` is negative.
    const int row = can.NumPoseCol;
    rec.K52G = row >= 1 && row <= can.DtaCons2.nbTypPose ? can.DtaCons2.PoseCol[std::size_t(row - 1)].K52G : 0;
    ChargeCoefModePose(doc, rec);
}

bool InitModePoseCir(TProjectDocument& doc, TRecCir& rec, int mode, bool option)
{
    // With `mode` 0, a K52G of 5 ends here and one of -1 goes straight to the look-up, the method
    // unchecked. A negative `mode` goes through the check whatever K52G holds.
    if (rec.K52G != -1 && mode >= 0)
        return false;
    // The corrected method is stored first, since MajModePoseCir reads it back from the record.
    if (mode < 0)
        rec.DataSais.Pose.setText(VerifModePoseCable(doc, rec, option, true).left(3));
    MajModePoseCir(doc, rec);
    return true;
}

void AvertPoseVDE(TProjectDocument& doc, const QString& pose, bool toLog, const QString& repCir)
{
    // Belonging to either of the two groups of methods is enough for the notice.
    if (!IsPose72AB73AB(&doc, pose) && !IsPose72CF73CF85(&doc, pose))
        return;
    const QString text = QStringLiteral(
        "Vous avez sélectionné un mode de pose issu de la norme VDE 0276-603:\r1. Les courants admissibles "
        "s'appliquent pour une résistivité au sol de 1 K • W/m\r2. Le mode de pose sélectionné est applicable "
        "uniquement pour les câbles N(A)YY, N(A)YCY, N(A)YCWY, N(A)2XY, N(A)2X2Y, N(A)2XCWY et N(A)2XCW2Y\r3. "
        "Domaine d’application : Building  et ses alentours.");
    if (toLog)
        doc.Warning(repCir, text, 0, mtWarning);
    else
        MessageDlgEx(text, mtWarning, mbOK, 0, doc.HostWidget());
}

} // namespace fer
