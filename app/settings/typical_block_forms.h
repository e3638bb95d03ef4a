#pragma once
// The typical-block dialogs: "Blocs de circuits" lists the blocks of the
// typical-block file and draws the symbol lines of the one picked;
// "Nouveau bloc de circuits" asks for a block's reference, designation and
// information and refuses another block's reference.
#include "settings/typical_block_models.h"

#include <QDialog>
#include <QWidget>

#include <functional>
#include <memory>

class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QScrollArea;
class QSplitter;

namespace fer {

class TCirArray;
class TFormPlacement;
class TListSchmType;
class TSymboles;

// Reads block `position` (1-based) of the typical-block file; false when it cannot be read.
using TBlockReader = std::function<bool(int position, TCirArray& records)>;

// The drawing of one block: its circuits left to right, each one's symbols top to bottom.
class TBlockPanel : public QWidget {
    Q_OBJECT
public:
    explicit TBlockPanel(QWidget* parent = nullptr) : QWidget(parent) {}
    void SetDrawing(TBlockDrawing drawing, const TSymboles* symbols);
    const TBlockDrawing& Drawing() const { return FDrawing; }
    int TailleSymboles() const { return FTaille; }
    // Takes `height` and the width the block's circuits need at that height.
    void SizeTo(int height);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TBlockDrawing FDrawing;
    const TSymboles* FSymbols = nullptr;
    int FTaille = 0;
};

class TBlockForm : public QDialog {
    Q_OBJECT
public:
    // `symbols`: the active project's library, else the program's.
    TBlockForm(const TListSchmType& blocks, TBlockReader reader, const TSymboles* symbols, QWidget* owner = nullptr);
    ~TBlockForm() override;
    QListWidget* BlocksName() const { return FBlocksName; }
    TBlockPanel* Panel() const { return FPanel; }
    // The position of the selected block (list index + 1), -1 when none.
    int SelectedBlock() const;
    // Reads and draws the block of list row `row`.
    void ShowBlock(int row);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void done(int r) override;

private:
    void Resize();
    TBlockReader FReader;
    const TSymboles* FSymbols;
    QListWidget* FBlocksName = nullptr;
    QSplitter* FSplitter = nullptr;
    QScrollArea* FScroll = nullptr;
    TBlockPanel* FPanel = nullptr;
    std::unique_ptr<TCirArray> FCirArray;
    std::unique_ptr<TFormPlacement> FPlacement;
    bool FFirstShow = true;
};

class TBlocNameForm : public QDialog {
    Q_OBJECT
public:
    explicit TBlocNameForm(const TListSchmType& blocks, QWidget* owner = nullptr);
    void FirstInit(const QString& reference, const QString& designation, const QString& infos);
    const TBlocNameModel& Model() const { return FModel; }
    QLineEdit* NameEdit() const { return FName; }
    QLineEdit* DesignationEdit() const { return FDesignation; }
    QPlainTextEdit* InfosEdit() const { return FInfos; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int r) override;

private:
    TBlocNameModel FModel;
    QLineEdit* FName = nullptr;
    QLineEdit* FDesignation = nullptr;
    QPlainTextEdit* FInfos = nullptr;
};

// Opens "Nouveau bloc de circuits" prefilled with the three texts; true and
// the texts entered when closed with OK. Under the dialog test hook the hook
// answers the reference (an input named after the dialog), checked as the
// dialog checks it.
bool AskTypicalBlockName(const TListSchmType& blocks, QString& reference, QString& designation, QString& infos,
                         QWidget* owner = nullptr);
// Opens "Blocs de circuits"; the position of the block chosen, -1 when cancelled.
// Under the dialog test hook: an input listing the designations, answered by one of them.
int ChooseTypicalBlockForm(const TListSchmType& blocks, const TBlockReader& reader, const TSymboles* symbols,
                           QWidget* owner = nullptr);

} // namespace fer
