#pragma once
// The symbol library of the older files: an ordered list of up to 256
// symbols, each with a one-byte id, its classification and its drawing (a
// picture stream). Read from and written to the library stream (".BIB",
// ".HLB", the library chunk of the older projects), read from the native
// format of the 16-bit era, loaded from the symbol table of a symbol
// database; a symbol's drawing is rendered into a metafile on demand.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace platform {
class SqlConnection;
class TMetafile;
} // namespace platform

namespace fer::v16 {

#pragma pack(push, 1)
struct [[gnu::packed]] TRecSymbole {
    std::uint8_t id;      // 1..255; 0 a blank
    std::uint8_t sFnc;    // function
    std::int16_t Genre;   // kind
    std::uint8_t Cont;    // continuity
    std::uint8_t Cont2;   // second continuity
    std::uint8_t Complem; // complement
    std::uint8_t Code[7]; // short code, length-prefixed, at most 6 characters
    std::uint16_t Filler;
    std::int16_t Left, Top, Right, Bottom; // drawing bounds
    std::uint8_t FillerP[4];
};
#pragma pack(pop)
static_assert(sizeof(TRecSymbole) == 28);

class TSymbole {
public:
    TSymbole();
    ~TSymbole();
    TRecSymbole FSymbole{};
    QByteArray FPictStream; // the picture stream
    QString FGUID;
    bool FIsEmpty = true;

    int id() const { return FSymbole.id; }
    QString Code() const;
    // The metafile rendered from the picture stream, rendered on first use.
    const platform::TMetafile& Image();
    bool HasImage() const { return bool(FImage); }
    void DestroyImage();
    // Renders `stream` (the symbol's own when empty) into the image; true when nothing was drawn.
    bool StreamToGraphic(const QByteArray& stream = QByteArray());
    // Renders a drawing of the native 16-bit format into the image.
    void RenderNative(const QByteArray& drawing);

private:
    std::unique_ptr<platform::TMetafile> FImage;
};

class TBibliot {
public:
    TBibliot();
    ~TBibliot();

    int Count() const { return int(m_items.size()); }
    TSymbole* Items(int index) const { return m_items.at(std::size_t(index)).get(); }
    // Appends a symbol whose record is all zero.
    TSymbole* Add();
    void Delete(int index);
    void Clear();
    // The first symbol of that id; the blank symbol when none.
    TSymbole* Symb(int id) const;
    // The symbol at list index `id`; true when its id is not 0.
    bool GetSymb(int id, TSymbole*& s) const;
    int IndexOf(const QString& guid) const;
    int ImageCount() const { return int(m_imageOrg.size()); }
    int Image(int index) const;
    TSymbole* ImageItems(int index) const { return Symb(Image(index)); }
    const QByteArray& ImageOrg() const { return m_imageOrg; }
    int SearchID(int afnc, int agenre, int acaract, int acont) const;
    void DeleteBlank();

    int Version() const { return m_version; }
    int MaxId() const { return m_maxId; }
    int NullSymb() const { return -1; }
    int DefId() const { return m_defId; }
    TSymbole* Blanck() const { return m_blank.get(); }

    // The library stream; a stream without the signature is read in the native 16-bit format.
    void LoadFromStream(const QByteArray& stream);
    // Nothing for an empty library. A picture stream that does not fit the
    // 16-bit length of an entry is written empty, with a line in `log`.
    QByteArray SaveToStream(QStringList* log = nullptr);
    bool LoadFromFile(const QString& fileName);
    bool SaveToFile(const QString& fileName, QStringList* log = nullptr);
    // From the symbol table of a symbol database; false when a step failed
    // (the library is then partly filled).
    bool LoadFromBib32(platform::SqlConnection& db, const QString& table);

private:
    void ReadNative(const QByteArray& s);

    std::vector<std::unique_ptr<TSymbole>> m_items;
    std::unique_ptr<TSymbole> m_blank;
    QByteArray m_imageOrg;
    QByteArray m_signat;
    int m_version = 0, m_oldVersion = 0, m_maxId = 255, m_defId = 0;
};

// The signature of a signed library stream.
QByteArray LibrarySignature();

} // namespace fer::v16
