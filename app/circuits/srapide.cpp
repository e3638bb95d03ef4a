#include "circuits/srapide.h"

#include "controls/fspread8.h"
#include "controls/grid_rows.h"
#include "document/project_document.h"
#include "document/record_types.h"
#include "records/rec_cir.h"

namespace fer {

namespace {

constexpr uint32_t kMsgPrevNextCircuit = 1392;

QString ReceiverName(uint8_t type)
{
    QString name;
    if (!TypeRecName(type, name))
        name = QString::number(type);
    return name;
}

} // namespace

QStringList QuickEntryTitles()
{
    return {QStringLiteral("Repère"), QStringLiteral("Distribution amont"), QStringLiteral("Type récepteur"),
            QStringLiteral("Désignation"), QStringLiteral("Longueur")};
}

std::vector<QStringList> QuickEntryRows(TProjectDocument& doc)
{
    std::vector<QStringList> rows;
    const std::vector<int32_t>& numbers = doc.CirDistrib();
    for (size_t i = 1; i < numbers.size(); ++i) {
        TRecCir c{};
        if (!doc.LitCir(numbers[i], c))
            continue;
        rows.push_back({c.DataSais.RepCir.text(), c.DataSais.TabAmont.text(), ReceiverName(c.DataSais.TypRecepteur),
                        c.DataSais.zDesiCir.text(), QString::number(c.DataSais.Longueur)});
    }
    return rows;
}

TSRapide::TSRapide(TProjectDocument* owner)
    : TWorks(owner), SpreadCircuits(MakePanelGrid(QStringLiteral("SpreadCircuits")))
{}

void TSRapide::FirstInit()
{
    MarkInitialised();
    ShowGridRows(*SpreadCircuits, QuickEntryTitles(), {});
    // Widths that show the titles and the usual texts of each column.
    const int16_t widths[] = {80, 130, 120, 220, 80};
    for (int col = 0; col < int(std::size(widths)); ++col)
        SpreadCircuits->SetColWidthInPixels(col + 1, widths[col]);
}

void TSRapide::ActiveWork(bool actif)
{
    if (actif && FCurAffaire)
        AfterChangeCurTab(FCurAffaire->CurTabIdx());
}

void TSRapide::FocusWork() { FocusGrid(SpreadCircuits); }

void TSRapide::AfterChangeCurTab(const TCurDist& value)
{
    FOldCurTab = value;
    if (!FCurAffaire || !m_initialised)
        return;
    ShowGridRows(*SpreadCircuits, QuickEntryTitles(), QuickEntryRows(*FCurAffaire));
}

int32_t TSRapide::GetCurrentCir(int32_t num, TRecCir& recCir)
{
    if (!FCurAffaire)
        return 1;
    const int32_t row = num == 0 ? SpreadCircuits->ActiveRow() : num;
    const int32_t global = FCurAffaire->NoCirLoc2Gbl(row);
    if (global <= 0 || !FCurAffaire->LitCir(global, recCir))
        return 1;
    return 0;
}

bool TSRapide::IsCircuitSelected()
{
    const int32_t row = SpreadCircuits->ActiveRow();
    return row >= 1 && row <= SpreadCircuits->MaxEditRows();
}

intptr_t TSRapide::Message(uint32_t msg, intptr_t, intptr_t)
{
    if (msg != kMsgPrevNextCircuit)
        return 0;
    const int32_t row = SpreadCircuits->ActiveRow();
    const int32_t last = SpreadCircuits->MaxEditRows();
    const bool previous = last > 0 && row > 1;
    const bool next = last > 0 && row < last;
    return intptr_t(previous ? 1 : 0) | (intptr_t(next ? 1 : 0) << 16);
}

void TSRapide::FontCirChange(const QFont& font) { SpreadCircuits->SetFontCells(font); }

void TSRapide::FontHeaderChange(const QFont& font) { SpreadCircuits->SetFontHeaders(font); }

void TSRapide::SpreadGridChange(bool lines) { SpreadCircuits->SetBool(9, lines); }

void TSRapide::SpreadShowRowsHeaderChange(bool shown) { SpreadCircuits->SetBool(4, shown); }

} // namespace fer
