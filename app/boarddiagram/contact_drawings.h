#pragma once
// The drawings of a circuit's auxiliaries: a coded auxiliaries text read as
// contacts (a count, a contact code and the kind of contact drawing) laid out
// in a row of contact blocks with their labels. The contact blocks and the
// codes' designations come from a maker's catalogue tool, in its data folder:
// its codification database (opened read-only, with the tool's password
// taken from the settings), its template and one drawing per contact kind.
// Without the database the controller is not ready and the diagram writes
// the auxiliaries as text. The tool's drawings are DWG files, which nothing
// here reads: they are refused with a message and draw nothing.
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace platform {
class SqlConnection;
}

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

// The catalogue tool's data folder, with a trailing separator: the value
// "PathBDD" of the local machine's key "SOFTWARE\Orvo\TKR\<v>.1" (v 5, else
// "<v>.0") for the tool's major version v, when the key opens; else
// "C:\ProgramData\Orvo\TKR\5.1\".
QString GetPathBaseTarnel(uint8_t tkrVersion);

// The catalogue tool's files in its data folder `folder`.
QString ContactDatabaseFile(const QString& folder);
QString ContactTemplateFile(const QString& folder);
QString ContactDrawingFile(const QString& folder, const QString& block);

class TControleur_Contacts {
public:
    TControleur_Contacts();
    ~TControleur_Contacts();
    TControleur_Contacts(const TControleur_Contacts&) = delete;
    TControleur_Contacts& operator=(const TControleur_Contacts&) = delete;

    // The catalogue tool's codification database was found and opened.
    bool ControleurOk = false;
    QString FPathBaseTarnel;
    QString FCurrentLanguage;
    bool FLeftToRight = true;
    QString FR11;
    std::vector<Type_Base> List_Base;
    std::vector<TCodification_Auxiliaire> List_Codification;

    // The program's controller, made at its first use from the catalogue
    // tool's folder and password of the main window's settings.
    static TControleur_Contacts& Instance();

    // The tool's messages (a missing template, a drawing refused); unset:
    // the program's message box.
    std::function<void(const QString&)> OnMessage;
    // The controller of the catalogue tool in data folder `folder`: its
    // codification database opened read-only when it is there (`password`,
    // the tool's database password, serves a database that has one; SQLite
    // has none), then its contact library loaded.
    void Create(const QString& folder, const QString& password);
    // The contact drawings of the data folder as blocks of the library: the
    // template first, then each of the 22 kinds whose drawing is there.
    void LoadContactLibrary();
    // The codes of the codification database, once: each row's code, its
    // label (the code translated into FCurrentLanguage, else the row's),
    // its designation. A failure keeps the codes read so far.
    void LoadCodifications();
    // The translation of a code followed by ";" into a language (the
    // program's auxiliaries translator; unset: that of the main window).
    std::function<QString(const QString& codes, const QString& language)> Translate;

    // The drawing of a coded text: its contact blocks from the library.
    const std::vector<TContactInsert>& Graphic(const QString& text, bool leftToRight);
    const std::vector<TContactInsert>& Graphic() const { return m_drawing; }
    void Purge() { m_drawing.clear(); }
    // A code's record (an empty one when the code is unknown); the codes
    // are loaded first when none are.
    TCodification_Auxiliaire GetCodification(const QString& code);
    void AddCodification(const TCodification_Auxiliaire& record) { List_Codification.push_back(record); }
    // One contact block of the library and its width.
    void AddContactBlock(const QString& name, double width);
    // For each contact of the drawing with a code: its label in five
    // characters, a tab, " : ", the code's designation, CR LF.
    QString GetLegende() const;

private:
    void message(const QString& text) const;
    TCodification_Auxiliaire codification(const QString& code) const;
    std::unique_ptr<platform::SqlConnection> FDatabase;
    bool m_codesLoaded = false;
    std::vector<std::pair<QString, double>> m_blocks;
    std::vector<TContactInsert> m_drawing;
};

} // namespace fer
