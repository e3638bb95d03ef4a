#include "settings/complement_form.h"

#include "controls/fspread8.h"
#include "controls/spread8_settings.h"

#include <QEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace fer {

std::vector<int> FitComplementColumns(const std::vector<int>& current, const std::vector<int>& needed)
{
    std::vector<int> out(current);
    for (size_t i = 0; i < out.size() && i < needed.size(); ++i)
        out[i] = std::max(out[i], needed[i]);
    return out;
}

TComplementFrm::TComplementFrm(QWidget* owner) : QWidget(owner)
{
    setObjectName(QStringLiteral("ComplementFrm"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    PanelFic = new QWidget(this);
    PanelFic->setObjectName(QStringLiteral("PanelFic"));
    PanelFic->setAutoFillBackground(true);
    QPalette pal = PanelFic->palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Base));
    PanelFic->setPalette(pal);
    auto* panelLayout = new QVBoxLayout(PanelFic);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    SpreadFichersComplementaires = new TFSpread8(PanelFic);
    SpreadFichersComplementaires->setObjectName(QStringLiteral("SpreadFichersComplementaires"));
    panelLayout->addWidget(SpreadFichersComplementaires);
    layout->addWidget(PanelFic);

    TFSpread8* g = SpreadFichersComplementaires;
    g->SetBorderStyle(TBorderStyle::bsNone);
    // Protected and locked, no row headers, no scroll bars, no block selection.
    g->SetOptions(opPROTECTDOC | opHIDEROWHEADERS);
    g->SetProtect(true);
    g->SetScrollBars(TScrollStyle::ssNone);
    g->SetSelectBlockOptions(0);
    g->SetAllowColMove(false);
    g->SetAllowRowMove(false);
    g->SetMaxCols(3);
    g->SetMaxRows(5);
    g->SetLockRange(-1, -1, -1, -1, true);
    QFont cells(QStringLiteral("Tahoma"));
    cells.setPointSize(8);
    g->SetFontCells(cells);
    QFont headers(QStringLiteral("Arial"));
    headers.setPointSize(8);
    g->SetFontHeaders(headers);
    g->Grid()->SetColor(TColor(0xC0C0C0));
    PanelFic->installEventFilter(this);
}

void TComplementFrm::PanelFicResize()
{
    // Inside a layout the panel already spans its parent.
    if (QWidget* parent = PanelFic->parentWidget(); parent && parent != this && !parent->layout())
        PanelFic->resize(parent->width(), PanelFic->height());
    TFSpread8* g = SpreadFichersComplementaires;
    std::vector<int> current, needed;
    for (int32_t c = 1; c <= 3; ++c) {
        current.push_back(g->GetColWidthInPixels(c));
        needed.push_back(g->GetWidthFromDataF(c, c, 0, true));
    }
    const std::vector<int> widths = FitComplementColumns(current, needed);
    for (int32_t c = 1; c <= 3; ++c)
        g->SetColWidthInPixels(c, int16_t(std::clamp(widths[size_t(c - 1)], 0, 32767)));
}

bool TComplementFrm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize && watched == PanelFic)
        PanelFicResize();
    return QWidget::eventFilter(watched, event);
}

} // namespace fer
