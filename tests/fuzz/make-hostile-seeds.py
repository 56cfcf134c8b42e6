#!/usr/bin/env python3
"""Writes two small workbooks that once cost gigabytes to read, read by the
reader's tests (tests/data/workbooks):

  many-shared-strings.xlsx  49 million shared texts in about 2 MB, for a sheet
                            of a few cells
  wide-above-title.xlsx     a report of 3,000 checks with one cell at column XFD
                            above its title row

and the same kind of workbook, smaller, as seeds of the workbook fuzz target
(tests/fuzz/seeds/workbook): the target reads at most 64 KiB of an input, and
a seed cut there would be no archive. The seeds hold 1.4 million shared texts
and 300 checks (each input that keeps the cell at column XFD costs the target
a row 16,384 cells wide, and every row of checks adds to that).

Run from the repository root: tests/fuzz/make-hostile-seeds.py
"""
import os
import zipfile

TESTS = 'tests/data/workbooks/'
SEEDS = 'tests/fuzz/seeds/workbook/'
SEED_LIMIT = 65536
# A fixed time in every entry: the same workbook is written as the same bytes.
WHEN = (2024, 1, 1, 0, 0, 0)
NS = 'http://schemas.openxmlformats.org/spreadsheetml/2006/main'
REL = 'http://schemas.openxmlformats.org/officeDocument/2006/relationships'
HEAD = '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'

PARTS = {
    '[Content_Types].xml': HEAD +
        '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
        '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
        '<Default Extension="xml" ContentType="application/xml"/>'
        '<Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>'
        '<Override PartName="/xl/worksheets/sheet1.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>'
        '<Override PartName="/xl/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml"/>'
        '<Override PartName="/xl/sharedStrings.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml"/>'
        '</Types>',
    '_rels/.rels': HEAD +
        '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
        '<Relationship Id="rId1" Type="' + REL + '/officeDocument" Target="xl/workbook.xml"/></Relationships>',
    'xl/workbook.xml': HEAD +
        '<workbook xmlns="' + NS + '" xmlns:r="' + REL + '"><sheets>'
        '<sheet name="Sheet1" sheetId="1" r:id="rId1"/></sheets></workbook>',
    'xl/_rels/workbook.xml.rels': HEAD +
        '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
        '<Relationship Id="rId1" Type="' + REL + '/worksheet" Target="worksheets/sheet1.xml"/>'
        '<Relationship Id="rId2" Type="' + REL + '/styles" Target="styles.xml"/>'
        '<Relationship Id="rId3" Type="' + REL + '/sharedStrings" Target="sharedStrings.xml"/>'
        '</Relationships>',
    'xl/styles.xml': HEAD +
        '<styleSheet xmlns="' + NS + '"><cellXfs count="2"><xf numFmtId="0"/><xf numFmtId="14"/></cellXfs></styleSheet>',
}


def sheet(rows):
    return HEAD + '<worksheet xmlns="' + NS + '"><sheetData>' + ''.join(rows) + '</sheetData></worksheet>'


def text(ref, value):
    return '<c r="%s" t="inlineStr"><is><t>%s</t></is></c>' % (ref, value)


def entry(name):
    info = zipfile.ZipInfo(name, date_time=WHEN)
    info.compress_type = zipfile.ZIP_DEFLATED
    # The level the archive was opened with applies to entries named by text only.
    try:
        info.compress_level = 9
    except AttributeError:  # before Python 3.13
        info._compresslevel = 9
    return info


def write(path, sheet_xml, shared_chunks):
    with zipfile.ZipFile(path, 'w', zipfile.ZIP_DEFLATED, compresslevel=9) as z:
        for part, content in PARTS.items():
            z.writestr(entry(part), content)
        z.writestr(entry('xl/worksheets/sheet1.xml'), sheet_xml)
        with z.open(entry('xl/sharedStrings.xml'), 'w', force_zip64=True) as f:
            for chunk in shared_chunks:
                f.write(chunk)


TITLES = ['Date', 'Transaction Type', 'Num', 'Name', 'Memo/Description', 'Clr', 'Amount']
COLUMNS = 'BCDEFGH'


def title_row(r):
    return '<row r="%d">' % r + ''.join(text('%s%d' % (c, r), t) for c, t in zip(COLUMNS, TITLES)) + '</row>'


def check_row(r, number):
    values = ['<c r="B%d" s="1"><v>45296</v></c>' % r, text('C%d' % r, 'Check'), text('D%d' % r, str(number)),
              text('E%d' % r, 'Payee %d' % number), text('F%d' % r, ''), text('G%d' % r, ''),
              '<c r="H%d"><v>-%d.25</v></c>' % (r, number % 997 + 1)]
    return '<row r="%d">' % r + ''.join(values) + '</row>'


def many_shared_strings(hundred_thousands):
    item = b'<si><t>x</t></si>' * 100_000
    yield (HEAD + '<sst xmlns="' + NS + '">').encode()
    for _ in range(hundred_thousands):
        yield item
    yield b'</sst>'


def empty_shared_strings():
    yield (HEAD + '<sst xmlns="' + NS + '"/>').encode()


def wide_above_title(checks):
    return sheet(['<row r="1">' + text('B1', 'Company') + '<c r="XFD1"><v>1</v></c></row>', title_row(3)]
                 + [check_row(4 + i, 1001 + i) for i in range(checks)])


def many_shared_strings_sheet():
    return sheet([title_row(1), check_row(2, 1001)])


write(TESTS + 'many-shared-strings.xlsx', many_shared_strings_sheet(), many_shared_strings(490))
write(TESTS + 'wide-above-title.xlsx', wide_above_title(3000), empty_shared_strings())
write(SEEDS + 'many-shared-strings.xlsx', many_shared_strings_sheet(), many_shared_strings(14))
write(SEEDS + 'wide-above-title.xlsx', wide_above_title(300), empty_shared_strings())
for seed in ('many-shared-strings.xlsx', 'wide-above-title.xlsx'):
    size = os.path.getsize(SEEDS + seed)
    assert size <= SEED_LIMIT, '%s is %d bytes, more than the fuzz target reads' % (seed, size)
