#pragma once
// The dialog "Trier les distributions": the kind of sort of the
// distribution tree and its order; the order is offered for every kind but
// the diagram's.
#include "services/fatal_quit.h"

#include <QDialog>

#include <memory>

class QButtonGroup;
class QGroupBox;

namespace fer {

class TFormPlacement;

class TTriDistForm : public QDialog {
    Q_OBJECT
public:
    // Kinds in their order: creation, diagram, mark, kind of distribution,
    // power, consumption, availability.
    static constexpr int kSuivantSchema = 1;

    TTriDistForm(QWidget* owner, const TAppRegistryStorage& storage);
    ~TTriDistForm() override;
    static TTriDistForm* CreateDlg(QWidget* owner, const TAppRegistryStorage& storage);

    int TypeTri() const;
    int OrdreTri() const;
    void SetTypeTri(int index);
    void SetOrdreTri(int index);
    QGroupBox* RGOrdreTri() const { return FOrdre; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ApplyRule();
    QGroupBox* FType = nullptr;
    QGroupBox* FOrdre = nullptr;
    QButtonGroup* FTypes = nullptr;
    QButtonGroup* FOrders = nullptr;
    std::unique_ptr<TFormPlacement> FPlacement;
};

} // namespace fer
