// The ribbon's view commands of the diagrams and grids.
#include "mainwindow/view_commands.h"

#include "mainwindow/desktop_save.h"
#include "mainwindow/main_window.h"

#include "boarddiagram/unif_tab.h"
#include "circuits/srapide.h"
#include "controls/fspread8.h"
#include "document/project_document.h"
#include "document/settings_file.h"
#include "editing/current_distrib_ops.h"
#include "platform/rtl/float_text.h"
#include "platform/window_messages.h"
#include "circuits/list_circuits.h"
#include "helpers/message_dialogs.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/terminal_types.h"
#include "projectwindow/work_views.h"

#include <QAction>
#include <QComboBox>

namespace fer {

void SetTerminalOption(TTRec& distribution, bool isBoard, TTerminalOption option, bool on)
{
    TSchematique& s = isBoard ? distribution.Tab.Schematique : distribution.Kan.Schematique;
    switch (option) {
    case TTerminalOption::BarreTerre: s.BarreTerre = on; break;
    case TTerminalOption::BornierPuissance: s.BornierPuissance = on; break;
    case TTerminalOption::BornierAsso: s.BornierAsso = on; break;
    case TTerminalOption::BornierPE: s.BornierPE = on; break;
    }
}

float SectionMaxOfItem(const QString& item)
{
    const qsizetype blank = item.indexOf(QLatin1Char(' '));
    if (blank <= 0)
        return 0;
    double value = 0;
    if (!platform::TryStrToFloat(item.left(blank), value))
        return 0;
    return float(value);
}

int FrozenColumnsAfterToggle(int frozen, int activeColumn) { return frozen > 0 ? 0 : std::max(0, activeColumn); }

void WriteCurrentDistribution(TProjectDocument& doc, const TTRec& distribution)
{
    TEditStep step(doc, QStringLiteral("Saisie distribution"));
    doc.EcritTabKan(doc.FCurDistrib.FName, distribution);
}

void TMainFerlan5::wireViewCommands()
{
    const auto on = [this](const char* name, std::function<void(TMDIChild*)> handler) {
        m_commandHandlers.insert(QString::fromLatin1(name), std::move(handler));
    };
    const auto pressed = [this](const char* name) {
        const QAction* a = Command(QString::fromLatin1(name));
        return a && a->isChecked();
    };
    // The board diagram redraws when it is the view shown.
    const auto redrawBoard = [](TMDIChild& c) {
        if (c.ShowGrid() == TShowVision::tvUnifTab)
            c.SendToActiveView(platform::WM_REFRESH_VIEW, 1, -1);
    };
    const auto terminal = [=, this](const char* name, TTerminalOption option) {
        on(name, [=, this](TMDIChild* c) {
            if (!c || c->FCurDistrib.FName.isEmpty())
                return;
            TTRec& dist = c->FRecFer.Amont;
            SetTerminalOption(dist, c->CurTabIdxIsTab(), option, pressed(name));
            WriteCurrentDistribution(*c, dist);
            redrawBoard(*c);
        });
    };
    // "Enregistrer le bureau": the active project's display options become the program's.
    on("ActDispSaveBureau", [](TMDIChild* c) {
        if (c)
            SaveBureau(c->FOptGen, TSettingsFile::DefaultFileName());
    });
    terminal("ActSchemaBarreTerre", TTerminalOption::BarreTerre);
    terminal("ActSchemaBornesCirs", TTerminalOption::BornierPuissance);
    terminal("ActSchemaBornesAsso", TTerminalOption::BornierAsso);
    terminal("ActSchemaSurPE", TTerminalOption::BornierPE);
    on("ActSchemaBorneSectionMax", [this, redrawBoard](TMDIChild* c) {
        if (!c || m_inUpdateMenu || !m_surfaces.sectionMax || c->FCurDistrib.FName.isEmpty())
            return;
        TTRec& dist = c->FRecFer.Amont;
        const float section = SectionMaxOfItem(m_surfaces.sectionMax->currentText());
        if (c->CurTabIdxIsTab())
            dist.Tab.BornesSectionMax = section;
        else
            dist.Kan.BornesSectionMax = section;
        WriteCurrentDistribution(*c, dist);
        redrawBoard(*c);
    });
    if (m_surfaces.sectionMax)
        connect(m_surfaces.sectionMax, &QComboBox::activated, this, [this](int) {
            if (!m_inUpdateMenu)
                RunCommand(QStringLiteral("ActSchemaBorneSectionMax"), nullptr);
        });
    on("ActSchemaTypeBornes", [this, redrawBoard](TMDIChild* c) {
        if (!c || m_inUpdateMenu || !m_surfaces.typeBornes || c->FCurDistrib.FName.isEmpty())
            return;
        const int chosen = m_surfaces.typeBornes->currentIndex();
        if (chosen < 0)
            return;
        TTRec& dist = c->FRecFer.Amont;
        TSchematique& s = c->CurTabIdxIsTab() ? dist.Tab.Schematique : dist.Kan.Schematique;
        s.TypeBorneDefaut = uint8_t(chosen);
        WriteCurrentDistribution(*c, dist);
        int notCalculated = 0;
        if (c->Circuits().GetNbCirs(c->FCurDistrib.FName, notCalculated) > 1 &&
            MessageDlgEx(QStringLiteral("Type de bornes par défaut\r\nAppliquer le nouveau type bornes à tous les "
                                        "circuits de la distribution."),
                         mtConfirmation, mbYes | mbNo, 0) == mrYes) {
            TEditStep step(*c, QStringLiteral("Saisie distribution"));
            ChangeTypeBorneDistrib(*c, c->FCurDistrib.FName, uint8_t(chosen));
        }
        redrawBoard(*c);
    });
    if (m_surfaces.typeBornes)
        connect(m_surfaces.typeBornes, &QComboBox::activated, this, [this](int) {
            if (!m_inUpdateMenu)
                RunCommand(QStringLiteral("ActSchemaTypeBornes"), nullptr);
        });
    on("ActSchemaTextSymboles", [=](TMDIChild* c) {
        if (!c)
            return;
        TPreferencesAfr prefs = c->FOptGen;
        prefs.OptGrids.UnifShowSymbText = pressed("ActSchemaTextSymboles");
        c->SetOptGen(prefs);
        redrawBoard(*c);
    });
    on("ActSchemaNormeEN61082", [=](TMDIChild* c) {
        if (!c)
            return;
        TPreferencesAfr prefs = c->FOptGen;
        prefs.OptGrids.UseEN61082 = pressed("ActSchemaNormeEN61082");
        c->SetOptGen(prefs);
        if (c->ShowGrid() == TShowVision::tvUnifTab || c->ShowGrid() == TShowVision::tvUnifGen)
            c->SendToActiveView(platform::WM_REFRESH_VIEW, 1, -1);
    });
    on("ActSchemaReplaceSymbEditeur", [](TMDIChild* c) {
        if (!c)
            return;
        TPreferencesAfr prefs = c->FOptGen;
        prefs.ReplaceSymbEditionAfr = !prefs.ReplaceSymbEditionAfr;
        c->SetOptGen(prefs);
        // An alternate symbol stays only when it is a receiver's symbol.
        c->CheckAlternateSymbol();
        if (c->ShowGrid() == TShowVision::tvUnifTab || c->ShowGrid() == TShowVision::tvUnifGen)
            c->SendToActiveView(platform::WM_REFRESH_VIEW, 1, -1);
    });
    on("ActWindowFige", [](TMDIChild* c) {
        if (!c)
            return;
        TCustomFSpread8* grid = nullptr;
        TPreferencesAfr prefs = c->FOptGen;
        bool sheetGrid = false;
        if (auto* sheet = dynamic_cast<TSRapide*>(WorkView(*c, TShowVision::tvTableur));
            sheet && c->ShowGrid() == TShowVision::tvTableur) {
            grid = sheet->SpreadCircuits;
            sheetGrid = true;
        } else if (auto* board = dynamic_cast<TUnifTab*>(WorkView(*c, TShowVision::tvUnifTab));
                   board && c->ShowGrid() == TShowVision::tvUnifTab) {
            grid = board->UnifTabGrid;
        }
        if (!grid)
            return;
        int32_t col = 0, row = 0;
        grid->GetCellActive(col, row);
        const int frozen = FrozenColumnsAfterToggle(grid->ColsFrozen(), col);
        grid->SetColsFrozen(frozen);
        if (sheetGrid)
            prefs.OptGrids.ColFigee = frozen;
        else
            prefs.OptGrids.UnifColFigee = frozen;
        c->SetOptGen(prefs);
    });
}

} // namespace fer
