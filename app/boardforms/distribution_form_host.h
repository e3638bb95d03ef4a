#pragma once
// What a distribution form tells the window its pages are docked in: the
// circuit sheet (the circuit being edited feeds the distribution) or the
// supply dialog (the supply feeds the main board). A form shown by itself
// has no host.
namespace fer {

class IDistributionFormHost {
public:
    virtual ~IDistributionFormHost() = default;

    // The form's visible pages changed: the host rebuilds its own navigation
    // list from the docked pages (the circuit sheet's ReinitItemsPanel(true),
    // the supply dialog's InitItemsPanel).
    virtual void ReinitItemsPanel() = 0;
    // The docked distribution now needs a recalculation (the circuit sheet's
    // EstARecalculer, the supply dialog's SetARecalculer(true)).
    virtual void EstARecalculer() = 0;
    // The host's own calculation of the item being edited, run before a check
    // reads the calculation workspace (the circuit sheet's BtnCalculClick);
    // a host without one does nothing.
    virtual void BtnCalculClick() {}
    // The host's OK button: the form asks for the edit to be accepted.
    virtual void BtnOKClick() {}
};

} // namespace fer
