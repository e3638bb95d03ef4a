#pragma once
// The folio record of each page of a folio printer (its title, distribution,
// lines and columns, revision index) and the lines of a dossier's list of
// folios.
#include <QByteArray>
#include <QString>
#include <QVector>
#include <cstdint>
#include <stdexcept>

namespace fer {

class TFerPrinterOutFolio;

// The presentation of a page printed from a file, as the page keeps it.
struct TFolioData {
    QByteArray LogFont; // a LOGFONTW of 92 bytes, empty for none
    uint32_t FontColor = 0;
    int16_t Scale = 0;
    int16_t wfFlags = 0;
};

struct TRFolio {
    QString Title;
    QString Distrib;
    // First and last line, first and last column of the page (1-based).
    int32_t Deb = 0, Fin = 0;
    int32_t FirstChp = 0, LastChp = 0;
    int32_t NbTable = 0;
    QString Indice;
    double DateIndice = 0;
    bool PremierePage = false;
    int32_t AltModelId = 0;
    TFerPrinterOutFolio* AltPrinterOut = nullptr;
    QString RepereFolio;
    int32_t FolioRecIndex = 0;
    TFolioData FolioData;
};

// One line of the list of folios.
struct TLFolio {
    QString Title;
    QString Indice;
    double DateIndice = 0;
};

class TListFolios {
public:
    // A new zeroed folio appended; its reference.
    TRFolio& Add()
    {
        m_items.append(TRFolio{});
        return m_items.last();
    }
    int Count() const { return int(m_items.size()); }
    void Clear() { m_items.clear(); }
    // A copy of item Index; an index outside the list raises.
    TRFolio GetItems(int index) const
    {
        check(index);
        return m_items[index];
    }
    void SetItems(int index, const TRFolio& value)
    {
        check(index);
        m_items[index] = value;
    }
    TRFolio& operator[](int index)
    {
        check(index);
        return m_items[index];
    }

private:
    void check(int index) const
    {
        if (index < 0 || index >= m_items.size())
            throw std::out_of_range("List index out of bounds (" + std::to_string(index) + ")");
    }
    QVector<TRFolio> m_items;
};

} // namespace fer
