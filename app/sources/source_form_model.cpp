#include "sources/source_form_model.h"

#include "circuits/list_circuits.h"
#include "document/afr_list_items.h"
#include "document/project_document.h"
#include "sources/source.h"

#include <bitset>

namespace fer {

namespace {

const std::vector<TValeurListe>& ContenusTous()
{
    static const std::vector<TValeurListe> k{
        {1, QStringLiteral("3P+PE")}, {2, QStringLiteral("3P+N+PE")}, {3, QStringLiteral("3P")},
        {4, QStringLiteral("3P+N")},  {5, QStringLiteral("P+N+PE")},  {6, QStringLiteral("P+N")},
        {7, QStringLiteral("3P+PEN")}, {8, QStringLiteral("2P")},     {9, QStringLiteral("2P+PE")},
        {10, QStringLiteral("+/-")},  {11, QStringLiteral("+/-+PE")}};
    return k;
}

} // namespace

TGenFormModel::TGenFormModel(TSource& source) : FSource(source), FIsNormal(source.IsNormale()), FRec(source.FData) {}

void TGenFormModel::Apply() const { FSource.FData = FRec; }

std::vector<TValeurListe> TGenFormModel::Natures()
{
    return {{1, QStringLiteral("Transformateur HT/BT")},
            {2, QStringLiteral("Groupe électrogène")},
            {3, QStringLiteral("Tableau par Ik")},
            {4, QStringLiteral("Tableau par R et X")},
            {5, QStringLiteral("Branchement à puissance limitée")},
            {6, QStringLiteral("Branchement à puissance surveillée")},
            {7, QStringLiteral("Branchement BT")},
            {8, QStringLiteral("Batterie-Accus")},
            {9, QStringLiteral("Arrivée")},
            {10, QStringLiteral("Arrivée d'une ASI")}};
}

std::vector<TValeurListe> TGenFormModel::Schemas()
{
    return {{1, QStringLiteral("IT sans N")}, {2, QStringLiteral("TT")}, {3, QStringLiteral("TN")},
            {4, QStringLiteral("IT avec N")}};
}

std::vector<TValeurListe> TGenFormModel::Liaisons()
{
    return {{0, QStringLiteral("Aucune")},
            {1, QStringLiteral("Câbles unipolaires")},
            {2, QStringLiteral("Canalisation préfabriquée")},
            {3, QStringLiteral("Câbles multipolaires")}};
}

std::vector<TValeurListe> TGenFormModel::Contenus() const
{
    // The contents the supply's nature and earthing system exclude, as the
    // calculation finds them on the working copy.
    const TRecSource saved = FSource.FData;
    FSource.FData = FRec;
    std::bitset<12> exclus;
    FSource.ListPolarite(exclus);
    FSource.FData = saved;
    std::vector<TValeurListe> l;
    for (const TValeurListe& v : ContenusTous())
        if (!exclus.test(size_t(v.first)))
            l.push_back(v);
    return l;
}

QString TGenFormModel::LibelleDe(const std::vector<TValeurListe>& liste, int valeur)
{
    for (const TValeurListe& v : liste)
        if (v.first == valeur)
            return v.second;
    return {};
}

void TGenFormModel::Change()
{
    FModified = true;
    FRec.ARecalculer = true;
}

bool TGenFormModel::ControleRepere(const QString& name) const
{
    TProjectDocument* doc = FSource.Affaire();
    if (doc) {
        if (doc->Circuits().NoItem(name) > 0 || doc->TableauxItems().NoItem(name) > 0 ||
            doc->KanaPrefsItems().NoItem(name) > 0)
            return false;
        const TSourceData* autre = FIsNormal ? doc->SourceSecours() : doc->SourceNormale();
        if (autre && autre->FData.Repere.text().compare(name, Qt::CaseInsensitive) == 0)
            return false;
    }
    return true;
}

bool TGenFormModel::SetRepere(const QString& text, QString& message)
{
    message.clear();
    const QString name = QString(text).replace(u'\t', u' ').trimmed().left(25);
    if (name.isEmpty() || name == FRec.Repere.text())
        return name.isEmpty() ? false : true;
    // The supply may keep its own name in another case.
    if (name.compare(FRec.Repere.text(), Qt::CaseInsensitive) != 0 && !ControleRepere(name)) {
        message = QStringLiteral("Le circuit '%1' existe déjà. (C98)").arg(name);
        return false;
    }
    FRec.Repere.setText(name);
    // The main board's feeder on the supply's side is the supply.
    if (FIsNormal)
        FSource.FTabAval.TabData.CircAmontN.setText(name);
    else
        FSource.FTabAval.TabData.CircAmontS.setText(name);
    Change();
    return true;
}

void TGenFormModel::SetNature(int nature)
{
    if (nature < 1 || nature > 10 || nature == FRec.NatSource)
        return;
    FRec.NatSource = uint8_t(nature);
    // The catalogue file of the new nature, and contents it allows.
    FSource.CtrlFicSource(FRec.NatSource, FRec);
    const std::vector<TValeurListe> permis = Contenus();
    if (!permis.empty() && LibelleDe(permis, int(FRec.NatureAlim)).isEmpty())
        FRec.NatureAlim = TContenu(permis.front().first);
    Change();
}

void TGenFormModel::SetSchema(int schema)
{
    if (schema < 1 || schema > 4 || schema == FRec.Schema)
        return;
    FRec.Schema = uint8_t(schema);
    const std::vector<TValeurListe> permis = Contenus();
    if (!permis.empty() && LibelleDe(permis, int(FRec.NatureAlim)).isEmpty())
        FRec.NatureAlim = TContenu(permis.front().first);
    Change();
}

void TGenFormModel::SetContenu(int contenu)
{
    if (LibelleDe(Contenus(), contenu).isEmpty() || contenu == int(FRec.NatureAlim))
        return;
    FRec.NatureAlim = TContenu(contenu);
    Change();
}

void TGenFormModel::SetPuissance(int kva)
{
    if (kva < 0 || kva > 32767 || kva == FRec.PSource)
        return;
    FRec.PSource = int16_t(kva);
    Change();
}

void TGenFormModel::SetTension(int volts)
{
    if (volts <= 0 || volts > 30000 || volts == FRec.UTransfo)
        return;
    FRec.UTransfo = int16_t(volts);
    Change();
}

void TGenFormModel::SetLiaison(int liaison)
{
    if (liaison < 0 || liaison > 3 || liaison == int(FRec.LiaisonTrTGBT))
        return;
    FRec.LiaisonTrTGBT = TLiaison(liaison);
    FRec.TypKanTr.clear();
    FRec.TypKGForce = false;
    Change();
}

void TGenFormModel::SetLongueur(int metres)
{
    if (metres < 0 || metres > 255 || metres == FRec.LTRTGBT)
        return;
    FRec.LTRTGBT = uint8_t(metres);
    Change();
}

void TGenFormModel::SetPose(const QString& pose)
{
    const QString p = pose.trimmed().left(3);
    if (p == FRec.PoseG.text())
        return;
    FRec.PoseG.setText(p);
    Change();
}

void TGenFormModel::SetTypeLiaison(const QString& type)
{
    const QString t = type.trimmed().left(30);
    if (t == FRec.TypKanTr.text())
        return;
    FRec.TypKanTr.setText(t);
    FRec.TypKGForce = FRec.LiaisonTrTGBT == TLiaison::tlCEP && !t.isEmpty();
    Change();
}

void TGenFormModel::SetConducteursPhase(int nombre, double section, bool force)
{
    if (nombre < 0 || nombre > 99 || !(section >= 0) || section > 10000)
        return;
    if (nombre == FRec.NbPHG && float(section) == FRec.SPHG && force == bool(FRec.NbPHGForce) &&
        force == bool(FRec.SPHGForce))
        return;
    FRec.NbPHG = uint8_t(nombre);
    FRec.SPHG = float(section);
    FRec.NbPHGForce = FRec.SPHGForce = force;
    Change();
}

void TGenFormModel::SetVerrou(bool value)
{
    if (value == bool(FRec.Verrou))
        return;
    FRec.Verrou = value;
    FModified = true;
}

bool TGenFormModel::Calcule()
{
    Apply();
    TSource& s = FSource;
    const bool verrou = s.FData.Verrou;
    s.SetVerrou(false);
    s.SetTensionsVides();
    const uint8_t nat = s.FData.NatSource;
    if (nat != 3 && nat != 4 && nat != 8)
        s.InitIks();
    const bool ok = s.fnCalcul(nullptr);
    s.UpdateChampImped();
    s.SetVerrou(verrou);
    FRec = s.FData;
    FModified = true;
    return ok;
}

QStringList TGenFormModel::Resultats() const
{
    const auto ka = [](float a) { return QString::number(a / 1000.0, 'f', 2) + QStringLiteral(" kA"); };
    return {QStringLiteral("In : %1 A").arg(QString::number(FRec.INTransfo, 'f', 0)),
            QStringLiteral("Ik3 Max au tableau : %1").arg(ka(FRec.ICCMaxG)),
            QStringLiteral("Ik1 Max au tableau : %1").arg(ka(FRec.ICCMaxMonoG)),
            QStringLiteral("Ik2 Min au tableau : %1").arg(ka(FRec.Ik2MinG)),
            QStringLiteral("Ik1 Min au tableau : %1").arg(ka(FRec.ICCMonoG)),
            QStringLiteral("Ief au tableau : %1").arg(ka(FRec.IDG)),
            QStringLiteral("ΔU au tableau : %1 %").arg(QString::number(FRec.DUG, 'f', 2)),
            FRec.ARecalculer ? QStringLiteral("Source à calculer") : QStringLiteral("Source calculée")};
}

} // namespace fer
