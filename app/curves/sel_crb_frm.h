#pragma once
// The selectivity-curves panel, as the project document uses it: the circuit
// that it shows.
namespace fer {

struct TRecCir;

class TSelCrbFrm {
public:
    virtual ~TSelCrbFrm() = default;
    virtual bool IsVisible() const { return false; }
    // Binds the panel to the circuit and refreshes its curves.
    virtual void SetRecCir(const TRecCir& rec) { (void)rec; }
    // Shown or hidden.
    virtual void SetVisible(bool visible) { (void)visible; }
};

} // namespace fer
