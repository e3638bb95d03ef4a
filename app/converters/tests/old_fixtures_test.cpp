// Projects of 5.13, 5.14 and 5.15 written by the fixture generator from the
// shipped sample, converted to the current version: each equals the sample
// except the fields its steps re-derive.
#include "catalogues/catalogue_databases.h"
#include "converters/conversion_chain.h"
#include "converters/converted_file.h"
#include "converters/converter_context.h"
#include "converters/v16/bibliot.h"
#include "converters/v16/fer_file16.h"
#include "converters/v514/conv514to515.h"
#include "converters/v53/fer_file53.h"
#include "records/deb_rec.h"
#include "records/fixed_part.h"
#include "compare/export_rec.h"
#include "helpers/message_dialogs.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "platform/sql/sql_connection.h"
#include "platform/testing/test_application.h"
#include "projectwindow/mdi_child.h"
#include "../../document/tests/project_file_fixture.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <map>
#include <vector>

using namespace fer;

namespace {

const QString kTwin = QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Samples/Exemple.afr");

QByteArray ReadAll(const QString& name)
{
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct Fixtures {
    QTemporaryDir dir;
    QString error;
    Fixtures()
    {
        QProcess p;
        p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(FERLAN_FIXTURE_GENERATOR), QStringLiteral("--twin"),
                                                     kTwin, QStringLiteral("--out"), dir.path()});
        if (!p.waitForFinished(60000) || p.exitCode() != 0)
            error = QString::fromUtf8(p.readAllStandardError());
    }
    QString Path(const QString& name) const { return dir.filePath(name); }
};

const Fixtures& Generated()
{
    static Fixtures f;
    return f;
}

// The current project a fixture was written from: its own twin beside it, or the sample.
QString TwinOf(const Fixtures& f, const QString& stem)
{
    const QString own = f.Path(stem + QStringLiteral(".twin"));
    return QFileInfo::exists(own) ? own : kTwin;
}

// The fixed blocks and the records of a current file, by kind.
struct TCurrentFile {
    QByteArray fixed;
    std::map<QString, std::vector<QByteArray>> records;
};

QString KindOf(std::uint8_t code)
{
    code &= 0x7F;
    if (code >= 1 && code <= 12)
        return QStringLiteral("cir");
    switch (code) {
    case 26:
    case 28: return QStringLiteral("tab");
    case 27: return QStringLiteral("kan");
    case 33: return QStringLiteral("chem");
    case 35: return QStringLiteral("indice");
    case 76: return QStringLiteral("asi");
    default: return {};
    }
}

int SizeOf(const QString& kind)
{
    static const std::map<QString, int> sizes{{"cir", 6434}, {"tab", 6657}, {"kan", 2663},
                                              {"chem", 312}, {"indice", 201}, {"asi", 721}};
    return sizes.at(kind);
}

TCurrentFile Split(const QByteArray& data)
{
    TCurrentFile f;
    f.fixed = data.left(int(fixedpart::kFixedPartSize));
    qint64 pos = fixedpart::kFixedPartSize;
    while (pos + 9 <= data.size()) {
        const QString kind = KindOf(std::uint8_t(data.at(int(pos) + 8)));
        if (kind.isEmpty() || data.mid(int(pos), 4) != "$DR$")
            break; // the trailing chunks
        f.records[kind].push_back(data.mid(int(pos), SizeOf(kind)));
        pos += SizeOf(kind);
    }
    return f;
}

struct TKey {
    QString kind, name;
    int at, size;
};

std::vector<TKey> Keys(const QString& file)
{
    std::vector<TKey> keys;
    for (const QByteArray& line : ReadAll(file).split('\n')) {
        const QList<QByteArray> w = line.split('\t');
        if (w.size() == 4)
            keys.push_back({QString::fromLatin1(w[0]), QString::fromLatin1(w[1]), w[2].toInt(), w[3].toInt()});
    }
    return keys;
}

// The offsets of the fixed blocks in a current file, by the kind the keys name.
std::vector<std::pair<QString, int>> FixedBlocks()
{
    return {{"infos", int(fixedpart::kInfoAfrOffset)},       {"prefs", int(fixedpart::kPreferencesOffset)},
            {"opt", int(fixedpart::kOptCalculOffset)},       {"source", int(fixedpart::kSourceNormaleOffset)},
            {"source", int(fixedpart::kSourceSecoursOffset)}, {"hv", int(fixedpart::kSelectiviteNormaleOffset)},
            {"hv", int(fixedpart::kSelectiviteSecoursOffset)}};
}

QByteArray Masked(QByteArray b, const QString& kind, const std::vector<TKey>& keys, int base = 0)
{
    for (const TKey& k : keys)
        if (k.kind == kind && base + k.at + k.size <= b.size())
            std::memset(b.data() + base + k.at, 0, size_t(k.size));
    return b;
}

// Differences between the converted file and the twin outside the re-derived keys.
QStringList Differences(const QByteArray& converted, const QByteArray& twin, const std::vector<TKey>& keys)
{
    QStringList out;
    TCurrentFile a = Split(converted), b = Split(twin);
    QByteArray fa = a.fixed.mid(41), fb = b.fixed.mid(41);
    for (auto [kind, at] : FixedBlocks()) {
        fa = Masked(fa, kind, keys, at - 41);
        fb = Masked(fb, kind, keys, at - 41);
    }
    for (int i = 0; i < fa.size() && i < fb.size(); ++i)
        if (fa[i] != fb[i]) {
            out << QStringLiteral("fixed part at %1").arg(i + 41);
            break;
        }
    for (const auto& [kind, list] : b.records) {
        const auto& other = a.records[kind];
        if (other.size() != list.size()) {
            out << QStringLiteral("%1: %2 records, %3 expected").arg(kind).arg(other.size()).arg(list.size());
            continue;
        }
        for (std::size_t i = 0; i < list.size(); ++i) {
            const QByteArray x = Masked(other[i], kind, keys), y = Masked(list[i], kind, keys);
            for (int j = 0; j < x.size(); ++j)
                if (x[j] != y[j]) {
                    out << QStringLiteral("%1 %2 at %3").arg(kind).arg(i).arg(j);
                    break;
                }
        }
    }
    return out;
}

struct TConverted {
    bool ok = false;
    QStringList log;
    QByteArray bytes;
};

TConverted Convert(const QString& fixture, const QString& work)
{
    TConverted r;
    QFile::remove(work);
    if (!QFile::copy(fixture, work))
        return r;
    QFile::setPermissions(work, QFile::ReadOwner | QFile::WriteOwner);
    const QByteArray old = ReadAll(work);
    TCertify h{};
    std::memcpy(&h, old.constData(), sizeof h);
    TConverterContext ctx;
    ctx.warn = [&r](const QString& m) { r.log << m; };
    if (h.Signature == fixedpart::kSignaturePAC) {
        // The 16-bit era: rewritten as a 5.1 project first, as the project window does.
        auto first = MakeFerFile16(ctx);
        first->SetOriginalFileName(fixture);
        if (!first->LoadFromFile(work) || !first->Convert(work, false, false))
            return r;
        std::memcpy(&h, ReadAll(work).constData(), sizeof h);
    }
    r.ok = ConvertToCurrentVersion(h, fixture, work, false, false, ProjectConverters(ctx)).ok;
    r.bytes = ReadAll(work);
    return r;
}

// The log names each step the file went through, from its own version on.
void ExpectEveryStepLogged(const QString& fixture, const QStringList& log)
{
    TCertify step{};
    std::memcpy(&step, ReadAll(fixture).constData(), sizeof step);
    int steps = 0;
    if (step.Signature == fixedpart::kSignaturePAC) {
        EXPECT_TRUE(log.join('\n').contains(QStringLiteral("Conversion de la version 4.")));
        step.Signature = fixedpart::kSignatureKW5;
        step.Version = 5;
        step.Revision = 1;
        step.Indice = 6;
    }
    for (auto s = StepFor(step); s && CompareWithCurrentVersion(step) < 0; s = StepFor(step)) {
        if (s->converter)
            ++steps;
        step.Revision = s->toRevision;
        step.Indice = s->toIndice;
    }
    EXPECT_GE(steps, 1);
    // A line for each step that converts, none naming the converter's class.
    EXPECT_GE(log.filter(QStringLiteral("Conversion de la version ")).size(), steps) << log.join('\n').toStdString();
    EXPECT_TRUE(log.filter(QStringLiteral("TFerFile")).isEmpty()) << log.join('\n').toStdString();
    // One title for the whole chain.
    EXPECT_EQ(log.filter(QStringLiteral("Conversion affaire ")).size(), 1) << log.join('\n').toStdString();
}

class OldFixture : public ::testing::TestWithParam<const char*> {};

} // namespace

TEST_P(OldFixture, ConvertsToTheTwinExceptTheReDerivedKeys)
{
    const Fixtures& f = Generated();
    ASSERT_TRUE(f.error.isEmpty()) << f.error.toStdString();
    const QString stem = QString::fromLatin1(GetParam());
    const TConverted c = Convert(f.Path(stem + ".afr"), f.Path(stem + ".work"));
    ASSERT_TRUE(c.ok) << c.log.join('\n').toStdString();
    ExpectEveryStepLogged(f.Path(stem + ".afr"), c.log);
    TCertify h{};
    std::memcpy(&h, c.bytes.constData(), sizeof h);
    EXPECT_EQ(h.Revision, 16);
    const std::vector<TKey> keys = Keys(f.Path(stem + ".keys"));
    ASSERT_FALSE(keys.empty());
    const QStringList diff = Differences(c.bytes, ReadAll(TwinOf(f, stem)), keys);
    EXPECT_TRUE(diff.isEmpty()) << diff.join('\n').toStdString();
}

namespace {

// The record dump of a project file (a copy opened in a project window): its
// lines by section, each "Signature=" line starting a section named by it and
// the record's mark.
std::vector<QByteArray> DumpLines(const QString& file, const QString& work)
{
    QFile::remove(work);
    if (!QFile::copy(file, work))
        return {};
    QFile::setPermissions(work, QFile::ReadOwner | QFile::WriteOwner);
    {
        TMDIChild doc;
        doc.SetFileName(work);
        ExportRec()->FCurDoc = &doc;
        const int written = ExportRec()->WriteDump(work, QStringLiteral(".Ref"));
        ExportRec()->FCurDoc = nullptr;
        if (written <= 0)
            return {};
    }
    QByteArray dump = ReadAll(QFileInfo(work).path() + QLatin1Char('/') + QFileInfo(work).completeBaseName() + ".Ref");
    std::vector<QByteArray> lines;
    for (const QByteArray& l : dump.split('\n'))
        lines.push_back(l.trimmed());
    return lines;
}

// The dump sections of the kinds of record the fixture's keys name.
QByteArray SectionOf(const QString& kind)
{
    static const std::map<QString, QByteArray> sections{
        {"opt", "PAR"}, {"source", "GEN"}, {"cir", "CIR"}, {"tab", "TAB"}, {"asi", "TAB"}, {"kan", "KAN"}};
    const auto it = sections.find(kind);
    return it == sections.end() ? QByteArray() : it->second;
}

// Whether a dump key is a field a step re-derives: the key is the field's
// name (its last component), or its name followed by an index or a side.
bool ReDerived(const QByteArray& section, const QByteArray& key, const std::vector<TKey>& keys)
{
    for (const TKey& k : keys) {
        if (SectionOf(k.kind) != section)
            continue;
        const QByteArray field = k.name.section(QLatin1Char('.'), -1).toLatin1();
        if (key == field || (key.startsWith(field) && key.size() > field.size() &&
                             (key.at(field.size()) == ' ' || key.at(field.size()) == '[' ||
                              std::isdigit(static_cast<unsigned char>(key.at(field.size()))))))
            return true;
    }
    return false;
}

class OldFixtureDump : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        platform::test_support::app();
        platform::DialogTestHook::setHandler([this](const platform::DialogSnapshot& s) {
            shown << s.instruction + QLatin1Char(' ') + s.content;
            return platform::DialogAnswer{mrYes, std::nullopt, QString()};
        });
        test::SetUpConfigFolder(cfg.path());
    }
    void TearDown() override { platform::DialogTestHook::reset(); }
    QTemporaryDir cfg;
    QStringList shown;
};

} // namespace

// The converted project, opened, dumps as its twin does but for the fields
// the steps re-derive (the project's GUID is not in a dump).
TEST_P(OldFixtureDump, DumpsAsTheTwinExceptTheReDerivedKeys)
{
    const Fixtures& f = Generated();
    ASSERT_TRUE(f.error.isEmpty()) << f.error.toStdString();
    const QString stem = QString::fromLatin1(GetParam());
    const TConverted c = Convert(f.Path(stem + ".afr"), f.Path(stem + ".dumped"));
    ASSERT_TRUE(c.ok) << c.log.join('\n').toStdString();
    ExpectEveryStepLogged(f.Path(stem + ".afr"), c.log);
    QFile::remove(f.Path(stem + "_conv.afr"));
    ASSERT_TRUE(QFile::rename(f.Path(stem + ".dumped"), f.Path(stem + "_conv.afr")));
    const std::vector<QByteArray> converted = DumpLines(f.Path(stem + "_conv.afr"), f.Path(stem + "_d.afr"));
    const std::vector<QByteArray> twin = DumpLines(TwinOf(f, stem), f.Path(stem + "_twin.afr"));
    ASSERT_GT(twin.size(), 1000u);
    ASSERT_EQ(converted.size(), twin.size());
    const std::vector<TKey> keys = Keys(f.Path(stem + ".keys"));
    ASSERT_FALSE(keys.empty());
    QByteArray section;
    QStringList differing;
    int compared = 0;
    for (std::size_t i = 0; i < twin.size(); ++i) {
        const QByteArray& a = converted[i];
        const QByteArray& b = twin[i];
        if (b.startsWith("Signature="))
            section = b.mid(10);
        const QByteArray key = b.left(b.indexOf('='));
        if (a.left(a.indexOf('=')) != key) {
            differing << QStringLiteral("line %1: key %2, %3 expected")
                             .arg(i + 1)
                             .arg(QString::fromLatin1(a.left(a.indexOf('='))), QString::fromLatin1(key));
            continue;
        }
        if (ReDerived(section, key, keys))
            continue;
        ++compared;
        if (a != b)
            differing << QStringLiteral("line %1 (%2): %3, %4 expected")
                             .arg(i + 1)
                             .arg(QString::fromLatin1(section), QString::fromLatin1(a), QString::fromLatin1(b));
    }
    EXPECT_TRUE(differing.isEmpty()) << differing.mid(0, 40).join('\n').toStdString();
    // The keys leave out a few fields, not the dump (the steps from 5.4 and
    // older give more fields their first values than the later ones, the
    // shorter records of 5.0 and of the 16-bit era hold fewer fields).
    const bool before55 = stem.endsWith(QLatin1String("_54")) || stem.endsWith(QLatin1String("_53")) ||
                          stem.endsWith(QLatin1String("_52"));
    const int share = stem.endsWith(QLatin1String("_4x"))   ? 70
                      : stem.endsWith(QLatin1String("_50")) ? 74
                      : before55                            ? 85
                                                            : 90;
    EXPECT_GT(compared, int(twin.size()) * share / 100);
    std::printf("%s: %d of %d lines compared\n", GetParam(), compared, int(twin.size()));
    // A project of 5.0 and older carries no style library and no project
    // tables: opened for its dump (without the checks of the project's
    // tables), it asks for the default styles and misses the Joule losses.
    if (stem.endsWith(QLatin1String("_50")) || stem.endsWith(QLatin1String("_4x")))
        shown.removeIf([](const QString& m) {
            return m.contains(QStringLiteral("La bibliothèque de styles de l'affaire n'a pas été trouvée")) ||
                   m.contains(QStringLiteral("no such table: PertesJoule"));
        });
    EXPECT_TRUE(shown.isEmpty()) << shown.join('\n').toStdString();
}

// A project of 5.0 is converted and written again under its own name at its
// opening: the file of 5.0 is kept beside it under its version's name, as the
// later versions' are.
TEST(OldFixtures, TheFileOf50IsKeptWhenItsConversionIsWrittenOverIt)
{
    const Fixtures& f = Generated();
    ASSERT_TRUE(f.error.isEmpty()) << f.error.toStdString();
    platform::test_support::app();
    QStringList shown;
    platform::DialogTestHook::setHandler([&shown](const platform::DialogSnapshot& s) {
        shown << s.instruction + QLatin1Char(' ') + s.content;
        // As a batch run answers: the answer that loses nothing.
        return platform::DialogAnswer{s.content.contains(QStringLiteral("Convertir")) ? mrYes : mrNo, std::nullopt,
                                      QString()};
    });
    QTemporaryDir cfg, work;
    // The shipped configuration: the conversion reads its cable catalogue.
    const QDir shipped(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Config"));
    for (const QString& file : shipped.entryList(QDir::Files))
        QFile::copy(shipped.filePath(file), QDir(cfg.path()).filePath(file));
    test::SetUpConfigFolder(cfg.path());
    const QString catalogues = CatalogueDatabasesFolder();
    SetCatalogueDatabasesFolder(cfg.path());
    const QString name = work.filePath(QStringLiteral("Exemple_50.afr"));
    ASSERT_TRUE(QFile::copy(f.Path(QStringLiteral("Exemple_50.afr")), name));
    QFile::setPermissions(name, QFile::ReadOwner | QFile::WriteOwner);
    const QByteArray original = ReadAll(name);
    try {
        TMDIChild doc;
        doc.SetFileName(name);
    } catch (const std::exception& e) {
        ADD_FAILURE() << e.what() << "\n" << shown.join('\n').toStdString();
    }
    platform::DialogTestHook::reset();
    SetCatalogueDatabasesFolder(catalogues);
    EXPECT_EQ(ReadAll(work.filePath(QStringLiteral("Exemple_50_V50.afr"))), original)
        << QDir(work.path()).entryList().join(' ').toStdString() << "\n" << shown.join('\n').toStdString();
    TCertify h{};
    std::memcpy(&h, ReadAll(name).constData(), sizeof h);
    EXPECT_EQ(h.Revision, 16) << "the file itself holds the converted project";
}

INSTANTIATE_TEST_SUITE_P(Versions, OldFixtureDump,
                         ::testing::Values("Exemple_515", "Exemple_514", "Exemple_513", "Exemple_512",
                                           "Exemple_511", "Exemple_5101", "Exemple_510", "Exemple_59", "Exemple_58",
                                           "Exemple_58_textes", "Exemple_571", "Exemple_57", "Exemple_56",
                                           "Exemple_55", "Exemple_54", "Exemple_53", "Exemple_52", "Exemple_50",
                                           "Exemple_4x"));

INSTANTIATE_TEST_SUITE_P(Versions, OldFixture, ::testing::Values("Exemple_515", "Exemple_514", "Exemple_513", "Exemple_512", "Exemple_511",
                                           "Exemple_5101", "Exemple_510", "Exemple_59", "Exemple_58",
                                           "Exemple_58_textes", "Exemple_571", "Exemple_57"));

// Two supplies of one name leave the fixed part as it is written, the backup's
// HV block included: the records begin at 37483 in both files, and every
// circuit comes through.
TEST(OldFixtures, TheFirstRecordOf514WithAndWithoutTwoSuppliesOfOneName)
{
    const Fixtures& f = Generated();
    ASSERT_TRUE(f.error.isEmpty()) << f.error.toStdString();
    for (auto [name, first] : {std::pair{"Exemple_514.afr", 37483}, {"Exemple_514_meme_source.afr", 37483}}) {
        auto file = MakeFerFile514(TConverterContext{});
        ASSERT_TRUE(file->LoadFromFile(f.Path(QString::fromLatin1(name))));
        EXPECT_EQ(file->FirstRecordOffset(), first) << name;
        EXPECT_GT(file->Count(1), 0) << name;
    }
    const TConverted c = Convert(f.Path("Exemple_514_meme_source.afr"), f.Path("meme.work"));
    ASSERT_TRUE(c.ok);
    EXPECT_EQ(Split(c.bytes).records.at("cir").size(), Split(ReadAll(kTwin)).records.at("cir").size());
}

TEST(OldFixtures, TheSingleByteTextsOf58ComeBackExact)
{
    const Fixtures& f = Generated();
    ASSERT_TRUE(f.error.isEmpty()) << f.error.toStdString();
    const TConverted c = Convert(f.Path("Exemple_58_textes.afr"), f.Path("textes.work"));
    ASSERT_TRUE(c.ok) << c.log.join('\n').toStdString();
    const TCurrentFile file = Split(c.bytes);
    const std::vector<QByteArray>& cir = file.records.at("cir");
    ASSERT_GE(cir.size(), 3u);
    const char16_t* expected[] = {u"Élévation œuvre 5 €", u"Câble 90 °C", u"Départ Œil-de-bœuf"};
    for (std::size_t i = 0; i < 3; ++i) {
        TRecCir r;
        std::memcpy(&r, cir[i].constData(), sizeof r);
        EXPECT_EQ(r.DataSais.zDesiCir.text(), QString::fromUtf16(expected[i])) << i;
    }
    TInfoAfr infos;
    std::memcpy(&infos, c.bytes.constData() + fixedpart::kInfoAfrOffset, sizeof infos);
    EXPECT_EQ(infos.TypeAfr.text(), QStringLiteral("Bâtiment B2-Nord"));
}

TEST(OldFixtures, TwoConversionsOf513DifferOnlyInTheProjectGuid)
{
    const Fixtures& f = Generated();
    ASSERT_TRUE(f.error.isEmpty()) << f.error.toStdString();
    const TConverted a = Convert(f.Path("Exemple_513.afr"), f.Path("a.work"));
    const TConverted b = Convert(f.Path("Exemple_513.afr"), f.Path("b.work"));
    ASSERT_TRUE(a.ok && b.ok);
    ASSERT_EQ(a.bytes.size(), b.bytes.size());
    const int guid = int(fixedpart::kInfoAfrOffset + offsetof(TInfoAfr, GUID));
    EXPECT_NE(a.bytes.mid(guid, 82), b.bytes.mid(guid, 82));
    QByteArray x = a.bytes, y = b.bytes;
    std::memset(x.data() + guid, 0, 82);
    std::memset(y.data() + guid, 0, 82);
    EXPECT_EQ(x, y);
}

TEST(OldFixtures, The16BitProjectBringsItsSymbolLibraryAndTheLibraryFileOfItsEraReads)
{
    const Fixtures& f = Generated();
    ASSERT_TRUE(f.error.isEmpty()) << f.error.toStdString();
    // The project's library chunk becomes a library database of the current kind.
    const QString work = f.Path("bib16.work");
    QFile::remove(work);
    ASSERT_TRUE(QFile::copy(f.Path("Exemple_4x.afr"), work));
    QFile::setPermissions(work, QFile::ReadOwner | QFile::WriteOwner);
    TFerFile16 project{TConverterContext{}};
    project.SetOriginalFileName(f.Path("Exemple_4x.afr"));
    ASSERT_TRUE(project.LoadFromFile(work));
    EXPECT_EQ(project.LibrarySymbols(), 3);
    ASSERT_TRUE(project.StreamBib().startsWith("SQLite format 3"));
    EXPECT_EQ(project.Circuits().size(), 7u);
    EXPECT_EQ(project.Tableaux().size(), 2u);
    {
        QFile db(f.Path("bib16.BIB"));
        ASSERT_TRUE(db.open(QIODevice::WriteOnly));
        db.write(project.StreamBib());
    }
    {
        platform::SqlConnection c(f.Path("bib16.BIB"));
        c.open();
        platform::SqlRecordset rs = c.select("SELECT NAME, GENRE, CODE FROM BIBLIOT ORDER BY rowid");
        std::vector<QString> rows;
        for (rs.first(); !rs.eof(); rs.next())
            rows.push_back(rs.value(0).toString() + QLatin1Char(' ') + rs.value(1).toString() + QLatin1Char(' ') +
                           rs.value(2).toString());
        EXPECT_EQ(rows, (std::vector<QString>{"1 10 DISJ", "2 20 INTER", "4 30 MOTEUR"}));
        c.close();
    }
    // The library file of the era, in its native layout: old ids 1 to 3 read
    // as 2 to 4 (id 1 the blank record), each with its kind and its drawing.
    v16::TBibliot bib;
    ASSERT_TRUE(bib.LoadFromFile(f.Path("Exemple_4x.BIB")));
    std::vector<int> ids;
    for (int i = 0; i < bib.Count(); ++i)
        if (bib.Items(i)->id() != 0)
            ids.push_back(bib.Items(i)->id());
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(bib.Symb(4)->FSymbole.Genre, 30);
    EXPECT_EQ(bib.Symb(4)->FSymbole.Right, 60);
    EXPECT_FALSE(bib.Symb(4)->FIsEmpty);
    EXPECT_TRUE(bib.Symb(1)->FIsEmpty);
}

namespace {

// A span of a 5.4 record or block that the step from 5.3 sets (offset, size).
struct TSetSpan {
    int at, size;
};

// The bytes of `a` and `b` from `at` on (`size` bytes) that differ outside `set`.
QStringList DiffOutside(const QByteArray& a, const QByteArray& b, qint64 at, int size, const std::vector<TSetSpan>& set,
                        const QString& what)
{
    QStringList out;
    for (int i = 0; i < size; ++i) {
        if (at + i >= a.size() || at + i >= b.size()) {
            out << QStringLiteral("%1: cut at %2").arg(what).arg(i);
            break;
        }
        bool masked = false;
        for (const TSetSpan& s : set)
            masked = masked || (i >= s.at && i < s.at + s.size);
        if (!masked && a.at(int(at + i)) != b.at(int(at + i))) {
            out << QStringLiteral("%1 at %2").arg(what).arg(i);
            break;
        }
    }
    return out;
}

} // namespace

// The 5.3 and 5.2 twins taken one step by the converter of 5.3 give back the
// 5.4 twin they were written from, byte for byte, but for the fields the step
// sets: also the blocks that no dump shows (project information, preferences,
// the backup supply) and the trailing chunks.
TEST(OldFixtures, TheStepFrom53GivesBackThe54TwinButTheFieldsItSets)
{
    const Fixtures& f = Generated();
    ASSERT_TRUE(f.error.isEmpty()) << f.error.toStdString();
    const QByteArray twin = ReadAll(f.Path("Exemple_54.afr"));
    ASSERT_GT(twin.size(), l54::kFirstItemAt);
    const std::vector<TSetSpan> infos{{int(offsetof(l54::TInfoAfr, Filler)), int(sizeof(l54::TInfoAfr::Filler))}};
    const int tampon = int(offsetof(l54::TPreferencesAfr, OptTampon));
    const std::vector<TSetSpan> prefs{{tampon + int(offsetof(l54::TOptTampon, CouleurTexte)),
                                       int(sizeof(l54::TOptTampon) - offsetof(l54::TOptTampon, CouleurTexte))}};
    const int prot = int(offsetof(l54::TOptCalcul, OptCalcProt));
    const std::vector<TSetSpan> options{
        {prot + int(offsetof(l54::TOptCalcProt, kDeclasstSpe)), 4},
        {prot + int(offsetof(l54::TOptCalcProt, IdxTempInter)), 2},
        {int(offsetof(l54::TOptCalcul, OptCalcCab) + offsetof(l54::TOptCalcCab, TypePEMin)), 1},
        {int(offsetof(l54::TOptCalcul, OptCalc) + offsetof(l54::TOptCalc, IsCalcSI)), 4},
        {int(offsetof(l54::TOptCalcul, NameCons) + offsetof(l54::TNameCons, FaMFichier)), 4 * 13}};
    const std::vector<TSetSpan> source{
        {int(offsetof(l54::TRecSource, IsCalcSI)), int(sizeof(l54::TRecSource) - offsetof(l54::TRecSource, IsCalcSI))}};
    const std::vector<TSetSpan> tab{
        {int(offsetof(l54::TRecTab, I2PhN)), int(sizeof(l54::TRecTab) - offsetof(l54::TRecTab, I2PhN))}};
    const std::vector<TSetSpan> cir{
        {int(offsetof(l54::TRecCir, CirVariateur)), 6},
        {int(offsetof(l54::TRecCir, InFusNe)), int(sizeof(l54::TRecCir) - offsetof(l54::TRecCir, InFusNe))}};
    for (const char* stem : {"Exemple_53", "Exemple_52"}) {
        const QString work = f.Path(QString::fromLatin1(stem) + ".step");
        QFile::remove(work);
        ASSERT_TRUE(QFile::copy(f.Path(QString::fromLatin1(stem) + ".afr"), work));
        QFile::setPermissions(work, QFile::ReadOwner | QFile::WriteOwner);
        auto step = MakeFerFile53(TConverterContext{});
        ASSERT_TRUE(step->LoadFromFile(work)) << stem;
        ASSERT_TRUE(step->Convert(work, false, true)) << stem; // read-only: no marks
        const QByteArray out = ReadAll(work);
        ASSERT_EQ(out.size(), twin.size()) << stem;
        QStringList diff = DiffOutside(out, twin, 0, 41, {}, QStringLiteral("header"));
        diff << DiffOutside(out, twin, 41, int(sizeof(l54::TInfoAfr)), infos, QStringLiteral("infos"));
        diff << DiffOutside(out, twin, l54::kPreferencesAt, int(sizeof(l54::TPreferencesAfr)), prefs,
                            QStringLiteral("prefs"));
        diff << DiffOutside(out, twin, l54::kOptCalculAt, int(sizeof(l54::TOptCalcul)), options,
                            QStringLiteral("options"));
        for (int k = 0; k < 2; ++k)
            diff << DiffOutside(out, twin, l54::kSourceNAt + k * qint64(sizeof(l54::TRecSource)),
                                int(sizeof(l54::TRecSource)), source, QStringLiteral("source %1").arg(k));
        // The records, in the order of the twin (boards then circuits, as the sample holds them).
        qint64 pos = l54::kFirstItemAt;
        int n = 0;
        while (pos + 9 <= twin.size() && twin.mid(int(pos), 4) == "$DR$") {
            const std::uint8_t code = std::uint8_t(twin.at(int(pos) + 8)) & 0x7F;
            const bool board = code == 26 || code == 28;
            ASSERT_TRUE(board || (code >= 1 && code <= 12)) << int(code);
            const int size = board ? int(sizeof(l54::TRecTab)) : int(sizeof(l54::TRecCir));
            diff << DiffOutside(out, twin, pos, size, board ? tab : cir, QStringLiteral("record %1").arg(n++));
            pos += size;
        }
        EXPECT_GT(n, 5);
        // The chunks, by tag (the step writes them in an order of its own).
        QByteArray a = out, b = twin;
        const auto none = [](const QString&) {};
        const TTrailingChunks ca = PeelTrailingChunks(a, 41, 58, false, none);
        const TTrailingChunks cb = PeelTrailingChunks(b, 41, 58, false, none);
        EXPECT_EQ(a.size(), pos) << stem;
        EXPECT_EQ(b.size(), pos) << stem;
        const auto content = [](const QByteArray& offsetChunk) { return offsetChunk.chopped(4); };
        EXPECT_FALSE(cb.bib.isEmpty() || cb.sty.isEmpty() || cb.cfg.isEmpty() || cb.printParams.isEmpty());
        EXPECT_EQ(content(ca.bib), content(cb.bib)) << stem;
        EXPECT_EQ(content(ca.sty), content(cb.sty)) << stem;
        EXPECT_EQ(content(ca.cfg), content(cb.cfg)) << stem;
        EXPECT_EQ(ca.printParams, cb.printParams) << stem;
        EXPECT_EQ(ca.epc, cb.epc) << stem;
        EXPECT_EQ(ca.nti, cb.nti) << stem;
        EXPECT_TRUE(diff.isEmpty()) << stem << "\n" << diff.join('\n').toStdString();
    }
}
