#pragma once
// The hover card of the general diagram: a small card over the grid for the
// circuit under the pointer (its mark, its calculation kind and why it was
// not calculated, written upwards, with its lock and calculation state),
// fading in. The pointer goes through it to the grid.
#include <QString>
#include <QTimer>
#include <QWidget>

namespace fer {

class TProjectDocument;
struct TCir;

// What the card shows for a mark: a circuit of the project, or a supply.
struct THoverCardContent {
    bool Shown = false; // neither a circuit nor a supply: nothing is drawn
    bool IsCircuit = false;
    QString Text;
    bool Locked = false;
    uint8_t State = 0;
};
THoverCardContent HoverCardContent(TProjectDocument& doc, const QString& mark);

// Where the card goes for a node's first cell (col, row): one cell left of
// it, two cells wide, over n rows (5 a sub-busbar circuit, 6 another circuit,
// 5 a supply, 0 a distribution: no card). The rows, 0 for none.
int HoverCardRows(bool supply, bool distribution, uint8_t recept);

class TMyCustomControl : public QWidget {
public:
    explicit TMyCustomControl(QWidget* parent);

    QTimer* Timer1 = nullptr;
    int FAlphaBlendValue = 55;
    // Shows or hides the card: hidden below a zoom of 30; nothing changes while
    // the project does not display the calculation kinds.
    void Visibilite(bool value, int trackZoom, bool displayCalculType);
    void SetaCir(TProjectDocument* doc, const QString& mark);
    const THoverCardContent& Content() const { return m_content; }
    const QString& Mark() const { return m_mark; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void tick();
    THoverCardContent m_content;
    QString m_mark;
};

} // namespace fer
