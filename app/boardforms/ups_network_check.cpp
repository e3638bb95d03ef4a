/*
 * Turns short-circuit results that are already calculated into the text lines of the UPS check.
 * SaveToFile picks the circuit, or the normal and backup sides of a board; each builder writes a
 * title, then an array of eight cases that AddCases filters and formats into FListElem. The case
 * position ties everything together: 0 to 3 are the maximum cases, 4 to 7 the minimum ones, and
 * the labels, modes, fault kinds and result arrays must all keep that order. CellsOfCheckLine
 * later cuts the finished lines back into grid cells.
 */
#include "boardforms/ups_network_check.h"

#include "calculation/c_amont.h"
#include "document/project_document.h"
#include "document/rec_can.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/format.h"

#include <QCoreApplication>

namespace fer {

namespace {

using platform::Format;

// Separates the cells, so a label, reference or translated text that contained a tab would shift
// every later cell of its line.
const QString kTab = QStringLiteral("\t");
const QString kEol = QStringLiteral("\r\n");

// Fault kinds of the eight cases, in the order of the lines.
enum class TFault { Tri, Bi, Mono };
// Indexed by the same case number as the TCase arrays. The If cases, 3 and 7, count as Mono and so
// show the single-phase UPS current and duration.
constexpr TFault kFaultOfCase[8] = {TFault::Tri, TFault::Bi, TFault::Mono, TFault::Mono,
                                    TFault::Tri, TFault::Bi, TFault::Mono, TFault::Mono};

// One case of the check: the retained current and the UPS mode of the case.
struct TCase {
    // Already ends with a tab, so AddCases can append the retained current directly and have it
    // fall in the second cell.
    QString label;
    float retained;
    uint8_t mode;
};

uint8_t ModeOfCase(const TModeFncASI& modes, int index)
{
    // The byte order must match the case order: I3, I2, I1, IF for the maximum, then the same for
    // the minimum. The index is used directly and must stay within 0 to 7.
    const uint8_t bytes[8] = {modes.ModI3Max, modes.ModI2Max, modes.ModI1Max, modes.ModIFMax,
                              modes.ModI3Min, modes.ModI2Min, modes.ModI1Min, modes.ModIFMin};
    return bytes[index];
}

// Returns two cells, current and duration, for the fault kind. Only single-phase faults pass the
// suffix on; three-phase and two-phase faults pass an empty one.
QString UpsCells(const TDataAsi& asi, TFault fault, uint8_t mode, const QString& suffix)
{
    switch (fault) {
    case TFault::Tri:
        return FormatNIAsi(mode, asi.t3Max, asi.t3Min, asi.nI3Max, asi.nI3Min, QString());
    case TFault::Bi:
        return FormatNIAsi(mode, asi.t2Max, asi.t2Min, asi.nI2Max, asi.nI2Min, QString());
    case TFault::Mono:
        break;
    }
    return FormatNIAsi(mode, asi.t1Max, asi.t1Min, asi.nI1Max, asi.nI1Min, suffix);
}

// Adds the case lines whose retained current exceeds `threshold`. A maximum
// case shows the loop of the UPS network at its minimum R and X, a minimum
// case at its maximum ones.
void AddCases(QStringList& lines, const TCase (&cases)[8], const TDataAsi& asi, const TResASIPath& res2,
              const TResASIPath& resAsi, bool retourBi, double threshold)
{
    for (int k = 0; k < 8; ++k) {
        const TCase& c = cases[k];
        // Written as a negated "greater than" so that a NaN current is skipped along with zero and
        // tiny ones.
        if (!(c.retained > threshold))
            continue;
        const TFault fault = kFaultOfCase[k];
        const QString suffix = retourBi ? QStringLiteral(" (Retour Bi)") : QString();
        // Swaps the maximum and minimum halves for R and X only: case 1 (Ik2 Max) reads R[5] and
        // X[5], case 6 (Ik1 Min) reads R[2] and X[2]. The two Ik columns keep the case's own index
        // k.
        const int loop = k < 4 ? k + 4 : k - 4;
        // Gives nine cells in the order of ColumnTitles. UpsCells supplies two of them, the UPS
        // current and its duration, so a new column has to be added in both places and in the cell
        // count of CellsOfCheckLine.
        lines << c.label + Format(QStringLiteral("%0.2f"), {c.retained}) + kTab + LibModeFncASI(c.mode) + kTab +
                     UpsCells(asi, fault, c.mode, suffix) + kTab + Format(QStringLiteral("%0.2f"), {res2.Ik[k]}) +
                     kTab + Format(QStringLiteral("%0.2f"), {resAsi.Ik[k]}) + kTab +
                     Format(QStringLiteral("%0.5f"), {resAsi.R[loop]}) + kTab +
                     Format(QStringLiteral("%0.5f"), {resAsi.X[loop]}) + kEol;
    }
}

} // namespace

QString LibModeFncASI(uint8_t mode)
{
    switch (mode) {
    case 1:
        return QCoreApplication::translate("VerifASI", "Générateur de courant Niv 1");
    case 2:
        return QCoreApplication::translate("VerifASI", "Générateur de courant Niv 2");
    case 3:
        return QCoreApplication::translate("VerifASI", "Générateur de tension");
    case 4:
        return QCoreApplication::translate("VerifASI", "Réseau 2");
    default:
        return QStringLiteral("..");
    }
}

QString FormatNIAsi(uint8_t mode, int16_t tMax, int16_t tMin, float nIMax, float nIMin, const QString& suffix)
{
    // The operating mode picks the pair, not the case: an Ik3 Max line in mode 2 still shows the
    // Min values. With mode 3, nIMin 150 and tMin 20 the result is "150.00", a tab, then "20".
    const bool minPair = mode == 2 || mode == 3;
    const float current = minPair ? nIMin : nIMax;
    const int duration = minPair ? tMin : tMax;
    return Format(QStringLiteral("%0.2f"), {current}) + suffix + kTab + Format(QStringLiteral("%d"), {duration});
}

// The circuit and distribution records are copied, but the upstream data and the workspace are
// only referred to, so both must outlive this object.
TVerifResASI::TVerifResASI(const TCAmont* amont, const TRecCan& can, const TRecCir& rec, const TTRec& dist,
                           bool isCircuit)
    : FAmont(amont), FCan(can), Rec(rec), FDist(dist), FIsCircuit(isCircuit)
{
    // Enough for the longest list, a board with both sides: two titles, one column line and twice
    // eight cases make 19 lines.
    FListElem.reserve(25);
}

TVerifResASI TVerifResASI::Create(const TProjectDocument& doc, const TRecCir& rec, const TTRec& dist, bool isCircuit)
{
    return TVerifResASI(doc.Amont(), doc.FRecCan, rec, dist, isCircuit);
}

QString TVerifResASI::ColumnTitles()
{
    // Eight tabs separate nine titles. A translation has to keep all of them, or the titles no
    // longer stand above their values.
    return QCoreApplication::translate("VerifASI",
                                       "Type Ik\tIk Retenu (A)\tMode Fnc\tnI ASI (A)\ttcc ASI (ms)\tIk Res2 (A)\t"
                                       "Ik Res ASI (A)\tR Res ASI (A)\tX Res ASI (A)") +
           kEol;
}

void TVerifResASI::AddTitle(const QString& reference, const QString& label)
{
    QString date = FDate;
    if (date.isEmpty())
        date = platform::FormatDateTime(platform::FormatSettings().ShortDateFormat, platform::Date());
    // The two single spaces fill cells four and five. As no tab follows the last one,
    // CellsOfCheckLine repeats that space up to the ninth cell, and the rest of the title row
    // looks blank.
    FListElem << reference + kTab + label + kTab + date + kTab + QStringLiteral(" ") + kTab + QStringLiteral(" ") +
                     kEol;
}

bool TVerifResASI::SaveToFile()
{
    // The builders below use FAmont without testing it, so this return has to stay ahead of them.
    if (!FAmont)
        return false;
    if (FIsCircuit) {
        VerifCircuit();
        return false;
    }
    const uint8_t kind = FDist.recordType();
    if (kind == 26 || kind == 28) {
        // ModeTab 1 lists the normal side, 3 the backup side, and 2 both. The normal side must run
        // first, because it clears the list to which the backup side then appends.
        const uint8_t mode = FDist.Tab.HorsData.ModeTab;
        if (mode == 1 || mode == 2)
            VerifTabNormal();
        if (mode == 2 || mode == 3)
            VerifTabSecours();
    } else {
        VerifAutre();
    }
    return false;
}

void TVerifResASI::VerifTabNormal()
{
    const TRecTab& tab = FDist.Tab;
    FListElem.clear();
    AddTitle(tab.TabData.RepTab.text(), QStringLiteral("NORMAL"));
    FListElem << ColumnTitles();
    // GetDonASI takes 1 for the normal side and 3 for the backup side; the mode record and the
    // workspace results must be of the same side.
    const TDataAsi asi = FAmont->GetDonASI(1);
    const TModeFncASI& m = tab.CalculASI.ModeFncASIN;
    const TCase cases[8] = {
        {QStringLiteral("Ik3 Max(N)\t"), tab.NSData.ICCMaxTabTriN, ModeOfCase(m, 0)},
        {QStringLiteral("Ik2 Max (N)\t"), tab.TabEx.Ik2MaxN, ModeOfCase(m, 1)},
        {QStringLiteral("Ik1 Max (N)\t"), tab.NSData.ICCMaxTabMonoN, ModeOfCase(m, 2)},
        {QStringLiteral("If Max (N)\t"), tab.NSData.IDTabN, ModeOfCase(m, 3)},
        {QStringLiteral("Ik3 Min(N)\t"), tab.CalculASI.Ik3MinN, ModeOfCase(m, 4)},
        {QStringLiteral("Ik2 Min (N)\t"), tab.Ik2MinN, ModeOfCase(m, 5)},
        {QStringLiteral("Ik1 Min (N)\t"), tab.NSData.ICC1TabN, ModeOfCase(m, 6)},
        {QStringLiteral("If Min (N)\t"), tab.IfMinN, ModeOfCase(m, 7)},
    };
    AddCases(FListElem, cases, asi, FCan.Res2.N, FCan.ResASI.N, FAmont->FRetourBiSurASI, 0.0001);
}

void TVerifResASI::VerifTabSecours()
{
    const TRecTab& tab = FDist.Tab;
    // With ModeTab 3 this block stands alone and needs a fresh list and column titles. With
    // ModeTab 2 it follows the normal block, whose column titles serve for both, so clearing here
    // would lose those lines.
    if (tab.HorsData.ModeTab == 3) {
        FListElem.clear();
        AddTitle(tab.TabData.RepTab.text(), QStringLiteral("SECOURS"));
        FListElem << ColumnTitles();
    } else {
        AddTitle(tab.TabData.RepTab.text(), QStringLiteral("SECOURS"));
    }
    const TDataAsi asi = FAmont->GetDonASI(3);
    const TModeFncASI& m = tab.CalculASI.ModeFncASIS;
    const TCase cases[8] = {
        {QStringLiteral("Ik3 Max(S)\t"), tab.NSData.ICCMaxTabTriS, ModeOfCase(m, 0)},
        {QStringLiteral("Ik2 Max (S)\t"), tab.TabEx.Ik2MaxS, ModeOfCase(m, 1)},
        {QStringLiteral("Ik1 Max (S)\t"), tab.NSData.ICCMaxTabMonoS, ModeOfCase(m, 2)},
        {QStringLiteral("If Max (S)\t"), tab.NSData.IDTabS, ModeOfCase(m, 3)},
        {QStringLiteral("Ik3 Min(S)\t"), tab.CalculASI.Ik3MinS, ModeOfCase(m, 4)},
        {QStringLiteral("Ik2 Min (S)\t"), tab.Ik2MinS, ModeOfCase(m, 5)},
        {QStringLiteral("Ik1 Min (S)\t"), tab.NSData.ICC1TabS, ModeOfCase(m, 6)},
        {QStringLiteral("If Min (S)\t"), tab.IfMinS, ModeOfCase(m, 7)},
    };
    AddCases(FListElem, cases, asi, FCan.Res2.S, FCan.ResASI.S, FAmont->FRetourBiSurASI, 0.0001);
}

void TVerifResASI::VerifCircuit()
{
    FListElem.clear();
    const uint8_t mode = Rec.DataSais.ModeCir;
    const QString reference = Rec.DataSais.RepCir.text();
    TDataAsi asi{};
    // Any mode other than 1 or 3 is titled as fed from both sides and takes the UPS data of the
    // normal side.
    if (mode == 1) {
        AddTitle(reference, QStringLiteral("NORMAL"));
        asi = FAmont->GetDonASI(1);
    } else if (mode == 3) {
        AddTitle(reference, QStringLiteral("SECOURS"));
        asi = FAmont->GetDonASI(3);
    } else {
        AddTitle(reference, QStringLiteral("NORMAL-SECOURS"));
        asi = FAmont->GetDonASI(1);
    }
    FListElem << ColumnTitles();
    const TModeFncASI& m = Rec.DataASI.ModeFncASI;
    // The currents come from several parts of the record, so the position in the array, not the
    // field name, decides the fault kind and mode. The threshold passed below is ten times lower
    // than for a board: a current of 0.00005 is listed here but not there.
    const TCase cases[8] = {
        {QStringLiteral("Ik3 Max\t"), Rec.CtrlX1.ICC3, ModeOfCase(m, 0)},
        {QStringLiteral("Ik2 Max\t"), Rec.Ik2Max, ModeOfCase(m, 1)},
        {QStringLiteral("Ik1 Max\t"), Rec.CtrlX1.ICC1max, ModeOfCase(m, 2)},
        {QStringLiteral("If Max\t"), Rec.DataHors.IfMax, ModeOfCase(m, 3)},
        {QStringLiteral("Ik3 Min\t"), Rec.DataASI.Ik3Min, ModeOfCase(m, 4)},
        {QStringLiteral("Ik2 Min\t"), Rec.CtrlX1.ICC2Min, ModeOfCase(m, 5)},
        {QStringLiteral("Ik1 Min\t"), Rec.CtrlX1.ICC1, ModeOfCase(m, 6)},
        {QStringLiteral("If Min\t"), Rec.CtrlX1.ID, ModeOfCase(m, 7)},
    };
    // The UPS network's results of the normal path, whatever the circuit's mode.
    AddCases(FListElem, cases, asi, FCan.Res2.N, FCan.ResASI.N, FAmont->FRetourBiSurASI, 0.00001);
}

QStringList CellsOfCheckLine(const QString& line)
{
    QStringList cells;
    QString rest = line;
    for (int col = 0; col < 9; ++col) {
        const qsizetype tab = rest.indexOf(QLatin1Char('\t'));
        if (tab < 0) {
            QString last = rest;
            if (last.endsWith(kEol))
                last.chop(2);
            cells << last;
            // The remaining text is left uncut, so the next passes store it again: "a", tab, "b"
            // gives one "a" and eight "b".
            continue;
        }
        cells << rest.left(tab);
        rest = rest.mid(tab + 1);
    }
    return cells;
}

int CheckGridRowCount(const QStringList& lines, int designedRows)
{
    // Starts at the third line, past the first title and the column titles. With 16 designed rows
    // and one later line whose first cell is blank, the result is 16 + 3 - 1 = 18.
    int blank = 0;
    for (qsizetype i = 2; i < lines.size(); ++i)
        if (CellsOfCheckLine(lines[i]).first().trimmed().isEmpty())
            ++blank;
    return designedRows + 3 - blank;
}

} // namespace fer
