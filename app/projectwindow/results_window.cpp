/*
 * Drives the results panel, from a circuit record to the coloured cells of the grid. UpdateResults
 * compares the record with the one held, refreshes the name and state labels, chooses a row
 * builder and hands its rows to ShowRows. ShowRows stores them and marks a fill as owed, which
 * Fill carries out at once if the window is visible. Otherwise EnsureFilled does it when the
 * window is shown or the grid is read. Code that reads or sets the label column's width must
 * therefore settle an owed fill first, because filling sets that width again.
 */
#include "projectwindow/results_window.h"

#include "controls/fspread8.h"
#include "platform/spread/spread_view.h"

#include <QLabel>
#include <QResizeEvent>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cstring>

namespace fer {

namespace {

constexpr TColor kBlue = 0xFF0000; // colour words: blue in the high byte
constexpr TColor kRed = 0x0000FF;
// Read as blue, green, red: 0x0080FF is blue 0, green 0x80 and red 0xFF.
constexpr TColor kOrange = 0x0080FF;
constexpr TColor kGrey = 0x808080;

// The default covers both style 0 and the -1 of headings.
TColor ColourOf(int style)
{
    switch (style) {
    case 1: return kRed;
    case 2: return kOrange;
    case 3: return kGrey;
    default: return kBlue;
    }
}

// Each state is matched as a whole value, so a sum such as 12 (4 + 8) falls to the default text.
QString StateText(uint8_t etat)
{
    switch (etat) {
    case 0: return QStringLiteral("Circuit conforme");
    case 4: return QStringLiteral("Câble non conforme");
    case 8: return QStringLiteral("Prot. non conforme");
    case 16: return QStringLiteral("Circuit erroné");
    case 32: return QStringLiteral("Circuit non vérifié");
    default: return QStringLiteral("Circuit à recalculer");
    }
}

} // namespace

TResultDial::TResultDial(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ResultDial"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    LblNom = new QLabel(this);
    LblConforme = new QLabel(this);
    QFont bold = LblConforme->font();
    bold.setBold(true);
    LblConforme->setFont(bold);
    // The grid's window is made once, with its options: options given to a
    // grid that has its window make it again.
    ResultsSheet = new TFSpread8(nullptr);
    ResultsSheet->setObjectName(QStringLiteral("ResultGrid"));
    ResultsSheet->SetOptions(opPROTECTDOC | opHIDEROWHEADERS);
    ResultsSheet->SetParentControl(this);
    ResultsSheet->SetFontHeaders(ResultsSheet->FontHeaders());
    ResultsSheet->SetFontCells(ResultsSheet->FontCells());
    ResultsSheet->SetOperationMode(TOperationMode::omRead);
    for (int k = 1; k <= 3; ++k) {
        TColumn* c = ResultsSheet->Columns()->Add();
        c->SetColumnType(TColType::coEdit);
        // Labels of at most 30 characters, values of at most 50.
        if (TSpreadEdit* edit = c->cEdit())
            edit->SetMaxLength(k == 3 ? 50 : 30);
        c->SetText(k == 2 ? QStringLiteral("Libellé") : k == 3 ? QStringLiteral("Valeur") : QString());
        c->AlignmentH = k == 2 ? TAlignmentH::alHRight : TAlignmentH::alHLeft;
    }
    ResultsSheet->SetMaxCols(3);
    ResultsSheet->UpdateColumns();
    // Column 1 stays hidden; labels live in column 2 and values in column 3, the numbers used
    // throughout this class.
    ResultsSheet->ShowCol(1, false);
    ResultsSheet->SetMaxRows(0);
    // A value's tip explains it: the criteria, the selectivity, the association or the error.
    ResultsSheet->SetTextTip(500);
    ResultsSheet->OnTextTipFetch = [this](TCustomFSpread8*, int32_t col, int32_t row, int16_t& multiLine,
                                          int16_t& tipWidth, QString& tipText, bool& showTip) {
        tipText = ValueTip(col, row);
        showTip = !tipText.isEmpty();
        multiLine = 1;
        tipWidth = 0;
    };
    layout->addWidget(LblNom);
    layout->addWidget(LblConforme);
    layout->addWidget(ResultsSheet, 1);
}

void TResultDial::SetLabelColumnWidth(int width)
{
    // An owed fill would fit the label column later and could overwrite the width set here, so it
    // goes first.
    EnsureFilled();
    if (width > 0) {
        FWidthCol2 = width;
        ResultsSheet->SetColWidthInPixels(2, int16_t(width));
    }
}

int TResultDial::LabelColumnWidth() const
{
    EnsureFilled();
    return ResultsSheet->GetColWidthInPixels(2);
}

TFSpread8* TResultDial::Sheet() const
{
    EnsureFilled();
    return ResultsSheet;
}

QString TResultDial::ValueTip(int32_t col, int32_t row) const
{
    // Grid rows count from 1, so row 0 is refused and row 1 is FRows[0]. Tips come from FRows, not
    // from the grid, and so are right even while a fill is owed.
    if ((col != 2 && col != 3) || row < 1 || row > int32_t(FRows.size()))
        return QString();
    QString tip = col == 2 ? FRows[size_t(row - 1)].labelTip : FRows[size_t(row - 1)].tip;
    tip.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return tip.trimmed();
}

QString TResultDial::NameText() const { return LblNom->text(); }
QString TResultDial::ComplianceText() const { return LblConforme->text(); }

// A null record with `forceShow` rebuilds from the copy held in CurData; without it the call does
// nothing.
void TResultDial::UpdateResults(const TRecCir* data, TResultats kind, bool forceShow)
{
    if (!data && !forceShow)
        return;
    // A byte comparison, so any differing byte causes a rebuild. It must come before CurData is
    // overwritten, or no difference would be left to find. Asking for trNone means no particular
    // kind and is not a change in itself.
    const bool changed = FCurResType == TResultats::trNone || !data ||
                         std::memcmp(data, &CurData, sizeof CurData) != 0 ||
                         (kind != TResultats::trNone && kind != FCurResType);
    if (data)
        CurData = *data;
    const TResultContext ctx = Context ? Context(CurData) : TResultContext{};
    // States 0 and 32 are the two that do not alert. StateLabel receives this flag by reference
    // and may change it.
    bool fault = ctx.etat != 0 && ctx.etat != 32;
    QString label = CurData.DataSais.RepCir.isEmpty() ? QString() : StateText(ctx.etat);
    if (StateLabel && !CurData.DataSais.RepCir.isEmpty())
        label = StateLabel(CurData, fault);
    LblConforme->setText(label);
    const QString colour = fault ? QStringLiteral("color: red") : QStringLiteral("color: blue");
    if (LblConforme->styleSheet() != colour)
        LblConforme->setStyleSheet(colour);
    // The state label and its colour are refreshed before this exit, since they come from the
    // callbacks and can change while the record's bytes do not.
    if (!changed)
        return;
    // Type 11 is tested before the source link, so it wins when both hold.
    if (kind == TResultats::trNone)
        kind = CurData.DataSais.TypRecepteur == 11 ? TResultats::trCirAss
               : ctx.sourceLink                    ? TResultats::trSrc
                                                   : TResultats::trCir;
    // Set before the rows are shown, because ShowRows copies it as the kind that decides the label
    // column's width.
    FCurResType = kind;
    if (CurData.DataSais.TypRecepteur == 12 || CurData.DataSais.RepCir.isEmpty()) {
        // The columns keep the widths of the rows shown before.
        EnsureFilled();
        LblNom->clear();
        LblConforme->clear();
        FRows.clear();
        ResultsSheet->SetMaxRows(0);
        return;
    }
    LblNom->setText(kind == TResultats::trSrc ? QStringLiteral("Distribution : %1").arg(CurData.DataSais.RepCir.text())
                                              : QStringLiteral("Circuit : %1").arg(CurData.DataSais.RepCir.text()));
    std::vector<TResultRow> rows;
    switch (kind) {
    case TResultats::trCirAss: {
        TResultContext unchecked = ctx;
        unchecked.etat = 32;
        rows = AssociatedCircuitRows(CurData, unchecked);
        break;
    }
    case TResultats::trSrc: rows = SourceResultRows(CurData, ctx); break;
    case TResultats::trTab:
    case TResultats::trTr:
    case TResultats::trKan:
        // Calling an empty std::function would throw, so a missing callback gives no rows.
        rows = DistributionRows ? DistributionRows(CurData, kind, ctx) : std::vector<TResultRow>{};
        break;
    default: rows = CircuitResultRows(CurData, ctx); break;
    }
    ShowRows(std::move(rows));
}

void TResultDial::ShowRows(std::vector<TResultRow> rows)
{
    // Rows without a visible one leave the label column as the rows before set it.
    if (std::none_of(rows.begin(), rows.end(), [](const TResultRow& r) { return !r.hidden; }))
        EnsureFilled();
    FRows = std::move(rows);
    FFillKind = FCurResType;
    FFillWidth = width();
    // Several updates while hidden replace FRows and leave a single fill owed, for the latest
    // rows.
    FFillPending = true;
    if (isVisible())
        Fill();
}

void TResultDial::EnsureFilled() const
{
    if (FFillPending)
        const_cast<TResultDial*>(this)->Fill();
}

void TResultDial::Fill()
{
    // Cleared before anything else: FitColumns calls LabelColumnWidth, which calls EnsureFilled,
    // and a flag still set would start Fill again without end.
    FFillPending = false;
    ++FRebuilds;
    ResultsSheet->BeginUpdate();
    ResultsSheet->SetMaxRows(int32_t(FRows.size()));
    for (size_t i = 0; i < FRows.size(); ++i) {
        const int32_t row = int32_t(i + 1);
        const TResultRow& r = FRows[i];
        ResultsSheet->SetData(2, row, r.label);
        ResultsSheet->SetData(3, row, r.value);
        ResultsSheet->SetCellColor(3, row, -1, ColourOf(r.style));
        // A label is grey when its value is not relevant or is empty. Headings have no value
        // either, but their style of -1 keeps them out.
        const bool greyLabel = r.style == 3 || (r.value.isEmpty() && r.style >= 0);
        ResultsSheet->SetCellColor(2, row, -1, greyLabel ? kGrey : TColor(-1));
        ResultsSheet->ShowRow(row, !r.hidden);
    }
    FitColumns(true);
    ResultsSheet->EndUpdate();
}

// Hidden rows do not count, and two spaces are added to each text as a margin. Without a visible
// row the result is 0.
int TResultDial::TextWidth(int col) const
{
    const QFont& font = ResultsSheet->FontCells();
    int widest = 0;
    for (const TResultRow& r : FRows)
        if (!r.hidden)
            widest = std::max(widest, ResultsSheet->TextWidthPixels((col == 2 ? r.label : r.value) + QStringLiteral("  "), font));
    return widest;
}

void TResultDial::FitColumns(bool labels)
{
    if (labels) {
        // The labels' width and a tenth; boards and transformers take the width the user gave.
        const int texts = TextWidth(2);
        // The tenth is rounded up: 120 pixels give 120 + 12 = 132, and 121 give 121 + 13 = 134.
        int label = texts + (texts + 9) / 10;
        const bool remembered = FFillKind == TResultats::trTab || FFillKind == TResultats::trTr;
        // The remembered width applies only if it is narrower than the window was when the rows
        // were handed over.
        if (remembered && FWidthCol2 > 0 && FWidthCol2 < FFillWidth)
            label = FWidthCol2;
        // A width of 0 means no visible label, and the column keeps its width. The cap is the
        // largest int16_t.
        if (label > 0)
            ResultsSheet->SetColWidthInPixels(2, int16_t(std::min(label, 32767)));
    }
    // The values fill what is left, never narrower than their widest text.
    int room = ResultsSheet->width() - LabelColumnWidth() - 2;
    if (QScrollBar* bar = ResultsSheet->View() ? ResultsSheet->View()->verticalScrollBar() : nullptr; bar && bar->isVisible())
        room -= bar->width();
    // For a grid 400 wide with labels of 132, room is 266, or 249 beside a 17 pixel scroll bar. A
    // text of 300 would win over that, and 60 is the floor.
    ResultsSheet->SetColWidthInPixels(3, int16_t(std::clamp(std::max(room, TextWidth(3)), 60, 32767)));
}

void TResultDial::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // An owed fill fits both columns when it comes.
    if (!FFillPending)
        FitColumns(false);
}

void TResultDial::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    EnsureFilled();
}

} // namespace fer
