// Benchmark (run by hand, not a test): opening a generated project of 5,000
// circuits, then a fast and a compacting save in place, against copying the
// same file in its folder with cp and flushing it with sync; then the same on
// a copy of the shipped sample "Exemple.afr" with the staged catalogues.
// Target: opening plus a fast or a compacting save in place within twice the copy. The
// generated project stands compacted, as a project saved by the program does,
// with the calculation log of a run beside it, which every save writes back;
// a last figure takes the same project with its boards after its circuits,
// which a compacting save moves, so that the window reads the file back. Each figure is taken over
// several rounds (min / median / max); the verdict line gives the median and
// the worst ratio.
//   project_save_bench [folder] [rounds] [generated|sample]
// (the third argument takes one of the two projects alone, for a profile).
#include "generated_project.h"
#include "projectwindow/mdi_child.h"
#include "document/project_file_container.h"
#include "document/record_types.h"
#include "records/fixed_part.h"
#include "records/rec_cir.h"
#include "records/rec_tab.h"
#include "document/side_files.h"
#include "document/backup_names.h"
#include "projectwindow/log_rtf.h"
#include "services/folders.h"
#include "platform/dialogs/dialog_test_hook.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QUuid>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

using namespace fer;

namespace {

// Records made by the program carry their GUID from their creation.
QString Guid() { return QUuid::createUuid().toString(QUuid::WithBraces).toUpper(); }

template <typename R>
QByteArray Bytes(R rec, uint8_t type)
{
    rec.DebR = MakeDebRec(type);
    return QByteArray(reinterpret_cast<const char*>(&rec), sizeof rec);
}

// The program's own symbol library, as every saved project holds one.
QByteArray SymbolLibrary()
{
    QFile f(QStringLiteral(FERLAN_STAGE_DIR) + QStringLiteral("/share/ferlan/Config/Pravelo.bib"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray GeneratedProject(int circuits, const QString& cfgFile, bool boardsFirst = true)
{
    const int boards = 50;
    TProjectFileWriter w;
    QByteArray fixed(int(fixedpart::kFixedPartSize), '\0');
    TCertify c{};
    c.Signature = fixedpart::kSignatureKW5;
    c.Version = 5;
    c.Revision = 16;
    std::memcpy(fixed.data(), &c, sizeof c);
    WriteInfoCounters(fixed, {circuits, 0, boards, 0, 0, 0, 0});
    w.SetFixedPart(fixed);
    auto addBoards = [&] {
        for (int b = 0; b < boards; ++b) {
            TRecTab t{};
            t.TabEx.GUID.setText(Guid());
            t.TabData.RepTab.setText(b == 0 ? QStringLiteral("TGBT") : QStringLiteral("TD%1").arg(b));
            t.TabData.CircAmontN.setText(b == 0 ? QStringLiteral("SOURCE") : QStringLiteral("C%1").arg(b));
            w.AppendRecord(Bytes(t, kRecTab));
        }
    };
    if (boardsFirst)
        addBoards();
    for (int i = 1; i <= circuits; ++i) {
        TRecCir r{};
        r.CirEx.GUID.setText(Guid());
        r.DataSais.RepCir.setText(QStringLiteral("C%1").arg(i));
        r.DataSais.TabAmont.setText(i <= boards ? QStringLiteral("TGBT")
                                                : QStringLiteral("TD%1").arg(i % (boards - 1) + 1));
        r.DataSais.TypRecepteur = i < boards ? 6 : 1;
        w.AppendRecord(Bytes(r, r.DataSais.TypRecepteur));
    }
    if (!boardsFirst)
        addBoards();
    w.AppendChunk(TChunkTag::Bib, SymbolLibrary());
    w.AppendChunk(TChunkTag::Sty, EmptyStyleFile());
    QFile::remove(cfgFile);
    EnsureProjectCfgTables(cfgFile);
    QFile cfg(cfgFile);
    cfg.open(QIODevice::ReadOnly);
    w.AppendChunk(TChunkTag::Cfg, cfg.readAll());
    return w.Data();
}

// The calculation log a run of the project leaves beside it: a line a circuit.
void WriteCalculationLog(const QString& project, int circuits)
{
    std::vector<TLogLine> lines;
    lines.emplace_back(QStringLiteral("Calcul de l'affaire"), 1);
    for (int i = 1; i <= circuits; ++i)
        lines.emplace_back(QStringLiteral("C%1\tcircuit calculé").arg(i));
    QFile f(ProjectSideFile(project, QStringLiteral(".rap")));
    f.open(QIODevice::WriteOnly);
    f.write(LogLinesToRtf(lines));
}

double Ms(QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e6; }

// The file and its folder on disk, as a project saved earlier is.
void SyncToDisk(const QString& file)
{
    for (const QString& name : {file, QFileInfo(file).absolutePath()}) {
        const int fd = ::open(QFile::encodeName(name).constData(), O_RDONLY | O_CLOEXEC);
        if (fd >= 0) {
            ::fsync(fd);
            ::close(fd);
        }
    }
}

struct TFigures {
    std::vector<double> values;
    // Figures of a project left out of the run read 0.
    double Min() const { return values.empty() ? 0 : *std::min_element(values.begin(), values.end()); }
    double Max() const { return values.empty() ? 0 : *std::max_element(values.begin(), values.end()); }
    double Median() const
    {
        if (values.empty())
            return 0;
        std::vector<double> v = values;
        std::sort(v.begin(), v.end());
        const size_t n = v.size();
        return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    }
};

void Print(const char* label, const TFigures& f, const char* unit)
{
    std::printf("%-28s min %8.2f  median %8.2f  max %8.2f %s\n", label, f.Min(), f.Median(), f.Max(), unit);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // A message means the project was not opened as the program saved it (a
    // damaged part is repaired and the save then compacts): the figures would
    // not be those of an open and a save.
    int messages = 0;
    platform::DialogTestHook::setHandler([&messages](const platform::DialogSnapshot& s) {
        ++messages;
        std::fprintf(stderr, "message: %s %s\n", qPrintable(s.instruction), qPrintable(s.content));
        return platform::DialogAnswer{};
    });
    if (SymbolLibrary().isEmpty()) {
        std::fprintf(stderr, "the program's symbol library is missing from the build's stage folder\n");
        return 1;
    }
    QTemporaryDir dir(argc > 1 ? QString::fromLocal8Bit(argv[1]) + QStringLiteral("/benchXXXXXX") : QString());
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 7;
    const QString only = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();
    const bool generatedRounds = only.isEmpty() || only == QLatin1String("generated");
    const bool sampleRounds = only.isEmpty() || only == QLatin1String("sample");
    Folders().SetFolder(QStringLiteral("CFG"), dir.path() + QLatin1Char('/'));
    const QString file = dir.filePath(QStringLiteral("Bench.afr"));
    const QString copyName = dir.filePath(QStringLiteral("Copy.afr"));
    {
        QFile f(file);
        f.open(QIODevice::WriteOnly);
        f.write(GeneratedProject(5000, dir.filePath(QStringLiteral("model.cfg"))));
    }
    WriteCalculationLog(file, 5000);
    SyncToDisk(file);
    const qint64 size = QFileInfo(file).size();

    const QString moved = dir.filePath(QStringLiteral("Moved.afr"));
    const QByteArray movedBytes = GeneratedProject(5000, dir.filePath(QStringLiteral("model2.cfg")), false);
    auto run = [&](bool fast, const QString& project) {
        QElapsedTimer timer;
        timer.start();
        TMDIChild child;
        QString name = project;
        bool readOnly = false;
        if (!child.OpenDocument(name, readOnly, false))
            return std::make_pair(-1.0, -1.0);
        child.SetDocState(tsOperational);
        const double open = Ms(timer);
        timer.restart();
        child.FSaveSettings.fastSave = fast;
        QString inPlace;
        if (!child.WriteFile(inPlace))
            return std::make_pair(open, -1.0);
        return std::make_pair(open, Ms(timer));
    };
    TFigures copy, openFast, fastSave, openCompact, compactSave, fastRatio, compactRatio, movedRatio;
    for (int round = 0; generatedRounds && round < rounds; ++round) {
        // cp makes a new file, as a save does.
        QFile::remove(copyName);
        QElapsedTimer t;
        t.start();
        QProcess::execute(QStringLiteral("cp"), {file, copyName});
        QProcess::execute(QStringLiteral("sync"), {copyName});
        const double c = Ms(t);
        const auto [o1, s1] = run(true, file);
        const auto [o2, s2] = run(false, file);
        {
            QFile f(moved);
            f.open(QIODevice::WriteOnly);
            f.write(movedBytes);
        }
        WriteCalculationLog(moved, 5000);
        SyncToDisk(moved);
        const auto [o3, s3] = run(false, moved);
        if (o1 < 0 || s1 < 0 || o2 < 0 || s2 < 0 || o3 < 0 || s3 < 0) {
            std::printf("round %d: the project could not be opened or saved\n", round + 1);
            return 1;
        }
        copy.values.push_back(c);
        openFast.values.push_back(o1);
        fastSave.values.push_back(s1);
        openCompact.values.push_back(o2);
        compactSave.values.push_back(s2);
        fastRatio.values.push_back((o1 + s1) / c);
        compactRatio.values.push_back((o2 + s2) / c);
        movedRatio.values.push_back((o3 + s3) / c);
        std::printf("round %d: cp + sync %.2f, open %.2f + fast save %.2f = %.2f x; open %.2f + compacting %.2f ms\n",
                    round + 1, c, o1, s1, (o1 + s1) / c, o2, s2);
    }
    std::printf("project of 5000 circuits: %lld bytes, %d rounds\n", static_cast<long long>(size), rounds);
    Print("cp + sync:", copy, "ms");
    Print("open (fast round):", openFast, "ms");
    Print("fast save:", fastSave, "ms");
    Print("open (compacting round):", openCompact, "ms");
    Print("compacting save:", compactSave, "ms");
    Print("open + fast save / copy:", fastRatio, "x");
    Print("open + compacting / copy:", compactRatio, "x");
    Print("records moved, read back:", movedRatio, "x");
    std::printf(
        "compacting: open + compacting save = %.2f x cp + sync (median), max %.2f; with the records moved "
        "and the file read back %.2f x\n",
        compactRatio.Median(), compactRatio.Max(), movedRatio.Median());
    if (messages > 0) {
        std::printf("verdict: none, %d messages: the project was repaired on opening\n", messages);
        return 1;
    }

    // The shipped sample, on the staged catalogues and configuration, as the program opens it.
    const QString stage = QStringLiteral(FERLAN_STAGE_DIR);
    bench::UseStagedFolders(stage);
    const QString shipped = stage + QStringLiteral("/share/ferlan/Samples/Exemple.afr");
    const QString sample = dir.filePath(QStringLiteral("Exemple.afr"));
    const QString sampleCopy = dir.filePath(QStringLiteral("ExempleCopy.afr"));
    TFigures sampleCopyMs, sampleOpen, sampleSave, sampleRatio;
    for (int round = 0; sampleRounds && round < rounds; ++round) {
        QFile::remove(sample);
        if (!QFile::copy(shipped, sample)) {
            std::printf("the shipped sample %s could not be copied\n", qPrintable(shipped));
            return 1;
        }
        QFile::setPermissions(sample, QFile::ReadOwner | QFile::WriteOwner);
        SyncToDisk(sample);
        QFile::remove(sampleCopy);
        QElapsedTimer t;
        t.start();
        QProcess::execute(QStringLiteral("cp"), {sample, sampleCopy});
        QProcess::execute(QStringLiteral("sync"), {sampleCopy});
        const double c = Ms(t);
        const auto [o, w] = run(true, sample);
        if (o < 0 || w < 0) {
            std::printf("sample round %d: the sample could not be opened or saved\n", round + 1);
            return 1;
        }
        sampleCopyMs.values.push_back(c);
        sampleOpen.values.push_back(o);
        sampleSave.values.push_back(w);
        sampleRatio.values.push_back((o + w) / c);
    }
    std::printf("shipped sample: %lld bytes, %d rounds\n", static_cast<long long>(QFileInfo(shipped).size()), rounds);
    Print("sample cp + sync:", sampleCopyMs, "ms");
    Print("sample open:", sampleOpen, "ms");
    Print("sample save:", sampleSave, "ms");
    Print("sample open + save / copy:", sampleRatio, "x");
    if (messages > 0) {
        std::printf("verdict: none, %d messages on opening the sample\n", messages);
        return 1;
    }
    const bool within = fastRatio.Median() <= 2.0 && compactRatio.Median() <= 2.0;
    const bool sampleWithin = sampleRatio.Median() <= 2.0;
    if (!generatedRounds || !sampleRounds)
        std::printf("(only the %s project was measured)\n", generatedRounds ? "generated" : "sample");
    std::printf(
        "verdict: open + fast save = %.2f x, open + compacting save = %.2f x cp + sync (medians): %s the 2 x "
        "target; the shipped sample's open + save = %.2f x: %s\n",
        fastRatio.Median(), compactRatio.Median(), within ? "within" : "over", sampleRatio.Median(),
        sampleWithin ? "within" : "over");
    return within && sampleWithin ? 0 : 1;
}
