// The program in batch mode on damaged input ("/C=Y /SAVE=Y /NOTIMELIMIT=Y",
// offscreen, a user of its own): it ends by itself, its exit status and its
// stderr line tell what happened, the log explains it, and the project file is
// either saved whole or left as it was.
#include "document/project_file_container.h"
#include "document/project_window_routines.h"
#include "document/recovered_documents.h"
#include "mainwindow/batch_compare.h"
#include "platform/files/durable_file.h"
#include "platform/testing/private_nodes.h"
#include "platform/testing/test_files.h"
#include "projectwindow/log_rtf.h"
#include "records/certify.h"
#include "records/fixed_part.h"
#include "records/rec_cir.h"
#include "records/rec_source.h"
#include "records/rec_tab.h"
#include "sizing/circuit_values_check.h"
#include "../../document/tests/damaged_samples.h"
#include "batch_process.h"
#include "generated_old_projects.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <functional>
#include <thread>
#include <unistd.h>

using namespace fer;
using namespace fer::test;
using namespace fer::test_support;

namespace {

struct BatchEnd : TBatchEnd {
    QString folder;
};

class BatchRun : public ::testing::Test {
protected:
    QTemporaryDir dir;
    int m_stages = 0;
    int m_runs = 0;
    // The run goes through this program and its arguments when set (another
    // user's, say), the program's own command line after them.
    QStringList m_runThrough;
    // The folder the runs' folders are made in, when not the test's own.
    QString m_runsIn;

    // Writes `bytes` as `name` in a folder of its own and runs the batch on it.
    BatchEnd Run(const QString& name, const QByteArray& bytes, const QString& stage = QStringLiteral(FERLAN_STAGE_DIR),
                 const std::function<void(const QString& folder)>& prepare = {})
    {
        BatchEnd end;
        end.folder = QDir(m_runsIn.isEmpty() ? dir.path() : m_runsIn).filePath(QStringLiteral("run%1").arg(++m_runs));
        QDir().mkpath(end.folder);
        const QString file = QDir(end.folder).filePath(name);
        EXPECT_TRUE(platform::test_support::WriteFileBytes(file, bytes));
        const QString folders = QDir(end.folder).filePath(QStringLiteral("env"));
        MakeBatchFolders(folders);
        if (prepare)
            prepare(end.folder);
        static_cast<TBatchEnd&>(end) = RunBatch(stage, file, folders, end.folder, m_runThrough, 30000);
        return end;
    }

    static QString Path(const BatchEnd& end, const QString& name) { return QDir(end.folder).filePath(name); }

    // The lines of the calculation log saved beside the project.
    static QStringList LogLines(const BatchEnd& end, const QString& stem)
    {
        QFile f(Path(end, stem + QStringLiteral(".rap")));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QStringList lines;
        for (const TLogLine& l : LogLinesFromRtf(f.readAll()))
            lines << l.text;
        return lines;
    }

    // The working folders a run left in its cache (none once it ended).
    static QStringList WorkingFolders(const BatchEnd& end)
    {
        QStringList found;
        QDirIterator it(Path(end, QStringLiteral("env")), {QStringLiteral("FER*")}, QDir::Dirs,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            found << it.next();
        return found;
    }

    // A staged tree of its own whose data may be damaged: the programs and
    // libraries linked (else copied), the data and settings copied, the
    // machine settings pointed at the copy.
    QString PrivateStage() { return CopyOfStage(dir.filePath(QStringLiteral("stage%1").arg(++m_stages))); }

    // A damaged copy of the sample run as `name`: it ends by itself with `status`.
    struct TDamagedCase {
        const char* name;
        QByteArray bytes;
        QString logged; // a line of the log tells it
    };
    BatchEnd RunCase(const TDamagedCase& c, int status)
    {
        const BatchEnd end = Run(QLatin1String(c.name), c.bytes);
        EXPECT_TRUE(end.ended);
        EXPECT_EQ(end.status, status) << end.stderrText.toStdString();
        EXPECT_TRUE(WorkingFolders(end).isEmpty());
        return end;
    }

    // The sample run on a private staged tree whose data file `file` (under
    // share/ferlan) is removed, else emptied: it ends by itself.
    BatchEnd RunOnDamagedData(const QString& file, bool remove, const QByteArray& sample)
    {
        const QString stage = PrivateStage();
        const QString damaged = stage + QStringLiteral("/share/ferlan/") + file;
        EXPECT_TRUE(QFile::remove(damaged)) << damaged.toStdString();
        if (!remove) {
            QFile empty(damaged);
            EXPECT_TRUE(empty.open(QIODevice::WriteOnly));
        }
        const BatchEnd end = Run(QStringLiteral("Exemple.afr"), sample, stage);
        EXPECT_TRUE(end.ended);
        return end;
    }

    static QByteArray Bytes(const QString& name)
    {
        QFile f(name);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
};

bool Contains(const QStringList& lines, const QString& part)
{
    for (const QString& l : lines)
        if (l.contains(part))
            return true;
    return false;
}

// The circuits of a saved project by reference, with their records.
QMap<QString, TRecCir> Circuits(const QByteArray& file)
{
    QMap<QString, TRecCir> out;
    const TProjectContainer c = ReadProjectContainer(file, [](int64_t) { return true; });
    for (const TAreaEntry& e : c.area.entries) {
        if (e.free || e.type < 1 || e.type > 10)
            continue;
        TRecCir rec{};
        std::memcpy(&rec, file.constData() + e.offset, std::min(sizeof rec, size_t(e.size)));
        out.insert(rec.DataSais.RepCir.text(), rec);
    }
    return out;
}

// The configuration chunk of the sample, changed through SQL.
QByteArray CfgChanged(const QByteArray& sample, const QString& folder, const QString& sql)
{
    const TChunkScan scan = ScanChunks(sample);
    const auto cfg = scan.Selected(TChunkTag::Cfg);
    if (!cfg)
        return sample;
    const QString dbFile = QDir(folder).filePath(QStringLiteral("cfg.db"));
    {
        QFile f(dbFile);
        f.open(QIODevice::WriteOnly);
        f.write(ChunkPayload(sample, *cfg));
    }
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("batch-run-cfg"));
        db.setDatabaseName(dbFile);
        EXPECT_TRUE(db.open());
        QSqlQuery q(db);
        EXPECT_TRUE(q.exec(sql)) << sql.toStdString();
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("batch-run-cfg"));
    QFile f(dbFile);
    f.open(QIODevice::ReadOnly);
    const QByteArray changed = f.readAll();
    TProjectFileWriter w(sample.left(scan.recordAreaEnd));
    for (auto it = scan.met.rbegin(); it != scan.met.rend(); ++it)
        w.AppendChunk(it->tag, it->tag == TChunkTag::Cfg ? changed : ChunkPayload(sample, *it));
    return w.Data();
}

} // namespace

TEST_F(BatchRun, AFileThatIsNoProjectEndsWithStatusOneAndItsReason)
{
    const BatchEnd end = Run(QStringLiteral("texte.afr"), QByteArray("not a afr\n"));
    EXPECT_TRUE(end.ended) << end.stderrText.toStdString();
    EXPECT_EQ(end.status, 1);
    EXPECT_TRUE(end.stderrText.contains(QStringLiteral("texte.afr : l'affaire n'a pas été ouverte : Le fichier")))
        << end.stderrText.toStdString();
    EXPECT_TRUE(end.stderrText.contains(QStringLiteral("n'est pas une affaire Pravelo (code 1)")));
    EXPECT_EQ(Bytes(Path(end, QStringLiteral("texte.afr"))), QByteArray("not a afr\n"));
}

TEST_F(BatchRun, ADamagedConfigurationIsNamedOrStopsTheRunWithoutASave)
{
    const QByteArray sample = SampleBytes();
    // Unreadable: the defaults serve, the file is kept aside, the run goes on and says so.
    QByteArray unreadable = sample;
    const auto cfg = ScanChunks(sample).Selected(TChunkTag::Cfg);
    ASSERT_TRUE(cfg);
    std::memset(unreadable.data() + cfg->payloadStart, 'x', 100);
    BatchEnd end = Run(QStringLiteral("Cfg.afr"), unreadable);
    EXPECT_TRUE(end.ended);
    EXPECT_EQ(end.status, 0) << end.stderrText.toStdString();
    EXPECT_TRUE(end.stderrText.contains(QStringLiteral("Erreur de lecture du fichier de configuration")));
    EXPECT_TRUE(Contains(LogLines(end, QStringLiteral("Cfg")), QStringLiteral("Erreur de lecture du fichier de configuration")));
    EXPECT_TRUE(QFileInfo::exists(Path(end, QStringLiteral("Cfg.afrcfg.bad"))));

    // A table without a column the calculation reads: the run stops, says why, saves nothing.
    const QByteArray lost = CfgChanged(sample, dir.path(), QStringLiteral("ALTER TABLE CablesTable RENAME COLUMN SectionCommerciale TO SectionPerdue"));
    end = Run(QStringLiteral("Colonne.afr"), lost);
    EXPECT_TRUE(end.ended);
    EXPECT_EQ(end.status, 2) << end.stderrText.toStdString();
    EXPECT_TRUE(end.stderrText.contains(QStringLiteral("Colonne.afr : calcul interrompu : ")));
    EXPECT_TRUE(end.stderrText.contains(QStringLiteral("SectionCommerciale")));
    EXPECT_EQ(Bytes(Path(end, QStringLiteral("Colonne.afr"))), lost) << "a failed run writes nothing over the project";
    EXPECT_FALSE(QFileInfo::exists(Path(end, QStringLiteral("Colonne.~afr"))));
    EXPECT_TRUE(WorkingFolders(end).isEmpty());
}

TEST_F(BatchRun, DamagedRecordsAreNamedAndTheSavedProjectHoldsEveryCircuit)
{
    const QByteArray sample = SampleBytes();
    const TDamagedCase cases[] = {
        {"Libre.afr", FreeMarked(sample, "C3"), "C3\tmarqué libre dans son en-tête : circuit repris"},
        {"Compte.afr", CircuitsCounted(sample, 1), "7 circuits lus, 1 dans l'en-tête de l'affaire"},
        {"Double.afr", WrittenTwice(sample, "C1"), "C1 : circuit en double à l'octet"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QLatin1String(c.name);
        const BatchEnd end = RunCase(c, 0);
        EXPECT_TRUE(end.stderrText.contains(QStringLiteral("était endommagée")));
        const QString stem = QFileInfo(name).completeBaseName();
        EXPECT_TRUE(Contains(LogLines(end, stem), QString(c.logged).replace('\t', QStringLiteral(" : "))))
            << LogLines(end, stem).join('\n').toStdString();
        const QByteArray saved = Bytes(Path(end, name));
        EXPECT_EQ(Circuits(saved).keys(), (QStringList{"C1", "C2", "C3", "C4", "C5", "C6", "C7"}));
        EXPECT_EQ(ReadInfoCounters(saved).nbCirs, 7);
    }
}

TEST_F(BatchRun, ImpossibleInputsEndTheirCircuitInErrorAndNoResultIsNotANumber)
{
    const QByteArray sample = SampleBytes();
    const TDamagedCase cases[] = {
        {"Longueur.afr", FieldSet<int16_t>(sample, "C1", offsetof(TCirDataSais, Longueur), -32768),
         "Valeur impossible : Longueur = -32768"},
        {"CosPhi.afr", FieldSet<float>(sample, "C1", offsetof(TCirDataSais, CosPhi), -1.0f),
         "Valeur impossible : CosPhi = -1"},
        {"Kn.afr", FieldSet<float>(sample, "C1", offsetof(TCirDataSais, KN), std::numeric_limits<float>::quiet_NaN()),
         "Valeur impossible : KN = NaN"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QLatin1String(c.name);
        const BatchEnd end = RunCase(c, 3);
        EXPECT_TRUE(end.stderrText.contains(name + QStringLiteral(" : 1 circuit(s) en erreur sur 7 : C1 (code 3)")))
            << end.stderrText.toStdString();
        const QStringList log = LogLines(end, QFileInfo(name).completeBaseName());
        EXPECT_TRUE(Contains(log, QStringLiteral("C1\t") + c.logged)) << log.join('\n').toStdString();
        EXPECT_TRUE(Contains(log, QStringLiteral("C1\tCircuit erroné")));
        EXPECT_FALSE(Contains(log, QStringLiteral("C1\tCircuit conforme")));
        // Every result number of every circuit saved is a finite number.
        const auto circuits = Circuits(Bytes(Path(end, name)));
        EXPECT_EQ(circuits.size(), 7);
        for (auto it = circuits.begin(); it != circuits.end(); ++it) {
            TRecCir rec = it.value();
            EXPECT_EQ(ClearNonFiniteResults(rec), QStringList()) << it.key().toStdString();
        }
    }
}

// A supply whose forced link cannot carry its transformer's current (3 x 240
// mm² under 1000 kVA) stops the calculation: the run ends with the status of a
// stopped calculation, and the log names the supply and the reason.
TEST_F(BatchRun, ASupplyThatCannotBeCalculatedEndsTheRunAsStopped)
{
    const QString ini = dir.filePath(QStringLiteral("link.ini"));
    {
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Source]\nRepere=SOURCE\nPSource=1000\nUTransfo=400\nUnQ=20000\nUkr=6\nPkr=7.6\nPccHT=500\n"
                "Couplage=1\nNatureAlim=2\nSchema=3\nNameNorme=C1510002\nFrequence=1\nCaractSource=4\n"
                "PccHTMin=125\nLongueur=10\nNbConducteurs=3\nSection=240\nPose=F\nCable=XLPE-1KV\n"
                "[Projet]\nAffaire=L\nNoAffaire=L\n"
                "[Defaults]\nCable=XLPE-1KV\nMetal=1\nCabMode=1\nPose=C\nKT=1\nKexP=1\nCosPhi=0.85\n"
                "[Board.TGBT]\nFeeder=SOURCE\nVoltage=400\nContenu=2\n"
                "[Circuit.C1]\nBoard=TGBT\nType=5\nDesignation=C1\nConsommation=5kW\nLength=40\nContenu=2\n"
                "ProtBase=1\n");
    }
    const QString afr = dir.filePath(QStringLiteral("Link.afr"));
    // The build's own sample writer makes the project.
    QProcess writer;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    writer.setProcessEnvironment(env);
    writer.start(QStringLiteral(FERLAN_STAGE_DIR "/../tools/ferlan_sample_writer"),
                 {ini, QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Config"), afr, QString()});
    ASSERT_TRUE(writer.waitForFinished(30000));
    ASSERT_EQ(writer.exitCode(), 0) << writer.readAllStandardError().toStdString();
    const BatchEnd end = Run(QStringLiteral("Link.afr"), Bytes(afr));
    EXPECT_TRUE(end.ended);
    EXPECT_EQ(end.status, 2) << end.stderrText.toStdString();
    EXPECT_TRUE(end.stderrText.contains(QStringLiteral("calcul interrompu : la source SOURCE n'a pas pu être calculée")))
        << end.stderrText.toStdString();
    const QStringList log = LogLines(end, QStringLiteral("Link"));
    EXPECT_TRUE(Contains(log, QStringLiteral("SOURCE\tLa section forcée est trop faible (C49)")))
        << log.join('\n').toStdString();
    // A run stopped before its end leaves the file as it was.
    EXPECT_TRUE(end.stderrText.contains(QStringLiteral("l'affaire n'a pas été enregistrée"))) << end.stderrText.toStdString();
    EXPECT_EQ(Bytes(Path(end, QStringLiteral("Link.afr"))), Bytes(afr));
}

TEST_F(BatchRun, DamagedProgramDataIsNamedAndTheCircuitsOnItSayWhy)
{
    const struct {
        const char* name;
        const char* file; // under share/ferlan
        bool remove;      // else emptied
        int status;
        QStringList logged;
    } cases[] = {
        {"curves emptied", "Base/DiziModulaires25kA.crb", false, 7,
         {"C1\tLe fichier de courbes", "DiziModulaires25kA.crb est vide ou illisible : les appareils du fichier "
          "DiziModulaires25kA.dmi n'ont pas de courbes", "C4\tCircuit erroné"}},
        {"curves gone", "Base/DiziModulaires25kA.crb", true, 3,
         {"DiziModulaires25kA.crb est introuvable", "C2\tCircuit erroné"}},
        {"coefficients emptied", "Config/C1510002.cof", false, 7,
         {"SOURCE\tLe fichier", "C1510002.cof est endommagé : il ne contient aucun enregistrement",
          "données du programme refusées"}},
        {"methods emptied", "Config/C1510002.pse", false, 7,
         {"C1510002.pse est endommagé : il ne contient aucun enregistrement", "données du programme refusées"}},
        {"device file gone", "Base/DiziModulaires25kA.dmi", true, 3,
         {"C1\tCircuit à recalculer : Le fichier de protection DiziModulaires25kA.dmi n'a pu être chargé"}},
    };
    const QByteArray sample = SampleBytes();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const BatchEnd end = RunOnDamagedData(QLatin1String(c.file), c.remove, sample);
        EXPECT_EQ(end.status, c.status) << end.stderrText.toStdString();
        EXPECT_TRUE(end.stderrText.contains(QStringLiteral("(code %1)").arg(c.status))) << end.stderrText.toStdString();
        const QStringList log = LogLines(end, QStringLiteral("Exemple"));
        for (const QString& part : c.logged)
            EXPECT_TRUE(Contains(log, part)) << part.toStdString() << "\n" << log.join('\n').toStdString();
        // No circuit on the damaged data passes as sound.
        EXPECT_FALSE(Contains(log, QStringLiteral("C1\tCircuit conforme")));
    }
}

// The program's own settings or labels damaged: no box waits, the start ends
// with one line that names the file, and the project is left as it was. A
// data folder without its mark only asks for another one: the run goes on.
TEST_F(BatchRun, AStartOnDamagedProgramSettingsEndsByItselfNamingTheFile)
{
    const struct {
        const char* name;
        const char* file; // under share/ferlan
        bool remove;      // else emptied
        int status;
        QStringList told; // on stderr
    } cases[] = {
        {"labels emptied", "Config/Pravelo.cdb", false, 1,
         {"Exemple.afr : le démarrage de Pravelo a échoué : no such table: CablesTable", "Pravelo.cdb) (code 1)"}},
        {"settings gone", "Config/Pravelo.wpa", true, 1,
         {"Exemple.afr : le démarrage de Pravelo a échoué : Erreur lors de la lecture du fichier",
          "Pravelo.wpa. Vérifiez que le fichier existe.", "(code 1)"}},
        {"data folder mark gone", "Base/PraveloDB.inf", true, 0,
         {"n'a pas été trouvé ou n'est pas valide", "folder chooser \"Dossier des bases de données\"", "-> cancelled"}},
    };
    const QByteArray sample = SampleBytes();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const BatchEnd end = RunOnDamagedData(QLatin1String(c.file), c.remove, sample);
        EXPECT_EQ(end.status, c.status) << end.stderrText.toStdString();
        for (const QString& part : c.told)
            EXPECT_TRUE(end.stderrText.contains(part)) << part.toStdString() << "\n" << end.stderrText.toStdString();
        EXPECT_EQ(end.stderrText.count(QStringLiteral("(code ")), c.status == 0 ? 0 : 1) << end.stderrText.toStdString();
        if (c.status != 0) {
            EXPECT_EQ(Bytes(Path(end, QStringLiteral("Exemple.afr"))), sample) << "a failed start writes nothing";
        }
        EXPECT_TRUE(WorkingFolders(end).isEmpty());
    }
}

// A file another run holds: the sharing question takes No (no read-only
// takeover), the open is cancelled, the run ends naming the file, and the
// holder's file is untouched.
TEST_F(BatchRun, AFileAnotherRunHoldsIsLeftToItWithStatusOne)
{
    const QByteArray sample = SampleBytes();
    platform::TFileLock held;
    const BatchEnd end = Run(QStringLiteral("Exemple.afr"), sample, QStringLiteral(FERLAN_STAGE_DIR),
                             [&](const QString& folder) {
        ASSERT_TRUE(held.Lock(QDir(folder).filePath(QStringLiteral("Exemple.afr")), platform::TFileLock::TMode::Exclusive));
    });
    EXPECT_TRUE(end.ended);
    EXPECT_EQ(end.status, 1) << end.stderrText.toStdString();
    EXPECT_TRUE(end.stderrText.contains(QStringLiteral("est modifié par un autre utilisateur. Voulez-vous ouvrir le "
                                                       "fichier en lecture seule ? -> No")))
        << end.stderrText.toStdString();
    EXPECT_TRUE(end.stderrText.contains(QStringLiteral("Exemple.afr : l'affaire n'a pas été ouverte")));
    EXPECT_TRUE(end.stderrText.contains(QStringLiteral("(code 1)")));
    held.Unlock();
    EXPECT_EQ(Bytes(Path(end, QStringLiteral("Exemple.afr"))), sample);
    EXPECT_FALSE(QFileInfo::exists(Path(end, QStringLiteral("Exemple.~afr"))));
    EXPECT_TRUE(WorkingFolders(end).isEmpty());
}

// A project in a folder the user cannot write, reached by its own name or
// through a link from a folder that can be written, or a link in such a
// folder: the run can write there neither the project and its log nor its
// dumps. It opens nothing and ends with status 1, on one line that names the
// file and the folder's refusal; the file, and the folders, stay as they
// were. As an ordinary user: the super-user writes any folder.
TEST_F(BatchRun, AProjectInAFolderThatCannotBeWrittenIsRefusedOnOneLine)
{
    const QByteArray sample = SampleBytes();
    const bool root = ::geteuid() == 0;
    // The super-user runs the program as an ordinary user, in a folder that
    // user reaches, from a staged tree that user may run.
    std::optional<TOrdinaryUserFolder> ordinary;
    QString stage = QStringLiteral(FERLAN_STAGE_DIR);
    if (root) {
        ordinary.emplace();
        if (const QString why = ordinary->WhyNot(); !why.isEmpty())
            GTEST_SKIP() << why.toStdString();
        m_runThrough = OrdinaryUserCommand();
        m_runsIn = ordinary->Path();
        stage = CopyOfStage(ordinary->FilePath(QStringLiteral("stage")), {}, TStagePrograms::ForEveryone);
    }
    enum TWhere { OwnName, LinkIntoLocked, LinkInLocked };
    const struct {
        const char* label;
        TWhere where;
    } cases[] = {{"by its own name", OwnName},
                 {"through a link into a folder that cannot be written", LinkIntoLocked},
                 {"through a link that stands in a folder that cannot be written", LinkInLocked}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.label);
        QString stands, locked; // the file's folder, the one that cannot be written
        const auto prepare = [&](const QString& folder) {
            // The user's own folders, where the run keeps its settings and its working copy.
            const QDir env(QDir(folder).filePath(QStringLiteral("env")));
            if (root) {
                ASSERT_EQ(::chown(QFile::encodeName(env.path()).constData(), kOrdinaryUser, kOrdinaryUser), 0);
            }
            for (const QString& sub : env.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
                if (root) {
                    ASSERT_EQ(::chown(QFile::encodeName(env.filePath(sub)).constData(), kOrdinaryUser, kOrdinaryUser), 0);
                }
            }
            stands = locked = folder;
            if (k.where != OwnName) {
                // The project moves into a folder of its own; the run's folder keeps a link to it.
                const char* sub = k.where == LinkIntoLocked ? "fige" : "libre";
                stands = QDir(folder).filePath(QLatin1String(sub));
                ASSERT_TRUE(QDir().mkpath(stands));
                const QString project = QDir(folder).filePath(QStringLiteral("Exemple.afr"));
                ASSERT_TRUE(QFile::rename(project, QDir(stands).filePath(QStringLiteral("Exemple.afr"))));
                ASSERT_EQ(::symlink((QByteArray(sub) + "/Exemple.afr").constData(), QFile::encodeName(project).constData()),
                          0);
                if (k.where == LinkIntoLocked)
                    locked = stands;
            }
            if (root) {
                // The user's folders, but for the one of another user.
                for (const QString& f : {folder, stands})
                    ASSERT_EQ(::chown(QFile::encodeName(f).constData(), kOrdinaryUser, kOrdinaryUser), 0);
                ASSERT_EQ(::chown(QFile::encodeName(locked).constData(), 0, 0), 0);
                ASSERT_TRUE(QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                              QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                              QFileDevice::ExeOther));
            } else {
                ASSERT_TRUE(QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
            }
        };
        const BatchEnd end = Run(QStringLiteral("Exemple.afr"), sample, stage, prepare);
        QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        EXPECT_TRUE(end.ended);
        EXPECT_EQ(end.status, 1) << end.stderrText.toStdString();
        const QString file = Path(end, QStringLiteral("Exemple.afr"));
        const QString named = k.where == LinkIntoLocked ? QFileInfo(locked).canonicalFilePath() : end.folder;
        const QString expected = QStringLiteral("Pravelo: %1 : l'affaire n'a pas été ouverte : le dossier %2 ne peut "
                                                "pas être écrit (accès refusé) (code 1)\n")
                                     .arg(file, named);
        EXPECT_EQ(end.stderrText.toStdString(), expected.toStdString());
        EXPECT_EQ(Bytes(QDir(stands).filePath(QStringLiteral("Exemple.afr"))), sample);
        for (const QString& f : {end.folder, stands})
            EXPECT_EQ(QDir(f).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{"Exemple.afr"})
                << f.toStdString();
        EXPECT_TRUE(WorkingFolders(end).isEmpty());
    }
}

TEST_F(BatchRun, ASaveCutShortAndAKilledRunLeaveNothingBehindTheNextRun)
{
    const QByteArray sample = SampleBytes();
    QString leftover;
    const BatchEnd end = Run(QStringLiteral("Exemple.afr"), sample, QStringLiteral(FERLAN_STAGE_DIR),
                             [&](const QString& folder) {
        // The backup name already a link of the project: what a save killed
        // between its backup and its rename leaves.
        const QByteArray project = QFile::encodeName(QDir(folder).filePath(QStringLiteral("Exemple.afr")));
        const QByteArray backup = QFile::encodeName(QDir(folder).filePath(QStringLiteral("Exemple.~afr")));
        ASSERT_EQ(::link(project.constData(), backup.constData()), 0);
        // The temporary name of a backup link that a kill left before its rename.
        const QByteArray linkTemp = QFile::encodeName(QDir(folder).filePath(QStringLiteral(".Exemple.~afr.Ab12Cd")));
        ASSERT_EQ(::link(project.constData(), linkTemp.constData()), 0);
        // The working folder of a batch run that was killed.
        const QString cache = QDir(folder).filePath(QStringLiteral("env/XDG_CACHE_HOME"));
        const QString relative =
            QDir(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)).relativeFilePath(GetTempPathForAfr());
        leftover = QDir(cache).filePath(relative + QStringLiteral("/FERkilled"));
        QDir().mkpath(leftover);
        QFile mark(UnattendedFolderMarkName(leftover));
        ASSERT_TRUE(mark.open(QIODevice::WriteOnly));
        mark.close();
        QFile copy(QDir(leftover).filePath(QStringLiteral("Exemple.tmp")));
        ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
        copy.write(sample);
    });
    EXPECT_TRUE(end.ended);
    EXPECT_EQ(end.status, 0) << end.stderrText.toStdString();
    QStringList names = QDir(end.folder).entryList(QDir::Files | QDir::Hidden);
    // The shipped sample is saved calculated: its recalculation finds no
    // difference, and the batch copy of the (empty) differences is a plain one.
    QStringList expected{"Exemple.Dif", "Exemple.Ref", "Exemple.Tst", "Exemple.afr", "Exemple.rap", "Exemple.~afr",
                         "Exemple~2.Dif"};
    names.sort();
    expected.sort();
    EXPECT_EQ(names.join(' ').toStdString(), expected.join(' ').toStdString());
    EXPECT_EQ(Bytes(Path(end, QStringLiteral("Exemple.~afr"))), sample) << "the backup holds the file before the save";
    EXPECT_NE(Bytes(Path(end, QStringLiteral("Exemple.afr"))), sample);
    EXPECT_FALSE(QFileInfo::exists(leftover));
    EXPECT_TRUE(WorkingFolders(end).isEmpty()) << WorkingFolders(end).join(' ').toStdString();
}

namespace {

QString UserHive(const QString& folder)
{
    return QDir(folder).filePath(QStringLiteral("env/XDG_CONFIG_HOME/Lumet/pravelo/registry.ini"));
}

} // namespace

// The settings a run writes as it closes are what the next run reads: a value
// another program put in the file before the start takes effect (the timing
// log is written), and the values the first run wrote are still in the file.
TEST_F(BatchRun, TheSettingsARunWritesAreReadBackByTheNextRun)
{
    const QByteArray sample = SampleBytes();
    const BatchEnd first = Run(QStringLiteral("Exemple.afr"), sample);
    ASSERT_TRUE(first.ended);
    ASSERT_EQ(first.status, 0) << first.stderrText.toStdString();
    const QByteArray written = Bytes(UserHive(first.folder));
    ASSERT_TRUE(written.contains("[Software\\Lumet\\pravelo\\5.16\\Options]\r\n")) << written.toStdString();
    const QByteArray withLog =
        QByteArray(written).replace("[Software\\Lumet\\pravelo\\5.16\\Options]\r\n",
                                    "[Software\\Lumet\\pravelo\\5.16\\Options]\r\nTimingLog=dword:1\r\n");
    const BatchEnd next = Run(QStringLiteral("Exemple.afr"), sample, QStringLiteral(FERLAN_STAGE_DIR),
                              [&](const QString& folder) {
        const QString hive = UserHive(folder);
        QDir().mkpath(QFileInfo(hive).path());
        QFile f(hive);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(withLog).replace(QFile::encodeName(first.folder), QFile::encodeName(folder)));
    });
    ASSERT_TRUE(next.ended);
    EXPECT_EQ(next.status, 0) << next.stderrText.toStdString();
    QDirIterator logs(Path(next, QStringLiteral("env")), {QStringLiteral("Pravelo_timing.log")},
                      QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    EXPECT_TRUE(logs.hasNext()) << "the timing log asked for in the settings file";
    // Every value the first run wrote is still there, but those that name its
    // folder and the window's place (a second start moves it).
    const QList<QByteArray> kept = Bytes(UserHive(next.folder)).split('\n');
    int compared = 0;
    for (const QByteArray& line : withLog.split('\n')) {
        if (line.contains(QFile::encodeName(first.folder)) || line.startsWith("MainWindow.Placement="))
            continue;
        ++compared;
        EXPECT_TRUE(kept.contains(line)) << line.toStdString();
    }
    EXPECT_GT(compared, 100);
    EXPECT_FALSE(QFileInfo::exists(UserHive(next.folder) + QStringLiteral(".lock")));
}

// A settings file that cannot be written at the run's end is left as it was,
// and the run says so once, naming the cause; the project is still
// calculated and saved. A lock file that is no regular file (a folder, a
// named pipe, a link leading nowhere) is never waited on: the run ends by
// itself, its settings read, not written, and the lock named with its kind.
TEST_F(BatchRun, ARunWhoseSettingsCannotBeWrittenKeepsTheFileAndSaysSoOnce)
{
    const QByteArray sample = SampleBytes();
    const QByteArray stored = "\xEF\xBB\xBF[Software\\Lumet\\pravelo\\User]\r\nUserInitials=sz:AB\r\n";
    const struct {
        const char* name;
        std::function<bool(const QString& lock)> make;
        const char* words;
    } locks[] = {
        {"Folder", [](const QString& lock) { return QDir().mkpath(lock + QStringLiteral("/held")); }, "c'est un dossier"},
        {"Pipe", [](const QString& lock) { return platform::test_support::MakePipe(lock); }, "tube nommé"},
        {"Dangling", [](const QString& lock) { return platform::test_support::MakeLink(lock + QStringLiteral(".gone"), lock); },
         "qui n'existe pas"},
    };
    for (const auto& k : locks) {
        SCOPED_TRACE(k.name);
        const BatchEnd end = Run(QStringLiteral("Exemple.afr"), sample, QStringLiteral(FERLAN_STAGE_DIR),
                                 [&](const QString& folder) {
            const QString hive = UserHive(folder);
            ASSERT_TRUE(platform::test_support::WriteFileBytes(hive, stored));
            ASSERT_TRUE(k.make(hive + QStringLiteral(".lock")));
        });
        ASSERT_TRUE(end.ended) << "a lock that is no regular file is never waited on";
        EXPECT_EQ(end.status, 0) << end.stderrText.toStdString();
        EXPECT_EQ(Bytes(UserHive(end.folder)), stored);
        const QString lock = QDir::toNativeSeparators(UserHive(end.folder) + QStringLiteral(".lock"));
        const QStringList told = end.stderrText.split(QLatin1Char('\n')).filter(QStringLiteral("n'ont pas pu être enregistrés"));
        ASSERT_EQ(told.size(), 1) << end.stderrText.toStdString();
        EXPECT_TRUE(told.first().contains(lock)) << told.first().toStdString();
        EXPECT_TRUE(told.first().contains(QString::fromUtf8(k.words))) << told.first().toStdString();
        EXPECT_FALSE(end.stderrText.contains(QStringLiteral("verrouillé par un autre programme")));
        EXPECT_NE(Bytes(Path(end, QStringLiteral("Exemple.afr"))), sample) << "the project is saved";
    }
}

namespace {

// The boards of a saved project by reference, with their records.
QMap<QString, TRecTab> Boards(const QByteArray& file)
{
    QMap<QString, TRecTab> out;
    const TProjectContainer c = ReadProjectContainer(file, [](int64_t) { return true; });
    for (const TAreaEntry& e : c.area.entries) {
        if (e.free || (e.type != 26 && e.type != 28))
            continue;
        TRecTab rec{};
        std::memcpy(&rec, file.constData() + e.offset, std::min(sizeof rec, size_t(e.size)));
        out.insert(rec.TabData.RepTab.text(), rec);
    }
    return out;
}

// One field of the normal supply, given as bytes (a value of its own type).
template <typename T>
QByteArray SupplyFieldSet(QByteArray file, size_t offsetInRecSource, T value)
{
    std::memcpy(file.data() + fixedpart::kSourceNormaleOffset + offsetInRecSource, &value, sizeof value);
    return file;
}

} // namespace

// A record whose content can be read stays in the project whatever part of it
// the damage took: the run repairs it, says "sans perte", ends with status 0
// and saves every circuit and board, the board freed by its header with its
// own GUID and balance.
TEST_F(BatchRun, EveryReadableRecordIsKeptSavedAndTheRepairSaysSansPerte)
{
    const QByteArray exemple = SampleBytes(), exemple2 = SampleBytes("Exemple2");
    const struct {
        const char* name;
        QByteArray sample, bytes;
        QString renamed; // the second copy's new mark, when C7 took C1's
    } cases[] = {
        {"Type35.afr", exemple, TypeByteSet(exemple, "C3", 35), {}},
        {"Type255.afr", exemple, TypeByteSet(exemple, "C6", 255), {}},
        // A type of another kind of circuit (an associated one) than its content's.
        {"TypeAutreCircuit.afr", exemple, TypeByteSet(exemple, "C2", 11), {}},
        {"Recepteur.afr", exemple2, FieldSet<uint8_t>(exemple2, "C3", offsetof(TCirDataSais, TypRecepteur), 0), {}},
        {"Repere.afr", exemple, MarkSet(exemple, "C7", "C1"), QStringLiteral("C1-2")},
        {"TableauLibre.afr", exemple2, BoardFreed(exemple2, "TGBT"), {}},
    };
    // The balances the undamaged samples calculate to.
    const QMap<QString, TRecTab> sound1 = Boards(Bytes(Path(RunCase({"Sain.afr", exemple, {}}, 0), QStringLiteral("Sain.afr")))),
                                 sound2 = Boards(Bytes(Path(RunCase({"Sain2.afr", exemple2, {}}, 0), QStringLiteral("Sain2.afr"))));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TDamagedCase run{c.name, c.bytes, {}};
        const BatchEnd end = RunCase(run, 0);
        EXPECT_TRUE(end.stderrText.contains(QStringLiteral("réparée à la lecture, sans perte"))) << end.stderrText.toStdString();
        // The repair is named in the calculation log too.
        const QStringList log = LogLines(end, QFileInfo(QLatin1String(c.name)).completeBaseName());
        EXPECT_TRUE(log.join('\n').contains(QStringLiteral("sans perte"))) << log.join('\n').toStdString();
        const QByteArray saved = Bytes(Path(end, QLatin1String(c.name)));
        QStringList expected = Circuits(c.sample).keys();
        if (!c.renamed.isEmpty()) {
            expected.removeAll(QStringLiteral("C7"));
            expected << c.renamed;
            expected.sort();
        }
        EXPECT_EQ(Circuits(saved).keys(), expected);
        const auto boards = Boards(saved), before = Boards(c.sample);
        ASSERT_EQ(boards.keys(), before.keys());
        // Each board keeps its own GUID and, its circuits all kept, the balance the sample calculates to.
        for (auto it = before.begin(); it != before.end(); ++it) {
            EXPECT_EQ(boards[it.key()].TabEx.GUID.text(), it.value().TabEx.GUID.text()) << it.key().toStdString();
            const auto& sound = c.sample == exemple ? sound1 : sound2;
            EXPECT_NEAR(boards[it.key()].BilanData.SigmaITab, sound[it.key()].BilanData.SigmaITab, 0.05)
                << it.key().toStdString();
        }
    }
}

// A repair that lost something says what and ends non-zero; the damaged file
// stays as it was (the repair is the user's to save).
TEST_F(BatchRun, ARepairThatLostSomethingEndsNonZeroNamingItAndSavesNothing)
{
    const QByteArray sample = SampleBytes();
    const struct {
        const char* name;
        QByteArray bytes;
        QStringList told;
    } cases[] = {
        {"Coupe.afr", sample.left(433242),
         {"Coupe.afr : affaire endommagée, réparée à la lecture avec des pertes : Le fichier d'affaire est tronqué",
          "(bibliothèques, configuration et index de l'affaire)", "(code 6)"}},
        {"SansRepere.afr", MarkSet(sample, "C3", QString()),
         {"circuit sans repère à l'octet", "6 circuits lus, 7 dans l'en-tête de l'affaire", "(code 6)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const BatchEnd end = RunCase({c.name, c.bytes, {}}, 6);
        for (const QString& part : c.told)
            EXPECT_TRUE(end.stderrText.contains(part)) << part.toStdString() << "\n" << end.stderrText.toStdString();
        EXPECT_FALSE(end.stderrText.contains(QStringLiteral("sans perte")));
        // The run's end names the file it was given (its window calls the repaired project "Document1").
        for (const QString& line : end.stderrText.split('\n')) {
            if (line.contains(QStringLiteral("(code "))) {
                EXPECT_FALSE(line.contains(QStringLiteral("Document1"))) << line.toStdString();
            }
        }
        EXPECT_TRUE(end.stderrText.contains(QStringLiteral("l'affaire n'a pas été enregistrée")));
        EXPECT_EQ(Bytes(Path(end, QLatin1String(c.name))), c.bytes);
    }
}

// A damaged header of no record and an unreadable content: the message says
// where the area stops being readable.
TEST_F(BatchRun, AnUnreadableRecordAreaIsToldWithItsOffset)
{
    const QByteArray sample = SampleBytes();
    const auto c6 = CircuitSlot(sample, "C6");
    ASSERT_TRUE(c6);
    const QByteArray bytes = MarkSet(TypeByteSet(sample, "C6", 255), "C6", QString());
    const BatchEnd end = RunCase({"Flux.afr", bytes, {}}, 1);
    EXPECT_TRUE(end.stderrText.contains(
        QStringLiteral("Erreur de flux à l'octet %1 de la zone des enregistrements").arg(c6->offset)))
        << end.stderrText.toStdString();
    EXPECT_EQ(Bytes(Path(end, QStringLiteral("Flux.afr"))), bytes);
}

// An impossible value of the supply is named (field and value), nothing is
// calculated from it, the run ends with status 3 and the file is left as it was.
TEST_F(BatchRun, AnImpossibleSupplyValueIsNamedAndNothingIsCalculatedOrSaved)
{
    const QByteArray exemple = SampleBytes(), exemple2 = SampleBytes("Exemple2");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* name;
        QByteArray bytes;
        const char* told;
    } cases[] = {
        {"Nature.afr", SupplyFieldSet<uint8_t>(exemple, offsetof(TRecSource, NatSource), 99), "NatSource = 99"},
        {"PccMin.afr", SupplyFieldSet<double>(exemple, offsetof(TRecSource, PccHTMin), nan), "PccHTMin = NaN"},
        {"PccMax.afr", SupplyFieldSet<double>(exemple, offsetof(TRecSource, PccHTMax), nan), "PccHTMax = NaN"},
        {"Puissance.afr", SupplyFieldSet<int16_t>(exemple2, offsetof(TRecSource, PSource), -32768),
         "PSource = -32768"},
        {"Stg.afr", SupplyFieldSet<float>(exemple, offsetof(TRecSource, STG), -std::numeric_limits<float>::infinity()),
         "STG = -INF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const BatchEnd end = RunCase({c.name, c.bytes, {}}, 3);
        EXPECT_TRUE(end.stderrText.contains(QStringLiteral("Valeur impossible de la source")))
            << end.stderrText.toStdString();
        EXPECT_TRUE(end.stderrText.contains(QLatin1String(c.told))) << end.stderrText.toStdString();
        EXPECT_TRUE(end.stderrText.contains(QStringLiteral("l'affaire n'a pas été enregistrée (rien n'a été calculé)")));
        EXPECT_FALSE(end.stderrText.contains(QStringLiteral("calcul interrompu")));
        EXPECT_EQ(Bytes(Path(end, QLatin1String(c.name))), c.bytes);
    }
}

// A supply link whose cable family the catalogue lacks: the run stops, and
// its stderr line and its report say which supply, link and family; the file
// is left as it was.
TEST_F(BatchRun, ASupplyLinkFamilyTheCatalogueLacksIsNamedOnStderrAndInTheReport)
{
    WideText<31> family{};
    family.setText(QStringLiteral("INCONNU-1KV  (70°C)"));
    const QByteArray bytes = SupplyFieldSet(SampleBytes(), offsetof(TRecSource, TypKanTr), family);
    const BatchEnd end = RunCase({"Famille.afr", bytes, {}}, 2);
    const QString cause = QStringLiteral("Liaison source-TGBT de la source SOURCE : la famille de câble "
                                         "\"INCONNU-1KV  (70°C)\" n'existe pas dans le catalogue des câbles. "
                                         "Fichier de câble spécifié non trouvé (C117)");
    EXPECT_TRUE(end.stderrText.contains(QStringLiteral("calcul interrompu : la source SOURCE n'a pas pu être calculée (") +
                                        cause + QLatin1Char(')')))
        << end.stderrText.toStdString();
    const QStringList log = LogLines(end, QStringLiteral("Famille"));
    EXPECT_TRUE(Contains(log, QStringLiteral("SOURCE\t") + cause)) << log.join('\n').toStdString();
    EXPECT_TRUE(Contains(log, QStringLiteral("Traitement par lots : calcul interrompu : la source SOURCE n'a pas pu être "
                                             "calculée (") + cause))
        << log.join('\n').toStdString();
    EXPECT_EQ(Bytes(Path(end, QStringLiteral("Famille.afr"))), bytes);
}

// A circuit in error (its use factor infinite) leaves no NaN in the balance of
// its board: every figure of the saved boards is a finite number.
TEST_F(BatchRun, ACircuitInErrorLeavesNoNaNInItsBoardsBalance)
{
    const QByteArray bytes =
        FieldSet<float>(SampleBytes(), "C3", offsetof(TCirDataSais, kUtil), std::numeric_limits<float>::infinity());
    const BatchEnd end = RunCase({"Kutil.afr", bytes, {}}, 3);
    EXPECT_TRUE(end.stderrText.contains(QStringLiteral("C3"))) << end.stderrText.toStdString();
    const auto boards = Boards(Bytes(Path(end, QStringLiteral("Kutil.afr"))));
    ASSERT_TRUE(boards.contains(QStringLiteral("TGBT")));
    for (auto it = boards.begin(); it != boards.end(); ++it) {
        const TRecTab& t = it.value();
        for (const float v : {float(t.BilanData.IDispoTab), float(t.BilanData.SigmaITab), float(t.BilanData.CosPhiTab),
                              float(t.BilanPuissancePN.PAutorise), float(t.BilanPuissancePN.PDisponible),
                              float(t.BilanPuissancePN.SigmaPTab)})
            EXPECT_TRUE(std::isfinite(v)) << it.key().toStdString();
    }
}

// Damaged program data is refused, never used: the run names the file and
// why, ends with status 7 and leaves the project as it was.
TEST_F(BatchRun, DamagedProgramDataIsRefusedTheRunEndsNonZeroAndSavesNothing)
{
    const struct {
        const char* name;
        const char* file; // under share/ferlan
        std::function<QByteArray(const QByteArray&)> damage;
        QStringList told;
    } cases[] = {
        {"one byte of the standards", "Config/Normes.nrm",
         [](QByteArray b) {
             b[109] = char(0x24);
             return b;
         },
         {"Normes.nrm est endommagé : la norme C1510002 (enregistrement 1) est refusée, KIMAGPDJ = "}},
        {"curves cut to 75 %", "Base/DiziModulaires25kA.crb",
         [](const QByteArray& b) { return b.left(b.size() * 3 / 4); },
         {"DiziModulaires25kA.crb est incomplet : la courbe n° ", "que nomme le fichier d'appareils "
          "DiziModulaires25kA.dmi y manque", "circuit(s) en erreur sur 7"}},
        {"curves cut inside a curve", "Base/DiziModulaires25kA.crb",
         [](const QByteArray& b) { return b.left(b.size() * 3 / 4 + 100); },
         {"DiziModulaires25kA.crb s'arrête au milieu d'une courbe"}},
        {"coefficients emptied", "Config/C1510002.dat", [](const QByteArray&) { return QByteArray(); },
         {"C1510002.dat : le fichier est vide"}},
    };
    const QByteArray sample = SampleBytes();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString stage = PrivateStage();
        const QString damaged = stage + QStringLiteral("/share/ferlan/") + QLatin1String(c.file);
        const QByteArray bytes = c.damage(Bytes(damaged));
        ASSERT_TRUE(QFile::remove(damaged));
        {
            QFile out(damaged);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(bytes);
        }
        const BatchEnd end = Run(QStringLiteral("Exemple.afr"), sample, stage);
        EXPECT_TRUE(end.ended);
        EXPECT_EQ(end.status, 7) << end.stderrText.toStdString();
        EXPECT_TRUE(end.stderrText.contains(QStringLiteral("données du programme refusées"))) << end.stderrText.toStdString();
        for (const QString& part : c.told)
            EXPECT_TRUE(end.stderrText.contains(part)) << part.toStdString() << "\n" << end.stderrText.toStdString();
        EXPECT_EQ(Bytes(Path(end, QStringLiteral("Exemple.afr"))), sample);
    }
}

// A damaged configuration model, or a standards file emptied: the run names
// the file and what is wrong with it in French (never the database engine's
// words, never a save refused as read-only) and leaves the project as it was.
TEST_F(BatchRun, ADamagedModelOrStandardsFileIsNamedWithWhatIsWrong)
{
    const struct {
        const char* name;
        const char* file; // under the staged tree
        std::function<QByteArray(const QByteArray&)> damage;
        int status;
        QStringList told;
    } cases[] = {
        {"configuration model overwritten inside", "bin/ModelAfr.cfg",
         [](QByteArray b) {
             for (int i = 2000; i < 4800 && i < b.size(); ++i)
                 b[i] = "garbage"[i % 7];
             return b;
         },
         1, {"Le modèle de configuration des affaires", "ModelAfr.cfg est endommagé (base de données illisible)",
             "l'affaire n'est pas ouverte"}},
        {"standards emptied", "share/ferlan/Config/Normes.nrm", [](const QByteArray&) { return QByteArray(); }, 7,
         {"Normes.nrm est vide : il ne contient aucune norme", "Normes.nrm : le fichier est vide",
          "données du programme refusées"}},
    };
    const QByteArray sample = SampleBytes();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString stage = PrivateStage();
        const QString damaged = stage + QLatin1Char('/') + QLatin1String(c.file);
        const QByteArray bytes = c.damage(Bytes(damaged));
        // The staged file may be a second name of the build's own: replaced, not written through.
        ASSERT_TRUE(QFile::remove(damaged));
        {
            QFile out(damaged);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(bytes);
        }
        const BatchEnd end = Run(QStringLiteral("Exemple.afr"), sample, stage);
        EXPECT_TRUE(end.ended);
        EXPECT_EQ(end.status, c.status) << end.stderrText.toStdString();
        for (const QString& part : c.told)
            EXPECT_TRUE(end.stderrText.contains(part)) << part.toStdString() << "\n" << end.stderrText.toStdString();
        for (const char* raw : {"malformed", "unable to open", "lecture seule (code"})
            EXPECT_FALSE(end.stderrText.contains(QLatin1String(raw))) << raw << "\n" << end.stderrText.toStdString();
        // Each message box once: a user clicks the fault away once.
        const QString box = QStringLiteral("message \"");
        QStringList boxes;
        for (const QString& line : end.stderrText.split(QLatin1Char('\n')))
            if (line.contains(box))
                boxes << line.mid(line.indexOf(QStringLiteral("\": ")));
        EXPECT_EQ(boxes.size(), QSet<QString>(boxes.begin(), boxes.end()).size()) << end.stderrText.toStdString();
        EXPECT_EQ(Bytes(Path(end, QStringLiteral("Exemple.afr"))), sample);
    }
}

// Two batch runs of one user at once on two projects: neither hands its file
// to the other; each calculates and saves its own and ends by itself.
TEST_F(BatchRun, TwoRunsOfOneUserEachDoTheirOwnFile)
{
    const QString folder = dir.filePath(QStringLiteral("two"));
    QDir().mkpath(folder);
    const QByteArray x = SampleBytes(), y = SampleBytes("Exemple2");
    for (const auto& [name, bytes] : {std::pair{QStringLiteral("X.afr"), x}, std::pair{QStringLiteral("Y.afr"), y}}) {
        QFile f(QDir(folder).filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QProcessEnvironment env;
    env.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
    env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (const char* var : {"HOME", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "TMPDIR"}) {
        const QString sub = QDir(folder).filePath(QStringLiteral("env/") + QLatin1String(var));
        QDir().mkpath(sub);
        QFile::setPermissions(sub, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        env.insert(QLatin1String(var), sub);
    }
    QProcess first, second;
    for (QProcess* p : {&first, &second}) {
        p->setProcessEnvironment(env);
        p->setWorkingDirectory(folder);
    }
    const auto args = [&](const QString& name) {
        return QStringList{QDir(folder).filePath(name), QStringLiteral("/C=Y"), QStringLiteral("/SAVE=Y"),
                           QStringLiteral("/NOTIMELIMIT=Y")};
    };
    first.start(QStringLiteral(FERLAN_STAGE_DIR "/bin/Pravelo"), args(QStringLiteral("X.afr")));
    ASSERT_TRUE(first.waitForStarted(10000));
    second.start(QStringLiteral(FERLAN_STAGE_DIR "/bin/Pravelo"), args(QStringLiteral("Y.afr")));
    ASSERT_TRUE(second.waitForStarted(10000));
    for (QProcess* p : {&second, &first}) {
        const bool ended = p->waitForFinished(60000);
        EXPECT_TRUE(ended);
        if (!ended) {
            p->kill();
            p->waitForFinished(5000);
        }
        EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
    }
    for (const auto& [name, bytes] : {std::pair{QStringLiteral("X"), x}, std::pair{QStringLiteral("Y"), y}}) {
        EXPECT_NE(Bytes(QDir(folder).filePath(name + QStringLiteral(".afr"))), bytes) << name.toStdString() << " saved";
        EXPECT_TRUE(QFileInfo::exists(QDir(folder).filePath(name + QStringLiteral(".rap")))) << name.toStdString();
    }
}

// Two runs of one project started together (one through a link to it, each
// with folders of its own), which both read its calculation log at their
// opening and save it: each run's lines are kept, the later's after the
// earlier's, or the later says it could not write them and does not end 0.
TEST_F(BatchRun, TwoSavesOfOneProjectAtOnceKeepBothRunsLinesInItsLog)
{
    const QString folder = dir.filePath(QStringLiteral("pairs"));
    QDir().mkpath(folder);
    const QString project = QDir(folder).filePath(QStringLiteral("P.afr"));
    // One run alone: the lines a run adds to the log.
    ASSERT_TRUE(platform::test_support::WriteFileBytes(project, SampleBytes()));
    const auto run = [&](const QString& name, const QString& env) {
        MakeBatchFolders(env);
        return RunBatch(QStringLiteral(FERLAN_STAGE_DIR), QDir(folder).filePath(name), env, folder, {}, 60000);
    };
    const auto lines = [&] {
        QFile f(QDir(folder).filePath(QStringLiteral("P.rap")));
        return f.open(QIODevice::ReadOnly) ? int(LogLinesFromRtf(f.readAll()).size()) : 0;
    };
    int perRun = 0;
    for (const char* env : {"env0", "env1"}) {
        const int was = lines();
        const TBatchEnd alone = run(QStringLiteral("P.afr"), QDir(folder).filePath(QLatin1String(env)));
        ASSERT_TRUE(alone.ended && alone.status == 0) << alone.stderrText.toStdString();
        perRun = lines() - was;
    }
    ASSERT_GT(perRun, 3);
    ASSERT_TRUE(QFile::link(QStringLiteral("P.afr"), QDir(folder).filePath(QStringLiteral("L.afr"))));
    for (int pair = 0; pair < 4; ++pair) {
        SCOPED_TRACE(pair);
        const int before = lines();
        TBatchEnd ends[2];
        std::thread other([&] { ends[1] = run(QStringLiteral("L.afr"), QDir(folder).filePath(QStringLiteral("envB%1").arg(pair))); });
        ends[0] = run(QStringLiteral("P.afr"), QDir(folder).filePath(QStringLiteral("envA%1").arg(pair)));
        other.join();
        ASSERT_TRUE(ends[0].ended && ends[1].ended);
        const int both = int(ends[0].status == 0) + int(ends[1].status == 0);
        if (both == 2) {
            EXPECT_EQ(lines(), before + 2 * perRun) << "each run's lines kept";
        } else {
            // A run that did not end 0 says why (the other holding the
            // file at its opening, its lines that could not be written ...).
            for (const TBatchEnd& e : ends)
                if (e.status != 0) {
                    EXPECT_TRUE(e.stderrText.contains(QStringLiteral("(code %1)").arg(e.status))) << e.stderrText.toStdString();
                    if (e.status == 4) {
                        EXPECT_TRUE(e.stderrText.contains(QStringLiteral("le rapport de calcul"))) << e.stderrText.toStdString();
                    }
                }
            EXPECT_EQ(lines(), before + perRun * both) << "the lines of each run that ended 0 kept";
        }
    }
}

// A project of an older 5.x version is converted as a study and written over
// its file in the current version (a 5.0 one at its opening, the others at
// the save asked for), its original kept beside it under its version's name;
// the run says both on stderr, whatever its status, and on nothing else.
TEST_F(BatchRun, AConvertedProjectIsSavedOverItsFileAndTheRunNamesTheKeptOriginal)
{
    const TGeneratedOldProjects& generated = GeneratedOldProjects();
    ASSERT_TRUE(generated.error.isEmpty()) << generated.error.toStdString();
    const struct {
        const char* fixture;
        const char* kept;
        const char* from;
    } cases[] = {{"Exemple_515.afr", "Exemple_515_V515.afr", "5.15.0"},
                 {"Exemple_54.afr", "Exemple_54_V54.afr", "5.4.0"},
                 {"Exemple_50.afr", "Exemple_50_V50.afr", "5.0.0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture);
        const QByteArray original = Bytes(generated.dir.filePath(QLatin1String(c.fixture)));
        ASSERT_FALSE(original.isEmpty());
        const BatchEnd end = Run(QLatin1String(c.fixture), original);
        ASSERT_TRUE(end.ended);
        EXPECT_NE(end.status, bsNotSaved) << end.stderrText.toStdString();
        const QByteArray saved = Bytes(Path(end, QLatin1String(c.fixture)));
        ASSERT_GE(saved.size(), qsizetype(sizeof(TCertify)));
        TCertify header{};
        std::memcpy(&header, saved.constData(), sizeof header);
        EXPECT_EQ(header.Revision, 16);
        EXPECT_EQ(Bytes(Path(end, QLatin1String(c.kept))), original);
        const QString note = QStringLiteral("Pravelo: %1 : affaire de la version %2 convertie en version 5.16.0 et "
                                            "enregistrée sous son nom ; l'original est conservé sous %3\n")
                                 .arg(Path(end, QLatin1String(c.fixture)), QLatin1String(c.from),
                                      Path(end, QLatin1String(c.kept)));
        EXPECT_TRUE(end.stderrText.contains(note)) << end.stderrText.toStdString();
        EXPECT_EQ(end.stderrText.count(QStringLiteral("convertie en version")), 1) << end.stderrText.toStdString();
    }
    // A project of this version says nothing of a conversion.
    const BatchEnd current =
        Run(QStringLiteral("Exemple.afr"), Bytes(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Samples/Exemple.afr")));
    ASSERT_TRUE(current.ended);
    EXPECT_EQ(current.status, bsDone) << current.stderrText.toStdString();
    EXPECT_FALSE(current.stderrText.contains(QStringLiteral("convertie"))) << current.stderrText.toStdString();
}

// The import a project's opening runs reads every value of its file whole or
// refuses it at its row: a consumption that does not read, a line feed that
// would split its row, a title holding a control character end the run with
// status 2, that line as its reason, and the project left as it was; a file
// it takes whole is calculated and saved.
TEST_F(BatchRun, AnImportAtTheOpeningThatRefusesAValueEndsWithStatusTwoAndSavesNothing)
{
    const QString stage = PrivateStage();
    {
        QFile ini(stage + QStringLiteral("/etc/registry.ini"));
        ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
        QString text = QString::fromUtf8(ini.readAll());
        ini.close();
        const qsizetype options = text.indexOf(QStringLiteral("\\Options]\n"));
        ASSERT_GT(options, 0);
        text.insert(options + 10, QStringLiteral("ModelImportAuto=sz:Circuits CSV\n"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ini.write(text.toUtf8());
    }
    const QByteArray sample = SampleBytes();
    const QByteArray title = "GUID;TabAmont;RepCir;Consommation\r\n";
    const struct {
        const char* what;
        QByteArray file;
        int status;
        const char* said;
    } cases[] = {
        {"taken whole", title + ";TGBT;C3;7.5kW\r\n", bsDone, nullptr},
        {"empty", title + ";TGBT;C3;\r\n", bsFailed, "Ligne 2 : la valeur '' du champ Consommation est vide"},
        {"no number", title + ";TGBT;C3;abc\r\n", bsFailed,
         "Ligne 2 : la valeur 'abc' du champ Consommation n'est pas une consommation lisible"},
        {"a product", title + ";TGBT;C5;3 x 2kW\r\n", bsFailed,
         "Ligne 2 : la valeur '3 x 2kW' du champ Consommation n'est pas une consommation lisible"},
        {"a line feed", title + ";TGBT;C3;7.5\nkW\r\n", bsFailed,
         "Ligne 2 : la valeur du champ Consommation est illisible (colonne 4 : caractère de contrôle U+000A en position 4)"},
        {"a vertical tab in a title", "GUID;Tab\vAmont;RepCir;Consommation\r\n;TGBT;C3;7.5kW\r\n", bsFailed,
         "ligne de titre, colonne 2 : caractère de contrôle U+000B en position 4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const BatchEnd end = Run(QStringLiteral("Exemple.afr"), sample, stage, [&c](const QString& folder) {
            QFile csv(QDir(folder).filePath(QStringLiteral("Circuits.CSV")));
            ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
            csv.write(c.file);
        });
        ASSERT_TRUE(end.ended);
        EXPECT_EQ(end.status, c.status) << end.stderrText.toStdString();
        if (!c.said) {
            EXPECT_FALSE(end.stderrText.contains(QStringLiteral("importation"))) << end.stderrText.toStdString();
            continue;
        }
        EXPECT_TRUE(end.stderrText.contains(QString::fromUtf8(c.said))) << end.stderrText.toStdString();
        EXPECT_TRUE(end.stderrText.contains(QStringLiteral("l'affaire n'a pas été enregistrée"))) << end.stderrText.toStdString();
        EXPECT_EQ(Bytes(Path(end, QStringLiteral("Exemple.afr"))), sample);
    }
}

namespace {

// A project of the 16-bit era (4.x) in a batch run: only the question of a
// 5.x conversion is taken for granted in a batch, so the 4.x conversion's
// question is asked, answered "Non", and the run ends with status 1 without
// having opened the project; the file is left as it was and nothing is
// written beside it.
TEST_F(BatchRun, AProjectOfVersion4IsNotOpenedAndLeftAsItWas)
{
    TCertify header{};
    header.Signature = fixedpart::kSignaturePAC;
    header.Version = 4;
    header.Revision = 4;
    header.Indice = 'a';
    QByteArray bytes(reinterpret_cast<const char*>(&header), sizeof header);
    bytes.append(QByteArray(4096, '\0'));
    const BatchEnd end = Run(QStringLiteral("Ancienne.afr"), bytes);
    ASSERT_TRUE(end.ended);
    EXPECT_EQ(end.status, 1) << end.stderrText.toStdString();
    EXPECT_TRUE(end.stderrText.contains(QStringLiteral("dialog \"Conversion de format d'affaire\" -> cancelled")))
        << end.stderrText.toStdString();
    EXPECT_TRUE(end.stderrText.contains(QStringLiteral("Ancienne.afr : l'affaire n'a pas été ouverte")))
        << end.stderrText.toStdString();
    EXPECT_EQ(Bytes(Path(end, QStringLiteral("Ancienne.afr"))), bytes);
    EXPECT_EQ(QDir(end.folder).entryList(QDir::Files), QStringList{QStringLiteral("Ancienne.afr")});
}

} // namespace
