#include "compare/dump_comparison.h"

#include "compare/ascii_dump_line.h"
#include "compare/dump_lines.h"
#include "compare/dump_number.h"
#include "compare/dump_text.h"
#include "document/project_document.h"
#include "helpers/message_dialogs.h"
#include "helpers/program_identity.h"
#include "platform/rtl/float_text.h"
#include "platform/rtl/format_settings.h"

#include <QDir>
#include <algorithm>
#include <QFileInfo>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace fer {

namespace {

constexpr double kNotANumber = -9999999;

// The name and the value of a line "name=value" (the value cut to 255
// characters), as views into the line.
// The place of the first "=" of a line, -1 without one; names are short,
// so the line is read from its start.
qsizetype equalSign(QStringView line)
{
    const QChar* const begin = line.data();
    const QChar* const stop = begin + line.size();
    for (const QChar* c = begin; c != stop; ++c)
        if (*c == u'=')
            return c - begin;
    return -1;
}

QStringView lineName(QStringView line)
{
    const qsizetype eq = equalSign(line);
    return eq < 0 ? line : line.first(eq);
}

QStringView lineValue(QStringView line)
{
    const qsizetype eq = equalSign(line);
    const QStringView value = eq < 0 ? line : line.sliced(eq + 1);
    return value.first(std::min<qsizetype>(value.size(), 255));
}

// Whether the line holds a "*" and a "#" anywhere.
void findMarks(QStringView line, bool& star, bool& hash)
{
    const char16_t* from = reinterpret_cast<const char16_t*>(line.data());
    const char16_t* const stop = from + line.size();
#if defined(__SSE2__)
    // Eight units at a time.
    const __m128i starUnit = _mm_set1_epi16('*'), hashUnit = _mm_set1_epi16('#');
    for (; stop - from >= 8; from += 8) {
        const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
        star = star || _mm_movemask_epi8(_mm_cmpeq_epi16(units, starUnit)) != 0;
        hash = hash || _mm_movemask_epi8(_mm_cmpeq_epi16(units, hashUnit)) != 0;
    }
#endif
    for (; from != stop; ++from) {
        star = star || *from == u'*';
        hash = hash || *from == u'#';
    }
}

double readNumber(QStringView text)
{
    bool ok = false;
    const double v = ReadDumpNumber(text, ok);
    return ok && std::isfinite(v) ? v : kNotANumber;
}

bool isTitleKey(QStringView name)
{
    static constexpr const char* kKeys[] = {"Repere", "RepTab", "RepKan", "RepCir"};
    // Every title key has six letters.
    if (name.size() != 6)
        return false;
    // A name of ASCII characters is compared here: for them, ignoring case
    // is setting the bit that tells a lower-case letter (the keys hold
    // letters only, so no other character can match).
    char16_t folded[6];
    bool ascii = true;
    for (int i = 0; i < 6; ++i) {
        const char16_t c = name[i].unicode();
        ascii = ascii && c < 0x80;
        folded[i] = char16_t(c | 0x20);
    }
    if (!ascii) {
        for (const char* key : kKeys)
            if (name.compare(QLatin1String(key), Qt::CaseInsensitive) == 0)
                return true;
        return false;
    }
    for (const char* key : kKeys) {
        int i = 0;
        while (i < 6 && folded[i] == char16_t(key[i] | 0x20))
            ++i;
        if (i == 6)
            return true;
    }
    return false;
}

// The same for the name of an ASCII line.
bool isAsciiTitleKey(std::string_view name)
{
    static constexpr std::string_view kKeys[] = {"Repere", "RepTab", "RepKan", "RepCir"};
    if (name.size() != 6)
        return false;
    for (const std::string_view key : kKeys) {
        int i = 0;
        while (i < 6 && (name[i] | 0x20) == (key[i] | 0x20))
            ++i;
        if (i == 6)
            return true;
    }
    return false;
}

double readAsciiNumber(std::string_view value)
{
    bool ok = false;
    const double v = ReadAsciiNumber(value, ok);
    return ok && std::isfinite(v) ? v : kNotANumber;
}

// Whether two lines differ ignoring letter case; equal lines need no folding.
bool differIgnoringCase(const QString& a, const QString& b)
{
    return a != b && a.compare(b, Qt::CaseInsensitive) != 0;
}

// Whether the value `text` of `line` is the whole rest of the line after its
// "=" and is written as FormatSignificant writes its number: decimal digits
// without a leading zero, few enough to be read exactly, no sign, no point.
bool writtenAsItsInteger(const QString& line, QStringView text)
{
    if (text.isEmpty() || text.size() > 15 || text.data() == line.constData() ||
        text.data() + text.size() != line.constData() + line.size())
        return false;
    if (text[0] == u'0' && text.size() > 1)
        return false;
    for (const QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// Rewrites `line` as its name, "=" and `x` with the digits of FormatSignificant.
void rewriteSignificant(QString& line, QStringView text, double x)
{
    // An integer so written keeps its line.
    if (writtenAsItsInteger(line, text))
        return;
    const int decimals = GridDecimals(x, text.contains(QLatin1Char('.')));
    char buffer[400];
    const char* const end = FixedDigits(buffer, buffer + sizeof buffer, x, decimals);
    if (!end) {
        line = lineName(line).toString() + QLatin1Char('=') + QString::asprintf("%.*f", decimals, x);
        return;
    }
    const QLatin1StringView digits(buffer, end - buffer);
    const QStringView name = lineName(line);
    // A value already written so keeps its line.
    if (name.size() < line.size() && QStringView(line).sliced(name.size() + 1) == digits)
        return;
    QString out;
    out.reserve(name.size() + 1 + digits.size());
    out.append(name).append(QLatin1Char('=')).append(digits);
    line = std::move(out);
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
    const int decimals = GridDecimals(x, text.contains(QLatin1Char('.')));
    // The digits of printf's "%.*f", written without a format string.
    char buffer[400];
    const char* const end = FixedDigits(buffer, buffer + sizeof buffer, x, decimals);
    if (!end)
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
    const QString refDump = fi.path() + QLatin1Char('/') + fi.completeBaseName() + QStringLiteral(".Ref");
    if (!KeepLines)
        return openStreamed(refDump, testDump);
    bool refRead = false, testRead = false;
    FListV512 = ReadDumpLines(refDump, refRead);
    FListV513 = ReadDumpLines(testDump, testRead, &FListV512);
    if (refRead && testRead && FListV512.size() == FListV513.size()) {
        FilterLines();
        m_rowsText = TRowsText{};
        CompareFiles();
        Status.clear();
        if (FSeuilComp > 0)
            Status = QStringLiteral("FILTRE  ");
        return 2;
    }
    if (FListV512.size() == FListV513.size())
        Status = QStringLiteral("Fichier(s) de comparaison inexistant(s).");
    else if (Message)
        Message(unpairedText(refDump, refRead, testRead));
    return 0;
}

int TFenFerlanComp::openStreamed(const QString& refDump, const QString& testDump)
{
    TDumpLineReader refLines, testLines;
    const bool refRead = refLines.Open(refDump);
    const bool testRead = testLines.Open(testDump);
    // The grid of the last comparison stays when this one pairs nothing.
    const QList<TDiffRow> rows = Rows;
    const int differences = m_differences;
    const QList<TKnownDifference> selection = Selection;
    TRowsText rowsText = std::move(m_rowsText);
    m_rowsText = TRowsText{};
    m_rowsText.on = true;
    qsizetype refCount = 0, testCount = 0;
    QString ref, test;
    bool refMore = refRead, testMore = testRead;
    TPass pass;
    beginPass();
    int kept = 0;
    // Both files in code page 1252: their lines are taken as bytes, and a
    // pair of ASCII lines is compared as it is, without decoding it.
    const bool bytes = refLines.ReadsBytes() && testLines.ReadsBytes();
    std::string_view refBytes, testBytes;
    for (;;) {
        if (bytes) {
            refMore = refMore && refLines.NextBytes(refBytes);
            testMore = testMore && testLines.NextBytes(testBytes);
        } else {
            refMore = refMore && refLines.Next(ref);
            testMore = testMore && testLines.Next(test);
        }
        refCount += refMore;
        testCount += testMore;
        if (!refMore && !testMore)
            break;
        if (!refMore || !testMore || refCount != testCount)
            continue;
        if (bytes && IsAsciiLine(refBytes) && IsAsciiLine(testBytes)) {
            compareAsciiPair(pass, kept, refBytes, testBytes);
            continue;
        }
        if (bytes) {
            ref = Cp1252Line(refBytes);
            test = Cp1252Line(testBytes);
        }
        if (keepPair(ref, test))
            comparePair(pass, kept++, ref, test);
    }
    if (refRead && testRead && refCount == testCount) {
        endPass(pass);
        Status.clear();
        if (FSeuilComp > 0)
            Status = QStringLiteral("FILTRE  ");
        return 2;
    }
    Rows = rows;
    m_differences = differences;
    Selection = selection;
    m_rowsText = std::move(rowsText);
    if (refCount == testCount)
        Status = QStringLiteral("Fichier(s) de comparaison inexistant(s).");
    else if (Message)
        Message(unpairedText(refDump, refRead, testRead));
    return 0;
}

QString TFenFerlanComp::unpairedText(const QString& refDump, bool refRead, bool testRead)
{
    const QString text = QStringLiteral("Les fichiers .Ref et .Tst ne sont pas compatibles.");
    return !refRead && testRead ? text + QLatin1Char('\n') + MissingReferenceText(refDump) : text;
}

QString UnsavedProjectCompareText()
{
    return QStringLiteral("Cette affaire n'a pas encore de référence à laquelle se comparer.\n"
                          "La commande « Compare » compare l'affaire calculée à sa référence (.Ref), écrite à côté "
                          "du fichier de l'affaire lorsqu'on l'ouvre. Enregistrez l'affaire (Fichier › Enregistrer), "
                          "fermez-la, rouvrez-la (Fichier › Ouvrir), puis relancez Compare.");
}

QString MissingReferenceText(const QString& refDump)
{
    return QStringLiteral("La référence « %1 » manque à côté de l'affaire. Elle est écrite à l'ouverture de "
                          "l'affaire enregistrée : fermez l'affaire, rouvrez-la (Fichier › Ouvrir), puis relancez "
                          "Compare.")
        .arg(QFileInfo(refDump).fileName());
}

bool TFenFerlanComp::keepPair(QString& ref, QString& test) const
{
    // The marks of the reference line, found in one pass.
    bool star = false, hash = false;
    findMarks(ref, star, hash);
    if (!star && !hash)
        return true;
    if (!(star ? DetailsRX : !Light))
        return false;
    ref = QStringView(ref).sliced(1).left(255).toString();
    test = QStringView(test).mid(1).left(255).toString();
    return true;
}

void TFenFerlanComp::FilterLines()
{
    // The kept pairs move up in place; a list without marked lines is left as it is.
    const qsizetype n = std::min(FListV512.size(), FListV513.size());
    qsizetype kept = 0;
    for (qsizetype i = 0; i < n; ++i) {
        if (!keepPair(FListV512[i], FListV513[i]))
            continue;
        if (kept != i) {
            FListV512[kept] = std::move(FListV512[i]);
            FListV513[kept] = std::move(FListV513[i]);
        }
        ++kept;
    }
    FListV512.resize(kept);
    FListV513.resize(kept);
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

void TFenFerlanComp::addDiffRow(int index, bool title, const QString& ref, const QString& test)
{
    TDiffRow& row = Rows.last();
    for (int c = 0; c <= 4; ++c)
        row[c].clear();
    if (!title) {
        row[0] = QString::number(index);
        row[1] = lineName(ref).toString();
    }
    row[2] = lineValue(ref).toString();
    if (!title)
        row[3] = lineValue(test).toString();
    // Unset values of the records (the single's smallest, 255, -32767) against 0 are no differences.
    const bool unset = (row[2] == QLatin1String("2.98765436566622E-38") || row[2] == QLatin1String("255") ||
                        row[2] == QLatin1String("-32767")) &&
                       row[3] == QLatin1String("0");
    if (!unset)
        nextRow();
}

void TFenFerlanComp::nextRow()
{
    if (!m_rowsText.on) {
        Rows << TDiffRow{};
        return;
    }
    // The row as SaveToFileDiff writes it, then emptied to be the next one.
    TDiffRow& row = Rows.last();
    for (int c = 0; c <= 4; ++c) {
        if (c > 0)
            m_rowsText.text.put(';');
        m_rowsText.text.text(row[c]);
    }
    m_rowsText.text.endLine();
    m_rowsText.counted = m_rowsText.counted || !row[0].isEmpty();
    ++m_rowsText.rows;
    row = TDiffRow{};
}

bool TFenFerlanComp::LinesDiffer(int i) { return linesDiffer(FListV512[i], FListV513[i]); }

bool TFenFerlanComp::linesDiffer(QString& refLine, QString& testLine)
{
    if (refLine == testLine) {
        // The same line on both sides never differs; a number's line takes
        // its significant digits on both sides alike (for the lines kept:
        // those of a comparison read side by side go).
        if (!KeepLines)
            return false;
        const QStringView text = lineValue(refLine);
        // An integer so written keeps its line on both sides.
        if (writtenAsItsInteger(refLine, text))
            return false;
        const double x = readNumber(text);
        if (x != kNotANumber && x >= 0) {
            rewriteSignificant(refLine, text, x);
            testLine = refLine;
        }
        return false;
    }
    double r = 0, t = 0;
    {
        const QStringView rText = lineValue(refLine);
        const QStringView tText = lineValue(testLine);
        r = readNumber(rText);
        t = readNumber(tText);
        if (t == kNotANumber || r == kNotANumber)
            return differIgnoringCase(refLine, testLine);
        if (t < 0)
            return false;
        // Each view is last read by the rewriting of its own line.
        rewriteSignificant(testLine, tText, t);
        rewriteSignificant(refLine, rText, r);
    }
    return NumbersDiffer(r, t, FSeuilComp, [&] { return differIgnoringCase(refLine, testLine); });
}

void TFenFerlanComp::beginPass()
{
    initGridHeader();
    Rows[1][2] = QStringLiteral("OPTIONS DE CALCULS");
    m_differences = 0;
    if (m_rowsText.on) {
        // The title row of the options goes to the text: the header and the open row stay.
        Rows.removeLast();
        nextRow();
    }
}

void TFenFerlanComp::comparePair(TPass& pass, int index, QString& ref, QString& test)
{
    const QStringView name = lineName(ref);
    if (name == QLatin1String("Signature")) {
        // Each record names its section again: the same name is kept.
        if (const QStringView value = lineValue(ref); value != pass.section)
            pass.section = value.toString();
        return;
    }
    if (isTitleKey(name))
        addDiffRow(index, true, ref, test);
    if (linesDiffer(ref, test)) {
        const QString field = lineName(ref).toString();
        if (Counts(field)) {
            ++m_differences;
            addDiffRow(index, false, ref, test);
            if (!SelectFields)
                pass.differing.insert(field);
        }
    }
    Rows.last()[5] = pass.section;
}

void TFenFerlanComp::compareAsciiPair(TPass& pass, int& kept, std::string_view ref, std::string_view test)
{
    // The marks of the reference line, as keepPair takes them.
    bool star = false, hash = false;
    FindAsciiMarks(ref, star, hash);
    if (star || hash) {
        if (!(star ? DetailsRX : !Light))
            return;
        ref = ref.substr(1, 255);
        test = test.substr(std::min<std::size_t>(1, test.size()), 255);
    }
    const int index = kept++;
    // The name and value of the line, from one look for its "=".
    const std::size_t eq = ref.find('=');
    const std::string_view name = eq == std::string_view::npos ? ref : ref.substr(0, eq);
    const std::string_view value = (eq == std::string_view::npos ? ref : ref.substr(eq + 1)).substr(0, 255);
    if (name == "Signature") {
        if (pass.section != QLatin1StringView(value.data(), qsizetype(value.size())))
            pass.section = QString::fromLatin1(value.data(), qsizetype(value.size()));
        return;
    }
    if (isAsciiTitleKey(name)) {
        // A title row: its value alone.
        TDumpText& text = m_rowsText.text;
        text.ascii(";;");
        text.ascii(value);
        text.ascii(";;");
        text.endLine();
        ++m_rowsText.rows;
    }
    if (!asciiLinesDiffer(ref, value, test))
        return;
    // Rewritten with the grid's digits, a line keeps its name.
    const std::string_view field = name;
    // A field's name as text only when the options look it up or it is new.
    const bool options = SelectFields || Eliminate;
    const bool known = !SelectFields && pass.asciiDiffering.find(field) != pass.asciiDiffering.end();
    if (options || !known) {
        const QString name = QString::fromLatin1(field.data(), qsizetype(field.size()));
        if (!Counts(name))
            return;
        if (!SelectFields && !known) {
            pass.asciiDiffering.emplace(field);
            pass.differing.insert(name);
        }
    }
    ++m_differences;
    addAsciiDiffRow(index, name, ref, test);
}

bool TFenFerlanComp::asciiLinesDiffer(std::string_view& ref, std::string_view refValue, std::string_view& test)
{
    if (ref == test)
        return false;
    const std::string_view testValue = AsciiLineValue(test);
    const double r = readAsciiNumber(refValue);
    const double t = readAsciiNumber(testValue);
    if (t == kNotANumber || r == kNotANumber)
        return AsciiLinesDiffer(ref, test);
    if (t < 0)
        return false;
    // Both lines with the grid's digits, as linesDiffer rewrites them; each
    // copy's value is where its line had it.
    m_testLine.assign(test);
    m_refLine.assign(ref);
    RewriteAsciiSignificant(m_testLine,
                            std::string_view(m_testLine).substr(std::size_t(testValue.data() - test.data()), testValue.size()), t);
    RewriteAsciiSignificant(m_refLine,
                            std::string_view(m_refLine).substr(std::size_t(refValue.data() - ref.data()), refValue.size()), r);
    ref = m_refLine;
    test = m_testLine;
    return NumbersDiffer(r, t, FSeuilComp, [&] { return AsciiLinesDiffer(ref, test); });
}

void TFenFerlanComp::addAsciiDiffRow(int index, std::string_view name, std::string_view ref, std::string_view test)
{
    const std::string_view refValue = AsciiLineValue(ref), testValue = AsciiLineValue(test);
    // Unset values of the records (the single's smallest, 255, -32767) against 0 are no differences.
    if ((refValue == "2.98765436566622E-38" || refValue == "255" || refValue == "-32767") && testValue == "0")
        return;
    TDumpText& text = m_rowsText.text;
    text.number(index);
    text.put(';');
    text.ascii(name);
    text.put(';');
    text.ascii(refValue);
    text.put(';');
    text.ascii(testValue);
    text.put(';');
    text.endLine();
    m_rowsText.counted = true;
    ++m_rowsText.rows;
}

void TFenFerlanComp::endPass(TPass& pass)
{
    Rows.removeLast();
    if (!SelectFields) {
        Selection.clear();
        for (const QString& field : std::as_const(pass.differing))
            Selection.append({field, false});
    }
}

void TFenFerlanComp::CompareFiles()
{
    TPass pass;
    beginPass();
    for (int i = 0; i < FListV512.size(); ++i)
        comparePair(pass, i, FListV512[i], FListV513[i]);
    endPass(pass);
}

bool TFenFerlanComp::Counts(const QString& field) const
{
    if (SelectFields)
        return std::any_of(Selection.begin(), Selection.end(),
                           [&](const TKnownDifference& f) { return f.checked && f.name == field; });
    return !(Eliminate && Known.IsEliminated(field));
}

void TFenFerlanComp::SaveToFileDiff(const QString& fileName, bool toPrompt, const QString& fileAffaire)
{
    if (fileName.isEmpty())
        return;
    const QFileInfo fi(fileName);
    const QString folder = fileName.contains(QLatin1Char('/')) ? fi.path() + QLatin1Char('/') : QString();
    QString target = folder + fi.completeBaseName() + QStringLiteral(".Dif");
    TDumpText text;
    std::size_t size = 256 + std::size_t(fileAffaire.size());
    for (const TDiffRow& row : std::as_const(Rows))
        size += 6 + std::size_t(row[0].size() + row[1].size() + row[2].size() + row[3].size() + row[4].size());
    text.reserve(size);
    if (!fileAffaire.isEmpty()) {
        text.ascii("Fichier affaire: \t");
        text.text(fileAffaire);
        text.endLine();
    }
    text.text(u"Tol\u00E9rance:\t");
    text.text(platform::FloatToStr(FSeuilComp));
    text.put('%');
    text.endLine();
    text.ascii("Nombre de lignes:\t");
    text.number(Rows.size() + (m_rowsText.on ? m_rowsText.rows : 0));
    text.endLine();
    bool counted = m_rowsText.on && m_rowsText.counted;
    for (int r = 0; r < Rows.size(); ++r) {
        const TDiffRow& row = Rows.at(r);
        for (int c = 0; c <= 4; ++c) {
            if (c > 0)
                text.put(';');
            text.text(row[c]);
        }
        text.endLine();
        if (r > 0 && !row[0].isEmpty())
            counted = true;
    }
    // The rows kept as the file's text follow as they are.
    const std::string_view rowsText = m_rowsText.on ? std::string_view(m_rowsText.text.bytes()) : std::string_view();
    if (toPrompt && QFileInfo::exists(target) && ConfirmReplace &&
        !ConfirmReplace(QStringLiteral("Remplacer l'actuelle copie du fichier %1?").arg(QFileInfo(target).fileName())))
        return;
    if (target.contains(QLatin1String("~2")) && counted)
        target += QStringLiteral(".CSV");
    if (!text.writeReplaceable(target, rowsText))
        throw std::runtime_error(QStringLiteral("%1: écriture impossible").arg(target).toStdString());
}

bool TFenFerlanComp::CompareVersions(const QString& testDump)
{
    if (OpenTable(testDump) <= 0)
        return false;
    const QFileInfo fi(testDump);
    FFileSourceDiff = fi.completeBaseName();
    SaveToFileDiff(testDump, false, QString());
    return true;
}

TFenFerlanComp& FenFerlanComp()
{
    static TFenFerlanComp window;
    return window;
}

} // namespace fer
