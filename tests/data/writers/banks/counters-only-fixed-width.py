# Writes the golden bank files of the counters-only fixed-width writers
# (Signature Bank, City National Bank, Capital One Bank with trailer, First
# Citizens Bank #2, Hampshire First Bank, MB Financial, KeyBank, Tompkins
# Trust Company) from the formats' record tables, over the report of
# tests/writers/banks/countersonlyfixedwidth_test.cpp:
#   python3 counters-only-fixed-width.py tests/data/writers/banks
import datetime, os, sys

out = sys.argv[1]

def zf(v, n): return ('0' * n + v)[-n:]
def bf(v, n): return (v + ' ' * n)[:n]
def sp(n): return ' ' * n
def safe(t): return t.replace('\r', ' ').replace('\n', ' ').replace('\t', ' ')

ACCT = '12-345678'
LONG = ('Jos\u00e9 M\u00fcller & S\u00f6hne #2, Line\r\nBreak\tCo \u2013 Supplies and Equipment for All Seasons, '
        'Ltd. of Springfield')
assert len(LONG) > 80

# The checks written, in report order: number, date, cents, void, payee.
checks = [
    ('1001', datetime.date(2025, 1, 15), 123456, False, 'Acme Supply'),
    ('1002', datetime.date(2025, 2, 3), 7500, True, 'Bolt Hardware'),
    ('1003', datetime.date(2025, 2, 4), 0, True, 'Cory Lane'),         # a void naming no amount
    ('1004', datetime.date(2025, 2, 5), 1234, True, 'Dana Oak'),       # cleared, amount 0
    ('1006', datetime.date(2024, 7, 4), 100, False, 'Smith, Jones & Co'),  # "A-1006", alphanumeric
    ('1007', datetime.date(2024, 12, 31), 500, False, safe(LONG)),
    ('1013', datetime.date(2024, 3, 1), 10000000000, False, 'Big Builder'),  # 11 digits of cents
    ('1015', datetime.date(2025, 1, 2), 2000, False, ''),
]

def fits(rows, width, voids=True):
    return [r for r in rows if len(str(r[2])) <= width and (voids or not r[3])]

def mmddyy(d): return '%02d%02d%02d' % (d.month, d.day, d.year % 100)
def mmddyyyy(d): return '%02d%02d%04d' % (d.month, d.day, d.year)
def yymmdd(d): return '%02d%02d%02d' % (d.year % 100, d.month, d.day)
def yyyymmdd(d): return '%04d%02d%02d' % (d.year, d.month, d.day)
def yyyyddd(d): return '%04d%03d' % (d.year, d.timetuple().tm_yday)

def write(name, lines, width):
    for l in lines:
        assert len(l) == width, (name, len(l), l)
    data = ''.join(l + '\r\n' for l in lines).encode('cp1252')
    with open(os.path.join(out, name + '.golden'), 'wb') as f:
        f.write(data)

# Signature Bank - Std ARP (37)
write('signature-bank-std-arp',
      [zf(ACCT, 10) + zf(n, 10) + zf(str(c), 10) + mmddyy(d) + ('V' if v else ' ')
       for n, d, c, v, p in fits(checks, 10)], 37)

# City National Bank - Fixed Width (37) and - Payee 50 - Fixed Width (87)
write('city-national-bank-fixed-width',
      ['309' + zf(ACCT, 9) + zf(n, 8) + zf(str(c), 10) + mmddyy(d) + ('V' if v else 'I')
       for n, d, c, v, p in fits(checks, 10)], 37)
write('city-national-bank-payee-50-fixed-width',
      ['309' + zf(ACCT, 9) + zf(n, 8) + zf(str(c), 10) + mmddyy(d) + bf(p, 50) + ('V' if v else 'I')
       for n, d, c, v, p in fits(checks, 10)], 87)

# Capital One Bank - Payee with Trailer (52, trailer 64)
def capital_one_trailer(rows):
    issues = [r for r in rows if not r[3]]
    voids = [r for r in rows if r[3]]
    return ('CONAARPPOSPAYTRAILER' + zf(str(len(issues)), 10) + zf(str(sum(r[2] for r in issues)), 12)
            + zf(str(len(voids)), 10) + zf(str(sum(r[2] for r in voids)), 12))
rows = fits(checks, 10)
details = [zf(ACCT, 10) + zf(n, 10) + zf(str(c), 10) + mmddyy(d) + ('V' if v else ' ') + bf(p, 15)
           for n, d, c, v, p in rows]
assert all(len(l) == 52 for l in details)
trailer = capital_one_trailer(rows)
assert len(trailer) == 64
with open(os.path.join(out, 'capital-one-bank-payee-with-trailer.golden'), 'wb') as f:
    f.write(''.join(l + '\r\n' for l in details + [trailer]).encode('cp1252'))

# First Citizens Bank - Fixed Width #2 (160)
write('first-citizens-bank-fixed-width-2',
      [('V' if v else '0') + sp(2) + zf(ACCT, 12) + zf(n, 10) + zf(str(c), 10) + sp(5) + mmddyyyy(d) + sp(22)
       + bf(p.replace(',', ''), 80) + sp(10)
       for n, d, c, v, p in fits(checks, 10)], 160)

# Hampshire First Bank (no voids) and MB Financial - Fixed Width (88)
def type62(rows):
    return [('VV' if v else '62') + sp(20) + zf(ACCT, 10) + zf(n, 15) + zf(str(c), 13) + yymmdd(d) + bf(p, 22)
            for n, d, c, v, p in rows]
write('hampshire-first-bank', type62(fits(checks, 13, voids=False)), 88)
write('mb-financial-fixed-width', type62(fits(checks, 13)), 88)

# KeyBank (220)
write('keybank',
      ['00' + zf(ACCT, 15) + zf(n, 10) + yyyymmdd(d) + zf(str(c), 10) + ('C' if v else ' ') + sp(15) + bf(p, 75)
       + sp(84)
       for n, d, c, v, p in fits(checks, 10)], 220)

# Tompkins Trust Company (84)
write('tompkins-trust-company',
      ['0264' + '02' + zf(ACCT, 16) + '60' + zf(n, 10) + zf(str(c), 11) + bf(p, 30) + yyyyddd(d)
       + ('11' if v else '10')
       for n, d, c, v, p in fits(checks, 11)], 84)
