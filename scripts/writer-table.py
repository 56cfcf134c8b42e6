#!/usr/bin/env python3
"""Prints the table of docs/writers.md "Where each format's writer lives":
every source file of src/writers/banks with the frame its writers start
from, its writer functions and the bank format names they write, read from
the registry (src/writers/writerregistry.cpp) and the source files.

    scripts/writer-table.py > /tmp/table.md
"""
import pathlib
import re
import sys

root = pathlib.Path(__file__).resolve().parent.parent
banks = root / 'src' / 'writers' / 'banks'
registry = (root / 'src' / 'writers' / 'writerregistry.cpp').read_text(encoding='utf-8')

# Registry rows: the name, then BUILT(writer) or PLANNED(writer).
rows = re.findall(r'\{QStringLiteral\("((?:[^"\\]|\\.)*)"\),\s*(BUILT|PLANNED)\((\w+)\)', registry)
names_of = {}
for name, state, writer in rows:
    if state != 'BUILT':
        sys.exit(f'{name}: {state}')
    names_of.setdefault(writer, []).append(name.replace('\\"', '"'))

FRAMES = ['newerTemplateFrame', 'olderTemplateFrame', 'reasonedFrame', 'reviewRowFrame',
          'countingWriterFrame', 'countersOnlyFrame', 'writerProcedure', 'bankWriterFrame']
defined = re.compile(r'^ExportResult (write\w+)\(WriterContext &\w*\)\s*$', re.M)
sources = {p.name: p.read_text(encoding='utf-8') for p in sorted(banks.glob('*.cpp'))}
# Shared helpers that start a frame for the files calling them.
helper = re.compile(r'^(?:WriterPlan|ExportResult) (\w+)\([^;]*?\)\s*\{', re.M)
helper_frames = {}
for text in sources.values():
    for m in helper.finditer(text):
        body = text[m.end():text.find('\n}\n', m.end())]
        used = [f for f in FRAMES if f + '(' in body]
        if used and not m.group(1).startswith('write'):
            helper_frames[m.group(1)] = used

seen = set()
lines = []
for file, text in sources.items():
    writers = defined.findall(text)
    if not writers:
        continue
    frames = [f for f in FRAMES if f + '(' in text]
    for name, used in helper_frames.items():
        if re.search(r'\b' + name + r'\(', text):
            frames += [f for f in used if f not in frames]
    frames = frames or ['(own procedure)']
    names = []
    for w in writers:
        names += names_of.get(w, [])
        seen.add(w)
    lines.append((FRAMES.index(frames[0]) if frames[0] in FRAMES else len(FRAMES), file, frames, writers, names))

missing = set(names_of) - seen
if missing:
    sys.exit('writers defined nowhere: ' + ', '.join(sorted(missing)))
print('| frame (family) | file in src/writers/banks | writer | bank format names |')
print('|---|---|---|---|')
for _, file, frames, writers, names in sorted(lines):
    print(f"| {', '.join('`%s`' % f for f in frames)} | {file} | {', '.join('`%s`' % w for w in writers)} | "
          f"{'; '.join(n.replace('|', '&#124;') for n in sorted(names))} |")
print(f'\n{len(lines)} files, {len(seen)} writers, {sum(len(v) for v in names_of.values())} names.')
