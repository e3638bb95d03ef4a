#pragma once
// Version 5.4 to 5.5: cable types named after the cable catalogue (with the
// question whether the cables calculated before are kept), standard section
// texts, the device complements and pole permissions, local options of boards
// and busbar trunking completed from the project's, wider diagram blocks and
// pictures, and the designations of locked supplies' transformer links; the
// settings file of 5.4 follows.
#include "converters/ansi_project_file.h"
#include "converters/side_files.h"

#include <QHash>

#include <functional>
#include <memory>

namespace fer {

class TStep54To55 : public TAnsiStep {
public:
    TStep54To55();
    void Begin(bool installee, bool readOnly, const TConverterContext& ctx) override;
    QByteArray Infos(const QByteArray& old) const override;
    QByteArray Config(const QByteArray& old, bool isAfr) const override;
    QByteArray OptCalc(const QByteArray& old, bool isAfr) const override;
    QByteArray Source(const QByteArray& old) const override;
    void SourceMarked(QByteArray& source) const override;
    QByteArray Tab(const QByteArray& old) const override;
    void TabConverted(QByteArray& tab, const QByteArray& oldOptions) const override;
    QByteArray Kan(const QByteArray& old) const override;
    void KanConverted(QByteArray& kan, const QByteArray& oldOptions) const override;
    QByteArray Cir(const QByteArray& old, const TAnsiCircuitLists& lists) const override;
    QByteArray Chem(const QByteArray& old) const override;
    QByteArray Indice(const QByteArray& old) const override;
    QByteArray PrintParams(const QByteArray& old) const override;
    QString CableMaker() const override { return m_fabricant; }

    bool KeepsCables() const { return m_keepCables; }
    void SetKeepCables(bool keep) { m_keepCables = keep; }
    // The catalogue's family for a 5.4 cable type; none: the cable is not found.
    using TCableLookup = std::function<bool(QString& designation, QString& country, QString& maker)>;
    void SetCableLookup(TCableLookup lookup) { m_lookup = std::move(lookup); }

private:
    bool FindCable(QString& designation, QString& country) const;
    // The harmonics fields of a converted supply or circuit, at their offsets.
    void Harmonics(QByteArray& record, int contenuAt, int typeAt, int kAt, int loadedAt, int rateAt) const;
    TConverterContext m_ctx;
    bool m_keepCables = false;
    mutable QString m_fabricant; // the cable maker of the run, at most 5 characters
    TCableLookup m_lookup;
    struct TFound {
        bool found = false;
        QString maker;
    };
    mutable QHash<QString, TFound> m_found; // the catalogue's answers of the run, by question
};

// The number a cable designation gives as its maximum temperature: the
// digits before its "°" (after a "("), 60 when there are none.
std::uint8_t TempCableDeTexte(const QString& text);
// The maximum temperature (70 or 90) of a 5.4 circuit's cable: from the k
// factor of its conductors when its thermal stress and sections are known
// (a standard of code 9 counts from 134, the others 88 to 95 and 142 to
// 144), else from its cable type's text.
std::uint8_t TempMaxCable(const QByteArray& cir54, int codeNorme);
// "<designation>  (<t>°C)", at most 30 characters.
QString DesignationAvecTemperature(const QString& designation, int t);
// A byte doubled less one ("an old 0 gives 255").
inline std::uint8_t DoubledLessOne(std::uint8_t v) { return std::uint8_t(2 * v - 1); }
// The index of the time-current curve of 5.5 from that of 5.4: doubled less one
// for 1 to 253, else `otherwise`.
std::uint8_t IdxTempInter55(std::uint8_t old, std::uint8_t otherwise);
// The phases a board distributes by its contents: "1", "12" or "123".
QString RepartiPhaseOf(std::uint8_t contenu);
// A section written for the standard's lists: "2.5 mm²".
QString SectionNorme(float section);

std::unique_ptr<TAnsiProjectFile> MakeFerFile54(TConverterContext ctx);
bool ConvertCfg54(QByteArray& image, TCertify& autentic, const TConverterContext& ctx);
bool ReadNormeInfos54(QIODevice& file, TNormeInfos& out);
// The access data and standard of a project of 5.3, whose fixed part the 5.4 one follows.
bool ReadNormeInfos53(QIODevice& file, TNormeInfos& out);

// A style file of style version 6 rewritten as version 7.
bool ConvertStyV6(int version, const QString& fileName, QString* error = nullptr, QStringList* notes = nullptr);
// Typical blocks of version 0x0500 (5.4 items, 3195-byte slots) to 0x0600.
bool ConvertSchmTypV5(QIODevice& source, QIODevice& dest);
} // namespace fer
