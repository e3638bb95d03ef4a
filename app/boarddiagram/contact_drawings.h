#pragma once
// The drawings of a circuit's auxiliaries: a coded auxiliaries text read as
// contacts (a count, a contact code and the kind of contact drawing) laid out
// in a row of contact blocks with their labels. The contact blocks and the
// codes' designations come from a maker's catalogue tool; this system has
// none, so the controller never counts as ready and the diagram writes the
// auxiliaries as text. The reading and the layout stand on their own.
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace fer {

// One contact of a drawing.
struct Type_Base {
    int32_t Qte = 1;
    QString Code_Symbole; // the kind of contact drawing
    QString Code_Libelle; // the contact code
    QString Libelle;      // its label
};

struct TCodification_Auxiliaire {
    QString Code, Libelle, Designation;
};

// One contact block placed in a drawing, with its attributes (those with a value).
struct TContactInsert {
    QString block;
    double x = 0, y = 0;
    QString info1;
    struct Attribute {
        QString tag, value;
        double x = 0, y = 0, height = 0, angle = 0;
    };
    std::vector<Attribute> attributes;
};

// The contacts of a coded text: items parted by "+" when there is one, else
// by ";"; a count before the first "*", space or no-break space (1 without);
// brackets dropped; the code before the first "|" (else "-") and the kind
// after it (the whole rest a kind without a code). `label` gives a code's
// label. A count that is no whole number raises EConvertError.
std::vector<Type_Base> ParseAuxiliaries(const QString& text, const std::function<QString(const QString& code)>& label);

// The blocks of the contacts from x = 0, in their order or from the last
// (right to left): each contact with a kind `Qte` times, as the block
// "dwgTkr_aux_" + kind, "dwgTkr_aux_300" 4.2 lower; x moving on by the block's
// width plus 4. `blockWidth` gives the width of a block of the library
// (none: the block is missing, nothing is placed and x stays).
std::vector<TContactInsert> LayoutContacts(const std::vector<Type_Base>& contacts, bool leftToRight,
                                           const std::function<std::optional<double>(const QString& block)>& blockWidth);

// The names of the 22 contact blocks, in the library's order.
std::vector<QString> ContactBlockNames();

class TControleur_Contacts {
public:
    // The catalogue tool's codification database was found and opened;
    // never on this system (no catalogue tool, no database password built in).
    bool ControleurOk = false;
    QString FCurrentLanguage;
    bool FLeftToRight = true;
    QString FR11;
    std::vector<Type_Base> List_Base;
    std::vector<TCodification_Auxiliaire> List_Codification;

    // The program's controller.
    static TControleur_Contacts& Instance();

    // The drawing of a coded text: its contact blocks from the library.
    const std::vector<TContactInsert>& Graphic(const QString& text, bool leftToRight);
    const std::vector<TContactInsert>& Graphic() const { return m_drawing; }
    void Purge() { m_drawing.clear(); }
    // A code's record (an empty one when the code is unknown).
    TCodification_Auxiliaire GetCodification(const QString& code) const;
    void AddCodification(const TCodification_Auxiliaire& record) { List_Codification.push_back(record); }
    // One contact block of the library and its width.
    void AddContactBlock(const QString& name, double width);
    // For each contact of the drawing with a code: its label in five
    // characters, a tab, " : ", the code's designation, CR LF.
    QString GetLegende() const;

private:
    std::vector<std::pair<QString, double>> m_blocks;
    std::vector<TContactInsert> m_drawing;
};

} // namespace fer
