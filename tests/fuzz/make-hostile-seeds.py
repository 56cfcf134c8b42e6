#!/usr/bin/env python3
"""Writes two small workbooks that once cost gigabytes to read, kept as seeds of
the workbook fuzz target and read by the reader's tests:

  many-shared-strings.xlsx  49 million shared texts in about 1 MB, for a sheet
                            of a few cells
  wide-above-title.xlsx     a report of 3,000 checks with one cell at column XFD
                            above its title row

Run from the repository root: tests/fuzz/make-hostile-seeds.py
"""
import zipfile

OUT = 'tests/fuzz/seeds/workbook/'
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


def write(name, sheet_xml, shared_chunks):
    with zipfile.ZipFile(OUT + name, 'w', zipfile.ZIP_DEFLATED, compresslevel=9) as z:
        for part, content in PARTS.items():
            z.writestr(part, content)
        z.writestr('xl/worksheets/sheet1.xml', sheet_xml)
        with z.open('xl/sharedStrings.xml', 'w', force_zip64=True) as f:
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


def many_shared_strings():
    item = b'<si><t>x</t></si>' * 100_000
    yield (HEAD + '<sst xmlns="' + NS + '">').encode()
    for _ in range(490):
        yield item
    yield b'</sst>'


def empty_shared_strings():
    yield (HEAD + '<sst xmlns="' + NS + '"/>').encode()


write('many-shared-strings.xlsx', sheet([title_row(1), check_row(2, 1001)]), many_shared_strings())
write('wide-above-title.xlsx',
      sheet(['<row r="1">' + text('B1', 'Company') + '<c r="XFD1"><v>1</v></c></row>', title_row(3)]
            + [check_row(4 + i, 1001 + i) for i in range(3000)]),
      empty_shared_strings())
