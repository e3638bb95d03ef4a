#pragma once
// The selectivity-curves panel, as the project document uses it: the project
// and the circuit that it shows, and the window it stays above.
class QWidget;

namespace fer {

class TProjectDocument;
struct TRecCir;

class TSelCrbFrm {
public:
    virtual ~TSelCrbFrm() = default;
    virtual bool IsVisible() const { return false; }
    // Binds the panel to the circuit and refreshes its curves.
    virtual void SetRecCir(const TRecCir& rec) { (void)rec; }
    // Shown or hidden.
    virtual void SetVisible(bool visible) { (void)visible; }
    // The project whose circuits the panel shows. Another project clears the
    // circuit shown; none leaves the panel empty until a project is given.
    virtual void SetCurDoc(TProjectDocument* doc) { (void)doc; }
    virtual TProjectDocument* CurDoc() const { return nullptr; }
    // A modal window (the circuit sheet) the panel is kept above while it is
    // open, so that the panel still answers the mouse; none, or the window
    // closing, gives the panel back to its owner.
    virtual void KeepAbove(QWidget* modal) { (void)modal; }
};

} // namespace fer
