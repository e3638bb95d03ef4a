#pragma once
// A breaker chosen in the costing tool, found again in the loaded
// manufacturer file: the tool describes the device by its families, ratings
// and poles, the program's choice works on its internal reference. The tool
// is absent on this system, so nothing calls this; it is kept whole.
#include "protection/device_files.h"
#include "records/packed_types.h"

#include <QString>

namespace fer {

class TListNameValue;
class TProjectDocument;

// A residual-current request (the import's is always empty).
struct TDDRImportRequest {
    bool flag = false;
    double sensitivity = 0;
    int code = 0;
};

// Whether the arrangement of a pole code is allowed on a record: the code's
// position in the pole list (0-based) is the flag's position less one.
bool IsCodePoleDisponible(int poleCode, const RangeArray<Bool8, 1, 8>& poles, const TListNameValue& poleList);
// Whether a record's residual-current data can give the request.
bool VerifDDRImport(const RangeArray<Bool8, 1, 4>& ddr, int position, double irDiffMax, double irDiffMin,
                    const TDDRImportRequest& request);

// The internal reference of the first record of the kind's loaded file that
// matches the description (families without regard to case, ratings exactly);
// empty when none: then the document's error code is 51 and the fault goes to
// the calculation log under `mark`.
QString ImporteProtTKR(TProjectDocument& doc, TProtFiles& pf, const TListNameValue& poleList, const QString& mark,
                       const QString& fileName, int kind, const QString& famCoupure, const QString& famDecl,
                       const QString& famDDR, double caliBlocCoupure, double calibre, int poleCode,
                       const TDDRImportRequest& request = {});

} // namespace fer
