# Writes the golden files of the described reasoned writers (OceanFirst, Bank
# of Greene County, Westamerica, Commerce Bank, Liberty Bank, First Citizens
# CSV #2) from the formats' record tables, over the report of
# tests/writers/banks/describedreasonedwriters_test.cpp:
#   python3 described-reasoned-writers.py tests/data/writers/banks
import sys
from reasonedkit import *

out = sys.argv[1]

ACCT = '98,765,432,1098765432101'
LONG = ('Northern Regional Plumbing, Heating & Air Conditioning Supply Co. of the Greater Springfield '
        'Metropolitan Area, Inc.')
assert len(LONG) > 107

# The checks accepted, in report order: number, date, cents, void, payee.
checks = [
    ('1001', (2024, 4, 3), 123456, False, 'Acme Supply'),
    ('1002', (2024, 1, 5), 25000, True, "O'Brien & Sons, Inc."),
    ('1003', (2024, 1, 6), 0, True, 'Ren\u00e9e\u2019s Caf\u00e9 / #2 (West)'),
    ('123456789012', (2024, 12, 31), 1234567890, False, LONG),
    ('1005', (2024, 1, 7), 1000, True, 'Acme, Inc'),                 # a cleared void
    ('1006', (2024, 2, 9), 500, False, '***'),                       # nothing left of the payee
]
issues = [c for c in checks if not c[3]]

def ocean_first(n, d, c, v, p):
    return (zf(ACCT, 16) + zf(n, 10) + zf(amount(c), 10) + mmddyyyy(d) + ('V' if v else 'I')
            + bf(ctwa(p, ".)($-?@#!%&_;~|=+'").replace(',', ''), 45))

def greene(n, d, c, v, p):
    return '\t'.join([ACCT[-22:], mm_dd_yyyy(d), amount(c)[-18:], 'V' if v else 'I', ctwa(p)[:30], n[:10]])

def westamerica(n, d, c, v, p):
    return ','.join([ACCT.replace(',', '')[:19], mmddyyyy(d), n[:9], amount(c), ctwa(p)[:40], '',
                     'V' if v else 'R', 'A'])

def commerce(n, d, c, v, p):
    return ' ' + zf(ACCT, 10) + zf(n, 10) + zf(cents_text(c), 11) + mmddyy(d) + '999' + ('V' if v else 'I') \
        + bf(ctwa(p, ',.'), 107)

LIBERTY_TITLE = 'Issued Date\tAmount\tCheck Number\tName'
def liberty(n, d, c, v, p):
    return '\t'.join([mm_dd_yyyy(d), amount(c), n, ctwa(p, ",.)($-?@#!%&_;:~|=+'", ',')])

def first_citizens(n, d, c, v, p):
    return ','.join(['V' if v else '0', ACCT.replace(',', '')[:12], n[:10], amount(c), mmddyyyy(d), ctwa(p)[:15]])

# 12345678.90 is 11 characters: it does not fit OceanFirst's 10.
write(out, 'oceanfirst-fixed-width.golden', [ocean_first(*c) for c in checks if len(amount(c[2])) <= 10], 90)
write(out, 'bank-of-greene-county.golden', [greene(*c) for c in checks])
write(out, 'westamerica-bank-csv.golden', [westamerica(*c) for c in checks])
write(out, 'commerce-bank.golden', [commerce(*c) for c in checks], 149)
write(out, 'liberty-bank.golden', [LIBERTY_TITLE] + [liberty(*c) for c in issues])
write(out, 'liberty-bank-title-only.golden', [LIBERTY_TITLE])
write(out, 'first-citizens-bank-csv-2.golden', [first_citizens(*c) for c in checks])
