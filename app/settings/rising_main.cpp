#include "settings/rising_main.h"

#include "boards/trunking_list.h"
#include "circuits/list_circuits.h"
#include "circuits/style_names.h"
#include "document/project_document.h"
#include "editing/circuit_insertion.h"
#include "editing/current_distrib_ops.h"
#include "helpers/rec_array.h"
#include "platform/rtl/float_text.h"
#include "records/rec_cir.h"
#include "records/rec_kan.h"
#include "records/rec_tab.h"
#include "records/tt_rec.h"

namespace fer {

void SplitConsumption(const QString& text, double& value, QString& unit)
{
    value = 0;
    unit.clear();
    qsizetype last = -1;
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i].isDigit())
            last = i;
    if (last < 0)
        return;
    if (!platform::TryStrToFloat(text.left(last + 1).trimmed(), value))
        value = 0;
    unit = text.mid(last + 1);
}

QString LevelConsumption(double value, int levels, const QString& unit)
{
    return (platform::FloatToStr(value * levels) + unit).left(12);
}

TColonneInput ColonneFirstInit(TProjectDocument& doc, bool protBaseModifiable)
{
    TColonneInput in;
    const QString name = doc.FCurDistrib.FName;
    TTRec dist{};
    if (doc.LitTabKan(name, dist)) {
        in.CabContenu = dist.DebR.tRec == 27 ? dist.Kan.KanData.ContenuKan : dist.Tab.HorsData.ContenuTab;
    }
    if (const TIdx* item = doc.FCurDistrib.FDistribs ? doc.FCurDistrib.FDistribs->GetIdx(doc.CurTabIdx().IdxDist) : nullptr)
        in.ModeCir = item->Distrib.ModeSecTab ? item->Distrib.ModeSecTab : 1;
    in.ProtBase = protBaseModifiable ? 15 : 1;
    return in;
}

namespace {

// One level: a circuit of the riser's kind in the current distribution and
// the distribution it feeds; the reference of that distribution.
QString CreateLevel(TProjectDocument& doc, const TColonneInput& in, const QString& consumption, std::uint8_t protBase)
{
    TRecCir rec = NewCircuitOfStyle(doc, BuiltInStyleName(in.TypRecepteur, false));
    rec.DataSais.TabAmont.setText(doc.FCurDistrib.FName);
    rec.DataSais.ModeCir = in.ModeCir;
    rec.DataSais.Consommation.setText(consumption);
    rec.DataSais.CabContenu = in.CabContenu;
    rec.DataSais.Longueur = in.TypRecepteur == 7 ? 0 : in.Longueur;
    rec.DataSais.ProtBase = protBase;
    rec.DataSais.ProtUC = in.ProtUC;
    rec.DataSais.RepCir.clear();
    rec.CtrlX2.RepAval.clear();
    rec.CtrlX2.RepRecept.clear();
    rec.DataResult.EtatCir = 2;
    TCirArray records;
    records.Add(TTRec::from(rec));
    if (InsertCirAt(doc, records, 0) <= 0)
        return QString();
    const int no = doc.Circuits().NoItem(records.Items(0).Cir.DataSais.RepCir.text());
    TRecCir stored{};
    if (no <= 0 || !doc.LitCir(no, stored))
        return QString();
    const QString aval = stored.CtrlX2.RepAval.text();
    if (in.TypRecepteur == 7) {
        // A prefabricated level: a rising trunking of the typed height.
        TTRec kan{};
        if (doc.KanaPrefs().NoItem(aval) > 0 && doc.LitTabKan(aval, kan) && kan.DebR.tRec == 27) {
            kan.Kan.KanData.TypDistrKan = 1;
            kan.Kan.KanData.LongKan = in.Longueur;
            doc.EcritTabKan(aval, kan);
        }
    }
    return aval;
}

} // namespace

int CreateRisingMain(TProjectDocument& doc, const TColonneInput& input,
                     const std::function<void(const QString& msg, int percent)>& progress)
{
    doc.BeginUndo(QStringLiteral("Colonne"));
    const QString start = doc.FCurDistrib.FName;
    struct TRestore {
        TProjectDocument& doc;
        QString start;
        ~TRestore()
        {
            SetTabName(doc, start);
            doc.EndUndo();
        }
    } restore{doc, start};
    double value = 0;
    QString unit;
    SplitConsumption(input.Consommation, value, unit);
    const int n = std::max(0, input.Niveaux);
    QString consumption = LevelConsumption(value, n, unit);
    std::uint8_t protBase = input.ProtBase;
    int made = 0;
    for (int s = 1; s <= n; ++s) {
        if (progress)
            progress(QStringLiteral("Création d'une colonne montante\r\n Niveau %1").arg(s), s * 100 / n);
        const QString aval = CreateLevel(doc, input, consumption, protBase);
        if (aval.isEmpty())
            break;
        ++made;
        {
            const TDocState state = doc.DocState();
            doc.SetDocState(tsInitialize);
            SetTabName(doc, aval);
            doc.SetDocState(state);
        }
        consumption = LevelConsumption(value, n - s, unit);
        protBase = 15;
    }
    return made;
}

} // namespace fer
