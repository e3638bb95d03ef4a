#pragma once
// The base of a project window's work views (quick-entry grid, board diagram,
// general diagram, cable routes): the operations through which the project
// window drives whichever view is shown, edit commands that work on any grid
// of the project window, and the distribution the view last prepared.
//
// A work view is a widget that is never shown itself: its top panel (Panel1,
// declared by each view) moves into the project window. Window messages to the
// view are calls of Message.
#include "controls/view_command_state.h"
#include "document/cur_distrib.h"

#include <QPixmap>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>

namespace fer {

class TCirArray;
class TCustomFSpread8;
class TProjectDocument;
struct TRecCir;

class TWorks : public QWidget {
    Q_OBJECT
public:
    // The document's view parent (the project window's host widget) owns the view.
    explicit TWorks(TProjectDocument* owner);

    TProjectDocument* FCurAffaire = nullptr; // the project window (not owned)
    TCurDist FOldCurTab;              // the distribution the view last prepared; zeros: none
    // The view's top panel (a child of the view until the window takes it).
    QWidget* Panel1 = nullptr;

    // The first preparation of the view once its project is loaded.
    virtual void FirstInit() {}
    // Empties the view's record datasets; only the board diagram has them.
    virtual void ClearDatasets() {}

    // Every view gives these.
    virtual void ActiveWork(bool actif) = 0;
    virtual void ValidateBoundsRect() {}
    virtual void FocusWork() = 0;
    // Empties the board diagram's datasets when the current distribution is another
    // than the one prepared, then remembers the current one.
    virtual void BeforChangeCurTab(const TCurDist& value);
    virtual void AfterChangeCurTab(const TCurDist& value) = 0;
    // Circuit Num of the current distribution as the view holds it (0: at the
    // active cell, -1: the new circuit after the last); 0 when filled.
    virtual int32_t GetCurrentCir(int32_t num, TRecCir& recCir) = 0;
    virtual void EditCir() = 0;
    // The main window's Delete, Cut, Paste and Copy on the project window's active control.
    virtual bool DoDelete();
    virtual void DoCut();
    virtual void DoPaste();
    virtual void DoCopy();
    virtual int32_t DistributionAval() = 0;
    // An edit the view holds that the project does not have yet (a cell being
    // typed, a changed row not left); committing hands it to the project
    // (false when the project refused it: it stays pending).
    virtual bool HasPendingEdit() const { return false; }
    virtual bool CommitPendingEdit() { return true; }
    virtual void DoAfterBusy() {}
    virtual void Affectation(uint8_t etendue, int32_t aValue, const QString& undoText,
                             const std::function<bool(TRecCir& rec, int32_t num, int32_t value)>& affect)
    {
        (void)etendue, (void)aValue, (void)undoText, (void)affect;
    }
    // What a drag of the circuits of `records` shows, whichever view they are
    // dragged from: the board diagram's picture of their columns; null from
    // the other views and when none of them is in the board diagram.
    virtual QPixmap BlockDragPicture(const TCirArray& records)
    {
        (void)records;
        return QPixmap();
    }
    // Clears the prepared distribution: the next activation rebuilds the view.
    void InitOldCurTab() { FOldCurTab = TCurDist{}; }
    // The view had its first preparation.
    bool Initialised() const { return m_initialised; }

    // What the view tells the command rules of its active cell and selection;
    // a view without cells tells nothing.
    virtual TViewCommandState CommandState() { return {}; }

    // A window message sent to the view; the base answers none of them.
    virtual intptr_t Message(uint32_t msg, intptr_t wParam, intptr_t lParam)
    {
        (void)msg, (void)wParam, (void)lParam;
        return 0;
    }

protected:
    // A grid that fills Panel1, under the object name `objectName`.
    TCustomFSpread8* MakePanelGrid(const QString& objectName);
    // Gives the focus to `grid` when it is shown.
    static void FocusGrid(TCustomFSpread8* grid);
    // The step every first preparation starts with: the view counts as
    // prepared and no distribution is prepared yet.
    void MarkInitialised()
    {
        m_initialised = true;
        InitOldCurTab();
    }

    bool m_initialised = false;
};

} // namespace fer
