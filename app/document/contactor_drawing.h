#pragma once
// While a project's board diagram draws the contactor of circuit CellToDraw,
// the field codes of the contactor's images name the circuit's contactor
// fields. The diagram marks the project for the time it draws one.
namespace fer {

class TProjectDocument;

bool IsContacteurToDraw(const TProjectDocument& doc);

// Marks `doc` as drawing a contactor for the scope's lifetime.
class TContacteurToDraw {
public:
    explicit TContacteurToDraw(const TProjectDocument& doc);
    ~TContacteurToDraw();
    TContacteurToDraw(const TContacteurToDraw&) = delete;
    TContacteurToDraw& operator=(const TContacteurToDraw&) = delete;

private:
    const TProjectDocument& m_doc;
    bool m_was;
};

} // namespace fer
