# Writes the golden bank files of the review-row writers (Amegy, Amerant,
# Washington Federal, Citizens, Iberia, First Horizon, City National, South
# State, TowneBank) from the formats' record tables, over the report of
# tests/writers/banks/reviewrowwriters_test.cpp:
#   python3 review-row-writers.py tests/data/writers/banks
import sys

from golden_fields import *

out = sys.argv[1]

ACCT = 'Acct 12-3456,7890 ABCDEFGHIJKLMNO,PQ-RST'
assert len(ACCT) == 40
BANKID = 'BK-071000013'
TODAY = (2025, 3, 9)

LONG = ('\u0141\u00f3d\u017a Ren\u00e9e\'s Caf\u00e9 & Bakery, Inc.\r\nDivision \u2013 Northern Regional Supply '
        'and Equipment Company of \u00d8stfold and Springfield')
assert len(LONG) > 100

# The checks written, in report order: number (digits), date (y, m, d),
# cents, void, payee.
checks = [
    ('1001', (2025, 3, 5), 123456, False, 'Acme Supply'),
    ('1002', (2025, 2, 14), 25000, True, 'Bolt Hardware'),
    ('1003', (2025, 2, 20), 7500, False, 'Cory Lane'),
    ('1004', (2025, 3, 1), 0, True, 'Dana Oak'),
    ('123456789012', (2025, 3, 5), 1250, False, 'Eve Stone'),
    ('1234567890123456', (2025, 3, 6), 7, False, LONG),
    ('77', (2025, 3, 7), 2050, False, 'Parts, Tools & Supply'),
    ('1005', (2025, 3, 7), 10000000000, False, 'Big Check'),  # 11 digits of cents
]

def lines(record, rows=checks): return [record(*r) for r in rows]

write(out, 'amegy-bank-of-texas', lines(lambda n, d, c, v, p: csv(
    [ACCT, n, 'V' if v else '', yyyymmdd(d), amount(c), p])))

write(out, 'amerant-bank', lines(lambda n, d, c, v, p: csv(
    ['MCB', BANKID[-10:], ACCT.replace(',', '')[-34:], 'V' if v else 'I', str(c), mmddyyyy(d), n[-10:],
     cleaned_without_commas(p)[:80]])))

write(out, 'washington-federal-wafd', lines(lambda n, d, c, v, p: csv(
    [ACCT, n, amount(c), p, slashed(d), 'Y' if v else 'N'])))

# The 100,000,000.00 check has 11 digits of cents: Citizens (10) leaves it out.
write(out, 'citizens-bank-standard-input-payee-fixed-width', lines(lambda n, d, c, v, p:
    zf(ACCT, 10) + zf(n, 10) + zf(str(c), 10) + mmddyy(TODAY if v else d) + ('V' if v else ' ') + sp(15)
    + bf(safe(p), 60) + sp(60) + sp(8), [r for r in checks if len(str(r[2])) <= 10]), 180)

write(out, 'iberia-bank', lines(lambda n, d, c, v, p:
    zf(ACCT, 16) + zf(n, 11) + zf(str(c), 18) + mmddyy(d) + bf(safe(p), 35) + (mmddyy(TODAY) if v else sp(6))
    + ('V' if v else 'I')), 93)

write(out, 'first-horizon-bank-payee-fixed-width', lines(lambda n, d, c, v, p:
    'D' + '001' + zf(ACCT, 14) + zf(n, 10) + zf(str(c), 13) + yyyymmdd(d) + sp(30) + bf(safe(p), 80)
    + ('V' if v else ' ')), 160)

write(out, 'city-national-bank-payee-140-csv', lines(lambda n, d, c, v, p: csv(
    [ACCT, amount(c), n, mmddyyyy(d), cleaned_without_commas(p, '&'), 'VA' if v else 'RA'])))

write(out, 'south-state-bank-payee-verification', lines(lambda n, d, c, v, p:
    zf(ACCT, 12) + ('V' if v else ' ') + zf(n, 12) + zf(str(c), 12) + yyyymmdd(d) + bf(safe(p), 100)), 145)

write(out, 'townebank-csv', lines(lambda n, d, c, v, p: csv(
    [ACCT, n[:15], slashed(d), amount(c), 'V' if v else 'I', 'A', cleaned_without_commas(p)])))
