#pragma once
// What the supply dialog edits, without the window: a working copy of the
// supply's record, the value lists its editors offer, the rules a change of
// a field applies, and the checks of its reference. The dialog (TGenForm)
// only shows the model and hands it the user's edits.
#include "records/opt_calcul.h"
#include "records/rec_source.h"
#include "records/selectivite_ht.h"
#include "sources/source_form_datasets.h"
#include "sources/source_form_layout.h"
#include "sources/hv_gateway.h"
#include "sources/source_form_rules.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace fer {

class TProjectDocument;
class TStringListConst;
class TSource;

// A value of a list editor and its label.
using TValeurListe = std::pair<int, QString>;
// Asks for a number between two bounds (caption, prompt, value, min, max):
// false when the user cancels.
using TDemandeReel = std::function<bool(const QString& caption, const QString& prompt, double& value, double min,
                                        double max)>;
// The proximity dialog the grouping factor of a supply's link is entered
// in, installed by the program at start: the project, the coefficient file,
// the installation method, the phase conductors in parallel, the factor and
// the arrangement it fills, the cable mode. True when confirmed.
using TSaisieCoefProximite = std::function<bool(TProjectDocument& doc, const QString& fichier, const QString& pose,
                                                int nbPh, float& kn, TCirParal& prox, TModePol cabMode)>;
extern TSaisieCoefProximite SaisieCoefProximiteSource;

// The standard powers offered for a supply record: its catalogue's machines
// in catalogue mode, else the fixed list, with the one proposed for its power.
genform::TListePuissances ListePuissancesSource(const TProjectDocument* doc, const TRecSource& rec);

class TGenFormModel {
public:
    explicit TGenFormModel(TSource& source);
    // Gives the project its calculation options back when they were suspended.
    ~TGenFormModel();
    TGenFormModel(const TGenFormModel&) = delete;
    TGenFormModel& operator=(const TGenFormModel&) = delete;

    TSource& Source() const { return FSource; }
    bool IsNormal() const { return FIsNormal; }
    // The side of its main board the dialog's board pages show: the supply's
    // own (1 normal, 3 backup), whatever other side feeds the board.
    uint8_t CoteTableau() const { return FIsNormal ? 1 : 3; }
    // The working copy; Apply puts it into the supply.
    const TRecSource& Record() const { return FRec; }
    const TRecSelectiviteHT& RecordHT() const { return FRecHT; }
    // The HV/LV selectivity graph's layout the dialog works with and the
    // generator type (1 or 2) it is for; 0 until the dialog took one.
    const QByteArray& SelParams() const { return FSelParams; }
    int SelParamsType() const { return FSelParamsType; }
    void SetSelParams(const QByteArray& params, int typeGen)
    {
        FSelParams = params;
        FSelParamsType = typeGen;
    }
    // The records go back to the supply through the datasets' rows.
    void Apply() const;
    // The record datasets "FerGen" and "FerSHT": they hold the working
    // copies (loaded again after every change) and the masks of the values
    // the editors do not offer.
    TGenFormDatasets& Datasets() const { return *FDatasets; }

    // ---- the opening: the project's automatic protection choice is off
    // while the dialog is open, the incomplete record takes its defaults,
    // and the layout's rules are applied. The options come back when the
    // model goes, whichever way the dialog ends.
    void FirstInit();
    void SuspendOptions();
    void RestoreOptions();
    // OK: the options handed back take what the accepted supply needs.
    void AccepteOptions();
    // OK, once the records are in the supply: the project's standard-power
    // table for the supplies' frequencies; after a move from one of the
    // older French standards to a current one, the circuits' installation
    // methods mapped to the new standard. True when they were mapped.
    bool AccepteProjet();
    const TOptCalcul& OptionsOuverture() const { return FMemOptionCalc; }
    bool OptionsSuspendues() const { return FOptionsSuspendues; }
    // The bounds of a count the editors keep to (min, max; 0 is none).
    std::pair<int, int> BornesNombre(const QString& champ) const;
    // The supply's catalogue file and its standard (when not the program's
    // default) when the dialog opened; the standard's code then.
    const QString& FicSource() const { return FFicSource; }
    const QString& OldNameNorme() const { return FOldNameNorme; }
    int CodeNormeInit() const { return FCodeNormeInit; }
    // The motor contribution shown as "0 kVA" on opening.
    bool ContribMotZero() const { return FContribMotZero; }

    // ---- layout
    genform::TContexteMiseEnPage Contexte() const;
    genform::TMiseEnPage MiseEnPage() const;
    // The pages of the navigator: the dialog's visible pages by component name.
    QStringList PagesVisibles() const;
    int CodeNorme() const;
    // The supply is locked, or the project may not be modified.
    bool Verrouille() const;
    bool LectureSeule() const;

    // ---- OK: whether the dialog may close with what it holds.
    genform::TFermeture ControleFermeture(const QString& puissanceTexte) const;
    // A supply taken from a catalogue (a transformer or a generator set
    // "Caract. d'après" the catalogue) names one of its rows: empty when it
    // does, else what to change.
    QString ControleCatalogue() const;
    // A change the user made since the dialog opened.
    bool Modified() const { return FModified; }

    // The value lists of the editors.
    static std::vector<TValeurListe> Natures();
    static std::vector<TValeurListe> Schemas();
    static std::vector<TValeurListe> Liaisons();
    // The natures offered to this supply in its project (the current one always).
    std::vector<TValeurListe> NaturesPermises() const;
    // The supply contents the nature and earthing system allow.
    std::vector<TValeurListe> Contenus() const;
    static QString LibelleDe(const std::vector<TValeurListe>& liste, int valeur);

    // ---- the editors' changes. Each marks the supply to recalculate; a
    // refused value leaves the record as it was and says why in `message`.
    // Tabs become blanks, the text is trimmed; an empty reference keeps the
    // old one; a name a circuit, a distribution or the other supply has is
    // refused (C98).
    bool SetRepere(const QString& text, QString& message);
    void SetNature(int nature);
    void SetSchema(int schema);
    void SetSchema(int schema, QString& message);
    void SetContenu(int contenu);
    // The power; in catalogue mode the catalogue's data of that power are
    // taken, and `message` says when the catalogue has none.
    void SetPuissance(int kva);        // 0 to 32767 kVA
    void SetPuissance(int kva, QString& message);
    // How the transformer or generator is given: 1 the catalogue (its
    // default file, the data of the power), 2 Ukr or X'd, 3 the generator's
    // per-cent reactances, 4 Ukr and PkrT, 5 Rt and Xt. A mode not offered
    // is refused.
    void SetCaractSource(int caract, QString& message);
    void SetTension(int volts);        // 1 to 30000 V
    // The kind of link; the cable mode follows it (one the kind and the
    // mask allow).
    void SetLiaison(int liaison);
    // The cable mode of the link: 1, 2 multi-core, 4 to 6 single-core, 8
    // busbar trunking; a mode the link's kind or the mask does not offer is
    // refused.
    void SetCabMode(int mode);
    std::vector<TValeurListe> ModesCable() const;
    void SetLongueur(int metres);      // 0 to 255 m
    // The installation method of a cable link: one the standard offers for
    // the link's cable, else the method the check of the link proposes.
    void SetPose(const QString& pose);
    // The methods the standard offers for the link's cable (none for another link).
    QStringList ModesPose() const;
    // The cable family or the busbar trunking of the link. A new cable
    // family keeps the ambient temperature the unforced factor stood for,
    // not the factor; `message` says when that temperature is outside the
    // new cable's range.
    void SetTypeLiaison(const QString& type);
    void SetTypeLiaison(const QString& type, QString& message);
    // The cable manufacturers of the cable database (their codes).
    QStringList FabricantsCables() const;
    // The link's manufacturer: the record's, else the one whose catalogue the
    // project took for it (the default manufacturer's).
    QString FabricantCable() const;
    // Their names shown, translated for the user's language (one for each code).
    QStringList LibellesFabricantsCables(const QStringList& codes) const;
    // The link's cable manufacturer: the project takes its catalogue, the
    // family becomes one of its own (the first when the family is not), the
    // class its family's first unless forced, which is then dropped.
    void SetFabricantCable(const QString& code);
    // What the link's type offers: the cable families of its cable mode, or
    // the busbar trunking types that fit the supply's current.
    QStringList TypesLiaison() const;
    // ---- the link's conductors (source_form_conductors.cpp): what the
    // user types is forced with the whole cable (the five forcing flags),
    // so that the calculation keeps it.
    enum class TConducteur { Phase, Neutre, PE };
    // The conductors in parallel typed (0 is 1), within the field's bounds.
    // A monitored-power connection takes single conductors: another count is
    // kept, and `message` says it is forbidden.
    void SetNombreConducteurs(TConducteur c, int nombre, QString& message);
    // A standard section of a conductor chosen (a label of the cable
    // catalogue, 10 characters; typed, the label of that section: "95" or
    // "95,0" is "95 mm²"); its real section the catalogue's, 0 when the
    // catalogue does not list the label. An empty label changes nothing.
    void SetSectionNorme(TConducteur c, const QString& sectionNorme);
    // The forcing box of the cable: the five flags; a cable no longer forced
    // is to be calculated again.
    void SetForceCable(bool on);
    // The standard sections the project's cable catalogue offers.
    QStringList SectionsNormalisees() const;
    // "..." of the phases: the link calculated (`calculer`) with none of its
    // conductors forced and the project asking the calculation for the list
    // of counts × phase sections; the conductors it gives come back forced,
    // even when the calculation fails.
    void CalculListeSections(const std::function<void()>& calculer);
    void SetVerrou(bool value);
    // The typed LV voltage ("5" is 24 V, a battery's 12 V); a catalogue
    // transformer's data are looked up again (`message` when the catalogue
    // has none).
    void SetTensionTexte(const QString& texte);
    void SetTensionTexte(const QString& texte, QString& message);
    // The symmetry factor box and the oversizing box.
    void SetCoefDes(bool coche);
    void SetIbForce(bool coche);
    void SetKCompl(double value);
    void SetCosPhi(double value);

    // ---- the link's metal, busbar trunking, fire safety and fire class
    // (source_form_link.cpp)
    // The metals of the link's cores and of the substation's conductor.
    static std::vector<TValeurListe> Metaux();
    // The link's core metal (1 copper, 2 aluminium), where the layout lets
    // it be chosen: a cable link takes its family's variant of that metal
    // and has its sections selected again for it; a busbar trunking's types
    // are chosen again.
    void SetAmeLiaison(int ame);
    // The substation's conductor metal.
    void SetMetalSPo(int metal);
    // A busbar trunking's arrangement (1 flat, 2 on edge, 3 vertical): its
    // types and grouping factor chosen again.
    static std::vector<TValeurListe> PosesCanalisation();
    void SetPoseKan(int pose);
    // The forcing of a busbar trunking's type; released, the types that fit
    // are chosen again.
    void SetTypKGForce(bool on);
    // Fire safety of a cable link: ticked, both factors 1 and the grouping
    // one forced; unticked, the temperature factor 1 again.
    void SetFireSafety(bool on);
    // The cable's fire class (CprClassLabels): forced when the manufacturer
    // does not make the family in that class. Only the program forces a
    // class; released, the class is the family's first.
    void SetClasseCPR(int classe);
    void SetClasseCPRForce(bool on);
    // The help of the standard's installation methods, and of fire safety.
    QString FichierAidePose() const;
    QString FichierAideSecuriteIncendie() const;

    // ---- the transformer's or the generator's data (source_form_transformer.cpp),
    // in the record's units: %, kW, Ω, ms. Taken where the layout shows and
    // enables the editor; the catalogue's stay while the supply is given by it.
    enum class TDonneeTransfo { Ucc, Pkrt, Rt, Xt, Xo, XSubt, Trans, Xt0, Ukr0 };
    double DonneeTransfo(TDonneeTransfo d) const;
    void SetDonneeTransfo(TDonneeTransfo d, double valeur);
    // The transformer's couplings the standard offers, and the coupling chosen.
    std::vector<TValeurListe> Couplages() const;
    void SetCouplageTr(int couplage);

    // ---- the LV network's other editors (source_form_network.cpp)
    // The frequencies of the supply's nature (a battery's is direct current).
    std::vector<TValeurListe> Frequences() const;
    void SetFrequence(int code);
    // The harmonic rate (%) within the class's bounds.
    int TauxHarmoMax() const;
    void SetTauxHarmo(int percent);
    // A battery's discharge voltage (the end of discharge follows it), its
    // end-of-discharge voltage (out of its range: 95 % of the discharge
    // voltage) and its earthed mid-point, where the layout offers it.
    void SetTensionDC(const QString& texte, QString& message);
    void SetFinDecharge(int volts);
    void SetPointMilieuDC(bool on);
    // The conventional touch-voltage limits of the supply (codes 1 to 4:
    // 50, 25, 120 and 60 V; a battery's are those of direct current).
    std::vector<TValeurListe> ValeursULMaxi() const;
    void SetULMaxi(int code);
    // The sizing criteria of the link.
    enum class TCritere { Surcharges, CourtsCircuits, ChuteTension };
    void SetCritere(TCritere c, bool on);
    // An upstream board's peak currents (A), three-phase or single-phase.
    void SetCourantCrete(bool triphase, double amperes);

    // ---- the HV page's descriptive editors (source_form_ht_data.cpp)
    enum class TTexteHT { ReperePoste, Norme, FabricantProtection, ModeleProtection, RepereProtection, RepereCable,
                          FamilleCable };
    QString TexteHT(TTexteHT t) const;
    void SetTexteHT(TTexteHT t, const QString& texte);
    // An HV breaker's tripping curves, and the one chosen.
    static std::vector<TValeurListe> CourbesProtHT();
    void SetTypeCourbeProtHT(int courbe);
    // The HV cable's insulation, poles and core metal, and its conductors
    // per phase and section (mm²), for a cable of some length.
    enum class TCodeCableHT { Isolant, Disposition, Ame };
    static std::vector<TValeurListe> CodesCableHT(TCodeCableHT c);
    void SetCodeCableHT(TCodeCableHT c, int code);
    void SetConducteursCableHT(int nombre, double section);

    // ---- the link's correction factors (source_form_factors.cpp)
    // The temperature factor typed (0.1 to 2): it becomes forced.
    void SetKTG(double k);
    // Its forcing; a factor no longer forced is 1 again.
    void SetKTGForce(bool on);
    // The temperature factor from the ambient temperature of the premises
    // the link crosses, asked with `demande` between the catalogue's bounds
    // (a cable link's question starts at the temperature the factor stands
    // for). A temperature whose factor is outside the cable's range of use
    // is refused with `message`. True when the factor was set.
    bool CalculeKTG(const TDemandeReel& demande, QString& message);
    // What the factor's editor shows: "0.94 (35°C)", the ambient
    // temperature the factor stands for beside it (a busbar trunking's
    // factor alone).
    QString TexteKTG() const;
    // The grouping factor typed (0.2 to 1): it becomes forced.
    void SetKNG(double k);
    void SetKNGForce(bool on);
    // The standard's proximity coefficient file for the link's method; none
    // for the methods that take no grouping table (72A-73F, 85-85C).
    QString FichierProximite() const;
    // The grouping factor from the proximity dialog (SaisieCoefProximiteSource):
    // true when the user confirmed it.
    bool CalculeKNG();
    // The loaded neutral: Kn is the standard's (0.86 when it gives none), 1
    // without it.
    void SetIsNeCharge(bool on);
    // The voltage drop at the origin (%, -50 to 50).
    void SetDuOrigine(double percent);

    // The transformer's insulation (1 oil, 2 dry) and catalogue: the catalogue's
    // data of the power are looked up again, `message` says when none.
    void SetTechnoTransfo(int techno, QString& message);
    void SetCatalogueTransfo(const QString& catalogue, QString& message);
    QStringList CataloguesTransfo() const;

    // ---- the catalogue files, named by their manufacturers in the register
    // The register's transformer files for a transformer, generator set files
    // for a generator (none for another nature), busbar trunking files.
    const TStringListConst* ListeFichiersSource() const;
    const TStringListConst* ListeFichiersCep() const;
    // The manufacturer a file shows under (its name when the register lacks
    // it; empty without file).
    QString LibelleFichierSource() const;
    QString LibelleFichierCep() const;
    // A manufacturer typed or chosen: the supply takes its file, the file's
    // equipment and the data of its power (`message` when none fits). A
    // transformer or generator without such a manufacturer is refused with
    // "Fichier %s non trouvé", the file kept; another nature takes no file.
    bool ValideFichierSource(const QString& nom, QString& message);
    // The link's busbar trunking file of that manufacturer (an unknown one
    // leaves the file); the trunking's type is no longer forced either way.
    void ValideFichierCep(const QString& nom);

    // ---- the main window's recent lists, as the dialog holds them
    // Recent files of the supply's nature, of busbar trunking, and recent
    // standards among those offered (the supply's own first).
    QStringList FichiersSourceRecents() const;
    QStringList FichiersCepRecents() const;
    QStringList NormesRecentes() const;
    void AjouteFichierSourceRecent(const QString& nom);
    void AjouteFichierCepRecent(const QString& nom);
    void AjouteNormeRecente(const QString& libelle);
    // The recent standards of the main window, less those not offered.
    void FiltreNormesRecentes();
    // The lists of files given back to the main window (on OK and on closing).
    void RetourFichiersRecents() const;
    // Standards the main window's list lacks appended to it (on OK).
    void RetourNormesRecentes() const;
    // The caption of the record's standard (empty when not offered), and
    // the standard of a caption (empty when none).
    QString LibelleNorme() const;
    QString NormeDuLibelle(const QString& libelle) const;

    // The motor contribution (kVA), never above the source's largest power
    // (refused with `message`).
    void SetContribMot(double kva, QString& message);
    // What the project's running motors fed by the supply amount to ("0 kVA"
    // when nothing can be summed).
    QString TexteContribMoteurs() const;
    // ---- the calculation standard (the normal supply's; it is the project's)
    // The standards offered for the supply's nature: names and captions.
    QStringList NormesValeurs() const;
    QStringList NormesLibelles() const;
    // Their families, and whether the list is long enough for the grid chooser.
    QStringList NormesFamilles() const;
    bool ChoixNormeEnGrille() const;
    // The record's standard is one of those offered.
    bool NormeTrouvee() const;
    // A standard chosen: its installation-method tables loaded into the
    // project (a standard whose tables are missing is refused with
    // `avertissements`, the previous one kept); the nature, the link's
    // method and the lists follow it. The warning of a change of standard
    // is added to `avertissements`. True when the standard changed.
    bool SetNorme(const QString& nom, QStringList& avertissements);
    bool NormeChangee() const { return FNormeIsChanged; }
    // The folder of the standards file and of their tables (the program's
    // configuration folder by default).
    void SetDossierConfiguration(const QString& dossier) { FDossierConfig = dossier; }
    // OK: the project keeps the standard and the cable manufacturer chosen.
    // Without it, the dialog's end gives the project back the tables of the
    // standard and the cable catalogue it opened with.
    // The dialog is accepted: the standard and the cable catalogue chosen
    // stay the project's, the recent standards join the main window's.
    void AccepteChoixProjet()
    {
        FNormeAcceptee = true;
        RetourNormesRecentes();
    }

    // "PE jointif" of a cable link, where the calculation guide lets the user set it.
    void SetIsPEAccole(bool on);
    // The earth resistance RA of a TT supply (Ω).
    void SetResTerre(double ohms);
    // The impedance-earthed TN-S neutral with its resistance and reactance (Ω).
    void SetTnsImpedant(bool on, double rn, double xn);
    // The share of the source's current the link is sized for (%): below 1 it is 100.
    void SetRatioIn(double percent);

    // The sources in parallel: installed, active for the minimum and for the
    // maximum currents (1 to kNbSourcesMax). Raising the minimum above 1
    // gives its warning in `message`.
    static constexpr int kNbSourcesMax = 6;
    void SetNbSources(int n);
    void SetNbSourceMin(int n, QString& message);
    void SetNbSourceMax(int n);
    // The safety or replacement supply and its rated duration (minutes).
    void SetVitalAlimSecours(int kind);
    void SetVitalDureeFonct(int minutes);
    // The harmonic class: the rate starts again from 0.
    void SetTypeHarmoniq(int classe);
    // The least harmonic rate (%) the class allows.
    int TauxHarmoMin() const { return FRec.TypeHarmoniq == 5 ? 46 : 34; }

    // ---- the substation's protective conductor (source_form_po.cpp)
    // Its conductors in parallel (0 is 1) and its standard section typed:
    // the conductor is forced, its real section the label's (0 when the
    // catalogue does not list it).
    void SetConducteurPo(int nombre, const QString& sectionNorme);
    // Its forcing; refused while the conductor has no section.
    void SetSpoForce(bool on);
    // The standard sections the cable catalogue offers, as for the link's conductors.
    QStringList SectionsPo() const { return SectionsNormalisees(); }

    // ---- the HV network, its protection and its cable
    void SetUnQ(int volts);
    void SetPccHTMax(double mva);
    void SetPccHTMin(double mva);
    // The HV network's resistances and reactances given by the user ("R X
    // utilisateur"): S″kQ are then ignored.
    void SetRXQForce(bool on);
    // One of them (Ω): 0 RQ max, 1 XQ max, 2 RQ min, 3 XQ min; a maximum is
    // never below its minimum.
    void SetImpedanceHT(int champ, double ohms);
    // One HV supply per transformer in parallel; `message` the information
    // given when it is set.
    void SetIsHTEnParallele(bool on, QString& message);
    void SetNatProtHT(int kind);
    // A fuse characteristics file by its base name under Base/Crb; the
    // rating becomes the first not below the HV operating current.
    void SetFicFusHT(const QString& name);
    void SetCalibreFusHT(float rating);
    void SetLongueurCableHT(float metres);
    // The transformer's magnetising data (source_form_magnetising.cpp): Te
    // (`te`) or Ne typed become the user's (forced); unforcing them takes the
    // transformer's of the project's table again, the transformer database's
    // where the table gives none and the HV data apply.
    void SetMagnetisationHT(bool te, float value);
    void SetTeNeHTForce(bool on);
    // The thresholds of an HV breaker: I> never above I>>, T>> never above T>.
    void SetSeuilsHT(float iMax, float tMax, float iMin, float tMin);
    QStringList CalibresFusHT() const;
    // The fuse files offered: the ".fsh" files of Base/Crb, an empty first item.
    QStringList FichiersFusHT() const;
    // The backup supply's board chosen in the list: a name no board has is
    // a new board, asked as "... (Nouveau tableau)".
    QStringList TableauxRaccordables() const;
    // The backup supply's board chosen: `confirme` is asked first (none while
    // the dialog fills itself), with the name a new board will take followed
    // by " (Nouveau tableau)". A loop is refused with its message. True when
    // the main board changed.
    bool RaccordeTableau(const QString& texte, const std::function<bool(const QString& question)>& confirme,
                         QString& message);
    // 1 normal, 2 an existing board fed by both networks, 3 backup only.
    uint8_t ModeCir() const { return FModeCir; }

    // The warning of a main board whose UPS lacks data, naming the board; empty when none.
    QString AvertissementAsi() const;

    // ---- an upstream board given by its currents (A) or its impedances (Ω)
    // The currents, in the order of the panel: In, Ik3 max, Ik1 max, Ik2 min,
    // Ik1 min, Ief, Ief max.
    static constexpr int kNbCourants = 7;
    float Courant(int i) const;
    void SetCourant(int i, float amperes);
    // The impedances, in the order of the panel: R0, R1, X phase-phase, X
    // phase, then R0, R1, X, X min phase-neutral, then R0, R1, X, X min
    // phase-PE.
    static constexpr int kNbImpedances = 12;
    float Impedance(int i) const;
    void SetImpedance(int i, float ohms);
    void SetImpedGforce(bool on);
    // Leaving "Complément": impedances given by the user (forced, or an
    // upstream board given by R and X) become the supply's cumulated ones.
    void QuitteComplement();
    // "Init. Ik...": the default currents of an upstream board, asked first
    // (`confirme`); refused with `message` when its Ik max is 10 A or less.
    // True when the currents were reset and the supply calculated.
    bool InitIkParDefaut(const std::function<bool(const QString& question)>& confirme, QString& message);

    // ---- the supply's earth network (none, measured, bare copper)
    // A network removed from a project with circuits is asked first
    // (`confirme`), and removed from every circuit too. The supply's
    // conductors follow: no protective conductor with a network. False when
    // nothing changed.
    bool SetTypeResTerre(int kind, const std::function<bool(const QString& question)>& confirme);
    // One run of the network: 0 the main conductor CP, 1 CPP1, 2 CPP2.
    void SetElementResTerre(int element, int longueur, int nombre, float section, float xteParM);
    void SetZteMesure(float ohms);

    // The upstream data copied from a board pasted into the supply (refused
    // on a locked supply or without a valid copy); the record's conductors
    // are kept among those the supply allows.
    bool ColleDonnees();

    // The power list of the record and the power it proposes.
    genform::TListePuissances ListePuissances() const;
    // The reference is free: no circuit, board or busbar trunking of the
    // project, nor the other supply, has it (letter case ignored).
    bool ControleRepere(const QString& name) const;

    // The record calculated again from the working copy (source_form_calculation.cpp):
    // the supply's own calculation, its results shown in the dialog. False
    // when it stays to recalculate.
    bool Calcule();
    // What the last calculation that left the supply to calculate says: the
    // supply named with the errors it reported against it (else its data
    // error's text); empty after a calculation that ended.
    const QString& EchecCalcul() const { return FEchecCalcul; }

    // The results the dialog shows, in its units (A, kA, %).
    QStringList Resultats() const;

    // ---- the HV box program (source_form_box_ht.cpp): the exchange file in
    // the project's working folder, written from the working copies; its
    // results read back into them (the supply is not marked to recalculate).
    // Empty / false when the file could not be written / read.
    QString CreateBoxHTIniFile() const;
    bool SaveDonBoxHT(const QString& fichier);

    // ---- the import of an HV design project (source_form_import_ht.cpp).
    // The record the gateway starts from: the supply's values, no LV voltage.
    TMyRecHT RecordImportHT() const;
    // Before the copy: the supply given by its R and X, the upstream values
    // neither forced nor kept.
    void PrepareImportHT();
    // The gateway's record into the supply; an LV voltage missing is asked
    // within [no-load / 1.15, no-load]. False when the question is cancelled
    // (the values already copied stay, the link is cut).
    bool ChargerDataBT(const TMyRecHT& r, const TDemandeReel& demande);
    // After the copy: the link to the HV project made, the cable length
    // applied, the supply to recalculate.
    void FinImportHT();
    // The link cut: the HV data are the supply's own again.
    void CoupeLienHT();
    bool LienHT() const { return FRecHT.ckFerlanHT == 1; }

private:
    QByteArray FSelParams;
    int FSelParamsType = 0;
    void Change();
    // The rules of the layout applied to the working copy.
    void AppliqueRegles();
    void MajCourantsHT();
    // A service voltage below 1 V becomes 400 V, an end-of-discharge
    // voltage unset or out of its range 95 % of it; then the no-load
    // voltages.
    void MajUTransfo();
    // The no-load voltages of the supply's service voltage, characteristics
    // and standard.
    void MajTensionsVides();
    // The data of the power looked up in the catalogue; the message when none.
    void PSourceChanged(QString& message);
    // The masks of the value lists for what the record holds now, the
    // values they hide replaced: natures, characteristics modes, cable
    // modes, earthing of a battery, transformer couplings, conductors and
    // the HV curves.
    void MasqueListes();
    // The working copies into the datasets.
    void Synchronise();
    // The tables of the standard `nom` into the project; false (and the
    // message) when they cannot be read.
    bool ChargeNorme(QString& nom, QString& message);
    // The link's installation method offered by the new standard.
    void AdaptePoseNorme();
    // The temperature factor of a cable link for a new family (`ancienne`
    // the previous one); the warning of a temperature outside its range.
    void CoefTemperature(const QString& ancienne, QString& message);
    // A busbar trunking link: the types that fit, the chosen one (the first
    // unless one is forced), its metal and loaded-neutral factor.
    void RafraichitCanalisation();
    // A cable link's sections selected again in the project's catalogue for
    // its family, conductors, voltage, forcings and metal.
    void SelectionneSections();
    // The link's family without its temperature, as the fire classes name it.
    QString FamilleClasse() const;
    // A new kind of link: the sections of the family are selected again for
    // a transformer, a generator set or a monitored-power supply when a
    // busbar trunking gave way to a cable, or when the cable's conductors
    // change the poles a method takes (`avant`: the kind before).
    void ReselectionSections(TLiaison avant);
    // A supply's operation run on the working copy standing in its record.
    void SurLaSource(const std::function<void()>& f);
    void EffaceMasques();
    // The project's option of the C 15-500 guide set by the standard's Ik reference.
    void OptionC15500();
    void BornesConducteurs();
    // The five forcing flags of the link's cable.
    void ForceCable(bool on);
    // The catalogue's label of a standard section typed (10 characters).
    QString LabelSectionNorme(const QString& texte) const;
    // The project's current circuit filled with the link.
    void CircuitCourant();
    // The project's cable catalogue of the link's manufacturer; the current
    // circuit takes its code and the link's cable.
    void CatalogueCablesLiaison();
    // The main window's recent lists into the dialog's.
    void ChargeListesRecentes();
    QString NomListeFichiersSource() const;
    // The conductors replaced by the first allowed when they are not.
    void ValideContenu();
    genform::TMasque MasqueNatures() const;
    genform::TMasque MasqueCabModes() const;
    // The defaults of a nature left for another one.
    void AppliqueNature(uint8_t ancienne);

    TSource& FSource;
    std::unique_ptr<TGenFormDatasets> FDatasets;
    bool FIsNormal;
    TRecSource FRec;
    TRecSelectiviteHT FRecHT;
    bool FModified = false;
    bool FOptionsSuspendues = false;
    bool FContribMotZero = false;
    uint8_t FOldNatSource = 0;
    TContenu FOldPolarite = TContenu{};
    QString FFicSource, FOldNameNorme;
    int FCodeNormeInit = 0;
    int FCodeNormeOld = 0;
    bool FNormeIsChanged = false;
    bool FNormeAcceptee = false;
    QString FNormeOuverture;
    QString FFabricantOuverture;
    bool FFabricantChange = false;
    QString FDossierConfig;
    QStringList FTypesKan;
    uint8_t FModeCir = 1;
    TOptCalcul FMemOptionCalc{};
    QHash<QString, QStringList> FRecents;
    bool FInitialise = false; // the recent lists are loaded
    QString FEchecCalcul;
};

} // namespace fer
