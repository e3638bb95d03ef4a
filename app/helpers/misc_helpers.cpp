/*
 * Independent helpers that keep no state between calls: a database lookup, text clean-ups made on
 * a copy, a two-way frequency code, a forward search in a stream and the filling of a record.
 * FreqToCode and CodeToFreq mirror each other and have to change together.
 */
#include "helpers/misc_helpers.h"

#include "platform/sql/sql_connection.h"
#include "platform/sql/sql_error.h"
#include "platform/sql/sql_recordset.h"

#include <QByteArray>
#include <QIODevice>
#include <QVariant>
#include <cstring>
#include <stdexcept>

namespace fer {

int GetLanguageKey(const QString& language, platform::SqlConnection& translateDataBase,
                   const TTransposeLanguage& transpose)
{
    const QString name = transpose ? transpose(language) : language;
    try {
        // DISTINCT folds the many rows a language may have into one per key.
        const platform::SqlRecordset r = translateDataBase.select(
            QStringLiteral("SELECT DISTINCT KeyLanguage, Language FROM FieldList_Users WHERE Language = ?"), {name});
        return r.isEmpty() ? -1 : int(r.value(0).toLongLong());
    } catch (const platform::ESqlError& e) {
        // Callers see a standard exception and need not know the SQL error type.
        throw std::runtime_error(e.message().toStdString());
    }
}

// Replaces one character by one, so the length stays the same. Without keepDots the point of an
// extension goes too: "a/b.txt" with '_' gives "a_b_txt".
QString ValidFileName(const QString& text, QChar replacement, bool keepDots)
{
    QString out = text;
    for (QChar c : QStringLiteral("\\/:*?\"<>|"))
        out.replace(c, replacement);
    if (!keepDots)
        out.replace(QLatin1Char('.'), replacement);
    return out;
}

// Any frequency other than 0 and 60 is coded as 1, so only 0, 50 and 60 survive a round trip
// through CodeToFreq.
std::uint8_t FreqToCode(std::int32_t frequency)
{
    if (frequency == 0)
        return 3;
    if (frequency == 60)
        return 2;
    return 1;
}

std::int32_t CodeToFreq(std::uint8_t code)
{
    if (code == 2)
        return 60;
    if (code == 3)
        return 0;
    return 50;
}

QString LineBreaksToTabs(const QString& text)
{
    QString out = text;
    // The pair goes first, or each CR LF would give two tabs.
    out.replace(QStringLiteral("\r\n"), QStringLiteral("\t"));
    out.replace(QLatin1Char('\r'), QLatin1Char('\t'));
    out.replace(QLatin1Char('\n'), QLatin1Char('\t'));
    return out;
}

// "Q12a " becomes "Q12"; a text with neither an ASCII digit nor '#' becomes empty.
QString TrimToDigit(const QString& text)
{
    QString out = text;
    while (!out.isEmpty()) {
        const QChar last = out.back();
        if ((last >= QLatin1Char('0') && last <= QLatin1Char('9')) || last == QLatin1Char('#'))
            break;
        out.chop(1);
    }
    return out;
}

// Reads the whole rest of the stream into memory. A signature right at the current position
// counts, so a caller looking for the following one must first move past it.
bool StreamHasRecSignature(QIODevice& stream)
{
    const qint64 start = stream.pos();
    const QByteArray rest = stream.readAll();
    const qsizetype k = rest.indexOf(QByteArrayView("$DR$", 4));
    stream.seek(k >= 0 ? start + k : start);
    return k >= 0;
}

void InitRecASI(const QString& boardGuid, const QString& boardMark, std::int16_t voltage, TContenu content,
                std::uint8_t neutralRegime, bool galvanicIsolation, const QString& catalogue,
                TTypeAlimSecuriteVital safetySupply, std::uint8_t operatingDuration, TRecASI& rec)
{
    // Clearing comes before any assignment; fields not set below, such as the neutral regime of
    // the input, stay zero.
    std::memset(&rec, 0, sizeof rec);
    rec.DebR.Signature = 0x24524424;
    rec.DebR.tRec = 76;
    TDataAsi& a = rec.AsiData;
    a.RepTab.setText(boardMark);
    a.GUIDTab.setText(boardGuid);
    a.ASI_Catalogue.setText(catalogue.isEmpty() ? QStringLiteral("Generic 2017") : catalogue);
    a.ASI_Un = voltage;
    a.ContenuEntree = content;
    a.ContenuSortie = content;
    a.RegNeSortie = neutralRegime;
    a.WithIsoGalva = galvanicIsolation;
    a.ASI_Nbre = 1;
    a.ASI_NbreMin = 1;
    a.ASI_NbreMax = 1;
    a.VitalAlimSecours = safetySupply;
    a.VitalDureeFonct = operatingDuration;
}

} // namespace fer
