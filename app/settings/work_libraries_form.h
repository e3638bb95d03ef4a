#pragma once
// "Gestion des bases d'ouvrage": the ordered list of work-library databases
// (*.bbo) consulted, in that order, for the prices of articles the costing
// tool's catalogues lack. TChoixBOList holds the rules; the form binds them.
#include <QDialog>
#include <QStringList>
#include <functional>

class QListWidget;
class QPushButton;

namespace fer {

class TChoixBOList {
public:
    const QStringList& Lines() const { return FLines; }
    void SetLines(const QStringList& lines) { FLines = lines, FSelected = lines.isEmpty() ? -1 : 0; }
    int Selected() const { return FSelected; }
    void Select(int index) { FSelected = index >= 0 && index < FLines.size() ? index : -1; }
    // Appends a file not yet listed; true when it was added.
    bool Insert(const QString& fileName);
    void Delete();
    void MoveUp();
    void MoveDown();
    bool CanMoveUp() const { return FSelected > 0 && FLines.size() >= 2; }
    bool CanMoveDown() const { return FSelected >= 0 && FLines.size() >= 2 && FSelected < FLines.size() - 1; }
    bool CanDelete() const { return FSelected >= 0; }

private:
    QStringList FLines;
    int FSelected = -1;
};

class TChoixBOForm : public QDialog {
public:
    // `userFolder`: the user's work-library folder, where the file choice starts.
    explicit TChoixBOForm(const QString& userFolder = {}, QWidget* parent = nullptr);
    void SetLines(const QStringList& lines);
    QStringList Lines() const { return FList.Lines(); }
    // Chooses the file to add (an open-file dialog by default; tests set it).
    std::function<QString()> ChooseFile;

    void InsBOClick();
    void DelBOClick();
    void MoveUpClick();
    void MoveDownClick();

private:
    void Refresh();
    TChoixBOList FList;
    QString FUserFolder;
    QListWidget* FView = nullptr;
    QPushButton* FIns = nullptr;
    QPushButton* FDel = nullptr;
    QPushButton* FUp = nullptr;
    QPushButton* FDown = nullptr;
};

} // namespace fer
