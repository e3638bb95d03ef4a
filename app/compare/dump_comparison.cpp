#include "compare/dump_comparison.h"

#include "compare/dump_number.h"
#include "document/project_document.h"
#include "helpers/message_dialogs.h"
#include "helpers/program_identity.h"
#include "platform/rtl/float_text.h"
#include "platform/rtl/format_settings.h"
#include "platform/rtl/text_encoding.h"

#include <QDir>
#include <algorithm>
#include <QFileInfo>
#include <charconv>
#include <cmath>

namespace fer {

namespace {

constexpr double kNotANumber = -9999999;

QString lineName(const QString& line)
{
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    return eq < 0 ? line : line.left(eq);
}

QString lineValue(const QString& line)
{
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    return (eq < 0 ? line : line.mid(eq + 1)).left(255);
}

double readNumber(const QString& text)
{
    bool ok = false;
    const double v = ReadDumpNumber(text, ok);
    return ok && std::isfinite(v) ? v : kNotANumber;
}

QStringList readLines(const QString& path, bool& read)
{
    QString text;
    read = QFileInfo(path).isFile() && platform::readTextFile(path, text);
    if (!read)
        return {};
    QStringList lines = text.split(QStringLiteral("\n"));
    for (QString& l : lines)
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

bool isTitleKey(const QString& name)
{
    for (const char* key : {"Repere", "RepTab", "RepKan", "RepCir"})
        if (name.compare(QLatin1String(key), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

TFenFerlanComp::TFenFerlanComp()
    : Message([](const QString& text) { ShowMessageEx(text); }),
      ConfirmReplace([](const QString& text) { return MessageDlgEx(text, mtConfirmation, mbYes | mbNo, 0) == mrYes; })
{
    initGridHeader();
}

void TFenFerlanComp::SetSeuilComp(double value) { FSeuilComp = std::clamp(value, 0.0, 100.0); }

QString TFenFerlanComp::FormatSignificant(const QString& text, double x)
{
    int decimals = 4;
    if (x > 99.999 || x == 0 || !text.contains(QLatin1Char('.')))
        decimals = 0;
    else if (x > 9.999)
        decimals = 1;
    else if (x > 0.999)
        decimals = 2;
    else if (x > 0.0999)
        decimals = 3;
    // The digits of printf's "%.*f", written without a format string.
    char buffer[400];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed, decimals);
    if (ec != std::errc())
        return QString::asprintf("%.*f", decimals, x);
    return QString::fromLatin1(buffer, end - buffer);
}

int TFenFerlanComp::OpenTable(const QString& testDump)
{
    const QFileInfo fi(testDump);
    Caption = fi.fileName();
    if (fi.suffix().compare(QLatin1String("Tst"), Qt::CaseInsensitive) != 0)
        return 0;
    FListV512.clear();
    FListV513.clear();
    bool refRead = false, testRead = false;
    FListV512 = readLines(fi.path() + QLatin1Char('/') + fi.completeBaseName() + QStringLiteral(".Ref"), refRead);
    FListV513 = readLines(testDump, testRead);
    if (refRead && testRead && FListV512.size() == FListV513.size()) {
        FilterLines();
        CompareFiles();
        Status.clear();
        if (FSeuilComp > 0)
            Status = QStringLiteral("FILTRE  ");
        return 2;
    }
    if (FListV512.size() == FListV513.size())
        Status = QStringLiteral("Fichier(s) de comparaison inexistant(s).");
    else if (Message)
        Message(QStringLiteral("Les fichiers .Ref et .Tst ne sont pas compatibles."));
    return 0;
}

void TFenFerlanComp::FilterLines()
{
    QStringList ref, test;
    for (qsizetype i = 0; i < FListV512.size() && i < FListV513.size(); ++i) {
        const QString& r = FListV512.at(i);
        const QString& t = FListV513.at(i);
        const bool star = r.contains(QLatin1Char('*'));
        const bool hash = r.contains(QLatin1Char('#'));
        if (!star && !hash) {
            ref << r;
            test << t;
        } else if (star ? DetailsRX : !Light) {
            ref << r.mid(1).left(255);
            test << t.mid(1).left(255);
        }
    }
    FListV512 = ref;
    FListV513 = test;
}

void TFenFerlanComp::initGridHeader()
{
    Rows.clear();
    TDiffRow header;
    header[0] = QStringLiteral("No");
    header[1] = QStringLiteral("Nom Champ");
    if (CurDoc) {
        const TCertify& v = CurDoc->FOrigineVersion;
        header[2] = QStringLiteral("Vers. %1.%2.%3 (Créat. %4.%5.%6)")
                        .arg(v.Version)
                        .arg(v.Revision)
                        .arg(v.Indice)
                        .arg(v.OrgVersion)
                        .arg(v.OrgRevision)
                        .arg(v.OrgIndice);
    } else {
        header[2] = QStringLiteral("Vers. 0.0.0 (Créat. 0.0.0)");
    }
    header[3] = QStringLiteral("Vers. %1").arg(ProgramVersion);
    Rows << header << TDiffRow{} << TDiffRow{};
}

void TFenFerlanComp::addDiffRow(int index, bool title)
{
    TDiffRow& row = Rows.last();
    for (int c = 0; c <= 4; ++c)
        row[c].clear();
    if (!title) {
        row[0] = QString::number(index);
        row[1] = lineName(FListV512.at(index));
    }
    row[2] = lineValue(FListV512.at(index));
    if (!title)
        row[3] = lineValue(FListV513.at(index));
    // Unset values of the records (the single's smallest, 255, -32767) against 0 are no differences.
    const bool unset = (row[2] == QLatin1String("2.98765436566622E-38") || row[2] == QLatin1String("255") ||
                        row[2] == QLatin1String("-32767")) &&
                       row[3] == QLatin1String("0");
    if (!unset)
        Rows << TDiffRow{};
}

bool TFenFerlanComp::LinesDiffer(int i)
{
    const QString rText = lineValue(FListV512.at(i));
    const QString tText = lineValue(FListV513.at(i));
    const double r = readNumber(rText);
    const double t = readNumber(tText);
    if (t == kNotANumber || r == kNotANumber)
        return FListV512.at(i).compare(FListV513.at(i), Qt::CaseInsensitive) != 0;
    if (t < 0)
        return false;
    FListV513[i] = lineName(FListV513.at(i)) + QLatin1Char('=') + FormatSignificant(tText, t);
    FListV512[i] = lineName(FListV512.at(i)) + QLatin1Char('=') + FormatSignificant(rText, r);
    if ((t == 0 || t == 1) && (r == 0 || r == 1))
        return t != r;
    if (t > 0) {
        if (100.0 * std::fabs(t - r) / t <= FSeuilComp)
            return false;
        return FListV512.at(i).compare(FListV513.at(i), Qt::CaseInsensitive) != 0;
    }
    return false;
}

void TFenFerlanComp::CompareFiles()
{
    initGridHeader();
    Rows[1][2] = QStringLiteral("OPTIONS DE CALCULS");
    m_differences = 0;
    QString section;
    for (int i = 0; i < FListV512.size(); ++i) {
        const QString name = lineName(FListV512.at(i));
        if (name == QLatin1String("Signature")) {
            section = lineValue(FListV512.at(i));
            continue;
        }
        if (isTitleKey(name))
            addDiffRow(i, true);
        if (LinesDiffer(i)) {
            ++m_differences;
            addDiffRow(i, false);
        }
        Rows.last()[5] = section;
    }
    Rows.removeLast();
}

void TFenFerlanComp::SaveToFileDiff(const QString& fileName, bool toPrompt, const QString& fileAffaire)
{
    if (fileName.isEmpty())
        return;
    const QFileInfo fi(fileName);
    const QString folder = fileName.contains(QLatin1Char('/')) ? fi.path() + QLatin1Char('/') : QString();
    QString target = folder + fi.completeBaseName() + QStringLiteral(".Dif");
    QStringList lines;
    if (!fileAffaire.isEmpty())
        lines << QStringLiteral("Fichier affaire: \t") + fileAffaire;
    lines << QStringLiteral("Tolérance:\t") + platform::FloatToStr(FSeuilComp) + QLatin1Char('%');
    lines << QStringLiteral("Nombre de lignes:\t") + QString::number(Rows.size());
    bool counted = false;
    for (int r = 0; r < Rows.size(); ++r) {
        const TDiffRow& row = Rows.at(r);
        lines << QStringList{row[0], row[1], row[2], row[3], row[4]}.join(QLatin1Char(';'));
        if (r > 0 && !row[0].isEmpty())
            counted = true;
    }
    if (toPrompt && QFileInfo::exists(target) && ConfirmReplace &&
        !ConfirmReplace(QStringLiteral("Remplacer l'actuelle copie du fichier %1?").arg(QFileInfo(target).fileName())))
        return;
    if (target.contains(QLatin1String("~2")) && counted)
        target += QStringLiteral(".CSV");
    if (!platform::writeTextFile(target, lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"),
                                 platform::TextEncoding::Cp1252))
        throw std::runtime_error(QStringLiteral("%1: écriture impossible").arg(target).toStdString());
}

void TFenFerlanComp::CompareVersions(const QString& testDump)
{
    if (OpenTable(testDump) <= 0)
        return;
    const QFileInfo fi(testDump);
    FFileSourceDiff = fi.completeBaseName();
    SaveToFileDiff(testDump, false, QString());
}

TFenFerlanComp& FenFerlanComp()
{
    static TFenFerlanComp window;
    return window;
}

} // namespace fer
