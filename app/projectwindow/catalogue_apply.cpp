/*
 * Carries a change of manufacturer files and cable defaults from the options into the project's
 * existing records. ParFicProc compares the old names with the chosen ones, asks how far the
 * change should go and passes the resulting set of member numbers to AffectCons. That walks the
 * supplies, circuits, boards and trunkings in turn; each walk leaves locked records alone, logs
 * old and new values, marks what changed for recalculation and writes it. File names come from the
 * chosen options, but cable defaults are read from the document, so these must be up to date
 * before the walks start. ParFicProc wraps everything in one undo step.
 */
#include "projectwindow/catalogue_apply.h"

#include "boards/board_list.h"
#include "boards/trunking_list.h"
#include "calcrules/cable_state.h"
#include "catalogues/fer_cables.h"
#include "catalogues/manufacturer_names.h"
#include "circuits/list_circuits.h"
#include "document/source_data.h"
#include "editing/recalc_marks.h"
#include "helpers/message_dialogs.h"
#include "sources/source.h"
#include "projectwindow/mdi_child.h"
#include "settings/option_changes.h"

#include <QRegularExpression>
#include <QWidget>
#include <cstring>
#include <map>

namespace fer {

namespace {

const QString kProtectionLabel = QStringLiteral("Fichier constructeur - protection -");

// The undo step, closed on every path.
class TUndoStep {
public:
    // Opens the step at construction, so the object's scope is the extent of the undoable action.
    TUndoStep(TMDIChild& child, const QString& name)
        : FChild(child)
    {
        FChild.BeginUndo(name);
    }
    ~TUndoStep()
    {
        // An exception leaving a destructor would end the program, above all while another one is
        // unwinding, so a failure of EndUndo is swallowed.
        try {
            FChild.EndUndo();
        } catch (...) {
        }
    }
    // A copy would call EndUndo a second time for a single BeginUndo.
    TUndoStep(const TUndoStep&) = delete;
    TUndoStep& operator=(const TUndoStep&) = delete;

private:
    TMDIChild& FChild;
};

// Writes one line per replaced file under the reference of the circuit or board; an empty list
// writes nothing.
void LogChanges(TMDIChild& child, const QString& ref, const std::vector<TProtFileChange>& changes)
{
    for (const TProtFileChange& c : changes)
        child.LogLine(ref, ChangeInfoText(kProtectionLabel, c.oldName, c.newName), mtInformation);
}

void LogHeading(TMDIChild& child, const QString& text) { child.LogLine(QString(), text, mtInformation); }

const QString kCableLabel = QStringLiteral("Fichier constructeur - câble -");

// The cable manufacturer and type the circuits follow, and the question
// about the cables already calculated.
struct TCableWalk {
    // Raises the question for a calculated circuit even when its protection files stay the same.
    bool question = false; // members 13 to 17
    bool maker = false;    // member 14
    bool type = false;     // member 16
    QString makerCode;
    QString cableType;
    uint8_t codeCPR = 0;
    bool codeCPRForce = false;
    uint8_t nbCabPE = 0;
    std::map<QString, QString> makerNames; // code -> display name
    // 0 means that the user is asked for each circuit; 100 or 101 is an answer given for all of
    // them.
    int remembered = 0;                    // the answer kept for every calculated circuit

    // Falls back to the code when no name is known or the name is empty, so the log line still
    // identifies the manufacturer.
    QString MakerName(const QString& code) const
    {
        const auto it = makerNames.find(code);
        return it == makerNames.end() || it->second.isEmpty() ? code : it->second;
    }
};

// Turns the set and the document's defaults into what the walks need. Members 14 and 16 take
// effect only with a non-empty default, while the question depends on the members alone.
TCableWalk CableWalkOf(TMDIChild& child, const TByteSet& set)
{
    TCableWalk w;
    w.question = set.test(13) || set.test(14) || set.test(15) || set.test(16) || set.test(17);
    const TOptDefValues& def = child.FOptGen.OptDefValues;
    w.makerCode = def.DefaultConstructeurCable.text();
    w.cableType = def.DefaultCable.text();
    // An empty default never replaces a circuit's cable.
    w.maker = set.test(14) && !w.makerCode.isEmpty();
    w.type = set.test(16) && !w.cableType.isEmpty();
    w.codeCPR = def.DefaultCodeCPRCable;
    w.codeCPRForce = def.CodeCPRCableForce;
    w.nbCabPE = child.FOptCalc.OptCalcCab.NbCabPE;
    if (w.maker) {
        // The names serve the log lines only. If reading them fails the map stays as far as it was
        // filled, MakerName shows codes for the rest, and the walk goes on.
        try {
            const QStringList codes =
                TFerCables::GetConstructeurs(&child).split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts);
            // The codes are translated as one list and paired with the names by position. A code
            // beyond the end of the translated list gets an empty name and is shown as a code.
            const QStringList names = TranslateManufacturerNames(&child, codes.join(QLatin1Char('\n')))
                                          .split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts);
            for (int i = 0; i < codes.size(); ++i)
                w.makerNames[codes.at(i).trimmed()] = i < names.size() ? names.at(i).trimmed() : QString();
        } catch (const std::exception&) {
        }
    }
    return w;
}

// Answers for a calculated circuit whose protection or cable settings change:
// 100 keeps its cable (forced), 101 leaves it to the next calculation.
int AskCableQuestion(TMDIChild& child, const QString& ref, TCableWalk& w)
{
    // An answer given for all circuits is returned without opening the dialog again.
    if (w.remembered)
        return w.remembered;
    bool all = false;
    const int answer = MessageDlgCustom(
        QStringLiteral("Le câble du circuit %1 a déjà été déterminé avec une protection différente.\rCliquez sur "
                       "l'action que vous souhaitez réaliser.")
            .arg(ref),
        QStringLiteral("&Appliquer mon choix à tous les circuits calculés"), all, mtConfirmation, 0,
        {QStringLiteral("Conserver le câble calculé\r   Les éléments du câble de ce circuit seront verrouillés et "
                        "conservés lors des prochains calculs."),
         QStringLiteral("Ne pas conserver le câble calculé\r   Le câble sera remis en cause lors des prochains "
                        "calculs de ce circuit.")},
        qobject_cast<QWidget*>(child.parent()));
    // Only the two real choices are remembered. Any other result, with the box ticked or not,
    // leaves the question open for the next circuit.
    if (all && (answer == 100 || answer == 101))
        w.remembered = answer;
    return answer;
}

// The calculated cable kept: its conductors' counts and sections forced.
void KeepCalculatedCable(TMDIChild& child, TRecCir& rec)
{
    // Comes before FRecCan is read below, whose flags tell which conductors to force.
    InitEtatCalculCir(child, rec);
    rec.DataForc.NBCPHForce = true;
    rec.DataForc.SPHForce = true;
    // The neutral is forced only where there is one; the phases are forced in any case.
    if (child.FRecCan.NPresent) {
        rec.DataForc.NBCNForce = true;
        rec.DataForc.SNForce = true;
    }
    // A PEN conductor counts as a protective conductor here, so either flag forces the PE count
    // and section.
    if (child.FRecCan.TPresente || child.FRecCan.PENPresent) {
        rec.DataForc.NBCPEForce = true;
        rec.DataForc.SPEForce = true;
    }
}

// Members 14 and 16 on one circuit; true when it changed.
bool AffectConsCable(TMDIChild& child, TRecCir& rec, const TCableWalk& w)
{
    // Manufacturer and type are judged separately, so one circuit can get two log lines, one or
    // none. The caller writes the record; this function changes only the copy it is given.
    bool changed = false;
    const QString ref = rec.DataSais.RepCir.text();
    if (w.maker && rec.CableCodeConstTKR.text() != w.makerCode) {
        child.LogLine(ref,
                      ChangeInfoText(kCableLabel, w.MakerName(rec.CableCodeConstTKR.text()), w.MakerName(w.makerCode)),
                      mtInformation);
        rec.CableCodeConstTKR.setText(w.makerCode.left(5));
        // NOR1 imposes its own core, multi mode and a single PE cable. Any other manufacturer
        // takes the PE cable count of the calculation options and leaves core and mode as they
        // are.
        if (w.makerCode == QLatin1String("NOR1")) {
            rec.DataSais.AmeCable = 2;
            rec.DataSais.CabMode = TModePol::MULTI;
            rec.CirOptions.NbCabPEC = 1;
        } else {
            rec.CirOptions.NbCabPEC = w.nbCabPE;
        }
        changed = true;
    }
    if (w.type && rec.DataSais.TypCable.text() != w.cableType) {
        child.LogLine(ref, ChangeInfoText(kCableLabel, rec.DataSais.TypCable.text(), w.cableType), mtInformation);
        rec.DataSais.TypCable.setText(w.cableType.left(30));
        // The CPR code and its forced flag belong to the default cable type, so they are replaced
        // along with it and stay when the type stays.
        rec.CodeCPRCable = w.codeCPR;
        rec.CodeCPRCableForce = w.codeCPRForce;
        changed = true;
    }
    return changed;
}

// Goes through the circuits in list order, numbered from 1, and adds those written to
// result.circuits. The cable settings are prepared once for the whole walk, which also lets a
// remembered answer serve the circuits that follow.
bool WalkCircuits(TMDIChild& child, const TNameCons& names, const TByteSet& set, TAffectConsResult& result)
{
    TListCircuits& circuits = child.Circuits();
    TCableWalk cable = CableWalkOf(child, set);
    for (int i = 1; i <= circuits.Count(); ++i) {
        TRecCir rec{};
        if (!child.LitCir(i, rec))
            continue;
        // Locked circuits and those calculated under another reference keep their files and cable.
        if (rec.DataSais.Verrou || rec.CirCalcule == TTypeCalcul::tc_AutreReferentiel)
            continue;
        // Kept for the comparison at the end of the pass and handed to EcritCir as the former
        // record.
        const TRecCir old = rec;
        const QString ref = rec.DataSais.RepCir.text();
        // 1. The protection files.
        QString first = rec.CtrlX1.FicConst.text();
        QString second = rec.CtrlX1.FicDTH.text();
        std::vector<TProtFileChange> changes;
        const bool protChanged = AffectConsProt(rec.DataSais.ProtBase, first, &second, names, set, &changes);
        if (protChanged) {
            rec.CtrlX1.FicConst.setText(first);
            rec.CtrlX1.FicDTH.setText(second);
            // The protection's forced mark is released together with its former file, so the next
            // calculation is not bound to it.
            rec.DataForc.ProtecForce = false;
            LogChanges(child, ref, changes);
        }
        // 2. A calculated cable kept or left to the next calculation.
        if ((protChanged || cable.question) && rec.DataResult.EtatCir == 0 &&
            AskCableQuestion(child, ref, cable) == 100)
            KeepCalculatedCable(child, rec);
        // 3-4. The cable manufacturer and type.
        bool otherChanged = AffectConsCable(child, rec, cable);
        // 6. A charging point of another file loses its choice and takes the new file.
        if (set.test(30) && rec.DataSais.TypRecepteur == 5 && rec.CirAttr1 == 10 &&
            rec.BorneIRVE.IrveFichierConst.text() != names.IrveFichier.text()) {
            child.LogLine(ref,
                          ChangeInfoText(QStringLiteral("Fichier constructeur - bornes irve -"),
                                         rec.BorneIRVE.IrveFichierConst.text(), names.IrveFichier.text()),
                          mtInformation);
            // Wiped before the new file name is set: the charging point chosen in the former file
            // goes, and in the reverse order the new name would be lost too. The receiver name is
            // cleared with it.
            std::memset(static_cast<void*>(&rec.BorneIRVE), 0, sizeof rec.BorneIRVE);
            std::memset(static_cast<void*>(&rec.NomRecepteur), 0, sizeof rec.NomRecepteur);
            rec.BorneIRVE.IrveFichierConst.setText(names.IrveFichier.text().left(25));
            otherChanged = true;
        }
        // The byte comparison catches what the two flags do not report: a kept cable has its
        // conductors forced without protChanged or otherChanged being set.
        if (!protChanged && !otherChanged && std::memcmp(&rec, &old, sizeof rec) == 0)
            continue;
        // State 2 is set before the write, so that the stored circuit is already marked for
        // recalculation. It also has to follow the cable question, which is put only for circuits
        // in state 0.
        circuits.SetEtatCir(rec, 2, i);
        child.EcritCir(i, rec, false, &old);
        ++result.circuits;
    }
    return result.circuits > 0;
}

// One supply's link and equipment files; true when its record changed.
bool AffectConsSource(TMDIChild& child, bool normale, const TNameCons& names, const TByteSet& set,
                      const TCableWalk& w)
{
    // False for a supply that is missing or locked. The changes are made on a copy, so the supply
    // itself stays untouched until one of them is certain.
    TSource* source = child.Source(normale);
    if (!source || source->FData.Verrou)
        return false;
    TRecSource r = source->FData;
    const QString ref = r.Repere.text();
    bool changed = false;
    auto differs = [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) != 0; };
    // Logging and noting the change go together, so a replaced value that is logged also gets the
    // supply written.
    auto log = [&child, &ref, &changed](const QString& label, const QString& oldValue, const QString& newValue) {
        child.LogLine(ref, ChangeInfoText(label, oldValue, newValue), mtInformation);
        changed = true;
    };
    // 1-2. The link to the main board: a cable, or a busbar trunking.
    if (r.LiaisonTrTGBT == TLiaison::tlCable || r.LiaisonTrTGBT == TLiaison::tlCableMulti) {
        // A supply of nature 6 keeps its cable link whatever the set says.
        if (r.NatSource != 6) {
            if (w.maker && r.CableCodeConstTKR.text() != w.makerCode) {
                log(kCableLabel, w.MakerName(r.CableCodeConstTKR.text()), w.MakerName(w.makerCode));
                r.CableCodeConstTKR.setText(w.makerCode.left(5));
                if (w.makerCode == QLatin1String("NOR1")) {
                    r.AmeLiaison = 2;
                    r.CabMode = TModePol::MULTI;
                }
            }
            if (w.type && r.TypKanTr.text() != w.cableType) {
                log(kCableLabel, r.TypKanTr.text(), w.cableType);
                r.TypKanTr.setText(w.cableType.left(30));
                r.CodeCPRCable = w.codeCPR;
                r.CodeCPRCableForce = w.codeCPRForce;
            }
        }
    } else if (set.test(1) && differs(r.ConstrucKan.text(), names.KanFichier.text())) {
        // Reached for a link that is not one of the two cable kinds: the trunking file is followed
        // under member 1, and a name that differs in letter case alone counts as the same.
        log(QStringLiteral("Fichier constructeur - canalisation -"), r.ConstrucKan.text(), names.KanFichier.text());
        r.ConstrucKan.setText(names.KanFichier.text().left(25));
    }
    // 3. The transformer or generator catalogue.
    if (r.NatSource == 1) {
        // Nature 1 has two separate settings, the file under member 23 and the catalogue under
        // member 28; either can change without the other. Nature 2 has its file alone, under
        // member 24.
        if (set.test(23) && differs(r.FichierSource.text(), names.TrFichier.text())) {
            log(QStringLiteral("Fichier constructeur - transformateur -"), r.FichierSource.text(),
                names.TrFichier.text());
            r.FichierSource.setText(names.TrFichier.text().left(25));
        }
        if (set.test(28) && differs(r.CatalogueTransfo.text(), names.CatalogueTransfo.text())) {
            log(QStringLiteral("Catalogue - transformateur -"), r.CatalogueTransfo.text(),
                names.CatalogueTransfo.text());
            r.CatalogueTransfo.setText(names.CatalogueTransfo.text().left(60));
        }
    } else if (r.NatSource == 2 && set.test(24) && differs(r.FichierSource.text(), names.GeFichier.text())) {
        log(QStringLiteral("Fichier constructeur - alternateur -"), r.FichierSource.text(), names.GeFichier.text());
        r.FichierSource.setText(names.GeFichier.text().left(25));
    }
    // 4. The changed supply is to be recalculated.
    if (!changed)
        return false;
    // The copy goes back first, then the supply is marked, then written. EcritSource is told only
    // which supply to write, so the new values have to be in it by then.
    source->FData = r;
    source->SetARecalculerSrc(true);
    child.EcritSource(normale);
    return true;
}

// The supplies' walk; the references of those changed.
QStringList WalkSources(TMDIChild& child, const TNameCons& names, const TByteSet& set)
{
    // Collects the references of the supplies changed, which AffectCons lists at the end of the
    // log. The question about calculated cables is not put for supplies.
    QStringList changed;
    const TCableWalk cable = CableWalkOf(child, set);
    LogHeading(child, QStringLiteral("Sources"));
    if (AffectConsSource(child, true, names, set, cable))
        changed << child.Source(true)->FData.Repere.text();
    // The backup supply is considered only when the project has one.
    if (child.SecoursExiste() && AffectConsSource(child, false, names, set, cable))
        changed << child.Source(false)->FData.Repere.text();
    if (changed.isEmpty())
        LogHeading(child, QStringLiteral("   Non modifiées"));
    return changed;
}

// Gives each board's normal and backup protection its new file and counts the boards written in
// result.boards.
bool WalkBoards(TMDIChild& child, const TNameCons& names, const TByteSet& set, TAffectConsResult& result)
{
    TListTableaux& boards = child.Tableaux();
    for (int j = 1; j <= boards.Count(); ++j) {
        TRecTab rec{};
        // Only records of type 26 are handled; unreadable ones are passed over.
        if (!child.LitTab(j, rec) || rec.DebR.tRec != 26)
            continue;
        const QString ref = rec.TabData.RepTab.text();
        // Locked boards are left alone, and so are those the TabIsC14100 hook reports, when that
        // hook is set.
        if (boards.IsTableauVerrouille(ref) || (child.TabIsC14100 && child.TabIsC14100(ref)))
            continue;
        std::vector<TProtFileChange> changes;
        QString normal = rec.NSData.FicConstTN.text();
        // Each side is judged by its own protection base, so one may change while the other stays.
        // Boards pass no second file, and both sides add to the same list of changes for the log.
        const bool normalChanged = AffectConsProt(rec.TabData.ProtTabN, normal, nullptr, names, set, &changes);
        QString backup = rec.NSData.FicConstTS.text();
        const bool backupChanged = AffectConsProt(rec.TabData.ProtTabS, backup, nullptr, names, set, &changes);
        if (!normalChanged && !backupChanged)
            continue;
        rec.NSData.FicConstTN.setText(normal);
        rec.NSData.FicConstTS.setText(backup);
        if (normalChanged)
            rec.NSData.ProtecForceN = false;
        rec.NSData.ProtecForceS = false;
        LogChanges(child, ref, changes);
        // The board and what it feeds are to be recalculated, and so are its feeders.
        child.FDistribARecalculer = true;
        QString error;
        DistribARecalc(child, ref, QString(), rec.HorsData.ModeTab, false, error, false);
        // An error text from the marking becomes a warning in the log; the board is still written
        // and the walk goes on.
        if (!error.isEmpty())
            child.LogLine(ref, error, mtWarning);
        // Set in rec itself, because rec is the record written on the next line. The circuits that
        // feed the board are marked after that.
        rec.HorsData.ErroneTab = 2;
        child.EcritTab(j, rec);
        AReCalculerCirAlimTab(child, ref, true);
        ++result.boards;
    }
    return result.boards > 0;
}

// The busbar trunkings of distribution types 1 to 4 follow the trunking file,
// those of type 5 the charging-point link file.
bool WalkTrunkings(TMDIChild& child, const TNameCons& names, const TByteSet& set, TAffectConsResult& result)
{
    TListKanaPrefs& trunkings = child.KanaPrefs();
    int changed = 0;
    // With neither member 1 nor 29 in the set, no trunking is even read.
    for (int j = 1; j <= trunkings.Count() && (set.test(1) || set.test(29)); ++j) {
        TRecKan rec{};
        // Besides unreadable records and those not of type 27, a trunking with KanForce set keeps
        // its file.
        if (!child.LitKan(j, rec) || rec.DebR.tRec != 27 || rec.KanData.KanForce)
            continue;
        const QString ref = rec.KanData.RepKan.text();
        if (trunkings.IsKanaVerrouille(ref))
            continue;
        const uint8_t type = rec.KanData.TypDistrKan;
        QString file;
        // The member has to match the type: with member 29 alone, a trunking of type 3 is passed
        // over and one of type 5 takes the link file.
        if (set.test(1) && type >= 1 && type <= 4)
            file = names.KanFichier.text();
        else if (set.test(29) && type == 5)
            file = names.KasFichier.text();
        else
            continue;
        // The same file in other letter case is no change, so it causes no recalculation.
        if (rec.KanData.FicConstKan.text().compare(file, Qt::CaseInsensitive) == 0)
            continue;
        child.LogLine(ref,
                      ChangeInfoText(QStringLiteral("Fichier constructeur - canalisation -"),
                                     rec.KanData.FicConstKan.text(), file),
                      mtInformation);
        rec.KanData.FicConstKan.setText(file.left(25));
        child.FDistribARecalculer = true;
        QString error;
        DistribARecalc(child, ref, QString(), rec.HorsData.ModeKan, false, error, false);
        if (!error.isEmpty())
            child.LogLine(ref, error, mtWarning);
        rec.HorsData.ErroneKan = 2;
        child.EcritKan(j, rec);
        AReCalculerCirAlimTab(child, ref, true);
        ++changed;
    }
    // Trunkings are added to the boards for the summary's count of distributions: 2 boards and 3
    // trunkings give 5. The return value speaks of trunkings alone.
    result.boards += changed;
    return changed > 0;
}

} // namespace

// Runs the walks inside one log section and returns the counts. If a walk throws, the circuit
// total is logged, the section is closed and the exception goes on to the caller; records written
// before it are not put back here.
TAffectConsResult AffectCons(TMDIChild& child, const TNameCons& names, const TByteSet& set)
{
    TAffectConsResult result;
    QStringList sources;
    const bool avecRapport =
        child.BeginLog(QStringLiteral("Modification des paramètres de calcul des circuits effectuée le : %s"), false);
    try {
        sources = WalkSources(child, names, set);
        // Without circuits the whole section is left out of the log, heading included.
        if (child.Circuits().CirExiste()) {
            LogHeading(child, QString());
            LogHeading(child, QStringLiteral("Circuits"));
            if (!WalkCircuits(child, names, set, result))
                LogHeading(child, QStringLiteral("   Non modifiés"));
        }
        LogHeading(child, QString());
        LogHeading(child, QStringLiteral("Tableaux"));
        if (!WalkBoards(child, names, set, result))
            LogHeading(child, QStringLiteral("   Non modifiés"));
        if (child.KanaPrefs().Count() > 0) {
            LogHeading(child, QString());
            LogHeading(child, QStringLiteral("Canalisations préfabriquées"));
            if (!WalkTrunkings(child, names, set, result))
                LogHeading(child, QStringLiteral("   Non modifiées"));
        }
    } catch (...) {
        // The summary and the closing of the section still come.
        LogHeading(child, QString());
        LogHeading(child, result.circuits ? QStringLiteral("%1 circuits modifiés").arg(result.circuits)
                                          : QStringLiteral("Aucun circuit modifié"));
        // Closed before rethrowing, as this also restores the report option that BeginLog changed.
        child.EndLog(avecRapport);
        throw;
    }
    LogHeading(child, QString());
    LogHeading(child, result.circuits ? QStringLiteral("%1 circuits modifiés").arg(result.circuits)
                                      : QStringLiteral("Aucun circuit modifié"));
    LogHeading(child, QString());
    LogHeading(child, result.boards ? QStringLiteral("%1 distributions modifiées").arg(result.boards)
                                    : QStringLiteral("Aucune distribution modifiée"));
    for (const QString& source : sources) {
        LogHeading(child, QString());
        LogHeading(child, QStringLiteral("La source %1 a été modifiée").arg(source));
    }
    result.sources = int(sources.size());
    child.EndLog(avecRapport);
    return result;
}

// Returns true only when the change was applied to the project. The ask function, when given,
// replaces the standard question; insideStep is run on every way out, whether or not anything was
// applied.
bool ParFicProc(TMDIChild& child, const TOptCalcul& chosen, bool constructeurCableChanged, bool cableChanged,
                const std::set<int>& unavailable, const std::function<int(bool)>& ask,
                const std::function<void()>& insideStep)
{
    const TSourceData* normale = child.SourceNormale();
    // A new document, or one whose normal supply is missing or has no reference, has nothing to
    // bring into line, so no question is asked.
    if (child.DocState() == tsCreateNew || !normale || normale->FData.Repere.isEmpty()) {
        // Nothing to carry over yet, but what the caller writes is kept, in
        // its own undo step.
        if (insideStep) {
            TUndoStep step(child, QStringLiteral("Options Fichiers"));
            insideStep();
        }
        return false;
    }
    // The natures and files of the supplies in use go into the comparison, the backup one only if
    // it exists.
    std::vector<TSupplyCatalogue> supplies;
    auto addSupply = [&supplies](const TSourceData* s) {
        if (s)
            supplies.push_back({s->FData.NatSource, s->FData.FichierSource.text(), s->FData.CatalogueTransfo.text()});
    };
    addSupply(normale);
    if (child.SecoursExiste())
        addSupply(child.SourceSecours());
    // Compares the names still held in FOptCalc with the chosen ones. If the caller stored the new
    // options before this line instead of in insideStep, no file name would differ.
    const TByteSet changed = CatalogueChangeSet(child.FOptCalc.NameCons, chosen.NameCons, constructeurCableChanged,
                                                cableChanged, unavailable, supplies);
    // Opened before the question, so that what insideStep writes can be undone even when the user
    // declines the change.
    TUndoStep step(child, QStringLiteral("Options Fichiers"));
    struct TLast {
        const std::function<void()>& f;
        // Declared after step and therefore destroyed before it: insideStep runs while the undo
        // step is still open, after the walks, on each return and when an exception passes. It
        // must not throw, because a destructor that lets an exception out ends the program.
        ~TLast()
        {
            if (f)
                f();
        }
    } last{insideStep};
    int answer = ask ? ask(changed.any()) : AffecterQuestion(changed.any(), qobject_cast<QWidget*>(child.parent()));
    // The answer decides which of the changed members remain in the set given to the walks.
    const TByteSet set = CatalogueSetForAnswer(answer, changed);
    // Any other answer leaves the records as they are; insideStep still runs as the function
    // returns.
    if (answer != kAffecterTous && answer != kAffecterTout)
        return false;
    AffectCons(child, chosen.NameCons, set);
    return true;
}

} // namespace fer
