#pragma once
// The standard cross-section lists of a manufacturer's section table
// (CablesNormeTable): labels, real sections and the reduced sections that go
// with them, held as texts in the decimal convention of the locale captured
// when they were built, and the lookups between sections and labels.
// Positions are 1-based; 0 means not found.
#include "catalogues/catalogue_connection.h"
#include "platform/rtl/format_settings.h"

#include <QChar>
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace fer {

// One row of a section table as the lists take it.
struct TStandardSectionRow {
    QString sectionTxt;
    double sectionReelle = 0;
    double sectionReduite = 0;
    double sectionReduiteUni = 0;
    QString typeCable;
};

class TStandardSections {
public:
    explicit TStandardSections(QChar decimalSeparator = QLatin1Char('.'));

    // Fills the lists from the rows of one table (in rising real section);
    // `nordicRows`, for a "NOR" table, are its rows ordered by reduced section.
    void Load(const QString& idTable, const std::vector<TStandardSectionRow>& rows,
              const std::vector<TStandardSectionRow>& nordicRows = {});
    // Reads the authorised rows of table `idTable`; when it has none, calls
    // `missing` (the warning) and reads the "MM2" table instead.
    void LoadFromDatabase(TCatalogueConnection& db, const QString& idTable,
                          const std::function<void(const QString& idTable)>& missing);

    QChar DecimalSeparator() const { return m_sep; }
    int Dec() const { return m_dec; }
    bool IsAWG() const { return m_isAWG; }
    bool IsMETRIC() const { return m_isMETRIC; }
    bool IsCablesNordiques() const { return m_nordic; }
    double SMinNormeReel() const { return m_sMin; }
    double SMaxNormeReel() const { return m_sMax; }
    int ListNormeCount() const { return int(m_labels.size()); }
    const QStringList& ListeSectNorme() const { return m_labels; }
    const QStringList& ListeSectReelNorme() const { return m_reels; }
    const QStringList& ListeSectReelRedNorme() const { return m_reduced; }
    const QStringList& ListeSectReelRedUniNorme() const { return m_reducedUni; }
    const QStringList& ListeSectNormeCablesNordiques() const { return m_nordicLabels; }
    const QStringList& ListeSectReelNormeCablesNordiques() const { return m_nordicReels; }

    // Texts of numbers.
    QString NormaliseSeparateur(const QString& s) const;
    // A section rounded to the table's decimals (halves to even).
    double Round(double section) const;
    // The lookup text of a section (rounded unless `round` is false).
    QString LookupText(double section, bool round = true) const;
    // A list entry read as a number (0 when it does not read).
    double NumberOf(const QString& text) const;

    // Labels from real sections.
    QString GetSecNorme(double sReel) const;
    QString GetSecNormeSupEgale(double sReel) const;
    QString GetSectionNorme(double sec) const;
    double GetSecReelNorme(const QString& label) const;
    // Positions.
    int GetNumSectionNormeSupEgale(double sec) const;
    // `warn` (the project window's warning; none without one) receives the
    // message and its help topic when a section above the first is missing.
    int GetNumSectNorme(double section, bool isForce, bool isPE,
                        const std::function<void(const QString& msg, int topic)>& warn) const;
    double GetSectIdxNormeReel(int idx) const;
    double GetSectIdxRedNormeReel(int idx, bool singleCoreV54) const;
    // Real sections; `iErrDon` (the project's error code, none without a project)
    // takes 4 when no standard section covers the theoretical one.
    double GetSectionNormeReel(double secTheo, int* iErrDon) const;
    double GetSecRedNormeReel(double secPh, bool singleCoreV54) const;
    // Nordic labels.
    QString GetSecNormeCablesNordiques(double sReel) const;

private:
    int IndexOf(const QStringList& list, const QString& text) const;
    // IndexOf(m_reels, LookupText(section)), kept by the section's bits.
    int ReelIndexOf(double section) const;
    // The first entry of the real list whose number is not below `rounded`, -1 when none.
    int FirstReelNotBelow(double rounded) const;
    void CalcDecimales();

    QChar m_sep;
    platform::TFormatSettings m_fs; // the number conventions of the lists
    int m_dec = 0;
    double m_scale = 1; // 10 to the power -m_dec, by which Round scales
    bool m_isAWG = false;
    bool m_isMETRIC = false;
    bool m_nordic = false;
    double m_sMin = 0;
    double m_sMax = 0;
    QStringList m_labels, m_reels, m_reduced, m_reducedUni, m_nordicLabels, m_nordicReels;
    // The texts and numbers worked out so far: a sizing asks for the same
    // sections again and again. They depend on the conventions above only.
    mutable QHash<quint64, QString> m_textOf[2]; // by the section's bits, [round]
    mutable QHash<QString, double> m_numberOf;
    // What the lookups read of the real and reduced lists at every call: the
    // numbers of their entries (as NumberOf reads them), made with the lists,
    // and the position of a section in the real list, forgotten with the lists
    // and the decimals their texts are rounded to.
    std::vector<double> m_reelNumbers, m_reducedNumbers, m_reducedUniNumbers;
    mutable QHash<quint64, int> m_reelIndexOf;
};

// A label without its unit ("mm²" for metric tables, "kcmil" otherwise); the
// label itself when the unit is missing or first.
QString SectionSansUnite(const QString& label, bool isMetric);

} // namespace fer
