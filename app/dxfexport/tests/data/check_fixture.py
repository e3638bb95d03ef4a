# Reads back the DXF drawings of the fixture page and checks what the export
# promises. Arguments: the drawing files, each followed by its version code.
# Prints one line per failed check and exits 1 when any failed.
import sys

import ezdxf

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)


args = sys.argv[1:]
for path, version in zip(args[0::2], args[1::2]):
    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    check(not auditor.has_errors, f"{path}: audit errors {[str(e.message) for e in auditor.errors]}")
    check(doc.loaded_dxfversion == version, f"{path}: version {doc.loaded_dxfversion} instead of {version}")
    msp = doc.modelspace()
    inserts = [e for e in msp if e.dxftype() == "INSERT" and e.dxf.name.upper() == "SYM"]
    check(len(inserts) == 2, f"{path}: {len(inserts)} inserts of SYM")
    values = {}
    for ins in inserts:
        for a in ins.attribs:
            values.setdefault(a.dxf.tag, []).append(a.dxf.text)
    check("C3" in values.get("CI103", []), f"{path}: attributes {values}")
    check("C4" in values.get("CI103", []), f"{path}: attributes {values}")
    texts = [e.dxf.text for e in msp if e.dxftype() == "TEXT"]
    check("5G10" in texts, f"{path}: texts {texts}")
    solids = [e for e in msp if e.dxftype() == "SOLID"]
    check(len(solids) == 1, f"{path}: {len(solids)} solids")
    check("DASHED" in doc.linetypes, f"{path}: no DASHED line type")
    ellipses = [e for e in msp if e.dxftype() == "ELLIPSE"]
    if version == "AC1009":
        check(not ellipses, f"{path}: an ellipse in an R12 drawing")
    else:
        check(len(ellipses) == 1, f"{path}: {len(ellipses)} ellipses")
    for layer in ("FOLIO", "TEXT", "SCHEMA"):
        check(layer in doc.layers, f"{path}: no layer {layer}")
    five = [e for e in msp if e.dxftype() == "TEXT" and e.dxf.text == "5G10"]
    if five:
        check(five[0].dxf.layer == "SCHEMA", f"{path}: 5G10 on {five[0].dxf.layer}")
        # The page's tenths of a millimetre written as millimetres.
        check(abs(five[0].dxf.insert.x - 100) < 1e-6 and abs(five[0].dxf.insert.y + 60) < 1e-6,
              f"{path}: 5G10 at {five[0].dxf.insert}")
    turned = [e for e in msp if e.dxftype() == "TEXT" and e.dxf.text == "Vertical"]
    check(len(turned) == 1 and abs(turned[0].dxf.rotation - 90) < 1e-6, f"{path}: turned text {turned}")
    block = doc.blocks.get("SYM")
    check(block is not None and any(e.dxftype() == "ATTDEF" and e.dxf.tag == "CI103" for e in block),
          f"{path}: no attribute definition in SYM")
    # The second symbol's attribute lands 30 mm (300 units of the page) right of the first one's.
    points = sorted((a.dxf.insert.x, a.dxf.text) for ins in inserts for a in ins.attribs)
    check(len(points) == 2 and abs(points[1][0] - points[0][0] - 30) < 1e-6, f"{path}: attribute places {points}")
    check(doc.header.get("$INSUNITS") == 4, f"{path}: units {doc.header.get('$INSUNITS')}")

for f in failures:
    print(f)
sys.exit(1 if failures else 0)
