#pragma once
// The page "Risques Arc Flash" of the board and transformer forms: the
// arc-flash study of the form's board in the study window's panel, run when
// the page is first shown; the form's OK commits what the study wrote, its
// cancel rolls it back.
#include <QObject>

class QTabWidget;
class QWidget;

namespace fer {

class TArcFlashFrm;
class TDistributionFormBase;

class TArcFlashPage : public QObject {
    Q_OBJECT
public:
    // Adds the page to the form's pages.
    explicit TArcFlashPage(TDistributionFormBase& form);
    ~TArcFlashPage() override;

    QWidget* Page() const { return FPage; }
    TArcFlashFrm* Study() const { return FStudy; }
    // The study of the board as the form now holds it.
    void Run();
    bool Modified() const;

private:
    void Commit(bool keep);

    TDistributionFormBase& FForm;
    QWidget* FPage = nullptr;
    TArcFlashFrm* FStudy = nullptr;
    bool FRun = false;
};

} // namespace fer
