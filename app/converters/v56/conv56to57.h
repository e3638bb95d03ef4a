#pragma once
// Version 5.6 to 5.7: wider catalogue and file names, the power-balance
// options and fields, the supply's arrangement and sub-transient data, the
// receiver factors moved into a circuit's entry data, and the designations of
// locked supplies' transformer links; the settings file of 5.6 follows.
#include "converters/ansi_project_file.h"
#include "converters/side_files.h"

#include <memory>

namespace fer {

class TStep56To57 : public TAnsiStep {
public:
    TStep56To57();
    void Begin(bool installee, bool readOnly, const TConverterContext& ctx) override;
    QByteArray Infos(const QByteArray& old) const override;
    QByteArray Config(const QByteArray& old, bool isAfr) const override;
    QByteArray OptCalc(const QByteArray& old, bool isAfr) const override;
    QByteArray Source(const QByteArray& old) const override;
    void SourceMarked(QByteArray& source) const override;
    QByteArray Tab(const QByteArray& old) const override;
    QByteArray Kan(const QByteArray& old) const override;
    QByteArray Cir(const QByteArray& old, const TAnsiCircuitLists& lists) const override;
    void CirMarked(QByteArray& cir) const override;
    QByteArray Chem(const QByteArray& old) const override;
    QByteArray Indice(const QByteArray& old) const override;
    QByteArray PrintParams(const QByteArray& old) const override;

private:
    TConverterContext m_ctx;
};

std::unique_ptr<TAnsiProjectFile> MakeFerFile56(TConverterContext ctx);
bool ConvertCfg56(QByteArray& image, TCertify& autentic, const TConverterContext& ctx);
bool ReadNormeInfos56(QIODevice& file, TNormeInfos& out);

// A style file of style version 8 rewritten as version 9, its diagram
// circuits in wider slots; a record that counts more than nine is dropped with a note.
bool ConvertStyV8(int version, const QString& fileName, QString* error = nullptr, QStringList* notes = nullptr);
// Typical blocks of version 0x0700 (5.6 items, 4313-byte slots) to 0x0800.
bool ConvertSchmTypV7(QIODevice& source, QIODevice& dest);
} // namespace fer
