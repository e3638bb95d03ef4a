#!/usr/bin/env python3
"""Writes the record declarations of the record datasets from the packed record structs.

The record structs (app/records) are the one source of the layouts. This script turns
each record that a dataset shows into its declaration text (one member a line, nested
records written out member by member) and writes, beside it, the table of the members'
offsetof/sizeof expressions that the tests compare with the parsed declaration. A struct
changed without running this script again fails those tests.

Run from the repository root:  python3 app/controls/declarations/gen_record_declarations.py
With --check it writes nothing and fails when the files differ from what it would write.
"""
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
# The folder of the record structs.
RECORD_DIRS = [os.path.join(ROOT, "app", "records")]
OUT_INCLUDES = os.path.join(ROOT, "app", "controls", "tests", "record_layouts_includes.inc")
OUT_CPP = os.path.join(ROOT, "app", "controls", "declarations", "record_declaration_texts.cpp")
OUT_TEST = os.path.join(ROOT, "app", "controls", "tests", "record_layouts.inc")

# (id, dataset record name, C++ root struct, first member, end member (excluded), header note)
DECLARATIONS = [
    ("Circuits", "Circuits", "TRecCir", None, "CirConformite", "circuit record, up to its compliance part"),
    ("CirConforme", "CirConforme", "TRecCir", "CirConformite", "Buffer", "compliance part of the circuit record"),
    ("TRecSource", "TRecSource", "TRecSource", None, None, "supply record"),
    ("TInfoAfr", "TInfoAfr", "TInfoAfr", None, None, "project information"),
    ("TRecIndice", "TRecIndice", "TRecIndice", None, None, "revision index"),
    ("ParametresCalcul", "Parametres", "TOptCalcul", None, None, "calculation options"),
    ("ParametresPref", "Parametres", "TPreferencesAfr", None, None, "project preferences"),
    ("TRecChem", "TRecChem", "TRecChem", None, None, "cable route"),
    # The UPS record with its header, without the reserve at its end.
    ("TDataASI", "TDataASI", "TRecASI", None, None, "UPS record"),
    ("Tableau", "Tableau", "TRecTab", None, None, "board record"),
    ("CanaPrefs", "CanaPrefs", "TRecKan", None, None, "busbar-trunking record"),
    ("TRecSelectiviteHT", "TRecSelectiviteHT", "TRecSelectiviteHT", None, None, "HV selectivity"),
    ("TCertify", "TCertify", "TCertify", None, None, "version header"),
    ("TOptPrintAfr", "TOptPrintAfr", "TOptPrintAfr", None, None, "print parameters"),
    ("TRecCartouche", "TRecCartouche", "TRecCartouche", None, None, "title block of a page"),
    ("TBilan", "TBilan", "TBilan", None, None, "power balance line"),
    ("TRecCoupe", "TRecCoupe", "TRecCoupe", None, None, "cable-route section"),
    ("TRecItineraire", "TRecItineraire", "TRecItineraire", None, None, "route of a circuit"),
    ("TNomCab", "TNomCab", "TNomCab", None, None, "bill of materials: cable"),
    ("TListFolio", "TListFolio", "TListFolio", None, None, "line of the folio list"),
    ("ParametresImpExp", "Parametres", "TParametresImpExp", None, None, "import/export settings"),
    ("TNomProt", "TNomProt", "TNomProt", None, None, "bill of materials: protective device"),
    ("TNomKana", "TNomKana", "TNomKana", None, None, "bill of materials: busbar trunking"),
    ("TNomRecept", "TNomRecept", "TNomRecept", None, None, "bill of materials: receiver"),
    ("TGraph", "TGraph", "TGraph", None, None, "node of the distribution graph"),
    ("Proximite", "Proximite", "TCirParal", None, None, "grouping of laid circuits"),
    ("TNomAppAss", "TNomRecept", "TNomAppAss", None, None, "bill of materials: associated device"),
    ("TypTCS", "TypTCS", "TypTCS", None, None, "selectivity row"),
    ("TInfoArmoireEx", "TInfoArmoireEx", "TInfoArmoireEx", None, None, "enclosure information"),
    ("TStylesFavoris", "TStylesFavoris", "TStylesFavoris", None, None, "favourite style"),
    ("TCableDB", "TCableDB", "TCableDB", None, None, "cable catalogue row"),
    ("TFolioRec", "TFolioRec", "TFolioRec", None, None, "folio of a distribution"),
    ("TAssoFolioRec", "TAssoFolioRec", "TAssoFolioRec", None, None, "folio association"),
    # The stored members (the memory-only ones from Bmp on are not shown).
    ("TInsertImgEx", "TInsertImgEx", "TInsertImgEx", None, "Bmp", "board-diagram image"),
    ("TTypDIS52", "TTypDIS52", "TTypDIS52", None, None, "catalogue breaker"),
    ("TTypInter", "TTypInter", "TTypInter", None, "Reserve", "catalogue switch"),
    ("TExchangeHistory", "TExchangeHistory", "TExchangeHistory", None, None, "exchange journal entry"),
    # The receiver up to its starting current ratio (the voltage range is not shown).
    ("TypStd", "TypStd", "TypStd", None, "UnMin", "standard receiver"),
    ("TypStdTrad", "TypStdTrad", "TypStdTrad", None, None, "standard receiver name"),
    ("TypClConso", "TypClConso", "TypClConso", None, None, "consumption class"),
    ("TSaveHistory", "TSaveHistory", "TSaveHistory", None, None, "save of the project"),
    ("TDistFav", "TDistFav", "TDistFav", None, None, "favourite distribution"),
    ("TRecArcFlash", "TRecArcFlash", "TRecArcFlash", None, None, "arc-flash study row"),
    ("TRecArcFlashDetail", "TRecArcFlashDetail", "TRecArcFlashDetail", None, None, "arc-flash study case"),
    ("TPertesJoule", "TPertesJoule", "TPertesJoule", None, None, "Joule-loss study"),
    # The first five options (the dialog does not show the last two).
    ("TOptCalcAuto", "TOptCalcAuto", "TOptCalcAuto", None, "AvecBilanPuissance", "automatic calculation"),
]

# Declarations that leave out the end of their record and still take the whole record.
WHOLE_RECORD = {"TInsertImgEx", "TTypInter", "TypStd", "TOptCalcAuto"}

# Trailing members a declaration leaves out (unused reserves at the end of the record).
DROPPED_TAIL = {"TDataASI": "Reserve", "TRecSource": "Reserve", "TInfoAfr": "Filler", "TRecChem": "Buffer",
                "Tableau": "Buffer", "CanaPrefs": "Buffer", "TRecSelectiviteHT": "Filler"}

# Declarations written "Name= packed record" rather than "Name = Packed Record".
RECORD_LINES = {"TInfoAfr": "%s = Record", "TOptCalcAuto": "%s= packed record"}

# Structs whose members are named after their container with "_" (Ik3_Amont_IkMax).
JOINED_BLOCKS = {"TSelectivite"}

# Arrays of numbers written out one member per element: element names by index.
EXPANDED_ARRAYS = {
    ("TPertesJoule", "CumulPJSectionBase"): lambda i: "CumulPJSectionBase%d" % i,
    ("TPertesJoule", "CumulPJSectionOptimisee"): lambda i: "CumulPJSectionOptimisee%d" % i,
    ("TPertesJoule", "CumulPJSectionBasePrix"): lambda i: "CumulPJSectionBasePrix%d" % i,
    ("TPertesJoule", "CumulPJSectionOptimiseePrix"): lambda i: "CumulPJSectionOptimiseePrix%d" % i,
    ("TTypInter", "CalibreDecl"): lambda i: "Cal%d" % (15 + 5 * i),
    ("TTypInter", "Icm"): lambda i: "Icm%d" % (60, 133, 240, 415, 440, 500, 660, 1000)[i - 1],
}

# Prefixes of repeated blocks whose members the declaration names with a short prefix.
BLOCK_PREFIX = {
    ("TInfoAfr", "LocAffaire"): "Af",
    ("TInfoAfr", "Client"): "Cl",
    ("TInfoAfr", "Etude"): "Et",
    ("TInfoAfr", "Oeuvre"): "Oe",
    ("TInfoAfr", "Controle"): "Co",
    ("TInfoAfr", "Exploitant"): "Ex",
}

SCALARS = {
    "std::int8_t": ("ShortInt", 1), "std::uint8_t": ("Byte", 1), "std::int16_t": ("SmallInt", 2),
    "std::uint16_t": ("Word", 2), "std::int32_t": ("Integer", 4), "std::uint32_t": ("Integer", 4),
    "float": ("Single", 4), "double": ("Double", 8), "TDateTime": ("TDateTime", 8),
    "Bool8": ("Boolean", 1), "Bool16": ("WordBool", 2), "char": ("AnsiChar", 1),
    "std::int64_t": (None, 8), "std::uint64_t": (None, 8),
}
SCALARS.update({k[5:]: v for k, v in list(SCALARS.items()) if k.startswith("std::")})
# Element words whose size the declaration parser knows.
ELEMENT_OK = {"ShortInt": 1, "Byte": 1, "Boolean": 1, "SmallInt": 2, "Word": 2, "Integer": 4, "Single": 4,
              "Double": 8}

structs = {}   # name -> list of (type, name, count or None)
enums = {}     # name -> underlying C++ type
aliases = {}   # name -> (type, count or None)


headers = []   # include paths of the headers read, relative to app/


def read_headers():
    member_re = re.compile(r"^    ([A-Za-z_][\w:<>, ]*?[\w>])\s+(\w+)(?:\[(\d+)\])?;")
    files = []
    for d in RECORD_DIRS:
        if os.path.isdir(d):
            files += [os.path.join(d, fn) for fn in sorted(os.listdir(d)) if fn.endswith(".h")]
    for path in files:
        text = open(path, encoding="utf-8").read()
        if "#pragma pack(push, 1)" in text:
            headers.append(os.path.relpath(path, os.path.join(ROOT, "app")).replace(os.sep, "/"))
        for m in re.finditer(r"^using (\w+) = (RangeArray<[^;]+>);", text, re.M):
            aliases[m.group(1)] = (m.group(2), None)
        for m in re.finditer(r"enum class (\w+) : ([\w:]+)", text):
            enums[m.group(1)] = m.group(2)
        for m in re.finditer(r"^using (\w+) = ([\w:]+)\[(\d+)\];", text, re.M):
            aliases[m.group(1)] = (m.group(2), int(m.group(3)))
        for m in re.finditer(r"^struct (?:\[\[gnu::packed\]\] )?(\w+) \{\n(.*?)^\};", text, re.M | re.S):
            members = []
            for line in m.group(2).split("\n"):
                code = line.split("//")[0]
                if "(" in code or "static" in code or "return" in code:
                    continue
                mm = member_re.match(code.rstrip())
                if mm:
                    # "// 275 as 1P1D": the declaration names the member 1P1D.
                    ov = re.search(r"//\s*\d*\s*as (\S+)", line)
                    members.append((mm.group(1).strip(), mm.group(2), int(mm.group(3)) if mm.group(3) else None,
                                    ov.group(1) if ov else None))
            structs[m.group(1)] = members


class Leaf:
    def __init__(self, names, decl, access, parents):
        self.names = names      # candidate name parts
        self.decl = decl        # declaration type text
        self.access = access    # C++ member path from the root
        self.parents = parents  # names of the containing members, innermost last
        self.comment = None     # a comment line written before the member


def leaves_of(ctype, name, access, parents, root, count=None, index_base=1):
    """Leaves of one member of type ctype (an array of `count` when count is set)."""
    ctype = ctype.strip()
    if count is not None:
        return array_leaves(ctype, name, access, parents, root, 0, count - 1, index_base)
    if ctype in aliases:
        t, n = aliases[ctype]
        if n is None:
            return leaves_of(t, name, access, parents, root)
        return array_leaves(t, name, access, parents, root, 0, n - 1, 1)
    m = re.fullmatch(r"RangeArray<(.+),\s*(-?\d+),\s*(-?\d+)>", ctype)
    if m:
        return array_leaves(m.group(1), name, access, parents, root, int(m.group(2)), int(m.group(3)), None,
                            range_array=True)
    m = re.fullmatch(r"WideText<(\d+)>", ctype)
    if m:
        return [Leaf(name, "array[0..%d] of Char" % (int(m.group(1)) - 1), access, parents)]
    m = re.fullmatch(r"AnsiText<(\d+)>", ctype)
    if m:
        return [Leaf(name, "array[0..%d] of AnsiChar" % (int(m.group(1)) - 1), access, parents)]
    m = re.fullmatch(r"ShortString<(\d+)>", ctype)
    if m:
        return [Leaf(name, "String[%s]" % m.group(1), access, parents)]
    m = re.fullmatch(r"EnumSet<(\w+),\s*(\d+)>", ctype)
    if m:
        return [Leaf(name, "array[0..%d] of Byte" % (int(m.group(2)) - 1), access, parents)]
    if ctype in enums:
        word, _ = SCALARS[enums[ctype]]
        return [Leaf(name, word, access, parents)]
    if ctype in SCALARS:
        word, size = SCALARS[ctype]
        if word is None or word == "AnsiChar":
            return [Leaf(name, "array[0..%d] of Byte" % (size - 1), access, parents)]
        return [Leaf(name, word, access, parents)]
    if ctype in structs:
        out = []
        prefix = BLOCK_PREFIX.get((root, name))
        if ctype in JOINED_BLOCKS:
            for (t, n, c, ov) in structs[ctype]:
                out += leaves_of(t, name + "_" + (ov or n), access + "." + n, parents, root, c)
            return out
        for (t, n, c, ov) in structs[ctype]:
            sub = leaves_of(t, ov or n, access + "." + n, parents + [name], root, c)
            if prefix:
                for leaf in sub:
                    leaf.names = prefix + leaf.names
                    leaf.parents = []
            out += sub
        if prefix and out:
            out[0].comment = name
        return out
    raise SystemExit("unknown type %s of %s" % (ctype, access))


def scalar_word(ctype):
    ctype = ctype.strip()
    if ctype in enums:
        return SCALARS[enums[ctype]]
    return SCALARS.get(ctype)


def array_leaves(etype, name, access, parents, root, lo, hi, index_base, range_array=False):
    count = hi - lo + 1
    sw = scalar_word(etype)
    expand = EXPANDED_ARRAYS.get((root, access))
    if sw and expand:
        word, _ = sw
        return [Leaf(expand(lo + k), word, "%s%s[%d]" % (access, ".items" if range_array else "", k), parents)
                for k in range(count)]
    if sw:
        word, size = sw
        if word in ELEMENT_OK and ELEMENT_OK[word] == size:
            return [Leaf(name, "array[%d..%d] of %s" % (lo, hi, word), access, parents)]
        return [Leaf(name, "array[0..%d] of Byte" % (count * size - 1), access, parents)]
    # Arrays of texts or records: one member per element, numbered from its index.
    out = []
    for k in range(count):
        number = (lo + k) if range_array else (k + index_base)
        sub_access = "%s%s[%d]" % (access, ".items" if range_array else "", k)
        sub = leaves_of(etype, name, sub_access, parents, root)
        for leaf in sub:
            leaf.names = leaf.names + str(number)
        out += sub
    return out


def resolve_names(leaves):
    """Makes names unique (case-insensitive): a repeated name takes the distinguishing end of
    its container's name (DataUnifN / DataUnifS give N / S) or, failing that, the container's name."""
    for _ in range(6):
        groups = {}
        for leaf in leaves:
            groups.setdefault(leaf.names.lower(), []).append(leaf)
        dup = [g for g in groups.values() if len(g) > 1]
        if not dup:
            return
        for g in dup:
            parents = [leaf.parents[-1] if leaf.parents else "" for leaf in g]
            common = os.path.commonprefix(parents)
            suffixes = [p[len(common):] for p in parents]
            by_suffix = all(0 < len(x) <= 3 for x in suffixes) and len(set(suffixes)) == len(g)
            for leaf, parent, suffix in zip(g, parents, suffixes):
                if not parent:
                    continue
                leaf.names = leaf.names + suffix if by_suffix else parent + leaf.names
                leaf.parents = leaf.parents[:-1]
    names = [leaf.names for leaf in leaves]
    raise SystemExit("names still repeated: %s" % sorted(set(n for n in names if names.count(n) > 1)))


def declaration(decl_id, recname, root, first, end):
    members = structs[root]
    start = 0 if first is None else [m[1] for m in members].index(first)
    stop = len(members) if end is None else [m[1] for m in members].index(end)
    leaves = []
    for (t, n, c, ov) in members[start:stop]:
        sub = leaves_of(t, n, n, [], root, c)
        if ov and len(sub) == 1:
            sub[0].names = ov
        leaves += sub
    if decl_id in DROPPED_TAIL and leaves and leaves[-1].names == DROPPED_TAIL[decl_id]:
        leaves.pop()
    resolve_names(leaves)
    return leaves, (members[start][1] if first else None)


def main():
    read_headers()
    cpp = ["// Generated by gen_record_declarations.py from the packed record structs; do not edit.",
           "// clang-format off",
           "#include \"controls/declarations/record_declaration_texts.h\"", ""]
    cpp += ["#include \"%s\"" % h for h in sorted(headers)]
    cpp += ["", "#include <cstddef>", "", "namespace fer {", "",
           "const std::vector<TRecordDeclarationText>& RecordDeclarationTexts()", "{",
           "    static const std::vector<TRecordDeclarationText> texts = {"]
    test = ["// Generated by gen_record_declarations.py; do not edit.",
            "// Per declaration: the members' offsets and sizes in their struct."]
    for (decl_id, recname, root, first, end, note) in DECLARATIONS:
        leaves, base = declaration(decl_id, recname, root, first, end)
        lines = [RECORD_LINES.get(decl_id, "%s = Packed Record") % recname]
        for leaf in leaves:
            if leaf.comment:
                lines.append("  // %s" % leaf.comment)
            lines.append("  %s: %s;" % (leaf.names, leaf.decl))
        lines.append("end;")
        body = "\n".join(lines)
        # A declaration of a whole record (or of its start) is given records of the whole size.
        size_expr = "sizeof(%s)" % root if first is None and (end is None or decl_id in WHOLE_RECORD) else "0"
        cpp.append("        {\"%s\", \"%s\", %s, R\"decl(%s)decl\"}," % (decl_id, root, size_expr, body))
        base_expr = "offsetof(%s, %s)" % (root, base) if base else "0"
        test.append("FER_LAYOUT_BEGIN(%s, %s, %s)" % (decl_id, root, base_expr))
        for leaf in leaves:
            test.append("FER_LAYOUT_MEMBER(%s, \"%s\", %s)" % (root, leaf.names, leaf.access))
        test.append("FER_LAYOUT_END()")
    cpp += ["    };", "    return texts;", "}", "", "} // namespace fer", ""]
    includes = ["// Generated by gen_record_declarations.py; do not edit."]
    includes += ["#include \"%s\"" % h for h in sorted(headers)]
    outputs = {OUT_CPP: "\n".join(cpp), OUT_TEST: "\n".join(test) + "\n", OUT_INCLUDES: "\n".join(includes) + "\n"}
    if "--check" in sys.argv:
        stale = [p for p, text in outputs.items()
                 if not os.path.exists(p) or open(p, encoding="utf-8").read() != text]
        if stale:
            raise SystemExit("out of date, run gen_record_declarations.py: " + ", ".join(stale))
        return
    for path, text in outputs.items():
        open(path, "w", encoding="utf-8").write(text)


if __name__ == "__main__":
    main()
