#pragma once
// The standard choice grid: a frame listing the installation standards grouped
// by family, placed by its owner inside a pop-up under a standard combo. A
// left click or Enter on a standard closes the pop-up and hands its name to
// the owner; Escape or any other click only closes the pop-up.
#include "settings/standard_choice_model.h"

#include <QWidget>
#include <functional>

class QStandardItemModel;
class QTreeView;
class QMenu;
class QModelIndex;

namespace fer {

class TChoixNorme : public QWidget {
public:
    explicit TChoixNorme(QWidget* parent = nullptr);

    // Asks the owner to close the pop-up that holds the frame.
    std::function<void()> OnClosePopup;
    // Hands the chosen standard's name to the owner.
    std::function<void(const QString& name)> OnChoose;

    // Takes the parent's width and fills the grid once for the supply nature,
    // focusing `nameNorme`.
    void UpdateNorme(const TGestionNormes& normes, uint8_t natSource, const QString& nameNorme);
    // The same from lists already read (tests and owners that hold them).
    void UpdateNorme(const QStringList& descriptions, const QStringList& names, const QStringList& families,
                     const QString& nameNorme);

    const TChoixNormeModel& Model() const { return FModel; }
    QTreeView* Grid() const { return FGrid; }
    // The standard's name of the focused record; empty when none is focused.
    QString FocusedValue() const;

    void Toutdevelopper1Click();
    void Toutreduire1Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void TakeParentWidth();
    void ShowModel();
    void Choose(const QModelIndex& index);
    void ClosePopup();

    TChoixNormeModel FModel;
    QTreeView* FGrid = nullptr;
    QStandardItemModel* FItems = nullptr;
    QMenu* FMenu = nullptr;
};

} // namespace fer
