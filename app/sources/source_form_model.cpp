/*
 * Edits one supply on two working copies, FRec and FRecHT, taken from the supply when the model is
 * built and written back to its records by Apply. A typical setter refuses a value out of range or
 * unchanged, writes the working copy, adjusts the fields that depend on it and ends in Change,
 * which applies the layout rules, then the list masks, then loads the datasets. The calculation
 * reads the supply itself, so the working copy stands in FSource.FData for the length of a call
 * and the supply's own record is put back afterwards. FirstInit comes before the setters: it
 * suspends the project's options and notes the standard of the opening. The destructor puts back
 * the options, and the cable catalogue and standard when a change of them was not accepted.
 */
#include "sources/source_form_model.h"

#include "boards/board_list.h"
#include "catalogues/dta_cons.h"
#include "catalogues/fer_cables.h"
#include "catalogues/irve_catalogue.h"
#include "catalogues/manufacturer_names.h"
#include "calcrules/fire_safety_standards.h"
#include "calcrules/guide_c15500.h"
#include "calcrules/install_tables.h"
#include "calcrules/method_lists.h"
#include "calcrules/project_standard_powers.h"
#include "calcrules/temperature_factors.h"
#include "calculation/earth_network.h"
#include "calculation/supply_contents.h"
#include "circuits/earth_network_removal.h"
#include "circuits/list_circuits.h"
#include "circuits/style_service.h"
#include "document/afr_list_items.h"
#include "document/idx.h"
#include "document/pose_conductors.h"
#include "document/project_document.h"
#include "editing/backup_supply.h"
#include "helpers/misc_helpers.h"
#include "helpers/number_helpers.h"
#include "helpers/ups_values.h"
#include "services/main_window_services.h"
#include "services/standards_lists.h"
#include "sizing/cable_kind.h"
#include "sizing/supply_checks.h"
#include "sources/installation_method_mapping.h"
#include "sources/motor_contributions.h"
#include "sources/source_hv_tools.h"
#include "sources/source.h"

#include <QDir>
#include <algorithm>
#include <bitset>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <cstring>

namespace fer {

namespace {

// The numbers are the values of TContenu as the record stores them, so they must not be
// renumbered. The order counts too: Contenus keeps it, and the methods that replace a forbidden
// content take the first one left. With 1 and 2 excluded, for example, the replacement is 3, "3P".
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

// Both records are copied, so an edit stays in the model until Apply. The supply is held by
// reference and is still used by the destructor: it must outlive the model. Whether it is the
// normal or the backup supply is settled here and not looked up again.
TGenFormModel::TGenFormModel(TSource& source)
    : FSource(source), FDatasets(std::make_unique<TGenFormDatasets>()), FIsNormal(source.IsNormale()),
      FRec(source.FData), FRecHT(source.FRecSelectiviteHT)
{
}

// Undoes what the dialog did to the project outside the supply's records. FNormeAcceptee must be
// set before the model goes when the user accepts, since it guards both the return to the
// opening's cable manufacturer and the return to its standard.
TGenFormModel::~TGenFormModel()
{
    // Does nothing when the options were not suspended, so a model destroyed without FirstInit
    // leaves the project's options alone.
    RestoreOptions();
    // The recent files go back to the main window, whatever the closing.
    if (FInitialise)
        RetourFichiersRecents();
    // A cable manufacturer chosen but not accepted: the project keeps the
    // catalogue of its supply's.
    if (FFabricantChange && !FNormeAcceptee) {
        // An exception that left a destructor would end the program, so a catalogue that cannot be
        // read again is passed over. The supply's own name is given, not the working copy's, which
        // is being dropped.
        try {
            TFerCables::RelitFerCables(FSource.Affaire(), FFabricantOuverture, FSource.FData.Repere.text());
        } catch (...) {
        }
    }
    // A standard chosen but not accepted: the project calculates under the
    // standard its supply still names.
    if (FNormeIsChanged && !FNormeAcceptee) {
        // ChargeNorme takes the name through a non-const reference, hence a copy and not the
        // member itself.
        QString nom = FNormeOuverture, message;
        try {
            ChargeNorme(nom, message);
        } catch (...) {
        }
    }
}

// Carries the working copies through the datasets into the supply. The method is const because the
// model itself does not change: FRec and FRecHT stay as they are, and the supply is reached
// through a reference. It can therefore be called again after further edits.
void TGenFormModel::Apply() const
{
    // The rows hold the working copies; a row that cannot be read gives way
    // to the working copy itself.
    bool modified = false;
    // The datasets are loaded again first, because some setters change a working copy without
    // synchronising: SetVerrou and SetSeuilsHT set FModified alone, and MajCourantsHT often runs
    // after Change. Without this the supply would get the values of the last Synchronise.
    FDatasets->ChargeSource(FRec);
    FDatasets->ChargeSelectiviteHT(FRecHT);
    if (!FDatasets->RecupereSource(FSource.FData, true, modified))
        FSource.FData = FRec;
    if (!FDatasets->RecupereSelectiviteHT(FSource.FRecSelectiviteHT, true, modified))
        FSource.FRecSelectiviteHT = FRecHT;
    // Catalogue files are named by their base names in the catalogue folder.
    FSource.FData.FichierSource.setText(genform::NomFichierSimple(FRec.FichierSource.text()));
    // Taken from the working copy, not from the row just read, so the stored name is the base name
    // whichever of the two paths above filled the record.
    FSource.FData.ConstrucKan.setText(genform::NomFichierSimple(FRec.ConstrucKan.text()));
}

// Turns the automatic choice of devices off on the project while the dialog is open, keeping the
// whole set of options for RestoreOptions. The flag makes a second call do nothing; otherwise the
// altered options would be remembered as the original ones.
void TGenFormModel::SuspendOptions()
{
    TProjectDocument* doc = FSource.Affaire();
    if (!doc || FOptionsSuspendues)
        return;
    FMemOptionCalc = doc->FOptCalc;
    TOptCalcul options = FMemOptionCalc;
    options.OptCalcProt.AutomatProt = false;
    // The project is not marked modified by the dialog's own options.
    const TDocState etat = doc->DocState();
    doc->SetDocState(tsInitialize);
    try {
        doc->SetOptCalc(options);
    } catch (...) {
        // The document's state is put back before the exception goes on. FOptionsSuspendues is
        // still false at this point, so RestoreOptions will not write anything later.
        doc->SetDocState(etat);
        throw;
    }
    doc->SetDocState(etat);
    FOptionsSuspendues = true;
}

// Puts the remembered options back once, the flag being cleared before the work. Whatever was
// changed on the project's options since SuspendOptions is overwritten, apart from the two fields
// treated below: an option that must survive the closing has to be written into FMemOptionCalc, as
// AccepteOptions does.
void TGenFormModel::RestoreOptions()
{
    TProjectDocument* doc = FSource.Affaire();
    if (!doc || !FOptionsSuspendues)
        return;
    FOptionsSuspendues = false;
    TOptCalcul options = FMemOptionCalc;
    // This field is read from the project as it stands now, so a value set while the dialog was
    // open is kept.
    options.OptCalcCab.TypePEMin = doc->FOptCalc.OptCalcCab.TypePEMin;
    // The test reads the supply's record, not the working copy: a battery chosen and then
    // cancelled does not touch the option, while one written by Apply does. Apply must therefore
    // come before the options are restored.
    if (FSource.FData.NatSource == 8)
        options.OptCalcCab.XTeParM = 0;
    const TDocState etat = doc->DocState();
    doc->SetDocState(tsInitialize);
    try {
        doc->SetOptCalc(options);
    } catch (...) {
        // Nothing is passed on from here: the options are put back directly.
        doc->SetOptCalcTemp(options);
    }
    doc->SetDocState(etat);
}

// Changes the remembered options and not the project's, because RestoreOptions will write the
// remembered ones over the project. Called after the restoration it would have no effect on the
// project.
void TGenFormModel::AccepteOptions()
{
    // A battery supplies no device to choose automatically.
    if (FRec.NatSource == 8) {
        FMemOptionCalc.OptCalcProt.AutomatProt = false;
        FMemOptionCalc.OptCalcProt.AvecSel = 2;
    }
}

// Returns whether the circuits' installation methods were mapped, false without a project. The
// mapping is behind the && on purpose: under an unchanged standard it must not run at all. It goes
// from the code noted at the end of FirstInit to the code in force now, whatever standards were
// tried in between.
bool TGenFormModel::AccepteProjet()
{
    TProjectDocument* doc = FSource.Affaire();
    if (!doc)
        return false;
    InitPuisStdAffaire(*doc);
    // The circuits' methods are those of the standard the dialog opened with.
    return FNormeIsChanged && MappingModesPose(*doc, FCodeNormeInit, CodeNorme(), FModified);
}

// Runs a calculation of the supply on the working copy and brings its results back. Inside f the
// record to read and write is FSource.FData: anything f writes into FRec is lost when FRec is
// overwritten at the end. FRecHT is not exchanged, so a calculation that needs the HV data must
// place it by itself, as PSourceChanged does.
void TGenFormModel::SurLaSource(const std::function<void()>& f)
{
    const TRecSource saved = FSource.FData;
    FSource.FData = FRec;
    try {
        f();
    } catch (...) {
        // What f had already written is kept in the working copy even when it fails; the supply
        // gets its own record back before the exception goes on.
        FRec = FSource.FData;
        FSource.FData = saved;
        throw;
    }
    FRec = FSource.FData;
    FSource.FData = saved;
}

// Prepares the working copies, the project and the lists for the dialog. The order of the steps
// matters: the C 15-500 option is set before the options are remembered, the catalogue file name
// is noted before the search that may replace it, and the standard of the opening is recorded
// last, once the record is complete. The user is asked nothing on the way.
void TGenFormModel::FirstInit()
{
    TProjectDocument* doc = FSource.Affaire();
    const bool nouvelle = FSource.FIsNewRec;
    // A supply linked to an HV project keeps the equipment data it came with: the steps that read
    // or check the equipment catalogue for an existing supply are skipped for it.
    const bool importHT = FRecHT.ckFerlanHT == 1;
    FRec.FichierSource.setText(genform::NomFichierSimple(FRec.FichierSource.text()));
    FRec.ConstrucKan.setText(genform::NomFichierSimple(FRec.ConstrucKan.text()));

    // ---- the editors
    // 2. The value lists offer every value until the rules hide some.
    EffaceMasques();
    // 4. The earthing and the voltage are checked against the main board on closing.
    FSource.CtrlSchemUTransfo = true;
    // 6. The distributions' upstream data from the supply.
    if (doc)
        doc->MajAmont(nullptr, true);

    // ---- a new or an existing supply
    FOldNatSource = FRec.NatSource;
    if (nouvelle) {
        // 7. The defaults of the nature under the supply's standard.
        SurLaSource([&] { FSource.InitGen(FRec.NatSource, FRec.NameNorme.text()); });
        if (genform::EstNormeC15100Actuelle(CodeNorme()))
            FRec.TypeHarmoniq = 2;
        // InitGen may leave another nature than the one asked for, which then wins. The old nature
        // passed to AppliqueNature is here the same as the new one, so the defaults of a link are
        // not taken a second time over those of InitGen.
        if (FOldNatSource != 0 && FRec.NatSource != FOldNatSource) {
            FRec.NatSource = FOldNatSource;
            Synchronise();
            AppliqueNature(FRec.NatSource);
            FRec.NbPHGForce = false;
        }
    } else if (!importHT) {
        // 8. The catalogue file of the nature and its equipment data.
        FSource.CtrlFicSource(FRec.NatSource, FRec);
        if (doc && (FRec.NatSource == 1 || FRec.NatSource == 2))
            doc->DonAppGen(FRec.NatSource, FRec.FichierSource.text());
    }
    // 9. A new supply starts without a data error and with the standard HV powers.
    if (nouvelle) {
        if (doc)
            doc->FRecCan.IErrDon = 0;
        FSource.InitPccHT(FRec);
    }

    // 3, 8. The main window's recent files and standards.
    ChargeListesRecentes();
    // From here the destructor hands the recent files back to the main window, and SetNature
    // refilters the recent standards. Before this point the lists are not loaded and neither must
    // happen.
    FInitialise = true;

    // ---- the calculation options
    // 10. The option of the C 15-500 guide follows the standard's Ik reference.
    OptionC15500();
    // 11. No automatic choice of devices while the dialog is open.
    SuspendOptions();
    if (doc)
        doc->FDistribARecalculer = false;
    // 12. The symmetry factor on opening; a catalogue transformer's catalogue checked.
    FSource.OldFs = FRec.CoefDes;
    if (!nouvelle && FRec.NatSource == 1 && !importHT && FRec.CaractSource == 1)
        SurLaSource([&] { FSource.CtrlCatalogueTransfo(false); });

    // 13. The conductors in parallel: at least 1, at most the project's
    // maximum or the record's own count.
    BornesConducteurs();
    // 15. The project's current circuit is the link from the supply to its main board.
    CircuitCourant();
    // 16. The cable mode the kind of link allows.
    FSource.iGenre = FRec.LiaisonTrTGBT;
    // The mode is brought to one the kind of link accepts. A supply of the manufacturer code NOR1
    // keeps its mode, and so does one without a link, which has no cable to describe.
    if (FRec.CableCodeConstTKR.text() != QLatin1String("NOR1") && FRec.LiaisonTrTGBT != TLiaison::tlNeant)
        FRec.CabMode = TModePol(ValideCaractSource(uint8_t(FRec.CabMode), uint8_t(FRec.LiaisonTrTGBT),
                                                   !FRec.PE.text().trimmed().isEmpty()));
    // 17. The project's cable catalogue is the supply's manufacturer's.
    CatalogueCablesLiaison();
    // 19. The cable modes and the couplings the link and the standard allow.
    MasqueListes();
    // 20. The records into the datasets.
    Synchronise();
    // 21. The catalogue file and the standard on opening.
    FFicSource = FRec.FichierSource.text();
    // The name stays empty when the supply follows the main window's default standard, compared
    // without regard to case, and for a battery. It is filled when the supply departs from that
    // default.
    FOldNameNorme.clear();
    if (FRec.NatSource != 8) {
        const TMainWindowServices* services = MainWindowServices();
        const QString defaut = services ? services->GetDefaultNorme() : QString();
        if (FRec.NameNorme.text().compare(defaut, Qt::CaseInsensitive) != 0)
            FOldNameNorme = FRec.NameNorme.text();
    }
    // 22. A new supply, or one without its no-load voltage, takes the
    // voltages of its service voltage.
    if (nouvelle || FRec.UVideTransfo == 0)
        MajUTransfo();
    // 23. Laid out for its nature without the questions of a change (the
    // layout itself at 28): a transformer without its HV voltage takes
    // 20 kV and the catalogue's data again; the file is the one kept.
    if (FRec.NatSource == 1 && FRec.UnQ <= 0) {
        // UnQ is in volts, so 20 kV is 20000. The message of the search is thrown away, since
        // opening the dialog is no moment for a question. The search works on the whole record and
        // may change the file name too, hence the name noted above and put back just after.
        FRec.UnQ = 20000;
        QString ignore;
        PSourceChanged(ignore);
    }
    FRec.FichierSource.setText(FFicSource.left(25));
    // 25. A protective conductor without a section takes the neutral's.
    if ((FRec.NatSource == 6 && FRec.NatureAlim == TContenu::tc3PPEN) || FRec.SPeNorme.text().trimmed().isEmpty()) {
        // The section and its text are copied together so that the two go on describing the same
        // conductor.
        FRec.STG = FRec.SNEG;
        FRec.SPeNorme = FRec.SNeNorme;
    }
    // 26. The conductors among those the supply allows; a busbar trunking
    // link's types for the supply's current.
    ValideContenu();
    RafraichitCanalisation();
    // 28. The lists, the characteristics and the layout of the nature.
    AppliqueRegles();
    // 29. Under a named standard the nature does not offer, a cable link's
    // method the cable does not take is checked, the method proposed taken.
    if (doc && !FRec.NameNorme.text().trimmed().isEmpty() && !NormeTrouvee() &&
        (FRec.LiaisonTrTGBT == TLiaison::tlCable || FRec.LiaisonTrTGBT == TLiaison::tlCableMulti)) {
        if (!ModesPose().contains(FRec.PoseG.text(), Qt::CaseInsensitive)) {
            // The check runs on the working copy standing in the supply; the
            // supply's own record is left as it was. Tables that cannot be
            // read leave the method as it is.
            const TRecSource saved = FSource.FData;
            // The exchange is made by hand and not through SurLaSource, because what the check
            // writes into the record must be dropped: the proposed method is the one result
            // wanted.
            FSource.FData = FRec;
            QString propose;
            try {
                TRecCir cir{};
                FSource.PrepareCirLiaison(cir);
                propose = VerifModePoseCable(*doc, cir, true, false).left(3);
            } catch (const std::exception&) {
                // An empty proposal is the sign that nothing is to be changed.
                propose.clear();
            }
            FSource.FData = saved;
            if (!propose.isEmpty())
                FRec.PoseG.setText(propose);
        }
    }
    // 30. Without a neutral, nothing of the neutral is forced.
    FOldNatSource = FRec.NatSource;
    // Earthing 1 is the IT system without neutral.
    if (FRec.Schema == 1)
        FRec.NbNEGforce = FRec.SNEGForce = false;
    // 31. The conductors checked again once the earthing is set.
    ValideContenu();
    // 34. A project that may not be modified opens its supply locked.
    if (LectureSeule())
        FRec.Verrou = true;
    // 35. A new supply gives the main board its voltage, earthing and conductors.
    if (nouvelle)
        SurLaSource([&] { FSource.MajTableauAval(); });
    // 38-40. The HV currents and the fuse rating.
    MajCourantsHT();

    // ---- the defaults of an incomplete record (43, 44, 46, 47, 49, 51)
    const QString refIk = doc ? doc->FRecCan.DefVar.RefCalculIk.text() : QString();
    FContribMotZero = genform::DefautsEnregistrementIncomplet(FRec, nouvelle, refIk);
    // 47. The motor contribution has no bounds.
    FDatasets->SetBornes(QStringLiteral("ContribMot"), 0, 0);
    // 48. The records into the datasets again.
    Synchronise();

    // 57. The HV curves never offered (in the masks); 58. the share of the
    // source's current the link is sized for, at most the source's.
    FDatasets->SetBornes(QStringLiteral("RatioIn"), 0, FSource.RatioInMaxValue());
    // 60. The standard's code when the dialog opened.
    FCodeNormeInit = FCodeNormeOld = CodeNorme();
    // Three marks of the standard are set together. FCodeNormeInit stays for the whole dialog and
    // is the origin of the mapping of methods; FCodeNormeOld moves with each accepted call of
    // SetNorme; FNormeOuverture is the name the destructor loads again after a cancelled change.
    FNormeIsChanged = false;
    FNormeOuverture = FRec.NameNorme.text();
}

// The standards of the current nature by the values the record stores. The list is read from the
// file at each call, so it follows a change of nature. FDossierConfig is joined to the file name
// without a separator and must therefore end with one. The empty text gives an empty list, where
// split alone would give a list of one empty name.
QStringList TGenFormModel::NormesValeurs() const
{
    const TGestionNormes normes(FDossierConfig.isEmpty() ? TGestionNormes::DefaultFileName()
                                                         : FDossierConfig + QStringLiteral("Normes.nrm"));
    QString l = normes.ChargeNormeList(FRec.NatSource, 1);
    // The line ends are made uniform before the split; a carriage return left at the end of a
    // value would make the comparison in NormeTrouvee fail.
    l.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return l.isEmpty() ? QStringList() : l.split(QLatin1Char('\n'));
}

// Same reading as NormesValeurs with the file's list number 2; NormesLibelles takes number 0.
QStringList TGenFormModel::NormesFamilles() const
{
    const TGestionNormes normes(FDossierConfig.isEmpty() ? TGestionNormes::DefaultFileName()
                                                         : FDossierConfig + QStringLiteral("Normes.nrm"));
    QString l = normes.ChargeNormeList(FRec.NatSource, 2);
    l.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return l.isEmpty() ? QStringList() : l.split(QLatin1Char('\n'));
}

// Judged on the raw text of the list, before any split into lines.
bool TGenFormModel::ChoixNormeEnGrille() const
{
    const TGestionNormes normes(FDossierConfig.isEmpty() ? TGestionNormes::DefaultFileName()
                                                         : FDossierConfig + QStringLiteral("Normes.nrm"));
    return genform::ChoixNormeEnGrille(normes.ChargeNormeList(FRec.NatSource, 0));
}

QStringList TGenFormModel::NormesLibelles() const
{
    const TGestionNormes normes(FDossierConfig.isEmpty() ? TGestionNormes::DefaultFileName()
                                                         : FDossierConfig + QStringLiteral("Normes.nrm"));
    QString l = normes.ChargeNormeList(FRec.NatSource, 0);
    l.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return l.isEmpty() ? QStringList() : l.split(QLatin1Char('\n'));
}

// Tells whether the list of the current nature holds the supply's standard, so the same name may
// be found for one nature and not for another. Case and surrounding blanks of the stored name do
// not count.
bool TGenFormModel::NormeTrouvee() const
{
    return NormesValeurs().contains(FRec.NameNorme.text().trimmed(), Qt::CaseInsensitive);
}

// Loads the tables of a standard into the project. Without a project there is nothing to load and
// the answer is true. A missing or unreadable standards file becomes a message and false;
// exceptions of other types go through to the caller. On success CodeNorme gives the code of the
// new standard, though FRec.NameNorme has not moved yet.
bool TGenFormModel::ChargeNorme(QString& nom, QString& message)
{
    TProjectDocument* doc = FSource.Affaire();
    if (!doc)
        return true;
    try {
        ChargeTablesModesPose(*doc, nom, FDossierConfig.isEmpty() ? DossierConfiguration() : FDossierConfig);
        return true;
    } catch (const EErrFichiersNormes& e) {
        message = QString::fromUtf8(e.what());
        return false;
    }
}

// Changes the standard of the normal supply; the backup's dialog cannot. The tables are loaded
// before anything is written, so that a refusal leaves the record as it was. False stands for a
// blank name, the same name in another case, a locked supply and missing tables; only the last
// adds a warning. The steps after the load rely on the new code: frequency, nature, method,
// voltages and harmonics in turn.
bool TGenFormModel::SetNorme(const QString& choisi, QStringList& avertissements)
{
    TProjectDocument* doc = FSource.Affaire();
    const QString ancienne = FRec.NameNorme.text();
    QString nom = choisi.trimmed().left(12);
    if (!FIsNormal || Verrouille() || nom.isEmpty() || nom.compare(ancienne, Qt::CaseInsensitive) == 0)
        return false;
    // The tables of the standard; missing, the previous standard stays.
    QString message;
    if (!ChargeNorme(nom, message)) {
        if (doc) {
            doc->Warning(FRec.Repere.text(), message, 0, mtError);
            doc->FRecCan.NormeLoad.clear();
        }
        avertissements << message;
        // The failed load may have left the project's tables half changed, so those of the
        // previous standard are loaded again. A second failure is not reported, the first message
        // being already in the list.
        QString retour = ancienne;
        QString ignore;
        ChargeNorme(retour, ignore);
        return false;
    }
    FRec.NameNorme.setText(nom.left(12));
    // Must follow ChargeNorme: the code is read from the project's tables, not from the name.
    const int codeNouveau = CodeNorme();
    // The frequency of the standard.
    if (doc) {
        // From hertz to the record's code: 0 gives 3, 60 gives 2, and other values give 1, so 50
        // gives 1. A battery is left with the code 3 that AppliqueNature gave it.
        const int16_t hz = doc->FRecCan.DefVar.NrmFrequence;
        const uint8_t frequence = hz == 0 ? 3 : (hz == 60 ? 2 : 1);
        if (FRec.NatSource != 8 && FRec.Frequence != frequence)
            FRec.Frequence = frequence;
    }
    // A nature the standard does not allow becomes a transformer.
    if (MasqueNatures() & genform::Bit(FRec.NatSource) && FRec.NatSource != 1)
        SetNature(1);
    // The warning of a change of standard, for a link with its method.
    static const std::initializer_list<int> mappes{13, 85, 102, 103, 118, 200, 221};
    // The advice to save the project first is given when the old code is in the first list, the
    // new one in the second and this is the first change since the opening. From 103 to 234 it
    // appears; a further change to 235 gives the advice to adapt the methods instead.
    // FNormeIsChanged is therefore raised only after this test.
    static const std::initializer_list<int> cibles{122, 123, 234, 235};
    const auto parmi = [](int v, std::initializer_list<int> l) { return std::find(l.begin(), l.end(), v) != l.end(); };
    if (MiseEnPage().Visible(QStringLiteral("dxPoseG")) && MiseEnPage().Visible(QStringLiteral("PnlLiaison"))) {
        if (!parmi(FCodeNormeOld, mappes) || !parmi(codeNouveau, cibles) || FNormeIsChanged)
            avertissements << QStringLiteral("Attention au changement de norme.\rAdaptez si nécessaire les modes de "
                                             "pose à la norme sélectionnée (%1).")
                                  .arg(nom);
        else
            avertissements << QStringLiteral("Attention au changement de norme.\rMerci de sauvegarder votre projet "
                                             "avant de valider cette modification (%1).")
                                  .arg(nom);
    }
    // Runs once the project's tables are the new ones, because the methods it compares with are
    // those the new standard offers.
    AdaptePoseNorme();
    FNormeIsChanged = true;
    FCodeNormeOld = codeNouveau;
    // The voltages under the new standard; the standard among the recent ones.
    MajUTransfo();
    if (FRec.NatSource != 8)
        AjouteNormeRecente(LibelleNorme());
    // The harmonic rate starts again.
    FRec.TauxHarmo = 0;
    // A class above 5 goes back to 1 before HarmoniquesDeLaNorme settles the class and the rate
    // for the new code.
    if (FRec.TypeHarmoniq > 5)
        FRec.TypeHarmoniq = 1;
    genform::HarmoniquesDeLaNorme(codeNouveau, FRec.TypeHarmoniq, FRec.TauxHarmo);
    Change();
    MajCourantsHT();
    return true;
}

// Gives the link a method the new standard offers, trying in turn the present one, the mapped one,
// the project's default and the first of the list. An empty list means there is no cable link or
// its tables cannot be read: the method then stays. Names are cut to three characters, as
// elsewhere for PoseG.
void TGenFormModel::AdaptePoseNorme()
{
    TProjectDocument* doc = FSource.Affaire();
    const QStringList modes = ModesPose();
    if (!doc || modes.isEmpty() || modes.contains(FRec.PoseG.text().trimmed(), Qt::CaseInsensitive))
        return;
    // After a move from an older French standard to a current one, the
    // method mapped from the link's, when the new standard offers it.
    if (FModified && MappageApplicable(FCodeNormeInit, CodeNorme())) {
        QString mappee;
        try {
            MapModePose(FCodeNormeInit, FRec.PoseG.text(), uint8_t(FRec.CabMode), mappee);
        } catch (const std::exception&) {
            // A failed mapping must not leave a partial name behind; emptied, it lets the
            // project's default be tried below.
            mappee.clear();
        }
        if (modes.contains(mappee, Qt::CaseInsensitive)) {
            FRec.PoseG.setText(mappee.left(3));
            return;
        }
    }
    // The project's default method when the standard offers it, else its first.
    const QString defaut = doc->FOptGen.OptDefValues.DefaultMdp.text().trimmed();
    const QString pose = modes.contains(defaut, Qt::CaseInsensitive) ? defaut : modes.front();
    FRec.PoseG.setText(pose.left(3));
}

// A mask has one bit for each value to hide, so 0 hides nothing. MasqueListes sets the real masks
// later in the opening and again after each change.
void TGenFormModel::EffaceMasques()
{
    for (const char* f : {"NatSource", "Schema", "NatureAlim", "CaractSource", "AmeLiaison", "MetalSPo", "CabMode",
                          "TypeHarmoniq", "ULMaxi"})
        FDatasets->MasquerValeurs(QLatin1String(f), 0);
}

// Sets the option only when it differs from the standard's reference, which spares a pass through
// SetOptCalc. It must run before SuspendOptions: done afterwards, the value would be lost when the
// remembered options are put back.
void TGenFormModel::OptionC15500()
{
    TProjectDocument* doc = FSource.Affaire();
    if (!doc)
        return;
    const bool guide = genform::EstReferenceC15500(doc->FRecCan.DefVar.RefCalculIk.text());
    if (bool(doc->FOptCalc.OptCalc.CalculsSuivantC15500) == guide)
        return;
    TOptCalcul options = doc->FOptCalc;
    options.OptCalc.CalculsSuivantC15500 = guide;
    doc->SetOptCalc(options);
}

// With a project maximum of 4, a record holding 6 phase conductors gets the bounds 1 to 6, and one
// holding 2 gets 1 to 4. A record made under a larger maximum thus keeps its count instead of
// falling outside its own bounds.
void TGenFormModel::BornesConducteurs()
{
    const TProjectDocument* doc = FSource.Affaire();
    const int maxi = doc ? doc->FRecCan.MaxCondParalManu : 0;
    const std::pair<const char*, int> champs[] = {{"NBPHG", FRec.NbPHG}, {"NBNEG", FRec.NbNEG}, {"NBTG", FRec.NBTG}};
    for (const auto& [champ, valeur] : champs)
        FDatasets->SetBornes(QLatin1String(champ), 1, std::max(maxi, valeur));
}

std::pair<int, int> TGenFormModel::BornesNombre(const QString& champ) const
{
    const auto [lo, hi] = FDatasets->Bornes(champ);
    return {int(lo), int(hi)};
}

// Describes the link to the project as its current circuit. Only the fields named here are
// written; the rest of that circuit stays as the supply prepared it. It also repairs the record on
// the way: a count NBTG of 0 becomes 1 in the working copy before it is copied.
void TGenFormModel::CircuitCourant()
{
    TProjectDocument* doc = FSource.Affaire();
    if (!doc)
        return;
    // Over the link the supply prepared for the results window (its
    // reference, devices, options), which stays shown.
    TRecCir& c = doc->FRecFer.DonEcranCir;
    c.DataSais.Pose.setText(FRec.PoseG.text());
    c.DataHors.KSurC = 1.0f;
    // The current of the record is divided by 1000 for the circuit: 25000 becomes 25.
    c.CtrlX1.ICCCrLimite = FRec.Ip3SecHT / 1000.0f;
    c.CirConformite.IpNonLimAval = FRec.Ip3SecHT / 1000.0f;
    c.DataSais.AmeCable = FRec.AmeLiaison;
    c.DataSais.Longueur = FRec.LTRTGBT;
    c.DataForc.NBCPH = FRec.NbPHG;
    c.DataForc.SPH = FRec.SPHG;
    c.DataForc.NBCN = FRec.NbNEG;
    c.DataForc.SN = FRec.SNEG;
    if (FRec.NBTG == 0)
        FRec.NBTG = 1;
    c.DataForc.NBCPE = FRec.NBTG;
    c.DataForc.SPE = FRec.STG;
    // The main board keeps its protections twice, for the normal and for the backup supply; the
    // link takes those of the side this supply feeds.
    const TTabData& t = FSource.FTabAval.TabData;
    c.DataSais.ProtBase = FIsNormal ? t.ProtTabN : t.ProtTabS;
    c.DataSais.ProtUC = FIsNormal ? t.ProtUCN : t.ProtUCS;
    c.CirCalcule = FRec.NatSource == 6 ? TTypeCalcul(4) : TTypeCalcul(0);
    c.DataSais.CabContenu = FRec.NatureAlim;
}

// Makes the project's cable catalogue that of the supply's manufacturer and describes the link's
// cable in the current circuit. The code returned by the reading goes into the circuit; the
// working copy keeps its own. If the catalogue cannot be read, the circuit's cable is left as it
// is.
void TGenFormModel::CatalogueCablesLiaison()
{
    TProjectDocument* doc = FSource.Affaire();
    if (!doc)
        return;
    QString code;
    try {
        code = TFerCables::RelitFerCables(doc, FRec.CableCodeConstTKR.text(), FRec.Repere.text());
    } catch (const std::exception&) {
        return;
    }
    // The current circuit's cable is the link's.
    TRecCir& c = doc->FRecFer.DonEcranCir;
    c.CableCodeConstTKR.setText(code.left(5));
    c.DataSais.AmeCable = FRec.AmeLiaison;
    c.DataSais.TypCable.setText(FRec.TypKanTr.text());
    c.CodeCPRCable = FRec.CodeCPRCable;
    c.CodeCPRCableForce = FRec.CodeCPRCableForce;
    c.DataSais.Pose.setText(FRec.PoseG.text());
}

// Replaces contents the supply does not allow by the first allowed one. When nothing at all is
// allowed the record is kept, as there is no value to put in its place. FOldPolarite then
// remembers the result, changed or not.
void TGenFormModel::ValideContenu()
{
    const std::vector<TValeurListe> permis = Contenus();
    if (!permis.empty() && LibelleDe(permis, int(FRec.NatureAlim)).isEmpty())
        FRec.NatureAlim = TContenu(permis.front().first);
    FOldPolarite = FRec.NatureAlim;
}

// The code belongs to the tables loaded in the project, not to the name in the record. It is 0
// without a project.
int TGenFormModel::CodeNorme() const
{
    const TProjectDocument* doc = FSource.Affaire();
    return doc ? int(doc->FRecCan.DefVar.CODE_NORME) : 0;
}

bool TGenFormModel::LectureSeule() const
{
    const TProjectDocument* doc = FSource.Affaire();
    return doc && doc->ModifInterdite();
}

// Both conditions are needed: FirstInit locks the supply of a read-only project, but SetVerrou can
// release that lock, and the project still may not be modified.
bool TGenFormModel::Verrouille() const { return FRec.Verrou || LectureSeule(); }

// Gathers afresh, at each call, what the layout needs beyond the records. Without a project the
// defaults of the structure hold, among them a CENELEC standard and code 0. Nothing is written to
// the records here.
genform::TContexteMiseEnPage TGenFormModel::Contexte() const
{
    genform::TContexteMiseEnPage c;
    const TProjectDocument* doc = FSource.Affaire();
    c.normale = FIsNormal;
    c.oldNatSource = FOldNatSource;
    c.raccordVisible = !FIsNormal;
    // The HV box program, offered by the settings once it was found.
    const TSourceHVTools outils = SourceHVTools();
    // Both are needed: the setting that offers the program and a path to it.
    c.boxHT = outils.boxHT && !outils.programmeBoxHT.isEmpty();
    // The import of an HV design project, where the program can read one.
    c.importHT = outils.importHT && bool(OuvreAffaireHT);
    if (doc) {
        c.codeNorme = doc->FRecCan.DefVar.CODE_NORME;
        c.refIk = doc->FRecCan.DefVar.RefCalculIk.text();
        c.cenelec = doc->FRecCan.DefVar.BCENELEC;
        c.marine = doc->FRecCan.DefVar.IsTypeMarine;
        c.calcSpoParTab = doc->FOptCalc.OptCalc.CalcSpoParTab;
        c.awg = doc->FerCables && doc->FerCables->Sections().IsAWG();
        c.presenceReseauTerre = doc->FOptCalc.OptCalcCab.PresenceReseauTerre;
        c.tnImpedAutorise = doc->FRecCan.DefVar.IsTNImpedAutorise;
        c.tauxHarmo = doc->FRecCan.DefVar.IsHarmoCEI;
        c.fireSafety = IsFireSafetyVisible(doc->FRecCan.DefVar.CODE_NORME);
        // The calculation guide's rules of the link's "PE jointif".
        bool valeur = FRec.IsPEAccole;
        // The value goes in as the record has it and comes out as the guide's rules leave it. It
        // is carried in the context, and FRec.IsPEAccole is not touched by this method.
        ParamGuideC15500(*doc, c.peJointifVisible, c.peJointifEnabled, valeur, FRec.KNG, doc->FRecCan.CabPol,
                         FRec.CabMode, FRec.NatureAlim);
        c.peJointifValeur = valeur;
    }
    return c;
}

// Worked out again at each call from the current working copies, so a setter that asks it whether
// an editor is visible or enabled gets the state before its own change.
genform::TMiseEnPage TGenFormModel::MiseEnPage() const { return genform::MiseEnPageSource(FRec, FRecHT, Contexte()); }

QStringList TGenFormModel::PagesVisibles() const
{
    QStringList l;
    for (const QString& nom : genform::NomsPages())
        if (genform::PageVisible(nom, FRec.NatSource, CodeNorme(), FRec.NatSource != 6))
            l << nom;
    return l;
}

// Decides whether the dialog may close. The consistency of the forced impedances is asked of the
// supply with the working copy in its place, and whatever that check writes into the record is
// dropped. The catalogue is looked at only when the first control lets the dialog close, so the
// user gets one reason at a time.
genform::TFermeture TGenFormModel::ControleFermeture(const QString& puissanceTexte) const
{
    const TRecSource saved = FSource.FData;
    FSource.FData = FRec;
    const bool completes = FSource.ImpedForceesCoherentes(FRec.NatSource);
    FSource.FData = saved;
    genform::TFermeture f = genform::ControleFermeture(FRec.NatSource, puissanceTexte, completes);
    if (f.permise)
        if (const QString catalogue = ControleCatalogue(); !catalogue.isEmpty())
            f = {false, catalogue};
    return f;
}

// An empty text means nothing to object. The question arises only for a transformer or a generator
// set described by the catalogue, with a power above 0 and no link to an HV project. A transformer
// must pass IsTransfoOk for its power; a generator set needs the exact rating: 110 kVA is refused
// if the table has 100 and 125.
QString TGenFormModel::ControleCatalogue() const
{
    const TProjectDocument* doc = FSource.Affaire();
    const uint8_t n = FRec.NatSource;
    if (!doc || FRec.CaractSource != 1 || (n != 1 && n != 2) || FRec.PSource <= 0 || FRecHT.ckFerlanHT == 1)
        return {};
    const TDtaCons2& tables = doc->FRecCan.DtaCons2;
    if (n == 1) {
        for (const TTypTR& tr : tables.TabTR)
            if (TSource::IsTransfoOk(tr, FRec, false, FRec.PSource))
                return {};
        return QStringLiteral("Aucun transformateur de %1 kVA ne correspond à la source dans le catalogue %2 du "
                              "fichier %3 (tension, isolant, puissance).\rChoisissez une puissance de la liste, ou "
                              "basculez en mode \"Caract. d'après\" Ukr, Pkrt ou Rt Xt.")
            .arg(FRec.PSource)
            .arg(FRec.CatalogueTransfo.text().trimmed(), FRec.FichierSource.text());
    }
    for (const TTypGE& ge : tables.TabGE)
        if (ge.PNominale == FRec.PSource)
            return {};
    return QStringLiteral("Aucun groupe électrogène de %1 kVA dans le fichier %2.\rChoisissez une puissance de la "
                          "liste, ou basculez en mode \"Caract. d'après\" X'd, X0.")
        .arg(FRec.PSource)
        .arg(FRec.FichierSource.text());
}

// The rules come first because they may change fields the masks are worked out from; the masks
// come second because they replace hidden values in the record; the datasets are loaded last so
// that they show the outcome of both. The method does not mark the record as modified: that is
// left to the callers. Without a project the frequency code is 1.
void TGenFormModel::AppliqueRegles()
{
    const TProjectDocument* doc = FSource.Affaire();
    const uint8_t frequence = doc ? FreqToCode(doc->FRecCan.DefVar.NrmFrequence) : uint8_t(1);
    genform::ReglesMiseEnPage(FRec, FRecHT, Contexte(), frequence);
    // The touch-voltage limit among those the nature offers.
    FRec.ULMaxi = genform::ULMaxiDeLaSource(FRec.ULMaxi, FRec.NatSource);
    MasqueListes();
    Synchronise();
}

// Goes one way, from the working copies to the datasets; Apply makes the return trip.
void TGenFormModel::Synchronise()
{
    FDatasets->ChargeSource(FRec);
    FDatasets->ChargeSelectiviteHT(FRecHT);
}

// A bit set means a nature to hide. The result depends on the project as well as the record: its
// circuits, the protection of the main board and the presence of a backup supply. The old nature
// is passed along, which is why SetNature keeps FOldNatSource at the previous value while it calls
// Change.
genform::TMasque TGenFormModel::MasqueNatures() const
{
    genform::TNaturesPermises p;
    TProjectDocument* doc = FSource.Affaire();
    p.secours = !FIsNormal;
    if (doc) {
        auto& circuits = doc->Circuits();
        p.projetAvecCircuits = circuits.Count() > 0;
        p.protTabN = FSource.FTabAval.TabData.ProtTabN;
        p.c15100France = doc->FRecCan.DefVar.IsC15100France;
        // A battery feeds no motor, busbar trunking, capacitor or transformer, and has no backup beside it.
        p.batterieAutorisee = FIsNormal && !doc->SecoursExiste();
        // Circuits are counted from 1, and the loop stops at the first one a battery cannot feed.
        // A single circuit with Recept 7 is enough to withdraw the battery from the list.
        for (int i = 1; i <= circuits.Count() && p.batterieAutorisee; ++i)
            if (const TIdx* idx = circuits.GetIdx(i); idx && (idx->Recept == 1 || idx->Recept == 7 ||
                                                             idx->Recept == 8 || idx->Recept == 9))
                p.batterieAutorisee = false;
    }
    return genform::MasqueNature(FRec.NatureAlim, FRec.NatSource, FOldNatSource, p);
}

void TGenFormModel::MasqueListes()
{
    using genform::Bit;
    // Besides setting the masks this method corrects the record: CaractSource and CabMode move to
    // an offered value when theirs is hidden. It has to run before Synchronise, or the datasets
    // would still show the hidden value.
    TGenFormDatasets& ds = *FDatasets;
    // The natures: the current one stays offered.
    ds.MasquerValeurs(QStringLiteral("NatSource"), TLstMask(MasqueNatures() & ~Bit(FRec.NatSource)));
    // The characteristics modes, the record's replaced by the first offered.
    const genform::TMasque caract = genform::MasqueCaractSource(FRec.NatSource, CodeNorme(), FRec.CouplageTr);
    ds.MasquerValeurs(QStringLiteral("CaractSource"), TLstMask(caract));
    // For the other natures the mode is left as it is, hidden or not.
    if (FRec.NatSource == 1 || FRec.NatSource == 2)
        FRec.CaractSource = genform::PremiereValeurPermise(caract, FRec.CaractSource, 1, 5);
    // The cable modes of the link; a hidden mode is replaced.
    const genform::TMasque cab = MasqueCabModes();
    ds.MasquerValeurs(QStringLiteral("CabMode"), TLstMask(cab));
    if (FRec.LiaisonTrTGBT != TLiaison::tlNeant)
        FRec.CabMode = TModePol(genform::CabModePermis(cab, uint8_t(FRec.CabMode)));
    // A battery's earthing: no TT, no IT with neutral.
    ds.MasquerValeurs(QStringLiteral("Schema"), FRec.NatSource == 8 ? TLstMask(Bit(2) | Bit(4)) : TLstMask(0));
    // The coupling YNyn only under the standards that define it.
    const int code = CodeNorme();
    // Value 4 is hidden except under the codes 96 and 110. A mask of 0 offers the whole list.
    ds.MasquerValeurs(QStringLiteral("CouplageTr"), code == 96 || code == 110 ? TLstMask(0) : TLstMask(Bit(4)));
    // The conductors the supply allows.
    TLstMask contenus = 0;
    const std::vector<TValeurListe> permis = Contenus();
    // Contenus gives the allowed values and the mask wants the opposite, so a bit is set for each
    // of the eleven values that has no caption in the allowed list.
    for (int v = 1; v <= 11; ++v)
        if (LibelleDe(permis, v).isEmpty())
            contenus |= TLstMask(Bit(v));
    ds.MasquerValeurs(QStringLiteral("NatureAlim"), contenus);
    // The HV curves 6 to 11 are never offered.
    TLstMask courbes = 0;
    for (int v = 6; v <= 11; ++v)
        courbes |= TLstMask(Bit(v));
    ds.MasquerValeursHT(QStringLiteral("TypeCourbeProtHT"), courbes);
}

// A mask of modes to hide, by the nature, the contents, the standard and whether the cable family
// is a twisted one. When there is no catalogue or no family the cable counts as not twisted, and
// without a project the standard counts as CENELEC.
genform::TMasque TGenFormModel::MasqueCabModes() const
{
    const TProjectDocument* doc = FSource.Affaire();
    const bool torsade = doc && doc->FerCables && !FRec.TypKanTr.text().isEmpty() &&
                         doc->FerCables->IsFamilleTorsade(FRec.TypKanTr.text());
    const bool cenelec = doc ? bool(doc->FRecCan.DefVar.BCENELEC) : true;
    return genform::MasqueCabMode(FRec.NatSource, torsade, cenelec, FRec.NatureAlim);
}

// A mode is offered when two tests agree: the mask does not hide it, and ValideCaractSource gives
// it back unchanged for the present kind of link. A mode that function would replace by another is
// left out. The kind of link must thus be up to date in the record before the list is asked for.
std::vector<TValeurListe> TGenFormModel::ModesCable() const
{
    static const std::vector<TValeurListe> tous{{1, QStringLiteral("Multiconducteur")},
                                                {2, QStringLiteral("Multiconducteur et PE")},
                                                {4, QStringLiteral("Unipolaires en trèfle")},
                                                {5, QStringLiteral("Unipolaires jointifs")},
                                                {6, QStringLiteral("Unipolaires espacés")},
                                                {8, QStringLiteral("Canalisation préfabriquée")}};
    const genform::TMasque masque = MasqueCabModes();
    const uint8_t genre = uint8_t(FRec.LiaisonTrTGBT);
    std::vector<TValeurListe> l;
    for (const TValeurListe& v : tous)
        if (!(masque & genform::Bit(v.first)) && ValideCaractSource(uint8_t(v.first), genre, true) == v.first)
            l.push_back(v);
    return l;
}

// The list of ModesCable is the guard: a mode without a caption there is refused.
void TGenFormModel::SetCabMode(int mode)
{
    if (mode == int(FRec.CabMode) || LibelleDe(ModesCable(), mode).isEmpty())
        return;
    FRec.CabMode = TModePol(mode);
    Change();
}

// Takes the HV currents from the working copy as it now stands, so callers run it after the
// changes of power or voltage are done. A fuse rating of 0 means none chosen and is left alone;
// another is checked again, since the current it must suit has just been recalculated. The
// datasets are not loaded here.
void TGenFormModel::MajCourantsHT()
{
    FRecHT.IbTrHT = TSource::CalculIbTrHT(FRec);
    FRecHT.IkHT = TSource::CalculIkTrHT(FRec);
    if (FRecHT.ProtHT.NatProtHT == TNatProtHT::pht_Fus && FRecHT.ProtHT.CalibreFusHT != 0)
        FRecHT.ProtHT.CalibreFusHT =
            genform::ValideCalibreFusHT(FRecHT.ProtHT.CalibreFusHT, CalibresFusHT(), -1, FRecHT.IbTrHT);
}

// The numbers are those of NatSource in the record, and the tests on the nature throughout the
// model rely on them, such as 8 for the battery or 6 for the monitored-power connection.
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

// The numbers must stay equal to the values of TLiaison, since SetLiaison converts the number
// chosen directly to that type.
std::vector<TValeurListe> TGenFormModel::Liaisons()
{
    return {{0, QStringLiteral("Aucune")},
            {1, QStringLiteral("Câbles unipolaires")},
            {2, QStringLiteral("Canalisation préfabriquée")},
            {3, QStringLiteral("Câbles multipolaires")}};
}

// The present nature is listed even when the mask hides it, so an existing supply can always show
// what it is.
std::vector<TValeurListe> TGenFormModel::NaturesPermises() const
{
    const genform::TMasque masque = MasqueNatures();
    std::vector<TValeurListe> l;
    for (const TValeurListe& v : Natures())
        if (v.first == FRec.NatSource || !(masque & genform::Bit(v.first)))
            l.push_back(v);
    return l;
}

std::vector<TValeurListe> TGenFormModel::Contenus() const
{
    // The contents the supply's nature and earthing system exclude, as the
    // calculation finds them on the working copy.
    const TRecSource saved = FSource.FData;
    // Exchanged by hand because the method is const and cannot take a changed record back;
    // ListPolarite is asked only for the exclusions. Each bit of the set stands for the content of
    // the same number, 1 to 11, and bit 0 is not used.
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

// The empty text for a value not in the list serves as a membership test across the model, so no
// list may contain an entry with an empty caption.
QString TGenFormModel::LibelleDe(const std::vector<TValeurListe>& liste, int valeur)
{
    for (const TValeurListe& v : liste)
        if (v.first == valeur)
            return v.second;
    return {};
}

// The usual end of a setter: the record is marked for recalculation and the rules are applied. A
// setter whose value does not call for a new calculation, such as SetLongueurCableHT, sets
// FModified and applies the rules itself.
void TGenFormModel::Change()
{
    FModified = true;
    FRec.ARecalculer = true;
    AppliqueRegles();
}

// A name must be free among the circuits, the boards, the busbar trunkings and the other supply,
// the last compared without regard to case. The supply's own present name is not set apart here:
// SetRepere skips the check when only the case changes.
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

// The name is cleaned before it is judged: tabs become blanks, the ends are trimmed and 25
// characters are kept. The answer is false for an empty name, without a message, and true for the
// name already in place. Only a name in use gives a message.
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
    // The main board names its feeder, so both must change together. The board's data has no
    // working copy in the model: it is written at once.
    FRec.Repere.setText(name);
    // The main board's feeder on the supply's side is the supply.
    if (FIsNormal)
        FSource.FTabAval.TabData.CircAmontN.setText(name);
    else
        FSource.FTabAval.TabData.CircAmontS.setText(name);
    Change();
    return true;
}

// The new nature is written before AppliqueNature, which reads it from the record and takes the
// former one as its argument. The contents are checked after the defaults, because these may have
// changed them, and the HV currents come last, from the finished record.
void TGenFormModel::SetNature(int nature)
{
    if (nature < 1 || nature > 10 || nature == FRec.NatSource)
        return;
    const uint8_t ancienne = FRec.NatSource;
    FRec.NatSource = uint8_t(nature);
    AppliqueNature(ancienne);
    // The catalogue file of the new nature, and contents it allows.
    FSource.CtrlFicSource(FRec.NatSource, FRec);
    const std::vector<TValeurListe> permis = Contenus();
    if (!permis.empty() && LibelleDe(permis, int(FRec.NatureAlim)).isEmpty())
        FRec.NatureAlim = TContenu(permis.front().first);
    // The equipment data of the nature's catalogue file.
    if (TProjectDocument* doc = FSource.Affaire(); doc && (FRec.NatSource == 1 || FRec.NatSource == 2))
        doc->DonAppGen(FRec.NatSource, FRec.FichierSource.text());
    // While Change runs, the layout and the mask of natures must see the nature being left; once
    // done, the present nature becomes the reference for the next change.
    FOldNatSource = ancienne;
    Change();
    FOldNatSource = FRec.NatSource;
    MajCourantsHT();
    // The recent standards those of the new nature.
    if (FInitialise)
        FiltreNormesRecentes();
}

// Gives the record the defaults of its new nature, in one of three ways. An upstream nature, such
// as a board given by Ik, gets its currents. A nature with a link that follows an upstream one, or
// none, gets a complete default link. Between two natures with a link nothing is reset: going from
// transformer to generator set keeps the length and the conductors.
void TGenFormModel::AppliqueNature(uint8_t ancienne)
{
    const uint8_t n = FRec.NatSource;
    const bool amont = genform::EstNatureAmont(n);
    // The working copy stands in the supply while its defaults are taken.
    const TRecSource saved = FSource.FData;
    FSource.FData = FRec;
    if (amont) {
        if (n == 3 || n == 8)
            FSource.InitCourantsParDefaut();
        // A single-phase current below 10 counts as not given and is taken as 80 % of the
        // three-phase one: 10000 gives 8000.
        if (n == 3 && FSource.FData.ICCMaxMonoG < 10)
            FSource.FData.ICCMaxMonoG = 0.8f * FSource.FData.ICCMaxG;
        if (n == 8) {
            TRecSource& r = FSource.FData;
            r.Frequence = 3;
            // Contents 8 to 11 are those a battery may have and are kept; another, such as 2,
            // "3P+N+PE", becomes tc2PT. The midpoint is dropped for contents 10 and 11 and for
            // both IT systems.
            const int a = int(r.NatureAlim);
            if (a == 10 || a == 11 || r.Schema == 1 || r.Schema == 4)
                r.WithPtMilieuDC = false;
            if ((r.WithPtMilieuDC && a != 8 && a != 9) || a < 8 || a > 11)
                r.NatureAlim = TContenu::tc2PT;
        }
        if (n == 3 || n == 8)
            FSource.FData.SToNeutre = 0;
    } else if (genform::EstNatureAmont(ancienne) || ancienne == 0) {
        // A supply with a link takes the defaults of one.
        TRecSource& r = FSource.FData;
        FSource.InitPccHT(r);
        r.CaractSource = 1;
        r.FichierSource.clear();
        r.UccOuXd = r.Xo = r.Pkrt = 0.1f;
        r.Rt = r.Xt = 0;
        r.PSource = 0;
        r.NbSourceMax = r.NbSourceMin = r.NbSources = 1;
        r.LTRTGBT = 10;
        r.LiaisonTrTGBT = TLiaison::tlCable;
        r.CabMode = TModePol::UNI_Trefle;
        r.AmeLiaison = 1;
        r.MetalSPo = 1;
        // A count of 0 becomes 1, as at least one conductor is required by the bounds of
        // BornesConducteurs. The sections beside them are taken as they are.
        const auto un = [](uint8_t v) { return v == 0 ? uint8_t(1) : v; };
        r.NbPHG = un(FSource.NBPHGX);
        r.SPHG = FSource.SPHGX;
        r.NbNEG = un(FSource.NBNEGX);
        r.SNEG = FSource.SNEGX;
        r.NBTG = un(FSource.NBTGX);
        r.STG = FSource.STGX;
        r.Npo = un(FSource.NpoX);
        r.Spo = FSource.SpoX;
    }
    FRec = FSource.FData;
    FSource.FData = saved;
    // The mask is worked out after the record is taken back, so that it sees the coupling the
    // defaults have left. The mode is kept if still offered, else the first offered from 1 to 5
    // replaces it.
    const uint64_t masque = genform::MasqueCaractSource(n, CodeNorme(), FRec.CouplageTr);
    FRec.CaractSource = genform::PremiereValeurPermise(masque, FRec.CaractSource, 1, 5);
}

void TGenFormModel::SetSchema(int schema)
{
    QString message;
    SetSchema(schema, message);
}

// The message warns and does not refuse: the earthing is changed in any case. The link with an HV
// project is released, the contents are brought to one the new earthing allows, and the forced
// impedances are dropped for a nature that is not upstream.
void TGenFormModel::SetSchema(int schema, QString& message)
{
    message.clear();
    if (schema < 1 || schema > 4 || schema == FRec.Schema)
        return;
    FRec.Schema = uint8_t(schema);
    FRecHT.ckFerlanHT = 0;
    // An earth network is kept under TN only.
    if (FRec.Schema != 3)
        FRec.ReseauTerre.TypeResTerre = TTypeReseauTerre::rt_SansResTe;
    // The contents are noted before they are corrected below, since the warning is about the
    // present ones. Going to IT without neutral (1) with P+N (6) warns, and so does leaving it
    // with 2P (8), provided a rated current is set.
    const int a = int(FRec.NatureAlim);
    if (FRec.NatSource != 8 && ((FRec.Schema == 1 && (a == 5 || a == 6)) || (FRec.Schema != 1 && (a == 8 || a == 9))) &&
        FRec.INTransfo != 0)
        message = QStringLiteral("Le passage en %1 modifie la polarité de la source.\rSi vous ne modifiez pas la "
                                 "tension, l'intensité nominale sera modifiée.")
                      .arg(LibelleDe(Schemas(), FRec.Schema));
    const std::vector<TValeurListe> permis = Contenus();
    if (!permis.empty() && LibelleDe(permis, int(FRec.NatureAlim)).isEmpty())
        FRec.NatureAlim = TContenu(permis.front().first);
    // Shown only if the warning on the polarity was not raised, because there is one message for
    // both.
    if (message.isEmpty() && FRec.NatSource >= 5 && FRec.NatSource <= 7 && FRec.Schema == 3)
        message = QStringLiteral("Vérifier que les conditions de mise en œuvre du TN sont conformes à la norme.");
    // Phase and neutral: the neutral is the phase's.
    if (FRec.NatureAlim == TContenu::tcPNT || FRec.NatureAlim == TContenu::tcPN) {
        FRec.NbNEG = FRec.NbPHG;
        FRec.SNEG = FRec.SPHG;
    }
    if (FRec.ImpedGforce && !genform::EstNatureAmont(FRec.NatSource))
        FRec.ImpedGforce = false;
    Change();
}

// The new technology must be in the record before the search, which reads its criteria there. Only
// the catalogue mode searches: in the others the characteristics are the user's and stay.
void TGenFormModel::SetTechnoTransfo(int techno, QString& message)
{
    message.clear();
    if (techno < 1 || techno > 2 || techno == FRec.TechnoTransfo || FRec.NatSource != 1)
        return;
    FRec.TechnoTransfo = uint8_t(techno);
    FRecHT.ckFerlanHT = 0;
    if (FRec.CaractSource == 1)
        PSourceChanged(message);
    Change();
}

void TGenFormModel::SetCatalogueTransfo(const QString& catalogue, QString& message)
{
    message.clear();
    const QString c = catalogue.trimmed().left(60);
    if (FRec.NatSource != 1 || c.compare(FRec.CatalogueTransfo.text().trimmed(), Qt::CaseInsensitive) == 0)
        return;
    FRec.CatalogueTransfo.setText(c);
    FRecHT.ckFerlanHT = 0;
    if (FRec.CaractSource == 1)
        PSourceChanged(message);
    Change();
}

QStringList TGenFormModel::CataloguesTransfo() const
{
    return FSource.GetListeFabricantsTransfo().split(u'\n', Qt::SkipEmptyParts);
}

// A contribution above the maximum is refused with a message and not cut down to it. Written as
// !(kva >= 0), the test also turns away a value that is not a number, for which kva < 0 would be
// false; the same form is used in other setters.
void TGenFormModel::SetContribMot(double kva, QString& message)
{
    message.clear();
    if (!(kva >= 0) || float(kva) == FRec.ContribMot)
        return;
    const int max = genform::ContributionMoteursMax(FRec);
    if (kva > max) {
        message = QStringLiteral("La contribution moteurs ne peut pas être supérieure à la puissance maxi de la "
                                 "source (%1 kVA)")
                      .arg(max);
        return;
    }
    FRec.ContribMot = float(kva);
    Change();
}

QString TGenFormModel::TexteContribMoteurs() const
{
    TProjectDocument* doc = FSource.Affaire();
    if (!doc)
        return {};
    return TContribMoteurs(*doc, FRec.NatureAlim, FRec.UTransfo, FRec.TypeGen).PuissanceMoteurs();
}

// The layout decides whether the box may be changed, so the rules of the calculation guide hold
// here as they do on the screen.
void TGenFormModel::SetIsPEAccole(bool on)
{
    const genform::TMiseEnPage m = MiseEnPage();
    if (on == bool(FRec.IsPEAccole) || !m.Visible(QStringLiteral("dxIsPEAccole")) ||
        !m.Enabled(QStringLiteral("dxIsPEAccole")))
        return;
    FRec.IsPEAccole = on;
    Change();
}

void TGenFormModel::SetResTerre(double ohms)
{
    // The comparison is made after the conversion to float. The record holds floats, and a typed
    // 0.1 as a double would otherwise never equal the stored value and would mark the supply
    // modified each time.
    if (!std::isfinite(ohms) || ohms < 0 || float(ohms) == FRec.ResTerre)
        return;
    FRec.ResTerre = float(ohms);
    Change();
}

// The box and its two values are checked and written as one, so the rules run once on a consistent
// set. One bad value refuses all three.
void TGenFormModel::SetTnsImpedant(bool on, double rn, double xn)
{
    if (!std::isfinite(rn) || !std::isfinite(xn) || rn < 0 || xn < 0)
        return;
    if (on == bool(FRec.IsTnsImpedant) && float(rn) == FRec.RnTns && float(xn) == FRec.XnTns)
        return;
    FRec.IsTnsImpedant = on;
    FRec.RnTns = float(rn);
    FRec.XnTns = float(xn);
    Change();
}

// A share below 1 stands for the whole: 0.5 gives 100. It is then limited by the supply's maximum
// if there is one, so with a maximum of 80 it becomes 80, and a rated current of 1000 A sizes the
// link for 800 A. The comparison with the present share comes after these corrections.
void TGenFormModel::SetRatioIn(double percent)
{
    if (!std::isfinite(percent))
        return;
    float r = percent < 1 ? 100.0f : float(percent);
    const float max = FSource.RatioInMaxValue();
    if (max > 0 && r > max)
        r = max;
    if (r == FRec.RatioIn)
        return;
    FRec.RatioIn = r;
    FRec.InConso = FRec.INTransfo * FRec.RatioIn / 100.0f;
    Change();
}

// The total leads here, and the maximum and minimum in service come down to it. With 3 sources, a
// maximum of 2 and a minimum of 2, asking for 1 gives a maximum of 1, then a minimum of 1, and the
// HV supplies are no longer in parallel. A larger total leaves both numbers alone.
void TGenFormModel::SetNbSources(int n)
{
    if (n < 1 || n > kNbSourcesMax || n == FRec.NbSources)
        return;
    FRec.NbSources = uint8_t(n);
    if (FRec.NbSources < FRec.NbSourceMax || FRec.NbSources > FRec.NbSourceMin + FRec.NbSourceMax) {
        if (FRec.NbSourceMax > FRec.NbSources)
            FRec.NbSourceMax = FRec.NbSources;
        if (FRec.NbSourceMin > FRec.NbSourceMax)
            FRec.NbSourceMin = FRec.NbSourceMax;
        if (FRec.NbSourceMax == 1)
            FRec.IsHTEnParallele = false;
    }
    FRecHT.ckFerlanHT = 0;
    Change();
}

// The minimum pushes the others up: with 2 sources and a maximum of 2, a minimum of 3 makes the
// maximum 3 and then the total 3. The message appears when the maximum had to follow, not when the
// minimum fits under it.
void TGenFormModel::SetNbSourceMin(int n, QString& message)
{
    message.clear();
    if (n < 1 || n > kNbSourcesMax || n == FRec.NbSourceMin)
        return;
    FRec.NbSourceMin = uint8_t(n);
    if (FRec.NbSourceMax < FRec.NbSourceMin) {
        FRec.NbSourceMax = FRec.NbSourceMin;
        if (FRec.NbSources < FRec.NbSourceMax)
            FRec.NbSources = FRec.NbSourceMax;
        if (FRec.NbSourceMin > 1)
            message = QStringLiteral("Le nombre de sources mini est supérieur à 1. Assurez-vous que cette "
                                     "configuration est correcte.");
    }
    Change();
}

// With a minimum of 3 and a maximum of 4, a new maximum of 2 puts the minimum at 1. A maximum
// above the total raises the total, so the order minimum, maximum, total holds afterwards.
void TGenFormModel::SetNbSourceMax(int n)
{
    if (n < 1 || n > kNbSourcesMax || n == FRec.NbSourceMax)
        return;
    FRecHT.ckFerlanHT = 0;
    FRec.NbSourceMax = uint8_t(n);
    // The minimum goes back to one, not to the new maximum.
    if (FRec.NbSourceMax < FRec.NbSourceMin)
        FRec.NbSourceMin = 1;
    if (FRec.NbSources < FRec.NbSourceMax)
        FRec.NbSources = FRec.NbSourceMax;
    Change();
}

// The duration goes with the kind: 0 without a safety supply, and 60 minutes when a kind is chosen
// and no duration is set. Changing from one kind to another keeps the duration already typed.
void TGenFormModel::SetVitalAlimSecours(int kind)
{
    if (kind < 0 || kind > 2 || kind == int(FRec.VitalAlimSecours))
        return;
    FRec.VitalAlimSecours = TTypeAlimSecuriteVital(kind);
    if (FRec.VitalAlimSecours == TTypeAlimSecuriteVital::tasNeant)
        FRec.VitalDureeFonct = 0;
    else if (FRec.VitalDureeFonct == 0)
        FRec.VitalDureeFonct = 60;
    Change();
}

void TGenFormModel::SetVitalDureeFonct(int minutes)
{
    // The duration is stored in one byte, hence the limit of 255.
    if (minutes < 0 || minutes > 255 || minutes == FRec.VitalDureeFonct ||
        FRec.VitalAlimSecours == TTypeAlimSecuriteVital::tasNeant)
        return;
    FRec.VitalDureeFonct = uint8_t(minutes);
    Change();
}

// Under the current C 15-100 standards the classes are 1, 2, 4 and 5; under the others 1 to 3. The
// rate is set to 0 because the former one belonged to the class being left.
void TGenFormModel::SetTypeHarmoniq(int classe)
{
    const bool actuelle = genform::EstNormeC15100Actuelle(CodeNorme());
    const int classeMax = actuelle ? 5 : 3;
    if (classe < 1 || classe > classeMax || (actuelle && classe == 3) || classe == FRec.TypeHarmoniq)
        return;
    FRec.TypeHarmoniq = uint8_t(classe);
    FRec.TauxHarmo = 0;
    Change();
}

// The same list as the editor shows decides, so contents excluded by the nature or the earthing
// cannot be set.
void TGenFormModel::SetContenu(int contenu)
{
    if (LibelleDe(Contenus(), contenu).isEmpty() || contenu == int(FRec.NatureAlim))
        return;
    FRec.NatureAlim = TContenu(contenu);
    Change();
}

void TGenFormModel::SetPuissance(int kva)
{
    QString message;
    SetPuissance(kva, message);
}

// The power is stored on 16 bits, hence the limit of 32767. The catalogue is searched with the new
// power first, the rules then see the data found, and the HV currents are calculated from the
// final record.
void TGenFormModel::SetPuissance(int kva, QString& message)
{
    message.clear();
    if (kva < 0 || kva > 32767 || kva == FRec.PSource)
        return;
    FRec.PSource = int16_t(kva);
    FRecHT.ckFerlanHT = 0;
    PSourceChanged(message);
    Change();
    MajCourantsHT();
}

// Looks up the characteristics for the present power and criteria, and works on both working
// copies. It does nothing for a power of 0 or an upstream nature, which have no equipment to look
// for. It neither marks the supply modified nor synchronises: the callers do so.
void TGenFormModel::PSourceChanged(QString& message)
{
    message.clear();
    TProjectDocument* doc = FSource.Affaire();
    if (!doc || FRec.PSource <= 0 || genform::EstNatureAmont(FRec.NatSource))
        return;
    // The working copies stand in the supply while its catalogue is searched.
    const TRecSource saved = FSource.FData;
    const TRecSelectiviteHT savedHT = FSource.FRecSelectiviteHT;
    FSource.FData = FRec;
    FSource.FRecSelectiviteHT = FRecHT;
    // The search may raise the project's data error. That state belongs to the calculation, so it
    // is noted here and put back once the search is over.
    const int32_t erreur = doc->FRecCan.IErrDon;
    int32_t r = 0;
    try {
        r = FSource.ChercheDonneesSource(FRec.NatSource);
    } catch (const std::exception&) {
        r = 1;
    }
    // The records are taken back whether something was found or not, so fields the search cleared
    // or filled before giving up are kept too.
    FRec = FSource.FData;
    FRecHT = FSource.FRecSelectiviteHT;
    FSource.FData = saved;
    FSource.FRecSelectiviteHT = savedHT;
    doc->FRecCan.IErrDon = erreur;
    // A failure is told only in the catalogue mode. An exception counts as nothing found, since it
    // sets the same result.
    if (r == 1 && FRec.CaractSource == 1)
        message = FRec.NatSource == 2
                      ? QStringLiteral("Calcul impossible, puissance non normalisée... (G1)")
                      : QStringLiteral("Calcul impossible: Il n'y a aucun élément correspondant aux critères dans le "
                                       "catalogue %1.")
                            .arg(FRec.CatalogueTransfo.text());
}

// Each mode starts from its own data: mode 3 from the fixed values below, modes 2, 4 and 5 from
// zeros with the no-load voltages taken again, mode 1 from the catalogue. For a transformer or a
// generator set the default catalogue replaces the one in the record, and in mode 1 its file is
// read before PSourceChanged searches.
void TGenFormModel::SetCaractSource(int caract, QString& message)
{
    message.clear();
    if (caract < 1 || caract > 5 || caract == FRec.CaractSource)
        return;
    // A set bit is a hidden mode, which is refused.
    if (genform::MasqueCaractSource(FRec.NatSource, CodeNorme(), FRec.CouplageTr) & genform::Bit(caract))
        return;
    FRec.CaractSource = uint8_t(caract);
    if (caract == 3) {
        FRec.UccOuXd = 30;
        FRec.Xo = 6;
        FRec.XSubt = 17;
    } else if (caract != 1) {
        FRec.Pkrt = FRec.Rt = FRec.Xt = 0;
        MajTensionsVides();
    }
    // The catalogue files of the nature, by default.
    const uint8_t n = FRec.NatSource;
    if (n == 1 || n == 2) {
        FRec.FichierSource.setText(FSource.FichiersParDefaut(n).left(25));
        FRec.CatalogueTransfo.setText(FSource.CatalogueParDefaut(n).left(60));
        if (TProjectDocument* doc = FSource.Affaire(); doc && caract == 1)
            doc->DonAppGen(n, FRec.FichierSource.text());
    }
    if (caract == 1)
        PSourceChanged(message);
    Change();
    MajCourantsHT();
}

// Sets the service voltage alone. SetTensionTexte is the one that also derives the no-load
// voltages again and searches the catalogue for the new voltage.
void TGenFormModel::SetTension(int volts)
{
    if (volts <= 0 || volts > 30000 || volts == FRec.UTransfo)
        return;
    FRec.UTransfo = int16_t(volts);
    Change();
}

// The type named a cable family or a busbar trunking of the former kind, so it is cleared together
// with its forcing. The former kind is kept in hand because ReselectionSections needs to know
// whether a busbar trunking is being left.
void TGenFormModel::SetLiaison(int liaison)
{
    if (liaison < 0 || liaison > 3 || liaison == int(FRec.LiaisonTrTGBT))
        return;
    const TLiaison avant = FRec.LiaisonTrTGBT;
    FRec.LiaisonTrTGBT = TLiaison(liaison);
    FRec.TypKanTr.clear();
    FRec.TypKGForce = false;
    // The cable mode one the new kind of link takes.
    if (liaison != 0)
        FRec.CabMode = TModePol(ValideCaractSource(uint8_t(FRec.CabMode), uint8_t(liaison),
                                                   !FRec.PE.text().trimmed().isEmpty()));
    RafraichitCanalisation();
    ReselectionSections(avant);
    Change();
}

// Selects the cable sections again after a change of link, for the natures 1, 2 and 6. Coming from
// a busbar trunking it is always done, there having been no cable before; otherwise only when
// IsModifPoleCableForPose says that the cable mode under this standard calls for it. A supply left
// without any link is turned away by SelectionneSections.
void TGenFormModel::ReselectionSections(TLiaison avant)
{
    TProjectDocument* doc = FSource.Affaire();
    const uint8_t n = FRec.NatSource;
    if (!doc || !doc->FerCables || !(n == 1 || n == 2 || n == 6) || FRec.LiaisonTrTGBT == TLiaison::tlCEP)
        return;
    const bool quitteCanalisation = avant == TLiaison::tlCEP;
    if (!quitteCanalisation &&
        !IsModifPoleCableForPose(doc->FRecCan.DefVar.CODE_NORME, FRec.CabMode, TModePol::Rien2))
        return;
    SelectionneSections();
}

void TGenFormModel::SetLongueur(int metres)
{
    if (metres < 0 || metres > 255 || metres == FRec.LTRTGBT)
        return;
    FRec.LTRTGBT = uint8_t(metres);
    Change();
}

// A method the cable accepts is taken as typed. Another is submitted to the check of the link, and
// if the proposal is not offered either, the first method of the list is used. When no list can be
// made, for want of a cable link or of tables, the text is accepted as it is.
void TGenFormModel::SetPose(const QString& pose)
{
    QString p = pose.trimmed().left(3);
    if (p == FRec.PoseG.text())
        return;
    TProjectDocument* doc = FSource.Affaire();
    const QStringList modes = ModesPose();
    if (doc && !modes.isEmpty() && !modes.contains(p, Qt::CaseInsensitive)) {
        // A method the cable does not allow: the check of the link proposes one.
        TRecCir cir{};
        const TRecSource saved = FSource.FData;
        FSource.FData = FRec;
        FSource.FData.PoseG.setText(p);
        FSource.PrepareCirLiaison(cir);
        FSource.FData = saved;
        p = VerifModePoseCable(*doc, cir, false, false).left(3);
        if (!modes.contains(p, Qt::CaseInsensitive))
            p = modes.front().left(3);
    }
    // Compared a second time: the correction may have led back to the present method, and nothing
    // has then changed.
    if (p == FRec.PoseG.text())
        return;
    FRec.PoseG.setText(p);
    Change();
}

// An empty list covers three cases: no project, no cable link, tables that cannot be read. Callers
// take it as no control possible and not as everything forbidden. The circuit asked about is
// prepared from the working copy, which is why it stands in the supply for that one call.
QStringList TGenFormModel::ModesPose() const
{
    TProjectDocument* doc = FSource.Affaire();
    if (!doc || !(FRec.LiaisonTrTGBT == TLiaison::tlCable || FRec.LiaisonTrTGBT == TLiaison::tlCableMulti))
        return {};
    TRecCir cir{};
    const TRecSource saved = FSource.FData;
    FSource.FData = FRec;
    FSource.PrepareCirLiaison(cir);
    FSource.FData = saved;
    try {
        return ModesPoseCable(*doc, cir);
    } catch (const std::exception&) {
        return {};
    }
}

void TGenFormModel::SetTypeLiaison(const QString& type)
{
    QString message;
    SetTypeLiaison(type, message);
}

// A type chosen for a busbar trunking is forced, so that RafraichitCanalisation keeps it if it is
// among the types offered; an empty text releases it. For a cable the former family is noted
// before it is replaced, because the temperature factor has to be carried from one insulation to
// the other.
void TGenFormModel::SetTypeLiaison(const QString& type, QString& message)
{
    message.clear();
    const QString t = type.trimmed().left(30);
    if (t == FRec.TypKanTr.text())
        return;
    const QString ancienne = FRec.TypKanTr.text();
    FRec.TypKanTr.setText(t);
    FRec.TypKGForce = FRec.LiaisonTrTGBT == TLiaison::tlCEP && !t.isEmpty();
    if ((FRec.LiaisonTrTGBT == TLiaison::tlCable || FRec.LiaisonTrTGBT == TLiaison::tlCableMulti) && !t.isEmpty())
        CoefTemperature(ancienne, message);
    RafraichitCanalisation();
    Change();
}

QStringList TGenFormModel::FabricantsCables() const
{
    try {
        return TFerCables::GetConstructeurs(FSource.Affaire()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    } catch (const std::exception&) {
        return {};
    }
}

// The supply's own code first, else that of the catalogue loaded in the project; empty if there is
// neither.
QString TGenFormModel::FabricantCable() const
{
    const QString code = FRec.CableCodeConstTKR.text().trimmed();
    if (!code.isEmpty())
        return code;
    const TProjectDocument* doc = FSource.Affaire();
    return doc && doc->FerCables ? doc->FerCables->CodeFabricant() : QString();
}

// The result has one label for each code, in the same order, so an index in one list is valid in
// the other. Lines in excess are cut off at the end.
QStringList TGenFormModel::LibellesFabricantsCables(const QStringList& codes) const
{
    if (codes.isEmpty())
        return {};
    QString texte = TranslateManufacturerNames(FSource.Affaire(), codes.join(QStringLiteral("\r\n")));
    texte.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList libelles = texte.split(QLatin1Char('\n'));
    // A line the translation lost keeps its code.
    for (int i = 0; i < codes.size(); ++i)
        if (i >= libelles.size())
            libelles << codes.at(i);
        else if (libelles.at(i).trimmed().isEmpty())
            libelles[i] = codes.at(i);
    return libelles.mid(0, codes.size());
}

// Applies to a cable link that is not locked. The catalogue is changed first, because the families
// and fire classes looked up afterwards are read from it.
void TGenFormModel::SetFabricantCable(const QString& choisi)
{
    TProjectDocument* doc = FSource.Affaire();
    const QString code = choisi.trimmed().left(5);
    if (!doc || Verrouille() || code.isEmpty() || code.compare(FRec.CableCodeConstTKR.text(), Qt::CaseInsensitive) == 0 ||
        !(FRec.LiaisonTrTGBT == TLiaison::tlCable || FRec.LiaisonTrTGBT == TLiaison::tlCableMulti))
        return;
    // Noted at the first change only, and from the supply's own record: after several tries the
    // destructor must return to the manufacturer of the opening, not to the one tried before the
    // last.
    if (!FFabricantChange) {
        FFabricantOuverture = FSource.FData.CableCodeConstTKR.text();
        FFabricantChange = true;
    }
    if (code.compare(QLatin1String("NOR1"), Qt::CaseInsensitive) == 0) {
        FRec.AmeLiaison = 2;
        FRec.CabMode = TModePol::MULTI;
    }
    // The project's catalogue is the manufacturer's.
    try {
        FRec.CableCodeConstTKR.setText(TFerCables::RelitFerCables(doc, code, FRec.Repere.text()).left(5));
    } catch (const std::exception&) {
        return;
    }
    // A family of the manufacturer for the cable mode; the core metal kept.
    const uint8_t ame = FRec.AmeLiaison;
    const QStringList familles = TypesLiaison();
    if (!familles.contains(FRec.TypKanTr.text(), Qt::CaseInsensitive))
        FRec.TypKanTr.setText(familles.isEmpty() ? QString() : familles.front().left(30));
    FRec.AmeLiaison = ame;
    // The fire class: a forced one is dropped, else the family's first.
    if (FRec.CodeCPRCableForce) {
        FRec.CodeCPRCableForce = false;
    } else {
        // The fire classes are looked up under the family's name without its temperature:
        // "XLPE-1KV (90°C)" is cut to "XLPE-1KV". A bracket that does not end in a temperature is
        // part of the name and stays.
        QString famille = FRec.TypKanTr.text();
        if (const int i = famille.indexOf(QLatin1String(" (")); i > 0 && famille.endsWith(QLatin1String("°C)")))
            famille = famille.left(i);
        try {
            FRec.CodeCPRCable = TFerCables::FindFirstClasseOf(doc, FRec.CableCodeConstTKR.text(), famille);
        } catch (const std::exception&) {
        }
    }
    Change();
}

// For a busbar trunking these are the types found by the last RafraichitCanalisation, so that
// method must have run since the link changed. For a cable the families of the present mode are
// read from the catalogue each time.
QStringList TGenFormModel::TypesLiaison() const
{
    const TProjectDocument* doc = FSource.Affaire();
    if (FRec.LiaisonTrTGBT == TLiaison::tlCEP)
        return FTypesKan;
    if (!doc || !doc->FerCables || !(FRec.LiaisonTrTGBT == TLiaison::tlCable || FRec.LiaisonTrTGBT == TLiaison::tlCableMulti))
        return {};
    try {
        return doc->FerCables->GetFamilles(FRec.CabMode).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    } catch (const std::exception&) {
        return {};
    }
}

// Chooses the busbar trunking again for the present supply and refreshes the types offered. The
// natures 3, 4, 6 and 8 are passed over, as is a link of another kind. A failure of the choice is
// not reported: the types offered are then those the supply last held.
void TGenFormModel::RafraichitCanalisation()
{
    TProjectDocument* doc = FSource.Affaire();
    const uint8_t n = FRec.NatSource;
    if (!doc || FRec.LiaisonTrTGBT != TLiaison::tlCEP || n == 3 || n == 4 || n == 6 || n == 8)
        return;
    // A link without its catalogue takes the project's busbar file.
    if (!doc->ModifInterdite() && FRec.ConstrucKan.text().trimmed().isEmpty()) {
        // The file already loaded in the project comes before the one named in the options. It is
        // not filled in when the project may not be modified.
        const TDtaCons* cons = doc->FRecCan.DtaCons.get();
        const QString fichier =
            cons && !cons->Kan.Fic.isEmpty() ? cons->Kan.Fic : doc->FOptCalc.NameCons.KanFichier.text();
        FRec.ConstrucKan.setText(genform::NomFichierSimple(fichier).left(25));
    }
    // The choice the calculation makes, on the working copy; the project's
    // error state is the calculation's, not the dialog's.
    const int32_t erreur = doc->FRecCan.IErrDon;
    // The choice works on the whole record and may change this factor, so the value before it is
    // kept for the case below.
    const float kng = FRec.KNG;
    try {
        SurLaSource([&] { FSource.ChoixCanalisationLiaison(); });
    } catch (const std::exception&) {
    }
    doc->FRecCan.IErrDon = erreur;
    FTypesKan = FSource.FTypesKanOfferts;
    FDatasets->ChangerListe(QStringLiteral("TypKanTr"), FTypesKan.join(QLatin1Char('\n')));
    const bool offert = FTypesKan.contains(FRec.TypKanTr.text().trimmed(), Qt::CaseInsensitive);
    // A type stays as the choice left it when it is both offered and forced, or when the grouping
    // factor is forced. In the other cases the factor is put back and the first type offered is
    // taken; with no type at all the name and its forcing are cleared.
    if ((!offert || !FRec.TypKGForce) && !FRec.KNGForce) {
        FRec.KNG = kng;
        if (FTypesKan.isEmpty()) {
            FRec.TypKanTr.clear();
            FRec.TypKGForce = false;
        } else {
            FRec.TypKanTr.setText(FTypesKan.front().left(30));
        }
    }
}

// Carries the temperature factor over to the new cable family. The ambient temperature is worked
// back from the present factor and the former insulation, rounded to a whole degree, then turned
// into a factor for the new insulation: 29.6 °C worked back is taken as 30 °C. A factor the user
// forced is not recalculated, but the resulting temperature is still checked against the cable's
// range.
void TGenFormModel::CoefTemperature(const QString& ancienne, QString& message)
{
    TProjectDocument* doc = FSource.Affaire();
    if (!doc || !doc->FerCables)
        return;
    TRecCir cir{};
    SurLaSource([&] { FSource.PrepareCirLiaison(cir); });
    cir.DataSais.TypCable.setText(FRec.TypKanTr.text());
    try {
        // The selection also places the catalogue on the link's cable; with no section found there
        // is no cable to judge, and the factor stays.
        if (SelectSectionsCir(*doc, cir) == 0)
            return;
    } catch (const std::exception&) {
        return;
    }
    const bool enterre = IsPoseEnterree(*doc, FRec.PoseG.text());
    const QString famille = FRec.TypKanTr.text();
    // The same ambient temperature for the new family; a previous family
    // whose insulation is unknown stands for no temperature, and the factor
    // is kept.
    const QString avant = ancienne.isEmpty() ? famille : ancienne;
    if (!FRec.KTGForce && TempMaxIsolant(*doc, avant) > 0) {
        const double t = std::nearbyint(CalculTempAmbiante(*doc, avant, enterre, FRec.KTG));
        FRec.KTG = CalculKT(*doc, famille, t, enterre);
    }
    const int t = int(std::nearbyint(CalculTempAmbiante(*doc, famille, enterre, FRec.KTG)));
    const TCableDB& db = doc->FerCables->DataDB();
    // A maximum of 0 means the catalogue gives no range. Outside the range the message warns and
    // the factor is kept.
    if (db.TempAmbMax > 0 && (t < db.TempAmbMin || t > db.TempAmbMax))
        message = QStringLiteral("La température ambiante (%1 °C) est en dehors de la fourchette de températures "
                                 "d'usage (%2 à %3 °C) du câble sélectionné")
                      .arg(t)
                      .arg(db.TempAmbMin)
                      .arg(db.TempAmbMax);
}

// The lock changes no result, so no recalculation is asked for and the rules are not applied.
void TGenFormModel::SetVerrou(bool value)
{
    if (value == bool(FRec.Verrou))
        return;
    FRec.Verrou = value;
    FModified = true;
}

void TGenFormModel::SetTensionTexte(const QString& texte)
{
    QString message;
    SetTensionTexte(texte, message);
}

// The text is turned into a voltage according to the nature, and an unchanged result stops here.
// The no-load voltages are renewed before the catalogue search so that it works on a record
// consistent with the new voltage. The link with an HV project is released.
void TGenFormModel::SetTensionTexte(const QString& texte, QString& message)
{
    message.clear();
    const int16_t v = genform::TensionBTSaisie(texte, FRec.NatSource);
    if (v == FRec.UTransfo)
        return;
    FRec.UTransfo = v;
    // The no-load voltages are derived again from the new one.
    FRec.UVideTransfo = 0;
    MajUTransfo();
    FRecHT.ckFerlanHT = 0;
    // A catalogue transformer of that voltage.
    if (FRec.CaractSource == 1 && (FRec.NatSource == 1 || FRec.NatSource == 2))
        PSourceChanged(message);
    Change();
    MajCourantsHT();
}

void TGenFormModel::SetCoefDes(bool coche)
{
    // SetIbForce calls the same rule; the last argument tells it which of the two boxes was used.
    genform::AppliqueFs(FRec, coche, false);
    Change();
}

void TGenFormModel::SetIbForce(bool coche)
{
    genform::AppliqueFs(FRec, coche, true);
    Change();
}

void TGenFormModel::SetKCompl(double value)
{
    // Accepts values above 0 and up to 10. The first test is written so as to refuse a value that
    // is not a number as well.
    if (!(value > 0) || value > 10 || float(value) == FRec.KCompl)
        return;
    FRec.KCompl = float(value);
    Change();
}

void TGenFormModel::SetCosPhi(double value)
{
    if (!(value >= 0.1) || value > 1 || float(value) == FRec.CosPhi)
        return;
    FRec.CosPhi = float(value);
    Change();
}

// Another HV voltage makes the data of the HV box program out of date, so its mark ckBoxHT is
// removed; then the HV currents are taken again.
void TGenFormModel::SetUnQ(int volts)
{
    if (volts <= 0 || volts == FRec.UnQ)
        return;
    FRec.UnQ = volts;
    FRecHT.ckBoxHT = 0;
    Change();
    MajCourantsHT();
}

// The minimum may not exceed the maximum, and the value just typed wins: with both at 500 MVA, a
// maximum of 300 brings the minimum down to 300. SetPccHTMin does the reverse and pushes the
// maximum up.
void TGenFormModel::SetPccHTMax(double mva)
{
    if (!(mva > 0) || mva == FRec.PccHTMax)
        return;
    FRec.PccHTMax = mva;
    if (FRec.PccHTMin > FRec.PccHTMax)
        FRec.PccHTMin = FRec.PccHTMax;
    FRecHT.ckFerlanHT = 0;
    Change();
    MajCourantsHT();
}

void TGenFormModel::SetPccHTMin(double mva)
{
    if (!(mva > 0) || mva == FRec.PccHTMin)
        return;
    FRec.PccHTMin = mva;
    if (FRec.PccHTMax < FRec.PccHTMin)
        FRec.PccHTMax = FRec.PccHTMin;
    FRecHT.ckFerlanHT = 0;
    Change();
    MajCourantsHT();
}

void TGenFormModel::SetRXQForce(bool on)
{
    if (on == bool(FRec.RXQForce) || !MiseEnPage().Enabled(QStringLiteral("dxRXQForce")))
        return;
    FRec.RXQForce = on;
    Change();
    MajCourantsHT();
}

// The index follows the order of the array below: 0 and 1 are the maxima, 2 and 3 the minima. The
// impedances can be typed only when they are forced. With RQMax at 0.2, typing 0.3 for RQMin
// raises RQMax to 0.3.
void TGenFormModel::SetImpedanceHT(int champ, double ohms)
{
    if (champ < 0 || champ > 3 || !std::isfinite(ohms) || ohms < 0 || !FRec.RXQForce)
        return;
    float valeurs[] = {FRec.RQMax, FRec.XQMax, FRec.RQMin, FRec.XQMin};
    if (valeurs[champ] == float(ohms))
        return;
    valeurs[champ] = float(ohms);
    FRec.RQMax = valeurs[0];
    FRec.XQMax = valeurs[1];
    FRec.RQMin = valeurs[2];
    FRec.XQMin = valeurs[3];
    // A maximum follows its minimum up, a minimum its maximum down.
    if (champ == 2 && FRec.RQMax < FRec.RQMin)
        FRec.RQMax = FRec.RQMin;
    if (champ == 3 && FRec.XQMax < FRec.XQMin)
        FRec.XQMax = FRec.XQMin;
    if (champ == 0 && FRec.RQMin > FRec.RQMax)
        FRec.RQMin = FRec.RQMax;
    if (champ == 1 && FRec.XQMin > FRec.XQMax)
        FRec.XQMin = FRec.XQMax;
    Change();
}

// The message explains the option that has just been switched on; it asks nothing, and switching
// off is silent.
void TGenFormModel::SetIsHTEnParallele(bool on, QString& message)
{
    message.clear();
    if (on == bool(FRec.IsHTEnParallele) || !MiseEnPage().Enabled(QStringLiteral("dxIsHTEnParallele")))
        return;
    FRec.IsHTEnParallele = on;
    if (on)
        message = QStringLiteral("Activer cette option provoquera la mise en parallèle des alimentations HT avec les "
                                 "transfos (Une alimentation HT différente pour chaque transfo en parallèle).\rNe "
                                 "cocher que dans ce cas ou pour compatibilité avec les affaires avant la version 53 "
                                 "de Pravelo.");
    Change();
}

// The maker, model, file, curve, rating and thresholds belong to the former kind and would mean
// nothing for the new one, so they are emptied together.
void TGenFormModel::SetNatProtHT(int kind)
{
    if (kind < 0 || kind > 2 || kind == int(FRecHT.ProtHT.NatProtHT))
        return;
    FRecHT.ProtHT.NatProtHT = TNatProtHT(kind);
    // A new kind of protection starts empty.
    FRecHT.ProtHT.FabProtHT.clear();
    FRecHT.ProtHT.ModelProtHT.clear();
    FRecHT.ProtHT.FicFusHT.clear();
    FRecHT.ProtHT.TypeCourbeProtHT = 0;
    FRecHT.ProtHT.CalibreFusHT = 0;
    FRecHT.ProtHT.SeuilIHTMax = FRecHT.ProtHT.SeuilTHTMax = 0;
    FRecHT.ProtHT.SeuilIHTMin = FRecHT.ProtHT.SeuilTHTMin = 0;
    FRecHT.ckFerlanHT = 0;
    Change();
}

void TGenFormModel::SetFicFusHT(const QString& name)
{
    // A base name only: the file is looked for under Base/Crb.
    QString nom = QString(name).replace(u'\\', u'/').section(u'/', -1).trimmed().left(50);
    if (nom == QLatin1String(".") || nom == QLatin1String(".."))
        nom.clear();
    if (nom == FRecHT.ProtHT.FicFusHT.text())
        return;
    FRecHT.ProtHT.FicFusHT.setText(nom);
    FRecHT.ckFerlanHT = 0;
    // The ratings are read from the file just named, so the name must be in the record first. The
    // rating is the first that suits the HV current.
    FRecHT.ProtHT.CalibreFusHT = genform::PremierCalibreFusHT(CalibresFusHT(), FRecHT.IbTrHT);
    Change();
}

// The rating is checked against the file and the HV current, and it is the checked value that is
// compared and stored; a typed rating may therefore leave the record unchanged.
void TGenFormModel::SetCalibreFusHT(float rating)
{
    if (!(rating >= 0))
        return;
    const float v = genform::ValideCalibreFusHT(rating, CalibresFusHT(), -1, FRecHT.IbTrHT);
    if (v == FRecHT.ProtHT.CalibreFusHT)
        return;
    FRecHT.ProtHT.CalibreFusHT = v;
    Change();
}

void TGenFormModel::SetLongueurCableHT(float metres)
{
    if (!(metres >= 0) || metres == FRecHT.CableHT.LongueurCableHT)
        return;
    FRecHT.CableHT.LongueurCableHT = metres;
    FRecHT.ckBoxHT = 0;
    FModified = true;
    AppliqueRegles();
}

// Keeps two orders that run opposite ways: the minimum current is at most the maximum one, and the
// time of the maximum threshold at most that of the minimum one. With currents 100 and 50, typing
// 40 for the maximum lowers the minimum to 40, while typing 120 for the minimum raises the maximum
// to 120.
void TGenFormModel::SetSeuilsHT(float iMax, float tMax, float iMin, float tMin)
{
    TRecProtHT& p = FRecHT.ProtHT;
    if (!(iMax >= 0) || !(tMax >= 0) || !(iMin >= 0) || !(tMin >= 0))
        return;
    // Worked out before the fields are overwritten, as they tell later which of the two thresholds
    // was typed.
    const bool iMaxChange = iMax != p.SeuilIHTMax, tMaxChange = tMax != p.SeuilTHTMax;
    p.SeuilIHTMax = iMax;
    p.SeuilTHTMax = tMax;
    p.SeuilIHTMin = iMin;
    p.SeuilTHTMin = tMin;
    // The threshold just typed wins: the other follows it.
    if (p.SeuilIHTMin > p.SeuilIHTMax) {
        if (iMaxChange)
            p.SeuilIHTMin = p.SeuilIHTMax;
        else
            p.SeuilIHTMax = p.SeuilIHTMin;
    }
    if (p.SeuilTHTMax > p.SeuilTHTMin) {
        if (tMaxChange)
            p.SeuilTHTMin = p.SeuilTHTMax;
        else
            p.SeuilTHTMax = p.SeuilTHTMin;
    }
    FModified = true;
}

namespace {
// Empty when the main window's services are not there.
QString RepBase()
{
    const TMainWindowServices* main = MainWindowServices();
    return main ? main->GetRepBase() : QString();
}
} // namespace

QStringList TGenFormModel::CalibresFusHT() const
{
    return genform::LitCalibresFusHT(genform::CheminFichierFusHT(RepBase(), FRecHT.ProtHT.FicFusHT.text()));
}

QStringList TGenFormModel::FichiersFusHT() const
{
    // The list starts with an empty entry, the choice of no file, and holds only that one when the
    // base folder is unknown.
    QStringList l{QString()};
    const QString base = RepBase();
    if (base.isEmpty())
        return l;
    const QDir crb(QDir(base).filePath(QStringLiteral("Crb")));
    for (const QString& f : crb.entryList({QStringLiteral("*.fsh"), QStringLiteral("*.FSH")}, QDir::Files, QDir::Name))
        l << f;
    return l;
}

// The boards the backup supply can be attached to; the normal supply has none to choose. The text
// returned by the project is one board to a line.
QStringList TGenFormModel::TableauxRaccordables() const
{
    QStringList l;
    TProjectDocument* doc = FSource.Affaire();
    if (!doc || FIsNormal)
        return l;
    const QString r = FSource.FTabAval.TabData.RepTab.text();
    TAfrListItems& items = doc->TableauxItems();
    // The board to attach: the current one when it is fed by the backup
    // alone, else a new name no board has.
    QString aRaccorder;
    const int n = r.isEmpty() ? 0 : items.NoItem(r);
    if (n > 0 && items.GetIdx(n) && items.GetIdx(n)->Distrib.ModeSecTab == 3) {
        aRaccorder = r;
    } else {
        // If a board is already called TGBTS the name tried next is TGBTS_, then TGBTS__, until
        // one is free.
        aRaccorder = QStringLiteral("TGBTS");
        while (items.NoItem(aRaccorder) > 0)
            aRaccorder += u'_';
    }
    QString texte;
    doc->Tableaux().ListeTabNRaccordab(false, r, texte, FSource.FTabAval.HorsData.ContenuTab,
                                       FSource.FTabAval.TabData.UsTab, FSource.FTabAval.TabData.TabNeutre, aRaccorder);
    l = texte.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // The present board stays in the list even when the project does not offer it, except where
    // the normal supply is a monitored-power connection.
    if (!r.isEmpty() && !l.contains(r)) {
        const TSourceData* normale = doc->SourceNormale();
        if (!(normale && normale->FData.NatSource == 6))
            l.prepend(r);
    }
    return l;
}

// Attaches the backup supply to an existing board or to a new one. All refusals come before the
// first change: no project, an empty name, the user's answer, a loop between the boards. After
// that the board is read or created, completed for the backup side, put in place of the supply's
// board and given the supply's voltages.
bool TGenFormModel::RaccordeTableau(const QString& texte,
                                    const std::function<bool(const QString& question)>& confirme, QString& message)
{
    message.clear();
    TProjectDocument* doc = FSource.Affaire();
    if (!doc || FIsNormal)
        return false;
    TListTableaux& boards = doc->Tableaux();
    const int nb = doc->TableauxItems().Count();
    QString entree = texte.trimmed();
    if (entree.isEmpty())
        entree = FSource.FTabAval.TabData.RepTab.text();
    const QString nom = genform::NomTableauRaccord(entree);
    if (nom.isEmpty())
        return false;
    int n = boards.NoItem(nom);
    // A name no board has makes a new board: the question says so.
    if (confirme) {
        const QString montre = n > 0 ? nom : nom + QStringLiteral(" (Nouveau tableau)");
        if (!confirme(QStringLiteral("Raccorder le tableau %1 au réseau secours ?").arg(montre)))
            return false;
    }
    // A new board takes the number after the last one, and it is that number the loop check is
    // given.
    const int cible = n > 0 ? n : nb + 1;
    const int actuel = FSource.FNumTableau;
    if (cible != FSource.OldNumTab && actuel > 0 && !VerifBouclage(*doc, actuel, cible)) {
        message = QStringLiteral("Impossible, risques de bouclage (C113)");
        return false;
    }
    FModified = true;
    // A copy is needed: the supply's board is replaced below, while its former data still serve
    // for the debugging mark and the protections of the backup side.
    const TRecTab ancien = FSource.FTabAval;
    TRecTab t{};
    bool lu = false;
    // Another existing board is read from the project, along with its UPS if it has one; the
    // present board is used as it stands in the supply. A board that cannot be read falls into the
    // creation below, under a new number.
    if (n > 0 && n != actuel) {
        lu = doc->LitTab(n, t);
        if (lu && t.HorsData.ASI_Oui)
            doc->LitAsi(t.TabEx.GUID.text(), FSource.FAsiAval);
    } else if (n > 0) {
        t = ancien;
        lu = true;
    }
    if (!lu) {
        // A new board: the values of the LV arrival's style, the project's
        // calculation options.
        n = nb + 1;
        t = TRecTab{};
        t.DebR.Signature = 0x24524424; // "$DR$"
        t.DebR.tRec = ancien.DebR.tRec;
        if (TStyleDef* styles = TStyleDef::Global()) {
            auto style = std::make_unique<TStyle>();
            if (styles->GetStylePrim(15, *style, true, false))
                styles->InitTabWithStylePrim(*style, AllStyleValues(), 3, false, true, t);
        }
        const TOptCalcul& o = doc->FOptCalc;
        t.IdxTempInter = o.OptCalcProt.IdxTempInter;
        t.IsCalcSI = o.OptCalc.IsCalcSI;
        t.IsCalcDU = o.OptCalc.IsCalcDU;
        t.IsCalcCI = o.OptCalc.IsCalcCI;
        t.IsCalcCC = o.OptCalc.IsCalcCC;
        t.TabData.kFoistT = o.OptBilanPuis.DefaultkFoist;
    }
    RestoreOldProtS(ancien, t);
    // These defaults fill only what is empty or 0, so a board already arranged for a backup keeps
    // its feeder and protections.
    if (t.TabData.CircAmontS.isEmpty())
        t.TabData.CircAmontS.setText(FRec.Repere.text().left(25));
    if (t.TabData.ProtTabS == 0)
        t.TabData.ProtTabS = 15;
    if (t.TabData.ProtUCS == 0)
        t.TabData.ProtUCS = 1;
    // Mode 3 is a board fed by the backup alone, which takes the new name and has no normal
    // feeder. Mode 2 is a board that has its normal feeder and gets the backup beside it.
    if (n == nb + 1 || t.TabData.CircAmontN.isEmpty()) {
        t.TabData.ProtTabN = 15;
        FModeCir = 3;
        t.TabData.RepTab.setText(nom);
        t.TabData.CircAmontN.clear();
        FRec.ARecalculer = true;
    } else {
        FModeCir = 2;
    }
    t.HorsData.ModeTab = FModeCir;
    // The board must be in the supply before MajTableauAval, which writes the voltages and phases
    // into it.
    FSource.FTabAval = t;
    // The board takes the supply's voltages and phases.
    SurLaSource([&] { FSource.MajTableauAval(); });
    FSource.FNumTableau = n;
    Change();
    return true;
}

namespace {

// The fields of the panels by their place in the record (packed: read and
// written by copy).
constexpr std::size_t kCourants[] = {offsetof(TRecSource, INTransfo), offsetof(TRecSource, ICCMaxG),
                                     offsetof(TRecSource, ICCMaxMonoG), offsetof(TRecSource, Ik2MinG),
                                     offsetof(TRecSource, ICCMonoG),  offsetof(TRecSource, IDG),
                                     offsetof(TRecSource, IfMaxG)};
// The position in this array is the index used by Impedance and SetImpedance. Reordering the
// entries would make each index read and write another field without any error.
constexpr std::size_t kImpedances[] = {
    offsetof(TRecSource, R0PhPhG), offsetof(TRecSource, R1PhPhG),  offsetof(TRecSource, XPhPhG),
    offsetof(TRecSource, XPhG),    offsetof(TRecSource, R0PhNG),   offsetof(TRecSource, R1PhNG),
    offsetof(TRecSource, XPhNG),   offsetof(TRecSource, XPhNGMin), offsetof(TRecSource, R0PhPeG),
    offsetof(TRecSource, R1PhPeG), offsetof(TRecSource, XPhPeG),   offsetof(TRecSource, XPhPeMinG)};
// These checks compare the number of entries with the counts the class announces; they cannot see
// a wrong order.
static_assert(std::size(kCourants) == TGenFormModel::kNbCourants);
static_assert(std::size(kImpedances) == TGenFormModel::kNbImpedances);

// In a packed record a float may lie at an address that does not suit its type, and reading it
// through a float pointer would be undefined behaviour. Copying the bytes is valid at any address.
// The offset must be that of a float field.
float LitChamp(const TRecSource& r, std::size_t offset)
{
    float v = 0;
    std::memcpy(&v, reinterpret_cast<const char*>(&r) + offset, sizeof v);
    return v;
}

void EcritChamp(TRecSource& r, std::size_t offset, float v)
{
    std::memcpy(reinterpret_cast<char*>(&r) + offset, &v, sizeof v);
}

bool Monophase(TContenu c)
{
    return c == TContenu::tcPNT || c == TContenu::tcPN || c == TContenu::tc1P || c == TContenu::tc1PT;
}

} // namespace

// An index outside the table gives 0 and not an error; Impedance does the same.
float TGenFormModel::Courant(int i) const
{
    return i >= 0 && i < kNbCourants ? LitChamp(FRec, kCourants[i]) : 0.0f;
}

// Index 1 is ICCMaxG, from which the two-phase maximum is calculated again at once. A negative
// value, one that is not a number or one above 10 million is refused.
void TGenFormModel::SetCourant(int i, float amperes)
{
    if (i < 0 || i >= kNbCourants || !(amperes >= 0) || amperes > 1e7f || Courant(i) == amperes || Verrouille())
        return;
    EcritChamp(FRec, kCourants[i], amperes);
    // Ik2 max follows Ik3 max.
    if (i == 1)
        FRec.Ik2MaxG = TSource::CalculIk2MaxG(FRec);
    Change();
}

float TGenFormModel::Impedance(int i) const
{
    return i >= 0 && i < kNbImpedances ? LitChamp(FRec, kImpedances[i]) : 0.0f;
}

void TGenFormModel::SetImpedance(int i, float ohms)
{
    if (i < 0 || i >= kNbImpedances || !(ohms >= 0) || ohms > 1000 || Impedance(i) == ohms || Verrouille())
        return;
    EcritChamp(FRec, kImpedances[i], ohms);
    Change();
}

// Hands the given impedances to the supply's cumulated values. This is done only where the
// impedances are given, by forcing or because the nature is a board by R and X; otherwise the
// cumulated values are the calculation's and stay. The four impedances to the protective conductor
// have no counterpart here.
void TGenFormModel::QuitteComplement()
{
    if (!FRec.ImpedGforce && FRec.NatSource != 4)
        return;
    FSource.FR0PhPhCum = FRec.R0PhPhG;
    FSource.FR1PhPhCum = FRec.R1PhPhG;
    FSource.FXPhPhCum = FRec.XPhPhG;
    FSource.FXPhCum = FRec.XPhG;
    FSource.FR0PhNCum = FRec.R0PhNG;
    FSource.FR1PhNCum = FRec.R1PhNG;
    FSource.FXPhNCum = FRec.XPhNG;
    FSource.FXPhNMinCum = FRec.XPhNGMin;
}

void TGenFormModel::SetImpedGforce(bool on)
{
    // A board given by R and X has its impedances given always.
    if (FRec.NatSource == 4 || on == bool(FRec.ImpedGforce) || Verrouille())
        return;
    FRec.ImpedGforce = on;
    Change();
}

// Clears the short-circuit currents and calculates them again from the maximum one. It returns
// false when the five are already 0, when the user declines and when the starting current is too
// small; only the last gives a message. For a single-phase supply ICCMaxMonoG is kept and the
// limit of 10 A on ICCMaxG does not apply.
bool TGenFormModel::InitIkParDefaut(const std::function<bool(const QString& question)>& confirme, QString& message)
{
    message.clear();
    TRecSource& r = FRec;
    if (Verrouille() || (r.Ik2MinG == 0 && r.ICCMaxMonoG == 0 && r.IDG == 0 && r.IfMaxG == 0 && r.ICCMonoG == 0))
        return false;
    if (!confirme || !confirme(QStringLiteral("Réinitialiser les Ik avec les valeurs par défaut ?")))
        return false;
    const bool mono = Monophase(r.NatureAlim);
    if (r.ICCMaxG <= 10 && !mono) {
        message = QStringLiteral("Ik max doit être supérieur à 10A");
        return false;
    }
    r.Ik2MinG = r.IDG = r.IfMaxG = r.ICCMonoG = 0;
    r.Ip1SecHT = 0;
    r.Ip3SecHT = 0;
    if (!mono)
        r.ICCMaxMonoG = 0;
    FModified = true;
    r.ARecalculer = true;
    Calcule();
    return true;
}

// The tests come first, so a refused kind changes nothing. Removing the network from a project
// that has circuits needs the user's consent and acts on the project's circuits at once; without a
// question to ask, the removal is refused.
bool TGenFormModel::SetTypeResTerre(int kind, const std::function<bool(const QString& question)>& confirme)
{
    TProjectDocument* doc = FSource.Affaire();
    if (kind < 0 || kind > 2 || kind == int(FRec.ReseauTerre.TypeResTerre) || !doc)
        return false;
    const genform::TContexteMiseEnPage c = Contexte();
    if (!genform::ReseauTerreApplicable(c.presenceReseauTerre, FRec.NatSource, FRec.Schema))
        return false;
    // A measured network is no choice for the upstream natures.
    if (kind == 1 && genform::EstNatureAmont(FRec.NatSource))
        return false;
    if (kind == 0 && doc->Circuits().Count() > 0) {
        if (!confirme || !confirme(QStringLiteral("Suppression du réseau de terre\rLa nature de l'affaire va changer "
                                                  "!\rVoulez-vous supprimer le réseau de terre ?")))
            return false;
        SuppressionResTerre(*doc);
    }
    // The defaults are given only when there was no network before. As the present kind was
    // refused above, the new one is then a real network; going from one kind of network to the
    // other keeps the values typed.
    const bool sansAvant = FRec.ReseauTerre.TypeResTerre == TTypeReseauTerre::rt_SansResTe;
    FRec.ReseauTerre.TypeResTerre = TTypeReseauTerre(kind);
    if (sansAvant)
        InitResTerreDefaut(*doc, FRec.ReseauTerre);
    // The contents are adapted on a local copy, so the record is written and checked against the
    // allowed list only if they really change.
    TContenu contenu = FRec.NatureAlim;
    if (kind != 0) {
        AdapteContenuResTerre(FRec.ReseauTerre.TypeResTerre, contenu);
    } else {
        contenu = ContenuAvecPE(contenu);
        FRec.NbPHGForce = false;
    }
    if (contenu != FRec.NatureAlim) {
        FRec.NatureAlim = contenu;
        const std::vector<TValeurListe> permis = Contenus();
        if (!permis.empty() && LibelleDe(permis, int(FRec.NatureAlim)).isEmpty())
            FRec.NatureAlim = TContenu(permis.front().first);
    }
    Change();
    return true;
}

// The element is 0, 1 or 2 for CP, CPP1 and CPP2, and another number gives no element and is
// refused. The four values are checked together before one is written, so an element is not left
// half changed.
void TGenFormModel::SetElementResTerre(int element, int longueur, int nombre, float section, float xteParM)
{
    TElementResTerre* e = element == 0   ? &FRec.ReseauTerre.CP
                          : element == 1 ? &FRec.ReseauTerre.CPP1
                          : element == 2 ? &FRec.ReseauTerre.CPP2
                                         : nullptr;
    if (!e || longueur < 0 || longueur > 32767 || nombre < 0 || nombre > 99 || !(section >= 0) || section > 1000 ||
        !(xteParM >= 0))
        return;
    if (e->Long == longueur && e->Nbre == nombre && e->SectionCu == section && e->XTeParM == xteParM)
        return;
    e->Long = int16_t(longueur);
    e->Nbre = int16_t(nombre);
    e->SectionCu = section;
    e->XTeParM = xteParM;
    Change();
}

void TGenFormModel::SetZteMesure(float ohms)
{
    if (!(ohms >= 0) || ohms == FRec.ReseauTerre.ZteMesure)
        return;
    FRec.ReseauTerre.ZteMesure = ohms;
    Change();
}

// The working copy takes the pasted record only when the paste succeeds. The contents are then
// checked, because the pasted data may come with contents this supply does not allow.
bool TGenFormModel::ColleDonnees()
{
    if (Verrouille())
        return false;
    const TRecSource saved = FSource.FData;
    FSource.FData = FRec;
    const bool ok = FSource.CollerDonnees();
    if (ok)
        FRec = FSource.FData;
    FSource.FData = saved;
    if (!ok)
        return false;
    const std::vector<TValeurListe> permis = Contenus();
    if (!permis.empty() && LibelleDe(permis, int(FRec.NatureAlim)).isEmpty())
        FRec.NatureAlim = TContenu(permis.front().first);
    Change();
    return true;
}

// Empty when the board has no UPS or when the UPS data are complete.
QString TGenFormModel::AvertissementAsi() const
{
    const TRecTab& t = FSource.FTabAval;
    if (!t.HorsData.ASI_Oui || CheckRecValues(FSource.FAsiAval.AsiData))
        return {};
    return QStringLiteral("Les données de l'ASI du réseau %1 sont incomplètes. Vérifiez les données.")
        .arg(t.TabData.RepTab.text());
}

// Only the catalogue mode has a list of ratings to offer; in the others BuildListePTransfo gets an
// empty one. It is a free function so that the list can be made for a record without a dialog.
genform::TListePuissances ListePuissancesSource(const TProjectDocument* doc, const TRecSource& rec)
{
    std::vector<int> catalogue;
    if (doc && rec.CaractSource == 1) {
        if (rec.NatSource == 1) {
            // The rating is multiplied by 1000 to give kVA, then rounded: 0.63 held in a float
            // gives 629.999995, which a plain conversion to int would turn into 629 instead of
            // 630.
            for (const TTypTR& tr : doc->FRecCan.DtaCons2.TabTR)
                if (TSource::IsTransfoOk(tr, rec, false, 0))
                    catalogue.push_back(int(std::lround(double(tr.Srt) * 1000.0)));
        } else if (rec.NatSource == 2) {
            for (const auto& ge : doc->FRecCan.DtaCons2.TabGE)
                catalogue.push_back(ge.PNominale);
        }
    }
    return genform::BuildListePTransfo(rec.NatSource, rec.CaractSource, rec.PSource, catalogue);
}

genform::TListePuissances TGenFormModel::ListePuissances() const { return ListePuissancesSource(FSource.Affaire(), FRec); }

} // namespace fer
