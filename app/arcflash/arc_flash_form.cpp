/*
 * Runs an arc-flash study on the rows of a project's boards and shows, edits and exports them in a
 * dialog. Parameters go from the combos through ReadParameters into the model, RecalcRow stamps
 * them on a row, sizes it and writes it to the study, and Refresh reads the rows back into the
 * grid. A change of standard needs InitEngine before the rows are recalculated, while a change of
 * unit converts stored values without a new sizing. FFilling is raised while code fills the
 * widgets, so that their signals do not start a recalculation. The grid and the workbook take
 * their cells from the same RowCells.
 */
#include "arcflash/arc_flash_form.h"

#include "exchange/forms/exchange_history_form.h"
#include "controls/form_placement.h"
#include "document/project_document.h"
#include "exchange/exchange_history.h"
#include "helpers/message_dialogs.h"

#include "platform/dialogs/modal_dialogs.h"
#include "platform/spread/spread_sheet.h"
#include "platform/spread/spread_xlsx.h"
#include "platform/rtl/date_time.h"

#include <kelvrawrap/unit_conversion_functions.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QUuid>
#include <QVBoxLayout>

#include <cmath>
#include <optional>
#include <vector>

namespace fer {

// ---------------------------------------------------------------- model

double TArcFlashFormModel::DefaultEnergyLimit(int energyUnit)
{
    // In joules 1.2 cal/cm² is 5.0208; times 10 it rounds to 50, which gives 5.0. A unit other
    // than 1 gets 1.2.
    return energyUnit == 1 ? std::nearbyint(ConvertEnergyCal2Joule(1.2) * 10) / 10 : 1.2;
}

bool TArcFlashFormModel::IsEnergyLimitForced() const
{
    // Compared as text with two decimals, so tiny differences do not count: 1.204 reads "1.20" and
    // is still the default, 1.21 is forced.
    return QString::number(EnergyLimit, 'f', 2) != QString::number(DefaultEnergyLimit(EnergyUnit), 'f', 2);
}

void TArcFlashFormModel::TypicalEnclosure(int context, double& h, double& w, double& p)
{
    // 2 is switchgear and 3 a motor control centre in the context list of RowCells; other values,
    // unknown ones included, share the last set.
    if (context == 2)
        h = w = p = 508;
    else if (context == 3)
        h = 1143, w = 762, p = 762;
    else
        h = 355.6, w = 304.8, p = 203.2;
}

bool TArcFlashFormModel::CanEdit(const TRecArcFlash& rec, const QString& field)
{
    // The codes follow the location list of RowCells, where 2 is "Groupe" and 5 is "ASI".
    const int loc = rec.ProtectionAFS;
    // A row that is off can be switched back on only if RazResult marks it as cleared by
    // RecalcRow; a row that is neither calculated nor cleared stays locked.
    if (field == QLatin1String("ckCalc"))
        return loc != 2 && loc != 5 && (rec.ckCalc || rec.RazResult);
    if (field == QLatin1String("Selection"))
        return rec.ckCalc && !rec.RazResult;
    if (field == QLatin1String("FacteurForme") || field == QLatin1String("CondCfg2002") ||
        field == QLatin1String("CondCfg2018") || field == QLatin1String("GapValueSpecification") ||
        field == QLatin1String("WorkDistValueSpecification") || field == QLatin1String("EnvValueSpecification"))
        return rec.ckCalc;
    // The prefix covers the height, width and depth fields together; they open once the enclosure
    // is no longer the typical one (specification 0).
    if (field.startsWith(QLatin1String("PhysicalDim_")))
        return rec.EnvValueSpecification != 0 && rec.ckCalc;
    // With specification 0, RecalcRow writes the typical gap over this field whenever it knows
    // one, so a typed value would be lost.
    if (field == QLatin1String("CondGap"))
        return rec.GapValueSpecification != 0 && rec.ckCalc;
    if (field == QLatin1String("Wd"))
        return rec.WorkDistValueSpecification != 0;
    // Field names not listed above are read-only.
    return false;
}

QString TArcFlashFormModel::DefaultExportFile(const QString& projectFile)
{
    const QFileInfo f(projectFile);
    // completeBaseName drops just the last suffix: "plant.v2.prj" gives "plant.v2 -
    // arc-flash.xlsx".
    return f.absoluteDir().filePath(f.completeBaseName() + QStringLiteral(" - arc-flash.xlsx"));
}

void TArcFlashFormModel::InitFormWithOptionsGlobalesCalculs(const TOptArcFlash& options)
{
    // The unit is set before the limit because DefaultEnergyLimit below depends on it.
    EnergyUnit = options.EnergyUnit;
    DistanceUnit = options.DistanceUnit;
    // A positive limit in the options wins. Without one, the current limit stays if it is
    // positive, and otherwise the unit's default is taken. The negated test also catches NaN.
    if (!(EnergyLimit > 0) || options.EnergyLimit > 0)
        EnergyLimit = options.EnergyLimit > 0 ? options.EnergyLimit : DefaultEnergyLimit(EnergyUnit);
}

// Turns the combo positions into the engine's identifiers, so it has to run again after either
// standard changes and before rows are sized.
void TArcFlashFormModel::InitEngine() { Study.InitEngine(CalcId(CalcStandard), SafetyId(SafetyStandard)); }

// Works on the caller's row and ends in one of three ways: stored without sizing (general and UPS
// rows), sized, or switched off and cleared. UpdateRow then puts the row into the study.
void TArcFlashFormModel::RecalcRow(TRecArcFlash& rec)
{
    // The element is shared by successive rows; starting from a blank one keeps data of the
    // previous row out of this sizing.
    Study.Element() = TArcFlashStudyElement{};
    rec.SafetyStandard = std::int16_t(SafetyStandard);
    rec.CalcStandard = std::int16_t(CalcStandard);
    rec.ArcEnergyLimit = EnergyLimit;
    rec.EnergyUnit = std::int16_t(EnergyUnit);
    rec.DistanceUnit = std::int16_t(TArcFlashStudy::ConvDistanceUnit(DistanceUnit));
    // 11 is the stored code for inches, unlike the combo, where inches are 1.
    const bool inch = rec.DistanceUnit == 11;
    // Specification 0 means "use the typical value". When the context has none (0 or less), the
    // gap already in the row is kept.
    if (rec.GapValueSpecification == 0 && TArcFlashStudy::TypicalGap(rec.Context) > 0)
        rec.CondGap = TArcFlashStudy::TypicalGap(rec.Context);
    if (rec.WorkDistValueSpecification == 0 && TArcFlashStudy::TypicalWorkingDistance(rec.Context) > 0) {
        // Typical distances come in millimetres, while Wd is held in the row's own unit: 457.2 mm
        // is stored as 18 when the row is in inches.
        const double mm = TArcFlashStudy::TypicalWorkingDistance(rec.Context);
        rec.Wd = inch ? ConvertMillimeter2Inch(mm) : mm;
    }
    // These rows receive the parameters above but are not sized, so their results stay as they
    // were.
    if (rec.ProtectionAFS == tdaf_Gen || rec.ProtectionAFS == tdaf_ASI) {
        Study.UpdateRow(rec);
        return;
    }
    if (rec.ckCalc) {
        // The sizing runs on a copy, so a failure cannot leave half-computed values in the row
        // itself.
        TRecArcFlash work = rec;
        // Switching the row off zeroed its gap and working distance. The copy kept in FListObject
        // gives them back here, before the engine needs them; the key is board, location and
        // supply mode, with the GUID compared without regard to case.
        if (rec.RazResult)
            for (const TRecArcFlash& saved : FListObject)
                if (saved.TabGUID.text().compare(rec.TabGUID.text(), Qt::CaseInsensitive) == 0 &&
                    saved.ProtectionAFS == rec.ProtectionAFS && saved.ModeAlimAFS == rec.ModeAlimAFS)
                    work.Wd = saved.Wd, work.CondGap = saved.CondGap;
        // The hook is optional. When installed, it gets the working copy and the blank element
        // ahead of the sizing.
        if (ArcFlashServices().PrepareStudyElement)
            ArcFlashServices().PrepareStudyElement(Study.Doc(), work, Study.Element());
        if (Study.RunSizing(work)) {
            // Results are taken over field by field, so other changes made to the copy do not
            // reach the row.
            rec.Ia = work.Ia, rec.Ei = work.Ei, rec.WdLimit = work.WdLimit, rec.PPE = work.PPE;
            rec.CondGap = work.CondGap, rec.Wd = work.Wd, rec.ArcingTime = work.ArcingTime;
            rec.LimitedApproachBndry = work.LimitedApproachBndry;
            rec.RestrictedApproachBndry = work.RestrictedApproachBndry;
            rec.ProhibitedApproachBndry = work.ProhibitedApproachBndry;
            rec.ProhibitedApproachBndry2 = work.ProhibitedApproachBndry2;
        } else {
            // Zeros stand for "no result": the grid shows them as empty cells, and PPECell gives
            // nothing for an energy of 0.
            rec.Ia = rec.Ei = rec.WdLimit = rec.ArcingTime = 0;
            rec.PPE = 0;
        }
        // The row is live again. Left set, the flag would make CanEdit refuse its selection.
        rec.RazResult = false;
    } else {
        // A row that is off cannot remain the selected one of its board.
        rec.Selection = false;
        // The row is stored before the zeroing below, since a later copy would hold nothing to
        // give back. An existing entry with the same key is overwritten, which keeps a single
        // entry per board, location and mode.
        bool replaced = false;
        for (TRecArcFlash& saved : FListObject)
            if (saved.TabGUID.text().compare(rec.TabGUID.text(), Qt::CaseInsensitive) == 0 &&
                saved.ProtectionAFS == rec.ProtectionAFS && saved.ModeAlimAFS == rec.ModeAlimAFS) {
                saved = rec;
                replaced = true;
            }
        if (!replaced)
            FListObject.push_back(rec);
        // Marks the row as cleared; CanEdit relies on this to let it be switched on again.
        rec.RazResult = true;
        rec.CondGap = rec.Wd = rec.Ia = rec.ArcingTime = rec.Ei = rec.WdLimit = 0;
        // PPECell shows no category for 6.
        rec.PPE = 6;
        // The study cases belong to the results just cleared; left in place they would still
        // appear in the lower table.
        Study.DeleteRecDetail(rec.TabGUID.text(), rec.ProtectionAFS, rec.ModeAlimAFS);
    }
    Study.UpdateRow(rec);
    // This flag is what the window's Modified reports.
    Study.FModified = true;
}

void TArcFlashFormModel::RecalcAllRows()
{
    // Errors gather over the whole run and are shown once at the end, instead of one message per
    // row.
    Study.LogArcFlashErrors.clear();
    // Each row is handled as a copy; RecalcRow's own UpdateRow carries the changes to the study.
    for (TRecArcFlash rec : Study.Rows())
        RecalcRow(rec);
    Study.ShowArcFlashErrors();
}

void TArcFlashFormModel::SelectBoardRow(const QString& tabGuid, int num)
{
    bool selected = false;
    // Walks the board's rows and sets one flag while clearing the others. With num 0 and the rows
    // general (calculated), upstream (off) and board head (calculated), the third is selected; if
    // no row qualifies, none stays selected.
    for (TRecArcFlash rec : Study.Rows(tabGuid)) {
        bool on = false;
        if (num > 0)
            on = rec.Num == num;
        else if (!selected && rec.ckCalc && rec.ProtectionAFS != tdaf_Gen && rec.ProtectionAFS != tdaf_ASI)
            on = true;
        selected = selected || on;
        // Rows whose flag is already right are not written again.
        if (bool(rec.Selection) != on) {
            rec.Selection = on;
            Study.UpdateRow(rec);
        }
    }
}

void TArcFlashFormModel::ChangeEnergyUnit(int unit)
{
    // Compares with the unit the model still holds, so the model must not take the new unit from
    // the combo before this call, or nothing would be converted.
    if (unit == EnergyUnit)
        return;
    // The target unit alone gives the direction, as there are just two: towards 0 from joules,
    // otherwise from calories. 2 cal/cm² becomes 8.368 J/cm².
    const auto convert = [unit](double v) { return unit == 0 ? ConvertEnergyJoule2Cal(v) : ConvertEnergyCal2Joule(v); };
    EnergyLimit = convert(EnergyLimit);
    for (TRecArcFlash rec : Study.Rows()) {
        rec.EnergyUnit = std::int16_t(unit);
        rec.ArcEnergyLimit = EnergyLimit;
        // Rows switched off hold an energy of 0, so there is nothing to convert.
        if (rec.ckCalc)
            rec.Ei = convert(rec.Ei);
        Study.UpdateRow(rec);
    }
    // Each study case converted once, in place: a row keeps all its cases.
    for (TRecArcFlashDetail d : Study.AllDetails()) {
        d.Ei = convert(d.Ei);
        Study.UpdateRecDetail(d);
    }
    EnergyUnit = unit;
}

void TArcFlashFormModel::ChangeDistanceUnit(int unit)
{
    // Same condition as for energy: the model must still hold the old unit here.
    if (unit == DistanceUnit)
        return;
    const auto convert = [unit](double v) { return unit == 0 ? ConvertInch2Millimeter(v) : ConvertMillimeter2Inch(v); };
    for (TRecArcFlash rec : Study.Rows()) {
        // The gap CondGap is left out on purpose of the unit: the grid shows it in mm whatever the
        // distance unit is. For the others, 254 mm becomes 10 in.
        rec.Wd = convert(rec.Wd);
        rec.PhysicalDim_H = convert(rec.PhysicalDim_H);
        rec.PhysicalDim_W = convert(rec.PhysicalDim_W);
        rec.PhysicalDim_P = convert(rec.PhysicalDim_P);
        if (rec.ckCalc)
            rec.WdLimit = convert(rec.WdLimit);
        // The row stores the converted code, not the combo position; RecalcRow tests this code for
        // inches.
        rec.DistanceUnit = std::int16_t(TArcFlashStudy::ConvDistanceUnit(unit));
        Study.UpdateRow(rec);
    }
    // The study cases' boundaries follow their rows' unit.
    for (TRecArcFlashDetail d : Study.AllDetails()) {
        d.WdLimit = convert(d.WdLimit);
        Study.UpdateRecDetail(d);
    }
    DistanceUnit = unit;
}

QString TArcFlashFormModel::SafetyText() const
{
    // Values other than 1 read as the 2015 edition, in line with SafetyId.
    return SafetyStandard == 1 ? QStringLiteral("NFPA 70E 2012") : QStringLiteral("NFPA 70E 2015");
}

QString TArcFlashFormModel::CalcText() const
{
    return CalcStandard == 1 ? QStringLiteral("IEEE 1584-2002") : QStringLiteral("IEEE 1584-2018");
}

namespace {

const QStringList& Headers()
{
    // The order is shared with RowCells, which is matched by position, and CellChanged relies on
    // columns 0 and 1 being the calculation and the selection. A column added or moved here must
    // follow in both.
    static const QStringList h = {"Calculer", "Sélection", "Distribution", "Mode", "Emplacement de la protection",
                                  "Contexte", "Tension", "Mise à la terre", "Cfg. Cond.", "App de prot.",
                                  "Type de prot.", "Calibre prot.", "Ibf", "Courant. decl.", "Espace. cond.",
                                  "Dist. travail", "Ia", "Durée d'arc", "Energie", "Limite d'arc flash",
                                  "Catégorie EPI"};
    return h;
}

// Fixed decimals with a comma: 2.189 with 2 decimals gives "2,19".
QString Num(double v, int decimals) { return QString::number(v, 'f', decimals).replace(u'.', u','); }

// One cell of a row: a text, or a figure with its decimals and unit (shown
// "2,19 kA" in the window, written as the number 2.19 in a workbook). Most
// figures of 0 stand for none and leave their cell empty.
struct TRowCell {
    QString text;
    // Its presence decides the kind of cell: set, the cell is a figure and `text` is ignored.
    std::optional<double> number;
    int decimals = 0;
    QString unit;
    bool blankAtZero = true;
    // The test is on the exact value, so 0.001 is not empty and shows as "0,00".
    bool Empty() const { return number ? *number == 0 && blankAtZero : text.isEmpty(); }
    QString Text() const
    {
        if (!number)
            return text;
        if (Empty())
            return QString();
        return unit.isEmpty() ? Num(*number, decimals) : Num(*number, decimals) + QLatin1Char(' ') + unit;
    }
};

TRowCell Figure(double v, int decimals, const QString& unit, bool blankAtZero = true)
{
    TRowCell c;
    c.number = v;
    c.decimals = decimals;
    c.unit = unit;
    // False where 0 is a real value to show, such as a voltage or PPE category 0.
    c.blankAtZero = blankAtZero;
    return c;
}

TRowCell Label(const QString& text)
{
    TRowCell c;
    c.text = text;
    return c;
}

// The PPE category `ppe` of a studied row or case of energy `energy`: a
// number from 0 to 4, "hors classification" above; nothing without an energy
// or for a board the study does not take (999).
TRowCell PPECell(double energy, int ppe)
{
    if (energy == 0 || ppe < 0 || ppe == 999)
        return Label(QString());
    // blankAtZero is off so that category 0 appears as "0" and not as an empty cell.
    if (ppe <= 4)
        return Figure(ppe, 0, QString(), false);
    // Codes above 5, such as the 6 of a row switched off, show nothing.
    return Label(ppe == 5 ? QStringLiteral("hors classification") : QString());
}

std::vector<TRowCell> RowCells(const TRecArcFlash& r, const QString& energy, const QString& distance)
{
    // These lists are indexed by the stored codes, so their order and their empty entries must
    // stay: mode 3 is "Secours" and mode 2 has no name.
    static const QStringList modes = {"", "Normal", "", "Secours"};
    static const QStringList locations = {"", "Protection HT", "Groupe", "Circuit amont", "Tête de tableau", "ASI"};
    static const QStringList contexts = {"", "A l'air libre", "Appareillage de commutation",
                                         "Centre de commande moteur", "Panneaux de distribution", "Câble"};
    static const QStringList grounds = {"", "Sans mise à la terre", "Mise à la terre directe",
                                        "Mise à la terre par impédance"};
    static const QStringList kinds = {"Non précisée", "Disjoncteur", "Fusible"};
    // A code outside its list gives an empty text instead of an access out of range.
    const auto pick = [](const QStringList& l, int i) { return i >= 0 && i < l.size() ? l.at(i) : QString(); };
    // The method stored in the row decides, not the one now in the combo.
    const int cfg = r.CalcStandard == 0 ? r.CondCfg2018 : r.CondCfg2002;
    static const QStringList cfg2018 = {"VCB", "VCBB", "HCB", "VOA", "HOA"};
    // The 2018 codes start at 51: 53 gives index 2, "HCB", and a code below 51 gives nothing.
    // Under the 2002 method, 2 is horizontal and the rest vertical.
    const QString cfgText = r.CalcStandard == 0 ? pick(cfg2018, cfg - 51) : (cfg == 2 ? "Horizontal" : "Vertical");
    // One cell per heading, in the order of Headers.
    return {Label(r.ckCalc ? "✓" : ""),
            Label(r.Selection ? "✓" : ""),
            Label(r.TabRep.text()),
            Label(pick(modes, r.ModeAlimAFS)),
            Label(pick(locations, r.ProtectionAFS)),
            Label(pick(contexts, r.Context)),
            Figure(r.Voltage, 1, QStringLiteral("V"), false),
            Label(pick(grounds, r.GroundingAFSstd)),
            Label(cfgText),
            Label(r.Device.text()),
            Label(pick(kinds, r.ProtTypeAFSstd)),
            Figure(r.ProtRating, 2, QStringLiteral("A")),
            Figure(r.SCC, 2, QStringLiteral("kA")),
            Figure(r.TripCur, 2, QStringLiteral("A")),
            Figure(r.CondGap, 2, QStringLiteral("mm")),
            Figure(r.Wd, 2, distance),
            Figure(r.Ia, 2, QStringLiteral("kA")),
            Figure(r.ArcingTime, 2, QStringLiteral("ms")),
            Figure(r.Ei, 2, energy),
            Figure(r.WdLimit, 2, distance),
            PPECell(r.Ei, r.PPE)};
}

QStringList RowTexts(const TRecArcFlash& r, const QString& energy, const QString& distance)
{
    QStringList texts;
    for (const TRowCell& c : RowCells(r, energy, distance))
        texts << c.Text();
    return texts;
}

} // namespace

int TArcFlashFormModel::CurrentRowOf(const std::vector<TRecArcFlash>& rows, int before)
{
    const int n = int(rows.size());
    // The position is kept, not the row's identity: after a reload the same index may hold another
    // row.
    if (before >= 0 && before < n)
        return before;
    // The selection flag counts only together with a calculated row.
    for (int r = 0; r < n; ++r)
        if (rows[std::size_t(r)].Selection && rows[std::size_t(r)].ckCalc)
            return r;
    for (int r = 0; r < n; ++r)
        if (rows[std::size_t(r)].ckCalc)
            return r;
    return n > 0 ? 0 : -1;
}

QStringList TArcFlashFormModel::CaseTexts(const TRecArcFlashDetail& d) const
{
    static const QStringList cases = {"(par défaut)", "Ia max", "Ia moyen", "Ia min"};
    const auto pick = [](const QStringList& l, int i) { return i >= 0 && i < l.size() ? l.at(i) : QString(); };
    // Figures go straight through Num, so a 0 shows as "0,00 kA" here, where the grid would leave
    // the cell empty. The texts match the six headings of the lower table.
    return {pick(cases, d.StudyCase),
            Num(d.Ia, 2) + " kA",
            Num(d.ArcingTime, 2) + " ms",
            Num(d.Ei, 2) + " " + EnergyUnitText(),
            Num(d.WdLimit, 2) + " " + DistanceUnitText(),
            PPECell(d.Ei, d.PPE).Text()};
}

bool TArcFlashFormModel::Export(const QString& fileName, QString* error) const
{
    platform::spread::SpreadSheet s;
    // A figure is a number of the workbook, shown with its decimals and unit;
    // a text stays a text.
    const auto put = [&s](int col, int row, const TRowCell& cell) {
        // Columns and rows of the sheet count from 1.
        if (!cell.number) {
            s.setValue(col, row, cell.text);
            return;
        }
        // Leaves the cell untouched, so that "no result" is not exported as a 0.
        if (cell.Empty())
            return;
        platform::spread::TSS_CellType figure;
        figure.Typ = platform::spread::SS_TYPE_FLOAT;
        figure.Float.Left = 12;
        figure.Float.Right = int16_t(cell.decimals);
        figure.Float.Unit = cell.unit;
        s.setCellType(col, row, col, row, figure);
        // The number goes in unrounded; decimals and unit belong to the cell's type.
        s.setNumber(col, row, *cell.number, cell.decimals);
    };
    const QStringList labels = {"Norme:", "Méthode de calcul:", "Unité d'énergie incidente:",
                                "Unité de distance/taille:", "Limite d'énergie incidente d'arc-flash:"};
    // Paired with the labels by position. The limit is shown even when it is 0.
    const TRowCell values[] = {Label(SafetyText()), Label(CalcText()), Label(EnergyUnitText()),
                               Label(DistanceUnitText()), Figure(EnergyLimit, 2, EnergyUnitText(), false)};
    const std::vector<TRecArcFlash> rows = Study.Rows();
    s.setMaxCols(Headers().size());
    // Parameters fill rows 1 to 5, row 6 stays empty, headings are on row 7 and data starts on row
    // 8. Three study rows end on row 10, which is 3 + 7.
    s.setMaxRows(int(rows.size()) + 7);
    for (int i = 0; i < 5; ++i) {
        s.setValue(1, i + 1, labels[i]);
        put(2, i + 1, values[i]);
    }
    // The headings are the window's.
    for (int c = 0; c < Headers().size(); ++c)
        s.setValue(c + 1, 7, Headers()[c]);
    int row = 8;
    for (const TRecArcFlash& r : rows) {
        const std::vector<TRowCell> cells = RowCells(r, EnergyUnitText(), DistanceUnitText());
        for (int c = 0; c < int(cells.size()); ++c)
            put(c + 1, row, cells[std::size_t(c)]);
        ++row;
    }
    // The caller gets the writer's outcome, and any message comes through `error`.
    return platform::spread::SpreadXlsx::write(s, fileName, QStringLiteral("Arc-flash"), error);
}

// ---------------------------------------------------------------- window

TArcFlashFrm::TArcFlashFrm(QWidget* owner, TProjectDocument& doc)
    : QDialog(owner), FDoc(doc), FStudy(std::make_unique<TArcFlashStudy>(doc)),
      FModel(std::make_unique<TArcFlashFormModel>(*FStudy))
{
    // The model keeps a reference to the study, so FStudy is declared ahead of FModel: it is built
    // first and destroyed after it.
    FStudy->Warn = [](const QString& text) { ShowMessageEx(text); };
    setWindowTitle(QStringLiteral("Etude de risque d'arc-flash"));
    setObjectName(QStringLiteral("ArcFlashForm"));
    auto* outer = new QVBoxLayout(this);
    JvPanel1 = new QWidget(this);
    JvPanel1->setObjectName(QStringLiteral("JvPanel1"));
    auto* main = new QVBoxLayout(JvPanel1);
    auto* group = new QGroupBox(QStringLiteral("Paramètres de calcul"), JvPanel1);
    group->setObjectName(QStringLiteral("cxGroupBox1"));
    auto* form = new QFormLayout(group);
    cxSafetyStandard = new QComboBox(group);
    // The position of an item is its meaning in the model: 0 is 2015 and 1 is 2012. Reordering the
    // items of any of these four combos would change the standards or units without an error.
    cxSafetyStandard->addItems({QStringLiteral("NFPA 70E 2015"), QStringLiteral("NFPA 70E 2012")});
    cxCalcStandard = new QComboBox(group);
    cxCalcStandard->addItems({QStringLiteral("IEEE 1584-2018"), QStringLiteral("IEEE 1584-2002")});
    cxEnergyUnit = new QComboBox(group);
    cxEnergyUnit->addItems({QStringLiteral("cal/cm²"), QStringLiteral("J/cm²")});
    cxDistanceUnit = new QComboBox(group);
    cxDistanceUnit->addItems({QStringLiteral("mm"), QStringLiteral("in")});
    edEnergyLimit = new QDoubleSpinBox(group);
    // The box rounds what it is given: 5.0208 becomes 5.02, and that is what ReadParameters reads
    // back.
    edEnergyLimit->setDecimals(2);
    edEnergyLimit->setRange(0, 1000);
    // Checked while the limit is not the unit's default; cleared, it gives the default back.
    cxCkBForceLimiteEnergy = new QCheckBox(QStringLiteral("Limite forcée"), group);
    cxCkBForceLimiteEnergy->setObjectName(QStringLiteral("cxCkBForceLimiteEnergy"));
    form->addRow(QStringLiteral("Norme:"), cxSafetyStandard);
    form->addRow(QStringLiteral("Méthode de calcul:"), cxCalcStandard);
    form->addRow(QStringLiteral("Unité d'énergie incidente:"), cxEnergyUnit);
    form->addRow(QStringLiteral("Unité de distance/taille:"), cxDistanceUnit);
    auto* limit = new QHBoxLayout;
    limit->addWidget(edEnergyLimit);
    limit->addWidget(cxCkBForceLimiteEnergy);
    form->addRow(QStringLiteral("Limite d'énergie incidente d'arc-flash:"), limit);
    main->addWidget(group);
    auto* split = new QSplitter(Qt::Vertical, JvPanel1);
    cxGrid1 = new QTableWidget(0, Headers().size(), split);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1->setHorizontalHeaderLabels(Headers());
    cxGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Cells are not typed into; a double click goes to CellChanged, which decides what may change.
    cxGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cxGrid2 = new QTableWidget(0, 6, split);
    cxGrid2->setObjectName(QStringLiteral("cxGrid2"));
    cxGrid2->setHorizontalHeaderLabels({QStringLiteral("Cas d'étude"), QStringLiteral("Ia"),
                                        QStringLiteral("Durée d'arc"), QStringLiteral("Energie"),
                                        QStringLiteral("Limite d'arc flash"), QStringLiteral("Catégorie EPI")});
    // Every column at least as wide as its heading.
    for (QTableWidget* grid : {cxGrid1, cxGrid2})
        grid->horizontalHeader()->resizeSections(QHeaderView::ResizeToContents);
    main->addWidget(split, 1);
    auto* file = new QHBoxLayout;
    file->addWidget(new QLabel(QStringLiteral("Fichier:"), JvPanel1));
    dxMRUExportAF = new QLineEdit(JvPanel1);
    file->addWidget(dxMRUExportAF, 1);
    btnExporter = new QPushButton(QStringLiteral("Exporter"), JvPanel1);
    BtnHistory = new QPushButton(QStringLiteral("Historique..."), JvPanel1);
    file->addWidget(btnExporter);
    file->addWidget(BtnHistory);
    connect(BtnHistory, &QPushButton::clicked, this,
            [this] { ShowExchangeHistory(this, TGestionExchangeHistory::Of(&FDoc), TIOType::ioExportArcFlash); });
    main->addLayout(file);
    outer->addWidget(JvPanel1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    BtnOK = new QPushButton(QStringLiteral("OK"), this);
    BtnCancel = new QPushButton(QStringLiteral("Annuler"), this);
    buttons->addWidget(BtnOK);
    buttons->addWidget(BtnCancel);
    outer->addLayout(buttons);
    connect(BtnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnExporter, &QPushButton::clicked, this, &TArcFlashFrm::btnExporterClick);
    // Trimmed as in btnExporterClick, so a name made of spaces disables the button.
    connect(dxMRUExportAF, &QLineEdit::textChanged, this,
            [this](const QString& t) { btnExporter->setEnabled(!t.trimmed().isEmpty()); });
    connect(cxGrid1, &QTableWidget::currentCellChanged, this, [this] { ShowDetails(); });
    connect(cxGrid1, &QTableWidget::cellDoubleClicked, this, &TArcFlashFrm::CellChanged);
    // The order matters: the model takes the new standards, the engine is set up for them, the
    // rows are sized, and then the grid shows the result.
    const auto standards = [this] {
        if (FFilling)
            return;
        ReadParameters();
        FModel->InitEngine();
        FModel->RecalcAllRows();
        Refresh();
    };
    connect(cxSafetyStandard, &QComboBox::currentIndexChanged, this, standards);
    connect(cxCalcStandard, &QComboBox::currentIndexChanged, this, standards);
    connect(cxEnergyUnit, &QComboBox::currentIndexChanged, this, [this](int unit) {
        if (FFilling)
            return;
        // ReadParameters is not called first: it would put the new unit into the model, and the
        // change would return without converting.
        FModel->ChangeEnergyUnit(unit);
        FFilling = true;
        // The limit was converted with the rows, so the box needs its new value and unit.
        edEnergyLimit->setValue(FModel->EnergyLimit);
        edEnergyLimit->setSuffix(QLatin1Char(' ') + FModel->EnergyUnitText());
        FFilling = false;
        Refresh();
    });
    connect(cxDistanceUnit, &QComboBox::currentIndexChanged, this, [this](int unit) {
        if (FFilling)
            return;
        FModel->ChangeDistanceUnit(unit);
        Refresh();
    });
    // Comes on Enter or loss of focus and not at each keystroke, so the rows are not sized for
    // half-typed numbers.
    connect(edEnergyLimit, &QDoubleSpinBox::editingFinished, this, [this] {
        if (FFilling)
            return;
        ReadParameters();
        // Without the guard, unchecking the box here would run the handler below, which puts the
        // default back and sizes the rows again.
        FFilling = true;
        cxCkBForceLimiteEnergy->setChecked(FModel->IsEnergyLimitForced());
        // The box can be used only to clear a forced limit; forcing one is done by typing it.
        cxCkBForceLimiteEnergy->setEnabled(FModel->IsEnergyLimitForced());
        FFilling = false;
        FModel->RecalcAllRows();
        Refresh();
    });
    connect(cxCkBForceLimiteEnergy, &QCheckBox::toggled, this, [this](bool on) {
        // Checking has no effect of its own, as the limit is already in the edit.
        if (FFilling || on)
            return;
        FModel->EnergyLimit = TArcFlashFormModel::DefaultEnergyLimit(FModel->EnergyUnit);
        FFilling = true;
        edEnergyLimit->setValue(FModel->EnergyLimit);
        cxCkBForceLimiteEnergy->setEnabled(false);
        FFilling = false;
        FModel->RecalcAllRows();
        Refresh();
    });
    resize(1100, 600);
}

TArcFlashFrm::~TArcFlashFrm() = default;

void TArcFlashFrm::ReadParameters()
{
    // An index of -1, meaning no item, counts as the first item.
    FModel->SafetyStandard = cxSafetyStandard->currentIndex() < 0 ? 0 : cxSafetyStandard->currentIndex();
    FModel->CalcStandard = cxCalcStandard->currentIndex() < 0 ? 0 : cxCalcStandard->currentIndex();
    // The units are taken as they are, with no conversion of stored values; that is the work of
    // ChangeEnergyUnit and ChangeDistanceUnit.
    FModel->EnergyUnit = std::max(0, cxEnergyUnit->currentIndex());
    FModel->DistanceUnit = std::max(0, cxDistanceUnit->currentIndex());
    FModel->EnergyLimit = edEnergyLimit->value();
}

void TArcFlashFrm::SetEnabledParameters(bool on)
{
    for (QWidget* w : {static_cast<QWidget*>(cxSafetyStandard), static_cast<QWidget*>(cxCalcStandard),
                       static_cast<QWidget*>(cxEnergyUnit), static_cast<QWidget*>(cxDistanceUnit),
                       static_cast<QWidget*>(edEnergyLimit)})
        w->setEnabled(on);
}

bool TArcFlashFrm::Modified() const { return FStudy->FModified; }

void TArcFlashFrm::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Without the guard, setting the first combo would run ReadParameters, which would copy the
    // widgets not yet filled over the model's values.
    FFilling = true;
    cxSafetyStandard->setCurrentIndex(FModel->SafetyStandard);
    cxCalcStandard->setCurrentIndex(FModel->CalcStandard);
    cxEnergyUnit->setCurrentIndex(FModel->EnergyUnit);
    cxDistanceUnit->setCurrentIndex(FModel->DistanceUnit);
    edEnergyLimit->setValue(FModel->EnergyLimit);
    edEnergyLimit->setSuffix(QLatin1Char(' ') + FModel->EnergyUnitText());
    cxCkBForceLimiteEnergy->setChecked(FModel->IsEnergyLimitForced());
    cxCkBForceLimiteEnergy->setEnabled(FModel->IsEnergyLimitForced());
    // A path already entered survives a second showing of the window.
    if (dxMRUExportAF->text().isEmpty())
        dxMRUExportAF->setText(TArcFlashFormModel::DefaultExportFile(FDoc.FileName()));
    // The history opens only if the project has at least one arc-flash export.
    BtnHistory->setEnabled(TGestionExchangeHistory::Of(&FDoc).NbEntryOf(TIOType::ioExportArcFlash) > 0);
    FFilling = false;
    Refresh();
}

void TArcFlashFrm::Refresh()
{
    FFilling = true;
    // Read before the row count changes, since shrinking the table can move or drop the current
    // cell.
    const int before = cxGrid1->currentRow();
    const int column = std::max(0, cxGrid1->currentColumn());
    try {
        // If the rows cannot be read, the grid is shown empty instead of the exception leaving the
        // window.
        FRows = FStudy->Rows();
    } catch (const std::exception&) {
        FRows.clear();
    }
    cxGrid1->setRowCount(int(FRows.size()));
    for (int r = 0; r < int(FRows.size()); ++r) {
        const QStringList t = RowTexts(FRows[std::size_t(r)], FModel->EnergyUnitText(), FModel->DistanceUnitText());
        for (int c = 0; c < t.size(); ++c) {
            auto* item = new QTableWidgetItem(t[c]);
            // The table owns its items and deletes the one it replaces.
            cxGrid1->setItem(r, c, item);
        }
    }
    cxGrid1->resizeColumnsToContents();
    // The grid always has a current row, whose study cases the lower table shows.
    const int current = TArcFlashFormModel::CurrentRowOf(FRows, before);
    if (current >= 0)
        cxGrid1->setCurrentCell(current, column);
    FFilling = false;
    // Called outright because setCurrentCell emits nothing when the cell stays the same, although
    // its study cases may have changed.
    ShowDetails();
}

void TArcFlashFrm::ShowDetails()
{
    const int r = cxGrid1->currentRow();
    // Emptied first, so that the early return below leaves no cases of another row on screen.
    cxGrid2->setRowCount(0);
    // The grid and FRows can differ in length while Refresh is under way, because the signal of
    // the current cell also leads here.
    if (r < 0 || r >= int(FRows.size()))
        return;
    const TRecArcFlash& row = FRows[std::size_t(r)];
    std::vector<TRecArcFlashDetail> details;
    try {
        // A failed read leaves the list empty, and the table then shows no cases.
        details = FStudy->Details(row.TabGUID.text(), row.ProtectionAFS, row.ModeAlimAFS);
    } catch (const std::exception&) {
    }
    cxGrid2->setRowCount(int(details.size()));
    for (int i = 0; i < int(details.size()); ++i) {
        const QStringList t = FModel->CaseTexts(details[std::size_t(i)]);
        for (int c = 0; c < t.size(); ++c)
            cxGrid2->setItem(i, c, new QTableWidgetItem(t[c]));
    }
    cxGrid2->resizeColumnsToContents();
}

void TArcFlashFrm::CellChanged(int row, int column)
{
    if (FFilling || row < 0 || row >= int(FRows.size()))
        return;
    // A copy is changed; FRows gets the new state from the study through Refresh.
    TRecArcFlash rec = FRows[std::size_t(row)];
    if (column == 0 && TArcFlashFormModel::CanEdit(rec, QStringLiteral("ckCalc"))) {
        // RecalcRow stamps the model's parameters on the row, so they must match the widgets
        // first.
        ReadParameters();
        rec.ckCalc = !rec.ckCalc;
        // Limits the messages to those of this row.
        FStudy->LogArcFlashErrors.clear();
        FModel->RecalcRow(rec);
        FStudy->ShowArcFlashErrors();
        // 0 selects the board's first eligible calculated row, which may be a different one from
        // the row just switched on.
        if (rec.ckCalc)
            FModel->SelectBoardRow(rec.TabGUID.text(), 0);
    } else if (column == 1 && TArcFlashFormModel::CanEdit(rec, QStringLiteral("Selection")) &&
               !FStudy->Details(rec.TabGUID.text(), rec.ProtectionAFS, rec.ModeAlimAFS).empty()) {
        // Reached only when the row has study cases; the other rows of the board lose their
        // selection.
        FModel->SelectBoardRow(rec.TabGUID.text(), rec.Num);
    } else {
        // Nothing changed, so the grid is not rebuilt.
        return;
    }
    Refresh();
}

void TArcFlashFrm::btnExporterClick()
{
    const QString file = dxMRUExportAF->text().trimmed();
    if (file.isEmpty())
        return;
    QString error;
    // A failed export stops here and leaves no entry in the history.
    if (!FModel->Export(file, &error)) {
        ShowMessageEx(QStringLiteral("Le fichier %1 n'a pas pu être écrit : %2").arg(file, error));
        return;
    }
    // The braces zero the fields that are not set below.
    TExchangeHistory entry{};
    entry.IONum = -1;
    // The text form of a UUID with its braces has 38 characters, so the cut at 40 removes nothing.
    entry.IOGUID.setText(QUuid::createUuid().toString().left(40));
    entry.IOType = TIOType::ioExportArcFlash;
    // Stored as an absolute path, so that the entry does not depend on the current directory.
    entry.IONomFichier.setText(QFileInfo(file).absoluteFilePath());
    entry.IODate = platform::Now();
    entry.IOIndiceG.setText(FDoc.FInfos.IndiceG.text());
    entry.IOStatus = 1;
    TGestionExchangeHistory::Of(&FDoc).AddEntry(entry);
    // At least one export is now recorded, so there is no need to count the entries again.
    BtnHistory->setEnabled(true);
}

} // namespace fer
