// The program in batch mode on damaged input ("/C=Y /SAVE=Y /NOTIMELIMIT=Y",
// offscreen, a user of its own): it ends by itself, its exit status and its
// stderr line tell what happened, the log explains it, and the project file is
// either saved whole or left as it was.
#include "document/project_file_container.h"
#include "projectwindow/log_rtf.h"
#include "records/rec_cir.h"
#include "sizing/circuit_values_check.h"
#include "../../document/tests/damaged_samples.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

using namespace fer;
using namespace fer::test;

namespace {

struct BatchEnd {
    bool ended = false;
    int status = -1;
    QString stderrText;
    QString folder;
};

class BatchRun : public ::testing::Test {
protected:
    QTemporaryDir dir;

    // Writes `bytes` as `name` in a folder of its own and runs the batch on it.
    BatchEnd Run(const QString& name, const QByteArray& bytes, const QString& stage = QStringLiteral(FERLAN_STAGE_DIR))
    {
        BatchEnd end;
        end.folder = dir.filePath(name + QStringLiteral(".run"));
        QDir().mkpath(end.folder);
        const QString file = QDir(end.folder).filePath(name);
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size());
        out.close();
        QProcessEnvironment env;
        env.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
        env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        for (const char* var : {"HOME", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "TMPDIR"}) {
            const QString sub = QDir(end.folder).filePath(QStringLiteral("env/") + QLatin1String(var));
            QDir().mkpath(sub);
            QFile::setPermissions(sub, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            env.insert(QLatin1String(var), sub);
        }
        QProcess pravelo;
        pravelo.setProcessEnvironment(env);
        pravelo.setWorkingDirectory(end.folder);
        pravelo.start(stage + QStringLiteral("/bin/Pravelo"),
                      {file, QStringLiteral("/C=Y"), QStringLiteral("/SAVE=Y"), QStringLiteral("/NOTIMELIMIT=Y")});
        EXPECT_TRUE(pravelo.waitForStarted(10000));
        end.ended = pravelo.waitForFinished(30000);
        if (!end.ended) {
            pravelo.kill();
            pravelo.waitForFinished(5000);
        }
        end.status = pravelo.exitStatus() == QProcess::NormalExit ? pravelo.exitCode() : -1;
        for (const QString& l : QString::fromUtf8(pravelo.readAllStandardError()).split(QLatin1Char('\n')))
            if (!l.contains(QLatin1String("propagateSizeHints")) && !l.startsWith(QLatin1String("fer.instance")) &&
                !l.isEmpty())
                end.stderrText += l + QLatin1Char('\n');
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
}

TEST_F(BatchRun, DamagedRecordsAreNamedAndTheSavedProjectHoldsEveryCircuit)
{
    const QByteArray sample = SampleBytes();
    const struct {
        const char* name;
        QByteArray bytes;
        QString logged;
    } cases[] = {
        {"Libre.afr", FreeMarked(sample, "C3"), "C3\tmarqué libre dans son en-tête : circuit repris"},
        {"Compte.afr", CircuitsCounted(sample, 1), "7 circuits lus, 1 dans l'en-tête de l'affaire"},
        {"Double.afr", WrittenTwice(sample, "C1"), "C1 : circuit en double à l'octet"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QLatin1String(c.name);
        const BatchEnd end = Run(name, c.bytes);
        EXPECT_TRUE(end.ended);
        EXPECT_EQ(end.status, 0) << end.stderrText.toStdString();
        EXPECT_TRUE(end.stderrText.contains(QStringLiteral("était endommagée")));
        const QString stem = QFileInfo(name).completeBaseName();
        EXPECT_TRUE(Contains(LogLines(end, stem), QString(c.logged).replace('\t', QStringLiteral(" : "))))
            << LogLines(end, stem).join('\n').toStdString();
        const QByteArray saved = Bytes(Path(end, name));
        EXPECT_EQ(Circuits(saved).keys(), (QStringList{"C1", "C2", "C3", "C4", "C5", "C6", "C7"}));
        EXPECT_EQ(ReadInfoCounters(saved).nbCirs, 7);
        EXPECT_TRUE(WorkingFolders(end).isEmpty());
    }
}

TEST_F(BatchRun, ImpossibleInputsEndTheirCircuitInErrorAndNoResultIsNotANumber)
{
    const QByteArray sample = SampleBytes();
    const struct {
        const char* name;
        QByteArray bytes;
        QString logged;
    } cases[] = {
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
        const BatchEnd end = Run(name, c.bytes);
        EXPECT_TRUE(end.ended);
        EXPECT_EQ(end.status, 3) << end.stderrText.toStdString();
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
    EXPECT_TRUE(end.stderrText.contains(QStringLiteral("calcul interrompu : une source n'a pas pu être calculée")))
        << end.stderrText.toStdString();
    const QStringList log = LogLines(end, QStringLiteral("Link"));
    EXPECT_TRUE(Contains(log, QStringLiteral("SOURCE\tLa section forcée est trop faible (C49)")))
        << log.join('\n').toStdString();
}
