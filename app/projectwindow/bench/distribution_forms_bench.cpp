// Times the board form on a project of 5,000 circuits on 50 boards: the main
// board's form opened from the tree with every page laid out (target: 300 ms)
// and its OK, the board and its feeders written as one undo step (target:
// 100 ms); the same for an LV/LV transformer's form and a busbar trunking's
// form on that project; medians of 11 edits, minimum and maximum beside them.
#include "boardforms/board_edit.h"
#include "projectwindow/distribution_info.h"
#include "boardforms/board_form.h"
#include "boardforms/transformer_form.h"
#include "boardforms/trunking_edit.h"
#include "boardforms/trunking_form.h"
#include "boards/board_list.h"
#include "boards/trunking_list.h"
#include "boards/ups_list.h"
#include "circuits/list_circuits.h"
#include "controls/record_dataset.h"
#include "document/project_file_layout.h"
#include "document/record_types.h"
#include "document/record_store.h"
#include "platform/dbcontrols/vertical_grid.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "projectwindow/mdi_child.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeView>
#include <tuple>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace fer;

namespace {

void Report(const char* what, std::vector<double> ms, double target)
{
    std::sort(ms.begin(), ms.end());
    const double median = ms[ms.size() / 2];
    std::printf("%s: min %.2f / median %.2f / max %.2f ms (target <= %.0f ms: %s)\n", what, ms.front(), median,
                ms.back(), target, median <= target ? "met" : "NOT met");
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::DialogTestHook::setHandler([](const platform::DialogSnapshot&) { return platform::DialogAnswer{1, std::nullopt, QString()}; });
    constexpr int kBoards = 50, kCircuits = 5000;
    QTemporaryDir dir;
    TMDIChild child;
    child.FIgnorerAlerte = true;
    child.SetTmpFileName(dir.filePath(QStringLiteral("afr.tmp")));
    {
        QFile f(child.TmpFileName());
        f.open(QIODevice::WriteOnly);
        f.write(QByteArray(kFixedPartSize, '\0'));
    }
    child.FNormale = TSource::CreateNormale(&child);
    child.FNormale->FData.Repere.setText(QStringLiteral("SOURCE"));
    child.SetDocState(tsOperational);
    TRecordStore store(child);
    for (int b = 0; b < kBoards; ++b) {
        TRecTab t{};
        t.TabData.RepTab.setText(b == 0 ? QStringLiteral("TGBT") : QStringLiteral("TD%1").arg(b));
        t.TabData.CircAmontN.setText(b == 0 ? QStringLiteral("SOURCE") : QStringLiteral("F%1").arg(b));
        t.TabData.UsTab = 400;
        t.TabData.kFoistT = 1;
        t.HorsData.ModeTab = 1;
        t.HorsData.ContenuTab = TContenu::tc3PNT;
        store.AddRecord(child.Tableaux(), &t);
    }
    for (int c = 0; c < kCircuits; ++c) {
        TRecCir r{};
        const bool feeder = c > 0 && c < kBoards;
        r.DataSais.RepCir.setText(feeder ? QStringLiteral("F%1").arg(c) : QStringLiteral("C%1").arg(c + 1));
        r.DataSais.TabAmont.setText(feeder || c % kBoards == 0 ? QStringLiteral("TGBT")
                                                               : QStringLiteral("TD%1").arg(c % kBoards));
        r.DataSais.TypRecepteur = feeder ? 6 : 5;
        if (feeder)
            r.CtrlX2.RepAval.setText(QStringLiteral("TD%1").arg(c));
        r.DataSais.ModeCir = 1;
        r.DataSais.CabContenu = TContenu::tc3PNT;
        r.DataSais.CosPhi = 0.85f;
        r.DataSais.kUtil = 1;
        r.DataSais.KSimult = 1;
        r.DataResult.IBC = float(10 + c % 50);
        store.AddRecord(child.Circuits(), &r);
    }

    // An LV/LV transformer and a busbar trunking on the main board.
    {
        TRecTab tr{};
        tr.DebR.tRec = kRecTransfo;
        tr.TabData.RepTab.setText(QStringLiteral("TR1"));
        tr.TabData.CircAmontN.setText(QStringLiteral("FTR"));
        tr.TabData.UsTab = 230;
        tr.BilanData.PTrBT = 100;
        tr.HorsData.ModeTab = 1;
        tr.HorsData.ContenuTab = TContenu::tc3PNT;
        store.AddRecord(child.Tableaux(), &tr);
        for (const auto& [rep, aval, kind] : {std::tuple{"FTR", "TR1", 9}, std::tuple{"FKA", "KA1", 7}}) {
            TRecCir r{};
            r.DataSais.RepCir.setText(QLatin1String(rep));
            r.DataSais.TabAmont.setText(QStringLiteral("TGBT"));
            r.DataSais.TypRecepteur = uint8_t(kind);
            r.CtrlX2.RepAval.setText(QLatin1String(aval));
            r.DataSais.ModeCir = 1;
            r.DataSais.CabContenu = TContenu::tc3PNT;
            store.AddRecord(child.Circuits(), &r);
        }
        TRecKan k{};
        k.KanData.RepKan.setText(QStringLiteral("KA1"));
        k.KanData.CircAmontKan.setText(QStringLiteral("FKA"));
        k.KanData.TypDistrKan = 2;
        k.KanData.LongKan = 100;
        k.KanData.ContenuKan = TContenu::tc3PNT;
        k.HorsData.ModeKan = 1;
        store.AddRecord(child.KanaPrefs(), &k);
    }

    std::vector<double> open, ok;
    QElapsedTimer timer;
    for (int run = 0; run < 11; ++run) {
        TBoardEditContext ctx = BoardEditContext(child, [&](TDistributionFormBase& base) {
                                  auto& form = static_cast<TTabForm&>(base);
                                  form.show();
                                  for (int i = 0; i < form.PageControl->count(); ++i) {
                                      form.PageControl->setCurrentIndex(i);
                                      QApplication::processEvents();
                                  }
                                  open.push_back(double(timer.nsecsElapsed()) / 1e6);
                                  form.Dataset().SetFieldValue(QStringLiteral("DesiTab"),
                                                               QStringLiteral("Départ %1").arg(run));
                                  auto* row = form.InspTableau->RowByFieldName(QStringLiteral("DesiTab"));
                                  row->Properties().EditProperties().OnChange(row);
                                  timer.restart();
                                  form.BtnOK->click();
                                  return true;
                              });
        timer.start();
        ShowBoard(ctx, QStringLiteral("TGBT"), QString());
        ok.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    Report("TGBT's board form opened, every page laid out", open, 300);
    Report("TGBT's board form OK, board and feeders written", ok, 100);

    // The transformer's form.
    std::vector<double> trOpen, trOk;
    for (int run = 0; run < 11; ++run) {
        TBoardEditContext ctx = BoardEditContext(child, [&](TDistributionFormBase& form) {
                                  form.show();
                                  for (int i = 0; i < form.PageControl->count(); ++i) {
                                      form.PageControl->setCurrentIndex(i);
                                      QApplication::processEvents();
                                  }
                                  trOpen.push_back(double(timer.nsecsElapsed()) / 1e6);
                                  form.Dataset().SetFieldValue(QStringLiteral("DesiTab"),
                                                               QStringLiteral("Transfo %1").arg(run));
                                  for (QTreeView* view : form.findChildren<QTreeView*>())
                                      if (auto* grid = dynamic_cast<platform::TcxDBVerticalGrid*>(view))
                                          if (auto* row = grid->RowByFieldName(QStringLiteral("DesiTab")))
                                              row->Properties().EditProperties().OnChange(row);
                                  timer.restart();
                                  form.BtnOK->click();
                                  return true;
                              });
        timer.start();
        ShowBoard(ctx, QStringLiteral("TR1"), QString());
        trOk.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    Report("TR1's transformer form opened, every page laid out", trOpen, 300);
    Report("TR1's transformer form OK, transformer and feeder written", trOk, 100);

    // The busbar trunking's form.
    std::vector<double> kanOpen, kanOk;
    for (int run = 0; run < 11; ++run) {
        TKanEditContext ctx{child, child.KanaPrefs(), [&](TKanForm& form) {
                                form.show();
                                for (int i = 0; i < form.PCCanalisation->count(); ++i) {
                                    form.PCCanalisation->setCurrentIndex(i);
                                    QApplication::processEvents();
                                }
                                kanOpen.push_back(double(timer.nsecsElapsed()) / 1e6);
                                form.Dataset().SetFieldValue(QStringLiteral("DesiKan"),
                                                             QStringLiteral("Canalisation %1").arg(run));
                                auto* row = form.InspKana->RowByFieldName(QStringLiteral("DesiKan"));
                                row->Properties().EditProperties().OnChange(row);
                                timer.restart();
                                form.BtnOK->click();
                                return true;
                            }};
        timer.start();
        ShowKan(ctx, QStringLiteral("KA1"), QString());
        kanOk.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    Report("KA1's trunking form opened, every page laid out", kanOpen, 300);
    Report("KA1's trunking form OK, trunking and feeder written", kanOk, 100);
    return 0;
}
