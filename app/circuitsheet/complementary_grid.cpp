#include "circuitsheet/complementary_grid.h"

#include "catalogues/catalogue_files.h"
#include "catalogues/fic_const.h"
#include "document/project_document.h"
#include "document/source_data.h"
#include "records/rec_cir.h"

#include "platform/rtl/float_text.h"

#include <initializer_list>

namespace fer {

namespace {

bool In(int v, std::initializer_list<int> set)
{
    for (int x : set)
        if (v == x)
            return true;
    return false;
}

bool Fusible(int kind) { return In(kind, {7, 8, 9, 16, 18, 19, 20}); }

bool Batterie(const TProjectDocument& doc)
{
    const TSourceData* n = doc.SourceNormale();
    return n != nullptr && n->FData.NatSource == 8;
}

QString Oui(bool value) { return value ? QStringLiteral("Oui") : QStringLiteral("Non"); }

QString Nombre(double value, int decimals = 2)
{
    return platform::FloatToStrFixed(value, decimals, platform::FormatSettings().DecimalSeparator);
}

QString Section(float mm2)
{
    if (!(mm2 > 0))
        return QString();
    return platform::FormatFloat(QStringLiteral("0.#"), mm2) + QStringLiteral(" mm²");
}

} // namespace

TCompRow Ligne(const char* name, const QString& caption, const QString& value, bool enabled)
{
    TCompRow r;
    r.Name = QLatin1String(name);
    r.Caption = caption;
    r.Value = value;
    r.Enabled = enabled;
    return r;
}

TCompCategory Categorie(const char* name, const QString& caption)
{
    TCompCategory c;
    c.Name = QLatin1String(name);
    c.Caption = caption;
    return c;
}

const TCompRow* TCompCategory::Row(const QString& name) const
{
    for (const TCompRow& r : Rows)
        if (r.Name == name)
            return &r;
    return nullptr;
}

const TCompCategory* TDonneesComplementaires::Category(const QString& name) const
{
    for (const TCompCategory& c : FCategories)
        if (c.Name == name)
            return &c;
    return nullptr;
}

const TCompRow* TDonneesComplementaires::Row(const QString& name) const
{
    for (const TCompCategory& c : FCategories)
        if (const TCompRow* r = c.Row(name))
            return r;
    return nullptr;
}

QString NomCatalogue(TProjectDocument& doc, unsigned char protBase, const QString& fileName)
{
    if (fileName.trimmed().isEmpty())
        return QString();
    const TFicConst* fic = doc.FCatalogues ? doc.FCatalogues->FicConst() : nullptr;
    if (fic) {
        const QString name = TFicConst::ConstructOf(fic->GetFilesOfTypeEx(TFicConst::IndexOfProt(protBase, false)),
                                                    fileName);
        if (!name.isEmpty())
            return name;
    }
    return fileName;
}

void TDonneesComplementaires::Init(TProjectDocument& doc, const TRecCir& rec)
{
    FCategories.clear();
    // 1. A locked circuit is shown read-only.
    FReadOnly = rec.DataSais.Verrou || doc.GetModifInterdite();
    // 2. The main device; 4. the DC data and the second device.
    AppareilPrincipal(doc, rec);
    CourantContinu(doc, rec);
    Appareil2(doc, rec);
    // 5-7. The cable.
    Cable(doc, rec);
    // 8-10. The circuit and its receiver.
    CaractCircuit(doc, rec);
    // 11. The calculation criteria and the reason for not calculating.
    CriteresCalcul(doc, rec);
}

void TDonneesComplementaires::AppareilPrincipal(TProjectDocument& doc, const TRecCir& rec)
{
    const int kind = rec.DataSais.ProtBase;
    const bool horsCatalogue = rec.CtrlX1.ModeChoixProtec == 3;
    TCompCategory c = Categorie("dxSectionAppareil1", QStringLiteral("Appareil principal de protection ou commande "));
    c.Visible = kind != 0 && kind != 15;
    c.Enabled = !horsCatalogue;
    TCompRow repere = Ligne("dxInspRepereProt", QStringLiteral("Repère"), rec.ReperesApp.RepereProt.text());
    repere.Editable = true;
    c.Rows << repere;
    // The catalogue's caption: a fuse names its family.
    const QString caption = Fusible(kind) && !horsCatalogue
                                ? QStringLiteral("Catalogue du fusible %1").arg(rec.DataForc.ProtFamille2.text())
                                : QStringLiteral("Catalogue de la protection");
    TCompRow catalogue = Ligne("dxInspConstructeur", caption,
                               NomCatalogue(doc, uint8_t(kind), rec.CtrlX1.FicConst.text()));
    catalogue.Enabled = !In(kind, {12, 13, 14, 15}) && !horsCatalogue;
    catalogue.Editable = true;
    c.Rows << catalogue;
    TCompRow inter = Ligne("dxInspConstructeurInter", QStringLiteral("Catalogue de l'interrupteur"),
                           NomCatalogue(doc, 11, rec.CtrlX1.FicDTH.text()));
    inter.Visible = In(kind, {7, 16, 18, 19, 20});
    c.Rows << inter;
    TCompRow minProt = Ligne("dxInspMinProt", QStringLiteral("Calibre minimal de la protection"),
                             rec.DataHors.MinProt > 0 ? Nombre(rec.DataHors.MinProt, 0) + QStringLiteral(" A")
                                                      : QString());
    c.Rows << minProt;
    TCompRow categorie = Ligne("dxInspCategorie", QStringLiteral("Catégorie mini requise"),
                               rec.Categorie ? QString::number(rec.Categorie) : QString());
    categorie.Enabled = false;
    c.Rows << categorie;
    TCompRow i2t = Ligne("dxI2tAdm", QStringLiteral("I²t max admissible (A²s)"),
                         rec.I2tAdm > 0 ? Nombre(rec.I2tAdm, 0) : QString());
    i2t.Visible = In(kind, {18, 19, 20});
    i2t.Enabled = horsCatalogue;
    c.Rows << i2t;
    TCompRow declassement = Ligne("dxDeclassmentFus", QStringLiteral("Déclassement du fusible"),
                                  Nombre(rec.KDeclFus, 2) + (rec.KDeclFusForc ? QStringLiteral(" (forcé)") : QString()));
    declassement.Visible = Fusible(kind);
    c.Rows << declassement;
    c.Rows << Ligne("dxIsDiagSelMasq", QStringLiteral("Masquer le diagnostic de sélectivité par courbes"),
                    Oui(rec.IsDiagSelMasq));
    FCategories << c;
}

void TDonneesComplementaires::CourantContinu(TProjectDocument& doc, const TRecCir& rec)
{
    TCompCategory c = Categorie("dxSectionCourantContinu", QStringLiteral("Courant continu"));
    c.Visible = Batterie(doc);
    c.Rows << Ligne("dxInspNbPoleSeriePlus", QStringLiteral("Nb pôles série +"),
                    QString::number(rec.DCData.NbPolesSerieDCPlus));
    c.Rows << Ligne("dxInspNbPoleSerieMoins", QStringLiteral("Nb pôles série -"),
                    QString::number(rec.DCData.NbPolesSerieDCMoins));
    c.Rows << Ligne("dxInspIcuDC", QStringLiteral("Icu en courant continu"),
                    rec.DCData.IcuDC > 0 ? Nombre(rec.DCData.IcuDC, 2) + QStringLiteral(" kA") : QString());
    FCategories << c;
}

void TDonneesComplementaires::Appareil2(TProjectDocument& doc, const TRecCir& rec)
{
    const int kind = rec.DataSais.ProtBase;
    const bool present = rec.Appareil2Data.Appareil2Present;
    const bool relais = In(kind, {6, 8, 9});
    TCompCategory c = Categorie("dxSectionAppareil2", QStringLiteral("Commande associée"));
    c.Visible = kind != 0 && kind != 15;
    c.Enabled = present || relais;
    TCompRow p = Ligne("dxInspAppareil2Present", QStringLiteral("Appareil 2 présent"), Oui(present));
    c.Rows << p;
    TCompRow repere = Ligne("dxInspRepereContact", QStringLiteral("Repère appareil 2"),
                            rec.ReperesApp.RepereContact.text());
    repere.Enabled = present && !rec.DataComplement.CdeIntegre;
    repere.Editable = true;
    c.Rows << repere;
    TCompRow fab = Ligne("dxInspConstructeurDTH",
                         relais ? QStringLiteral("Catalogue DTH") : QStringLiteral("Constructeur de l'appareil"),
                         relais ? NomCatalogue(doc, uint8_t(kind), rec.CtrlX1.FicDTH.text())
                                : rec.DataComplement.CdeCodeConstTKR.text());
    fab.Enabled = present && kind != 8 && kind != 9;
    c.Rows << fab;
    TCompRow type = Ligne("dxInspTypeAppareil2", QStringLiteral("Type d'appareil"),
                          present ? QString::number(rec.Appareil2Data.TypeAppareil2) : QString());
    type.Enabled = present;
    c.Rows << type;
    const bool commande = (kind >= 1 && kind <= 5) || kind == 7 || kind == 17;
    TCompRow nom = Ligne("dxInspContacteur",
                         commande ? QStringLiteral("Nom appareil de commande") : QStringLiteral("Contacteur"),
                         rec.CtrlX1.Contacteur.text());
    nom.Enabled = present;
    c.Rows << nom;
    TCompRow calibre = Ligne("dxInspCalibreAppareil2", QStringLiteral("Calibre"),
                             rec.Appareil2Data.CalibreAppareil2 > 0
                                 ? Nombre(rec.Appareil2Data.CalibreAppareil2, 0) + QStringLiteral(" A")
                                 : QString());
    calibre.Enabled = present;
    c.Rows << calibre;
    TCompRow poles = Ligne("dxInspNbPolesAppareil2", QStringLiteral("Nombre de pôles coupés"),
                           rec.Appareil2Data.NbPolesAppareil2 ? QString::number(rec.Appareil2Data.NbPolesAppareil2)
                                                              : QString());
    poles.Enabled = present && !relais;
    c.Rows << poles;
    FCategories << c;
}

void TDonneesComplementaires::Cable(TProjectDocument& doc, const TRecCir& rec)
{
    (void)doc;
    const uint8_t kind = rec.DataSais.TypRecepteur;
    const int contenu = int(rec.DataSais.CabContenu);
    const bool pe = In(contenu, {1, 2, 5, 7, 9, 11});
    TCompCategory c = Categorie("dxSectionCable", QStringLiteral("Câble"));
    c.Visible = rec.DataSais.Longueur >= 1 && kind != 10;
    c.Rows << Ligne("dxInspRepereCable", QStringLiteral("Repère"), rec.DataSais.RepereCable.text());
    TCompRow fab = Ligne("dxInspFabCable", QStringLiteral("Fabricant"), rec.CableCodeConstTKR.text());
    c.Rows << fab;
    TCompRow sectionMin = Ligne("dxInspSectionMin", QStringLiteral("Section minimale"), Section(rec.DataHors.SectionMin));
    sectionMin.Editable = true;
    c.Rows << sectionMin;
    TCompRow nature = Ligne("dxInspPECondTC", QStringLiteral("Nature du PE séparé "),
                            QString::number(rec.CirOptions.PECondTC));
    nature.Visible = pe;
    nature.Enabled = false;
    c.Rows << nature;
    TCompRow nbPE = Ligne("dxInspNbCabPE", QStringLiteral("Nombre de conducteurs de PE"),
                          QString::number(rec.CirOptions.NbCabPEC));
    nbPE.Visible = pe;
    nbPE.Enabled = rec.IsCalcCI || rec.IsCalcCC;
    c.Rows << nbPE;
    TCompRow sup = Ligne("dxInspNbCondSup", QStringLiteral("Nombre de conducteurs supplémentaires"),
                         QString::number(rec.CirOptions.NbCondSup));
    const int parPhase = rec.DataForc.NBCPH;
    sup.Enabled = rec.DataSais.Longueur > 0 && rec.DataForc.SPH <= 800 &&
                  (parPhase == 1 || (parPhase == 2 && rec.IsDeuxConParPole));
    c.Rows << sup;
    FCategories << c;
}

void TDonneesComplementaires::CaractCircuit(TProjectDocument& doc, const TRecCir& rec)
{
    const uint8_t kind = rec.DataSais.TypRecepteur;
    TCompCategory c = Categorie("dxCaractCircuit", QStringLiteral("Caractéristiques du circuit/récepteur"));
    TCompRow repere = Ligne("dxCirRepere", QStringLiteral("Repère"), rec.CtrlX2.RepRecept.text());
    repere.Editable = true;
    c.Rows << repere;
    TCompRow interne = Ligne("dxCirInterne", QStringLiteral("Circuit interne"), Oui(rec.CirInterne));
    interne.Enabled = kind != 10;
    interne.Check = true;
    interne.Checked = rec.CirInterne;
    c.Rows << interne;
    // Under a DC battery the attributes have no meaning.
    const bool batterie = Batterie(doc);
    const std::pair<const char*, uint8_t> attributs[] = {
        {"dxInspCompAttribut1", rec.CirAttr1}, {"dxCirCompl2", rec.CirAttr2}, {"dxCirCompl3", rec.CirAttr3}};
    int n = 1;
    for (const auto& [name, value] : attributs) {
        TCompRow a = Ligne(name, QStringLiteral("Attribut %1").arg(n++), batterie ? QStringLiteral("0")
                                                                                  : QString::number(value));
        a.Visible = !batterie;
        c.Rows << a;
    }
    FCategories << c;
}

void TDonneesComplementaires::CriteresCalcul(TProjectDocument& doc, const TRecCir& rec)
{
    (void)doc;
    TCompCategory c = Categorie("dxCriteresCalcul", QStringLiteral("Critères de calcul"));
    const auto boite = [](const char* name, const QString& caption, bool value) {
        TCompRow r = Ligne(name, caption, Oui(value));
        r.Check = true;
        r.Checked = value;
        return r;
    };
    c.Rows << boite("dxIsCalcSI", QStringLiteral("Surcharges"), rec.IsCalcSI);
    c.Rows << boite("dxIsCalcDU", QStringLiteral("Chute de tension"), rec.IsCalcDU);
    c.Rows << boite("dxIsCalcCI", QStringLiteral("Contacts Indirects"), rec.IsCalcCI);
    c.Rows << boite("dxIsCalcCC", QStringLiteral("Court-circuit"), rec.IsCalcCC);
    TCompRow icu = boite("dxIsVerifIcu", QStringLiteral("Icu/Icm/Icw appareillage "), rec.IsVerifIcu);
    icu.Enabled = rec.DataSais.ProtBase != 15;
    c.Rows << icu;
    TCompRow motif = Ligne("dxMotifNonCalcul", QStringLiteral("Motif de non calcul"), rec.MotifNonCalcul.text());
    motif.Enabled = rec.CirCalcule != TTypeCalcul::tc_Complet && rec.CirCalcule != TTypeCalcul::tc_AutreReferentiel;
    motif.Editable = true;
    c.Rows << motif;
    FCategories << c;
}

} // namespace fer
