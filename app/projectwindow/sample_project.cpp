#include "projectwindow/sample_project.h"

#include <algorithm>

#include "boards/list_distributions.h"
#include "calcrules/earthing_systems.h"
#include "calcrules/tensions_vide.h"
#include "calcrules/voltage_drop.h"
#include "circuits/list_circuits.h"
#include "globalcalc/calc_global.h"
#include "projectwindow/mdi_child.h"
#include "document/record_store.h"
#include "document/record_types.h"
#include "records/rec_cir.h"
#include "records/rec_tab.h"
#include "catalogues/catalogue_files.h"
#include "catalogues/puis_std.h"
#include "helpers/fer_exceptions.h"
#include "services/folders.h"
#include "services/program_limits.h"
#include "platform/files/durable_file.h"
#include "platform/rtl/ini_document.h"
#include "platform/rtl/text_encoding.h"

#include <QFile>
#include <QFileInfo>
#include <QScopedValueRollback>
#include <QVariant>
#include <QTemporaryDir>

#include <vector>

namespace fer {

namespace {

void SetError(QString* out, const QString& text)
{
    if (out)
        *out = text;
}

// A sample's description, an INI text read through the one opening of
// platform/files: its sections and its values by "Section/Key", as text.
class TSampleIni {
public:
    explicit TSampleIni(const QString& file)
    {
        QString text;
        if (platform::readTextFile(file, text))
            m_doc.parse(text);
    }
    // In the order of their names (the order the descriptions were written in before).
    QStringList childGroups() const
    {
        QStringList out = m_doc.sections();
        out.removeAll(QString());
        std::sort(out.begin(), out.end());
        return out;
    }
    QVariant value(const QString& key, const QVariant& fallback = QVariant()) const
    {
        const qsizetype slash = key.indexOf(QLatin1Char('/'));
        bool found = false;
        const QString v = m_doc.rawValue(key.left(slash), key.mid(slash + 1), &found);
        return found ? QVariant(v.trimmed()) : fallback;
    }

private:
    platform::TIniDocument m_doc;
};

// The circuits of a description: its "Circuit." sections.
int CircuitCount(const TSampleIni& ini)
{
    const QStringList sections = ini.childGroups();
    return int(std::count_if(sections.cbegin(), sections.cend(),
                             [](const QString& g) { return g.startsWith(QLatin1String("Circuit.")); }));
}

// The model configuration database that a new project is a copy of, for the
// time of a writing: the program folder's; a writer run from another folder
// (a build tool, a benchmark) takes that of the installation whose
// configuration folder it writes with (<root>/share/ferlan/Config/ beside
// <root>/bin/), so that it writes the project the program would.
class TProgramModelCfg {
public:
    TProgramModelCfg() : FBefore(Folders().ModelAfrFileNameSet())
    {
        QString own;
        Folders().GetModelAfrFileName(own);
        const QString config = Folders().RepCFG();
        if (QFileInfo(own).isFile() || config.isEmpty())
            return;
        const QString installed = QFileInfo(config + QStringLiteral("../../../bin/ModelAfr.cfg")).absoluteFilePath();
        if (QFileInfo(installed).isFile())
            Folders().SetModelAfrFileName(installed);
    }
    ~TProgramModelCfg() { Folders().SetModelAfrFileName(FBefore); }
    TProgramModelCfg(const TProgramModelCfg&) = delete;
    TProgramModelCfg& operator=(const TProgramModelCfg&) = delete;

private:
    const QString FBefore;
};

} // namespace

QString SampleLimitNotice(const QString& iniFile)
{
    const int circuits = CircuitCount(TSampleIni(iniFile));
    if (circuits <= MaxCirs())
        return QString();
    return QStringLiteral("%1 circuits : le programme n'ouvre que les projets d'au plus %2 circuits")
        .arg(circuits)
        .arg(MaxCirs());
}

namespace {

bool WriteUncalculated(const QString& iniFile, const QString& target, const QString& storedName, QString* error,
                       const QString& circuitPrefix)
{
    if (!QFileInfo(iniFile).isFile()) {
        SetError(error, QStringLiteral("%1: fichier absent").arg(iniFile));
        return false;
    }
    const TSampleIni ini(iniFile);
    // The circuit lists take every circuit of the description, up to what the
    // project format holds.
    const int circuits = CircuitCount(ini);
    if (circuits > kMaxMaxCirs) {
        SetError(error, QStringLiteral("%1 circuits : un projet en contient au plus %2").arg(circuits).arg(kMaxMaxCirs));
        return false;
    }
    struct LimiteCircuits {
        const uint16_t avant = MaxCirs();
        ~LimiteCircuits() { SetMaxCirs(avant); }
    } limite;
    if (circuits > MaxCirs())
        SetMaxCirs(circuits);
    const TProgramModelCfg model;
    TMDIChild child;
    child.ShowSourceDialog = [&](TSource& source, bool) {
        TRecSource& s = source.FData;
        s = TRecSource{};
        s.Repere.setText(ini.value("Source/Repere", "SOURCE").toString());
        s.PSource = static_cast<int16_t>(ini.value("Source/PSource").toInt());
        s.UTransfo = static_cast<int16_t>(ini.value("Source/UTransfo").toInt());
        s.UnQ = ini.value("Source/UnQ").toInt();
        s.NatureAlim = static_cast<TContenu>(ini.value("Source/NatureAlim").toInt());
        int16_t uaVide = s.UaVide, uVideTransfo = s.UVideTransfo;
        SetTensionsVide(child, s.UTransfo, uaVide, uVideTransfo);
        s.UaVide = uaVide;
        s.UVideTransfo = uVideTransfo;
        s.Schema = static_cast<uint8_t>(ini.value("Source/Schema").toInt());
        s.NameNorme.setText(ini.value("Source/NameNorme").toString());
        s.Frequence = static_cast<uint8_t>(ini.value("Source/Frequence", 1).toInt());
        s.NatSource = 1;
        s.TypeGen = 1;
        // The transformer by its short-circuit voltage (and load losses when
        // given), on an HV network of the given short-circuit powers.
        s.UccOuXd = ini.value("Source/Ukr").toFloat();
        s.Pkrt = ini.value("Source/Pkr").toFloat();
        s.CaractSource = static_cast<uint8_t>(ini.value("Source/CaractSource", s.Pkrt > 0 ? 4 : 2).toInt());
        s.PccHTMax = ini.value("Source/PccHT").toDouble();
        s.PccHTMin = ini.value("Source/PccHTMin", s.PccHTMax).toDouble();
        s.CouplageTr = static_cast<uint8_t>(ini.value("Source/Couplage", 1).toInt());
        s.TFoncHTMax = s.TFoncHTMin = 200;
        s.RatioIn = 100;
        // The link to the main board: single-core copper cables in trefoil, given.
        const int longueur = ini.value("Source/Longueur", 0).toInt();
        s.LiaisonTrTGBT = longueur > 0 ? TLiaison::tlCable : TLiaison::tlNeant;
        s.LTRTGBT = static_cast<uint8_t>(std::clamp(longueur, 0, 255));
        // Copper, as the link's equipotential conductor of a new supply.
        s.AmeLiaison = s.MetalSPo = 1;
        s.CabMode = TModePol::UNI_Trefle;
        s.PoseG.setText(ini.value("Source/Pose").toString());
        s.TypKanTr.setText(ini.value("Source/Cable").toString());
        s.NbPHG = s.NbNEG = s.NBTG = static_cast<uint8_t>(ini.value("Source/NbConducteurs", 1).toInt());
        s.SPHG = s.SNEG = s.STG = ini.value("Source/Section", 0).toFloat();
        s.NbPHGForce = s.SPHGForce = s.NbNEGforce = s.SNEGForce = s.STGForce = longueur > 0;
        s.KNG = s.KTG = s.KCompl = 1;
        s.Npo = 1;
        s.NbSources = s.NbSourceMin = s.NbSourceMax = 1;
        s.ULMaxi = 1;
        s.CosPhi = ini.value("Defaults/CosPhi", 0.85).toFloat();
        s.IsCalcSI = s.IsCalcDU = s.IsCalcCC = ini.value("Defaults/Criteria", 1).toBool();
        // Impedances given by the designer, in mΩ in the description.
        if (ini.value("Source/Impedances").toBool()) {
            s.ImpedGforce = true;
            const auto ohms = [&](const char* key) {
                return ini.value(QStringLiteral("Source/") + QLatin1String(key)).toFloat() / 1000.0f;
            };
            s.R0PhPhG = ohms("R0PhPhG"), s.R1PhPhG = ohms("R1PhPhG"), s.XPhPhG = ohms("XPhPhG"), s.XPhG = ohms("XPhG");
            s.R0PhNG = ohms("R0PhNG"), s.R1PhNG = ohms("R1PhNG"), s.XPhNG = ohms("XPhNG"),
            s.XPhNGMin = ohms("XPhNGMin");
            s.R0PhPeG = ohms("R0PhPeG"), s.R1PhPeG = ohms("R1PhPeG"), s.XPhPeG = ohms("XPhPeG");
            s.XPhPeMinG = ohms("XPhPeMinG");
        }
        s.ARecalculer = true;
        return true;
    };
    try {
        child.SetFileName(QString()); // a new document
        child.FInfos.Affaire.setText(ini.value("Projet/Affaire").toString());
        child.FInfos.NoAffaire.setText(ini.value("Projet/NoAffaire").toString());
        child.SetDocState(tsOperational);
        if (!circuitPrefix.isEmpty()) {
            TPreferencesAfr prefs = child.FOptGen;
            prefs.OptPrefix.PrefixBase.PrefixCirs.setText(circuitPrefix);
            child.SetOptGen(prefs);
        }
        TRecordStore store(child);
        // The device catalogues of the catalogue folder, as the project's options name them;
        // a protection whose catalogue is missing is left for the user to choose.
        const TCatalogueFiles catalogues(child.FCatalogues ? child.FCatalogues->BaseFolder() : Folders().RepBase(),
                                         nullptr,
                                         [](const QString& text, bool, int) { qWarning("%s", qPrintable(text)); });
        const QStringList groups = ini.childGroups();
        // A circuit's value, else the one every circuit takes.
        const auto value = [&](const QString& group, const char* key, const QVariant& fallback = QVariant()) {
            const QString k = QString::fromLatin1(key);
            return ini.value(group + QLatin1Char('/') + k, ini.value(QStringLiteral("Defaults/") + k, fallback));
        };
        for (const QString& g : groups) {
            if (!g.startsWith(QLatin1String("Board.")))
                continue;
            TRecTab board{};
            board.DebR.tRec = kRecTab;
            board.TabData.RepTab.setText(g.mid(6));
            board.TabData.CircAmontN.setText(ini.value(g + "/Feeder").toString());
            // Voltage and conductors are written as the board's feeder gives
            // them, so that opening the sample has nothing to complete.
            board.TabData.UsTab = static_cast<int16_t>(ini.value(g + "/Voltage").toInt());
            int16_t u0 = board.TabData.U0Tab, uVideTransfo = board.UVideTransfo;
            SetTensionsVide(child, board.TabData.UsTab, u0, uVideTransfo);
            board.TabData.U0Tab = u0;
            board.UVideTransfo = uVideTransfo;
            board.HorsData.ContenuTab = static_cast<TContenu>(ini.value(g + "/Contenu").toInt());
            // Phases and conductors as the contents give them.
            const TSchemaLiaison liaison = DecodeSchemaLiaison(6, board.HorsData.ContenuTab, QString());
            board.HorsData.TabPhase = liaison.phase;
            board.HorsData.TabAvecN = liaison.neutre;
            board.HorsData.TabAvecT = liaison.pe;
            board.HorsData.TabAvecPEN = liaison.pen;
            board.HorsData.RepartiPhase.setText(liaison.repPh);
            board.HorsData.ModeTab = 1; // on the normal supply only
            // The diversity factor a new board takes from the project's options.
            board.TabData.kFoistT = child.FOptCalc.OptBilanPuis.DefaultkFoist;
            board.TabData.TabNeutre = static_cast<uint8_t>(ini.value("Source/Schema", 3).toInt());
            board.IsCalcSI = board.IsCalcDU = board.IsCalcCI = board.IsCalcCC =
                ini.value("Defaults/Criteria", 1).toBool();
            board.IsVerifIcu = ini.value("Defaults/VerifIcu", 1).toBool();
            // The derating of the board's devices as the options give it: none by default.
            const TOptCalcProt prot = child.FOptCalc.OptCalcProt;
            board.TabOptions.LocDeclasstTh = prot.kDeclasstTh > 0 ? prot.kDeclasstTh : 1.0f;
            board.TabOptions.LocDeclasstFus = prot.kDeclasstFus > 0 ? prot.kDeclasstFus : 1.0f;
            if (store.AddRecord(child.Tableaux(), &board) <= 0) {
                SetError(error, QStringLiteral("%1: tableau non écrit").arg(g));
                return false;
            }
        }
        for (const QString& g : groups) {
            if (!g.startsWith(QLatin1String("Circuit.")))
                continue;
            TRecCir cir{};
            const auto type = static_cast<uint8_t>(ini.value(g + "/Type").toInt());
            cir.DebR.tRec = type;
            cir.DataSais.RepCir.setText(g.mid(8));
            cir.DataSais.TabAmont.setText(ini.value(g + "/Board").toString());
            cir.DataSais.TypRecepteur = type;
            cir.DataSais.ModeCir = 1;
            cir.DataSais.NbRecept = 1;
            cir.DataSais.zDesiCir.setText(ini.value(g + "/Designation").toString());
            cir.DataSais.Longueur = static_cast<int16_t>(ini.value(g + "/Length").toInt());
            cir.DataSais.kUtil = cir.DataSais.KFoison = cir.DataSais.KSimult = 1.0f;
            // No reduction for a loaded neutral or for unbalance until the calculation sets one.
            cir.KNeuCharge = 1.0f;
            cir.DataHors.KDesequil = 1.0f;
            cir.DataSais.CabContenu = static_cast<TContenu>(ini.value(g + "/Contenu").toInt());
            cir.ContenuRecepteur = cir.DataSais.CabContenu;
            // The receiver's class of harmonics (a code of its list, 1 for "TH ≤ 15 %").
            cir.DataSais.TypeHarmoniq = static_cast<uint8_t>(value(g, "Harmoniques", 0).toInt());
            cir.DataSais.Consommation.setText(value(g, "Consommation").toString());
            cir.DataSais.CosPhi = value(g, "CosPhi", 0.85).toFloat();
            cir.DataSais.TypCable.setText(value(g, "Cable").toString());
            cir.DataSais.AmeCable = static_cast<uint8_t>(value(g, "Metal", 1).toInt());
            cir.DataSais.CabMode = static_cast<TModePol>(value(g, "CabMode", 1).toInt());
            cir.DataSais.Pose.setText(value(g, "Pose").toString());
            cir.DataSais.KT = value(g, "KT", 1).toFloat();
            cir.DataSais.KexP = value(g, "KexP", 1).toFloat();
            cir.DataSais.KN = 1.0f;
            // The allowed voltage drop of the receiver kind in the project's standard; without
            // one, those of an installation fed by its own transformer (IEC 60364-5-52 G.52.1,
            // type B): 6 % for lighting, 8 % for other uses.
            const double duStandard = GetDUMaxOption(&child, type, 0);
            cir.DataSais.DUmax =
                float(value(g, "DUmax", duStandard > 0 ? duStandard : (type == 3 ? 6.0 : 8.0)).toDouble());
            cir.DataSais.Dist1erRecep = cir.DataSais.Longueur;
            cir.DataSais.ProtBase = static_cast<uint8_t>(value(g, "ProtBase", type == 6 ? 1 : 2).toInt());
            cir.DataSais.ProtUC = static_cast<uint8_t>(value(g, "ProtUC", type == 2 ? 3 : 1).toInt());
            cir.CtrlX2.ULMaxi = 1;
            const bool criteria = value(g, "Criteria", 1).toBool();
            cir.IsCalcSI = cir.IsCalcDU = cir.IsCalcCI = cir.IsCalcCC = criteria;
            // The breaking capacity of every device is checked against the prospective current.
            cir.IsVerifIcu = value(g, "VerifIcu", 1).toBool();
            cir.DataResult.EtatCir = 2;
            // A circuit that feeds a board names it.
            for (const QString& b : groups)
                if (b.startsWith(QLatin1String("Board.")) && ini.value(b + "/Feeder").toString() == g.mid(8))
                    cir.CtrlX2.RepAval.setText(b.mid(6));
            // Sections given by the designer.
            const auto forced = [&](const char* key, std::int16_t& count, float& section) {
                const QString v = ini.value(g + "/" + key).toString();
                if (v.isEmpty())
                    return false;
                const QStringList parts = v.split(QLatin1Char('x'));
                count = static_cast<std::int16_t>(parts.size() == 2 ? parts[0].toInt() : 1);
                section = parts.back().toFloat();
                return true;
            };
            std::int16_t n = 0;
            float sec = 0;
            if (forced("Phase", n, sec)) {
                cir.DataForc.NBCPH = n, cir.DataForc.SPH = sec;
                cir.DataForc.NBCPHForce = cir.DataForc.SPHForce = true;
            }
            if (forced("Neutre", n, sec)) {
                cir.DataForc.NBCN = n, cir.DataForc.SN = sec;
                cir.DataForc.NBCNForce = cir.DataForc.SNForce = true;
            }
            if (forced("PE", n, sec)) {
                cir.DataForc.NBCPE = n, cir.DataForc.SPE = sec;
                cir.DataForc.NBCPEForce = cir.DataForc.SPEForce = true;
            }
            // The catalogue files of the protection kind, as the project's options name them,
            // unless the circuit names its own device file.
            {
                QString fic, dth;
                catalogues.MajFicConst(child.FOptCalc.NameCons, cir.DataSais.ProtBase, fic, true, &dth);
                const QString own = ini.value(g + "/Catalogue").toString();
                if (!own.isEmpty())
                    fic = own;
                cir.CtrlX1.FicConst.setText(fic.left(25));
                cir.CtrlX1.FicDTH.setText(dth.left(25));
            }
            if (child.PuisStd)
                child.PuisStd->SetIB(cir, false);
            if (store.AddRecord(child.Circuits(), &cir) <= 0) {
                SetError(error, QStringLiteral("%1: circuit non écrit").arg(g));
                return false;
            }
        }
        // The project's criteria and the automatic choice of the protections.
        {
            TOptCalcul opt = child.FOptCalc;
            const bool criteria = ini.value("Defaults/Criteria", 1).toBool();
            opt.OptCalc.IsCalcSI = opt.OptCalc.IsCalcDU = opt.OptCalc.IsCalcCI = opt.OptCalc.IsCalcCC = criteria;
            opt.OptCalc.IsVerifIcu = ini.value("Defaults/VerifIcu", 1).toBool();
            opt.OptCalcProt.AutomatProt = true;
            child.SetOptCalc(opt);
        }
        child.FSaveSettings.fastSave = false;
        const auto notSaved = [&] {
            SetError(error, QStringLiteral("%1: enregistrement impossible").arg(target));
            return false;
        };
        const QString path = QFileInfo(target).absoluteFilePath();
        if (storedName.isEmpty() || storedName == path) {
            QFile::remove(target);
            QString name = target;
            if (!child.WriteFile(name) || QFileInfo(name) != QFileInfo(target))
                return notSaved();
            return true;
        }
        // The project file's name is the one it will have where it is
        // installed: it is saved in a private folder beside the target, given
        // that name, saved again in place (the backup stays in that folder)
        // and only then renamed to the target.
        QTemporaryDir work(QFileInfo(path).absolutePath() + QStringLiteral("/.sample-XXXXXX"));
        const QString saved = work.filePath(QFileInfo(path).fileName());
        QString name = saved;
        if (!work.isValid() || !child.WriteFile(name) || QFileInfo(name) != QFileInfo(saved))
            return notSaved();
        child.FInfos.AfrName.setText(storedName.left(260));
        QString inPlace;
        if (!child.WriteFile(inPlace) || !inPlace.isEmpty() || child.FInfos.AfrName.text() != storedName.left(260))
            return notSaved();
        QFile::remove(path);
        if (!QFile::rename(saved, path))
            return notSaved();
    } catch (const EFerError& e) {
        SetError(error, e.message());
        return false;
    }
    return true;
}

// Opens the project saved as `target` (a copy in a private folder beside it,
// so that its backup stays there), runs the global calculation on it, saves
// it keeping `storedName` (else the target's path) as its file name, and
// renames it to the target.
bool CalculateAndSave(const QString& target, const QString& storedName)
{
    const QString path = QFileInfo(target).absoluteFilePath();
    QTemporaryDir work(QFileInfo(path).absolutePath() + QStringLiteral("/.sample-XXXXXX"));
    const QString copy = work.filePath(QFileInfo(path).fileName());
    const QFileDevice::Permissions permissions = QFile::permissions(path);
    if (!work.isValid() || !platform::CopyFileAtomically(path, copy))
        return false;
    QFile::setPermissions(copy, permissions | QFile::ReadOwner | QFile::WriteOwner);
    {
        TMDIChild doc;
        doc.SetFileName(copy);
        if (doc.Circuits().Count() == 0)
            return false;
        // The run balances the phases first, as the program's calculation
        // does with its default options; then the save has nothing to move.
        {
            const QScopedValueRollback quiet(doc.FIgnorerAlerte, true);
            doc.EquilAffaire();
        }
        // The circuits' modification stamps as the description wrote them:
        // a sample is the same whenever it is written.
        std::vector<TDateTime> stamps;
        for (int i = 1; i <= doc.Circuits().Count(); ++i) {
            TRecCir rec{};
            stamps.push_back(doc.LitCir(i, rec) ? rec.DataHors.CirModifDonn : TDateTime{});
        }
        CalculGlobalAffaire(doc, false, false);
        for (int i = 1; i <= doc.Circuits().Count() && i <= int(stamps.size()); ++i) {
            TRecCir rec{};
            if (!doc.LitCir(i, rec) || rec.DataHors.CirModifDonn == stamps[size_t(i - 1)])
                continue;
            const TRecCir old = rec;
            rec.DataHors.CirModifDonn = stamps[size_t(i - 1)];
            doc.EcritCir(i, rec, false, &old);
        }
        doc.FSaveSettings.fastSave = false;
        const QString name = (storedName.isEmpty() ? path : storedName).left(260);
        doc.FInfos.AfrName.setText(name);
        QString inPlace;
        if (!doc.WriteFile(inPlace) || !inPlace.isEmpty() || doc.FInfos.AfrName.text() != name)
            return false;
    }
    QFile::setPermissions(copy, permissions);
    QFile::remove(path);
    return QFile::rename(copy, path);
}

} // namespace

bool WriteSampleProject(const QString& iniFile, const QString& target, const QString& storedName, QString* error,
                        const QString& circuitPrefix, bool calculated)
{
    if (!WriteUncalculated(iniFile, target, storedName, error, circuitPrefix))
        return false;
    if (calculated && !CalculateAndSave(target, storedName)) {
        SetError(error, QStringLiteral("%1: calcul et enregistrement impossibles").arg(target));
        return false;
    }
    return true;
}

} // namespace fer
