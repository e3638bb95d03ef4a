#include "sizing/clearing_time.h"

#include "curves/clearing_time.h"
#include "document/project_document.h"
#include "protection/device_curves.h"
#include "protection/device_files.h"
#include "records/rec_tab.h"

namespace fer {

namespace {

// The curves of the last protection read: a sizing reads the same device's
// times at many currents, and finding its curves scans the whole curve file.
// The entry holds while the curve file in memory is the one it was read from.
struct TCourbesLues {
    const TCourbesEnMemoire* Courbes = nullptr;
    const char* Donnees = nullptr;
    qsizetype Taille = -1;
    QString Fichier, Dossier;
    TCurveRequest Demande;
    double Calibre = 0;
    TProtGraphData Data;

    bool Vaut(const TCurveFiles& f, const TCurveRequest& r, double calibre) const
    {
        return Courbes == f.Courbes && Donnees == f.Courbes->TabCourbes.constData() &&
               Taille == f.Courbes->TabCourbes.size() && Fichier == f.Courbes->NomFichierCrbes &&
               Dossier == f.Folder && Calibre == calibre && Demande.Kind == r.Kind && Demande.File == r.File &&
               Demande.Association == r.Association && Demande.Voltage == r.Voltage &&
               Demande.CurveKind == r.CurveKind && Demande.Delay == r.Delay && Demande.NameText == r.NameText &&
               Demande.Number == r.Number;
    }
};

const TProtGraphData& CourbesProtection(const TCurveFiles& f, const TCurveRequest& r, double calibre)
{
    thread_local TCourbesLues lues;
    if (!lues.Vaut(f, r, calibre)) {
        lues.Data = GetProtGraphData(*f.Courbes, f.Folder, r, calibre);
        lues.Courbes = f.Courbes;
        lues.Donnees = f.Courbes->TabCourbes.constData();
        lues.Taille = f.Courbes->TabCourbes.size();
        lues.Fichier = f.Courbes->NomFichierCrbes;
        lues.Dossier = f.Folder;
        lues.Demande = r;
        lues.Calibre = calibre;
    }
    return lues.Data;
}

} // namespace

bool GetTempsCoupureArc(TProjectDocument& doc, const TRecCir& rec, int /*kind*/, bool fromBoard, double current,
                        double& seconds)
{
    seconds = kTempsCoupureInconnu;
    if (!(current > 0))
        return false;
    TRecCir fromTab;
    if (fromBoard) {
        const TTRec& aval = doc.FRecFer.Aval;
        if (aval.recordType() != 26 && aval.recordType() != 28)
            return false;
        TabVersCirCourbe(aval.Tab, 1, fromTab);
    }
    const TRecCir& r = fromBoard ? fromTab : rec;
    const TCurveFiles files = CurveFilesOf(doc);
    TCurveRequest request;
    double rating = 0;
    if (!files.Dta || !files.Courbes || !TrippingCurveRequest(r, *files.Dta, request, rating))
        return false;
    const TProtGraphData& data = CourbesProtection(files, request, rating);
    if (!data.HasCurve || data.Upper.Num <= 0 || data.Upper.Nom.text().trimmed().isEmpty())
        return false;
    bool hasTime = false;
    const int ms = GetTempsCoupureCourbeMs(data, current, hasTime);
    if (!hasTime || ms < 0)
        return false;
    seconds = ms / 1000.0;
    return true;
}

void ChargeCourbesProtCir(TProjectDocument& doc, const TRecCir& rec)
{
    TRecCan& can = doc.FRecCan;
    can.DonCrbeTCMax = can.DonCrbeTCMin = can.DonCrbeRthMax = can.DonCrbeRthMin = TDataCourbe{};
    can.DonCrbeI2t = can.DonCrbeIp = TDataCourbe{};
    const TCurveFiles files = CurveFilesOf(doc);
    if (!files.Dta || !files.Courbes)
        return;
    TCurveRequest request;
    double rating = 0;
    if (!TrippingCurveRequest(rec, *files.Dta, request, rating))
        return;
    const TProtGraphData g = GetProtGraphData(*files.Courbes, files.Folder, request, rating);
    if (g.HasCurve) {
        can.DonCrbeTCMax = g.Upper;
        can.DonCrbeTCMin = g.Lower;
    }
    if (!IsBreakerFileKind(rec.DataSais.ProtBase))
        return;
    int decl = -1, i2t = -1, ip = -1;
    GetNumCourbesDisj(rec.DataForc.RefInterne.text(), *files.Dta, rec.DataSais.ProtBase, decl, i2t, ip);
    auto lit = [&](int number, int kind, TDataCourbe& out) {
        if (number < 0)
            return;
        TCurveRequest r = request;
        r.CurveKind = kind;
        r.Number = number;
        TDataCourbe first{}, second{};
        if (LitProtFichier(*files.Courbes, files.Folder, r, first, second) > 0)
            out = first;
    };
    lit(i2t, 4, can.DonCrbeI2t);
    lit(ip, 5, can.DonCrbeIp);
}

} // namespace fer
