#include "circuitsheet/circuit_location.h"

#include "calcrules/link_routes.h"
#include "circuitsheet/circuit_form_model.h"
#include "document/project_document.h"
#include "records/rec_cir.h"
#include "studies/routes/list_chemins.h"

#include <algorithm>
#include <cmath>

namespace fer {

namespace {

// Where the route starts: the upstream board's location, else that of the
// circuit feeding the upstream busbar trunking; the network's origin when
// that location is empty.
QString Origine(TCirFormModel& model)
{
    TProjectDocument& doc = model.CurDoc;
    const TTRec& amont = doc.FRecFer.Amont;
    if (amont.DebR.tRec == 26)
        return LieuDeDepart(doc, amont.Tab.TabData.PtTab.text());
    if (amont.DebR.tRec == 27) {
        TRecCir feeder{};
        if (doc.LitCir(amont.Kan.KanData.CircAmontKan.text(), feeder))
            return LieuDeDepart(doc, feeder.DataSais.PtRecepteur.text());
    }
    return QString();
}

} // namespace

void UpdateLongueurChemin(TCirFormModel& model, const QString& lieu, QStringList* messages)
{
    TProjectDocument& doc = model.CurDoc;
    TRecCir& r = model.RecCir;
    // 1. A location and a route network.
    if (lieu.trimmed().isEmpty() || doc.Chemins().Count() == 0)
        return;
    // 2-3. The route from the upstream distribution.
    QString origine = Origine(model), about = lieu;
    float length = 0;
    bool found = false;
    VerifLiaisonsTenant(doc, r.DataSais.RepCir.text(), origine, about, length, found);
    if (!found)
        return;
    r.DataResult.LChemin = int16_t(std::lround(length));
    if (r.DataResult.LChemin == 0)
        return;
    if (r.DataSais.Longueur == 0) {
        r.DataSais.Longueur = r.DataResult.LChemin;
        r.DataSais.Dist1erRecep = r.DataResult.LChemin;
    }
    if (r.DataSais.Longueur < r.DataResult.LChemin && messages != nullptr)
        messages->append(QStringLiteral("Attention, la longueur du câble est < à la longueur du cheminement !"));
}

void SetPtRecepteur(TCirFormModel& model, const QString& text, QStringList* messages)
{
    if (!model.FInitialized || model.Verrouille() || model.CurDoc.GetModifInterdite())
        return;
    TRecCir& r = model.RecCir;
    // 1. The location (the circuit needs no recalculation for it).
    model.EditField(QStringLiteral("PtRecepteur"), [&text](TRecCir& rec) { rec.DataSais.PtRecepteur.setText(text.left(25)); });
    // 2. The board or transformer fed is there too.
    TTRec& aval = model.CurDoc.FRecFer.Aval;
    const uint8_t kind = r.DataSais.TypRecepteur;
    if ((kind == 6 || kind == 9) && (aval.DebR.tRec == 26 || aval.DebR.tRec == 28))
        aval.Tab.TabData.PtTab.setText(r.DataSais.PtRecepteur.text());
    // 3-4. The route measured again.
    r.DataResult.LChemin = 0;
    UpdateLongueurChemin(model, r.DataSais.PtRecepteur.text(), messages);
}

bool DistOrigineVisible(const TCirFormModel& model)
{
    const TTRec& amont = model.CurDoc.FRecFer.Amont;
    if (amont.DebR.tRec != 27 || !model.RecCir.DataSais.JdbAmont.text().trimmed().isEmpty())
        return false;
    const uint8_t kind = amont.Kan.KanData.TypDistrKan;
    return kind == 2 || kind == 4 || kind == 5;
}

void SetDistOrigine(TCirFormModel& model, int metres, QString* warning)
{
    if (!model.FInitialized || model.Verrouille() || model.CurDoc.GetModifInterdite())
        return;
    TProjectDocument& doc = model.CurDoc;
    int distance = std::clamp(metres, 0, 32767);
    // Not beyond the upstream busbar trunking's end, unless its data are known wrong.
    const TTRec& amont = doc.FRecFer.Amont;
    if (amont.DebR.tRec == 27 && doc.FRecCan.IErrDon != 9 && distance > amont.Kan.KanData.LongKan) {
        distance = std::max<int>(amont.Kan.KanData.LongKan, 0);
        if (warning)
            *warning = QStringLiteral("Distance par rapport à l'origine > longueur de la canalisation préfabriquée (K5)");
    }
    const auto value = std::int16_t(distance);
    model.EditField(QStringLiteral("DistOrigine"), [value](TRecCir& r) { r.DataSais.DistOrigine = value; });
    model.EstARecalculer();
}

} // namespace fer
