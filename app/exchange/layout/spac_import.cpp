/*
 * Turns a SPAC folder's two text files into the board, circuit and receiver rows of a layout
 * import. A caller fills the SPAC grids with ReadSpacFolder, which refuses the folder unless both
 * files pass the text check, then hands them to SpacToLayoutRows. That conversion gathers the
 * usable lines first, goes through the uses, each looked up among those lines, and ends with the
 * lines themselves. The uses come before the lines because a line gives a board of its own only
 * when no use has already given one for it.
 */
#include "exchange/layout/spac_import.h"

#include "exchange/layout/layout_files.h"
#include "exchange/record_names.h"
#include "platform/files/open_file.h"
#include "platform/files/path_kind.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStringList>

namespace fer {

bool SpacFolderComplete(const QString& folder)
{
    const QDir dir(folder);
    // An empty name is refused first because QDir takes it as the current directory, whose files
    // would then be tested. Only presence is checked here, not content.
    return !folder.isEmpty() && QFileInfo(dir.filePath(QStringLiteral("LINEE.TXT"))).isFile() &&
           QFileInfo(dir.filePath(QStringLiteral("UTILIZZ.TXT"))).isFile();
}

namespace {

// A text file: no control character but tabs, line ends, form feeds and the
// end-of-file mark.
bool IsTextFile(const QString& file)
{
    QFile f;
    if (!platform::OpenRegularFile(file, f, nullptr))
        return false;
    while (!f.atEnd()) {
        const QByteArray block = f.read(1 << 16);
        for (const char ch : block) {
            // The cast matters where char is signed: an accented byte such as 0xE9 would be -23,
            // below 0x20, and the file would be refused.
            const auto c = static_cast<unsigned char>(ch);
            if (c < 0x20 && c != '\t' && c != '\r' && c != '\n' && c != '\f' && c != 0x1a)
                return false;
        }
    }
    return true;
}

} // namespace

bool ReadSpacFolder(const QString& folder, TSpacGrids& spac, QString* error)
{
    const QDir dir(folder);
    // Both files are checked before either is read, so a bad second file can't leave the first
    // one's rows behind; the grids are also cleared of earlier content.
    for (const char* name : {"LINEE.TXT", "UTILIZZ.TXT"}) {
        const QString file = dir.filePath(QLatin1String(name));
        if (!QFileInfo(file).isFile() || !IsTextFile(file)) {
            if (error)
                *error = QStringLiteral("Le fichier %1 n'est pas un fichier SPAC lisible (fichier texte attendu) : "
                                        "rien n'est importé.")
                             .arg(file);
            spac.Lines.Clear();
            spac.Uses.Clear();
            return false;
        }
    }
    const bool lines = ReadFixedWidthFile(dir.filePath(QStringLiteral("LINEE.TXT")), SpacLineWidths(), spac.Lines);
    const bool uses = ReadFixedWidthFile(dir.filePath(QStringLiteral("UTILIZZ.TXT")), SpacUseWidths(), spac.Uses);
    if ((!lines || !uses) && error)
        *error = QStringLiteral("Les fichiers SPAC du dossier %1 ne peuvent être lus : rien n'est importé.").arg(folder);
    return lines && uses;
}

void SpacToLayoutRows(const TSpacGrids& spac, TLayoutGrids& out,
                      const std::function<uint8_t(const QString&)>& styleKind, QStringList* leftOut)
{
    // A row that holds something but gives nothing to import.
    const auto leave = [leftOut](const QString& text) {
        if (leftOut)
            *leftOut << text;
    };
    const auto blank = [](const TLayoutGrid& g, int row) {
        for (const QString& cell : g.Row(row))
            if (!cell.trimmed().isEmpty())
                return false;
        return true;
    };
    out.Tab.Clear();
    out.Cir.Clear();
    out.Rec.Clear();
    const auto distributionKind = [](uint8_t kind) { return kind == 6 || kind == 7 || kind == 9; };
    std::vector<TCirSpac> lines;
    for (int r = 0; r < spac.Lines.RowCount(); ++r) {
        // The row is kept on its mark alone. An entirely blank row is skipped in silence, and one
        // with other content is reported by its number counted from 1.
        if (TCirSpac l = TCirSpac::Of(spac.Lines, r); !l.Repere.isEmpty())
            lines.push_back(l);
        else if (!blank(spac.Lines, r))
            leave(QStringLiteral("LINEE.TXT, ligne %1 : ligne sans repère, non importée").arg(r + 1));
    }
    // With duplicate marks the first line wins. The pointer stays valid because `lines` no longer
    // grows once this is used.
    const auto lineOf = [&](const QString& ref) -> const TCirSpac* {
        for (const TCirSpac& l : lines)
            if (SameRecordName(l.Repere, ref))
                return &l;
        return nullptr;
    };
    const auto boardRow = [&](const QString& ref, const QString& desi, const TCirSpac& line, uint8_t kind) {
        QStringList t(24);
        t[TabCol::Tableau - 1] = ref;
        t[TabCol::Designation - 1] = desi;
        t[TabCol::CircAmontN - 1] = line.Repere;
        uint8_t type = kind == 9 ? ttt_Transfo : ttt_Tableau;
        // For kind 7, TypeKana 1 to 4 becomes type 2 to 5 (3 gives 4); another value, such as 0 or
        // 5, falls back to ttt_CEPDistribTransport.
        if (kind == 7)
            type = uint8_t(line.TypeKana >= 1 && line.TypeKana <= 4 ? line.TypeKana + 1 : ttt_CEPDistribTransport);
        t[TabCol::TypeTableau - 1] = QString::number(type);
        t[TabCol::LongueurCEP - 1] = QString::number(line.LongueurCEP);
        out.Tab.AddRow(t);
    };
    QSet<QString> handled;
    int id = 0;
    for (int r = 0; r < spac.Uses.RowCount(); ++r) {
        const TReceptSpac u = TReceptSpac::Of(spac.Uses, r);
        // Counted before the skips, so an ID is the use's row number: the third row gets 3 even
        // when the first two give nothing.
        ++id;
        if (u.Circuit.isEmpty()) {
            if (!blank(spac.Uses, r))
                leave(QStringLiteral("UTILIZZ.TXT, ligne %1 : utilisation %2 sans ligne, non importée").arg(r + 1).arg(u.Repere));
            continue;
        }
        const TCirSpac* line = lineOf(u.Circuit);
        if (!line) {
            leave(QStringLiteral("UTILIZZ.TXT, ligne %1 : utilisation %2 de la ligne %3, absente de LINEE.TXT, non "
                                 "importée")
                      .arg(r + 1)
                      .arg(u.Repere, u.Circuit));
            continue;
        }
        if (distributionKind(u.Recepteur)) {
            // A use without a mark takes both mark and designation from its line, so the board is
            // never nameless.
            boardRow(u.Repere.isEmpty() ? line->Repere : u.Repere,
                     u.Repere.isEmpty() ? line->Designation : u.Designation, *line, u.Recepteur);
            // Keyed like the lookup below, so the line's style can't add a second board for the
            // same line.
            handled.insert(RecordNameKey(line->Repere));
            continue;
        }
        QStringList x(23);
        x[RecCol::ID - 1] = QString::number(id);
        x[RecCol::Tableau - 1] = line->Amont;
        x[RecCol::Circuit - 1] = line->Repere;
        x[RecCol::Recepteur - 1] = QString::number(u.Recepteur);
        x[RecCol::Consommation - 1] = u.Consommation;
        x[RecCol::CoefUtil - 1] = QStringLiteral("1");
        x[RecCol::CoefSimult - 1] = QStringLiteral("1");
        // A zero or negative value becomes 1. Six significant digits hide the float's tail: 0.8f
        // is written as 0.8, not 0.800000011920929.
        x[RecCol::CosPhi - 1] = QString::number(double(u.CosPhi > 0 ? u.CosPhi : 1.0f));
        x[RecCol::Alim - 1] = QString::number(u.Mono_Tri);
        x[RecCol::GUID - 1] = u.Repere;
        out.Rec.AddRow(x);
    }
    for (const TCirSpac& l : lines) {
        const uint8_t kind = styleKind ? styleKind(l.Style) : 0;
        if (distributionKind(kind) && !handled.contains(RecordNameKey(l.Repere)))
            boardRow(l.Repere, l.Designation, l, kind);
        // Every kept line gives a circuit row, even one that feeds a board, since the board's row
        // names it as its upstream circuit.
        QStringList c(29);
        c[CirCol::Tableau - 1] = l.Amont;
        c[CirCol::Circuit - 1] = l.Repere;
        c[CirCol::Designation - 1] = l.Designation;
        c[CirCol::JdbAmont - 1] = l.JdbAmont;
        c[CirCol::Contenu - 1] = QString::number(l.Contenu);
        c[CirCol::Traitement - 1] = QStringLiteral("1");
        c[CirCol::LongueurMax - 1] = QString::number(l.Longueur);
        c[CirCol::LongueurMin - 1] = QString::number(l.Longueur);
        c[CirCol::DOrigine - 1] = QString::number(l.DOrigine);
        c[CirCol::Style - 1] = l.Style;
        out.Cir.AddRow(c);
    }
}

} // namespace fer
