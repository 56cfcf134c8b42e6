# Writes the golden bank files of the twelve counting writers from the
# formats' record tables, over the report of
# tests/writers/banks/countingwriters_test.cpp:
#   python3 counting-writers.py tests/data/writers/banks
import os, sys

out = sys.argv[1]

def zf(v, n): return ('0' * n + v)[-n:]
def bf(v, n): return (v + ' ' * n)[:n]
def sp(n): return ' ' * n
def safe(t): return t.replace('\r', ' ').replace('\n', ' ').replace('\t', ' ')
def amount(c): return '%s%d.%02d' % ('-' if c < 0 else '', abs(c) // 100, abs(c) % 100)
def no_commas(t): return t.replace(',', '')
def clean_text(t):
    t = t.strip(' ')
    return ''.join(c for c in t if c == ' ' or (c.isascii() and c.isalnum()))

# An unquoted field of a delimited record: control characters as blanks, the
# delimiter dropped. A quoted one: cut first, then inner quotes doubled.
def plain(v, d=','): return safe(v).replace(d, '')
def quoted(v): return '"' + safe(v).replace('"', '""') + '"'

ACCOUNT = '12,3456789012'
LONG = 'Zo\u00eb "Zed" Harper & Co., Landscaping\r\nand Garden Supplies for Homes, Offices and Public Parks of the County'
assert len(LONG) > 80

# The checks accepted, in report order: number (digits), (y, m, d), cents, void, payee.
checks = [
    ('1234', (2024, 3, 7), 150000, False, 'Acme Supply, Inc'),
    ('100', (2000, 4, 3), 1234, False, 'Acme Supply Inc'),
    ('3001', (2024, 5, 1), 1234, True, 'Bolt Hardware'),   # VOID: 12.34
    ('3002', (2024, 5, 2), 0, True, 'Cory Lane'),          # VOID: 12.3 names no amount
    ('3004', (2024, 5, 4), 250, False, LONG),
    ('123456789012', (2024, 5, 5), 100, False, 'Dana Oak'),
    ('77', (2024, 5, 6), 777, False, 'Eve Stone'),         # "A-77"
    ('3005', (2024, 5, 7), 12345678901, False, 'Big Check'),  # 123456789.01: 12 characters
]
issued = [c for c in checks if not c[3]]
fits11 = [c for c in checks if len(amount(c[2])) <= 11]

def mmddyyyy(d, sep=''): return '%02d%s%02d%s%04d' % (d[1], sep, d[2], sep, d[0])
def mmddyy(d): return '%02d%02d%02d' % (d[1], d[2], d[0] % 100)
def io(v): return 'V' if v else 'I'

def write(name, lines, width=None):
    for l in lines:
        assert width is None or len(l) == width, (name, len(l), l)
    with open(os.path.join(out, name + '.golden'), 'wb') as f:
        f.write(''.join(l + '\r\n' for l in lines).encode('cp1252'))

write('first-bank-of-highland-park',
      [','.join(['Void' if v else 'Issue', n, mmddyyyy(d, '/'), amount(c), plain(no_commas(p))])
       for n, d, c, v, p in checks])
write('bancfirst-positive-pay',
      [','.join(quoted(x) for x in [ACCOUNT, n[:10], amount(c), mmddyyyy(d, '/'), io(v), no_commas(p)])
       for n, d, c, v, p in fits11])
write('first-security-bank',
      [','.join(['0153', plain(ACCOUNT), n, mmddyy(d), '000' if v or c == 0 else str(c), plain(no_commas(p))])
       for n, d, c, v, p in checks])
write('citizen-union-bank',
      ['\t'.join([mmddyyyy(d, '/'), n[:10], plain(no_commas(p), '\t'), amount(c), io(v)])
       for n, d, c, v, p in fits11])
write('cnb-bank-trust',
      [','.join([mmddyyyy(d, '/'), n, plain(no_commas(p)), amount(c)]) for n, d, c, v, p in issued])
write('california-bank-trust',
      [','.join([plain(ACCOUNT), n, 'V' if v else '', mmddyyyy(d, '/'), amount(c), plain(p)[:40]])
       for n, d, c, v, p in checks])
write('umpqua-bank',
      [','.join([plain(ACCOUNT), mmddyyyy(d, '/'), io(v), n, amount(c), quoted(p)]) for n, d, c, v, p in checks])
write('california-bank-of-commerce',
      [','.join([mmddyyyy(d), plain(ACCOUNT), n, amount(c), io(v), plain(no_commas(p))[:44]])
       for n, d, c, v, p in checks])
write('centennial-bank',
      [','.join([plain(ACCOUNT), mmddyyyy(d, '/'), n, plain(no_commas(p)), '$' + amount(c)])
       for n, d, c, v, p in issued])
write('fulton-bank',
      [','.join([plain(ACCOUNT)[-10:], mmddyyyy(d), n, amount(c), clean_text(no_commas(p))[:80], io(v)])
       for n, d, c, v, p in checks])
write('heartland-bank',
      [','.join([mmddyyyy(d, '/'), n, amount(c), io(v), plain(ACCOUNT), plain(no_commas(p))])
       for n, d, c, v, p in checks])
write('dollar-bank-fixed-width',
      [zf(ACCOUNT, 10) + zf(n, 10) + zf(str(c), 12) + mmddyyyy(d) + ('V' if v else ' ') + bf(safe(p), 20) + sp(19)
       for n, d, c, v, p in checks], 80)

# The Parts' worked examples, as the Parts print them.
assert 'Issue,1234,03/07/2024,1500.00,Acme Supply Inc' in open(os.path.join(out, 'first-bank-of-highland-park.golden'), encoding='cp1252').read()
assert '03/07/2024,1234,Acme Supply Inc,1500.00' in open(os.path.join(out, 'cnb-bank-trust.golden'), encoding='cp1252').read()
