/*
 * Finds the long file name of a coordination table from its short name, extension, voltages and
 * cable contents. Building a TCoordFile first converts the text companion, if there is one and the
 * user agrees, into packed records, then loads the binary file into FData. Indexe groups record
 * positions by name and extension, so GetNomLong tests just the records under one key and takes
 * the first that Correspond accepts. Because FIndex holds positions in FData, Indexe must follow
 * each change of FData. CoordFile makes the object on first need and the document keeps it.
 */
#include "calculation/coordination_names.h"

#include "document/project_document.h"
#include "helpers/busy_cursor.h"
#include "helpers/message_dialogs.h"
#include "platform/files/open_file.h"
#include "platform/rtl/text_encoding.h"
#include "services/main_window_services.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include "platform/files/save_file.h"
#include <QStringList>
#include <algorithm>
#include <cstring>

namespace fer {

namespace {

constexpr int kLigneMax = 2000;

// One body serves bytes and wide text, each caller passing its own "0" and blank. Without
// keepBlank, "A", tab, blank, tab, "B" is read as "A", "0", "B"; the last field is not consumed,
// so another call gives "B" again.
template <typename S>
void ExtraitChamp(S& line, bool keepBlank, S& field, const S& zero, const S& blank)
{
    field = zero;
    const auto p = line.indexOf('\t');
    // Only a field ended by a tab can become "0": an empty remainder comes back empty, which an
    // integer column then refuses.
    if (p < 0) {
        if (line.contains('\r'))
            line.chop(2);
        field = line;
        return;
    }
    field = line.left(p);
    if ((field == blank && !keepBlank) || field.isEmpty())
        field = zero;
    line = line.mid(p + 1, kLigneMax);
}

// These tests go by the numeric codes of TContenu, so renumbering the enumeration would change
// which records match.
bool Contenu3(TContenu c)
{
    const int v = int(c);
    return (v >= 1 && v <= 4) || v == 7;
}
bool Contenu2(TContenu c) { return c == TContenu::tc2P || c == TContenu::tc2PT; }
bool Contenu1(TContenu c)
{
    const int v = int(c);
    return v == 5 || v == 6 || v == 10 || v == 11;
}

bool Dans(int v, int lo, int hi) { return v >= lo && v <= hi; }

// One side is enough: three-phase upstream and single-phase downstream pass a record that has only
// IsMono set.
bool ContenusVont(const TNomLong& r, TContenu am, TContenu av)
{
    return ((Contenu3(am) || Contenu3(av)) && r.IsTri) || ((Contenu2(am) || Contenu2(av)) && r.IsBi) ||
           ((Contenu1(am) || Contenu1(av)) && r.IsMono);
}

// The \x01 separator keeps "AB" + "C" and "A" + "BC" from sharing a key.
QString Cle(const QString& name, const QString& ext) { return name + QLatin1Char('\x01') + ext; }

// The voltages and contents rule of a record of the right short name and extension.
bool Correspond(const TNomLong& r, int16_t uAm, int16_t uAv, TContenu am, TContenu av)
{
    const QString lien = r.Lien.text().toUpper();
    // Both voltages must lie in the whole span; the two inner bounds are not read.
    if (lien == QLatin1String("TO"))
        return Dans(uAm, r.UnMinMin, r.UnMaxMax) && Dans(uAv, r.UnMinMin, r.UnMaxMax) && ContenusVont(r, am, av);
    if (lien == QLatin1String("OR")) {
        // A single voltage must lie in both ranges, hence in their overlap: with 220-400 and
        // 380-690, 390 passes and 230 does not. Either side may supply it.
        const auto deux = [&r](int u) { return Dans(u, r.UnMinMin, r.UnMaxMin) && Dans(u, r.UnMinMax, r.UnMaxMax); };
        return (deux(uAm) || deux(uAv)) && ContenusVont(r, am, av);
    }
    // This rule has a direction: the upstream side must be three-phase, the downstream side
    // single- or two-phase with its own flag set. Swapping the sides changes the answer.
    if (lien == QLatin1String("AND"))
        return Dans(uAm, r.UnMinMax, r.UnMaxMax) && Dans(uAv, r.UnMinMin, r.UnMaxMax) && Contenu3(am) && r.IsTri &&
               ((Contenu1(av) && r.IsMono) || (Contenu2(av) && r.IsBi));
    return false;
}

// Reads one data line into a record; false (with the field's text) when an integer does not convert.
bool LitLigne(QString line, TNomLong& r, QString& bad)
{
    // The record is later written to disk as raw memory, so bytes that no assignment reaches must
    // be 0.
    std::memset(&r, 0, sizeof r);
    QString f;
    // An empty or one-blank column before a tab arrives as "0" and converts to 0; "12a" fails and
    // goes back in `bad` for the message.
    const auto entier = [&](int32_t& out) {
        ExtraitChampTabW(line, false, f);
        bool ok = false;
        const int v = f.trimmed().toInt(&ok);
        if (!ok) {
            bad = f;
            return false;
        }
        out = v;
        return true;
    };
    // A flag cannot fail the line: whatever is not x, X or 1 reads as false.
    const auto drapeau = [&]() {
        ExtraitChampTabW(line, false, f);
        const QString low = f.toLower();
        return low == QLatin1String("x") || low == QLatin1String("1");
    };
    // Each read consumes one column, so the order of these calls is the column order of the text
    // file, and the unused column must still be read. The left() limits match the capacities of
    // the record's short strings.
    int32_t v = 0;
    ExtraitChampTabW(line, false, f);
    r.FileName.setText(f.left(25));
    ExtraitChampTabW(line, false, f);
    r.Extension.setText(f.left(5));
    if (!entier(v))
        return false;
    r.CodeTable = v;
    ExtraitChampTabW(line, false, f); // not used
    if (!entier(v))
        return false;
    r.UnMinMin = int16_t(v);
    if (!entier(v))
        return false;
    r.UnMaxMin = int16_t(v);
    ExtraitChampTabW(line, false, f);
    r.Lien.setText(f.left(5));
    if (!entier(v))
        return false;
    r.UnMinMax = int16_t(v);
    if (!entier(v))
        return false;
    r.UnMaxMax = int16_t(v);
    r.IsTri = drapeau();
    r.IsBi = drapeau();
    r.IsMono = drapeau();
    if (!entier(v))
        return false;
    r.Exception = uint8_t(v & 0xFF);
    ExtraitChampTabW(line, false, f);
    r.LongFileName.setText(f.left(255));
    return true;
}

} // namespace

void ExtraitChampTab(QByteArray& line, bool keepBlank, QByteArray& field)
{
    ExtraitChamp<QByteArray>(line, keepBlank, field, QByteArray("0"), QByteArray(" "));
}

void ExtraitChampTabW(QString& line, bool keepBlank, QString& field)
{
    ExtraitChamp<QString>(line, keepBlank, field, QStringLiteral("0"), QStringLiteral(" "));
}

// The load runs whatever the conversion returned, so after a refusal or a bad line the existing
// binary file still serves.
TCoordFile::TCoordFile(const QString& fileName, const TQuestion& ask, const TReport& report)
    : FFileNameBin(fileName), FAsk(ask), FReport(report)
{
    MajDepuisTexte();
    ChargeFichier();
}

// All lines are converted in memory before the binary file is opened, so a bad line cannot leave a
// half-converted table. The result is also 0 when the user declines.
int TCoordFile::MajDepuisTexte()
{
    const QFileInfo bin(FFileNameBin);
    const QString texte = bin.path() + QLatin1Char('/') + bin.completeBaseName() + QStringLiteral(".txt");
    if (!QFile::exists(texte))
        return 0;
    // Without a binary file there is nothing to overwrite and no question is put; without an FAsk
    // callback an existing one is kept.
    if (bin.exists()) {
        const QString question = QStringLiteral("Voulez vous mettre à jour le fichier %1 à partir du fichier %2 ?")
                                     .arg(bin.fileName(), QFileInfo(texte).fileName());
        if (!FAsk || !FAsk(question))
            return 0;
    }
    BusyCursorScope busy;
    QString contenu;
    if (!platform::readTextFile(texte, contenu) && FReport)
        FReport(QStringLiteral("Impossible de lire le fichier %1.").arg(texte));
    contenu.replace(QLatin1Char(','), QLatin1Char('.'));
    QStringList lignes = contenu.split(QLatin1Char('\n'));
    // The split has already taken the LF, but ExtraitChamp cuts two characters when it sees a CR:
    // "abc" + CR would come out as "ab".
    for (QString& l : lignes)
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    // A final line break leaves one empty entry, which would fail on its first integer column.
    if (!lignes.isEmpty() && lignes.last().isEmpty())
        lignes.removeLast();

    std::vector<TNomLong> records;
    if (!lignes.isEmpty()) {
        int debut = -1;
        for (int i = 0; i < lignes.size(); ++i)
            if (lignes[i].contains(QStringLiteral("#IDFabricant"))) {
                // The marker line and the one after it are headings: a marker at index 0 puts the
                // first record at index 2. Without a marker no line is read as data.
                debut = i + 2;
                break;
            }
        for (int i = debut < 0 ? int(lignes.size()) : debut; i < lignes.size(); ++i) {
            TNomLong r;
            QString bad;
            if (!LitLigne(lignes[i], r, bad)) {
                // Nothing is replaced: the old binary file and the companion stay.
                if (FReport)
                    FReport(QStringLiteral("Le fichier %1 n'a pas été converti : ligne %2, « %3 » n'est pas un "
                                           "nombre entier correct.")
                                .arg(QFileInfo(texte).fileName())
                                .arg(i + 1)
                                .arg(bad));
                return -1;
            }
            records.push_back(r);
        }
        // A failure to open, write or commit returns before FData changes or the companion is
        // renamed.
        platform::TSaveFile out(FFileNameBin);
        if (!out.open(QIODevice::WriteOnly) ||
            out.write(reinterpret_cast<const char*>(records.data()), qint64(records.size() * sizeof(TNomLong))) !=
                qint64(records.size() * sizeof(TNomLong)) ||
            !out.commit()) {
            if (FReport)
                FReport(QStringLiteral("Impossible d'écrire le fichier %1.").arg(FFileNameBin));
            return -1;
        }
        FData = records;
        Indexe();
    }
    // The new name keeps the companion from being offered again at the next opening. QFile::rename
    // does not overwrite, so a "~~.txt" left by an earlier conversion is removed before the second
    // try.
    const QString consomme = bin.path() + QLatin1Char('/') + bin.completeBaseName() + QStringLiteral("~~.txt");
    if (!QFile::rename(texte, consomme)) {
        QFile::remove(consomme);
        QFile::rename(texte, consomme);
    }
    return int(records.size());
}

void TCoordFile::ChargeFichier()
{
    BusyCursorScope busy;
    QFile f(FFileNameBin);
    if (!f.exists() || !platform::OpenFile(f, QIODevice::ReadOnly))
        return;
    const QByteArray bytes = f.readAll();
    FData.clear();
    // Rounded up, so a partial last record is kept with its missing bytes at 0: 311 bytes give
    // (311 + 309) / 310 = 2 records.
    const qsizetype n = (bytes.size() + qsizetype(sizeof(TNomLong)) - 1) / qsizetype(sizeof(TNomLong));
    FData.resize(size_t(n));
    if (n > 0) {
        std::memset(static_cast<void*>(FData.data()), 0, size_t(n) * sizeof(TNomLong));
        std::memcpy(static_cast<void*>(FData.data()), bytes.constData(), size_t(bytes.size()));
    }
    Indexe();
}

// Positions are added in ascending order, which makes the earliest record in the file win when
// several fit a query.
void TCoordFile::Indexe()
{
    FIndex.clear();
    for (int i = 0; i < int(FData.size()); ++i)
        FIndex[Cle(FData[size_t(i)].FileName.text(), FData[size_t(i)].Extension.text())].push_back(i);
}

QString TCoordFile::GetNomLong(const QString& shortName, int16_t uProtAm, int16_t uProtAv, TContenu contenuAm,
                               TContenu contenuAv)
{
    // The file name without folder, then its extension from the last dot.
    const qsizetype slash = std::max(shortName.lastIndexOf(QLatin1Char('/')), shortName.lastIndexOf(QLatin1Char('\\')));
    const QString file = shortName.mid(slash + 1);
    const qsizetype dot = file.lastIndexOf(QLatin1Char('.'));
    const QString name = dot < 0 ? file : file.left(dot);
    const QString suffix = dot < 0 ? QString() : file.mid(dot + 1);
    const bool avecExt = dot >= 0;
    // The last answer is reused while the whole query is unchanged. The starting values "$$$" and
    // INT16_MIN keep a first ordinary query from passing for a repeat.
    if (avecExt == !FExtension.isEmpty() && FExtension.compare(suffix, Qt::CaseInsensitive) == 0 &&
        FShortName.compare(name, Qt::CaseInsensitive) == 0 && FUProtAm == uProtAm && FUProtAv == uProtAv &&
        FContenuAm == contenuAm && FContenuAv == contenuAv)
        return FLongName;
    FShortName = name;
    FExtension = suffix;
    // Each query answers for itself: no match is "$$$", never the previous table.
    FLongName = QStringLiteral("$$$");
    // A name without a dot is not looked up and answers "$$$".
    if (avecExt) {
        const auto it = FIndex.constFind(Cle(FShortName, FExtension));
        if (it != FIndex.constEnd())
            for (const int i : it.value()) {
                const TNomLong& r = FData[size_t(i)];
                if (Correspond(r, uProtAm, uProtAv, contenuAm, contenuAv)) {
                    FLongName = r.LongFileName.text() + QLatin1Char('.') + suffix;
                    break;
                }
            }
    }
    // Stored after a miss too, so repeating a query without a match does not search again.
    FUProtAm = uProtAm;
    FUProtAv = uProtAv;
    FContenuAm = contenuAm;
    FContenuAv = contenuAv;
    return FLongName;
}

TCoordFile& CoordFile(TProjectDocument& doc)
{
    if (!doc.FCoordFile) {
        const TMainWindowServices* services = MainWindowServices();
        const QString folder = services ? services->GetRepBase() : QString();
        const QString file = QDir(folder).filePath(QString::fromLatin1(kCoordFileName));
        QWidget* parent = doc.HostWidget();
        // The constructor may put the question itself, so the first call of CoordFile can open a
        // dialog.
        const auto ask = [parent](const QString& text) {
            if (MainWindowServices() && MainWindowServices()->IsModeCompare())
                return false;
            return MessageDlgEx(text, mtConfirmation, mbYes | mbNo, 0, parent) == mrYes;
        };
        const auto report = [parent](const QString& text) { MessageDlgEx(text, mtError, btn(mbOK), 0, parent); };
        doc.FCoordFile = std::make_shared<TCoordFile>(file, ask, report);
    }
    return *doc.FCoordFile;
}

} // namespace fer
