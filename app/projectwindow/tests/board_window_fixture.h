#pragma once
// A copy of the shipped sample opened in a project window that shows its
// board diagram, for the tests that work the diagram as a user does.
#include "boarddiagram/unif_tab.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/project_undo.h"
#include "projectwindow/project_window.h"
#include "projectwindow/work_views.h"
#include "helpers/rec_array.h"
#include "records/tt_rec.h"
#include "services/main_window_services.h"
#include "sample_project_fixture.h"

#include <QApplication>
#include <QStringList>
#include <memory>
#include <vector>

namespace fer::test {

// The program's typical-block store, kept in memory.
struct BlockStore : TMainWindowServices {
    std::vector<std::vector<TTRec>> blocks;
    bool AddTypicalBlock(const TCirArray& records) override
    {
        std::vector<TTRec>& block = blocks.emplace_back();
        for (int i = 0; i < records.Count(); ++i)
            block.push_back(records.Items(i));
        return true;
    }
    bool ReadTypicalBlock(int number, TCirArray& records) const override
    {
        if (number < 1 || number > int(blocks.size()))
            return false;
        records.Clear();
        for (const TTRec& item : blocks[size_t(number - 1)])
            records.Add(item);
        return true;
    }
};

struct BoardWindowTest : ProjectFolderTest {
    std::unique_ptr<TProjectWindow> w;
    TUnifTab* board = nullptr;

    // The window opened on the sample and shown with its board diagram.
    void OpenBoard()
    {
        w = std::make_unique<TProjectWindow>();
        ASSERT_TRUE(w->Open(CopySample(dir)));
        board = static_cast<TUnifTab*>(Doc().FWorks[1]);
        w->ShowView(TShowVision::tvUnifTab);
        w->resize(1200, 900);
        w->show();
        QApplication::processEvents();
    }
    TMDIChild& Doc() { return w->Document(); }
    QStringList Steps() { return Doc().FProjectUndo->Journal().ListeUndo(); }
    void Undo() { Doc().FProjectUndo->HandleUndoMessage(0); }
    // The grid column (1-based) named `mark`, 0 when none.
    int Col(const QString& mark) const
    {
        for (int i = 0; i < board->FModel->SymbScr.Count(); ++i)
            if (board->FModel->SymbScr.At(i).Name == mark)
                return i + 1;
        return 0;
    }
};

} // namespace fer::test
