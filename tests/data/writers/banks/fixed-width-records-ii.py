# Writes the golden bank files of RBS Citizens Bank, First American Bank
# Illinois fixed width, Capital One Bank payee, CoBANK, the six MICASH names,
# Provident Bank, CIBC fixed width and Chase ARP Standard from the formats'
# record tables, over the report of tests/writers/banks/countersonlyreport.h
# (bank ID as each test case sets it, account "12-345678", today 9 March
# 2025, so the voids of February are dated in another month):
#   python3 fixed-width-records-ii.py tests/data/writers/banks
import sys
from golden_fields import *

out = sys.argv[1]

ACCT = '12-345678'
TODAY = (2025, 3, 9)
LONG = ('Jos\u00e9 M\u00fcller & S\u00f6hne #2, Line\r\nBreak\tCo \u2013 Supplies and Equipment for All Seasons, '
        'Ltd. of Springfield')
assert len(LONG) > 96

# The checks the report holds for these formats, in report order: number
# written, date, cents (a void: the amount its memo names), void, payee.
checks = [
    ('1001', (2025, 1, 15), 123456, False, 'Acme Supply'),
    ('1002', (2025, 2, 3), 7500, True, 'Bolt Hardware'),
    ('1003', (2025, 2, 4), 0, True, 'Cory Lane'),            # a void naming no amount
    ('1004', (2025, 2, 5), 1234, True, 'Dana Oak'),          # a cleared void of amount 0
    ('1006', (2024, 7, 4), 100, False, 'Smith, Jones & Co'), # "A-1006", alphanumeric option on
    ('1007', (2024, 12, 31), 500, False, safe(LONG)),
    ('1013', (2024, 3, 1), 10000000000, False, 'Big Builder'),  # 11 digits of cents
    ('1015', (2025, 1, 2), 2000, False, ''),
]

# The checks a format writes: those whose cents fit its amount field.
def fits(width): return [c for c in checks if len(str(c[2])) <= width]

def code(v, issue, void): return void if v else issue

# RBS Citizens Bank (180): the only date is today's for a void.
write(out, 'rbs-citizens-bank',
      [zf(ACCT, 10) + zf(n, 10) + zf(str(c), 10) + mmddyy(TODAY if v else d) + code(v, ' ', 'V') + sp(15)
       + bf(p, 60) + sp(60) + sp(8)
       for n, d, c, v, p in fits(10)], 180)

# First American Bank Illinois - Fixed Width (79): the check date before the
# amount; "D" + 9 blanks, or a blank, "V" and today's date.
write(out, 'first-american-bank-illinois-fixed-width',
      [zf(ACCT, 11) + zf(n, 10) + mmddyyyy(d) + zf(str(c), 10) + bf(p, 30)
       + (' V' + mmddyyyy(TODAY) if v else 'D' + sp(9))
       for n, d, c, v, p in fits(10)], 79)

# Capital One Bank - Payee (117)
write(out, 'capital-one-bank-payee',
      [zf(ACCT, 10) + zf(n, 10) + zf(str(c), 10) + mmddyy(d) + code(v, ' ', 'V') + bf(p, 80)
       for n, d, c, v, p in fits(10)], 117)

# CoBANK (123 + the bank number's length, written as given) and the MICASH
# family (the bank number zero-filled to 3; 46 + the payee width).
def cobank(bank, payee_width):
    return ['C' + bank + '00' + zf(ACCT, 10) + ' ' + code(v, 'R', 'V') + 'A' + ' ' + zf(n, 10) + zf(str(c), 10)
            + mmddyy(d) + bf(p, payee_width)
            for n, d, c, v, p in fits(10)]
write(out, 'cobank', cobank('431', 80), 126)
write(out, 'cobank-without-bank-number', cobank('', 80), 123)
for name, width in [('cobank-micash', 80), ('coastal-bank-and-trust-synovus-bank-micash', 96),
                    ('cibc-bank-usa-micash', 96), ('minnesota-bank-trust-micash', 34),
                    ('popular-bank-mycash', 96), ('mycash-standard-96-character-payee', 96)]:
    write(out, name, cobank('031', width), 46 + width)  # bank ID "31"

# Provident Bank (68), bank ID "071000013"
write(out, 'provident-bank',
      [zf('071000013', 9) + zf(ACCT, 20) + zf(n, 15) + zf(str(c), 15) + mmddyyyy(d) + code(v, 'I', 'V')
       for n, d, c, v, p in fits(15)], 68)

# CIBC - Fixed Width (161), transit "07100"
write(out, 'cibc-fixed-width',
      ['CIBC' + sp(4) + '0' * 9 + zf('07100', 5) + zf(ACCT, 7) + sp(22) + code(v, 'I', 'V') + zf(str(c), 11)
       + mmddyyyy(d) + zf(n, 10) + bf(p, 80)
       for n, d, c, v, p in fits(11)], 161)

# Chase - ARP Standard (200)
write(out, 'chase-arp-standard',
      [code(v, 'I', 'V') + ' ' + zf(ACCT, 20) + ' ' + zf(n, 18) + ' ' + zf(str(c), 18) + ' ' + yyyymmdd(d) + ' '
       + sp(8) + ' ' + sp(15) + bf(p, 50) + sp(50) + sp(6)
       for n, d, c, v, p in fits(18)], 200)
