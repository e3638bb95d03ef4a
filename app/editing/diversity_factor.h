#pragma once
// The diversity factor of a board, transformer or busbar trunking offered to
// the busbar circuits that hang from it, as their simultaneity factor, through
// the dialog "Affecter le coefficient de foisonnement".
#include <QDialog>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;

namespace fer {

class TProjectDocument;
union TTRec;

struct TKFoistCandidate {
    QString repere;
    float kSimult = 0;
};

// The busbar circuits of the written distribution `rec` whose simultaneity
// factor differs from its diversity factor `factor` (read from the record), in
// list order; a busbar missing from the circuit dictionary is not offered.
std::vector<TKFoistCandidate> KFoistCandidates(TProjectDocument& doc, const TTRec& rec, float& factor);
// The dialog's caption and items for `factor` and `candidates` (locale decimal separator).
QString KFoistCaption(float factor);
QStringList KFoistItems(const std::vector<TKFoistCandidate>& candidates);
// Gives `factor` to the busbar circuits named, straight into their records.
void ApplyKFoist(TProjectDocument& doc, float factor, const QStringList& reperes);

// Asks which of the items to check: the checked positions, none when cancelled.
using TKFoistChooser = std::function<std::optional<std::vector<int>>(const QString& caption, const QStringList& items)>;
// The dialog of the program; tests set their own.
extern TKFoistChooser g_KFoistChooser;

// The whole offer after a distribution record `rec` was written.
void ApplykFoist2Jdb(TProjectDocument& doc, const TTRec& rec);

class TAffectKFoistFrm : public QDialog {
    Q_OBJECT
public:
    TAffectKFoistFrm(QWidget* owner, const QString& caption, const QStringList& items);

    QLabel* Label1 = nullptr;
    QListWidget* CircuitsJdb = nullptr;
    QPushButton* BtnOk = nullptr;
    QPushButton* BtnCancel = nullptr;
    QPushButton* Button1 = nullptr;

    // Checks every item, or unchecks every one with Shift held.
    void Button1Click(bool shiftDown);
    std::vector<int> Checked() const;
};

} // namespace fer
