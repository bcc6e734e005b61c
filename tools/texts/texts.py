#!/usr/bin/env python3
"""The program's texts and their translations.

Every text a user sees is written in the sources as tr("...") where it is shown, or as
TR_NOOP("...") where it is stored (tables, constants). This tool finds them all and keeps
translations/quendal_<code>.ts (Qt's format; lrelease makes the .qm files) in step:

  texts.py update   adds the texts that are new (to be translated) and drops those that
                    are gone, keeping every translation already made
  texts.py check    fails, naming each text and where it is written, unless every
                    catalogue translates every text, finished, with the same printf
                    placeholders (%d, %s, %7.2f ...) in the same order; the desktop entry
                    and the metainfo must carry every language too
  texts.py list     prints the texts with the place each is written
"""

import os
import re
import sys
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SOURCE_DIRS = ["platform", "display", "game", "shell"]
CATALOGUES = os.path.join(ROOT, "translations")
LANGUAGES = {"de": "German", "fr": "French"}
CONTEXT = "Quendal"
DESKTOP = os.path.join(ROOT, "desktop", "io.github.quendal.Quendal.desktop")
METAINFO = os.path.join(ROOT, "desktop", "io.github.quendal.Quendal.metainfo.xml")
MIMEINFO = os.path.join(ROOT, "desktop", "io.github.quendal.Quendal.mime.xml")

MARK = re.compile(r"\b(tr|TR_NOOP)\s*\(\s*(?=[\"u8LR]*\")")
LITERAL_ONLY = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
LITERAL = re.compile(r'\s*"((?:[^"\\\n]|\\.)*)"')
PLACEHOLDER = re.compile(r"%[-+ #0]*(?:\d+|\*)?(?:\.(?:\d+|\*))?(?:hh|h|ll|l|L|z|j|t)?[diouxXeEfFgGaAcsp%]")
ESCAPES = {"n": "\n", "r": "\r", "t": "\t", '"': '"', "\\": "\\", "'": "'", "?": "?", "0": "\0"}


def unescape(text):
    out, i = bytearray(), 0
    raw = text.encode("utf-8")
    while i < len(raw):
        c = chr(raw[i])
        if c != "\\":
            out.append(raw[i])
            i += 1
            continue
        e = chr(raw[i + 1])
        if e == "x":
            m = re.match(rb"[0-9a-fA-F]+", raw[i + 2:])
            out.append(int(m.group(0), 16) & 0xFF)
            i += 2 + len(m.group(0))
        elif e in "01234567":
            m = re.match(rb"[0-7]{1,3}", raw[i + 1:])
            out.append(int(m.group(0), 8) & 0xFF)
            i += 1 + len(m.group(0))
        else:
            out += ESCAPES[e].encode()
            i += 2
    return out.decode("utf-8")


def blank_comments(code):
    """The code with comments and character literals blanked, line numbers kept."""
    def keep_lines(m):
        return re.sub(r"[^\n]", " ", m.group(0))
    pattern = r'//[^\n]*|/\*.*?\*/|"(?:[^"\\\n]|\\.)*"|\'(?:[^\'\\\n]|\\.)*\''
    return re.sub(pattern, lambda m: m.group(0) if m.group(0)[0] == '"' else keep_lines(m),
                  code, flags=re.S)


CONSTANT = re.compile(r'constexpr char (\w+)\[\] = ((?:\s*"(?:[^"\\\n]|\\.)*")+);')


def sources():
    for d in SOURCE_DIRS:
        folder = os.path.join(ROOT, d)
        for name in sorted(os.listdir(folder)):
            if name.endswith((".cpp", ".h")):
                with open(os.path.join(folder, name), encoding="utf-8") as f:
                    yield "%s/%s" % (d, name), blank_comments(f.read())


def extract():
    """The texts in the order they are first written, each with its first place: the
    literals of tr() and TR_NOOP(), and the named constants shown as tr(NAME)."""
    texts = {}
    constants = {}
    for place, code in sources():
        for m in CONSTANT.finditer(code):
            line = code.count("\n", 0, m.start()) + 1
            value = "".join(unescape(l) for l in LITERAL_ONLY.findall(m.group(2)))
            constants[m.group(1)] = (value, "%s:%d" % (place, line))
    for place, code in sources():
        for m in re.finditer(r"\btr\(\s*([A-Z][A-Z0-9_]*)\s*\)", code):
            if m.group(1) in constants:
                texts.setdefault(*constants[m.group(1)])
    for d in SOURCE_DIRS:
        folder = os.path.join(ROOT, d)
        for name in sorted(os.listdir(folder)):
            if not name.endswith((".cpp", ".h")):
                continue
            path = os.path.join(folder, name)
            with open(path, encoding="utf-8") as f:
                code = blank_comments(f.read())
            for m in MARK.finditer(code):
                pos, parts = m.end(), []
                while True:
                    lit = LITERAL.match(code, pos)
                    if not lit:
                        break
                    parts.append(unescape(lit.group(1)))
                    pos = lit.end()
                if not parts or not re.match(r"\s*\)", code[pos:]):
                    continue  # tr(a variable) or a literal joined to something else
                text = "".join(parts)
                line = code.count("\n", 0, m.start()) + 1
                texts.setdefault(text, "%s/%s:%d" % (d, name, line))
    return texts


def catalogue_path(code):
    return os.path.join(CATALOGUES, "quendal_%s.ts" % code)


def read_catalogue(code):
    """source -> (translation, finished)"""
    path = catalogue_path(code)
    entries = {}
    if not os.path.exists(path):
        return entries
    for message in ET.parse(path).getroot().iter("message"):
        source = message.findtext("source") or ""
        t = message.find("translation")
        finished = t is not None and t.get("type") not in ("unfinished", "vanished", "obsolete")
        entries[source] = ((t.text or "") if t is not None else "", finished)
    return entries


def xml_text(s):
    s = s.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
    return s.replace('"', "&quot;").replace("\r", "&#13;")


def write_catalogue(code, texts):
    old = read_catalogue(code)
    lines = ['<?xml version="1.0" encoding="utf-8"?>', "<!DOCTYPE TS>",
             '<TS version="2.1" language="%s" sourcelanguage="en">' % code,
             "<context>", "    <name>%s</name>" % CONTEXT]
    for source in texts:
        translation, finished = old.get(source, ("", False))
        kind = "" if finished and translation else ' type="unfinished"'
        lines += ["    <message>",
                  "        <source>%s</source>" % xml_text(source),
                  "        <translation%s>%s</translation>" % (kind, xml_text(translation)),
                  "    </message>"]
    lines += ["</context>", "</TS>", ""]
    with open(catalogue_path(code), "w", encoding="utf-8") as f:
        f.write("\n".join(lines))
    added = sum(1 for s in texts if s not in old)
    dropped = sum(1 for s in old if s not in texts)
    print("%s: %d texts, %d new, %d dropped" % (catalogue_path(code), len(texts), added, dropped))


def shown(s):
    return '"%s"' % s.replace("\r", "\\r").replace("\n", "\\n").replace("\t", "\\t")


def check_catalogue(code, texts):
    faults = []
    entries = read_catalogue(code)
    where = os.path.relpath(catalogue_path(code), ROOT)
    language = LANGUAGES[code]
    for source, place in texts.items():
        translation, finished = entries.get(source, ("", False))
        if source not in entries:
            faults.append("%s: no %s translation of %s (%s): run tools/texts/texts.py update, "
                          "then write its <translation> there" % (where, language, shown(source), place))
        elif not finished or not translation:
            faults.append("%s: the %s translation of %s (%s) is empty or marked unfinished"
                          % (where, language, shown(source), place))
        elif PLACEHOLDER.findall(source) != PLACEHOLDER.findall(translation):
            faults.append("%s: the %s translation of %s (%s) has the placeholders %s, the text %s"
                          % (where, language, shown(source), place,
                             PLACEHOLDER.findall(translation), PLACEHOLDER.findall(source)))
    return faults


def check_desktop_files():
    faults = []
    with open(DESKTOP, encoding="utf-8") as f:
        entry = f.read()
    for key in ("Name", "GenericName", "Comment", "Keywords"):
        if re.search(r"^%s=" % key, entry, re.M):
            for code, language in LANGUAGES.items():
                if not re.search(r"^%s\[%s\]=." % (key, code), entry, re.M):
                    faults.append("%s: no %s %s[%s]" % (os.path.relpath(DESKTOP, ROOT), language, key, code))
    lang = "{http://www.w3.org/XML/1998/namespace}lang"
    for path in (METAINFO, MIMEINFO):
        root = ET.parse(path).getroot()
        parents = [root] + list(root.iter())
        for parent in parents:
            children = list(parent)
            for i, child in enumerate(children):
                if child.get(lang) or child.tag.split("}")[-1] not in (
                        "summary", "p", "li", "caption", "comment", "name"):
                    continue
                if child.tag.split("}")[-1] == "name" and parent is not root:
                    continue
                same = [c.get(lang) for c in children if c.tag == child.tag]
                for code, language in LANGUAGES.items():
                    if code not in same:
                        faults.append("%s: <%s> \"%s\" has no %s version (xml:lang=\"%s\")" % (
                            os.path.relpath(path, ROOT), child.tag.split("}")[-1],
                            " ".join((child.text or "").split())[:50], language, code))
    return faults


def main():
    command = sys.argv[1] if len(sys.argv) > 1 else "check"
    texts = extract()
    if command == "list":
        for source, place in texts.items():
            print("%s\t%s" % (place, shown(source)))
    elif command == "update":
        os.makedirs(CATALOGUES, exist_ok=True)
        for code in LANGUAGES:
            write_catalogue(code, texts)
    elif command == "check":
        faults = check_desktop_files()
        for code in LANGUAGES:
            faults += check_catalogue(code, texts)
        for fault in faults:
            print(fault)
        if faults:
            print("%d fault(s) in the translations" % len(faults))
            return 1
        print("%d texts, translated into %s" % (len(texts), ", ".join(sorted(LANGUAGES))))
    else:
        print(__doc__)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main())
