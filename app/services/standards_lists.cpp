/*
 * Reads fixed-size records from the standards file and answers questions from them: lists of texts
 * or codes for a supply kind, the check of a name, and lookups by name or code. Each operation
 * goes through ReadRecords, so a changed file is seen at the next call. The list operations also
 * pass records through FiltrageNormes, and ControleNorme searches the name list that
 * ChargeNormeList builds. GetCodeNorme works on the default standard, so that has to be set first.
 */
#include "services/standards_lists.h"

#include "helpers/fer_exceptions.h"
#include "helpers/message_dialogs.h"
#include "platform/files/open_file.h"
#include "services/folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cstring>

namespace fer {

namespace {

// ChargeNormeList joins with this and ControleNorme splits with it, so the two must stay the same.
const QString kLineBreak = QStringLiteral("\r\n");

} // namespace

TGestionNormes::TGestionNormes(QString fichierNormes) : FFichierNormes(std::move(fichierNormes)) {}

QString TGestionNormes::DefaultFileName() { return Folders().GetRepCFG() + QStringLiteral("Normes.nrm"); }

bool TGestionNormes::ReadRecords(std::vector<TDefVarSi>& out) const
{
    // Cleared before the file is opened, so a failed read leaves no old records behind.
    out.clear();
    QFile f(FFichierNormes);
    if (!platform::OpenFile(f, QIODevice::ReadOnly))
        return false;
    // The bytes go straight into the structure, so its size and layout are the file format;
    // changing a field changes which files can be read.
    TDefVarSi r{};
    while (f.read(reinterpret_cast<char*>(&r), sizeof r) == qint64(sizeof r))
        out.push_back(r);
    return true;
}

// True means the record is left out. Kind 8 keeps records of frequency 0, the other non-zero kinds
// those with a frequency, and kind 0 keeps both. Kinds 5 to 7 must also have a listed code: for
// kind 6 at 50, code 13 stays and code 14 goes.
bool TGestionNormes::FiltrageNormes(uint8_t natSource, uint8_t codeNorme, const QString& norme, int16_t frequence,
                                    bool isTypeMarine)
{
    (void)norme, (void)isTypeMarine;
    if (natSource != 0 && natSource != 8 && frequence == 0)
        return true;
    if (natSource == 8 && frequence != 0)
        return true;
    if (natSource >= 5 && natSource <= 7) {
        static constexpr uint8_t kAllowed[] = {1, 2, 13, 85, 102, 103, 118, 122, 123};
        return std::find(std::begin(kAllowed), std::end(kAllowed), codeNorme) == std::end(kAllowed);
    }
    return false;
}

QString TGestionNormes::ChargeNormeList(uint8_t natSource, uint8_t listType) const
{
    // With an unreadable file, or no record left after filtering, the result is the default
    // standard's name whatever the list type; ControleNorme then accepts that name alone.
    std::vector<TDefVarSi> records;
    if (!ReadRecords(records))
        return FDefaultNorme;
    QStringList lines;
    for (const TDefVarSi& r : records) {
        if (!r.NrmActive || FiltrageNormes(natSource, r.CODE_NORME, r.NORME.text(), r.NrmFrequence, r.IsTypeMarine))
            continue;
        switch (listType) {
        case 0: lines << r.NrmIntitule.text() + QLatin1Char(' ') + r.NrmAnnee.text(); break;
        case 1: lines << r.NORME.text(); break;
        case 2: lines << r.Famille.text(); break;
        // An unknown list type still adds one empty line for each record kept.
        default: lines << QString(); break;
        }
    }
    return lines.isEmpty() ? FDefaultNorme : lines.join(kLineBreak);
}

QString TGestionNormes::ChargeNumNormeList(uint8_t natSource) const
{
    std::vector<TDefVarSi> records;
    // 13 is also the code GetCodeNorme falls back on.
    if (!ReadRecords(records))
        return QStringLiteral("13");
    QStringList lines;
    for (const TDefVarSi& r : records)
        if (!FiltrageNormes(natSource, r.CODE_NORME, r.NORME.text(), r.NrmFrequence, r.IsTypeMarine))
            lines << QString::number(r.CODE_NORME);
    return lines.join(kLineBreak);
}

int16_t TGestionNormes::ControleNorme(const TRecSource& sourceNormale) const
{
    return ControleNorme(sourceNormale.NatSource, sourceNormale.NameNorme.text());
}

int16_t TGestionNormes::ControleNorme(uint8_t natSource, const QString& nameNorme) const
{
    const QStringList names = ChargeNormeList(natSource, 1).split(kLineBreak);
    for (const QString& n : names)
        if (n.compare(nameNorme, Qt::CaseInsensitive) == 0)
            return 7;
    // A file that holds no whole record says so: the standard is missing because the file is damaged.
    const QFileInfo file(FFichierNormes);
    // Stays empty when the file holds whole records, and the message then names the missing
    // standard alone. A size of 0 is a multiple of the record size too, so the empty file needs
    // its own test.
    QString why;
    if (!file.isFile())
        why = QStringLiteral(" : le fichier est introuvable");
    else if (file.size() == 0)
        why = QStringLiteral(" : le fichier est vide");
    else if (file.size() % qint64(sizeof(TDefVarSi)) != 0)
        why = QStringLiteral(" : le fichier est tronqué");
    // The three texts go in with a single arg call, so a "%1" inside a name or path is not
    // replaced in turn.
    MessageDlgEx(QStringLiteral("La norme de l'affaire %1 n'est pas présente dans le fichier de normes %2%3")
                     .arg(nameNorme, QDir::toNativeSeparators(FFichierNormes), why),
                 mtError, mbOK | mbHelp, 0);
    return 6;
}

// An unreadable file throws EFerFile here instead of showing a message, so callers must be ready
// to catch it.
uint8_t TGestionNormes::CherchTypeNorme(const QString& quelNorme) const
{
    std::vector<TDefVarSi> records;
    if (!ReadRecords(records))
        throw EFerFile(QStringLiteral("Impossible d'ouvrir le fichier %1").arg(FFichierNormes));
    for (const TDefVarSi& r : records)
        if (r.NORME.text().compare(quelNorme, Qt::CaseInsensitive) == 0)
            return r.BCENELEC.raw;
    return 1;
}

int32_t TGestionNormes::GetCodeNorme()
{
    // Reset before the read, so an unreadable file or unknown standard does not leave the flag of
    // an earlier call. IsSurchC15100 therefore reflects the last call of this method.
    FIsSurchC15100 = false;
    std::vector<TDefVarSi> records;
    if (!ReadRecords(records)) {
        ShowMessageEx(QStringLiteral("Impossible d'ouvrir le fichier %1").arg(FFichierNormes));
        return 13;
    }
    for (const TDefVarSi& r : records)
        if (r.NORME.text().compare(FDefaultNorme, Qt::CaseInsensitive) == 0) {
            FIsSurchC15100 = r.IsSurchC15100;
            return r.CODE_NORME;
        }
    return 13;
}

// The first record with the code wins. An empty result can mean an unknown code, a record without
// a family, or an unreadable file, which also shows a message.
QString TGestionNormes::GetFamilleNorme(int32_t codeNorme) const
{
    std::vector<TDefVarSi> records;
    if (!ReadRecords(records)) {
        ShowMessageEx(QStringLiteral("Impossible d'ouvrir le fichier %1").arg(FFichierNormes));
        return {};
    }
    for (const TDefVarSi& r : records)
        if (r.CODE_NORME == codeNorme)
            return r.Famille.text();
    return {};
}

} // namespace fer
