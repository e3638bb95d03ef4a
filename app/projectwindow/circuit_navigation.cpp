#include "projectwindow/circuit_navigation.h"

#include "boarddiagram/board_model.h"
#include "boarddiagram/unif_tab.h"
#include "boards/board_list.h"
#include "boards/trunking_list.h"
#include "circuits/list_circuits.h"
#include "controls/works.h"
#include "editing/circuit_sheet_entry.h"
#include "generaldiagram/unif_gen.h"
#include "platform/window_messages.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/work_views.h"
#include "services/goto_preference.h"
#include "services/main_window_services.h"

#include <array>

namespace fer {

bool IncomingColumnIsNormal(bool board, uint8_t columnType)
{
    if (board) {
        const uint8_t side = columnType & 3;
        return side == 1 || side == 2;
    }
    return (columnType & 4) != 0;
}

int UpstreamCircuitNumber(TMDIChild& doc)
{
    const QString dist = doc.FCurDistrib.FName;
    const int board = dist.isEmpty() ? 0 : doc.Tableaux().NoItem(dist);
    const int trunking = board > 0 || dist.isEmpty() ? 0 : doc.KanaPrefs().NoItem(dist);
    const TIdx* item = board > 0 ? doc.Tableaux().GetIdx(board) : trunking > 0 ? doc.KanaPrefs().GetIdx(trunking) : nullptr;
    const QString normal = item ? item->Distrib.AmontN.text() : QString();
    const QString backup = item ? item->Distrib.AmontS.text() : QString();
    // 1. On an incoming column of the board diagram: that column's side.
    if (item && doc.ShowGrid() == TShowVision::tvUnifTab) {
        const intptr_t cell = doc.SendToActiveView(platform::WM_ACTIVE_CELL_POSITION, 0, 0);
        const int column = int((cell >> 16) & 0xFFFF);
        const auto* diagram = dynamic_cast<const TUnifTab*>(WorkView(doc, TShowVision::tvUnifTab));
        if (diagram && diagram->FModel && column >= 1 && column <= diagram->FModel->FNbIdxArr &&
            column <= diagram->FModel->SymbScr.Count()) {
            const int incoming = diagram->FModel->SymbScr.At(column - 1).noArrSymboles;
            if (incoming >= 1 && incoming <= 12) {
                const uint8_t type =
                    board > 0 ? doc.DonDist.Tab.TypColArr.at(incoming) : doc.DonDist.Kan.TypColArr.at(incoming);
                const QString feeder = IncomingColumnIsNormal(board > 0, type) ? normal : backup;
                return feeder.isEmpty() ? 0 : doc.Circuits().NoItem(feeder);
            }
        }
    }
    // 2. The circuit feeding the busbar of the edited circuit, else the side shown.
    const TRecCir edited = doc.CurrentCir();
    if (!edited.DataSais.JdbAmont.text().isEmpty())
        if (const int feeder = doc.Circuits().CherCirAlimJdbAmont(edited.DataSais.RepCir.text()); feeder > 0)
            return feeder;
    const QString feeder = doc.SrcNormaleActive() ? normal : backup;
    return feeder.isEmpty() ? 0 : doc.Circuits().NoItem(feeder);
}

namespace {

// The edited circuit's mark, in a buffer the view may read while it answers.
using TMarkBuffer = std::array<char16_t, 26>;

TMarkBuffer EditedMark(const TMDIChild& doc)
{
    TMarkBuffer mark{};
    const QString text = doc.FRecFer.DonEcranCir.DataSais.RepCir.text().left(25);
    for (int i = 0; i < text.size(); ++i)
        mark[size_t(i)] = text.at(i).unicode();
    return mark;
}

intptr_t MoveToCircuit(TMDIChild& doc, bool next)
{
    const TMarkBuffer mark = EditedMark(doc);
    return doc.SendToActiveView(platform::WM_MOVE_TO_CIRCUIT, next ? 1 : 0, reinterpret_cast<intptr_t>(mark.data()));
}

} // namespace

intptr_t CirPred(TMDIChild& doc) { return MoveToCircuit(doc, false); }

intptr_t CirSucc(TMDIChild& doc) { return MoveToCircuit(doc, true); }

uint32_t CirPredSuccAvailable(TMDIChild& doc)
{
    if (doc.FRecFer.DonEcranCir.DataSais.RepCir.text().isEmpty())
        return 0;
    const TMarkBuffer mark = EditedMark(doc);
    return uint32_t(doc.SendToActiveView(platform::WM_HAS_PREV_NEXT, 0, reinterpret_cast<intptr_t>(mark.data())));
}

namespace {

// Goes to circuit `number`: made current, its sheet opened as the user's
// preference says.
void Atteindre(TMDIChild& doc, int number)
{
    QString nomCir;
    SaisCir(doc, number, nomCir, QString(), true);
}

// The user's preference "going to a circuit opens its sheet", given back on
// every way out.
class TAtteindreGarde {
public:
    TAtteindreGarde() : m_saved(AtteindreOpenDlg()) {}
    ~TAtteindreGarde() { SetAtteindreOpenDlg(m_saved); }
    TAtteindreGarde(const TAtteindreGarde&) = delete;
    TAtteindreGarde& operator=(const TAtteindreGarde&) = delete;

private:
    bool m_saved;
};

// The messages of the sheet are for the active project only.
bool ProjetActif(const TMDIChild& doc)
{
    const TMainWindowServices* main = MainWindowServices();
    return main == nullptr || main->ActiveChild() == &doc;
}

} // namespace

bool CirAmont(TMDIChild& doc)
{
    const int number = UpstreamCircuitNumber(doc);
    if (number <= 0)
        return false;
    Atteindre(doc, number);
    return true;
}

bool WMCirAval(TMDIChild& doc)
{
    if (!ProjetActif(doc))
        return false;
    TAtteindreGarde preference;
    // The view makes the distribution downstream current without opening its
    // form; its errors are ignored.
    SetAtteindreOpenDlg(false);
    int number = 0;
    try {
        if (TWorks* view = doc.ActiveWorkView())
            number = view->DistributionAval();
    } catch (...) {
        number = 0;
    }
    if (number <= 0 || !doc.SaisCir)
        return false;
    SetAtteindreOpenDlg(true);
    // The general diagram opens the circuit one row below its active cell.
    if (doc.ShowGrid() == TShowVision::tvUnifGen) {
        auto* general = dynamic_cast<TUnifGen*>(WorkView(doc, TShowVision::tvUnifGen));
        number = general ? general->CirSousCelluleSuivante() : 0;
        if (number <= 0)
            return false;
    }
    doc.SaisCir(number);
    return true;
}

bool WMCirAmont(TMDIChild& doc)
{
    if (!ProjetActif(doc))
        return false;
    TAtteindreGarde preference;
    SetAtteindreOpenDlg(true);
    return CirAmont(doc);
}

} // namespace fer
