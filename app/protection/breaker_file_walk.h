#pragma once
// The breakers of one loaded manufacturer file converted record after record
// for one set of inputs, as GetDonDisjCir converts them: the walk of a
// protection choice asks for every record of its file. While a
// TBreakerDataScope is open, the file's conversions for these inputs are kept
// in one table by record number; a record changed in memory meanwhile
// (through EditRecord) is converted afresh. When a catalogue was read since
// the walk began, the slot holds other records or another name, the inputs
// changed or no scope is open, each asking goes through GetDonDisjCir.
#include "protection/breaker_data.h"

#include <QString>

namespace fer {

struct TBreakerFileTable;

class TBreakerFileWalk {
public:
    // The file is loaded first when its slot does not hold it.
    TBreakerFileWalk(const TBreakerDataEnv& env, const QString& fileName, int kind, int colNom, int colIT,
                     const TTabOptions& options, TContenu contenu, bool fitSteps = true, int col1TN = 0);
    TBreakerFileWalk(const TBreakerFileWalk&) = delete;
    TBreakerFileWalk& operator=(const TBreakerFileWalk&) = delete;

    // The breaker of 1-based number n, as GetDonDisjCir gives it (all zero
    // for a number beyond the file or a record that cannot be mapped, which
    // is logged at every asking). Valid until the next call.
    const TDonDisjCir& At(int n);
    // The texts of the RefInterne of the last answer as BreakerRefTexts gives
    // them, kept with its conversion; none when the answer was converted
    // afresh. Valid while the scope is open.
    const TRefTexts* ReferenceTexts() const;

    // The first number from `from` to `to` whose record the walk must look at:
    // those passed over are the kept conversions, readable and unchanged, that
    // `refused` turns down or that have no rating, as At would give them
    // (`from` itself when the file's conversions are not kept); beyond `to`
    // when all are passed over. `icn` takes the Icn of the last one passed
    // over with a rating, `icnSet` tells that there was one. When the record
    // it stops at is itself such a conversion, with a rating, that `refused`
    // does not turn down, `kept` is its answer as At would give it (valid
    // until the next asking, ReferenceTexts then giving its texts); else
    // none, and At is to be asked. `refused` is asked of each kept conversion
    // with a rating and must ask nothing of the catalogues.
    template <class F>
    int FirstNotRefused(int from, int to, const F& refused, float& icn, bool& icnSet, const TDonDisjCir*& kept)
    {
        return FirstNotRefusedBy(
            from, to, [](const void* f, const TDonDisjCir& d) { return (*static_cast<const F*>(f))(d); },
            &refused, icn, icnSet, kept);
    }

private:
    using TRefusalCall = bool (*)(const void*, const TDonDisjCir&);
    int FirstNotRefusedBy(int from, int to, TRefusalCall call, const void* refused, float& icn, bool& icnSet,
                          const TDonDisjCir*& kept);

    const TBreakerDataEnv& m_env;
    QString m_file;
    int m_kind, m_colNom, m_colIT, m_col1TN;
    TTabOptions m_options;
    TContenu m_contenu;
    bool m_fitSteps;
    TBreakerFileTable* m_table = nullptr;
    TDonDisjCir m_scratch;
    const TRefTexts* m_ref = nullptr;
};

} // namespace fer
